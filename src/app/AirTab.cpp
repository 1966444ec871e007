// The Air tab: air-to-air combat and flak.
#include "MainForm.h"

#include "ui_AirPage.h"

void TfMain::setupAirTab() {}
void TfMain::bResetFlakClick() {}
