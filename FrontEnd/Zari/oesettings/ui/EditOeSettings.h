// The entry point of the order-entry settings sheet for the shell: builds the sheet and its pages,
// fills them from the settings store, runs the sheet and, after OK, saves, commits the hotkey file,
// rebuilds the hotkey table and tells the open windows.
#pragma once
#include "FrontEnd/Zari/oesettings/ui/HotkeyDialogs.h"
#include "FrontEnd/Zari/oesettings/ui/OePageEnv.h"

#include <functional>
#include <string>

class CGlobalSettings;
class CHotKeyTable;
class COeSettingsSheet;
class QWidget;

struct OeSettingsContext {
    CGlobalSettings* settings = nullptr;
    CHotKeyTable* hotkeys = nullptr;
    std::string appTitle;
    std::string userName;
    int marketCode = 0;          // the station's market code (76: no plain stop entry)
    bool serverStop = false;     // the login reply's server-stop flag
    bool trailingStop = false;   // the trailing-stop entitlement
    bool hotkeyEditBarred = false;
    HkStation station;
    // The cache's tables, the accounts and the station switches the other pages need (its
    // settings member is filled from `settings`).
    OePageEnv pages;
    // Tells every open window and satellite; the text is the propagation text, empty for none.
    std::function<void(const std::string&)> broadcastSettingsChanged;
    // Runs the sheet (exec by default); tests drive it themselves.
    std::function<int(COeSettingsSheet&)> runSheet;
};

// What the main frame's settings command (32807) calls. Returns the sheet's result (QDialog::Accepted
// when something was saved).
int EditOeSettings(QWidget* parent, OeSettingsContext& context);
