// The parent order of a staged row: only the editable cells' parameters, times of midnight sent
// empty, flag 0x4000, and the checks in their order.
#include "AoeTestContext.h"
#include "FrontEnd/Zari/aoe/model/AoeSend.h"
#include "FrontEnd/Zari/aoe/names/AoeNames.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/OrderCodes.h"

#include <gtest/gtest.h>

using namespace tvl::aoe;

namespace {

// The tests here turn a staged row into a parent order and check it. SendRowOf fills the cells and
// applies the rules, which decide what is editable; BuildRowOrder then copies the row into a
// COrderMsg, and CheckOrder judges that message alone, returning a bracketed error text on
// refusal. Since the rules run inside SendRowOf, a cell changed afterwards keeps the editability
// it already had. The last part of the field checks skips the row and fills the message by hand.
CAoeRow SendRowOf(const std::string& dest, const std::string& strategy)
{
    CAoeRow row;
    auto& t = row.Text;
    t[ColSide] = "BUY";
    t[ColSym] = " IBM ";
    t[ColQty] = "1000";
    t[ColAcct] = "ACC1";
    t[ColDest] = dest;
    t[ColStrategy] = strategy;
    t[ColPrice] = "MKT";
    t[ColTif] = "DAY";
    t[ColStart] = "09:30:00";
    t[ColEnd] = "00:00:00";
    t[ColDuration] = "30";
    t[ColMaxVol] = "20";
    t[ColDisplay] = "100";
    t[ColPctSlice] = "0";
    ApplyAllRules(row, AoeTestContext());
    return row;
}

CAoeSendContext SendContext()
{
    CAoeSendContext ctx;
    ctx.Row = AoeTestContext();
    // Replaces the price conversion with a simple one: "MKT" becomes type 1 with limit 0, and
    // other text becomes type 5 with its number as limit, so "12.5" would give 5 and 12.5. The
    // price-type text is ignored.
    ctx.ApplyPriceType = [](COrderMsg& o, const std::string& price, const std::string&) {
        o.PriceType = price == "MKT" ? 1 : 5;
        o.LmtPrice = price == "MKT" ? 0.0 : std::atof(price.c_str());
    };
    return ctx;
}

// Holds the results of one build and check. Each case needs a fresh one, so that no order field or
// error text carries over from the case before.
struct Built {
    COrderMsg order;
    bool keepMin = false;
    std::string error;
    bool ok = false;
};
void BuildAndCheck(const CAoeRow& row, Built& b)
{
    // The build has to come first, because the check reads only the finished order and never sees
    // the row.
    BuildRowOrder(row, SendContext(), b.order, b.keepMin);
    b.ok = CheckOrder(b.order, AoeTestContext(), b.error);
}

} // namespace

TEST(AoeSend, OnlyTheEditableCellsGoOut)
{
    Built b;
    BuildAndCheck(SendRowOf("BAML", "VWAP"), b);
    ASSERT_TRUE(b.ok) << b.error;
    EXPECT_TRUE(b.order.OrderFlags & kAoeOrderFlag);
    EXPECT_TRUE(b.order.IsReason(MsgReasons::Create));
    // The cell holds " IBM " with blanks on both sides; they are trimmed on the way out.
    EXPECT_EQ(b.order.Sym, "IBM");
    EXPECT_EQ(b.order.Side, 'B');
    EXPECT_EQ(b.order.Strategy, "VWAP");
    EXPECT_EQ(b.order.MaxPctVolume, 20);
    EXPECT_EQ(b.order.StartTime, DateNow() + "093000");
    EXPECT_EQ(b.order.EndTime, "");          // midnight goes out empty
    EXPECT_EQ(b.order.Duration, 0);          // read-only for this strategy: not sent
    // The row says "100", but display is closed for this pair. An unsent display is -1, while an
    // unsent duration is 0.
    EXPECT_EQ(b.order.Display, -1);
    EXPECT_EQ(b.order.Tif, TifStringToCode("DAY"));
    EXPECT_FALSE(b.keepMin);

    Built d;
    BuildAndCheck(SendRowOf(std::string(AlgoName(4827)), "VWAP"), d);
    ASSERT_TRUE(d.ok) << d.error;
    // The same "30" that was held back above goes out here, because this destination opens the
    // duration cell for VWAP.
    EXPECT_EQ(d.order.Duration, 30);
}

TEST(AoeSend, ChecksRefuseInTheirOrder)
{
    const std::string k4826(AlgoName(4826)), k4849(AlgoName(4849));
    const struct {
        const char* name;
        int col;
        const char* text;
        const char* error;
    } cases[] = {
        {"unknown side", ColSide, "SIDEWAYS", "[side]"},
        {"empty time in force", ColTif, "", "[tif]"},
        {"no quantity", ColQty, "0", "[qty]"},
        {"display above quantity", ColDisplay, "2000", "[display]"},
        {"display equal to quantity", ColDisplay, "1000", ""},
        {"min above max", ColMinVol, "30", "[minmax]"},
        {"max above 100", ColMaxVol, "101", "[maxvol]"},
    };
    for (const auto& c : cases) {
        CAoeRow row = SendRowOf(k4826, k4849); // display, min and max volume open
        // Written after the rules have run, so just the value changes. The zero quantity case also
        // shows the order of checks: display 100 then exceeds quantity 0 as well, yet "[qty]" is
        // what comes back.
        row.Text[static_cast<std::size_t>(c.col)] = c.text;
        Built b;
        BuildAndCheck(row, b);
        // An empty expected error means the order must pass, so one table column drives both
        // expectations.
        EXPECT_EQ(b.ok, std::string(c.error).empty()) << c.name;
        EXPECT_EQ(b.error, c.error) << c.name;
    }
}

TEST(AoeSend, OrderFieldChecksOnTheMessage)
{
    const struct {
        int ignoreSize;
        int minVol, maxVol;
        int priceType;
        double limit;
        const char* error;
    } cases[] = {
        {50, 0, 0, 1, 0, "[ignoresize]"}, {0, 0, 0, 1, 0, ""}, {100, 0, 0, 1, 0, ""},
        {0, 20, 10, 1, 0, "[minmax]"},    {0, 20, 0, 1, 0, ""}, {0, 0, 0, 5, 0, "[limit]"},
    };
    // The other fields are filled with acceptable values, so a refusal can only come from the
    // case's own. Ignore size 50 is refused while 0 and 100 pass; minimum 20 fails against maximum
    // 10 but passes against 0, which counts as no maximum.
    for (const auto& c : cases) {
        COrderMsg o;
        o.Side = 'B';
        o.Tif = '0';
        o.Qty = 100;
        o.Sym = "IBM";
        o.Acct = "A";
        o.Dest = "BAML";
        o.Strategy = "VWAP";
        o.IgnorePrintsSize = c.ignoreSize;
        o.MinPctVolume = c.minVol;
        o.MaxPctVolume = c.maxVol;
        o.PriceType = c.priceType;
        o.LmtPrice = c.limit;
        std::string error;
        EXPECT_EQ(CheckOrder(o, AoeTestContext(), error), std::string(c.error).empty()) << c.error;
        EXPECT_EQ(error, c.error);
    }
    // Side, symbol and quantity stay unset here: CheckDestStrategy looks at the destination and
    // strategy pair and the volume it needs, not at the general fields.
    COrderMsg o;
    o.Dest = std::string(AlgoName(4827));
    o.Strategy = std::string(AlgoName(4855));
    std::string error;
    EXPECT_FALSE(CheckDestStrategy(o, AoeTestContext(), error));
    EXPECT_EQ(error, "[" + o.Dest + " " + o.Strategy + " needs a volume]");
    o.MaxPctVolume = 5;
    EXPECT_TRUE(CheckDestStrategy(o, AoeTestContext(), error));
}

TEST(AoeSend, MinimumQuantityIsTheOrdersOwnWhereItsCellIsOpen)
{
    CAoeRow row = SendRowOf(std::string(AlgoName(4826)), std::string(AlgoName(4850)));
    // This pair opens the minimum quantity cell, so its text reaches the order and keepMin turns
    // true; with BAML and VWAP above it stayed false.
    row.Text[ColMinQty] = "300";
    Built b;
    BuildAndCheck(row, b);
    EXPECT_TRUE(b.keepMin);
    EXPECT_EQ(b.order.MinQty, 300);
}
