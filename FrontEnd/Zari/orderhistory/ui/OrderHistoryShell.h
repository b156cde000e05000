// What the log windows need of the running program: key registration, the log requests on the
// order connection, the accounts, the trader and the station's rights, its boxes, the station's
// hotkeys, the main window's commands, and what the notification log's rules look up.
#pragma once
#include "msg/log/LogMsgs.h"

class CBaseMsg;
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

    // ---- the activity and notification logs ----
    // Opens (another) order history window for an order or basket of a log line.
    virtual void OpenOrderHistory(int orderRecordId, int basketRecordId, char instrument)
    {
        (void)orderRecordId, (void)basketRecordId, (void)instrument;
    }
    // Bit 0 of the station configuration's Features5.
    virtual bool DeskNotifications() const { return false; }
    // The destination an order's destination name stands for.
    virtual std::string RealDest(const std::string& dest, char instrument) const
    {
        (void)instrument;
        return dest;
    }
    // The text of a refused message's reject reasons.
    virtual std::string RejectReasonText(const CBaseMsg& msg) const
    {
        (void)msg;
        return {};
    }
    // The server's time now, "%Y%m%d%H%M%S".
    virtual std::string ServerDateTime() const { return {}; }
    // A layout restore opened the window: its place keys are read.
    virtual bool OpenedByRestore() const { return false; }
};

} // namespace tvl::orderhistory
