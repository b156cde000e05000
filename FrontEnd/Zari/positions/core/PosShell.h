// What the position summary window asks of the application: the order gate, message boxes and
// the confirmation dialog, the windows it opens, cancels and closes through the cache, link-group
// symbols, server requests, and the order-entry settings and permissions its orders follow.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "FrontEnd/Zari/hotkeyorders/HotkeyOrderHost.h"

class CBaseMsg;
class COrderMsg;
class CQuoteInfo;
class CHotKeyRow;

namespace tvl::positions {

// The central order path (CFrameList::SendOrder), shared with every window's order hotkeys.
using IPosOrderGate = tvl::hotkeyorders::IHotkeyOrderGate;

// A closing request handed to the cache (CBaseCache::ClosePositions).
struct CloseRequest {
    std::string sym, acct;
    char instrument = 'E';
    int kind = 19;  // 19 any, 20 long, 21 short, 58 puts, 59 calls
    char putCall = 0;  // the row's option kind ('P' or 'C'), for the put and call closes
    int percent = 100;
    bool marketOnClose = false, priced = false;
    std::string dest, tif;
};

// The order-entry settings, permissions and login flags the window's orders follow.
struct PosOrderSettings : tvl::hotkeyorders::HotkeyOrderSettings {
    int OeWnd = 0;
    bool QtyIsClose = false, TakeJoin = false;
    std::string FlatPrice;
    // Permissions and login flags.
    bool ExercisePermitted = false, OpeningPositionPermitted = false, AllocationPermitted = false;
    bool PassThrough = false;
    bool LoeAvailable = false;
    char StationType = 0;
};

class IPosShell : public tvl::hotkeyorders::IHotkeyOrderHost {
public:
    virtual std::string TraderId() const = 0;
    const PosOrderSettings& OrderSettings() const override = 0;
    virtual void Inform(const std::string& text, int captionId) { Warn(text, captionId); }
    // A refusal the server sends back, shown as an error rather than a warning.
    virtual void ErrorBox(const std::string& text, int captionId) { Warn(text, captionId); }
    // The default destination of the quote's listing exchange for its instrument; the class's
    // default destination when the exchange has none.
    virtual std::string ListingExchangeDest(const CQuoteInfo& quote, char instrument) {
        (void)quote;
        return DefaultDest(instrument);
    }
    // A Yes/No question (No the default) under a caption of its own; true for Yes.
    virtual bool AskYesNoCaptioned(const std::string& text, const std::string& caption) {
        (void)caption;
        return AskYesNo(text, 0);
    }

    // Windows.
    virtual void OpenLevelOne(const std::string& sym, const std::string& side, const std::string& acct, int qty,
                              const CQuoteInfo* quote) { (void)sym, (void)side, (void)acct, (void)qty, (void)quote; }
    virtual void OpenOptionsOe(const std::string& sym, const std::string& side, const std::string& acct, int qty) {
        (void)sym, (void)side, (void)acct, (void)qty;
    }
    virtual void OpenDome(const std::string& sym, const std::string& side, const std::string& acct, int qty) {
        (void)sym, (void)side, (void)acct, (void)qty;
    }
    virtual void OpenLevelTwo(const std::string& sym) { (void)sym; }
    virtual void OpenMiniOe(const std::string& sym, const std::string& acct) { (void)sym, (void)acct; }
    virtual void OpenTas(const std::string& sym) { (void)sym; }
    virtual void StartChart(const std::string& sym) { (void)sym; }
    virtual void OpenStockChart(const std::string& sym) { (void)sym; }
    virtual void OpenMdx(const std::string& sym) { (void)sym; }
    virtual void OpenLoe(const std::string& action, const std::vector<std::string>& symbols) { (void)action, (void)symbols; }
    virtual void OpenSingleMonitor(const std::string& sym, const std::string& acct, char instrument) {
        (void)sym, (void)acct, (void)instrument;
    }
    // Commands of other issues' dialogs (locate, opening position, exercise, allocation, fees).
    virtual void RunDialogCommand(unsigned id) { (void)id; }
    virtual bool IsWindowKindBuilt(int kind) const { (void)kind; return false; }

    // Links, cancels, closes and requests.
    virtual void LinkSymbol(const std::string& sym, const std::string& underlying, int group) {
        (void)sym, (void)underlying, (void)group;
    }
    virtual void NotifyAllWindows(const std::string& sym) { (void)sym; }
    virtual void CancelOrders(const std::string& acct, char instrument, const std::string& sym, int category) = 0;
    virtual void ClosePositions(const CloseRequest& request) = 0;
    // To the server, stamped with the connection's source and the window's identity; false
    // without a connection.
    virtual bool SendToServer(CBaseMsg& msg) = 0;
    virtual void DoGlobalAction(const CHotKeyRow& row) { (void)row; }
};

} // namespace tvl::positions
