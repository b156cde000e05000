// Modify and cancel of sent baskets over recorded order objects and cancels: trade numbers that
// never repeat, prices and TIFs of the replacements, refusals and unpriced orders that keep their
// old order, the questions, and the single-order replacement over the day's ledger.
#include "addons/Bundlex/core/BasketModify.h"
#include "addons/Bundlex/core/BasketUpgrade.h"

#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <map>

using namespace tvl::bundlex;

namespace {

using Props = std::map<std::string, std::string>;

// Stores each property as text and adds a copy of them to the shared log when submitted. An order
// that is made but never submitted leaves no trace there. The log belongs to ModifyWorld and is
// held by reference, so an order must not outlive it.
struct ModOrder : BasketOrder {
    Props p;
    std::vector<Props>& log;
    int result;
    ModOrder(std::vector<Props>& l, int r) : log(l), result(r) {}
    void put_BatchId(const std::string& v) override { p["BatchId"] = v; }
    void put_Acct(const std::string& v) override { p["Acct"] = v; }
    void put_Sym(const std::string& v) override { p["Sym"] = v; }
    void put_Qty(std::int32_t v) override { p["Qty"] = std::to_string(v); }
    void put_Dest(const std::string& v) override { p["Dest"] = v; }
    std::string get_Dest() override { return p["Dest"]; }
    // Throws if no quantity was put before, because the missing entry reads as empty text that
    // std::stoi cannot convert.
    std::int32_t get_Qty() override { return std::stoi(p["Qty"]); }
    void put_Display(std::int32_t v) override { p["Display"] = std::to_string(v); }
    void put_Tif(const std::string& v) override { p["Tif"] = v; }
    void put_PriceType(int v) override { p["PriceType"] = std::to_string(v); }
    void put_Side(const std::string& v) override { p["Side"] = v; }
    // Two decimals are enough for cent prices and let tests compare text: 101.30 - 0.05 is logged
    // as "101.25" whatever the double's last digits are.
    void put_LmtPrice(double v) override {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", v);
        p["LmtPrice"] = b;
    }
    std::string get_Acct() override { return p["Acct"]; }
    void put_ClOrdId(const std::string& v) override { p["ClOrdId"] = v; }
    // Imitates a property that was not taken. The order then has to be dropped before SubmitOrder,
    // which a test sees from its absence in the log.
    std::string FailedPut() const override { return result == kFailedPut ? "Sym: refused" : std::string(); }
    static constexpr int kFailedPut = -999;
    int SubmitOrder() override {
        p["Result"] = std::to_string(result);
        log.push_back(p);
        return result;
    }
};

// Plays all three partners of BasketModify at once, as source of orders, receiver of cancels and
// the user who is asked, and records what each is told. The yes or no in answer applies to every
// question until a test changes it.
struct ModifyWorld : BasketOrders, OrderCancels, ModifyQuestions {
    std::vector<Props> submitted;
    std::vector<int> results; // per order made; 0 once used up
    std::vector<std::string> cancels, warnings, questions, events;
    bool answer = true;
    // A result is used up when the order is made, not when it is submitted. An order dropped for
    // want of a price therefore still takes its place in results, so list one entry per order
    // made.
    std::unique_ptr<BasketOrder> NewOrder() override {
        int r = 0;
        if (!results.empty()) {
            r = results.front();
            results.erase(results.begin());
        }
        return std::make_unique<ModOrder>(submitted, r);
    }
    void CancelOrder(const std::string& acct, std::int32_t rec, const std::string& id) override {
        // The id is empty when the cancel goes by record number, which leaves the blank at the end
        // of texts such as "ACC 1 ".
        cancels.push_back(acct + " " + std::to_string(rec) + " " + id);
        events.push_back("cancel " + std::to_string(rec));
    }
    bool AskYesNo(const std::string& text, const std::string& title) override {
        questions.push_back(title + ": " + text);
        return answer;
    }
    void Warn(const std::string& text, const std::string& title) override { warnings.push_back(title + ": " + text); }
};

// The memo ties an order to its basket: "Tech-4-/bskt" is basket number 4 named Tech. The quantity
// is fixed at 100 and lvs is the part still open, 0 for a finished order. TIF "G" and limit 10 are
// there so that a test can tell values taken over from the old order from new ones.
structTVLOrderUpdate SentEvent(int rec, const std::string& clId, const std::string& sym, int lvs,
                               const std::string& memo = "Tech-4-/bskt") {
    structTVLOrderUpdate r;
    r.nOrderRecordId = rec;
    r.bstrBatchId = memo;
    r.bstrClOrderId = clId;
    r.bstrAccount = "ACC";
    r.bstrSymbol = sym;
    r.bstrSide = "B";
    r.bstrDestination = "NYSE";
    r.bstrTif = "G";
    r.nQuantity = 100;
    r.nLvsQuantity = lvs;
    r.fLmtPrice = 10;
    return r;
}

struct ModifyTest : ::testing::Test {
    ModifyWorld world;
    OrderTracker tracker;
    SentBaskets view;
    PriceMap bids, asks, lasts;
    IndexMaps maps;
    // Has to stay below tracker and world, which it is built from. The same world is passed three
    // times, once for each interface it implements.
    BasketModify modify{tracker, world, world, world};

    void SetUp() override {
        // A fixed day instead of the clock's, so the ids in the tests, which contain 20261229,
        // match on whatever day they run.
        modify.todayYmd = "20261229";
        modify.bids = &bids;
        modify.asks = &asks;
        modify.lasts = &lasts;
    }
    // Feeds the events to the tracker first and then builds the view from it, since the basket
    // replacement works from both. Rebuilding once at the end is enough for the whole batch.
    void Track(std::initializer_list<structTVLOrderUpdate> events) {
        for (const auto& e : events)
            tracker.ApplyOrderUpdate(e);
        view.UpdateBasketDisplay(tracker, 1, "", bids, asks, maps);
    }
    std::vector<std::string> Submitted(const char* prop) const {
        std::vector<std::string> out;
        // Uses at(), which throws when an order lacks the property, so a value that was never put
        // fails the test instead of comparing as empty text.
        for (const auto& p : world.submitted)
            out.push_back(p.at(prop));
        return out;
    }
    // The record must have been tracked before, as the result of Find is used without a check.
    std::int32_t Leaves(int rec) const { return tracker.Find(rec)->m_nLvsQuantity; }
};

} // namespace

TEST_F(ModifyTest, ToMarketNumbersAfterTheBasketsHighestIdAndCancelsEachAccepted) {
    Track({SentEvent(1, "ACC-20261229-4-17", "IBM", 100), SentEvent(2, "ACC-20261229-4-18", "GE", 0),
           SentEvent(3, "ACC-20261229-4-20", "MSFT", 60)});
    // The highest number in the basket is 20, so the two open orders get 21 and 22. The GE order
    // has nothing open and gets no replacement. The modifier of 0.5 has no effect at market: no
    // limit price is put at all.
    modify.OnModifyBasketSend(view, "4", "Tech", 0.5, "Market");
    EXPECT_EQ(Submitted("ClOrdId"), (std::vector<std::string>{"ACC-20261229-4-21", "ACC-20261229-4-22"}));
    EXPECT_EQ(Submitted("PriceType"), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(Submitted("Tif"), (std::vector<std::string>{"D", "D"}));
    // The quantity is what is still open, 60 for MSFT and not the 100 first sent.
    EXPECT_EQ(Submitted("Qty"), (std::vector<std::string>{"100", "60"}));
    EXPECT_EQ(Submitted("BatchId")[0], "Tech-4-/bskt");
    EXPECT_EQ(world.submitted[0].count("LmtPrice"), 0u);
    EXPECT_EQ(world.cancels, (std::vector<std::string>{"ACC 1 ", "ACC 3 "}));
    // The old order counts as closed as soon as its cancel is sent, without waiting for an event
    // from the workstation.
    EXPECT_EQ(Leaves(1), 0);
    EXPECT_TRUE(world.warnings.empty());
    EXPECT_TRUE(world.questions.empty()) << "no question with BeforeChange off";
}

TEST_F(ModifyTest, AfterTheWrapANumberTheBasketCarriesIsSkipped) {
    // AA is finished and gets no replacement, yet its number 1 remains taken. Numbers are skipped
    // for every order the basket has had, not just for open ones.
    Track({SentEvent(1, "ACC-20261229-4-1", "AA", 0), SentEvent(2, "ACC-20261229-4-9998", "IBM", 10),
           SentEvent(3, "ACC-20261229-4-9999", "GE", 10), SentEvent(4, "ACC-20261229-4-2", "MSFT", 10)});
    modify.OnModifyBasketSend(view, "4", "Tech", 0, "Market");
    // 10000 after the highest, then past the wrap 1 and 2 are the basket's already.
    EXPECT_EQ(Submitted("ClOrdId"),
              (std::vector<std::string>{"ACC-20261229-4-10000", "ACC-20261229-4-3", "ACC-20261229-4-4"}));
}

TEST_F(ModifyTest, ToTheBidMinusAModifierKeepsTheOldTif) {
    Track({SentEvent(1, "ACC-20261229-4-1", "IBM", 100)});
    bids["IBM"] = 101.30;
    modify.OnModifyBasketSend(view, "4", "Tech", -0.05, "Bid");
    ASSERT_EQ(world.submitted.size(), 1u);
    // The price comes from the bid plus the signed modifier, 101.30 + (-0.05) = 101.25. The old
    // limit of 10 plays no part, and "G" stays, whereas a change to market turns it into "D".
    EXPECT_EQ(world.submitted[0]["PriceType"], "5");
    EXPECT_EQ(world.submitted[0]["LmtPrice"], "101.25");
    EXPECT_EQ(world.submitted[0]["Tif"], "G");
}

TEST_F(ModifyTest, ARefusedOrUnpricedReplacementKeepsItsOldOrderOpen) {
    Track({SentEvent(1, "ACC-20261229-4-1", "IBM", 100), SentEvent(2, "ACC-20261229-4-2", "GE", 50),
           SentEvent(3, "ACC-20261229-4-3", "NOQ", 70)});
    asks["IBM"] = 10;
    asks["GE"] = 20;
    // Orders are made in the order IBM, GE: the first is accepted and the second refused with -7.
    // NOQ fails earlier, for want of an ask, so it never reaches the log.
    world.results = {0, -7};
    modify.OnModifyBasketSend(view, "4", "Tech", 0, "Ask");
    EXPECT_EQ(Submitted("Sym"), (std::vector<std::string>{"IBM", "GE"})) << "NOQ has no ask: not sent";
    EXPECT_EQ(world.cancels, (std::vector<std::string>{"ACC 1 "})) << "only the accepted one's old order goes";
    EXPECT_EQ(Leaves(1), 0);
    EXPECT_EQ(Leaves(2), 50);
    EXPECT_EQ(Leaves(3), 70);
    // Both kinds of failure are gathered into a single box, the unpriced orders first and the
    // refused ones after them. Each line gives the symbol, the open quantity and the destination.
    ASSERT_EQ(world.warnings.size(), 1u);
    EXPECT_EQ(world.warnings[0], std::string(kTitleSubmitError) + ": " + kTextNoPriceHeader +
                                     "\r\nNOQ 70 NYSE\r\n\r\n***** Submit Order Error *****\r\n"
                                     "GE 50 NYSE: Destination is not valid.\r\n");
}

TEST_F(ModifyTest, AnUnansweredOrStoppedReplacementLeavesItsOldOrderWorking) {
    Track({SentEvent(1, "ACC-20261229-4-1", "IBM", 100), SentEvent(2, "ACC-20261229-4-2", "GE", 50)});
    // Two different failures: IBM is submitted but gets no reply, so it may or may not stand,
    // while GE fails on a property and is never submitted. In both cases cancelling the old order
    // could leave the trader with none.
    world.results = {BasketOrder::kNoReply, ModOrder::kFailedPut};
    modify.OnModifyBasketSend(view, "4", "Tech", 0, "Market");
    EXPECT_EQ(Submitted("Sym"), std::vector<std::string>{"IBM"}) << "a property not taken submits nothing";
    EXPECT_TRUE(world.cancels.empty()) << "an old order went while its replacement may not stand";
    EXPECT_EQ(Leaves(1), 100);
    EXPECT_EQ(Leaves(2), 50);
    ASSERT_EQ(world.warnings.size(), 1u);
    EXPECT_EQ(world.warnings[0], std::string(kTitleSubmitError) + ": ***** Submit Order Error *****\r\nIBM 100 NYSE: " +
                                     kTextNoAnswer + "\r\nGE 50 NYSE: Sym: refused\r\n");
}

TEST_F(ModifyTest, QuestionsAndBasketsWithNothingOpen) {
    // Basket 4 has an open order and basket 5 a finished one only, so one set of events serves
    // both halves of the test.
    Track({SentEvent(1, "ACC-20261229-4-1", "IBM", 100), SentEvent(2, "ACC-20261229-5-1", "GE", 0, "Tech-5-/bskt")});
    modify.BeforeChange = true;
    world.answer = false;
    modify.OnModifyBasketSend(view, "4", "Tech", 0, "Market");
    EXPECT_EQ(world.questions, (std::vector<std::string>{"Modify Selected Orders: Do you want to modify all orders for basket #4"}));
    EXPECT_TRUE(world.submitted.empty());
    EXPECT_EQ(Leaves(1), 100);

    // Whether anything is open is checked before the user is asked, so this call warns and the
    // number of questions stays at 1.
    modify.OnModifyBasketSend(view, "5", "Tech", 0, "Market");
    EXPECT_EQ(world.warnings, (std::vector<std::string>{"No Open Orders: There are no orders that can be modified in that basket."}));
    EXPECT_EQ(world.questions.size(), 1u) << "no question for a basket with nothing open";
}

TEST_F(ModifyTest, CancelSelectedMatchesNameAndNumberAndASecondFindsNone) {
    // GE has the same basket number under another name and must be left alone. MSFT matches in
    // both but has nothing open, so the cancels go to records 1 and 4.
    Track({SentEvent(1, "A-1", "IBM", 100), SentEvent(2, "A-2", "GE", 10, "Other-4-/bskt"),
           SentEvent(3, "A-3", "MSFT", 0), SentEvent(4, "A-4", "AA", 5)});
    modify.CancelSelected("4", "Tech");
    EXPECT_EQ(world.cancels, (std::vector<std::string>{"ACC 1 ", "ACC 4 "}));
    EXPECT_EQ(Leaves(2), 10);
    // No event has come from the workstation in between. The second call finds nothing because the
    // first has already set the open quantities to 0.
    modify.CancelSelected("4", "Tech");
    EXPECT_EQ(world.warnings, (std::vector<std::string>{"No Open Orders: That basket does not contain any open orders."}));

    modify.BeforeCancel = true;
    world.answer = false;
    // The comparison below expects exactly one question, which also proves that the cancels made
    // while BeforeCancel was off asked none.
    modify.CancelAll();
    EXPECT_EQ(world.questions, (std::vector<std::string>{"Cancel All Basket Orders: Do you want to cancel all open basket orders?"}));
    EXPECT_EQ(Leaves(2), 10);
    world.answer = true;
    modify.CancelAll();
    // GE of the basket named Other is the last open order, so the cancel of everything reaches the
    // one that CancelSelected passed over.
    EXPECT_EQ(world.cancels.back(), "ACC 2 ");
    modify.CancelAll();
    EXPECT_EQ(world.warnings.back(), "No Open Orders: There are no baskets with open orders.");
}

namespace {
struct SilentMessages : BasketMessages {
    void Show(const std::string&, const std::string&) override {}
};
} // namespace

// Adds the day's ledger to the tracker and price maps of the base, for replacing a single order by
// its client order id.
struct ModifyOrderTest : ModifyTest {
    tvltest::TempWorkDir dir;
    SilentMessages silent;
    BasketDb db;
    void SetUp() override {
        // The base has to be set up too: without this call the day and the price maps would be
        // missing in modify.
        ModifyTest::SetUp();
        PrepareDatabase(db, silent);
        modify.ledger = &db;
        std::tm now{};
        // std::tm counts years from 1900 and months from 0, so 126, 11 and 29 mean 2026-12-29.
        // This must be the same day as todayYmd, or the two ledger rows would not be found.
        now.tm_year = 126, now.tm_mon = 11, now.tm_mday = 29;
        db.AddOrderToDb("DEMO-M-20261229-4-1", 4, "DEMO-M", "IBM", "B", "NYSE", 10.f, 100, "Tech", "G", now);
        db.AddOrderToDb("DEMO-M-20261229-4-2", 4, "DEMO-M", "GE", "S", "ARCA", 20.f, 300, "Tech", "D", now);
    }
};

TEST_F(ModifyOrderTest, ReplacesFirstThenCancelsAndRecordsTheNewOrder) {
    // The tracked GE order is partly filled: its replacement is for what is still open.
    auto ge = SentEvent(12, "DEMO-M-20261229-4-2", "GE", 120);
    // The event differs from the ledger row on purpose: it says side "B", TIF "G" and 120 open,
    // the ledger "S", "D" and 300. The checks show that side and TIF come from the ledger and the
    // quantity from the tracker.
    ge.bstrAccount = "DEMO-M";
    Track({ge});
    bids["GE"] = 20.10;
    modify.OnModifyOrderSend(db, 0.02, "Bid", 4, "DEMO-M-20261229-4-2", 12);
    ASSERT_EQ(world.submitted.size(), 1u);
    const Props& p = world.submitted[0];
    EXPECT_EQ(p.at("Acct"), "DEMO-M") << "an account with a dash stays whole";
    // The ledger's highest number for the basket is 2, so the replacement gets 3.
    EXPECT_EQ(p.at("ClOrdId"), "DEMO-M-20261229-4-3");
    EXPECT_EQ(p.at("Qty"), "120");
    // The bid plus the modifier: 20.10 + 0.02 = 20.12.
    EXPECT_EQ(p.at("LmtPrice"), "20.12");
    EXPECT_EQ(p.at("Tif"), "D");
    EXPECT_EQ(p.at("Side"), "S");
    EXPECT_EQ(world.cancels, (std::vector<std::string>{"DEMO-M 12 "}));
    const auto rows = db.OrdersOfDay("2026-12-29", 4);
    // The replacement is entered in the ledger as a third row, with the 120 it was sent for as its
    // open quantity.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].clOrdId, "DEMO-M-20261229-4-3");
    EXPECT_EQ(rows[2].lvsQty, 120);

    // A second replacement never takes the number just used, even before its event came.
    modify.OnModifyOrderSend(db, 0, "Market", 4, "DEMO-M-20261229-4-1", 0);
    ASSERT_EQ(world.submitted.size(), 2u);
    EXPECT_EQ(world.submitted[1].at("ClOrdId"), "DEMO-M-20261229-4-4");
    EXPECT_EQ(world.submitted[1].at("PriceType"), "1");
    EXPECT_EQ(world.cancels.back(), "DEMO-M 0 DEMO-M-20261229-4-1") << "by client order id without a record id";
}

TEST_F(ModifyOrderTest, ARefusalOrAMissingPriceKeepsTheOldOrder) {
    world.results = {-3};
    // Record 7 was never tracked, so the quantity has to come from the ledger, which is why the
    // warning names 100.
    modify.OnModifyOrderSend(db, 0, "Market", 4, "DEMO-M-20261229-4-1", 7);
    EXPECT_EQ(world.submitted.size(), 1u);
    EXPECT_TRUE(world.cancels.empty()) << "a refused replacement left no order before";
    ASSERT_EQ(world.warnings.size(), 1u);
    EXPECT_NE(world.warnings[0].find("IBM 100 NYSE: Quantity is not valid."), std::string::npos) << world.warnings[0];

    modify.OnModifyOrderSend(db, 0, "Ask", 4, "DEMO-M-20261229-4-1", 7);
    EXPECT_EQ(world.submitted.size(), 1u) << "no ask received: not sent";
    EXPECT_TRUE(world.cancels.empty());
    // Neither attempt may add a row: a replacement is recorded only once it has been accepted.
    EXPECT_EQ(db.OrdersOfDay("2026-12-29", 4).size(), 2u);
}

TEST_F(ModifyOrderTest, ABasketWithoutLedgerRowsTodayChangesNothing) {
    // Basket 9 has no rows at all. Moving the day on by one then makes basket 4's rows of the 29th
    // count as not there. Both calls end silently, without a warning.
    modify.OnModifyOrderSend(db, 0, "Market", 9, "DEMO-M-20261229-9-1", 7);
    modify.todayYmd = "20261230";
    modify.OnModifyOrderSend(db, 0, "Market", 4, "DEMO-M-20261229-4-1", 7);
    EXPECT_TRUE(world.submitted.empty());
    EXPECT_TRUE(world.cancels.empty());
    EXPECT_TRUE(world.warnings.empty());
}

TEST_F(ModifyOrderTest, AReplacementOfTheBasketMenuIsNotNumberedAgain) {
    // The basket replacement is not in the ledger: the ledger's highest number plus one is taken.
    auto ibm = SentEvent(21, "DEMO-M-20261229-4-1", "IBM", 100);
    ibm.bstrAccount = "DEMO-M";
    Track({ibm});
    modify.OnModifyBasketSend(view, "4", "Tech", 0, "Market");
    ASSERT_EQ(world.submitted.size(), 1u);
    // The tracker alone knows number 1 and would lead to 2. The ledger has to be looked at as
    // well, because 2 belongs to its GE order.
    EXPECT_EQ(world.submitted[0].at("ClOrdId"), "DEMO-M-20261229-4-3") << "2 is the ledger's";
    modify.OnModifyOrderSend(db, 0, "Market", 4, "DEMO-M-20261229-4-2", 0);
    ASSERT_EQ(world.submitted.size(), 2u);
    // Number 3 is neither in the ledger nor in any tracked event at this point. The result of 4
    // therefore depends on modify itself remembering the numbers it has given out, across both
    // ways of replacing.
    EXPECT_EQ(world.submitted[1].at("ClOrdId"), "DEMO-M-20261229-4-4");
}
