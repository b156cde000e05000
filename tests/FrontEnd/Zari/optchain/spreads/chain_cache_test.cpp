// The spread pane's chain cache: one request per underlying (again after the retry time), the
// reply kept once, choices sorted by date and strike value, legs resolved by their texts, and
// snapshots that resolve legs (never an expired option's).
#include "FrontEnd/Zari/optchain/spreads/OcChainCache.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "tests/FrontEnd/Zari/optchain/spreads/SpreadLegs.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::optchain;
using namespace tvl::optchain::spreads;

// Follows a chain from the request through the stored reply to the legs that read it. StoreXyz
// plays the reply; tests that need a chain call it first, then add a spread row to the model and
// let the cache fill or resolve its legs. The position host reports zero and drops quote requests,
// so a leg's quote can only come from the records a test supplies.
struct CacheNoPositions : IOcSpreadHost {
    long long PositionQty(const std::string&, const std::string&, char) override { return 0; }
    void RequestLegQuote(const std::string&, const std::string&) override {}
};

ChainCacheHost TestCacheHost()
{
    ChainCacheHost h;
    // Makes the key a leg is known by: symbol "XYZ1 260220C00022500" with class 'O' becomes "XYZ1
    // 260220C00022500.O".
    h.JoinSymbol = [](const std::string& root, char cls) { return root + "." + cls; };
    // An adjusted series is listed under root "XYZ1".
    h.OptionRoot = [](const std::string& sym) { return sym.substr(0, sym.find(' ')); };
    return h;
}

void AddSeries(CQuoteRplyMsg& r, const std::string& sym, const std::string& date, char pc, double k)
{
    auto* i = new CQuoteItem;
    i->Sym = sym;
    i->Market = 'O';
    i->Maturity = date;
    i->PutCall = pc;
    i->StrikePrice = k;
    r.AddQuoteItem(i);
}

struct ChainCache : ::testing::Test {
    // Declared before the model that is built on it: members are constructed in this order and
    // destroyed in reverse.
    CacheNoPositions host;
    COcSpreadModel model{host};
    COcChainCache cache{TestCacheHost()};
    void StoreXyz()
    {
        CQuoteRplyMsg r;
        r.Underlying = "XYZ";
        // The series are out of order on purpose of the sort check: as text "100.00" would come
        // before "5.00". One has the root XYZ1, and the 5 strike is listed as both call and put on
        // the same date.
        AddSeries(r, "XYZ 260220C00100000", "20260220", 'C', 100);
        AddSeries(r, "XYZ 260220C00005000", "20260220", 'C', 5);
        AddSeries(r, "XYZ1 260220C00022500", "20260220", 'C', 22.5);
        AddSeries(r, "XYZ 260220P00005000", "20260220", 'P', 5);
        AddSeries(r, "XYZ 251219C00005000", "20251219", 'C', 5);
        AddSeries(r, "XYZ 260116C00050000", "20260116", 'C', 50);
        // A failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(cache.Store(r));
    }
};

TEST_F(ChainCache, OneRequestPerUnderlyingUntilTheRetryTime)
{
    EXPECT_TRUE(cache.TakeRequest("XYZ", 1000));
    EXPECT_FALSE(cache.TakeRequest("XYZ", 2000)) << "a second spread on XYZ sends nothing";
    // The wait counts from the request sent at 1000; the refused try at 2000 must not start it
    // again.
    EXPECT_TRUE(cache.TakeRequest("XYZ", 1000 + kChainRetryMs)) << "an unanswered request goes again";
    StoreXyz();
    EXPECT_FALSE(cache.TakeRequest("XYZ", 1000 + 3 * kChainRetryMs));
    CQuoteRplyMsg again;
    again.Underlying = "XYZ";
    // This second reply holds no series, so taking it would empty the chain; the size of six below
    // shows that the first one stayed.
    EXPECT_FALSE(cache.Store(again)) << "a cached chain is kept";
    EXPECT_EQ(cache.Find("XYZ")->size(), 6u);

    CQuoteRqstMsg rqst;
    FillChainRequest(rqst, "XYZ");
    EXPECT_EQ(rqst.RqstId, -4);
    // One reply is kept for good, so the request asks for a snapshot and does not register for
    // updates.
    EXPECT_TRUE(rqst.SnapQuote);
    EXPECT_FALSE(rqst.Registering);
    EXPECT_EQ(rqst.SpecialInst, 2);
    EXPECT_EQ(rqst.Instrument, 'O');
}

TEST_F(ChainCache, ChoicesSortByDateAndStrikeValue)
{
    StoreXyz();
    // Strikes are those of the given expiry only, calls and puts together: 5.00 appears once
    // although both are listed, and 50.00 is missing because it belongs to January. The strike
    // under the other root carries that root in its text.
    const LegChoices c = BuildLegChoices(*cache.Find("XYZ"), "Feb 20, 26", "22.50 (XYZ1)");
    EXPECT_EQ(c.Expiries, (std::vector<std::string>{"Dec 19, 25", "Jan 16, 26", "Feb 20, 26"}));
    EXPECT_EQ(c.Strikes, (std::vector<std::string>{"5.00", "22.50 (XYZ1)", "100.00"}));
    EXPECT_TRUE(c.StrikeFound);

    // A leg whose strike is not offered for its expiry loses it; a cached chain fills every leg.
    const int s = model.AddSpreadRow(40936);
    model.Spread(s).Underlying = "XYZ";
    model.AddLegsRow(s, 2, false, false);
    model.Spread(s).Legs[0].Expiry = "Jan 16, 26";
    model.Spread(s).Legs[0].Strike = "5.00";
    // Leg -1 stands for all legs of the spread. Leg 0 loses its 5.00, since January lists 50.00
    // alone, while leg 1, left untouched, still gets all three dates.
    ASSERT_TRUE(FillLegChoices(model, s, -1, cache));
    EXPECT_EQ(model.Spread(s).Legs[0].StrikeChoices, std::vector<std::string>{"50.00"});
    EXPECT_TRUE(model.Spread(s).Legs[0].Strike.empty());
    EXPECT_EQ(model.Spread(s).Legs[1].ExpiryChoices.size(), 3u);
    model.Spread(s).Underlying = "ABC";
    EXPECT_FALSE(FillLegChoices(model, s, -1, cache)) << "not cached: the chain is to be asked for";
}

TEST_F(ChainCache, EditedAndDroppedLegsFindTheirSeries)
{
    StoreXyz();
    const int s = model.AddSpreadRow(40936);
    model.Spread(s).Underlying = "XYZ";
    model.AddLegsRow(s, 1, false, false);
    COcLeg& l = model.Spread(s).Legs[0];
    l.Expiry = "Feb 20, 26";
    l.Strike = "22.50 (XYZ1)";
    l.CallPut = kCallText;
    // The strike text alone tells the XYZ1 series from one under the plain root, so the root in
    // brackets has to be read back.
    EXPECT_EQ(ResolveEditedLeg(model, s, 0, cache), "XYZ1 260220C00022500.O");
    EXPECT_TRUE(l.Unresolved) << "until its snapshot comes";
    l.CallPut = kPutText;
    EXPECT_EQ(ResolveEditedLeg(model, s, 0, cache), "") << "no such put";
    // The key of the call found before must go too, or the leg would show a put and still point at
    // the call.
    EXPECT_TRUE(l.Record->SymbolKey.empty());

    // The other direction: a symbol is given, and the leg's expiry, strike and call/put texts are
    // filled from its cached series.
    EXPECT_EQ(SetLegSymbol(model, s, 0, "XYZ 260220P00005000", "XYZ", cache), "XYZ 260220P00005000.O");
    EXPECT_EQ(l.Expiry, "Feb 20, 26");
    EXPECT_EQ(l.Strike, "5.00");
    EXPECT_EQ(l.CallPut, kPutText);
}

TEST_F(ChainCache, SnapshotsResolveLegsButNotExpiredOptions)
{
    octest::SpreadMaker maker;
    octest::LegSpec live, old, stock;
    // Lies before the 20260101 passed to ResolveLegQuotes below, while the default expiry of the
    // live leg lies after it.
    old.expiry = "20250117";
    stock.stock = true;
    CQuoteInfo& qLive = maker.Quote(live);
    CQuoteInfo& qOld = maker.Quote(old);
    CQuoteInfo& qStock = maker.Quote(stock);
    const int s = model.AddSpreadRow(40936);
    model.AddLegsRow(s, 3, true, false);
    // Options are keyed with their class, the stock by its bare symbol.
    const std::string keys[3] = {qLive.Sym + ".O", qOld.Sym + ".O", "XYZ"};
    for (int i = 0; i < 3; ++i) {
        COcLeg& l = model.Spread(s).Legs[static_cast<std::size_t>(i)];
        l.Record = std::make_unique<CSwRow>();
        l.Record->SymbolKey = keys[i];
    }
    // A marker text: resolving the stock quote must not overwrite it.
    model.Spread(s).Legs[2].Expiry = "kept";
    auto find = [&](const std::string& key) -> CQuoteInfo* {
        return key == keys[0] ? &qLive : key == keys[1] ? &qOld : key == keys[2] ? &qStock : nullptr;
    };
    EXPECT_TRUE(ResolveLegQuotes(model, find, "20260101", cache));
    const COcSpread& sp = model.Spread(s);
    EXPECT_EQ(sp.Legs[0].Record->Quote, &qLive);
    EXPECT_EQ(sp.Legs[0].Strike, "50.00");
    EXPECT_FALSE(sp.Legs[0].Unresolved);
    EXPECT_EQ(sp.Legs[1].Record->Quote, nullptr) << "an expired option resolves nothing";
    EXPECT_EQ(sp.Legs[2].Record->Quote, &qStock);
    EXPECT_EQ(sp.Legs[2].Expiry, "kept") << "a stock leg's cells stay";
    EXPECT_TRUE(model.UsesSymbol(keys[0]));
}

} // namespace
