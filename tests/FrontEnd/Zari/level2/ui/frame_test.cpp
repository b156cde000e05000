// The Level 2 window driven by a scripted feed: the subscriptions it asks for, book updates,
// participant quotes and snapshot updates shown in its grids after the fast tick, the bars, and a
// screenshot of the result.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "gui/grid/GridCtrl.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"
#include "tests/support/Screenshot.h"

using namespace tvl::level2;

namespace {

struct Feed : ILevelTwoFeed {
    std::vector<std::string> calls;
    bool entitled24 = false;
    void SubscribeLevelOne(CBaseFrame*, const std::string& root, const std::string&, bool on) override {
        calls.push_back(std::string(on ? "+" : "-") + "L1 " + root);
    }
    void SubscribeLevelTwo(CBaseFrame*, const std::string& root, bool on, int special) override {
        calls.push_back(std::string(on ? "+" : "-") + "L2 " + root + " " + std::to_string(special));
    }
    void SubscribeBook(CBaseFrame*, const std::string& root, const std::string& object, const std::string& origin,
                       int type, bool on) override {
        calls.push_back(std::string(on ? "+" : "-") + object + " " + origin + " " + root + " " + std::to_string(type));
    }
    bool HasQuoteEntitlement(int bit) const override { return bit == 24 && entitled24; }
};

struct Texts : IL2BookHost {
    std::string LoadResString(int id) const override {
        switch (id) {
        case 2609: return "Size";
        case 2679: return "Time";
        case 2781: return "Price";
        case 3505: return "Maker";
        case 2856: return "Long %d";
        case 2857: return "Short %d";
        case 2858: return "Flat";
        case 2694: return "<Default>";
        default: return {};
        }
    }
    bool IsDestinationName(const std::string& n) const override { return n == "ARCA"; }
};

struct FrameTest : ::testing::Test {
    tvltest::SettingsDir dir;
    tvltest::FakeSettingsHost settingsHost;
    CGlobalSettings global{settingsHost};
    Feed feed;
    Texts texts;
    CLevelTwoEnv env;
    FrameTest() {
        settingsHost.texts[2694] = "<Default>";
        global.Precision = 2;
        env.feed = &feed;
        env.book = &texts;
        env.global = &global;
        env.settingsHost = &settingsHost;
    }
    std::unique_ptr<CLevelTwoFrame> Open(const std::string& symbol) {
        auto f = std::make_unique<CLevelTwoFrame>(env, symbol, 3);
        f->StartUp();
        return f;
    }
    static std::unique_ptr<CBookUpdateMsg> Book(const std::string& sym, char side, const std::string& maker,
                                                double price, int size, char action = 'A', int kind = 0,
                                                const std::string& time = "093000") {
        auto m = std::make_unique<CBookUpdateMsg>();
        m->Sym = sym;
        m->Side = side;
        m->MarketMakerId = maker;
        m->Price = price;
        m->Size = size;
        m->Action = action;
        m->KeyNo = kind;
        m->Time = time;
        m->EntryId = "1";
        return m;
    }
    static std::unique_ptr<CQuoteMsg> Participant(const std::string& sym, const std::string& maker, double bid,
                                                  int bidSize, double ask, int askSize) {
        auto q = std::make_unique<CQuoteMsg>();
        q->Sym = sym;
        q->QuoteType = '2';
        q->Exch = maker;
        q->BidPrice = bid;
        q->BidSize = bidSize;
        q->AskPrice = ask;
        q->AskSize = askSize;
        q->PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
        q->UpdateTime = "093001";
        q->SetSourceNo(127);
        return q;
    }
    static std::vector<std::string> Shown(CLevelTwoFrame& f, Side s) {
        std::vector<std::string> out;
        for (const CL2Row& link : f.View()->Links(s))
            if (link.m_pRow != nullptr)
                out.push_back(link.m_pRow->m_strMaker);
        return out;
    }
};

} // namespace

TEST_F(FrameTest, SubscribesQuotesParticipantsAndEcnBooksAndDropsThemAll) {
    auto f = Open("IBM");
    EXPECT_EQ(feed.calls.front(), "+L1 IBM");
    EXPECT_EQ(feed.calls[1], "+L2 IBM 0");
    EXPECT_EQ(std::count_if(feed.calls.begin(), feed.calls.end(), [](auto& c) { return c.rfind("+-BOOK", 0) == 0; }), 6);
    EXPECT_EQ(std::count(feed.calls.begin(), feed.calls.end(), "+-TOTALVIEW- NSDQ IBM 0"), 0);  // needs entitlement 24
    EXPECT_EQ(std::count(feed.calls.begin(), feed.calls.end(), "+-BOOKATTN- ATB IBM 0"), 1);
    feed.calls.clear();
    f->ChangeSymbol("AB.TV", false);
    // Dropping sends every book, whatever the window's book choices.
    EXPECT_EQ(std::count_if(feed.calls.begin(), feed.calls.end(), [](auto& c) { return c.rfind("--", 0) == 0; }), 7);
    EXPECT_EQ(std::count(feed.calls.begin(), feed.calls.end(), "+L2 AB.TO 0"), 1);  // the ".TO" twin
    EXPECT_EQ(f->AltSymbol(), "AB.TO");
    // Participant quotes of the twin count for the window.
    f->OnSubscribedData(Participant("AB.TO", "MMTO", 1.00, 100, 1.01, 100).get(), nullptr);
    EXPECT_NE(f->View()->Book().FindKey(Side::Bid, "MMTO"), nullptr);

    feed.calls.clear();
    feed.entitled24 = true;
    global.QtyToOpen = 700;
    f->OnSettingsChanged(kMaskQtyToOpen, 0);
    EXPECT_EQ(f->View()->Settings().QtyToOpen, 700);
    EXPECT_EQ(std::count(feed.calls.begin(), feed.calls.end(), "+L2 AB.TV 4"), 1);  // resubscribed
}

TEST_F(FrameTest, ScriptedFeedFillsBothSidesOnTheFastTick) {
    auto f = Open("IBM");
    f->resize(460, 420);
    f->show();
    // A snapshot update (184) of the NSDQ book, priced with two decimals: the first book data after
    // subscribing, which clears what the old symbol left.
    CBookRplyMsg snap;
    snap.MsgType = static_cast<int>(MsgTypes::BookSnapUpdateMsg);
    snap.Sym = "IBM";
    snap.Origin = "NSDQ";
    snap.PriceDisplay = 12;
    for (auto [side, price, size] : {std::tuple{'B', 99.98, 700}, std::tuple{'S', 100.04, 800}}) {
        auto* item = new CBookItem;
        item->Side = side;
        item->Price = price;
        item->Size = size;
        item->MarketMakerId = "NSDQ";
        item->Time = "093003";
        item->EntryId = "x";
        snap.AddBookItem(item);
    }
    f->OnSubscribedData(&snap, nullptr);
    // Book updates (45): another symbol's item changes nothing, "ATB" shows as "EAB".
    f->OnSubscribedData(Book("MSFT", 'B', "ARCA", 50.0, 100).get(), nullptr);
    f->OnSubscribedData(Book("IBM", 'B', "ARCA", 100.00, 300).get(), nullptr);
    f->OnSubscribedData(Book("IBM", 'B', "ATB", 100.00, 200, 'A', 0, "093002").get(), nullptr);
    f->OnSubscribedData(Book("IBM", 'S', "ARCA", 100.02, 400).get(), nullptr);
    f->OnSubscribedData(Book("IBM", 'S', "ARCA", 100.02, 500, 'C').get(), nullptr);  // same key: replaced
    // Participant quotes (13).
    f->OnSubscribedData(Participant("IBM", "GSCO", 99.99, 100, 100.03, 200).get(), nullptr);
    f->OnSubscribedData(Participant("IBM", "MSCO", 100.01, 100, 100.01, 100).get(), nullptr);
    // A level-1 quote for the bars.
    CQuoteMsg l1;
    l1.Sym = "IBM";
    l1.QuoteType = '1';
    l1.BidPrice = 100.01;
    l1.BidSize = 100;
    l1.AskPrice = 100.01;
    l1.AskSize = 100;
    l1.LastPrice = 100.01;
    l1.LastTick = '+';
    l1.OpenPrice = 99.5;
    l1.CumVolume = 123456;
    l1.SetSourceNo(127);
    f->OnSubscribedData(&l1, nullptr);
    EXPECT_TRUE(f->BookChanged());
    f->OnFastTick();
    EXPECT_FALSE(f->BookChanged());

    EXPECT_EQ(Shown(*f, Side::Bid), (std::vector<std::string>{"MSCO", "ARCA", "EAB", "GSCO", "NSDQ"}));
    EXPECT_EQ(Shown(*f, Side::Ask), (std::vector<std::string>{"MSCO", "ARCA", "GSCO", "NSDQ"}));
    EXPECT_EQ(f->View()->Book().FindKey(Side::Ask, "ARCA-1000200")->m_nSize, 500);
    EXPECT_EQ(f->View()->Book().FindKey(Side::Ask, "NSDQ-10004")->m_nDecimals, 2);
    EXPECT_EQ(f->BboBar()->Text(CBboDlgBar::kBidPrice), "100.01");

    f->SetPosition(-300);
    EXPECT_EQ(f->StatusBar()->Text(CL2StatusDlgBar::kPosition), "Short 300");
    QApplication::processEvents();
    const auto shot = tvltest::SaveScreenshot(f.get(), "level2_scripted_feed");
    EXPECT_FALSE(shot.empty());
    // The cells wrote their texts while painting.
    CGridCtrl* asks = f->View()->Grid(Side::Ask);
    const int first = asks->GetFixedRowCount();
    EXPECT_EQ(asks->GetItemText(first + 3, f->View()->AskColumnIndex(CLevelTwoView::kPrice)), "100.04");
    EXPECT_EQ(asks->GetItemText(first, f->View()->AskColumnIndex(CLevelTwoView::kMaker)), "MSCO");

    // The crossed pair of MSCO (bid 100.01 against ask 100.01, same time) stays under 2 seconds.
    f->OnTimer5s();
    EXPECT_EQ(Shown(*f, Side::Bid).front(), "MSCO");
}

// The replies to the window's requests: mode 1 gives the symbol its quote before any push comes,
// mode 2 lists the participants, each permitted one as its rows; replies for another symbol and
// replies without items change nothing.
TEST_F(FrameTest, QuoteRepliesGiveTheSymbolItsQuoteAndTheParticipantsTheirRows) {
    auto f = Open("IBM");
    f->resize(460, 420);
    const auto item = [](const std::string& sym, const std::string& maker, double bid, double ask, int source) {
        auto* i = new CQuoteItem;
        i->Sym = sym;
        i->QuoteType = maker.empty() ? 'S' : '2';
        i->Exch = maker;
        i->BidPrice = bid;
        i->BidSize = 100;
        i->AskPrice = ask;
        i->AskSize = 200;
        i->LastPrice = bid;
        i->UpdateTime = "093001";
        i->SetSourceNo(source);
        i->SetPriceFlag(1);  // bid and ask present, as the server marks them
        i->SetPriceFlag(2);
        return i;
    };
    const auto reply = [](int level, std::initializer_list<CQuoteItem*> items) {
        auto r = std::make_unique<CQuoteRplyMsg>();
        r->Level = level;
        for (CQuoteItem* i : items)
            r->AddQuoteItem(i);
        return r;
    };
    f->OnReply(reply(1, {}).get());
    f->OnReply(reply(1, {item("MSFT", "", 50.0, 50.02, 0)}).get());
    f->OnFastTick();
    EXPECT_EQ(f->BboBar()->Text(CBboDlgBar::kBidPrice), "");
    f->OnReply(reply(1, {item("MSFT", "", 50.0, 50.02, 0), item("IBM", "", 100.01, 100.03, 0)}).get());
    f->OnFastTick();
    EXPECT_EQ(f->BboBar()->Text(CBboDlgBar::kBidPrice), "100.01") << "mode 1 takes no permission";
    EXPECT_EQ(f->BboBar()->Text(CBboDlgBar::kAskPrice), "100.03");

    f->OnReply(reply(2, {item("MSFT", "GSCO", 50.0, 50.02, 127)}).get());
    f->OnReply(reply(2, {item("IBM", "GSCO", 100.00, 100.04, 127), item("IBM", "MSCO", 100.01, 100.03, 127),
                         item("IBM", "UBSS", 100.02, 100.05, 24)}).get());
    f->OnFastTick();
    EXPECT_EQ(Shown(*f, Side::Bid), (std::vector<std::string>{"MSCO", "GSCO"})) << "UBSS's book is not permitted";
    EXPECT_EQ(Shown(*f, Side::Ask), (std::vector<std::string>{"MSCO", "GSCO"}));
}

// The store's PrefillOnList: a participants' list prefills the entry bar again (the quantity the
// trader typed gives way to the window's default); without the key the list leaves the bar alone.
TEST_F(FrameTest, ParticipantListPrefillsTheBarWithTheStoreKey) {
    auto f = Open("IBM");
    const auto list = [] {
        auto r = std::make_unique<CQuoteRplyMsg>();
        r->Level = 2;
        auto* i = new CQuoteItem;
        i->Sym = "IBM";
        i->QuoteType = '2';
        i->Exch = "GSCO";
        i->BidPrice = 100.0;
        i->AskPrice = 100.04;
        i->SetSourceNo(127);
        r->AddQuoteItem(i);
        return r;
    };
    f->View()->Settings().QtyToOpen = 300;  // flat: the quantity to open
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        global.L2PrefillOnList = on;
        f->EntryBar()->SetText(L2Ctl::Qty, "7");
        f->OnReply(list().get());
        EXPECT_EQ(f->EntryBar()->Text(L2Ctl::Qty), on ? "300" : "7");
    }
}

// A new subscription's first participants' list starts the book afresh: what the old subscription
// left goes, and the exchange book's reply that follows keeps the list's participants.
TEST_F(FrameTest, FirstListOfASubscriptionStartsTheBookAndABookReplyKeepsIt) {
    auto f = Open("IBM");
    f->resize(460, 420);
    f->OnSubscribedData(Participant("IBM", "OLDM", 99.0, 100, 101.0, 100).get(), nullptr);
    f->SetBookMode(5, true);  // dropped and asked again
    auto list = std::make_unique<CQuoteRplyMsg>();
    list->Level = 2;
    auto* i = new CQuoteItem;
    i->Sym = "IBM";
    i->QuoteType = '2';
    i->Exch = "GSCO";
    i->BidPrice = 100.0;
    i->BidSize = 100;
    i->AskPrice = 100.04;
    i->AskSize = 200;
    i->UpdateTime = "093001";
    i->SetSourceNo(127);
    i->SetPriceFlag(1);
    i->SetPriceFlag(2);
    list->AddQuoteItem(i);
    f->OnReply(list.get());
    CBookRplyMsg book;
    book.Sym = "IBM";
    book.Origin = "ARB";
    book.QuoteEntitlement0 = 127;
    auto* b = new CBookItem;
    b->Side = 'B';
    b->Price = 99.99;
    b->Size = 300;
    b->MarketMakerId = "ARCA";
    b->Time = "093003";
    b->EntryId = "1";
    book.AddBookItem(b);
    f->OnReply(&book);
    f->OnFastTick();
    EXPECT_EQ(Shown(*f, Side::Bid), (std::vector<std::string>{"GSCO", "ARCA"}));
}

TEST_F(FrameTest, OwnOrdersStandInTheBookWhileOpen) {
    auto f = Open("IBM");
    f->View()->Settings().IncludeOrders = true;
    f->View()->Settings().HiliteOrders = true;
    f->OnSubscribedData(Book("IBM", 'B', "ARCA", 100.00, 300).get(), nullptr);
    auto order = [&](int id, char side, double limit, int leaves, char action = 'A') {
        auto o = std::make_unique<COrderUpdateMsg>();
        o->Sym = "IBM";
        o->Side = side;
        o->RecordId = id;
        o->LmtPrice = limit;
        o->LvsQty = leaves;
        o->Dest = "ARCA";
        o->Action = action;
        o->OrderTime = "093500";
        f->OnSubscribedData(o.get(), nullptr);
    };
    order(1, 'B', 0.0, 100);      // a market buy: on top of the bids
    order(2, 'T', 100.05, 200);   // a short sale: on the asks
    f->OnFastTick();
    EXPECT_EQ(Shown(*f, Side::Bid).front(), "ARCA");
    EXPECT_TRUE(f->View()->Links(Side::Bid).front().m_pRow->m_bMarketOrder);
    ASSERT_EQ(Shown(*f, Side::Ask).size(), 1u);
    EXPECT_EQ(f->View()->Links(Side::Ask).front().m_pRow->m_nOrderId, 2);
    const auto colors = CellColors(f->View()->Links(Side::Ask).front().m_pRow, f->View()->CellContext());
    EXPECT_EQ(colors->back, f->View()->Settings().OrderBack);
    order(2, 'T', 100.05, 0, 'C');  // filled: it leaves
    order(1, 'B', 0.0, 100, 'D');
    f->OnFastTick();
    EXPECT_TRUE(Shown(*f, Side::Ask).empty());
    EXPECT_EQ(Shown(*f, Side::Bid), (std::vector<std::string>{"ARCA"}));
    EXPECT_FALSE(f->View()->Links(Side::Bid).front().m_pRow->m_bOwnOrder);
}

TEST_F(FrameTest, SettingsRoundTripThroughTheFrame) {
    {
        auto f = Open("IBM");
        f->View()->Settings().Theme = 7;
        f->SaveSettings(3);
    }
    auto again = std::make_unique<CLevelTwoFrame>(env, "", 3);
    EXPECT_EQ(again->View()->Settings().Theme, 7);
    again->StartUp();  // no symbol given: the saved one
    EXPECT_EQ(again->Symbol(), "IBM");
}

// The size cells follow the store's two Level 2 size options: sizes in round lots (a mixed lot in
// full with a star) and mixed lots rounded down; a settings change redraws them.
TEST_F(FrameTest, SizeCellsFollowTheStoreRoundLotOptions) {
    global.L2SizeHundreds = true;
    global.RoundMixedLots = false;
    auto f = Open("IBM");
    f->resize(460, 420);
    f->show();
    f->OnSubscribedData(Book("IBM", 'S', "ARCA", 10.02, 250).get(), nullptr);
    f->OnSubscribedData(Book("IBM", 'S', "NSDQ", 10.03, 300).get(), nullptr);
    f->OnFastTick();
    CGridCtrl* asks = f->View()->Grid(Side::Ask);
    const int first = asks->GetFixedRowCount(), col = f->View()->AskColumnIndex(CLevelTwoView::kSize);
    auto sizes = [&] {
        QApplication::processEvents();
        asks->grab();
        return std::vector<std::string>{asks->GetItemText(first, col), asks->GetItemText(first + 1, col)};
    };
    EXPECT_EQ(sizes(), (std::vector<std::string>{"250*", "3"}));
    struct Case {
        bool lots, down;
        std::vector<std::string> shown;
    };
    for (const Case& c : {Case{true, true, {"2", "3"}}, Case{false, true, {"200", "300"}}, Case{false, false, {"250", "300"}}}) {
        global.L2SizeHundreds = c.lots;
        global.RoundMixedLots = c.down;
        f->OnSettingsChanged(0, 0);
        f->OnFastTick();
        EXPECT_EQ(sizes(), c.shown) << c.lots << c.down;
    }
}

// In the eSignal quote mode the window asks the depth of that feed: two participant requests (the
// second with special instruction 4) and the total-view book for a US symbol, without the
// entitlement the plain mode needs; only the market's own book for an international symbol.
TEST_F(FrameTest, TheESignalQuoteModeAsksItsOwnBooks)
{
    global.ESignalQuotes = true;
    auto f = Open("IBM");
    auto count = [&](const std::string& call) { return std::count(feed.calls.begin(), feed.calls.end(), call); };
    EXPECT_EQ(count("+L2 IBM 0"), 1);
    EXPECT_EQ(count("+L2 IBM 4"), 1);
    EXPECT_EQ(count("+-TOTALVIEW- NSDQ IBM 0"), 1);
    EXPECT_EQ(count("+-BOOKARCA- ARB IBM 0"), 1) << "the exchange books as in the plain mode";
    feed.calls.clear();
    f->ChangeSymbol("BP.LN", false);
    EXPECT_EQ(count("+-BOOKLN- LN BP.LN 0"), 1);
    EXPECT_EQ(std::count_if(feed.calls.begin(), feed.calls.end(), [](auto& c) { return c.rfind("+", 0) == 0; }), 2)
        << "the quote and the market's book only";
}
