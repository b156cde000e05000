// The quote records' road through the cache (a reply creates them, streamed quotes move them, a
// position is valued at them), the closing orders of the windows' close commands, and the trade notes.
#include <gtest/gtest.h>

#include <filesystem>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/ItemInfo.h"
#include "msg/account/AcctMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

CQuoteItem* Item(const std::string& sym, double last, char instrument = 'E') {
    auto* item = new CQuoteItem;
    item->Sym = sym;
    item->Instrument = instrument;
    item->LastPrice = last;
    item->BidPrice = last - 0.01;
    item->AskPrice = last + 0.01;
    item->ClosePrice = last - 1;
    for (int bit : {0, 1, 2, 6})
        item->SetPriceFlag(bit);
    return item;
}

class QuoteRoad : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    void Account(const std::string& acct) {
        auto a = std::make_unique<CAcctItem>();
        a->Acct = acct;
        cache.m_mapAccounts.Set(acct, std::move(a));
    }
    CPositionItemEx* Position(const std::string& acct, const std::string& sym, int bought, double paid,
                              int sold = 0, double got = 0.0) {
        CPositionMsg m;
        m.Acct = acct;
        m.Sym = sym;
        m.SharesBot = bought;
        m.DollarsBot = paid;
        m.SharesSld = sold;
        m.DollarsSld = got;
        const int open = bought - sold;
        m.PositionCost = open > 0 ? -open * paid / bought : open < 0 ? -open * got / sold : 0.0;
        return cache.UpdatePosition(m);
    }
    void Reply(std::initializer_list<CQuoteItem*> items, int specialInst = 0) {
        CQuoteRplyMsg r;
        r.SpecialInst = specialInst;
        for (CQuoteItem* i : items)
            r.AddQuoteItem(i);
        cache.ApplyQuoteReply(r, nullptr);
    }
    CQuoteInfo* Record(const std::string& key) {
        auto* slot = cache.m_mapQuotes.Find(key);
        return slot ? slot->get() : nullptr;
    }
};

// A second reply that asked for fundamentals brings them to a record made without them; a later
// reply without them leaves them.
TEST_F(QuoteRoad, AFundamentalReplyFillsAnExistingRecord) {
    Reply({Item("KO", 50.0)});
    CQuoteItem* fund = Item("KO", 50.5);
    fund->Beta = 1.1;
    fund->DivFreq = 4;
    fund->Eps = 2.5;
    fund->AuxText3 = "19191105";  // the IPO date
    Reply({fund});
    CQuoteInfo* ko = Record("KO");
    ASSERT_NE(ko, nullptr);
    EXPECT_DOUBLE_EQ(ko->Beta, 1.1);
    EXPECT_EQ(ko->DivFreq, 4);
    EXPECT_DOUBLE_EQ(ko->Eps, 2.5);
    EXPECT_EQ(ko->IpoDate(), "19191105");
    EXPECT_TRUE(ko->Maturity.empty()) << "a stock's orders copy the maturity: the IPO date must stay out of it";
    Reply({Item("KO", 51.0)});
    EXPECT_DOUBLE_EQ(ko->Beta, 1.1);
    EXPECT_EQ(ko->DivFreq, 4);
    EXPECT_EQ(ko->IpoDate(), "19191105");
}

TEST_F(QuoteRoad, AReplyFilesItsRecordsAndStreamedQuotesMoveThem) {
    Reply({Item("IBM", 150.0)});
    CQuoteInfo* ibm = Record("IBM");
    ASSERT_NE(ibm, nullptr);
    EXPECT_DOUBLE_EQ(ibm->LastPrice, 150.0);
    EXPECT_DOUBLE_EQ(ibm->NetChange, 1.0);
    EXPECT_TRUE(ibm->Subscribed);
    EXPECT_TRUE(cache.m_mapQuoteRqsts.Contains("IBM"));

    CQuoteMsg q;
    q.Object = "IBM@*";
    q.Sym = "IBM";
    q.LastPrice = 151.25;
    q.LastTick = '?';
    q.PriceFlags = CQuoteMsg::kLast;
    EXPECT_EQ(cache.ApplyQuoteMsg(q, "093000"), ibm);
    EXPECT_DOUBLE_EQ(ibm->LastPrice, 151.25);
    EXPECT_EQ(ibm->LastTick, 'U');
    // Time-and-sales keys and symbols without a record change nothing.
    q.Object = "IBM@t";
    q.LastPrice = 1.0;
    EXPECT_EQ(cache.ApplyQuoteMsg(q, ""), nullptr);
    q.Sym = "MSFT";
    q.Object = "MSFT@*";
    EXPECT_EQ(cache.ApplyQuoteMsg(q, ""), nullptr);
    EXPECT_DOUBLE_EQ(ibm->LastPrice, 151.25);

    // A second reply merges: what it does not carry stays.
    auto* partial = new CQuoteItem;
    partial->Sym = "IBM";
    partial->BidPrice = 151.0;
    partial->SetPriceFlag(1);
    Reply({partial});
    EXPECT_EQ(Record("IBM"), ibm);
    EXPECT_DOUBLE_EQ(ibm->BidPrice, 151.0);
    EXPECT_DOUBLE_EQ(ibm->LastPrice, 151.25);
}

// A streamed quote's time: its own, else the time the caller gives, else the server's time of day
// (read only for a quote that has none).
TEST_F(QuoteRoad, AStreamedQuoteWithoutATimeTakesTheServersTimeOfDay) {
    Reply({Item("IBM", 150.0)});
    struct Case {
        const char* own;
        const char* given;
        const char* expected;
    };
    for (const Case& c : {Case{"101500", "", "101500"}, Case{"", "", "111213"}, Case{"", "093000", "093000"},
                          Case{"101501", "093000", "101501"}}) {
        SCOPED_TRACE(std::string(c.own) + "/" + c.given);
        host.serverTime = "111213";
        CQuoteMsg q;
        q.Object = "IBM@*";
        q.Sym = "IBM";
        q.UpdateTime = c.own;
        q.BidPrice = 149.5;
        q.PriceFlags = CQuoteMsg::kBid;
        ASSERT_NE(cache.ApplyQuoteMsg(q, c.given), nullptr);
        EXPECT_EQ(Record("IBM")->UpdateTime, c.expected);
        EXPECT_EQ(q.UpdateTime, c.expected);
    }
}

// A quote whose record the dispatch found by its key moves that record without a second look-up,
// except an option instrument under a key not ending in 'O': it moves the option's record, as
// ApplyQuoteMsg does, and the record found by the key is left as it was.
TEST_F(QuoteRoad, AQuoteIntoTheRecordFoundByItsKeyFollowsTheQuotesOwnRule) {
    const std::string sym = "IBM 250117C150";
    Reply({Item(sym, 1.0, 'E'), Item(sym, 5.0, 'O')});
    CQuoteInfo* byKey = cache.FindStreamedQuote(sym, '*');
    CQuoteInfo* option = Record(cache.GetCacheSymbol(sym, 'O'));
    ASSERT_NE(byKey, nullptr);
    ASSERT_NE(option, nullptr);
    ASSERT_NE(byKey, option);

    CQuoteMsg q;
    q.Sym = sym;
    q.Object = sym + "@*";
    q.LastPrice = 1.25;
    q.PriceFlags = CQuoteMsg::kLast;
    EXPECT_EQ(cache.ApplyQuoteMsgTo(*byKey, q, "093000", true), byKey);
    EXPECT_DOUBLE_EQ(byKey->LastPrice, 1.25);

    q.Instrument = 'O';
    q.LastPrice = 5.5;
    EXPECT_EQ(cache.ApplyQuoteMsgTo(*byKey, q, "093001", true), option);
    EXPECT_DOUBLE_EQ(option->LastPrice, 5.5);
    EXPECT_DOUBLE_EQ(byKey->LastPrice, 1.25);

    q.Object = sym + "@O";  // the key's own 'O' finds the option's record: taken as found
    q.LastPrice = 5.75;
    EXPECT_EQ(cache.ApplyQuoteMsgTo(*option, q, "093002", true), option);
    EXPECT_DOUBLE_EQ(option->LastPrice, 5.75);

    q.Object = sym + "@t";  // time-and-sales keys move no record
    EXPECT_EQ(cache.ApplyQuoteMsgTo(*option, q, "093003", true), nullptr);
    EXPECT_DOUBLE_EQ(option->LastPrice, 5.75);
}

TEST_F(QuoteRoad, OptionListRepliesAreNotSubscribedAndAskForTheirUnderlyingOnce) {
    CQuoteItem* call = Item("IBM 250117C150", 5.0, 'O');
    call->SetUnderlying("IBM");
    CQuoteItem* put = Item("IBM 250117P150", 4.0, 'O');
    put->SetUnderlying("IBM");
    Reply({call, put}, 2);
    CQuoteInfo* rec = Record(cache.GetCacheSymbol("IBM 250117C150", 'O'));
    ASSERT_NE(rec, nullptr);
    EXPECT_FALSE(rec->Subscribed);
    EXPECT_DOUBLE_EQ(rec->ContractMultiplier, 100.0);
    EXPECT_FALSE(cache.m_mapQuoteRqsts.Contains("IBM 250117C150"));
    ASSERT_EQ(host.quoteRequests.size(), 1u);
    EXPECT_NE(host.quoteRequests[0].find("IBM"), std::string::npos);
}

TEST_F(QuoteRoad, APositionIsValuedAtItsRecordsMovingLastPrice) {
    Account("A1");
    CPositionItemEx* p = Position("A1", "MSFT", 100, 41000.0);
    ASSERT_NE(p, nullptr);
    Reply({Item("MSFT", 410.0)});
    cache.RefreshTick();
    EXPECT_NEAR(p->OpenProfit, 0.0, 1e-9);
    CQuoteMsg q;
    q.Object = "MSFT@*";
    q.Sym = "MSFT";
    q.LastPrice = 410.37;
    q.PriceFlags = CQuoteMsg::kLast;
    cache.ApplyQuoteMsg(q, "");
    cache.RefreshTick();
    EXPECT_NEAR(p->OpenProfit, 37.0, 1e-6);
}

// A contract is worth its product's point value a point, and is described by the product's name
// with the contract's month and year; a contract whose product the futures list lacks keeps 1.
TEST_F(QuoteRoad, AFuturesContractTakesItsProductsPointValueAndName) {
    CFuturesSymListRplyMsg list;
    list.SymList = {"ES"};
    auto* es = new CSymItem;
    es->Sym = "ESZ6";
    es->CompanyName = "Index";
    es->PointValue = 50.0;
    list.AddSymItem(es);
    cache.StoreFuturesSymbols(list);

    Account("F1");
    CPositionMsg m;
    m.Acct = "F1";
    m.Sym = "ESZ6";
    m.Instrument = 'F';
    m.SharesBot = 1;
    m.DollarsBot = 5000.0;
    m.PositionCost = -5000.0;
    CPositionItemEx* p = cache.UpdatePosition(m);
    ASSERT_NE(p, nullptr);
    Reply({Item("ESZ6", 5002.0, 'F'), Item("NQZ6", 100.0, 'F')});
    cache.RefreshTick();
    CQuoteInfo* contract = Record("ESZ6");
    ASSERT_NE(contract, nullptr);
    EXPECT_DOUBLE_EQ(contract->ContractMultiplier, 50.0);
    EXPECT_EQ(contract->Description, "Index (res3079-" + *cache.m_mapFutureRoots.Find("ESZ6") + ")");
    EXPECT_NEAR(p->OpenProfit, 2 * 50.0, 1e-6) << "two points of one contract";
    ASSERT_NE(Record("NQZ6"), nullptr);
    EXPECT_DOUBLE_EQ(Record("NQZ6")->ContractMultiplier, 1.0);
    EXPECT_EQ(Record("NQZ6")->Description, "") << "an unknown product keeps the description";
}

// A reply item's class and contract terms: the symbol decides the class of an equity-typed item;
// shares per contract, multiplier and board lot are taken only when above 0 and kept otherwise;
// a record left without shares per contract takes 100 for an option and 1 else, and without a
// multiplier its shares per contract.
TEST_F(QuoteRoad, AReplyItemsClassAndContractTermsMergeIntoItsRecord) {
    const struct {
        std::string sym;
        char type;
        int shares, multiplier, lot;
        char cls;
        int wantShares;
        double wantMultiplier;
        int wantLot;
    } cases[] = {
        {"IBM", 'E', 0, 0, 0, 'E', 1, 1.0, 0},
        {"EUR/USD", 'E', 0, 0, 0, 'X', 1, 1.0, 0},
        {"CLZ6", 'E', 0, 25, 0, 'F', 1, 25.0, 0},       // a contract symbol is a future whatever the type
        {"IBMOPT", 'O', 0, 0, 0, 'O', 100, 100.0, 0},
        {"MINI", 'O', 10, 0, 0, 'O', 10, 10.0, 0},
        {"HSBC.HK", 'E', 0, 0, 400, 'E', 1, 1.0, 400},
        {"BOX", 'B', 5, 7, -1, 'B', 5, 7.0, 0},
    };
    for (const auto& c : cases) {
        CQuoteItem* item = Item(c.sym, 10.0, c.type);
        item->SetSharesPerContract(c.shares);
        item->SetMultiplier(c.multiplier);
        item->SetBoardLot(c.lot);
        Reply({item});
        const CQuoteInfo* r = Record(cache.GetCacheSymbol(c.sym, c.type));
        ASSERT_NE(r, nullptr) << c.sym;
        EXPECT_EQ(r->Instrument, c.cls) << c.sym;
        EXPECT_EQ(r->SharesPerContract(), c.wantShares) << c.sym;
        EXPECT_DOUBLE_EQ(r->ContractMultiplier, c.wantMultiplier) << c.sym;
        EXPECT_EQ(r->BoardLot(), c.wantLot) << c.sym;
    }
    // A later item without the terms keeps the ones the record has.
    Reply({Item("HSBC.HK", 11.0)});
    EXPECT_EQ(Record("HSBC.HK")->BoardLot(), 400);
    CQuoteItem* more = Item("MINI", 1.0, 'O');
    more->SetMultiplier(20);
    Reply({more});
    EXPECT_EQ(Record("MINI.O")->SharesPerContract(), 10);
    EXPECT_DOUBLE_EQ(Record("MINI.O")->ContractMultiplier, 20.0);
}

// Records the closing orders the gate is handed and the price defaults it is asked to apply;
// priced ones get a limit of 1.23.
struct RecordingGate final : CBaseCache::IClosingGate {
    std::vector<std::string> sent;
    std::vector<std::string> priced;
    bool refuse = false;
    void ApplyPriceType(COrderMsg& order, const std::string& label, double inc, const std::string& typeText,
                        const CQuoteInfo*) override {
        priced.push_back(label + " " + std::to_string(inc).substr(0, 4) + " " + typeText);
        order.PriceType = 3;
        order.LmtPrice = 1.23;
    }
    bool Send(COrderMsg& o, const CQuoteInfo*) override {
        sent.push_back(o.Acct + " " + std::string(1, o.Side) + " " + std::to_string(o.Qty) + " " + o.Sym + " type " +
                       std::to_string(o.PriceType) + " " + o.Dest);
        return !refuse;
    }
};

TEST_F(QuoteRoad, ClosesSendTheOppositeSideForThePartAskedThroughTheGate) {
    Account("A1");
    Account("A2");
    Position("A1", "IBM", 250, 25000.0);
    Position("A2", "IBM", 0, 0.0, 100, 10000.0);
    Position("A1", "MSFT", 100, 41000.0);
    CBaseCache::ClosePositionRequest r;
    r.Sym = "IBM";
    r.Dest = "NSDQ";
    r.Tif = "DAY";
    r.PriceDefaults.GeneralOn = true;
    struct Case {
        int code, percent;
        bool roundUp, moc, priced;
        std::string acct;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {19, 100, false, false, false, "", {"A1 S 250 IBM type 1 NSDQ", "A2 B 100 IBM type 1 NSDQ"}},
        {19, 100, false, false, false, "A2", {"A2 B 100 IBM type 1 NSDQ"}},
        {20, 50, true, false, false, "", {"A1 S 200 IBM type 1 NSDQ"}},
        {20, 50, false, true, false, "", {"A1 S 125 IBM type 2 NSDQ"}},
        {21, 100, false, false, true, "", {"A2 B 100 IBM type 3 NSDQ"}},
        {58, 100, false, false, false, "", {}},  // a put close of a request that is no put
        {7, 100, false, false, false, "", {}},
    };
    for (const Case& c : cases) {
        RecordingGate gate;
        r.Percent = c.percent;
        host.settings["OES-Misc/RoundUp"] = c.roundUp ? "1" : "0";
        r.MarketOnClose = c.moc;
        r.UsePriceDefaults = c.priced;
        r.Acct = c.acct;
        EXPECT_EQ(cache.ClosePositions(r, c.code, gate), static_cast<int>(c.sent.size())) << c.code;
        EXPECT_EQ(gate.sent, c.sent) << "code " << c.code << " " << c.percent << "%";
    }
    // A refused order does not count as sent.
    RecordingGate refusing;
    refusing.refuse = true;
    r.Acct.clear();
    EXPECT_EQ(cache.ClosePositions(r, 19, refusing), 0);
    EXPECT_EQ(refusing.sent.size(), 2u);
    // The closing quantity: with RoundUp a position of a lot or more whose size or part is not
    // whole lots closes the part rounded up to lots, never more than the position.
    const struct {
        int pos, pct;
        bool roundUp;
        int qty;
    } quantities[] = {{250, 50, true, 200}, {250, 50, false, 125}, {250, 40, true, 200}, {-250, 0, true, 100},
                      {300, 50, true, 200},  {400, 50, true, 200},  {50, 50, true, 25},    {250, 100, true, 250},
                      {150, 90, true, 150},  {0, 50, true, 0}};
    for (const auto& q : quantities)
        EXPECT_EQ(CBaseCache::ClosingQty(q.pos, q.pct, q.roundUp), q.qty) << q.pos << " at " << q.pct;
}

// A priced close takes the order-entry defaults of its side: the regular ones once the symbol
// has opened, the pre-market ones before; an option the option window's; none when they are off.
// A type number 1-5 names the price type, any other leaves the label's own text.
TEST_F(QuoteRoad, APricedCloseTakesTheDefaultsOfItsSideAndSession) {
    Account("A1");
    Position("A1", "IBM", 300, 30000.0);
    Position("A1", "MSFT", -200, 8000.0);
    CBaseCache::ClosePositionRequest r;
    r.Dest = "NSDQ";
    r.Tif = "DAY";
    r.UsePriceDefaults = true;
    CBaseCache::ClosePriceDefaults& d = r.PriceDefaults;
    d.Buy = {1, 0.01, "Ask"};
    d.Sell = {7, 0.02, "Bid"};
    d.BuyPre = {2, 0.03, "Last"};
    d.SellPre = {0, 0.04, "Mid"};
    d.OptBuy = {5, 0.05, "Ask"};
    d.OptSell = {3, 0.06, "Bid"};
    auto quote = [&](const std::string& sym, double open) {
        auto q = std::make_unique<CQuoteInfo>();
        q->Sym = sym;
        q->OpenPrice = open;
        cache.m_mapQuotes.Set(sym, std::move(q));
    };
    const struct {
        std::string sym;
        double open;
        bool generalOn;
        std::string priced;  // empty: the order keeps a new order's price fields
    } cases[] = {
        {"IBM", 120.0, true, "Bid 0.02 Bid"},        // a long closes with a sell; type 7 keeps the label
        {"IBM", 0.0, true, "Mid 0.04 Mid"},          // not opened yet: the pre-market sell
        {"MSFT", 40.0, true, "Ask 0.01 res2823"},    // a short closes with a buy
        {"MSFT", 0.0, true, "Last 0.03 res2824"},
        {"MSFT", 40.0, false, ""},
    };
    for (const auto& c : cases) {
        quote(c.sym, c.open);
        d.GeneralOn = c.generalOn;
        r.Sym = c.sym;
        RecordingGate gate;
        EXPECT_EQ(cache.ClosePositions(r, 19, gate), 1) << c.sym;
        EXPECT_EQ(gate.priced, c.priced.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.priced})
            << c.sym << " open " << c.open;
        ASSERT_EQ(gate.sent.size(), 1u);
        EXPECT_NE(gate.sent[0].find(c.priced.empty() ? "type 0" : "type 3"), std::string::npos) << gate.sent[0];
    }
    // An option takes the option window's defaults only while they are on.
    const CQuoteInfo* none = nullptr;
    d.OptionOn = false;
    EXPECT_EQ(CBaseCache::ChooseClosePrice(d, 'O', true, none), nullptr);
    d.OptionOn = true;
    EXPECT_EQ(CBaseCache::ChooseClosePrice(d, 'O', true, none), &d.OptBuy);
    EXPECT_EQ(CBaseCache::ChooseClosePrice(d, 'O', false, none), &d.OptSell);
    d.GeneralOn = true;
    EXPECT_EQ(CBaseCache::ChooseClosePrice(d, 'E', true, none), &d.BuyPre) << "no quote record: pre-market";
}

TEST_F(QuoteRoad, TheLatestTradeOfASymbolGivesItsNote) {
    auto trade = [&](int id, const std::string& note) {
        CTradeUpdateMsg t;
        t.Instrument = 'E';
        t.RecordId = id;
        t.Action = 'A';
        t.Sym = "IBM";
        t.Acct = "A1";
        t.User4 = note;
        cache.UpdateTrade(t);
    };
    trade(1, "hedge");
    ASSERT_NE(cache.m_mapSymNotes.Find("IBM"), nullptr);
    EXPECT_EQ(*cache.m_mapSymNotes.Find("IBM"), "hedge");
    trade(2, "");
    EXPECT_EQ(*cache.m_mapSymNotes.Find("IBM"), "");
}

} // namespace
