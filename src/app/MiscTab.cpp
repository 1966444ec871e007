// The Misc. tab: supply capture, attrition, air unit reduction and air drop.
// Its log area belongs with the Turn log in ResultLogsAndStats.cpp.
#include "MainForm.h"

#include "ui_MiscPage.h"

void TfMain::setupMiscTab() {}
void TfMain::selectFirstAirDropType() {}
