// The global settings command: builds the tree sheet with its eighteen pages (its own global pages and
// the order-entry pages of the order-entry sheet's table), fills them, runs it modally with every other
// window disabled and, after OK, commits every value and tells the windows and satellites.
#pragma once
#include "FrontEnd/Zari/oesettings/ui/HotkeyDialogs.h"
#include "FrontEnd/Zari/oesettings/ui/OePageEnv.h"
#include "FrontEnd/Zari/settings/sheet/SheetPages.h"

#include <functional>
#include <string>

class CGlobalSettings;
class CHotKeyTable;
class COeSettingsSheet;
class QDialog;
class QWidget;

struct SettingsSheetContext {
    CHotKeyTable* hotkeys = nullptr;
    std::string appTitle = "Zari";
    std::string userName;
    tvl::sheet::SheetFlags flags;
    // What the order-entry and hotkeys pages need of the login.
    int marketCode = 0;
    bool serverStop = false, trailingStop = false, hotkeyEditBarred = false;
    HkStation station;
    // What the order-entry pages need of the cache and the station: the accounts, the station
    // switches and, when the shell has them, the cache's destination and listing-exchange tables
    // (else the settings store's). Its settings, permission and refresh members are the sheet's own.
    OePageEnv pages;

    // Runs the sheet modally with every other window disabled (the frame list's DoModalAll); by
    // default every other top-level window is disabled around exec.
    std::function<int(QDialog&)> doModalAll;
    // The cache and the main window.
    std::function<void(bool posDeltaChanged)> refreshTick;
    std::function<void()> recalcOptions;
    std::function<void()> copyInterestRates;
    // The interest rates the server sent, which the rate editor's Reload brings back; may be null.
    const tvl::settings::IntRateTable* serverRates = nullptr;
    std::function<void()> rearmAutoExit;
    std::function<void()> clearAutomationQuotes;
    // Code 82 to the satellites and each window's settings slot, with the propagation text.
    std::function<void(const std::string&)> broadcastSettingsChanged;
    // Tests see the sheet and its pages once they are built and filled.
    std::function<void(COeSettingsSheet&, tvl::sheet::SheetPages&)> onBuilt;
};

// Command 32807 of the main window. Returns 1 when the settings were saved, else 0.
int EditSettings(QWidget* mainFrame, CGlobalSettings& settings, const SettingsSheetContext& context);

// The page captions in the order the pages are added (the tree is built from them).
const std::vector<QString>& SettingsPageCaptions();
