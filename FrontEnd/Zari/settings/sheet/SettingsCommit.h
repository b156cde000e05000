// The OK path of the global settings sheet: every page written back in its fixed order, the reactions
// to the values that changed, and the notification of the windows and satellites. Free of Qt; what
// reaches outside the store goes through ISheetEffects.
#pragma once
#include "FrontEnd/Zari/settings/sheet/SheetPages.h"

#include <string>

namespace tvl::sheet {

class ISheetEffects {
public:
    virtual ~ISheetEffects() = default;
    // The propagation question (Yes 6, No 7, Cancel 2).
    virtual int AskPropagation(const std::string& summary) = 0;
    // A restart notice: the text by id, in an information box when info is set.
    virtual void Notice(int textId, bool info) = 0;
    // Copies the hotkey editor's temporary file over the hotkey file; false when it failed.
    virtual bool CommitHotkeyFile() = 0;
    // The hotkey table takes the mode and the modifier and rebuilds its accelerators.
    virtual void ApplyHotkeys(int mode, int modifier, bool enable) = 0;
    virtual void RefreshTick(bool posDeltaChanged) = 0;
    virtual void RecalcOptions() = 0;
    virtual void CopyInterestRates() = 0;
    // The main window's automatic shutdown is armed again and its countdown timer stopped.
    virtual void RearmAutoExit() = 0;
    // The automation interface's pending quote records are dropped, under its lock.
    virtual void ClearAutomationQuotes() = 0;
    // Code 82 to every satellite and the settings slot of every window, with the propagation text.
    virtual void BroadcastSettingsChanged(const std::string& text) = 0;
    // What could not be saved, after OK.
    virtual void ReportFailures(const std::string& text) = 0;
    // Each group of the OK path as it is written.
    virtual void Step(const char* /*name*/) {}
};

// Runs the OK path. False when the trader cancelled the propagation question: nothing was saved.
bool CommitSettings(CGlobalSettings& s, SheetPages& p, const SheetFlags& f, ISheetEffects& fx);

} // namespace tvl::sheet
