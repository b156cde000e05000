// What an order hotkey needs of the program: texts and boxes, the order-entry settings and
// permissions, the defaults of destinations, accounts and symbols, the price rules and the gate.
#pragma once
#include <string>
#include <vector>

class COrderMsg;
class CQuoteInfo;

namespace tvl::hotkeyorders {

// The central order path (CFrameList::SendOrder): the pre-send checks and, with send, the send.
// False when a check refused the order.
class IHotkeyOrderGate {
public:
    virtual ~IHotkeyOrderGate() = default;
    virtual bool SendOrder(COrderMsg& order, const CQuoteInfo* quote, bool send) = 0;
};

// The order-entry settings and permissions hotkey orders follow.
struct HotkeyOrderSettings {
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
    // Failed equity hotkeys are completed in a Level 1 window.
    bool LevelOne = false;
    bool GeneralPriceDef = true, OptionPriceDef = false;
    std::string BuyPrice, SellPrice, BuyPricePre, SellPricePre, OptBuyPrice, OptSellPrice;
    double BuyInc = 0, SellInc = 0, BuyIncPre = 0, SellIncPre = 0, OptBuyInc = 0, OptSellInc = 0;
    int BuyStp = 0, SellStp = 0, BuyStpPre = 0, SellStpPre = 0, OptBuyStp = 0, OptSellStp = 0;
    std::string Covered;
    int OptionDefQty = 0, FutureDefQty = 0;
    bool RepeatPermitted = false, TrailPermitted = false, CurrencyPermitted = false, AlgoPermitted = false;
    // Swipe routing, and its limit of four destinations.
    bool MultiDestPermitted = false, FourDestLimit = false;
};

// Where a hotkey's default account is looked for first. The position windows take the symbol's
// own account, then (account choice 0 or 1) the position's, then the destination's; the quote lists
// take the destination's, then (account choice 0 or 1) the cache's main account for the symbol,
// then the symbol's own, then the station's default for the instrument.
enum class AccountOrder { SymbolFirst, DestinationFirst };

class IHotkeyOrderHost {
public:
    virtual ~IHotkeyOrderHost() = default;
    virtual std::string ResString(int id) const = 0;
    virtual void Warn(const std::string& text, int captionId) = 0;
    // A warning under a caption of its own (not a text of the language library).
    virtual void WarnCaption(const std::string& text, const std::string& caption) { (void)caption; Warn(text, -1); }
    virtual bool AskYesNo(const std::string& text, int captionId) = 0;
    // The order confirmation dialog; true only for OK.
    virtual bool ConfirmOrder(COrderMsg& order, const std::string& description) = 0;
    virtual const HotkeyOrderSettings& OrderSettings() const = 0;

    // Defaults of the application's per-symbol and destination records.
    virtual std::string SymbolDest(const std::string& sym) { (void)sym; return {}; }
    virtual std::string DefaultDest(char instrument) { (void)instrument; return {}; }
    // The window's order of the default account's sources.
    virtual AccountOrder DefaultAccountOrder() const { return AccountOrder::SymbolFirst; }
    virtual std::string SymbolAccount(const std::string& sym) { (void)sym; return {}; }
    // The account holding the symbol by the account choice (0 the most traded, 1 the largest
    // opening position); empty for other choices.
    virtual std::string PositionAccount(const std::string& sym) { (void)sym; return {}; }
    virtual std::string DestDefaultAccount(const std::string& dest, char instrument) { (void)dest, (void)instrument; return {}; }
    // The station's default account of the symbol's instrument, the quote lists' last source when
    // neither the destination nor the symbol names one.
    virtual std::string InstrumentAccount(const std::string& sym, char instrument) { (void)sym, (void)instrument; return {}; }
    virtual std::string DestDefaultTif(const std::string& dest, char instrument) { (void)dest, (void)instrument; return "DAY"; }
    virtual std::string DefaultCurrency(const std::string& dest, char instrument) { (void)dest, (void)instrument; return {}; }
    virtual int SymbolDefaultQty(const std::string& sym) { (void)sym; return 0; }
    virtual int SymbolLotSize(const std::string& sym) { (void)sym; return 0; }
    virtual int SymbolTableQty(const std::string& sym) { (void)sym; return 0; }
    virtual bool IsKnownAccount(const std::string& acct) = 0;
    virtual std::string CommissionName(const std::string& acct) { (void)acct; return {}; }
    // A price text of a hotkey row (a number or a quote keyword, "(Bid)") plus the offset, priced
    // from the quote record; 0 when there is nothing to price it from.
    virtual double PriceTextValue(const std::string& text, double offset, const CQuoteInfo* quote) = 0;
    // COrderSender::ApplyPriceType.
    virtual void ApplyPriceType(COrderMsg& order, const std::string& priceText, const std::string& priceType,
                                double secondPrice, const CQuoteInfo* quote) = 0;
    // A failing equity hotkey order handed to a new Level 1 window to be completed there.
    virtual void HandOrderToLevelOne(const COrderMsg& order, int repeat) { (void)order, (void)repeat; }
    // The swipe list a destination names for an instrument ('E' equity, 'O' option lists); empty
    // for none.
    virtual std::vector<std::string> DestinationList(const std::string& dest, char instrument)
    {
        (void)dest;
        (void)instrument;
        return {};
    }
    // The cache's position of the symbol in the account, signed (long positive).
    virtual int PositionQty(const std::string& sym, const std::string& acct, char instrument)
    {
        (void)sym, (void)acct, (void)instrument;
        return 0;
    }
};

} // namespace tvl::hotkeyorders
