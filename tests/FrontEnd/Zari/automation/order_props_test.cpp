// The order object's properties: every property put and read back in its interface form, the set
// flags, and the edge rules (a new side is one NUL character, only -1 is true, an empty character
// text stores 0, Located follows the locate broker, the order's defaults, flags only ever added);
// and the add-ons' texts of the submission results.
#include "FrontEnd/Zari/automation/order/OrderProperties.h"
#include "platform/automation/ResultCodes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace tvl::automation;
using K = OrderProperty::Kind;

TEST(AutomationOrderProps, SlotsRunFromSevenToOneSeventySixWithoutGaps) {
    std::set<int> slots;
    for (const auto& p : OrderProperties()) {
        EXPECT_EQ(p.PutSlot, p.GetSlot + 1) << p.Name;
        slots.insert(p.GetSlot);
        slots.insert(p.PutSlot);
    }
    // The seven methods and the put of the order flags take the other slots.
    for (int s : {31, 152, 153, 154, 165, 170, 171, 172})
        slots.insert(s);
    EXPECT_EQ(slots.size(), 170u);
    EXPECT_EQ(*slots.begin(), 7);
    EXPECT_EQ(*slots.rbegin(), 176);
}

TEST(AutomationOrderProps, EveryPropertyReadsBackWhatWasPut) {
    COrderProps o;
    const auto& table = OrderProperties();
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        const OrderProperty& p = table[static_cast<std::size_t>(i)];
        if (std::string(p.Name) == "Located")
            continue;
        ViewValue v;
        switch (p.Type) {
        case K::Text: v = std::string("T") + p.Name; break;
        case K::Char: v = std::string("Q"); break;
        case K::Long: v = static_cast<std::int32_t>(1000 + i); break;
        case K::Double: v = 0.5 + i; break;
        case K::Bool: v = static_cast<std::int16_t>(-1); break;
        }
        ASSERT_TRUE(o.Put(i, v)) << p.Name;
        EXPECT_EQ(*o.Get(i), v) << p.Name;
        EXPECT_EQ(o.IsSet(i), p.MarksSet) << p.Name;
    }
    EXPECT_EQ(o.Order().Acct, "TAcct");
    EXPECT_EQ(o.Order().Side, 'Q');
    EXPECT_TRUE(o.Order().PossDupe);
    EXPECT_EQ(o.Contra(), "TContra");
    // A value of another type is refused and changes nothing.
    EXPECT_FALSE(o.Put(OrderPropertyIndex("Qty"), std::string("100")));
    EXPECT_FALSE(o.Put(OrderPropertyIndex("Acct"), std::int32_t{1}));
}

TEST(AutomationOrderProps, EdgeRulesOfTheValues) {
    COrderProps o;
    EXPECT_EQ(std::get<std::string>(*o.Get(OrderPropertyIndex("Side"))), std::string(1, '\0'));
    EXPECT_EQ(std::get<std::int32_t>(*o.Get(OrderPropertyIndex("Display"))), -1);
    EXPECT_EQ(std::get<std::int32_t>(*o.Get(OrderPropertyIndex("MarketStructure"))), -1);
    EXPECT_EQ(std::get<double>(*o.Get(OrderPropertyIndex("TargetPctVolume"))), -1.0);
    EXPECT_EQ(std::get<std::string>(*o.Get(OrderPropertyIndex("Instrument"))), "E");

    const int possDupe = OrderPropertyIndex("PossDupe");
    o.Put(possDupe, std::int16_t{1});
    EXPECT_FALSE(o.Order().PossDupe) << "only -1 is true";
    o.Put(possDupe, std::int16_t{-1});
    EXPECT_TRUE(o.Order().PossDupe);

    o.Put(OrderPropertyIndex("Instrument"), std::string());
    EXPECT_EQ(o.Order().Instrument, '\0');
    o.Put(OrderPropertyIndex("Side"), std::string("SS"));
    EXPECT_EQ(o.Order().Side, 'S');

    const int located = OrderPropertyIndex("Located");
    EXPECT_EQ(std::get<std::int16_t>(*o.Get(located)), 0);
    o.Put(located, std::int16_t{-1});
    EXPECT_EQ(std::get<std::int16_t>(*o.Get(located)), 0) << "a put of Located changes nothing";
    EXPECT_FALSE(o.IsSet(located));
    o.Put(OrderPropertyIndex("LocateBroker"), std::string("GSCO"));
    EXPECT_EQ(std::get<std::int16_t>(*o.Get(located)), -1);

    // A put of the default still marks the property; one property's put marks only itself.
    o.Put(OrderPropertyIndex("Qty"), std::int32_t{0});
    EXPECT_TRUE(o.IsSet(OrderPropertyIndex("Qty")));
    o.Put(OrderPropertyIndex("EspAoePriceType"), std::string("L"));
    EXPECT_FALSE(o.IsSet(OrderPropertyIndex("PriceType")));
    // ParentRecordId, LocateQty and LocateTime never mark.
    o.Put(OrderPropertyIndex("ParentRecordId"), std::int32_t{5});
    EXPECT_FALSE(o.IsSet(OrderPropertyIndex("ParentRecordId")));

    o.PutOrderFlags(4);
    o.PutOrderFlags(0);
    EXPECT_EQ(o.Order().OrderFlags, 0x11);
    // A bit number is taken modulo 32, below 0 as well: 36 is bit 4 (already set), -1 bit 31,
    // -31 bit 1 and 64 bit 0.
    const struct {
        int bit;
        unsigned flags;
    } bits[] = {{36, 0x11u}, {-1, 0x80000011u}, {-31, 0x80000013u}, {64, 0x80000013u}, {-2147483647 - 1, 0x80000013u}};
    for (const auto& b : bits) {
        SCOPED_TRACE(b.bit);
        o.PutOrderFlags(b.bit);
        EXPECT_EQ(static_cast<unsigned>(o.Order().OrderFlags), b.flags);
    }
}

} // namespace

namespace {

TEST(AutomationResultTexts, EachSaleRuleAndTheTifRefusalHaveTheirOwnText) {
    using tvl::automation::SubmitResultMessage;
    EXPECT_EQ(SubmitResultMessage(-12), "Short sale position rule violation.");
    EXPECT_EQ(SubmitResultMessage(-13), "Long sale position rule violation.");
    EXPECT_NE(SubmitResultMessage(-14), SubmitResultMessage(-12));
    EXPECT_NE(SubmitResultMessage(-14), SubmitResultMessage(-13));
    EXPECT_EQ(SubmitResultMessage(1), "Replace held until the order is confirmed.");
    EXPECT_EQ(SubmitResultMessage(-15), "ActiveX API not enabled.");
    EXPECT_EQ(SubmitResultMessage(-45), "Unknown SubmitOrder Error. SubmitOrder Error Code = -45");
    EXPECT_EQ(SubmitResultMessage(-2000), "Unknown SubmitOrder Error. SubmitOrder Error Code = -2000");
}

// Every code a submission can return has a text of its own; only codes no path returns stay unknown.
TEST(AutomationResultTexts, EveryReturnedCodeHasItsOwnText) {
    using tvl::automation::SubmitResultText;
    for (int code = -66; code <= 1; ++code) {
        if (code == 0 || code == -45)
            continue;
        EXPECT_FALSE(SubmitResultText(code).empty()) << "code " << code << " has no text";
    }
    EXPECT_EQ(SubmitResultText(-50), "Market order needs a quote price: the symbol has no last or close price.");
    EXPECT_TRUE(SubmitResultText(-45).empty());
}

} // namespace
