// The send of prepared rows: the checks a row's order must pass, the automatic trailing stop, and
// the list of sent orders that the cancel button walks.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/desk/loe/model/LoeSend.h"
#include "msg/orders/OrderMsg.h"

#include <gtest/gtest.h>

using namespace tvl::loe;

namespace {

// Runs prepared rows through BuildRowOrder and then ValidateRow under made-up rules, and
// separately checks the sorted list of sent orders. The constructor leaves a quote, a rule set and
// one row that passes, so a test changes one thing and a refusal can be traced to that change. The
// message has to be built before it is checked, because ValidateRow judges the finished message
// together with the row's cell and the quote. Each test gets a fresh fixture, so changed rules do
// not reach the next one.
struct SendFixture : ::testing::Test {
    CLoeSendRules rules;
    CLoePriceContext prices;
    CQuoteInfo quote;
    CLoeRow row;
    SendFixture()
    {
        quote.Sym = "IBM";
        quote.Instrument = 'E';
        rules.IsAccount = [](const std::string& a) { return a == "ACC1"; };
        rules.SideCode = [](const std::string& s) { return s == "BUY" ? 'B' : 'S'; };
        // DAY gives the character '0', which is 48, while other texts give the number 0. That zero
        // is what the row with an empty time in force ends up with.
        rules.TifCode = [](const std::string& t) { return t == "DAY" ? '0' : 0; };
        // A stand-in for the gate's rule: a stop limit takes the second price as its limit.
        rules.ApplyPriceType = [](COrderMsg& o, const std::string& p, const std::string& type, double aux,
                                  const CQuoteInfo*) {
            o.PriceType = 5;
            // An empty price text becomes 0 through atof, and the current price is marked by -1,
            // so the two stay apart for the check.
            o.LmtPrice = p == "(Current)" ? -1 : std::atof(p.c_str());
            if (type == "STP LMT") {
                o.PriceType = 8;
                // The stop has to be copied before the limit is overwritten. With price 10.5 and
                // second price 0 this leaves stop 10.5 and limit 0, the refused stop limit case.
                o.StpPrice = o.LmtPrice;
                o.LmtPrice = aux;
            } else if (type == "T-STP") {
                o.PriceType = 1;
                o.OrderFlags |= 0x20000;
            }
        };
        row.Sym = "IBM";
        row.QtyText = "100";
        row.Cell.m_base = kFixed;
        row.Cell.m_priceText = "10.5";
        row.Cell.m_acct = "ACC1";
        row.Cell.m_dest = "NYSE";
        row.Cell.m_tifText = "DAY";
    }
    // A null q falls back to the fixture's quote, so a missing quote record cannot be tried
    // through this helper. The test for it calls ValidateRow directly.
    bool Passes(const CLoeRow& r, const CQuoteInfo* q = nullptr)
    {
        COrderMsg o;
        BuildRowOrder(r, "SELL", q ? q : &quote, rules, o);
        return ValidateRow(o, r.Cell, q ? q : &quote, rules, prices);
    }
};

} // namespace

TEST_F(SendFixture, ARowsOrderCarriesItsRuleTheListsSideAndTheWholeSymbol)
{
    // Only the row's symbol changes and the quote still says IBM, so the order's symbol must come
    // from the row, suffix included.
    row.Sym = "XYZ.B";
    COrderMsg o;
    BuildRowOrder(row, "SELL", &quote, rules, o);
    EXPECT_TRUE(o.IsReason(MsgReasons::Create));
    EXPECT_EQ(o.Sym, "XYZ.B");
    EXPECT_EQ(o.Side, 'S');
    EXPECT_EQ(o.Qty, 100);
    EXPECT_EQ(o.Acct, "ACC1");
    EXPECT_EQ(o.Dest, "NYSE");
    EXPECT_EQ(o.Tif, '0');
    EXPECT_EQ(o.PriceType, 5);
    EXPECT_DOUBLE_EQ(o.LmtPrice, 10.5);
}

TEST_F(SendFixture, EachCheckRefusesItsRow)
{
    struct Case {
        const char* what;
        void (*change)(CLoeRow&);
        bool passes;
    };
    const Case cases[] = {
        {"a sound row", [](CLoeRow&) {}, true},
        {"no quantity", [](CLoeRow& r) { r.QtyText = "0"; }, false},
        {"current price elsewhere", [](CLoeRow& r) { r.Cell.m_priceText = "(Current)"; }, false},
        {"current price to SWIPE", [](CLoeRow& r) { r.Cell.m_priceText = "(Current)"; r.Cell.m_dest = "SWIPE"; }, true},
        {"no price", [](CLoeRow& r) { r.Cell.m_priceText = ""; }, false},
        {"blank symbol", [](CLoeRow& r) { r.Sym = "  "; }, false},
        {"unknown account", [](CLoeRow& r) { r.Cell.m_acct = "OTHER"; }, false},
        {"account with blanks", [](CLoeRow& r) { r.Cell.m_acct = " ACC1 "; }, true},
        {"no destination", [](CLoeRow& r) { r.Cell.m_dest = " "; }, false},
        {"no time in force", [](CLoeRow& r) { r.Cell.m_tifText = ""; }, false},
        {"stop limit without limit", [](CLoeRow& r) { r.Cell.m_typeText = "STP LMT"; }, false},
        {"stop limit at 10.50", [](CLoeRow& r) { r.Cell.m_typeText = "STP LMT"; r.Cell.m_auxPrice = 10.5; }, true},
        {"a stale number", [](CLoeRow& r) { r.Cell.m_stale = true; }, false},
        {"an auction price without its record", [](CLoeRow& r) { r.Cell.m_base = kAuctionFirst; }, false},
    };
    for (const Case& c : cases) {
        // Each case changes its own copy, so the changes do not add up.
        CLoeRow r = row;
        c.change(r);
        EXPECT_EQ(Passes(r), c.passes) << c.what;
    }
    COrderMsg o;
    BuildRowOrder(row, "SELL", nullptr, rules, o);
    EXPECT_FALSE(ValidateRow(o, row.Cell, nullptr, rules, prices)) << "no quote record";
}

TEST_F(SendFixture, AutomaticTrailingStopsMarkOrdersThatHaveNoTrailOfTheirOwn)
{
    rules.AutoTstp = true;
    rules.TrailAmt = 0.25;
    rules.TrailInc = 0.05;
    COrderMsg off;
    BuildRowOrder(row, "SELL", &quote, rules, off);
    EXPECT_EQ(off.OrderFlags & 0x40000, 0) << "the station offers no trailing stops";
    // Both switches are needed: AutoTstp alone left the flag clear above.
    rules.StationTrails = true;
    COrderMsg o;
    BuildRowOrder(row, "SELL", &quote, rules, o);
    EXPECT_EQ(o.OrderFlags & 0x40000, 0x40000);
    EXPECT_DOUBLE_EQ(o.TrailAmt, 0.25);
    CLoeRow trail = row;
    // This type already sets flag 0x20000 in ApplyPriceType, so the automatic mark 0x40000 must
    // stay off.
    trail.Cell.m_typeText = "T-STP";
    COrderMsg t;
    BuildRowOrder(trail, "SELL", &quote, rules, t);
    EXPECT_EQ(t.OrderFlags & 0x40000, 0);
}

TEST(LoeSentOrders, AreKeptHighestFirstAndCancelledLowestFirst)
{
    CSentOrders sent;
    sent.Add(105, "A", "IBM");
    sent.Add(101, "A", "MSFT");
    sent.Add(103, "A", "XYZ");
    // Record id 0 is kept in the list, at the end, but CancelOrder leaves it out.
    sent.Add(0, "A", "ZERO");
    std::vector<int> ids;
    for (const ORDERINFO& e : sent.Entries())
        ids.push_back(e.RecordId);
    EXPECT_EQ(ids, (std::vector<int>{105, 103, 101, 0}));
    ids.clear();
    for (const ORDERINFO& e : sent.CancelOrder())
        ids.push_back(e.RecordId);
    EXPECT_EQ(ids, (std::vector<int>{101, 103, 105}));
    sent.OnUpdate(103, 2, true);   // still open
    EXPECT_EQ(sent.Entries().size(), 4u);
    // Same id and same second argument as the call before; only the last argument differs, and it
    // alone removes the entry.
    sent.OnUpdate(103, 2, false);  // an account this trader does not hold
    EXPECT_EQ(sent.Entries().size(), 3u);
    sent.OnUpdate(105, 5, true);   // cancelled
    ASSERT_EQ(sent.Entries().size(), 2u);
    EXPECT_EQ(sent.Entries()[0].RecordId, 101);
}
