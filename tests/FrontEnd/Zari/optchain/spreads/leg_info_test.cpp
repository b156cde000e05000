// The saved spread leg's two layouts: round trips, the mends a read applies to old lines, and
// names holding the separator, which would shift every later field.
#include "FrontEnd/Zari/optchain/spreads/OcLegInfo.h"

#include <gtest/gtest.h>

namespace {

using tvl::optchain::spreads::CLegInfo;

// Checks the text forms in which spreads are saved, first one leg and then a whole list. The leg
// tests format a sample, parse the text and format it again, so one comparison covers all the
// fields written. The list test saves a spread from one model, loads it into another with quotes
// found by a callback, and expects a second save to give the same text.
CLegInfo SampleLeg()
{
    CLegInfo l;
    l.SpreadNo = 2;
    l.Side = 'B';
    l.Qty = 3;
    l.SpreadType = 40913;
    l.Name = "VERTICAL";
    l.Underlying = "IBM";
    l.Account = "DEMO-MARGIN";
    l.Destination = "OPAL";
    l.Tif = "D";
    l.Price = "(Ask)-0.05";
    l.LegSide = 'S';
    l.LegOpenClose = 'O';
    l.LegRatio = 1;
    l.LegSymbol = "IBM 270115C00180000.O";
    return l;
}

TEST(LegInfo, LayoutsRoundTrip)
{
    const CLegInfo l = SampleLeg();
    // The line starts with the spread number and ends with leg kind, quantity and type. The record
    // below starts with the type, has neither spread number nor side, and ends with "~". Unset
    // fields stay as empty places, so the later ones keep their position.
    EXPECT_EQ(l.FormatLine(','), "2,VERTICAL,B,IBM,DEMO-MARGIN,OPAL,D,(Ask)-0.05,,,S,O,1,IBM 270115C00180000.O,0,3,40913,");
    EXPECT_EQ(l.FormatRecord(';'), "40913;VERTICAL;IBM;3;DEMO-MARGIN;OPAL;D;(Ask)-0.05;;;S;O;1;IBM 270115C00180000.O;0;~");
    CLegInfo a, b;
    a.ParseLine(l.FormatLine(','), ',');
    b.ParseRecord(l.FormatRecord(';'), ';');
    EXPECT_EQ(a.FormatLine(','), l.FormatLine(','));
    EXPECT_EQ(b.FormatRecord(';'), l.FormatRecord(';'));
    EXPECT_EQ(b.SpreadNo, 0) << "layout 2 carries no spread number";
}

TEST(LegInfo, ReadingMendsOldLines)
{
    CLegInfo l;
    // Leg kind, quantity and type are all 0 at the end of this line. The quantity becomes 1, the
    // side S picks the type, and the symbol gains its class; the empty open/close field reads as
    // 0.
    l.ParseLine("1,MINE,S,IBM,A,OPAL,D,1.00,,,B,,1,IBM 270115C00180000,0,0,0", ',');
    EXPECT_EQ(l.Qty, 1);
    EXPECT_EQ(l.SpreadType, 40937) << "a sell spread without a type is a sell CUSTOM";
    EXPECT_EQ(l.LegSymbol, "IBM 270115C00180000.O");
    EXPECT_EQ(l.LegOpenClose, 0);
    CLegInfo stock;
    // Kind 2 marks the stock leg, so IBM stays as it is.
    stock.ParseLine("1,MINE,B,IBM,A,OPAL,D,1.00,,,B,,100,IBM,2,1,40908", ',');
    EXPECT_EQ(stock.LegSymbol, "IBM") << "stock legs get no option class";
    EXPECT_EQ(stock.LegKind, 2);
}

TEST(LegInfo, SeparatorInAFieldDoesNotFit)
{
    CLegInfo l = SampleLeg();
    EXPECT_TRUE(l.FieldsFit(','));
    l.Name = "My, spread";
    EXPECT_FALSE(l.FieldsFit(','));
    EXPECT_TRUE(l.FieldsFit(';'));
    // The first character of the setting is the separator, and an empty setting gives the comma.
    EXPECT_EQ(CLegInfo::Separator(""), ',');
    EXPECT_EQ(CLegInfo::Separator(";x"), ';');
}

} // namespace

#include "FrontEnd/Zari/optchain/spreads/OcSpreadList.h"
#include "tests/FrontEnd/Zari/optchain/spreads/SpreadLegs.h"

namespace {

struct ListNoPositions : tvl::optchain::IOcSpreadHost {
    long long PositionQty(const std::string&, const std::string&, char) override { return 0; }
    void RequestLegQuote(const std::string&, const std::string&) override {}
};

TEST(SpreadListSetting, SpreadsComeBackWithTheirLegsAndQuotes)
{
    using namespace tvl::optchain;
    ListNoPositions host;
    COcSpreadModel saved(host);
    octest::SpreadMaker maker;
    octest::LegSpec call, stock;
    call.strike = 150;
    stock.stock = true;
    stock.locked = true;
    stock.ratio = 100;
    COcSpread s = maker.Make(40908, {call, stock});
    // Make sets the quotes but no symbol keys, so they are filled in here: options with ".O", the
    // stock bare.
    for (COcLeg& l : s.Legs)
        l.Record->SymbolKey = l.Record->Quote->Sym + (l.Stock ? "" : ".O");
    // Changes the side Make gave, so a load that fell back to buy would be noticed.
    s.Legs[0].Side = kSellText;
    s.Legs[0].OpenClose = kCloseText;
    s.Name = "MY CC";
    s.Account = "A1";
    s.Dest = "OPTX";
    s.Tif = "D";
    s.Qty = 2;
    s.Price = "(Bid)";
    // The row is added first for its index, then replaced whole. The spread is moved from here, so
    // later steps work on the model's row.
    saved.Spread(saved.AddSpreadRow(40908)) = std::move(s);
    bool fits = false;
    const std::string text = spreads::SaveSpreadList(saved, ',', &fits);
    EXPECT_TRUE(fits);

    COcSpreadModel loaded(host);
    // Finds a record by its symbol with or without the class, and gives null for an unknown one.
    // The pointers lead into the maker's deque.
    auto find = [&](const std::string& sym) -> CQuoteInfo* {
        for (CQuoteInfo& q : maker.quotes)
            if (q.Sym == sym || q.Sym + ".O" == sym)
                return &q;
        return nullptr;
    };
    ASSERT_EQ(spreads::LoadSpreadList(loaded, text, ',', find), 1);
    const COcSpread& back = loaded.Spread(0);
    EXPECT_EQ(back.Name, "MY CC");
    EXPECT_EQ(back.Qty, 2);
    EXPECT_EQ(back.Account, "A1");
    EXPECT_EQ(back.Price, "(Bid)");
    ASSERT_EQ(back.Legs.size(), 2u);
    EXPECT_EQ(back.Legs[0].Side, kSellText);
    EXPECT_EQ(back.Legs[0].OpenClose, kCloseText);
    EXPECT_NE(back.Legs[0].Record->Quote, nullptr);
    EXPECT_TRUE(back.Legs[1].Stock);
    EXPECT_TRUE(back.Legs[1].Locked);
    EXPECT_EQ(back.Legs[1].Ratio, 100);
    // Saving again also covers the fields not compared above. The flag may be null when the caller
    // does not need it.
    EXPECT_EQ(spreads::SaveSpreadList(loaded, ',', nullptr), text);

    // A name holding the separator leaves that spread out instead of shifting its fields.
    saved.Spread(0).Name = "MY, CC";
    // It was the only spread, so leaving it out gives an empty text, and the flag reports that
    // something did not fit.
    EXPECT_EQ(spreads::SaveSpreadList(saved, ',', &fits), "");
    EXPECT_FALSE(fits);
}

} // namespace
