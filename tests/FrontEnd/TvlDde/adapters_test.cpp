// What the engine reads of Zari's alert messages: which kinds pass, and which members carry the
// quantities and the indicative prices with their validity.
#include <gtest/gtest.h>

#include "FrontEnd/TvlDde/Adapters.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/Mdx2Item.h"

using namespace tvldde;

TEST(Adapters, OnlyImbalanceAndIndicationAlertsPass) {
    struct Case { std::uint16_t kind; bool passes; };
    const Case cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {0x04, false}, {0x10, false}, {0x20, true},
                          {0x40, false}, {0x80, false}, {0x1000, false}, {0x2000, false}, {0x4000, true},
                          {0x8000, true}, {0x20 | 0x80, true}};
    for (const auto& c : cases) EXPECT_EQ(AlertQualifies(c.kind), c.passes) << c.kind;
}

TEST(Adapters, AlertRolesAndValidity) {
    CAlert2Msg m;
    m.Sym = "IBM";
    m.AlertTypes = {0x00010000u | 0x21u, 0xFFu};  // only the low word is the kind
    m.Value12 = 700;
    m.Value13 = 5000;
    m.Price8 = 10.5;
    m.Price10 = 9.5;
    m.PriceFlags = 0x01;  // the high is given, the low not
    const AlertIn a = FromAlert(m);
    EXPECT_EQ(a.sym, "IBM");
    EXPECT_EQ(a.kind, 0x21);
    EXPECT_EQ(a.buyQty, 700);
    EXPECT_EQ(a.sellQty, 5000);
    EXPECT_EQ(a.indHigh, 10.5);
    EXPECT_EQ(a.indLow, 9.5);
    EXPECT_EQ(a.validity, 0x02);
    m.PriceFlags = 0x02;
    EXPECT_EQ(FromAlert(m).validity, 0x01);

    CMdx2Item e;
    e.Sym = "MSFT";
    e.AlertTypes = 0xC002;
    e.Value13 = 12;
    const AlertIn b = FromMdxItem(e);
    EXPECT_EQ(b.kind, 0xC002);
    EXPECT_EQ(b.sellQty, 12);
    EXPECT_EQ(b.validity, 0x03);  // list entries count both prices valid
}
