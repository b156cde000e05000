// What the order history window needs of the running program: key registration, the log request
// on the order connection, the accounts, the trader and the station's origin right, its boxes, the
// station's hotkeys and the main window's commands.
#pragma once
#include "msg/log/LogMsgs.h"

class CHotKeyRow;
class CHotKeyTable;

#include <cstdint>
#include <string>
#include <vector>

namespace tvl::orderhistory {

class IOrderHistoryShell {
public:
    virtual ~IOrderHistoryShell() = default;
    virtual void RegisterKeys(std::uint32_t window, const std::vector<int>& types,
                              const std::vector<std::string>& keys, bool reg) = 0;
    virtual std::vector<std::string> AccountNames() const = 0;
    virtual std::string TraderId() const = 0;
    // The document title: trader id with the caption label and the test and demo marks.
    virtual std::string Title() const = 0;
    // Station type 'S' or the origin feature bit.
    virtual bool OriginAllowed() const = 0;
    // Today's local date, "%Y%m%d".
    virtual std::string Today() const = 0;
    // Stamped and sent with the window as source; false (nothing sent) without an order connection.
    virtual bool SendLogRequest(std::uint32_t window, CLogListRqstMsg& request) = 0;
    virtual void Warn(const std::string& text, const std::string& caption) = 0;
    virtual void NotifyLinkGroup(std::uint32_t window, const std::string& symbol) = 0;
    virtual std::string SettingsFile() const = 0;
    // Whether another order history window is open (the stored place is the first one's).
    virtual bool OtherHistoryOpen() const = 0;
    // The station's hotkey table while hotkeys are on; none otherwise.
    virtual const CHotKeyTable* HotKeys() const { return nullptr; }
    // The application-wide action of a hotkey row, run for this window.
    virtual void RunGlobalHotkeyAction(std::uint32_t window, const CHotKeyRow& row) { (void)window, (void)row; }
    // A command of the main window: the mail window (32782), leaving the application (57665).
    virtual void RunMainCommand(unsigned id) { (void)id; }
};

} // namespace tvl::orderhistory
