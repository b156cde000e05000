// A scripted host for the order gate: permissions, account and quote records, answers to questions,
// a fake clock, and a log of popups and of the orders written to the server.
#pragma once
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/ordersend/GateHost.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMsg.h"

namespace tvltest {

// What reached the wire of one order.
struct WrittenOrder {
    // SendToServer fills this struct by position, so a field added, removed or moved here needs
    // the same change in its brace list.
    char Side = 0;
    int Qty = 0;
    std::string Sym;
    char Tif = 0;
    int OrderFlags = 0;
    int OrderFlags2 = 0;
    std::string ExecInst;
    std::string TempId;
    int Display = 0;
    std::string OriginPid;
    char OpenClose = 0;
    bool CoverPos = false;
    // Taken from the reason list at the moment of writing; tells a new order from a cancel or
    // replace.
    bool IsCreate = false;
    std::string Currency;
};

// One alert as it was handed over. ShowOrderAlert fills it by position, so the three strings must
// stay in this order.
struct Popup {
    std::string Text;
    std::string Caption;
    std::string Line;
};

// The public fields are both script and log: a test sets the answers before a call and reads the
// vectors and counters after it. Nothing is reset between calls, so counts add up over the life of
// the host.
class FakeGateHost : public tvl::ordersend::IGateHost {
public:
    bool loggedIn = true;
    bool connected = true;
    // PermWord indexes this array directly, so its argument must lie between 0 and 4. Words 1, 3
    // and 4 start with every bit on, and a test clears the one it needs off: without 0x10000000 in
    // word 1 the send rate applies.
    std::uint32_t perm[5] = {0, 0xFFFFFFFFu, 0, 0xFFFFFFFFu, 0xFFFFFFFFu};
    bool futures = true, options = true;
    std::map<std::string, std::unique_ptr<CAcctItem>> accounts;
    std::map<std::string, std::unique_ptr<CQuoteInfo>> quotes;
    // Keyed "acct/sym", account first. A missing key reads as a position of 0.
    std::map<std::string, int> positions;
    // Keyed "section/key", as in "OES-Misc/AboveAsk". A missing key gives the caller's own
    // default, so a test sets only what it wants to differ.
    std::map<std::string, std::string> settings;
    std::map<std::string, int> boardLots;
    // Keyed by the full string the gate asks for, such as "IBM_N" for IBM with listing exchange
    // 'N'.
    std::map<std::string, tvl::ordersend::MdxFacts> mdx;
    std::map<int, std::string> cachedLines;
    std::vector<std::string> swipeLists;
    double tick = 0.05;
    // One answer shared by AskYesNo, ConfirmNysePlusOrder and AskOpenSell. The first two count
    // their calls in separate counters, the third counts nothing, and ShowPositionRule uses
    // ruleAnswer instead.
    bool answerYes = true;
    int questions = 0;
    int locateQuestions = 0;
    // The clock stands still until a test moves it, so all sends fall into one second; now++ opens
    // the next.
    std::int64_t now = 1000;
    int tempCounter = 0;
    int timerRequests = 0;
    std::string status;
    // Holds successful writes only, in the order they went out.
    std::vector<WrittenOrder> written;
    std::vector<Popup> popups;
    // Temp ids in order of registration. An id stays here after ForgetSentOrder, which lets a test
    // compare this list with forgotten.
    std::vector<std::string> registered;
    std::vector<std::string> forgotten;  // sent records taken back after a failed write
    bool writeFails = false;             // every frame write fails
    std::vector<std::string> swiped;
    std::vector<char> localUpdates;
    int savedCancels = 0;

    // Adding the same account again replaces its record, and references to the earlier one then
    // dangle.
    CAcctItem& AddAccount(const std::string& acct) {
        auto& a = accounts[acct];
        a = std::make_unique<CAcctItem>();
        a->Acct = acct;
        return *a;
    }
    // Puts the inside market one cent either side of the last: 10.0 gives a bid of 9.99 and an ask
    // of 10.01. A test that needs a wider market changes the returned record.
    CQuoteInfo& AddQuote(const std::string& sym, double last) {
        auto& q = quotes[sym];
        q = std::make_unique<CQuoteInfo>();
        q->LastPrice = last;
        q->BidPrice = last - 0.01;
        q->AskPrice = last + 0.01;
        return *q;
    }
    static bool EndsWith(const std::string& s, const char* suffix) {
        const std::string x = suffix;
        // The size test must come first: for a text shorter than the suffix the unsigned
        // subtraction would wrap and compare would throw.
        return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
    }

    bool IsLoggedIn() const override { return loggedIn; }
    bool HasOrderConnection() const override { return connected; }
    std::string TraderId() const override { return "TRD1"; }
    std::uint32_t PermWord(int n) const override { return perm[n]; }
    bool IsFuturesEnabled() const override { return futures; }
    bool IsOptionsEnabled() const override { return options; }
    char GetInstrumentType(const std::string& sym, char instrument) const override {
        // These four types are taken as given. Any other value, 'E' included, is decided by the
        // symbol, so "/F" at its start makes it a future.
        if (instrument == 'B' || instrument == 'F' || instrument == 'O' || instrument == 'X')
            return instrument;
        return sym.rfind("/F", 0) == 0 ? 'F' : 'E';
    }
    std::string GetSymbolCurrency(const std::string&, char, const CQuoteInfo*) const override { return "USD"; }
    bool IsHongKongOrJapanSymbol(const std::string& s) const override { return EndsWith(s, ".HK") || EndsWith(s, ".T"); }
    bool IsHongKongOrChinaSymbol(const std::string& s) const override { return EndsWith(s, ".HK") || EndsWith(s, ".SS"); }
    bool IsJapanSymbol(const std::string& s) const override { return EndsWith(s, ".T"); }
    bool IsBrazilSymbol(const std::string& s) const override { return EndsWith(s, ".SA"); }
    // A dot anywhere is enough, so a symbol that matches one of the suffix tests is international
    // as well.
    bool IsInternationalSymbol(const std::string& s) const override { return s.find('.') != std::string::npos; }
    bool IsCanadaSymbol(const std::string& s) const override { return EndsWith(s, ".TO"); }
    int BoardLot(const std::string& s) const override {
        auto it = boardLots.find(s);
        return it == boardLots.end() ? 0 : it->second;
    }
    // atof yields 0 for text that does not begin with a number, so such an entry reads as price 0
    // and raises no error.
    double ParsePriceEntry(const std::string& text, const CQuoteInfo*) const override { return std::atof(text.c_str()); }
    double GetPriceTick(const std::string&, double) const override { return tick; }
    // Hands out the stored record itself, so a field changed by the test counts at the next check.
    // An unknown account gives null.
    CAcctItem* FindAccount(const std::string& acct) override {
        auto it = accounts.find(acct);
        return it == accounts.end() ? nullptr : it->second.get();
    }
    // The instrument is ignored: one quote per symbol serves every type.
    const CQuoteInfo* FindQuote(const std::string& sym, char) override {
        auto it = quotes.find(sym);
        return it == quotes.end() ? nullptr : it->second.get();
    }
    int GetPositionQty(const std::string& sym, const std::string& acct, char) override {
        auto it = positions.find(acct + "/" + sym);
        return it == positions.end() ? 0 : it->second;
    }
    int GetNetOpenQty(const std::string&, const std::string&, char, char) override { return 0; }
    // When the key is missing, out is left as the caller had it, so only the return value tells
    // whether it was filled.
    bool FindMdxInfo(const std::string& key, tvl::ordersend::MdxFacts& out) override {
        auto it = mdx.find(key);
        if (it == mdx.end())
            return false;
        out = it->second;
        return true;
    }
    void AddSentOrder(COrderMsg& o) override { registered.push_back(o.TempId); }
    void ForgetSentOrder(const COrderMsg& o) override { forgotten.push_back(o.TempId); }
    void AddSwipeOrder(COrderMsg& o) override { swiped.push_back(o.ExecBroker); }
    void SaveCxlOrderMsg(COrderMsg&) override { ++savedCancels; }
    bool ConfirmNysePlusOrder(COrderMsg& o, const void*, const void*) override {
        ++locateQuestions;
        if (answerYes)
            o.OrderFlags |= 0x2;
        return answerYes;
    }
    bool FindOrderLine(int recordId, std::string& line) override {
        auto it = cachedLines.find(recordId);
        if (it == cachedLines.end())
            return false;
        line = it->second;
        return true;
    }
    void PostLocalOrderUpdate(const COrderMsg&, char action) override { localUpdates.push_back(action); }
    // Only the fields listed are carried over; any other, such as PriceType or StpPrice, keeps
    // what the target already had. A test that reads a further field from a copy needs it added
    // here.
    void CopyOrderMsg(COrderMsg& t, const COrderMsg& s) const override {
        t.ReasonList = s.ReasonList;
        t.Instrument = s.Instrument;
        t.Side = s.Side;
        t.Qty = s.Qty;
        t.Sym = s.Sym;
        t.Tif = s.Tif;
        t.OrderFlags = s.OrderFlags;
        t.OrderFlags2 = s.OrderFlags2;
        t.ExecInst = s.ExecInst;
        t.TempId = s.TempId;
        t.Display = s.Display;
        t.Acct = s.Acct;
        t.Currency = s.Currency;
        t.Dest = s.Dest;
        t.LmtPrice = s.LmtPrice;
        t.LvsQty = s.LvsQty;
        t.OldQty = s.OldQty;
        t.RecordId = s.RecordId;
        t.OpenClose = s.OpenClose;
        t.CoverPos = s.CoverPos;
    }
    std::string GetSetting(const std::string& section, const std::string& key, const std::string& def) const override {
        auto it = settings.find(section + "/" + key);
        return it == settings.end() ? def : it->second;
    }
    bool SwipeListExists(const std::string& name) const override {
        for (const auto& s : swipeLists)
            if (s == name)
                return true;
        return false;
    }
    // The two texts with a placeholder are spelled out so that a value can be put in. The rest
    // return "res" and the id, which lets a test name the message it expects, as in "res7357".
    std::string LoadResString(int id) const override {
        if (id == 2918)
            return "Quantity above %d. Send?";
        if (id == 3297)
            return "No swipe list %s";
        return "res" + std::to_string(id);
    }
    std::string AppTitle() const override { return "Zari"; }
    std::string SideText(char side) const override { return std::string(1, side); }
    // Looks at the limit price alone, so an order with only a stop price reads "MKT".
    std::string OrderPriceText(const COrderMsg& o) const override { return o.LmtPrice > 0 ? "LMT" : "MKT"; }
    void ShowOrderAlert(const void*, const void*, const std::string& text, const std::string& caption,
                        const std::string& line) override {
        popups.push_back({text, caption, line});
    }
    // The count goes up before the answer is given, so it covers refused questions too.
    bool AskYesNo(const void*, const std::string&, const std::string&) override {
        ++questions;
        return answerYes;
    }
    void SetStatusText(const std::string& text) override { status = text; }
    void StampSource(COrderMsg& o) override {
        o.SourceHostName = "host";
        o.SourceIp = "10.0.0.1";
    }
    bool SendToServer(COrderMsg& o) override {
        // Leaves before the log is touched, so a failed frame never shows up in written.
        if (writeFails)
            return false;
        // Copies the values as they are at the write; later changes to the order do not reach the
        // log.
        written.push_back({o.Side, o.Qty, o.Sym, o.Tif, o.OrderFlags, o.OrderFlags2, o.ExecInst, o.TempId,
                           o.Display, o.OriginPid, o.OpenClose, o.CoverPos, o.IsReason(MsgReasons::Create), o.Currency});
        return true;
    }
    std::map<std::string, RiskLimits> risk;  // keyed by product; "*" for every product
    int openOrders = 0;
    // The product's own entry wins and "*" is the fallback, but not when an exact match is asked
    // for. With only "*" set, a request for "IBM" succeeds if exact is false and fails if it is
    // true. The account plays no part.
    bool FindRiskLimits(const std::string&, const std::string& product, char, bool exact, RiskLimits& out) override {
        auto it = risk.find(product);
        if (it == risk.end() && !exact)
            it = risk.find("*");
        if (it == risk.end())
            return false;
        out = it->second;
        return true;
    }
    int CountOpenOrders(const std::string&, const std::string&, bool) override { return openOrders; }
    double rate = 1.0;  // of every currency into the account's
    std::map<std::string, double> positionCosts;  // keyed "acct/sym"
    double openBuyValue = 0, openSellValue = 0;   // signed as the host returns them
    std::string volumeDate;
    int optionGrossChecks = 0;
    bool optionGrossPasses = true;
    double GetConversionRate(const std::string&, const std::string&, const std::string&) override { return rate; }
    double GetPositionCost(const std::string& sym, const std::string& acct, char) override {
        auto it = positionCosts.find(acct + "/" + sym);
        return it == positionCosts.end() ? 0.0 : it->second;
    }
    // The sign is whatever the test stored; nothing is negated for sells.
    double OpenOrdersValue(const std::string&, const std::string&, bool buy, int) override {
        return buy ? openBuyValue : openSellValue;
    }
    std::string AvgVolumeDate(const CQuoteInfo&) const override { return volumeDate; }
    bool CheckOptionGrossExposure(COrderMsg&, const void*, const void*) override {
        ++optionGrossChecks;
        return optionGrossPasses;
    }
    // Shares the positions map with GetPositionQty, so a contract is scripted under the same
    // "acct/sym" key.
    int GetContractPositionQty(const std::string& sym, const std::string& acct) override {
        return GetPositionQty(sym, acct, 'F');
    }
    int GetContractNetOpenQty(const std::string&, const std::string&, char) override { return 0; }
    bool GetFuturesRoot(const std::string& sym, std::string& root) const override {
        if (sym.rfind("/F", 0) != 0)
            return false;
        // The root is simply the first four characters, slash included: "/FABC" gives "/FAB". A
        // shorter symbol is returned whole.
        root = sym.substr(0, 4);
        return true;
    }
    std::map<std::string, tvl::ordersend::DestDefaults> dests;
    bool FindDestDefaults(const std::string& dest, char, tvl::ordersend::DestDefaults& out) override {
        auto it = dests.find(dest);
        if (it == dests.end())
            return false;
        out = it->second;
        return true;
    }
    double ParsePriceText(const std::string& text, double offset, const CQuoteInfo*) const override {
        // The offset is added to the parsed number, so "10.5" with 0.25 gives 10.75.
        return std::atof(text.c_str()) + offset;
    }
    int symInfoUpdates = 0;
    void UpdateSymInfo(const COrderMsg&) override { ++symInfoUpdates; }
    bool hasParent = false;
    ParentFacts parent;
    bool FindParentOrder(const COrderMsg&, ParentFacts& out) override {
        // out is filled even when hasParent is false, so the caller has to go by the return value.
        out = parent;
        return hasParent;
    }
    // Serves two questions: below 0 means no open sale, while 0 or more is the highest price and
    // also makes HasOpenLongSale true.
    double highestSale = -1;
    int groupPosition = 0;
    std::vector<int> cancelledCategories;
    std::vector<std::string> ruleTexts;
    int ruleAnswer = 1;
    std::vector<std::string> openCloseNotices;
    double HighestOpenSalePrice(const std::string&, const std::string&) override { return highestSale; }
    bool HasOpenLongSale(const std::string&, const std::string&) override { return highestSale >= 0; }
    int GroupPositionQty(const CAcctItem&, const std::string&) override { return groupPosition; }
    void CancelOpenSales(const std::string&, const std::string&, int category) override {
        cancelledCategories.push_back(category);
    }
    bool AskOpenSell(const void*, const void*, const COrderMsg&) override { return answerYes; }
    // Keeps the rule text alone and returns ruleAnswer for each rule shown.
    int ShowPositionRule(const void*, const void*, const std::string&, const std::string&, const std::string& rule,
                         bool) override {
        ruleTexts.push_back(rule);
        return ruleAnswer;
    }
    void ShowOpenCloseNotice(const void*, const std::string& text, const std::string&) override {
        openCloseNotices.push_back(text);
    }
    std::int64_t NowSeconds() const override { return now; }
    std::map<std::string, std::int64_t> lastSends;  // the cache's change-rate map
    // A key never sent reads as 0. The clock starts at 1000, so a first send cannot look like a
    // second one in the same second.
    std::int64_t LastSendTime(const std::string& key) const override {
        const auto it = lastSends.find(key);
        return it == lastSends.end() ? 0 : it->second;
    }
    void SetLastSendTime(const std::string& key, std::int64_t second) override { lastSends[key] = second; }
    // Fixed and independent of now, which keeps temp ids predictable: all but its first three
    // characters appear in them, between the trader id and the counter.
    std::string LocalDateTime() const override { return "20261227045501"; }
    // Returned by reference because the sender advances the counter itself. A test can start it at
    // 999999 and, two ids later, find it wrapped round to 1.
    int& TempIdCounter() override { return tempCounter; }
    // Only counts the request, as no timer runs here; a test plays its part by calling OnSendTimer
    // on the sender.
    void StartSendTimer(int) override { ++timerRequests; }
};

} // namespace tvltest
