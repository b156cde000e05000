// What the Level 2 window's order entry asks of the application (texts, accounts, destinations,
// price rules, boxes, the cache's cancels) and the global order-entry options it reads.
#pragma once
#include <optional>
#include <string>
#include <vector>

class COrderMsg;

namespace tvl::level2 {

// One destination of the trader's destination list.
struct L2Destination {
    std::string name;
    char instrument = 'E';
    char kind = 0;        // 'A' destinations are not offered
    int market = -1;
    bool enabled = true;
    std::string tif = "DAY";  // the destination's default time in force
    int display = -1;         // default display quantity; negative: the whole quantity
    std::string currency;
    std::string marketText;   // "BVMF", "DESK", "NASDAQ" ...
};

// Global order-entry options and the station's permission words that the order entry reads.
struct L2OeGlobals {
    unsigned features1 = 0, features2 = 0, features4 = 0, features5 = 0;
    bool orderConfirm = false, confirmCancel = false, confirmQuestions = false;
    bool roundUp = false, qtyPerSym = false, exemptBtn = false, buyOnLeft = false;
    bool clickTicket = false, keepSide = false, keepQty = false, keepPrice = false, reverseClick = false;
    int clickDest = 0;
    int afterAction = 2, afterFocus = 0;
    bool hkRepeatBox = false, hkLevelOne = false, l1Click = false;
    int doubleClickAct = 0;
    bool autoTstp = false;
    double trailAmt = 0, trailInc = 0;
    std::string buyPricePre, sellPricePre;
    double buyIncPre = 0, sellIncPre = 0;
    int buyStpPre = 0, sellStpPre = 0;
    char marketCode = 0;
    bool extraStopType = false, entitlement131 = false, currencyOption = false;
    bool enterXmit = false, transmitKey = false, disableSides = false, takeJoin = false, listDeskOrders = false;
    bool autoEnable = false;  // [OES-QuickOE] AutoEnable
    bool disableQty = false, disablePrices = false;  // the quote bar's clicks leave these alone
    std::vector<std::string> permittedTifs{"DAY", "IOC", "GTC"}, permittedTifs2, permittedPriceTypes;
    std::string defaultAccount;  // the shell's default account ('E')
    std::string defaultDest;     // the shell's default destination ('E')
    std::string defLocateBroker; // [OES-General] DefLocateBroker: the reserve ticket's locate broker
    // Own orders are hidden application-wide: the book page forces its two own-order flags off.
    bool hideOwnOrders = false;
};

class IL2OrderHost {
public:
    virtual ~IL2OrderHost() = default;
    virtual std::string Text(int id) const = 0;
    // The id's text in every shipped language, this one's first: the words a hotkey row keeps.
    virtual std::vector<std::string> TextInEveryLanguage(int id) const { return {Text(id)}; }

    // The cache's account map, its commission names and the station lists by account.
    virtual std::vector<std::string> Accounts() const { return {}; }
    virtual bool AccountKnown(const std::string& acct) const;
    virtual std::string AccountCommission(const std::string& /*acct*/) const { return {}; }
    virtual std::vector<std::string> Commissions() const { return {}; }
    virtual std::vector<std::string> Currencies() const { return {}; }
    // The stations of an account when the cache holds its list; else the request of the list for
    // the window (its reply comes to the window later, or never).
    virtual std::optional<std::vector<std::string>> CachedStations(const std::string& /*acct*/) const {
        return std::nullopt;
    }
    virtual void RequestStations(const std::string& /*acct*/, int /*windowId*/) {}

    // Destinations: the list, the multi-destination entries ("[name]") and their members.
    virtual std::vector<L2Destination> Destinations() const { return {}; }
    virtual std::vector<std::string> MultiDestEntries() const { return {}; }
    virtual std::vector<std::string> MultiDestList(const std::string& /*entry*/) const { return {}; }
    virtual std::string DestId(const std::string& display) const { return display; }
    std::optional<L2Destination> FindDestination(const std::string& name) const;
    std::string DestTif(const std::string& dest) const;
    std::string DestMarket(const std::string& dest) const;
    std::string DestCurrency(const std::string& dest) const;
    // The cache's destination for a normalised maker, empty when it has none.
    virtual std::string MakerDestination(const std::string& /*maker*/) const { return {}; }

    // The shell's default destination for the symbol's quote: the route of its listing exchange,
    // else the route of every exchange ("*"); empty when neither is set.
    virtual std::string SymbolDestination(const std::string& /*symbol*/) const { return {}; }
    // Per-symbol values of the shell and cache; empty or below 1: none.
    virtual std::string SymbolAccount(const std::string& /*symbol*/) const { return {}; }
    virtual int SymbolQty(const std::string& /*symbol*/, int /*which 1 or 2*/) const { return 0; }
    virtual int PerSymbolTableQty(const std::string& /*symbol*/) const { return 0; }
    // The symbol's price step for a default increment: its tick table's step, else the default.
    virtual double SymbolPriceStep(const std::string& /*symbol*/, double def) const { return def; }
    // The root and class of a symbol ("BRK.B" -> "BRK", "B" by the shell's rule).
    virtual void SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const;

    // The pre-send object's price step: fills the price fields of the order from the price entry and
    // the TIF entry (a special order type), with a second price.
    virtual void ApplyPriceType(COrderMsg& order, const std::string& price, const std::string& tif,
                                double second) const;
    // An algo order takes the defaults saved for its destination and strategy (none saved: unchanged).
    virtual void FormatAlgoParams(COrderMsg& /*order*/) const {}
    // A price entry is a number or a price keyword.
    virtual bool IsPriceEntry(const std::string& text) const;
    // The quote's price of a price rule ("(Bid) + .05"), 0 when the text names none.
    virtual double ParsePriceText(const std::string& /*label*/, double /*offset*/) const { return 0; }

    // Boxes: a warning with its caption; a Yes/No question (No the default); the confirmation.
    virtual void Warn(const std::string& text, const std::string& caption) = 0;
    virtual bool Ask(const std::string& /*text*/, const std::string& /*caption*/) { return true; }
    virtual bool ConfirmOrder(COrderMsg& /*order*/) { return true; }

    // The cache's group cancels for the symbol and account.
    virtual void CancelMostAggressive(const std::string& /*symbol*/, const std::string& /*acct*/, int /*mode*/) {}
    virtual void CancelOrders(const std::string& /*symbol*/, const std::string& /*acct*/, int /*category*/) {}
    virtual void CancelLeastAggressive(const std::string& /*symbol*/, const std::string& /*acct*/) {}
    // A Level 1 order ticket with these values.
    virtual void OpenTicket(const std::string& /*symbol*/, const std::string& /*side*/, const std::string& /*acct*/,
                            const std::string& /*dest*/, const std::string& /*price*/, int /*qty*/,
                            const std::string& /*tif*/) {}
    // The description of the symbol's quote record, empty without one (the caption's name).
    virtual std::string SymbolDescription(const std::string& /*symbol*/) const { return {}; }
    // The name of an equity exchange by its one-letter code (the letter itself when it has none).
    virtual std::string ExchangeName(char letter) const { return std::string(1, letter); }
    // Whether the cache holds an open equity order under the record id (desk-order drops).
    virtual bool IsEquityOrder(int /*recordId*/) const { return false; }
};

} // namespace tvl::level2
