// The order-entry settings dialog and reserve dialog checks.
#include <gtest/gtest.h>

#include <ctime>
#include <memory>


#include "msg/orders/OrderMsg.h"

#include "FrontEnd/Zari/level2/model/L2DialogRules.h"
#include "tests/FrontEnd/Zari/level2/model/OeFakes.h"

using namespace tvl::level2;
using l2test::T;

TEST(OeSettingsDialog, ClosingRuleUnitsAndFieldOrder) {
    l2test::FakeHost host;
    CLevelTwoSettings st;
    st.QtyToOpen = 100;
    st.QtyToClose = 50;
    st.QtyToInc = -1;
    st.FlatPrice = T(2821);
    st.BuyPrice = "(Bid)";
    st.SellPrice = "(Ask)";
    L2OeSettingsValues v = OeSettingsFrom(st, host);
    EXPECT_EQ(v.qtyToInc, T(2819));
    EXPECT_EQ(v.closeUnit, 0);
    EXPECT_TRUE(CheckOeSettings(v, host).ok);
    struct Case {
        std::string close;
        int unit, message;
    } cases[] = {{"0", 0, 2827}, {"150", 0, 2827}, {"150", 1, 0}, {"0", 1, 2828}};
    for (const Case& c : cases) {
        v.qtyToClose = c.close;
        v.closeUnit = c.unit;
        EXPECT_EQ(CheckOeSettings(v, host).messageId, c.message) << c.close << " " << c.unit;
    }
    v.qtyToOpen = "0";
    v.sellRule = "";
    EXPECT_EQ(CheckOeSettings(v, host).messageId, 2825);  // the first fault only
    v.qtyToOpen = "200";
    v.qtyToClose = "50";
    EXPECT_EQ(CheckOeSettings(v, host).messageId, 2833);

    v = OeSettingsFrom(st, host);
    v.closeUnit = 1;
    v.qtyToClose = "300";
    v.qtyIsClose = T(5509);
    ApplyOeSettings(v, host, st);
    EXPECT_EQ(st.QtyToClose, -300);
    EXPECT_EQ(st.QtyToInc, -1);
    EXPECT_TRUE(st.QtyIsClose);
    st.DefAcct = "ACC1";
    EXPECT_EQ(OeSettingsDefaults(st, host).defAcct, "*");
}

TEST(ReserveDialog, RoundLotsPegAndExtendedChecks) {
    l2test::FakeHost host;
    L2ReserveValues v;
    v.display = 250;
    EXPECT_EQ(CheckReserve(v, host).messageId, 3512);
    v.destMarket = "BRUT";
    EXPECT_TRUE(CheckReserve(v, host).ok);
    v.destMarket.clear();
    v.display = 300;
    v.extended1 = 0;  // not checked while the extended values are off
    EXPECT_TRUE(CheckReserve(v, host).ok);
    v.extendedAllowed = v.extendedOn = true;
    EXPECT_EQ(CheckReserve(v, host).messageId, 3517);
    v.pegAllowed = true;
    EXPECT_EQ(CheckReserve(v, host).messageId, 3514);
    v.reserve = T(2913);
    EXPECT_EQ(ReserveQuantity(v, host), -1);
    v.reserve = "400";
    EXPECT_EQ(ReserveQuantity(v, host), 400);
    EXPECT_EQ(ReserveDefaultButton(102), 1441);
    EXPECT_EQ(ReserveDefaultButton(7), 0);
}

// The reserve-order block touches orders only while active: the display quantity, and the peg
// offset only with a peg type; the reset leaves the documented empty state.
TEST(ReserveDialog, BlockGoesOnOrdersOnlyWhileActive) {
    l2test::FakeHost host;
    L2ReserveValues v;
    v.display = 300;
    v.reserve = "700";
    v.pegOffset = 0.01;
    L2ReserveBlock block;
    COrderMsg o;
    block.ApplyTo(o);
    EXPECT_EQ(o.Display, -1) << "an inactive block changes nothing";
    block.Take(v, host, "ARCA");
    EXPECT_TRUE(block.active);
    EXPECT_EQ(block.reserve, 700);
    block.ApplyTo(o);
    EXPECT_EQ(o.Display, 300);
    EXPECT_EQ(o.PegDiff, 0.0) << "no peg type, no peg offset";
    v.pegType = "Primary";
    block.Take(v, host, "ARCA");
    block.ApplyTo(o);
    EXPECT_DOUBLE_EQ(o.PegDiff, 0.01);
    block.Reset();
    EXPECT_FALSE(block.active);
    EXPECT_EQ(block.display, -2);
    EXPECT_EQ(block.reserve, -2);
    EXPECT_TRUE(block.dest.empty());
}

// The block's other values go on the order's own fields: the reserve quantity as its minimum
// (the first entry, -1, sets none), the first price as a priced order's discretion, the peg
// price as a pegged order's limit, the extended values as its trailing stop once switched on.
TEST(ReserveDialog, BlockFeedsMinimumDiscretionPegLimitAndTrailingStop) {
    l2test::FakeHost host;
    struct Case {
        const char* what;
        int priceType;
        std::string reserve, pegType;
        bool extendedAllowed, extendedOn;
        int minQty;
        double discretion, lmt, trailAmt;
    } const cases[] = {
        {"limit, reserve 700", 5, "700", "", false, false, 700, 0.05, 10.0, 0},
        {"AON entry is none", 5, host.Text(2913), "", false, false, 0, 0.05, 10.0, 0},
        {"market: no discretion", 1, "700", "", false, false, 700, 0, 10.0, 0},
        {"pegged: its limit", 14, "", "Primary", false, false, 0, 0.05, 10.25, 0},
        {"extended off", 5, "", "", true, false, 0, 0.05, 10.0, 0},
        {"extended on", 5, "", "", true, true, 0, 0.05, 10.0, 0.3},
        {"extended not allowed", 5, "", "", false, true, 0, 0.05, 10.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        L2ReserveValues v;
        v.display = 100;
        v.reserve = c.reserve;
        v.pegType = c.pegType;
        v.price = 0.05;
        v.pegPrice = 10.25;
        v.extendedAllowed = c.extendedAllowed;
        v.extendedOn = c.extendedOn;
        v.extended1 = 0.3;
        v.extended2 = 0.1;
        L2ReserveBlock block;
        block.Take(v, host, "ARCA");
        auto o = std::make_unique<COrderMsg>();
        o->Qty = 500;
        o->PriceType = c.priceType;
        o->LmtPrice = 10.0;
        block.ApplyTo(*o);
        EXPECT_EQ(o->MinQty, c.minQty);
        EXPECT_DOUBLE_EQ(o->Discretion, c.discretion);
        EXPECT_DOUBLE_EQ(o->LmtPrice, c.lmt);
        EXPECT_DOUBLE_EQ(o->TrailAmt, c.trailAmt);
        EXPECT_DOUBLE_EQ(o->TrailInc, c.trailAmt > 0 ? 0.1 : 0.0);
    }
}

// The locate goes on the order only with the station's locate bit and a broker; the received
// time only with its box; both as the local time of day.
TEST(ReserveDialog, BlockCarriesTheLocateOnlyWithItsBitAndABroker) {
    l2test::FakeHost host;
    std::tm tm{};
    tm.tm_year = 126;
    tm.tm_mon = 11;
    tm.tm_mday = 27;
    tm.tm_hour = 9;
    tm.tm_min = 35;
    tm.tm_sec = 7;
    tm.tm_isdst = -1;
    L2ReserveValues v;
    v.display = 100;
    v.locateBroker = " GSCO ";
    v.locateQty = 800;
    v.locateTime = std::mktime(&tm);
    v.rcvdTime = v.locateTime;
    L2ReserveBlock block;
    const auto applied = [&](const L2ReserveValues& values) {
        auto o = std::make_unique<COrderMsg>();
        block.Take(values, host, "ARCA");
        block.ApplyTo(*o);
        return o;
    };
    auto o = applied(v);
    EXPECT_EQ(o->LocateBroker, "") << "no locate bit";
    EXPECT_EQ(o->OrderRcvdTime, "");
    v.locateAllowed = true;
    v.rcvdOn = true;
    o = applied(v);
    EXPECT_EQ(o->LocateBroker, "GSCO");
    EXPECT_EQ(o->LocateQty, 800);
    EXPECT_EQ(o->LocateTime, "093507");
    EXPECT_EQ(o->OrderRcvdTime, "093507");
    v.locateBroker = "  ";
    o = applied(v);
    EXPECT_EQ(o->LocateBroker, "");
    EXPECT_EQ(o->LocateQty, 0) << "a locate without a broker is none";
}
