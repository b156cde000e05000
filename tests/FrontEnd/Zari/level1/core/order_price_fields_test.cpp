// The form fields of an order handed over to be replaced: the price, stop type and second price
// of every price type, an unknown type, the opener's price first, and the extended texts.
#include "FrontEnd/Zari/level1/core/L1OrderPriceFields.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"

#include <gtest/gtest.h>

namespace {

struct Priced {
    int type;
    double lmt, stp;
    int flags = 0;
    double trailAmt = 0, trailInc = 0;
};

void Fill(COrderMsg& o, const Priced& p)
{
    o.PriceType = p.type;
    o.LmtPrice = p.lmt;
    o.StpPrice = p.stp;
    o.OrderFlags = p.flags;
    o.TrailAmt = p.trailAmt;
    o.TrailInc = p.trailInc;
}

TEST(OrderMsgPriceFields, EachPriceTypeGivesTheFormTexts)
{
    struct Case {
        Priced order;
        const char *price, *stopType;
        double second;
    };
    const Case cases[] = {
        {{1, 0, 0}, "MKT", "", 0},
        {{2, 0, 0}, "MKT CLO", "", 0},
        {{13, 0, 0}, "CLO", "", 0},
        {{15, 0, 0}, "MTL", "", 0},
        {{14, 0.02, 0}, "PEG", "", 0.02},
        {{5, 12.5, 0}, "12.5", "", 0},
        {{6, 12.5, 0}, "12.5", "CLO", 0},
        // a stop: the trigger goes into the price field
        {{7, 0, 11.75}, "11.75", "STP", 0},
        {{7, 0, 11.75, 0x4}, "11.75", "S-STP", 0},
        // a stop limit: trigger in the price field, the limit in the second price
        {{8, 11.8, 11.75}, "11.75", "STP LMT", 11.8},
        {{8, 11.8, 11.75, 0x4}, "11.75", "S-STP LMT", 11.8},
        {{1, 0, 0, 0x20000, 0.25, 0.05}, "0.25", "T-STP", 0.05},
        {{28, 9.5, 0}, "9.5", "OFFX", 0},
        {{0, 12.5, 11}, "", "", 0},
        {{99, 12.5, 11}, "", "", 0},
    };
    for (const Case& c : cases) {
        COrderMsg o;
        Fill(o, c.order);
        const CL1PriceFields f = OrderMsgPriceFields(o);
        EXPECT_EQ(f.Price, c.price) << "type " << o.PriceType;
        EXPECT_EQ(f.StopType, c.stopType) << "type " << o.PriceType;
        EXPECT_DOUBLE_EQ(f.StopPrice, c.second) << "type " << o.PriceType;
    }
}

TEST(ReplaceOrderValues, FillsEveryFieldAndPrefersTheOpenersPrice)
{
    COrderMsg o;
    Fill(o, {8, 20.1, 20.0});
    o.Side = 'T';
    o.Qty = 300;
    o.Sym = "IBM";
    o.Acct = "ACC1";
    o.Dest = "NSDQ";
    o.Tif = 'G';
    o.Currency = "USD";
    o.CommName = "Retail";
    o.Station = "ST1";
    o.ExecBroker = "BRK";
    CL1ExtValues v = L1ReplaceOrderValues(o, "");
    EXPECT_EQ(v.Side, "SSHRT");
    EXPECT_EQ(v.Qty, "300");
    EXPECT_EQ(v.Symbol, "IBM");
    EXPECT_EQ(v.Price, "20");
    EXPECT_EQ(v.StopType, "STP LMT");
    EXPECT_EQ(v.StopLimit, "20.1");
    EXPECT_EQ(v.Acct, "ACC1");
    EXPECT_EQ(v.Dest, "NSDQ");
    EXPECT_EQ(v.Tif, "GTC");
    EXPECT_EQ(v.Currency, "USD");
    EXPECT_EQ(v.Commission, "Retail");
    EXPECT_EQ(v.Station, "ST1");
    EXPECT_EQ(v.ExecBroker, "BRK");

    EXPECT_EQ(L1ReplaceOrderValues(o, "(Bid) + .01").Price, "(Bid) + .01");
    // no TIF code leaves the form's TIF as it is; a side code without a word leaves the side empty
    o.Tif = 0;
    o.Side = 'X';
    v = L1ReplaceOrderValues(o, "");
    EXPECT_EQ(v.Tif, "");
    EXPECT_EQ(v.Side, "");
}

} // namespace

namespace {

TEST(EditedOrderValues, OpenQuantityAndTheOpenersAccountDestinationAndPrice)
{
    COrderUpdateItem o;
    o.Sym = "IBM";
    o.Side = 'B';
    o.Qty = 500;
    o.LvsQty = 300;
    o.PriceType = 7;
    o.StpPrice = 99.5;
    o.ExecBroker = "BRK";
    CL1ExtValues v = L1EditedOrderValues(o, nullptr);
    EXPECT_EQ(v.Qty, "300") << "the open quantity";
    EXPECT_EQ(v.Price, "99.5");
    EXPECT_EQ(v.Side, "BUY");
    EXPECT_EQ(v.Acct, "");
    EXPECT_EQ(v.Dest, "") << "the form's default destination then";
    EXPECT_EQ(v.Tif, "") << "no TIF anywhere";
    o.Tif = 'G';
    EXPECT_EQ(L1EditedOrderValues(o, nullptr).Tif, "GTC") << "the order's own";
    CL1Opener op;
    op.Acct = "ACC2";
    op.Dest = "BLUE";
    op.Price = "100";
    op.Tif = "DAY";
    v = L1EditedOrderValues(o, &op);
    EXPECT_EQ(v.Acct, "ACC2");
    EXPECT_EQ(v.Dest, "BLUE");
    EXPECT_EQ(v.Price, "100");
    EXPECT_EQ(v.Tif, "DAY");
    EXPECT_EQ(v.ExecBroker, "BRK");
}

} // namespace
