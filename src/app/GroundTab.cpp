// The Ground tab: ground combat with surprise.
#include "MainForm.h"

#include "ui_GroundPage.h"

void TfMain::setupGroundTab() {}
void TfMain::bResetGroundCombatClick() {}
