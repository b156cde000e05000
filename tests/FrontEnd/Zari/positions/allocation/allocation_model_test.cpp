// Tests of the trade allocation rules: the buy-to-cover split, trade rows and their averages, the
// line rules, the checks at OK, the two requests, and sending only with the server connection.
#include "FrontEnd/Zari/positions/allocation/AllocationModel.h"
#include "tests/FrontEnd/Zari/positions/requests/RecordingSender.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tvl::positions;

namespace {

// Tests the allocation model without a window. Texts answers for the resource strings the model
// asks for by id, while Trade and Line build complete inputs that a test then changes. The usual
// course is to hand the model pointers to trades, build the trade rows, add lines, and check
// quantities, messages or requests. Remaining quantity and average price are looked up by side
// text and symbol, so a line's strings have to match those of the row. BuildRequests moves the
// lines out of the model.
std::string Texts(int id)
{
    switch (id) {
    case 3232: return "Buy to Cover";
    case 2694: return "<None>";
    case 6416: return "<Several>";
    case 6422: return "Totals differ (template %s).";
    case 6355: return "Per Share";
    case 6356: return "Per Contract";
    case 7448: return "Gross";
    case 6384: return "/Sh";
    case 6383: return "/Ct";
    case 7454: return "Gr";
    case 6542: return "Open";
    case 6543: return "Close";
    // An id not listed comes back as a mark of its own, 3000 as #3000, so a wrong id shows up in a
    // failed comparison.
    default: return "#" + std::to_string(id);
    }
}

CTradeUpdateItem Trade(const std::string& sym, char side, int qty, double price, int order, const std::string& dest = "NSDQ")
{
    CTradeUpdateItem t;
    t.Sym = sym;
    t.Acct = "A1";
    t.Side = side;
    t.Qty = qty;
    t.ExecPrice = price;
    t.OrderRecordId = order;
    t.Dest = dest;
    // Trades count as cleared by default here, because uncleared ones are left out of the requests
    // unless the settings take them in.
    t.ClearFlag = true;
    return t;
}

AllocLineValues Line(const std::string& sideText, const std::string& sym, const std::string& acct, int qty)
{
    AllocLineValues v;
    v.sideText = sideText;
    v.sym = sym;
    v.acct = acct;
    v.qty = qty;
    v.price = 10;
    v.dest = "NSDQ";
    v.commName = "<None>";
    return v;
}

// Runs the same trades with the split on and off. It moves quantity between rows but leaves the
// total alone: 300 + 200 + 400 and 500 + 400 are both 900.
TEST(AllocationModel, BuyToCoverSplitAndAveragedRows)
{
    CTradeUpdateItem cover = Trade("IBM", 'B', 500, 100, 1);
    cover.CoverQty = 200;
    CTradeUpdateItem a = Trade("MSFT", 'S', 100, 10, 2);
    CTradeUpdateItem b = Trade("MSFT", 'S', 300, 11, 3, "ARCA");
    for (bool split : {true, false}) {
        AllocSettings s;
        s.autoBuyToCover = split;
        CAllocationModel m(Texts, s);
        m.SetTrades({&cover, &a, &b});
        m.BuildTradeRows();
        const auto& rows = m.Rows();
        ASSERT_EQ(rows.size(), split ? 3u : 2u);
        if (split) {
            EXPECT_EQ(rows[0].SideLabel, "BUY");
            EXPECT_EQ(rows[0].Qty, 300);
            EXPECT_EQ(rows[1].SideLabel, "Buy to Cover");
            EXPECT_EQ(rows[1].Qty, 200);
            EXPECT_EQ(cover.Qty, 500) << "the cache's trade stays as it was";
        } else {
            EXPECT_EQ(rows[0].Qty, 500);
        }
        const CTsSummaryRow& sell = rows.back();
        EXPECT_EQ(sell.Qty, 400);
        // The average is weighted by quantity: (100 x 10 + 300 x 11) / 400 = 4300 / 400 = 10.75,
        // where the plain mean would be 10.5. The two sells have different destinations, hence the
        // several text.
        EXPECT_DOUBLE_EQ(sell.AvgPrice, 10.75);
        EXPECT_EQ(sell.Dest, "<Several>");
        EXPECT_EQ(m.TradedTotal(), 900);
    }
}

TEST(AllocationModel, LinesAverageAndRemainingQuantity)
{
    CTradeUpdateItem t = Trade("IBM", 'B', 1000, 50, 1);
    CAllocationModel m(Texts, {});
    m.SetTrades({&t});
    m.BuildTradeRows();
    m.AddAllocLine(Line("BUY", "IBM", "X1", 300));
    m.AddAllocLine(Line("BUY", "IBM", "X2", 200));
    EXPECT_EQ(m.GetRemainingQty("BUY", "IBM"), 500);
    EXPECT_DOUBLE_EQ(m.GetAvgPrice("BUY", "IBM"), 50);
    // The lines now add up to 300 + 200 + 900 = 1400 of 1000, and the excess is reported as 0 left
    // rather than -400.
    m.AddAllocLine(Line("BUY", "IBM", "X3", 900));
    EXPECT_EQ(m.GetRemainingQty("BUY", "IBM"), 0) << "over-allocation fills in 0";
    EXPECT_DOUBLE_EQ(m.GetAvgPrice("SELL", "IBM"), 0);

    // The trades have no cover row, and the line is still taken. Its side is stored as 'B' plus a
    // cover flag, which LineSideText has to turn back into the text.
    AllocLineValues cvr = Line("Buy to Cover", "IBM", "X4", 10);
    cvr.boAcct = "<NONE>";
    cvr.byRate = true;
    cvr.commTypeText = "Gross";
    cvr.commRate = 2.5;
    cvr.marker = true;
    m.AddAllocLine(cvr);
    CTradeAllocItem& l = m.lines.back();
    EXPECT_EQ(l.Side, 'B');
    EXPECT_TRUE(l.Flags & kCoverFlag);
    EXPECT_FALSE(l.Flags & kMarkerFlag) << "no marker without station permission 30";
    EXPECT_TRUE(l.BoAcct.empty()) << "the none text in any case";
    EXPECT_EQ(l.CommType, 'G');
    // A line by rate keeps a commission type and no name; a line by name, as after the update
    // below, has type 0.
    EXPECT_TRUE(l.CommName.empty());
    EXPECT_EQ(m.LineSideText(l), "Buy to Cover");
    EXPECT_EQ(m.ValuesOf(l).commTypeText, "Gross");

    m.UpdateAllocLine(l, Line("SELL", "IBM", "X4", 10));
    EXPECT_EQ(l.Side, 'S');
    EXPECT_FALSE(l.Flags & kCoverFlag) << "another side clears the cover mark";
    EXPECT_EQ(l.CommType, 0);
}

TEST(AllocationModel, CommissionTypeTexts)
{
    CAllocationModel m(Texts, {});
    EXPECT_EQ(m.CommTypeToText('D', false), "Per Share");
    EXPECT_EQ(m.CommTypeToText('C', true), "/Ct");
    EXPECT_EQ(m.CommTypeToText(0, false), "");
    EXPECT_EQ(m.CommTypeFromText("/Sh"), 'D');
    EXPECT_EQ(m.CommTypeFromText("gross"), 0) << "exact texts only";
}

// Walks the OK check from no lines (6421) through 900 of 1000 (6422) to the same lines passing
// once the total is not enforced. The message gives the template's file name without its folder.
TEST(AllocationModel, ChecksAtOk)
{
    CTradeUpdateItem t = Trade("IBM", 'B', 1000, 50, 1);
    AllocSettings s;
    s.templatePath = "C:\\Alloc\\split.tpl";
    CAllocationModel m(Texts, s);
    m.SetTrades({&t});
    m.BuildTradeRows();
    EXPECT_EQ(m.CheckSend(), 6421);
    m.AddAllocLine(Line("BUY", "IBM", "X1", 900));
    EXPECT_EQ(m.CheckSend(), 6422);
    EXPECT_EQ(m.CheckText(6422), "Totals differ (template split.tpl).");
    m.settings.enforceTotal = false;
    EXPECT_EQ(m.CheckSend(), 0);
}

TEST(AllocationModel, RequestsSplitByInstrumentAndOnlyWithLines)
{
    CTradeUpdateItem eq = Trade("IBM", 'B', 100, 50, 7);
    eq.Currency = "USD";
    CTradeUpdateItem eq2 = Trade("IBM", 'B', 100, 50, 7);
    CTradeUpdateItem unclear = Trade("IBM", 'B', 100, 50, 9);
    unclear.ClearFlag = false;
    unclear.Acct = "A2";
    CTradeUpdateItem opt = Trade("IBM  270115C00050000", 'B', 5, 2, 8);
    opt.Instrument = 'O';
    opt.Underlying = "IBM";
    opt.StrikePrice = 50;
    opt.PutCall = 'C';

    CAllocationModel m(Texts, {});
    m.SetTrades({&eq, &eq2, &unclear, &opt});
    m.AddAllocLine(Line("BUY", "IBM", "X1", 200));
    // The line's symbol finds the option trade, which puts the line in the option request and
    // supplies its underlying and strike price.
    m.AddAllocLine(Line("BUY", "IBM  270115C00050000", "X2", 5));
    AllocOrigin origin{false, "TRD1", "MGR9"};
    AllocRequests r;
    m.BuildRequests(origin, r);
    EXPECT_TRUE(m.lines.empty()) << "the lines moved into the requests";
    EXPECT_EQ(r.equity.Instrument, 'E');
    EXPECT_EQ(r.equity.OrderRecordIdList, std::vector<int>{7}) << "each order once; uncleared trades left out";
    EXPECT_EQ(r.equity.Acct, "A1");
    EXPECT_EQ(r.equity.Source, 'S');
    EXPECT_EQ(r.equity.OriginPid, "TRD1");
    EXPECT_TRUE(r.equity.NewClear);
    ASSERT_EQ(r.equity.TradeAllocItemList.GetCount(), 1);
    EXPECT_EQ(r.equity.TradeAllocItemList.At(0)->Currency, "USD");
    ASSERT_EQ(r.option.TradeAllocItemList.GetCount(), 1);
    const CTradeAllocItem& ol = *r.option.TradeAllocItemList.At(0);
    EXPECT_EQ(ol.CoverUncover, 'U');
    EXPECT_EQ(ol.Underlying, "IBM");
    EXPECT_DOUBLE_EQ(ol.StrikePrice, 50);
    EXPECT_EQ(r.option.OrderRecordIdList, std::vector<int>{8});

    // The lines are gone after the first call, yet the order ids are collected from the trades
    // again, and order 9 now joins 7. With the origin's flag true, the source turns to 'M' and the
    // second pid is used.
    m.settings.nonClear = true;
    AllocRequests withUnclear;
    m.BuildRequests({true, "TRD1", "MGR9"}, withUnclear);
    EXPECT_EQ(withUnclear.equity.OrderRecordIdList, (std::vector<int>{7, 9}));
    EXPECT_EQ(withUnclear.equity.Source, 'M');
    EXPECT_EQ(withUnclear.equity.OriginPid, "MGR9");
}

// Building the requests empties the model's lines, so a Send without the connection must leave
// them in place for another try, here the very same call once the connection is back.
TEST(AllocationModel, SendsOnlyRequestsWithLinesAndKeepsLinesWithoutTheConnection)
{
    CTradeUpdateItem opt = Trade("IBM  270115C00050000", 'B', 5, 2, 8);
    opt.Instrument = 'O';
    CAllocationModel m(Texts, {});
    m.SetTrades({&opt});
    m.AddAllocLine(Line("BUY", "IBM  270115C00050000", "X2", 5));
    tvltest::RecordingSender sender;
    sender.connected = false;
    EXPECT_FALSE(m.Send(sender, 557, {}));
    EXPECT_EQ(m.lines.size(), 1u) << "nothing lost while the server is away";
    EXPECT_TRUE(sender.sent.empty());
    sender.connected = true;
    EXPECT_TRUE(m.Send(sender, 557, {}));
    ASSERT_EQ(sender.sent.size(), 1u) << "only the option request holds lines";
    EXPECT_EQ(sender.sent[0]->Instrument, 'O');
    EXPECT_EQ(sender.sent[0]->SourceThreadId, 557);
}

} // namespace

namespace {

// Each case breaks a fresh copy of a complete line and expects a message id and the control at
// fault. The first clears side and symbol together, which shows that the side is checked first;
// the last one passes, with both numbers 0.
TEST(AllocationModel, LineChecksInOrder)
{
    CAllocationModel m(Texts, {});
    AllocLineValues ok = Line("BUY", "IBM", "X1", 100);
    struct Case { std::function<void(AllocLineValues&)> spoil; int text; int ctrl; } cases[] = {
        {[](AllocLineValues& v) { v.sideText.clear(); v.sym.clear(); }, 6358, 1306},
        {[](AllocLineValues& v) { v.sym.clear(); }, 4667, 1008},
        {[](AllocLineValues& v) { v.acct.clear(); }, 3964, 1160},
        {[](AllocLineValues& v) { v.dest.clear(); }, 2896, 1162},
        {[](AllocLineValues& v) { v.qty = 0; }, 4453, 1307},
        {[](AllocLineValues& v) { v.price = 0; }, 4808, 1610},
        {[](AllocLineValues& v) { v.commName.clear(); }, 6359, 1753},
        {[](AllocLineValues& v) { v.byRate = true; }, 6360, 2280},
        {[](AllocLineValues& v) { v.byRate = true; v.commTypeText = "Gross"; }, 6361, 2278},
        {[](AllocLineValues& v) { v.byRate = true; v.commTypeText = "Gross"; v.commRate = 0.5; }, 0, 0},
    };
    for (const Case& c : cases) {
        AllocLineValues v = ok;
        c.spoil(v);
        int ctrl = 0;
        EXPECT_EQ(m.CheckLine(v, &ctrl), c.text);
        EXPECT_EQ(ctrl, c.ctrl);
    }
}

} // namespace
