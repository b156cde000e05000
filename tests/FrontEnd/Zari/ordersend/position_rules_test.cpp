// Sale and option rules through the gate: corrections of the side or the open/close mark, splits
// into two orders, strict refusals.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

namespace {

const int kWindow = 1;

// Side and quantity are left out on purpose, since each rule turns on them and the tests set their
// own.
struct Rules : ::testing::Test {
    tvltest::FakeGateHost host;
    COrderSender sender{host};
    // A reference to the host's own account, so a test can change the rules between two
    // submissions. It depends on host being declared first.
    CAcctItem& acct = host.AddAccount("ACC1");
    COrderMsg order;
    Rules() {
        host.AddQuote("IBM", 10);
        order.AddReason(MsgReasons::Create);
        order.Acct = "ACC1";
        order.Sym = "IBM";
        order.LmtPrice = 10;
        order.PriceType = 5;
        order.Tif = 'D';
        order.Dest = "NSDQ";
    }
    std::string Submit() { return sender.SubmitOrder(order, nullptr, &kWindow, true, nullptr); }
};

// Selling 500 short while 300 are held: the 300 become a long sale and the remaining 200 stay
// short.
TEST_F(Rules, ShortSaleAgainstLongPositionSplits) {
    acct.LongSaleEnforcement = 3;
    host.positions["ACC1/IBM"] = 300;
    order.Side = 'T';
    order.Qty = 500;
    // The result is empty although both parts went out, so an empty string alone does not tell a
    // refusal from a split.
    EXPECT_TRUE(Submit().empty());
    ASSERT_EQ(host.written.size(), 2u);
    EXPECT_EQ(host.written[0].Side, 'S');
    EXPECT_EQ(host.written[0].Qty, 300);
    EXPECT_EQ(host.written[1].Side, 'T');
    EXPECT_EQ(host.written[1].Qty, 200);
}

// The 500 held cover the whole order, so its side is corrected instead of being split, and it
// returns an id like a normal order.
TEST_F(Rules, ShortSaleCoveredByPositionBecomesSale) {
    acct.LongSaleEnforcement = 3;
    host.positions["ACC1/IBM"] = 500;
    order.Side = 'T';
    order.Qty = 500;
    EXPECT_FALSE(Submit().empty());
    ASSERT_EQ(host.written.size(), 1u);
    EXPECT_EQ(host.written[0].Side, 'S');
}

TEST_F(Rules, LongSaleWithoutPosition) {
    // Value 3 corrects the side of a sale with nothing held; value 2, further down, refuses the
    // same sale.
    acct.ShortSaleEnforcement = 3;
    order.Side = 'S';
    order.Qty = 500;
    EXPECT_FALSE(Submit().empty());
    ASSERT_EQ(host.written.size(), 1u);
    EXPECT_EQ(host.written[0].Side, 'T');

    acct.ShortSaleEnforcement = 2;
    COrderMsg strict;
    host.CopyOrderMsg(strict, order);
    // Set again after the copy, so that the strict check starts from a long day sale whatever the
    // first submission left in the order.
    strict.Side = 'S';
    strict.Tif = 'D';
    strict.PriceType = 5;
    EXPECT_TRUE(sender.SubmitOrder(strict, nullptr, &kWindow, true, nullptr).empty());
    EXPECT_EQ(host.written.size(), 1u);
    EXPECT_EQ(host.ruleTexts.back(), "res2822res3315");  // the caption: family name, then " Rule Check"
}

// The rule would make 300 long and 200 short. As the short part cannot go, the long part must not
// go alone either: nothing is written and one rule text appears.
TEST_F(Rules, SplitWhoseShortPartGoesToSwipeSendsNothing) {
    acct.LongSaleEnforcement = 3;
    host.perm[1] &= ~0x20000u;  // no swipe permission: the gate's swipe step stays out of it
    host.positions["ACC1/IBM"] = 300;
    order.Side = 'T';
    order.Qty = 500;
    order.Dest = "SWIPE";
    EXPECT_TRUE(Submit().empty());
    EXPECT_TRUE(host.written.empty());
    EXPECT_EQ(host.ruleTexts.size(), 1u);
}

// Enforcement 2 refuses a new sale with nothing held, as LongSaleWithoutPosition shows. This
// replace only goes from 200 down to 100 on the same account, so it passes.
TEST_F(Rules, ReplaceLoweringQuantityIsUntouched) {
    acct.ShortSaleEnforcement = 2;
    order.ClearReason();
    order.AddReason(MsgReasons::Replace);
    order.Side = 'S';
    order.Qty = 100;
    order.OldQty = 200;
    order.OldAcct = "ACC1";
    order.RecordId = 4;
    Submit();
    EXPECT_EQ(host.written.size(), 1u);
}

TEST_F(Rules, OptionCloseSplitsIntoClosingAndOpeningParts) {
    acct.Flags = 0x800000;
    // The part beyond the position is an opening sale, which OptionStrictAndLimits shows refused
    // with res3292 when this bit is absent.
    acct.Flags2 = 0x40;
    order.Instrument = 'O';
    order.Side = 'S';
    order.Qty = 10;
    order.OpenClose = 'C';
    host.positions["ACC1/IBM"] = 4;
    EXPECT_TRUE(Submit().empty());
    ASSERT_EQ(host.written.size(), 2u);
    // Four contracts are held, so 4 of the 10 close and the other 6 are sent as an opening order
    // that covers nothing.
    EXPECT_EQ(host.written[0].Qty, 4);
    EXPECT_EQ(host.written[0].OpenClose, 'C');
    EXPECT_EQ(host.written[1].Qty, 6);
    EXPECT_EQ(host.written[1].OpenClose, 'O');
    EXPECT_FALSE(host.written[1].CoverPos);
}

// Buying 5 against 5 short closes the position exactly, so the mark is corrected on the one order
// and no split is needed.
TEST_F(Rules, OptionOpenFacingShortBecomesClose) {
    acct.Flags = 0x800000;
    order.Instrument = 'O';
    order.Side = 'B';
    order.Qty = 5;
    order.OpenClose = 'O';
    host.positions["ACC1/IBM"] = -5;
    EXPECT_FALSE(Submit().empty());
    ASSERT_EQ(host.written.size(), 1u);
    EXPECT_EQ(host.written[0].OpenClose, 'C');
    EXPECT_TRUE(host.written[0].CoverPos);
}

TEST_F(Rules, OptionStrictAndLimits) {
    // Under this flag a closing sale with nothing held is not corrected but refused, and the host
    // records a notice.
    acct.Flags = 0x400000;
    order.Instrument = 'O';
    order.Side = 'S';
    order.Qty = 2;
    order.OpenClose = 'C';
    EXPECT_TRUE(Submit().empty());
    EXPECT_EQ(host.openCloseNotices.size(), 1u);

    struct {
        int maxQty, status, flags2;
        char side;
        // Every case opens 2 contracts. A maximum of 0 means no limit, while 1 refuses; status 2
        // refuses the opening order, and without 0x40 the sale is refused.
        const char* refusal;
    } cases[] = {{0, 0, 0x40, 'B', nullptr}, {1, 0, 0x40, 'B', "res3268"}, {0, 2, 0x40, 'B', "res3264"},
                 {0, 0, 0, 'S', "res3292"}};
    for (const auto& c : cases) {
        // Drops the strict flag of the first half, so that only the limits decide.
        acct.Flags = 0;
        acct.MaxOptionsQty = c.maxQty;
        acct.AcctStatus = c.status;
        acct.Flags2 = c.flags2;
        // The host is shared by all rounds, so both lists are emptied to make the counts belong to
        // one case.
        host.popups.clear();
        host.written.clear();
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "ACC1";
        o.Sym = "IBM";
        o.Instrument = 'O';
        o.Side = c.side;
        o.Qty = 2;
        o.OpenClose = 'O';
        o.Tif = 'D';
        sender.SubmitOrder(o, nullptr, &kWindow, true, nullptr);
        if (c.refusal) {
            ASSERT_EQ(host.popups.size(), 1u) << c.refusal;
            EXPECT_EQ(host.popups[0].Text, c.refusal);
        } else {
            EXPECT_EQ(host.written.size(), 1u);
        }
    }
}

} // namespace

namespace {

// A sale of 500 against 300 held is not closing as a whole: 200 remain to open, yet it covers. In
// the replace, 200 of the 500 are taken off by LvsQty, and the remaining 300 fit the position, so
// it closes.
TEST(ClosingTest, OpeningPartAndCover) {
    struct {
        int pos, qty, lvs;
        bool replace;
        char side;
        bool closing;
        int openQty;
        bool cover;
    } cases[] = {{300, 500, 0, false, 'S', false, 200, true}, {300, 300, 0, false, 'S', true, 300, true},
                 {300, 500, 200, true, 'S', true, 500, true},  {300, 100, 0, false, 'B', false, 100, false},
                 {0, 100, 0, false, 'S', false, 100, false}};
    for (const auto& c : cases) {
        COrderMsg o;
        o.AddReason(c.replace ? MsgReasons::Replace : MsgReasons::Create);
        o.Side = c.side;
        o.Qty = c.qty;
        o.LvsQty = c.lvs;
        // Passed in as the full quantity and changed by the call only when part of the order
        // opens; a fully closing order leaves it alone.
        int openQty = c.qty;
        EXPECT_EQ(COrderSender::IsClosingOrder(o, openQty, c.pos, c.pos), c.closing) << c.pos << " " << c.qty;
        EXPECT_EQ(openQty, c.openQty);
        EXPECT_EQ(o.CoverPos, c.cover);
    }
}

// A limit of -1 is off, but 0 is a real limit that stops any opening quantity. Buying 100 on top
// of 100 makes 200, above 150; selling the 100 passes both the quantity and the position limit.
TEST_F(Rules, RiskItemLimits) {
    struct {
        int qtyLmt, posLmt, openLmt, position;
        char side;
        const char* refusal;
    } cases[] = {{0, -1, -1, 0, 'B', "res3268"},  {0, -1, -1, 100, 'S', nullptr}, {-1, 150, -1, 100, 'B', "res3274"},
                 {-1, 150, -1, 100, 'S', nullptr}, {-1, -1, 2, 0, 'B', "res3266"}, {-1, -1, -1, 0, 'B', nullptr}};
    for (const auto& c : cases) {
        // The item under "*" serves ACC1, which has none of its own in this test.
        host.risk["*"] = {c.qtyLmt, c.posLmt, c.openLmt};
        // Equal to the open order limit of 2, which is already enough to refuse one more.
        host.openOrders = 2;
        host.positions["ACC1/IBM"] = c.position;
        host.popups.clear();
        host.written.clear();
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "ACC1";
        o.Sym = "IBM";
        o.Side = c.side;
        o.Qty = 100;
        o.Tif = 'D';
        sender.SubmitOrder(o, nullptr, &kWindow, true, nullptr);
        if (c.refusal) {
            ASSERT_EQ(host.popups.size(), 1u) << c.refusal;
            EXPECT_EQ(host.popups[0].Text, c.refusal);
        } else {
            EXPECT_EQ(host.written.size(), 1u) << c.qtyLmt << " " << c.posLmt;
        }
    }
}

TEST_F(Rules, FuturesRootNeedsRiskItemEvenWhenClosing) {
    // The double slash is right: the key's separator is followed by the slash that begins the
    // symbol. Selling 1 of 5 is closing, and still refused for want of a risk item.
    host.positions["ACC1//FESZ6"] = 5;
    order.Sym = "/FESZ6";
    order.Instrument = 'F';
    order.Side = 'S';
    order.Qty = 1;
    EXPECT_TRUE(Submit().empty());
    ASSERT_EQ(host.popups.size(), 1u);
    EXPECT_EQ(host.popups[0].Text, "res3286");
}

TEST_F(Rules, SymbolPriceRange) {
    acct.MinSymPrice = 5;
    // Within rounding distance of the minimum of 5, so it counts as 5 and passes; 4.99 below is a
    // real cent short and is refused.
    host.quotes["IBM"]->ClosePrice = 4.99999999995;
    order.Side = 'B';
    order.Qty = 100;
    EXPECT_FALSE(Submit().empty());
    host.quotes["IBM"]->ClosePrice = 4.99;
    COrderMsg o;
    host.CopyOrderMsg(o, order);
    o.Tif = 'D';
    EXPECT_TRUE(sender.SubmitOrder(o, nullptr, &kWindow, true, nullptr).empty());
    EXPECT_EQ(host.popups.back().Text, "res3305");
}

} // namespace

namespace {

// With this parent a child of 300 passes and 301 is one too many. The last case keeps the quantity
// at 100, so that only its price, a cent above the parent's 10.0, can refuse it.
TEST_F(Rules, ChildOrdersAgainstTheirParent) {
    host.settings["OES-Desk/EnforceQty"] = "1";
    host.settings["OES-Desk/EnforcePrice"] = "1";
    host.hasParent = true;
    host.parent = {1000, 10.0, 5, 400, 300};
    struct {
        int qty;
        double price;
        const char* refusal;
    } cases[] = {{300, 10.0, nullptr}, {301, 10.0, "res3284"}, {100, 10.01, "res7477"}};
    for (const auto& c : cases) {
        host.popups.clear();
        host.written.clear();
        COrderMsg o;
        o.AddReason(MsgReasons::Create);
        o.Acct = "ACC1";
        o.Sym = "IBM";
        o.Side = 'B';
        o.Qty = c.qty;
        o.LmtPrice = c.price;
        o.PriceType = 5;
        o.Tif = 'D';
        o.OrderFlags = 0x1000000;
        sender.SubmitOrder(o, nullptr, &kWindow, true, nullptr);
        if (c.refusal) {
            ASSERT_EQ(host.popups.size(), 1u) << c.refusal;
            EXPECT_EQ(host.popups[0].Text, c.refusal);
        } else {
            EXPECT_EQ(host.written.size(), 1u);
        }
    }
}

} // namespace
