// The server's baskets and basket orders as the window keeps them: replies, updates, older
// baskets asked once, a cache rebuild and a new login; the lower panes' modes, cells and cancels.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/basket/BasketBook.h"
#include "FrontEnd/Zari/basket/BasketPanes.h"
#include "FrontEnd/Zari/basket/BasketServerData.h"
#include "FrontEnd/Zari/basket/Template.h"
#include "FrontEnd/Zari/tradefiles/TemplateItem.h"
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"

#include <map>

using namespace tvl::basket;

namespace {

// Keeps the orders by value in a std::map, whose nodes do not move on insert. Pointers handed out
// therefore stay valid while a test adds orders, and tests can compare addresses to see whether an
// order was copied.
struct ServerTestCache : IBasketOrderSource {
    std::map<int, COrderUpdateItem> orders;
    bool complete = true;
    // The interface is const but hands out mutable items, hence the cast. An unknown id gives
    // null.
    COrderUpdateItem* FindEquityOrder(int id) const override
    {
        auto it = orders.find(id);
        return it == orders.end() ? nullptr : const_cast<COrderUpdateItem*>(&it->second);
    }
    // The map's order makes the result ascend by record id, so it does not depend on the order of
    // insertion.
    std::vector<COrderUpdateItem*> EquityOrders() const override
    {
        std::vector<COrderUpdateItem*> all;
        for (auto& [id, o] : orders)
            all.push_back(const_cast<COrderUpdateItem*>(&o));
        return all;
    }
    bool EquityOrderListComplete() const override { return complete; }
};

// Returns a raw pointer that each test passes straight to a reply's item list and does not delete
// itself.
CBasketItem* ServerTestBasket(int id, const std::string& name, const std::string& time, int lvs,
                              const std::string& index = "")
{
    auto* b = new CBasketItem;
    b->RecordId = id;
    b->BasketName = name;
    b->Time = time;
    b->Qty = 200;
    b->LvsQty = lvs;
    // Keeps executed and open shares adding up to the 200 ordered; with 50 left, 150 are executed.
    // The percentage cells rely on these numbers.
    b->CumExecQty = 200 - lvs;
    b->Index = index;
    return b;
}

COrderUpdateItem ServerTestOrder(int id, int basket, const std::string& sym, char side, int lvs, double avg = 0)
{
    COrderUpdateItem o;
    o.RecordId = id;
    o.BasketRecordId = basket;
    o.Sym = sym;
    o.Side = side;
    // The quantity is fixed, so lvs alone sets the state: 100 is untouched, 40 is partly done and
    // 0 is finished.
    o.Qty = 100;
    o.LvsQty = lvs;
    o.AvgExecPrice = avg;
    o.Acct = "ACC1";
    return o;
}

} // namespace

TEST(BasketServerData, ListRepliesUpdatesAndCounts)
{
    CBasketPanes panes;
    CBasketServerData data(&panes);
    CBasketListRplyMsg reply;
    // Both baskets share a name and an index symbol, so only the record id tells them apart. That
    // makes the name count 2 while the index is returned once.
    reply.BasketItemList.Add(ServerTestBasket(7, "Tech", "20261228101500", 100, "IDX1"));
    reply.BasketItemList.Add(ServerTestBasket(8, "Tech", "20261227101500", 0, "IDX1"));
    reply.BasketItemList.Add(ServerTestBasket(7, "Tech", "20261228101500", 50, "IDX1"));  // repeated
    const auto quote = data.OnBasketListReply(reply);
    EXPECT_EQ(quote, std::vector<std::string>{"IDX1"}) << "each index symbol is quoted once";
    EXPECT_EQ(data.Baskets().size(), 2u);
    EXPECT_EQ(data.BasketsNamed("Tech"), 2) << "a repeated record id does not count its name twice";
    // The repeated item replaces the first one's values: its open quantity goes from 100 to 50 and
    // no third basket appears.
    EXPECT_EQ(data.FindBasket(7)->Item->LvsQty, 50);
    // Only basket 7 has shares left; basket 8 arrived with 0.
    EXPECT_EQ(panes.Mid.OpenCount(), 1u);
    EXPECT_TRUE(panes.Mid.RebuildWanted);

    // Raises basket 8 from 0 to 30 open shares, which is why the open count below goes from 1 to
    // 2. The new index symbol must become watched as well.
    CBasketUpdateMsg up;
    up.RecordId = 8;
    up.BasketName = "Tech";
    up.LvsQty = 30;
    up.Multiplier = 1.5;
    up.Delta = 90;
    up.Index = "IDX2";
    data.OnBasketUpdate(up);
    EXPECT_EQ(data.FindBasket(8)->Item->Multiplier, 1.5) << "every basket field is copied";
    EXPECT_EQ(data.FindBasket(8)->Item->Delta, 90);
    EXPECT_EQ(panes.Mid.OpenCount(), 2u);
    EXPECT_TRUE(data.Watches("IDX2"));

    // Older baskets are asked for once until a new login.
    EXPECT_EQ(data.TakeOlderBaskets("20261228"), std::vector<int>{8});
    // The first call returned basket 8 and marked it as asked, so the same date now gives nothing.
    // Basket 7 is dated on the day passed in and does not count as older.
    EXPECT_TRUE(data.TakeOlderBaskets("20261228").empty());
    // The name counts have to go together with the baskets, or the next login would start with two
    // baskets named "Tech" already counted.
    data.Clear();
    EXPECT_TRUE(data.Baskets().empty());
    EXPECT_EQ(data.BasketsNamed("Tech"), 0);
}

TEST(BasketServerData, OrdersFromCacheRepliesAndRebuild)
{
    CBasketPanes panes;
    CBasketServerData data(&panes);
    ServerTestCache cache;
    // No basket list has arrived yet in this test: an order is taken for the basket id it carries,
    // whether or not that basket is known.
    cache.orders[11] = ServerTestOrder(11, 7, "AAA", 'B', 100);
    cache.orders[12] = ServerTestOrder(12, 0, "ZZZ", 'B', 100);  // no basket: not taken
    data.OnOrderListReply(cache);
    EXPECT_EQ(data.Orders().size(), 1u);
    // Comparing addresses proves that the entry points at the cache's own item, so later changes
    // there show without copying.
    EXPECT_EQ(data.FindOrder(11)->Order, &cache.orders[11]);

    CBasketOrderListRplyMsg older;
    older.OrderUpdateItemList.Add(new COrderUpdateItem(ServerTestOrder(11, 7, "AAA", 'B', 100)));  // cache has it
    // The cache does not hold order 21, so the data must keep a copy of its own; that is the
    // single owned copy counted below.
    older.OrderUpdateItemList.Add(new COrderUpdateItem(ServerTestOrder(21, 8, "BBB", 'S', 0)));
    data.OnBasketOrderListReply(older, cache);
    EXPECT_EQ(data.OwnedCopies(), 1u) << "an order the cache holds is not copied";
    EXPECT_EQ(data.OrdersOfBasket(8), 1);
    EXPECT_EQ(data.OrdersOfBasket(7), 1);

    COrderUpdateMsg none;
    none.RecordId = 30;
    data.OnOrderUpdate(none, nullptr);
    EXPECT_EQ(data.Orders().size(), 2u) << "an update without a basket changes nothing";

    // Pointers into the cache are no longer valid after a rebuild. The entry for order 11 stays
    // but its pointer becomes null, so code that walks the orders has to test for null; the owned
    // copy of 21 is untouched.
    data.OnCacheRebuilt();
    EXPECT_EQ(data.FindOrder(11)->Order, nullptr);
    EXPECT_NE(data.FindOrder(21)->Order, nullptr) << "the window's own copies outlive the cache";
    EXPECT_EQ(panes.Bot.Rows(data, 0).size(), 1u) << "an order gone with the cache takes no row";

    COrderUpdateItem fresh = ServerTestOrder(11, 7, "AAA", 'B', 40);
    COrderUpdateMsg up;
    up.RecordId = 11;
    up.BasketRecordId = 7;
    up.Sym = "AAA";
    up.LvsQty = 40;
    // The update carries the fields and the second argument the cache's new item. As record id 11
    // already has an entry, only its pointer changes and the basket's count stays at 1.
    data.OnOrderUpdate(up, &fresh);
    EXPECT_EQ(data.FindOrder(11)->Order, &fresh) << "re-pointed, not added";
    EXPECT_EQ(data.OrdersOfBasket(7), 1);

    data.Clear();
    EXPECT_EQ(data.OwnedCopies(), 0u) << "a new login drops the owned copies";
}

TEST(BasketPanes, ModesRowsAndCells)
{
    CBasketPanes panes;
    CBasketServerData data(&panes);
    CBasketListRplyMsg reply;
    reply.BasketItemList.Add(ServerTestBasket(7, "Tech", "20261228101500", 100));
    reply.BasketItemList.Add(ServerTestBasket(8, "Oil", "20261228101600", 0));
    // Ids and times rise together in these three baskets, so the expected 9, 8, 7 means newest
    // first.
    reply.BasketItemList.Add(ServerTestBasket(9, "Tech", "20261228101700", 0));
    data.OnBasketListReply(reply);
    ServerTestCache cache;
    cache.orders[11] = ServerTestOrder(11, 7, "AAA", 'B', 100, 10.0);
    cache.orders[12] = ServerTestOrder(12, 7, "BBB", 'B', 0, 20.0);
    cache.orders[13] = ServerTestOrder(13, 8, "CCC", 'S', 0, 5.0);
    data.OnOrderListReply(cache);

    struct Case { int mode; std::string top; std::vector<int> ids; };
    // Mode 1 lists all baskets, mode 2 those with open shares, and mode 3 those named like the
    // selected local basket. Mode 3 without a name and mode 4 even with a matching one give no
    // rows.
    for (const Case& c : {Case{1, "", {9, 8, 7}}, Case{2, "", {7}}, Case{3, "Tech", {9, 7}}, Case{3, "", {}},
                          Case{4, "Tech", {}}}) {
        panes.Mid.Mode = c.mode;
        std::vector<int> got;
        for (CBasketMidData* d : panes.Mid.Rows(data, c.top))
            got.push_back(d->Item->RecordId);
        EXPECT_EQ(got, c.ids) << "mid mode " << c.mode << " " << c.top;
    }
    struct BotCase { int mode; int basket; std::size_t rows; };
    // Mode 1 shows all three orders, mode 2 only order 11, which still has 100 open, and mode 3
    // the two orders of basket 7. Basket id 0 in mode 3 selects nothing.
    for (const BotCase& c : {BotCase{1, 0, 3}, BotCase{2, 0, 1}, BotCase{3, 7, 2}, BotCase{3, 0, 0}}) {
        panes.Bot.Mode = c.mode;
        EXPECT_EQ(panes.Bot.Rows(data, c.basket).size(), c.rows) << "bot mode " << c.mode;
    }

    const BasketPaneTexts texts{[](int id) { return id == 3438 ? std::string("Mixed") : std::string(); }, {}, {}};
    const CBasketMidData& tech = *data.FindBasket(7);
    // 100 of 200 shares are executed, hence 50 percent.
    EXPECT_EQ(CBasketMidModel::CellText(11, tech, data, texts), "50.00");
    // The side comes from the basket's orders, and both orders of basket 7 are buys.
    EXPECT_EQ(CBasketMidModel::CellText(17, tech, data, texts), "BUY");
    EXPECT_EQ(CBasketMidModel::CellText(17, *data.FindBasket(9), data, texts), "Mixed") << "no orders";
    // With no quantity the percentage would divide by zero; the cell must read "0.00" instead.
    data.FindBasket(9)->Item->Qty = 0;
    EXPECT_EQ(CBasketMidModel::CellText(11, *data.FindBasket(9), data, texts), "0.00");
    COrderUpdateItem shown = ServerTestOrder(5, 7, "AAA", 'B', 0);
    // A negative display size is shown without its sign.
    shown.Display = -500;
    EXPECT_EQ(CBasketBotModel::CellText(24, shown, texts), "500");
    EXPECT_EQ(CBasketBotModel::CellText(32, shown, texts), "7");
}

TEST(BasketPanes, IndexValues)
{
    CBasketServerData data;
    CBasketListRplyMsg reply;
    reply.BasketItemList.Add(ServerTestBasket(7, "Tech", "20261228101500", 0));
    reply.BasketItemList.Add(ServerTestBasket(8, "Lost", "20261228101500", 0));
    data.OnBasketListReply(reply);
    ServerTestCache cache;
    // Orders 11 and 12 give the base value: 10 x 2 shares plus 20 x 3 shares is 80.
    cache.orders[11] = ServerTestOrder(11, 7, "AAA", 'B', 0, 10.0);
    cache.orders[12] = ServerTestOrder(12, 7, "BBB", 'B', 0, 20.0);
    cache.orders[13] = ServerTestOrder(13, 7, "CCC", 'B', 0, 99.0);
    cache.orders[13].OrderFlags = 0x4000000;  // left out
    cache.orders[14] = ServerTestOrder(14, 8, "AAA", 'B', 0, 10.0);
    data.OnOrderListReply(cache);

    CBasketBook book;
    auto t = std::make_unique<CTemplate>();
    t->Name = "Tech";
    for (auto [sym, shares] : {std::pair{"AAA", "2"}, std::pair{"BBB", "3"}}) {
        auto line = std::make_unique<CTemplateItem>();
        line->Symbol = sym;
        line->IndexShares = shares;
        t->Lines.push_back(std::move(line));
    }
    // Taken before the move below. Moving the pointer leaves the template where it is, so the loop
    // can go on changing it inside the book.
    CTemplate& tech = *t;
    book.Add(std::move(t));

    struct Case { std::string divisor, kind; double value; };
    // An empty, zero, tiny or negative divisor is ignored and leaves 80. A divisor of 4 gives 20.
    // The "Price" kind drops the share weights: (10 + 20) / 2 is 15.
    for (const Case& c : {Case{"", "", 80.0}, Case{"0", "", 80.0}, Case{"1e-12", "", 80.0}, Case{"-4", "", 80.0}, Case{"4", "", 20.0},
                          Case{"2", "Price", 15.0}}) {
        tech.Divisor = c.divisor;
        tech.IndexKind = c.kind;
        // Writes the result into each basket's entry, so it has to run again after every change to
        // the template. The last argument is the text that marks the price kind.
        CBasketMidModel::ComputeIndexValues(data, book, "Price");
        EXPECT_DOUBLE_EQ(data.FindBasket(7)->IndexValue, c.value) << "divisor '" << c.divisor << "' " << c.kind;
        EXPECT_EQ(data.FindBasket(8)->IndexValue, 0.0) << "no local basket of that name";
    }
}

TEST(BasketPanes, CancelMessages)
{
    CBasketOrderMsg basket;
    CBasketMidModel::FillCancel(basket, 7, true, "pid-1");
    EXPECT_EQ(basket.RecordId, 7);
    EXPECT_EQ(basket.OriginPid, "pid-1");
    // The true argument selects the reversing cancel, which replaces the plain reason and is not
    // added to it.
    EXPECT_TRUE(basket.IsReason(MsgReasons::CancelReverse));
    EXPECT_FALSE(basket.IsReason(MsgReasons::Cancel));

    COrderUpdateItem o = ServerTestOrder(11, 7, "AAA", 'B', 100);
    o.Instrument = 'E';
    COrderMsg cxl;
    ASSERT_TRUE(CBasketBotModel::FillCancel(cxl, o));
    EXPECT_EQ(cxl.RecordId, 11);
    EXPECT_EQ(cxl.Acct, "ACC1");
    o.Status = 1;  // a cancel already pending
    COrderMsg again;
    EXPECT_FALSE(CBasketBotModel::FillCancel(again, o));
    o.Status = 0;
    // The pending status is cleared first, so this refusal comes only from having nothing left to
    // cancel.
    o.LvsQty = 0;
    EXPECT_FALSE(CBasketBotModel::FillCancel(again, o));
}
