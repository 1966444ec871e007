// The Barrage tab: barrage against ground units, ships, supply and facilities.
#include "MainForm.h"

#include "ui_BarragePage.h"

void TfMain::setupBarrageTab() {}
void TfMain::bResetBarrageClick() {}
