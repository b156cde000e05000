// The order maintenance form without a window: what a record loads, the checks in their order,
// and the request a send builds from the record and the form.
#include "FrontEnd/Zari/maintenance/MaintSpin.h"
#include "FrontEnd/Zari/maintenance/OrderMaintForm.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"

#include <gtest/gtest.h>

using namespace tvl::maintenance;

namespace {

// Supplies the fields the cases share, so a test picks just the price type and the two prices. The
// numbers pass the checks as they stand: leaves of 300 fit in a quantity of 500, and the display
// of 200 left after the sign is dropped fits in the leaves, so it is not lowered.
COrderRecordRplyMsg OrderRecord(int priceType, double lmt, double stp) {
    COrderRecordRplyMsg r;
    r.Acct = "ACC1", r.Sym = "MSFT", r.Side = 'B', r.Qty = 500, r.LvsQty = 300, r.Display = -200;
    r.PriceType = priceType, r.LmtPrice = lmt, r.StpPrice = stp, r.Tif = 'D', r.Station = "TRADER1";
    r.OrderDate = "20260105", r.OrderTime = "20260105093015", r.OrderRcvdTime = "093016", r.ExecInst = "G";
    return r;
}

// A send of the form unchanged over the copy the shell makes of the record.
COrderMaintRqstMsg SendUnchanged(const COrderRecordRplyMsg& r, OrderMaintValues* edit = nullptr) {
    OrderMaintValues v = LoadOrderRecord(r);
    // The edited values replace the loaded ones whole, nothing is merged, so a caller must start
    // from LoadOrderRecord and change that copy.
    if (edit)
        v = *edit;
    // The checks can lower the display in v, so they run before the build and the request gets the
    // lowered figure. EXPECT is used because the fatal ASSERT macros work only in functions that
    // return void.
    EXPECT_TRUE(ValidateOrderMaint(v).ok());
    COrderMaintRqstMsg rq;
    // These come from the record and go in before the build, which works on top of them: the DAY
    // case below counts on it clearing a flag bit that arrived this way.
    rq.Acct = r.Acct, rq.Flags = r.OrderFlags, rq.Flags2 = r.OrderFlags2, rq.RecordId = r.RecordId;
    BuildOrderMaint(rq, v, "TRADER1");
    return rq;
}

} // namespace

TEST(OrderMaintForm, PriceTypesLoadAndGoOutUnchanged) {
    // A row goes through load, checks and build. Type 8 is the one with both prices: the first box
    // shows the stop, 10.5, and the second the limit, 10.75, and the send must put them back the
    // other way round as LmtPrice 10.75 and StpPrice 10.5.
    struct Case {
        int type;
        double lmt, stp;
        // A type shows either as a keyword or as a shown type, and 0 means that choice is not set.
        // Type 5 has 0 in both, so a price with neither choice has to go out as 5.
        int keyword, shownType;
        std::string price, second;
        double sentLmt, sentStp;
    };
    const Case cases[] = {
        {8, 10.75, 10.5, 0, res::StopLimit, "10.5", "10.75", 10.75, 10.5},
        {1, 0, 0, res::Mkt, 0, "", "", 0, 0},
        // A stop order shows the stop type the send knows, so it stays a stop order.
        {7, 0, 12.25, 0, res::Stop, "12.25", "", 0, 12.25},
        {5, 20.5, 0, 0, 0, "20.5", "", 20.5, 0},
        {6, 20.5, 0, 0, res::Clo, "20.5", "", 20.5, 0},
        {14, 0, 0, res::Peg, 0, "", "", 0, 0},
    };
    for (const Case& c : cases) {
        // Adds the price type to the failures of this round, SendUnchanged's own check included,
        // which otherwise would not tell which row broke.
        SCOPED_TRACE(c.type);
        const COrderRecordRplyMsg r = OrderRecord(c.type, c.lmt, c.stp);
        const OrderMaintValues v = LoadOrderRecord(r);
        EXPECT_EQ(v.priceKeyword, c.keyword);
        EXPECT_EQ(v.priceType, c.shownType);
        // Prices are compared as text: 20.5 loads as "20.5" with no padding, and a price of 0
        // loads as an empty box, not as "0".
        EXPECT_EQ(v.priceText, c.price);
        EXPECT_EQ(v.secondPrice, c.second);
        const COrderMaintRqstMsg rq = SendUnchanged(r);
        EXPECT_EQ(rq.PriceType, c.type);
        EXPECT_DOUBLE_EQ(rq.LmtPrice, c.sentLmt);
        EXPECT_DOUBLE_EQ(rq.StpPrice, c.sentStp);
    }
}

TEST(OrderMaintForm, LoadedFieldsAndTheSentRecord) {
    const COrderRecordRplyMsg r = OrderRecord(5, 20.5, 0);
    const OrderMaintValues v = LoadOrderRecord(r);
    EXPECT_EQ(v.display, 200) << "a negative display shows its size";
    // The record's order time carries the date, 20260105093015, and the form keeps the last six
    // digits. The received time is already six digits and loads as it is.
    EXPECT_EQ(v.orderTime, "093015");
    EXPECT_EQ(v.rcvdTime, "093016");
    EXPECT_TRUE(v.noCommission);
    EXPECT_TRUE(v.execG);
    const COrderMaintRqstMsg rq = SendUnchanged(r);
    EXPECT_EQ(rq.Action, 'C');
    EXPECT_EQ(rq.Status, 16);
    EXPECT_TRUE(rq.Open);
    EXPECT_EQ(rq.Display, 200);
    EXPECT_EQ(rq.ExecInst, "G");
    // The date the form dropped is back in front of the time: 20260105 and 093015 give the 14
    // digits of the record.
    EXPECT_EQ(rq.OrderTime, "20260105093015");
    EXPECT_EQ(rq.OriginPid, "TRADER1");
    // The three masks are unbroken runs of low bits: 31 bits here, 9 bits in 511 and 22 bits in
    // 0x3FFFFF.
    EXPECT_EQ(rq.FlagsMask, 0x7FFFFFFF);
    EXPECT_EQ(rq.FieldMask, 511);
    EXPECT_EQ(rq.Flags2Mask, 0x3FFFFF);
}

TEST(OrderMaintForm, TimeInForceStatusAndInstructions) {
    const COrderRecordRplyMsg r = OrderRecord(5, 20.5, 0);
    OrderMaintValues v = LoadOrderRecord(r);
    v.tifText = "NOW";
    v.status = res::CloseStatus;
    v.execE = v.execF = v.execG = true;
    COrderMaintRqstMsg rq = SendUnchanged(r, &v);
    EXPECT_EQ(rq.Tif, 'I');
    EXPECT_EQ(rq.Flags & 0x1, 0x1);
    EXPECT_EQ(rq.LvsQty, 0) << "status Close sends nothing left";
    EXPECT_FALSE(rq.Open);
    EXPECT_EQ(rq.ExecInst, "E F G");
    v.tifText = "DAY";
    v.status = res::Update;
    v.execE = v.execF = v.execG = false;
    // The second send starts from a record that already has bit 0x1. With the bit clear from the
    // start, the check below would pass even if DAY left the flags alone.
    COrderRecordRplyMsg now = r;
    now.OrderFlags = 0x1;
    rq = SendUnchanged(now, &v);
    EXPECT_EQ(rq.Tif, 'D');
    EXPECT_EQ(rq.Flags & 0x1, 0) << "DAY clears the NOW bit";
    EXPECT_EQ(rq.ExecInst, "");
}

TEST(OrderMaintForm, ChecksInOrderWithTextAndFocus) {
    // These values pass the checks, so a row fails because of its own edit. One edit can break two
    // rules: a quantity of 0 also puts the 300 leaves over it, and the expected 2893 shows that
    // the quantity is checked before the leaves.
    const OrderMaintValues loaded = LoadOrderRecord(OrderRecord(5, 20.5, 0));
    struct Case {
        const char* what;
        void (*edit)(OrderMaintValues&);
        int text, control;
    };
    const Case cases[] = {
        {"no status", [](OrderMaintValues& v) { v.status = 0; }, 6970, 1306},
        {"no quantity", [](OrderMaintValues& v) { v.qty = 0; }, 2893, 1307},
        {"negative leaves", [](OrderMaintValues& v) { v.lvsQty = -1; }, 6971, 1009},
        {"leaves over quantity", [](OrderMaintValues& v) { v.qty = 300, v.lvsQty = 301; }, 6972, 1009},
        {"negative display", [](OrderMaintValues& v) { v.display = -1; }, 3977, 1010},
        {"zero price", [](OrderMaintValues& v) { v.priceText = "0"; }, 2903, 501},
        {"no account", [](OrderMaintValues& v) { v.acct = " "; }, 2904, 1160},
        {"no time in force", [](OrderMaintValues& v) { v.tifText = ""; }, 2905, 1217},
        {"stop limit without limit", [](OrderMaintValues& v) { v.priceType = res::StopLimit, v.secondPrice = ""; }, 3978, 1134},
        {"no station", [](OrderMaintValues& v) { v.station = ""; }, 6974, 1567},
    };
    for (const Case& c : cases) {
        // A fresh copy for the row, since both the edit and the checks may change the values.
        OrderMaintValues v = loaded;
        c.edit(v);
        const MaintCheck check = ValidateOrderMaint(v);
        EXPECT_EQ(check.text, c.text) << c.what;
        EXPECT_EQ(check.control, c.control) << c.what;
    }
    OrderMaintValues v = loaded;
    v.display = 500, v.lvsQty = 300;
    EXPECT_TRUE(ValidateOrderMaint(v).ok());
    EXPECT_EQ(v.display, 300) << "a display over the leaves is lowered without a message";
    // A price of 0 passes with a second price or a record that allows negative prices.
    v = loaded;
    v.priceText = "0", v.secondPrice = "1.5";
    EXPECT_TRUE(ValidateOrderMaint(v).ok());
    // The second price is emptied again so that the flag alone has to let the price of 0 through.
    v.secondPrice = "", v.negativePrices = true;
    EXPECT_TRUE(ValidateOrderMaint(v).ok());
}

TEST(OrderMaintForm, PricesTakeTheUsersDecimalComma) {
    double p = 0;
    EXPECT_TRUE(ParseFormPrice("10,75", p));
    EXPECT_DOUBLE_EQ(p, 10.75);
    EXPECT_TRUE(ParseFormPrice(" 10.5 ", p));
    EXPECT_DOUBLE_EQ(p, 10.5);
    EXPECT_FALSE(ParseFormPrice("abc", p));
    EXPECT_FALSE(ParseFormPrice("", p));
}

TEST(MaintSpin, QuantitiesStepByHundredsAndPricesByTheIncrement) {
    using tvl::maintenance::SpinPrice;
    using tvl::maintenance::SpinQuantity;
    EXPECT_EQ(SpinQuantity(300, 1), 400);
    EXPECT_EQ(SpinQuantity(300, -1), 200);
    // 50 less a step of 100 would be -50, so the result stops at 0. At the other end 2147483600
    // plus 100 is past the largest 32-bit int, and the result stops at 2147483647 instead of
    // wrapping to a negative number.
    EXPECT_EQ(SpinQuantity(50, -1), 0) << "never below zero";
    EXPECT_EQ(SpinQuantity(2147483600, 1), 2147483647);
    // Text that is empty or no number counts as 0, so "" up by 0.05 gives "0.05". A comma is read
    // but a point is written: "10,5" up by 0.25 gives "10.75". 0.01 down by 0.05 gives "-0.04" if
    // negative prices are allowed and "0" if not.
    struct Case {
        const char* text;
        int direction;
        double inc;
        bool negative;
        const char* expected;
    } cases[] = {
        {"10.1", 1, 0.01, false, "10.11"}, {"10.1", -1, 0.01, false, "10.09"}, {"", 1, 0.05, false, "0.05"},
        {"10,5", 1, 0.25, false, "10.75"}, {"0.01", -1, 0.05, false, "0"},   {"0.01", -1, 0.05, true, "-0.04"},
        {"abc", 1, 0.01, false, "0.01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpinPrice(c.text, c.direction, c.inc, c.negative), c.expected) << c.text << " " << c.direction;
}
