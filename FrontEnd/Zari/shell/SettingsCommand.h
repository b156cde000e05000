// The main window's global settings command: the sheet's context filled from the running program
// (permissions, switches, the cache's tables and accounts, the frame list's modal run and broadcast).
#pragma once
#include "FrontEnd/Zari/settings/sheet/EditSettings.h"

class CGlobal;
class CMainFrame;

SettingsSheetContext MakeSettingsSheetContext(CGlobal& global, CMainFrame& frame);

// Command 32807: runs the global settings sheet over the one settings store. 1 when it saved.
int RunGlobalSettings(CGlobal& global, CMainFrame& frame);
