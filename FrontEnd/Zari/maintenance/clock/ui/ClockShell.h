// What the clock window needs of the running program: its caption, the settings file, the time
// delta of the server's clock, whether a layout opened it, and the main window's commands.
#pragma once
class CHotKeyRow;
class CHotKeyTable;

#include <cstdint>
#include <string>

namespace tvl::clock {

class IClockShell {
public:
    virtual ~IClockShell() = default;
    // The document title: trader id with the caption label and the test and demo marks.
    virtual std::string Title() const = 0;
    virtual std::string SettingsFile() const = 0;
    // Seconds the server's clock is ahead of ours: the server-clock offset plus the extra hours.
    virtual std::int64_t TimeDelta() const = 0;
    virtual bool OpenedByRestore() const = 0;
    virtual void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) = 0;
    // A command of the main window: the mail window (32782).
    virtual void RunMainCommand(unsigned id) = 0;
    // The station's hotkey table while hotkeys are on (looked up at each key), and the
    // application-wide action of one of its rows, run for this window.
    virtual const CHotKeyTable* HotKeys() const = 0;
    virtual void RunGlobalHotkeyAction(std::uint32_t window, const CHotKeyRow& row) = 0;
};

} // namespace tvl::clock
