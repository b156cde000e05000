// The monitor's row stores against a small cache: keys, which rows each list shows, complex parents
// and legs, lists the cache has not completed, and prior-date replies that own their records.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "tests/FrontEnd/Zari/monitor/MonitorFixture.h"

namespace {

using namespace tvl::monitor;

// The model keeps working on data and texts, so they are declared before it and destroyed after
// it. It is built at the end of SetUp, when the cache is filled.
class MonitorStores : public ::testing::Test {
protected:
    tvltest::FakeTexts texts;
    tvltest::FakeMonitorData data;
    std::unique_ptr<CSingleMonitorModel> model;

    void SetUp() override {
        data.AddAccount("ACC1", "G1", "BG1", "BO1");
        data.AddAccount("ACC2", "G2", "BG2", "BO2");
        data.AddOrder('E', 10, "ACC1", 100);
        data.AddOrder('E', 11, "ACC2", 0).BoAcct = "OWN";   // filled
        COrderUpdateItem& temp = data.AddOrder('E', 0, "ACC1", 50);
        temp.TempId = "T-7";
        data.AddOrder('E', 12, "NOBODY", 100);               // unknown account
        // BatchId ties legs to their parent, with 0x8 marking the parent and 0x10 a leg. The first
        // leg is added ahead of the parent, so linking must not depend on the parent being there
        // already.
        COrderUpdateItem& leg1 = data.AddOrder('O', 21, "ACC1", 10);  // a leg before its parent
        leg1.OrderFlags2 = 0x10;
        leg1.BatchId = "B1";
        COrderUpdateItem& parent = data.AddOrder('O', 20, "ACC1", 10);
        parent.OrderFlags2 = 0x8;
        parent.BatchId = "B1";
        COrderUpdateItem& leg2 = data.AddOrder('O', 22, "ACC1", 10);
        leg2.OrderFlags2 = 0x10;
        leg2.BatchId = "B1";
        data.AddOrder('F', 30, "ACC1", 100);                 // class list not complete
        // 'F' is left out here, which is what keeps order 30 from being loaded.
        data.ordersComplete['E'] = data.ordersComplete['O'] = true;
        data.AddTrade('E', 5, "ACC2").Qty = 300;
        data.AddTrade('E', 6, "NOBODY");
        data.tradesComplete['E'] = true;
        model = std::make_unique<CSingleMonitorModel>(data, texts);
    }

    std::vector<int> ShownRecordIds() const {
        std::vector<int> ids;
        // The items are untyped pointers, so CurrentList alone decides the cast. It must name the
        // list the items were filled for, or the cast reads the wrong row type.
        for (void* p : model->Items())
            ids.push_back(IsOrderList(model->CurrentList) ? static_cast<CTmOrderRow*>(p)->Item->RecordId
                                                          : static_cast<CTmTradeRow*>(p)->Item->RecordId);
        return ids;
    }
};

TEST_F(MonitorStores, AllOrdersStoreByRecordIdOrTempIdAndHideLegs) {
    model->RefreshOrdersFromCache();
    EXPECT_TRUE(model->OrdersLoaded);
    // Eight orders less 12 and 30 leave six rows. Four of them are shown, as the two legs are
    // stored but hidden.
    EXPECT_EQ(model->OrderRows.size(), 6u);  // unknown account and the incomplete class left out
    EXPECT_NE(model->OrderRows.Find("10"), nullptr);
    // This order has record id 0, so its TempId serves as the key.
    EXPECT_NE(model->OrderRows.Find("T-7"), nullptr);
    EXPECT_EQ(model->OrderRows.Find("12"), nullptr);
    EXPECT_EQ(model->OrderRows.Find("30"), nullptr);
    EXPECT_EQ(ShownRecordIds(), (std::vector<int>{10, 11, 0, 20}));
    ASSERT_NE(model->ComplexParents.Find("B1"), nullptr);
    EXPECT_EQ((*model->ComplexParents.Find("B1"))->Item->RecordId, 20);
    const auto* legs = model->LegLists.Find("B1");
    ASSERT_NE(legs, nullptr);
    ASSERT_EQ(legs->size(), 2u);
    // Legs stay in cache order, 21 before 22.
    EXPECT_EQ((*legs)[0]->Item->RecordId, 21);
    // The row carries the account's values, and the order's own back-office account when it has one.
    const CTmOrderRow& filled = **model->OrderRows.Find("11");
    EXPECT_EQ(filled.GroupId, "G2");
    EXPECT_EQ(filled.BoGroupId, "BG2");
    // Order 11 has its own back-office account, which wins over the BO2 of ACC2. Order 10 has none
    // and takes BO1 from ACC1.
    EXPECT_EQ(filled.BoAcct, "OWN");
    EXPECT_EQ((*model->OrderRows.Find("10"))->BoAcct, "BO1");
}

TEST_F(MonitorStores, OpenOrdersStoreEverythingButShowOnlyLeavesQty) {
    model->CurrentList = kOpenOrders;
    model->RefreshOrdersFromCache();
    // Order 11 has nothing left to fill and is hidden, but its row is stored. That is why the
    // switch to all orders below needs only FillList and no new load.
    EXPECT_EQ(ShownRecordIds(), (std::vector<int>{10, 0, 20}));
    model->CurrentList = kAllOrders;
    model->FillList();
    EXPECT_EQ(ShownRecordIds(), (std::vector<int>{10, 11, 0, 20}));
    // A second load makes no second row.
    model->RefreshOrdersFromCache();
    EXPECT_EQ(model->OrderRows.size(), 6u);
    EXPECT_EQ(model->Items().size(), 4u);
}

TEST_F(MonitorStores, TradesAndTheirAmount) {
    model->RefreshTradesFromCache();  // only while the trade list is shown
    // The model still shows an order list here, so the refresh loads nothing.
    EXPECT_TRUE(model->TradeRows.empty());
    model->CurrentList = kTrades;
    model->RefreshTradesFromCache();
    // Trade 6 belongs to an unknown account and gets no row.
    EXPECT_EQ(ShownRecordIds(), (std::vector<int>{5}));
    EXPECT_EQ((*model->TradeRows.Find("5"))->BoAcct, "BO2");
    model->ClearCurrentTrades();
    EXPECT_TRUE(model->TradeRows.empty());
}

TEST_F(MonitorStores, PriorOrderRepliesOwnTheirRecordsAndKeepTheFirstOfAKey) {
    model->CurrentList = kPriorOrders;
    COrderListRplyMsg reply;
    // The reply takes over each order made here. Loading takes them out again, which leaves the
    // reply with a count of 0.
    auto add = [&](int id, const std::string& acct, const std::string& sym) {
        auto* o = new COrderUpdateItem();
        o->RecordId = id;
        o->Acct = acct;
        o->Sym = sym;
        reply.AddOrderUpdateItem(o);
    };
    add(40, "ACC1", "FIRST");
    add(41, "NOBODY", "X");
    add(40, "ACC2", "SECOND");  // the same key again
    add(42, "ACC2", "Y");
    // The result is the id of the last record in the reply. Of the four, 41 has an unknown account
    // and the second 40 repeats a key, so two rows remain, and the first 40 keeps its place.
    EXPECT_EQ(model->LoadPriorOrders(reply, true), 42);
    EXPECT_EQ(reply.GetOrderUpdateItemCount(), 0);
    EXPECT_EQ(model->PriorOrderRows.size(), 2u);
    EXPECT_EQ((*model->PriorOrderRows.Find("40"))->Item->Sym, "FIRST");
    EXPECT_EQ(ShownRecordIds(), (std::vector<int>{40, 42}));
    COrderListRplyMsg empty;
    // An empty reply has no last record and gives 0.
    EXPECT_EQ(model->LoadPriorOrders(empty, true), 0);
    // The shown list points at the rows, so it is emptied before the rows and their records are
    // freed.
    model->DeleteAllItems();
    model->ClearPriorOrders();  // frees the records (checked by the leak sanitizer)
    EXPECT_TRUE(model->PriorOrderRows.empty());
}

TEST_F(MonitorStores, PriorTradeReplies) {
    model->CurrentList = kPriorTrades;
    CTradeListRplyMsg reply;
    for (int id : {7, 8, 7}) {
        auto* t = new CTradeUpdateItem();
        t->RecordId = id;
        t->Acct = "ACC1";
        t->Qty = 10;
        t->ExecPrice = 2.0;
        reply.AddTradeUpdateItem(t);
    }
    // The last record is 7, a repeat that gets no row, yet its id is returned: neither the highest
    // id, 8, nor the last one stored counts.
    EXPECT_EQ(model->LoadPriorTrades(reply, false), 7);
    EXPECT_EQ(ShownRecordIds(), (std::vector<int>{7, 8}));
    // No settlement amount is set, so the amount is 10 * 2.0.
    EXPECT_DOUBLE_EQ((*model->PriorTradeRows.Find("8"))->Amount, 20.0);
}

TEST_F(MonitorStores, LimitOrders) {
    COrderUpdateItem o;
    CTmOrderRow row;
    row.Item = &o;
    // Each of these price types must count as a limit order. Type 1 does not, and neither does a
    // missing row.
    for (int type : {5, 6, 7, 9, 11, 28}) {
        o.PriceType = type;
        EXPECT_TRUE(CSingleMonitorModel::IsLimitOrder(&row)) << type;
    }
    o.PriceType = 1;
    EXPECT_FALSE(CSingleMonitorModel::IsLimitOrder(&row));
    EXPECT_FALSE(CSingleMonitorModel::IsLimitOrder(nullptr));
}

} // namespace
