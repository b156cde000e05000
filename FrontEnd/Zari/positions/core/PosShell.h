// What the position summary window asks of the application: the order gate, message boxes and
// the confirmation dialog, the windows it opens, cancels and closes through the cache, link-group
// symbols, server requests, and the order-entry settings and permissions its orders follow.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CBaseMsg;
class COrderMsg;
class CQuoteInfo;
class CHotKeyRow;

namespace tvl::positions {

// The central order path (CFrameList::SendOrder): the pre-send checks and, with send, the send.
// False when a check refused the order.
class IPosOrderGate {
public:
    virtual ~IPosOrderGate() = default;
    virtual bool SendOrder(COrderMsg& order, const CQuoteInfo* quote, bool send) = 0;
};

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
struct PosOrderSettings {
    int QtyToOpen = 1000;
    int QtyToClose = -1000;
    int QtyToInc = 1000;
    bool QtyPerSym = false;
    int AcctByPos = -1;
    bool RoundUp = false;
    bool HkRepeatBox = false;
    bool AutoTstp = false;
    double TrailAmt = 0.0, TrailInc = 0.0;
    bool OrderConfirm = false;
    bool LevelOne = false;
    int OeWnd = 0;
    bool QtyIsClose = false, TakeJoin = false;
    std::string FlatPrice;
    bool GeneralPriceDef = true, OptionPriceDef = false;
    std::string BuyPrice, SellPrice, BuyPricePre, SellPricePre, OptBuyPrice, OptSellPrice;
    double BuyInc = 0, SellInc = 0, BuyIncPre = 0, SellIncPre = 0, OptBuyInc = 0, OptSellInc = 0;
    int BuyStp = 0, SellStp = 0, BuyStpPre = 0, SellStpPre = 0, OptBuyStp = 0, OptSellStp = 0;
    std::string Covered;
    int OptionDefQty = 0, FutureDefQty = 0;
    // Permissions and login flags.
    bool RepeatPermitted = false, TrailPermitted = false, CurrencyPermitted = false, AlgoPermitted = false;
    bool MultiDestPermitted = false, FourDestLimit = false;
    bool ExercisePermitted = false, OpeningPositionPermitted = false, AllocationPermitted = false;
    bool PassThrough = false;
    bool LoeAvailable = false;
    char StationType = 0;
};

class IPosShell {
public:
    virtual ~IPosShell() = default;
    virtual std::string ResString(int id) const = 0;
    virtual std::string TraderId() const = 0;
    virtual void Warn(const std::string& text, int captionId) = 0;
    // A warning under a caption of its own (not a text of the language library).
    virtual void WarnCaption(const std::string& text, const std::string& caption) { (void)caption; Warn(text, -1); }
    virtual void Inform(const std::string& text, int captionId) { Warn(text, captionId); }
    virtual bool AskYesNo(const std::string& text, int captionId) = 0;
    // The order confirmation dialog; true only for OK.
    virtual bool ConfirmOrder(COrderMsg& order, const std::string& description) = 0;
    virtual const PosOrderSettings& OrderSettings() const = 0;

    // Defaults of the application's per-symbol and destination records.
    virtual std::string SymbolDest(const std::string& sym) { (void)sym; return {}; }
    virtual std::string DefaultDest(char instrument) { (void)instrument; return {}; }
    virtual std::string SymbolAccount(const std::string& sym) { (void)sym; return {}; }
    virtual std::string PositionAccount(const std::string& sym) { (void)sym; return {}; }
    virtual std::string DestDefaultAccount(const std::string& dest, char instrument) { (void)dest, (void)instrument; return {}; }
    virtual std::string DestDefaultTif(const std::string& dest, char instrument) { (void)dest, (void)instrument; return "DAY"; }
    virtual std::string DefaultCurrency(const std::string& dest, char instrument) { (void)dest, (void)instrument; return {}; }
    virtual int SymbolDefaultQty(const std::string& sym) { (void)sym; return 0; }
    virtual int SymbolLotSize(const std::string& sym) { (void)sym; return 0; }
    virtual int SymbolTableQty(const std::string& sym) { (void)sym; return 0; }
    virtual bool IsKnownAccount(const std::string& acct) = 0;
    virtual std::string CommissionName(const std::string& acct) { (void)acct; return {}; }
    // COrderSender::ApplyPriceType.
    virtual void ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& priceType,
                                double secondPrice, const CQuoteInfo* quote) = 0;

    // Windows.
    virtual void OpenLevelOne(const std::string& sym, const std::string& side, const std::string& acct, int qty,
                              const CQuoteInfo* quote) { (void)sym, (void)side, (void)acct, (void)qty, (void)quote; }
    // A failing equity hotkey order handed to a new level 1 window to be completed there.
    virtual void HandOrderToLevelOne(const COrderMsg& order, int repeat) { (void)order, (void)repeat; }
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
    // The application's destination list of a destination for an instrument ('E' equity, 'O'
    // option lists): the destinations a multi-destination hotkey fans out to; empty for none.
    virtual std::vector<std::string> DestinationList(const std::string& dest, char instrument)
    {
        (void)dest;
        (void)instrument;
        return {};
    }
    // To the server, stamped with the connection's source and the window's identity; false
    // without a connection.
    virtual bool SendToServer(CBaseMsg& msg) = 0;
    virtual void DoGlobalAction(const CHotKeyRow& row) { (void)row; }
};

} // namespace tvl::positions
