// What the order gate needs of the running program: connection state, trader permissions, the cache,
// settings, popups and the wire. The shell implements it over its globals; tests fake it.
#pragma once
#include <cstdint>
#include <string>

#include "FrontEnd/Zari/ordersend/EntryDefaults.h"

class COrderMsg;
class CAcctItem;
class CQuoteInfo;

namespace tvl::ordersend {

// A market-status record of a symbol on its listing exchange.
struct MdxFacts {
    int Imbalance = 0;
    char HaltReason = 0;
    int Status = 0;
};

class IGateHost {
public:
    virtual ~IGateHost() = default;

    // ---- connection and trader ----
    virtual bool IsLoggedIn() const = 0;
    virtual bool HasOrderConnection() const = 0;
    virtual std::string TraderId() const = 0;
    // The trader's permission words, 1 to 4.
    virtual std::uint32_t PermWord(int n) const = 0;
    virtual bool IsFuturesEnabled() const = 0;
    virtual bool IsOptionsEnabled() const = 0;

    // ---- symbols ----
    virtual char GetInstrumentType(const std::string& sym, char instrument) const = 0;
    virtual std::string GetSymbolCurrency(const std::string& sym, char instrument, const CQuoteInfo* quote) const = 0;
    virtual bool IsHongKongOrJapanSymbol(const std::string& sym) const = 0;
    virtual bool IsHongKongOrChinaSymbol(const std::string& sym) const = 0;
    virtual bool IsJapanSymbol(const std::string& sym) const = 0;
    virtual bool IsBrazilSymbol(const std::string& sym) const = 0;
    virtual bool IsInternationalSymbol(const std::string& sym) const = 0;
    virtual bool IsCanadaSymbol(const std::string& sym) const = 0;
    // The board lot the quote facts hold for the symbol; 0 when none.
    virtual int BoardLot(const std::string& sym) const = 0;
    // The price tick of the symbol (the tick tables of the markets that enforce one), else def.
    // A typed price, keywords of the quote (last, bid, ask ...) read from the record.
    virtual double ParsePriceEntry(const std::string& text, const CQuoteInfo* quote) const = 0;
    virtual double GetPriceTick(const std::string& sym, double def) const = 0;

    // ---- cache (pointers are valid until the next popup or question; find them again after one) ----
    virtual CAcctItem* FindAccount(const std::string& acct) = 0;
    virtual const CQuoteInfo* FindQuote(const std::string& sym, char instrument) = 0;
    virtual int GetPositionQty(const std::string& sym, const std::string& acct, char instrument) = 0;
    virtual int GetNetOpenQty(const std::string& sym, const std::string& acct, char instrument, char side) = 0;
    virtual bool FindMdxInfo(const std::string& key, MdxFacts& out) = 0;
    virtual void AddSentOrder(COrderMsg& order) = 0;
    // Takes back the record AddSentOrder made for an order that never left.
    virtual void ForgetSentOrder(const COrderMsg& order) = 0;
    virtual void AddSwipeOrder(COrderMsg& order) = 0;
    virtual void SaveCxlOrderMsg(COrderMsg& order) = 0;
    // The locate question of a short sale, over the window or on the satellite's connection (one
    // of them null); false when declined.
    virtual bool ConfirmNysePlusOrder(COrderMsg& order, const void* connection, const void* window) = 0;
    // The order line of the cached order of a record id; false when the cache does not know it.
    virtual bool FindOrderLine(int recordId, std::string& line) = 0;
    virtual void PostLocalOrderUpdate(const COrderMsg& order, char action) = 0;
    virtual void CopyOrderMsg(COrderMsg& dst, const COrderMsg& src) const = 0;

    // ---- settings ----
    virtual std::string GetSetting(const std::string& section, const std::string& key, const std::string& def) const = 0;
    virtual bool SwipeListExists(const std::string& name) const = 0;

    // ---- texts and popups ----
    virtual std::string LoadResString(int id) const = 0;
    virtual std::string AppTitle() const = 0;
    virtual std::string SideText(char side) const = 0;
    virtual std::string OrderPriceText(const COrderMsg& order) const = 0;
    // A refusal popup with the warning icon, owned by the window, else in front of the main window
    // for a client connection; with neither nothing is shown.
    virtual void ShowOrderAlert(const void* context, const void* window, const std::string& text,
                                const std::string& caption, const std::string& orderLine) = 0;
    virtual bool AskYesNo(const void* window, const std::string& text, const std::string& caption) = 0;
    virtual void SetStatusText(const std::string& text) = 0;

    // ---- the wire and the clock ----
    // The requester id the server's answers are routed back by: the sending window's identity.
    virtual std::int32_t RequesterId(const void* window) const
    {
        return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(window));
    }
    // Stamps the source fields of the order-server connection into the message.
    virtual void StampSource(COrderMsg& order) = 0;
    // False when the frame could not be written (refused by its encoder, or no connection).
    virtual bool SendToServer(COrderMsg& order) = 0;
    virtual std::int64_t NowSeconds() const = 0;
    // The change-rate map the cache keeps (and prunes): the second an order of the key was last
    // sent, 0 when never; and its new second.
    virtual std::int64_t LastSendTime(const std::string& key) const = 0;
    virtual void SetLastSendTime(const std::string& key, std::int64_t second) = 0;
    // The local date and time as "%Y%m%d%H%M%S".
    virtual std::string LocalDateTime() const = 0;
    // The counter of client order ids, kept by the main window.
    virtual int& TempIdCounter() = 0;
    // Asks for OnSendTimer after the given milliseconds (once; a running request stands).
    virtual void StartSendTimer(int ms) = 0;

    // The order defaults of a destination; false when the destination is unknown.
    virtual bool FindDestDefaults(const std::string& dest, char instrument, DestDefaults& out) = 0;
    // A price text (keywords of the quote) moved by an offset.
    virtual double ParsePriceText(const std::string& text, double offset, const CQuoteInfo* quote) const = 0;

    // Notes a new order's quantity per symbol for the satellite programs.
    virtual void UpdateSymInfo(const COrderMsg& order) = 0;
    // The parent of a child order: its quantity, limit price and price type; false when none.
    struct ParentFacts {
        int Qty = 0;
        double LmtPrice = 0;
        int PriceType = 0;
        int OpenChildQty = 0;  // remaining quantity of its other open children, the replaced one left out
        int ChildExecQty = 0;  // executed quantity of all its children
    };
    virtual bool FindParentOrder(const COrderMsg& child, ParentFacts& out) = 0;

    // ---- risk items (a negative limit is no limit) ----
    struct RiskLimits {
        int QtyLmt = -1;
        int PosLmt = -1;
        int OpenOrderLmt = -1;
        double DollarLmt = -1.0;        // the largest value of one order's opening part
        double PositionCostLmt = -1.0;  // the largest value of the position with the order
    };
    // The risk item of an account and product (exact, pattern, "*"); false when none. exact: no patterns.
    virtual bool FindRiskLimits(const std::string& acct, const std::string& product, char instrument, bool exact,
                                RiskLimits& out) = 0;
    // The rate that turns an amount in the currency into the account's currency; 1 when the same.
    virtual double GetConversionRate(const std::string& sym, const std::string& currency, const std::string& acct)
    {
        (void)sym, (void)currency, (void)acct;
        return 1.0;
    }
    // The money the account's position in the symbol cost (0 without a position).
    virtual double GetPositionCost(const std::string& sym, const std::string& acct, char instrument)
    {
        (void)sym, (void)acct, (void)instrument;
        return 0.0;
    }
    // The value of the account's open equity orders in the symbol on one side, the replaced record
    // left out: remaining quantity (negative for buys) times its price times the conversion rate.
    // An order without a price whose symbol has no quote record adds nothing.
    virtual double OpenOrdersValue(const std::string& acct, const std::string& sym, bool buy, int exceptRecordId)
    {
        (void)acct, (void)sym, (void)buy, (void)exceptRecordId;
        return 0.0;
    }
    // The date ("%Y%m%d") of the quote record's average daily volume; empty when the record has none.
    // No message carries that date, so the average-volume rule always applies.
    virtual std::string AvgVolumeDate(const CQuoteInfo& quote) const  // by design: no message carries it
    {
        (void)quote;
        return {};
    }
    // The account's open orders in the symbol on the buy or sell side of the order.
    virtual int CountOpenOrders(const std::string& acct, const std::string& sym, bool buy) = 0;
    // One futures contract's own position and open orders on a side (the plain look-ups go by root).
    virtual int GetContractPositionQty(const std::string& sym, const std::string& acct) = 0;
    virtual int GetContractNetOpenQty(const std::string& sym, const std::string& acct, char side) = 0;
    virtual bool GetFuturesRoot(const std::string& sym, std::string& root) const = 0;

    // ---- position rules ----
    // The highest price of the account's open long sales (S, P) in the symbol; below 0 when none.
    virtual double HighestOpenSalePrice(const std::string& acct, const std::string& sym) = 0;
    virtual bool HasOpenLongSale(const std::string& acct, const std::string& sym) = 0;
    // The position of the account's back-office group in the symbol.
    virtual int GroupPositionQty(const CAcctItem& account, const std::string& sym) = 0;
    // Cancels the account's open sales of one category (61, 62, 63) in the symbol.
    virtual void CancelOpenSales(const std::string& acct, const std::string& sym, int category) = 0;
    // The open-sale question; true lets the order go on.
    virtual bool AskOpenSell(const void* context, const void* window, const COrderMsg& order) = 0;
    // The position-rule dialog (strict notice or question) with its warning sounds and the setting
    // that hides the strict box; 1 lets the order go on.
    virtual int ShowPositionRule(const void* context, const void* window, const std::string& message,
                                 const std::string& orderLine, const std::string& ruleText, bool strict) = 0;
    // The open/close notice with its warning sounds, when the settings ask for it.
    virtual void ShowOpenCloseNotice(const void* window, const std::string& text, const std::string& caption) = 0;

    // ---- the account money rules, built beside the gate; true lets the order go on ----
    virtual bool CheckEquityAccountRules(COrderMsg& order, const void* context, const void* window) {
        (void)order, (void)context, (void)window;
        return true;
    }
    virtual bool CheckOptionMoneyRules(COrderMsg& order, const void* context, const void* window) {
        (void)order, (void)context, (void)window;
        return true;
    }
    // The gross exposure under margin of an option order (the account asks for it by Flags 0x4000).
    virtual bool CheckOptionGrossExposure(COrderMsg& order, const void* context, const void* window) {
        (void)order, (void)context, (void)window;
        return true;
    }
    virtual bool CheckFuturesAccountRules(COrderMsg& order, const void* context, const void* window) {
        (void)order, (void)context, (void)window;
        return true;
    }
};

} // namespace tvl::ordersend
