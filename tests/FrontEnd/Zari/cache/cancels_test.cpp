// The cache's cancel actions: side groups, cancellable orders, the aggressiveness cancels,
// position-adding orders, the quick cancel and the satellites' cancel requests.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/Position.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Tests fill this by position, so field order matters: a new field belongs at the end, since one
// put in the middle would shift the values of the longer initialisers, such as those that reach
// flags2 or station.
struct Order {
    int id;
    char side;
    int priceType = 5;
    double price = 10.0;
    std::string sym = "IBM";
    std::string acct = "ACC1";
    int flags = 0;
    int flags2 = 0;
    std::string station = "TRADER1";
};

// The fake host records cancels instead of sending them, and no update comes back to close the
// orders. They therefore stay open, and one test can cancel the same orders several times.
class CacheCancels : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    const int satellite = 0;  // any address stands for a satellite connection

    // Enters an order through the same UpdateOrder call that takes order updates, with its whole
    // quantity of 100 still left. The class is given both in the message and as the argument, and
    // the two must agree.
    void Add(const Order& o, char cls = 'E') {
        COrderUpdateMsg u;
        u.Instrument = cls;
        u.RecordId = o.id;
        u.Status = 13;
        u.Qty = 100;
        u.LvsQty = 100;
        u.Side = o.side;
        u.Sym = o.sym;
        u.Acct = o.acct;
        u.PriceType = o.priceType;
        u.LmtPrice = o.price;
        u.OrderFlags = o.flags;
        u.OrderFlags2 = o.flags2;
        u.Station = o.station;
        cache.UpdateOrder(u, cls);
    }
    void AddAllSides() {
        int id = 1;
        for (char s : std::string("BCMSPTE"))
            Add({id++, s});
    }
    // Hands over the recorded ids in the order of cancelling and empties the record, so each check
    // sees only what happened since the previous call.
    std::vector<int> Cancels() {
        std::vector<int> c = host.cancels;
        host.cancels.clear();
        return c;
    }
};

} // namespace

TEST_F(CacheCancels, OneCancelIsAMinimalCancelMessage) {
    Add({7, 'B'}, 'F');
    // The call names only the class, so the id, account and station in the expected text must come
    // from the stored order.
    cache.CancelAllOrdersOfClass('F');
    ASSERT_EQ(host.sentOrders.size(), 1u);
    EXPECT_EQ(host.sentOrders[0], "*Cancel* 7 ACC1 - F S TRADER1");
}

TEST_F(CacheCancels, ModesSelectTheirSideGroups) {
    AddAllSides();  // ids 1..7 = B C M S P T E
    // 59 takes all sides, 60 takes B, C and M, 61 takes S and P, 62 takes T and E, and 63 joins
    // the last two groups. 58 and 64 lie just outside the range and select nothing.
    const struct {
        int mode;
        std::vector<int> ids;
    } cases[] = {{59, {1, 2, 3, 4, 5, 6, 7}}, {60, {1, 2, 3}}, {61, {4, 5}}, {62, {6, 7}}, {63, {4, 5, 6, 7}},
                 {58, {}},                    {64, {}}};
    for (const auto& c : cases) {
        cache.CancelOrders("IBM", c.mode, "ACC1", 'E', nullptr, nullptr);
        EXPECT_EQ(Cancels(), c.ids) << c.mode;
    }
}

TEST_F(CacheCancels, OnlyNumberedOwnNonExemptOrdersOfTheSymbolAndAccountAreCancelled) {
    Add({1, 'B'});
    Add({2, 'B', 5, 10.0, "MSFT"});
    Add({3, 'B', 5, 10.0, "IBM", "ACC2"});
    Add({4, 'B', 5, 10.0, "IBM", "ACC1", 0, 0x10});               // cancel-exempt
    Add({5, 'B', 5, 10.0, "IBM", "ACC1", 0, 0, "OTHER"});          // another station's
    // It has a temporary id but no record id, and a cancel names its order by record id, so it
    // matches every other condition and is still left out.
    COrderMsg sent;                                                // just sent, not numbered
    sent.TempId = "T-1";
    sent.Sym = "IBM";
    sent.Acct = "ACC1";
    sent.Side = 'B';
    sent.Qty = 100;
    cache.AddSentOrder(sent);

    // Order 2 fails on the symbol, 3 on the account and 4 on its flag. Order 5 belongs to another
    // station but is included, because the host does not yet restrict cancels to the own station.
    cache.CancelOrders("IBM", 59, "ACC1", 'E', nullptr, nullptr);
    EXPECT_EQ(Cancels(), (std::vector<int>{1, 5}));
    cache.CancelOrders("", 59, "", 'E', nullptr, nullptr);  // empty symbol and account mean any
    EXPECT_EQ(Cancels(), (std::vector<int>{1, 2, 3, 5}));
    // The restriction comes from the host and not from an argument; with it on, the same call
    // loses order 5.
    host.ownStation = true;
    cache.CancelOrders("", 59, "", 'E', nullptr, nullptr);
    EXPECT_EQ(Cancels(), (std::vector<int>{1, 2, 3}));
    cache.CancelOrders("", 59, "", 'Z', nullptr, nullptr);  // a class without maps
    EXPECT_TRUE(Cancels().empty());
}

TEST_F(CacheCancels, ReplacedOrderIsLeftOutAndTheOutListCollectsInsteadOfCancelling) {
    Add({1, 'S'});
    Add({2, 'S'});
    COrderMsg replace;
    // The replace message already deals with order 2, so the selection skips that id and takes
    // only order 1.
    replace.SetReason(MsgReasons::Replace);
    replace.RecordId = 2;
    std::vector<COrderUpdateItem*> out;
    // When a list is passed, the matching orders are put into it and no cancel goes out. The list
    // holds pointers to order items, which the test does not free.
    cache.CancelOrders("IBM", 61, "ACC1", 'E', &replace, &out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->RecordId, 1);
    EXPECT_TRUE(Cancels().empty());
}

TEST_F(CacheCancels, OlderArgumentOrderStillCancels) {
    AddAllSides();
    // This overload takes the account before the symbol. Both are strings, so swapping them would
    // still compile but would look for a symbol called ACC1.
    cache.CancelOrders("ACC1", "IBM", 62, 'E');
    EXPECT_EQ(Cancels(), (std::vector<int>{6, 7}));
}

TEST_F(CacheCancels, MostAggressiveKeepsTheBestPricesWithinTolerance) {
    Add({1, 'B', 5, 10.0});
    Add({2, 'B', 5, 10.0});
    Add({3, 'B', 5, 10.00000000005});
    // It differs from 10.0 by only 0.00000000005, which counts as the same price, so orders 1 and
    // 2 are cancelled with it. An exact comparison would pick order 3 alone.
    Add({4, 'S', 5, 11.0});
    Add({5, 'T', 5, 11.00000000005});
    Add({6, 'S', 5, 12.0});
    Add({7, 'B', 4, 50.0});  // a stop never counts
    // At 50.0 this buy would be the best by far if its price type were not excluded.
    cache.CancelMostAggressive("IBM", 'E', 54);
    EXPECT_EQ(Cancels(), (std::vector<int>{1, 2, 3, 4, 5}));
    // A full cent is beyond the tolerance, so 8 becomes the only best buy. Mode 55 covers the buys
    // and 56 the sells, while 54 above took both.
    Add({8, 'B', 5, 10.01});
    cache.CancelMostAggressive("IBM", 'E', 55);
    EXPECT_EQ(Cancels(), (std::vector<int>{8}));
    cache.CancelMostAggressive("IBM", 'E', 56);
    EXPECT_EQ(Cancels(), (std::vector<int>{4, 5}));
}

TEST_F(CacheCancels, MarketOrdersAreMostAggressiveUnlessFlagged) {
    Add({1, 'B', 5, 10.0});
    Add({2, 'B', 1, 0.0});
    Add({3, 'S', 5, 10.0});
    Add({4, 'S', 1, 0.0});
    // With flag 0x20000, market orders 5 and 6 are missing from both results below: they are
    // neither the most nor the least aggressive.
    Add({5, 'B', 1, 0.0, "IBM", "ACC1", 0x20000});
    Add({6, 'S', 1, 0.0, "IBM", "ACC1", 0x20000});
    // A market order ranks ahead of any limit price, although its own price is 0.0, so 2 and 4 are
    // chosen and the limit orders at 10 are not.
    cache.CancelMostAggressive("IBM", 'E', 54);
    EXPECT_EQ(Cancels(), (std::vector<int>{2, 4}));
    cache.CancelLeastAggressive("IBM", 'E');
    EXPECT_EQ(Cancels(), (std::vector<int>{1, 3}));  // the buy at 10 is the lowest, the sell at 10 the highest
}

TEST_F(CacheCancels, LeastAggressiveCancelsTheLowestBuysAndHighestSellsBuysFirst) {
    Add({1, 'S', 5, 12.0});
    Add({2, 'B', 5, 9.0});
    Add({3, 'B', 5, 9.5});
    Add({4, 'S', 5, 11.0});
    Add({5, 'B', 5, 9.00000000005});
    // Orders 2 and 5 are within the tolerance of the lowest buy price, 9.0. They come before sell
    // 1 at 12.0 although that one was added first, so the result follows side and not arrival.
    cache.CancelLeastAggressive("IBM", 'E');
    EXPECT_EQ(Cancels(), (std::vector<int>{2, 5, 1}));
}

TEST_F(CacheCancels, PositionAddingOrdersFollowThePositionSide) {
    auto acct = std::make_unique<CAcctItem>();
    acct->Acct = "ACC1";
    cache.m_mapAccounts.Set("ACC1", std::move(acct));
    // The side of a position follows from shares bought less shares sold: 100 - 0 is long and 0 -
    // 100 is short. FLAT is never given a position.
    auto position = [&](const std::string& sym, int bot, int sld) {
        CPositionMsg m;
        m.Instrument = 'E';
        m.Acct = "ACC1";
        m.Sym = sym;
        m.SharesBot = bot;
        m.SharesSld = sld;
        cache.UpdatePosition(m);
    };
    position("LONG", 100, 0);
    position("SHORT", 0, 100);
    // Each symbol gets a B, an S and a T order: ids 1 to 3 are LONG, 4 to 6 SHORT and 7 to 9 FLAT.
    // The expected result is then buy 1, sells 5 and 6, and all of 7 to 9.
    int id = 1;
    for (const char* sym : {"LONG", "SHORT", "FLAT"})
        for (char s : std::string("BST"))
            Add({id++, s, 5, 10.0, sym, "ACC1", 0, 0, "OTHER"});  // no own-station test here
    host.ownStation = true;
    host.cancels.clear();
    cache.CancelPositionAddingOrders("", "ACC1", 'E');
    // A long position adds with buys, a short one with sells and shorts, no position with all;
    // the own-station restriction of the selective cancel still applies to the orders collected.
    EXPECT_TRUE(Cancels().empty());
    host.ownStation = false;
    cache.CancelPositionAddingOrders("", "ACC1", 'E');
    EXPECT_EQ(Cancels(), (std::vector<int>{1, 5, 6, 7, 8, 9}));
}

TEST_F(CacheCancels, QuickCancelAsksWhenConfiguredAndWarnsWhenNothingIsOpen) {
    const int window = 0;
    Add({1, 'B', 5, 10.0});
    Add({2, 'S', 5, 11.0});
    // The last argument picks the side: true cancels the sell, order 2, and false, used below, the
    // buy, order 1.
    cache.ConfirmAndCancelOrder("IBM", 'E', &window, true);  // no confirmation by default
    EXPECT_EQ(Cancels(), (std::vector<int>{2}));
    EXPECT_TRUE(host.questions.empty());

    host.settings["OES-Misc/CxlConfirm"] = "1";
    // The answers are used up in order, so the first call is declined and the second accepted;
    // both put a question.
    host.answers = {false, true};
    cache.ConfirmAndCancelOrder("IBM", 'E', &window, false);
    EXPECT_TRUE(Cancels().empty());
    cache.ConfirmAndCancelOrder("IBM", 'E', &window, false);
    EXPECT_EQ(Cancels(), (std::vector<int>{1}));
    ASSERT_EQ(host.questions.size(), 2u);
    EXPECT_EQ(host.questions[0], "Cancel BUY 100 IBM @10.00  ?|res2943|yes");

    // Nothing is open for MSFT, so the user gets a message box owned by the given window. It
    // appears by default and is turned off by CxlBox set to 0.
    cache.ConfirmAndCancelOrder("MSFT", 'E', &window, true);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0], "No open order for MSFT");
    EXPECT_EQ(host.boxOwners[0], &window);
    host.settings["OES-Misc/CxlBox"] = "0";
    cache.ConfirmAndCancelOrder("MSFT", 'E', &window, true);
    EXPECT_EQ(host.boxes.size(), 1u);
}

// For an option the symbol alone does not tell which contract is meant, so the question adds the
// underlying, the maturity and the strike in brackets.
TEST_F(CacheCancels, QuickCancelOfAnOptionDescribesTheContract) {
    host.settings["OES-Misc/CxlConfirm"] = "1";
    COrderUpdateMsg u;
    u.Instrument = 'O';
    u.RecordId = 9;
    u.Status = 13;
    u.LvsQty = u.Qty = 2;
    u.Side = 'S';
    u.Sym = "IBM.O";
    u.Underlying = "IBM";
    u.Maturity = "202703";
    u.StrikePrice = 125.5;
    u.PutCall = 'P';
    u.PriceType = 5;
    u.LmtPrice = 1.25;
    u.Station = "TRADER1";
    cache.UpdateOrder(u, 'O');
    cache.ConfirmAndCancelOrder("IBM.O", 'O', nullptr, true);
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], "Cancel SELL 2 IBM.O (IBM mat202703 125.5 res2941) @1.25  ?|res2943|yes");
}

TEST_F(CacheCancels, SatelliteRequestParsesSymbolAccountAndClass) {
    Add({1, 'B'});
    Add({2, 'S'});
    Add({3, 'B', 5, 10.0, "IBM", "ACC2"});
    CGeneralMsg g;
    g.Action = 60;
    // The text is symbol, account and class joined by underscores. Action 60 is the buy mode of
    // CancelOrders, so sell 2 and order 3 of ACC2 are left alone.
    g.Value = "IBM_ACC1_E";
    host.answers = {true};
    cache.OnCancelOrdersRequest(g, &satellite);
    EXPECT_EQ(Cancels(), (std::vector<int>{1}));
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], "Cancel BUY orders of IBM?|Cancel BUY |no");
    ASSERT_EQ(host.notified.size(), 1u);
    EXPECT_EQ(host.forward.size(), 1u);

    host.answers = {false};  // declined: nothing cancelled, the satellite still comes forward
    g.Action = 59;
    cache.OnCancelOrdersRequest(g, &satellite);
    EXPECT_TRUE(Cancels().empty());
    EXPECT_EQ(host.notified.size(), 2u);

    // With this setting at 0 the request is carried out without asking; the call that was just
    // declined now cancels both orders.
    host.settings["OES-Misc/MultiCxlConfirm"] = "0";
    cache.OnCancelOrdersRequest(g, &satellite);
    EXPECT_EQ(Cancels(), (std::vector<int>{1, 2}));
}

TEST_F(CacheCancels, MalformedSatelliteTextDoesNothingAtAll) {
    Add({1, 'B'});
    CGeneralMsg g;
    g.Action = 59;
    // The first text has no separator, the second only one, and the last is empty. Unlike a
    // declined request, none of them brings a question or a notice to the satellite.
    for (const char* text : {"IBMACC1E", "A_BE", ""}) {
        g.Value = text;
        cache.OnCancelOrdersRequest(g, &satellite);
    }
    EXPECT_TRUE(Cancels().empty());
    EXPECT_TRUE(host.notified.empty());
    EXPECT_TRUE(host.questions.empty());
}

TEST_F(CacheCancels, CancelAllCoversEveryClassButBullets) {
    int id = 1;
    // The ids follow the letters, so class B holds order 5, the one missing from the expected
    // list.
    for (char cls : std::string("EFOXB"))
        Add({id++, 'B'}, cls);
    CGeneralMsg g;
    g.Action = 73;
    host.answers = {false};
    cache.OnCancelAllRequest(g, &satellite);
    EXPECT_TRUE(Cancels().empty());
    host.answers = {true};
    // The satellite is notified for the declined request as well as this one, hence two notices.
    cache.OnCancelAllRequest(g, &satellite);
    EXPECT_EQ(Cancels(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(host.notified.size(), 2u);
    EXPECT_EQ(host.questions.size(), 2u);  // the swipe removal of cancel-all does not ask
}

TEST_F(CacheCancels, SwipeRemovalAsksOnlyWhenToldTo) {
    const int window = 0;
    host.answers = {false};
    cache.CancelSwipeOrders(nullptr, &window, true);
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_TRUE(host.forward.empty());  // declined: stops before bringing anything forward
    // With false no question is put, and the satellite passed in is notified.
    cache.CancelSwipeOrders(&satellite, nullptr, false);
    EXPECT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.notified.size(), 1u);
}
