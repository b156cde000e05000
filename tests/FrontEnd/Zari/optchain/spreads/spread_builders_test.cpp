// Spreads built from a focused option over a small chain (ABC, two expiries, strikes 40 to 55):
// which neighbours become legs, their sides and ratios, and the legs left open at the chain's edge.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/spreads/OcChainCache.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadBuilders.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadTypes.h"
#include "tests/FrontEnd/Zari/optchain/ChainFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::optchain;

// Builds spreads from one selected option and compares their legs in a short text form. SetUp
// gives a chain model its symbol, then the underlying's reply and then the list of sixteen series:
// two expiries, four strikes, call and put. Option finds a row in that chain, and Build passes it
// to the builder, which looks up the neighbours and adds the spread to the shared model.
struct BuilderSpreadHost : IOcSpreadHost {
    long long PositionQty(const std::string&, const std::string&, char) override { return 0; }
    void RequestLegQuote(const std::string&, const std::string&) override {}
};

struct SpreadBuilders : ::testing::Test {
    octest::FakeChainHost host;
    COcSettings settings;
    std::unique_ptr<COcChainModel> chain;
    BuilderSpreadHost spreadHost;
    COcSpreadModel model{spreadHost};
    spreads::SpreadDefaults defaults{"OPTX", "A1", "0"};

    void SetUp() override
    {
        host.AddUnderlying("ABC", 47.0);
        std::vector<std::string> listed;
        for (const char* exp : {"20260220", "20260320"})
            for (double k : {40.0, 45.0, 50.0, 55.0})
                for (char pc : {'C', 'P'})
                    listed.push_back(host.AddSeries(exp, pc, k));
        chain = std::make_unique<COcChainModel>(host, settings);
        chain->ChangeSymbol("ABC", false);
        auto u = octest::UnderlyingReply("ABC");
        chain->OnChainReply(*u);
        auto list = octest::ListReply("ABC", listed);
        chain->OnChainReply(*list);
    }
    const COcRow* Option(const char* exp, char pc, double k)
    {
        char buf[64];
        // Strike 45 of the February call gives "ABC 260220C00045000".
        std::snprintf(buf, sizeof buf, "ABC %s%c%08ld", std::string(exp).substr(2).c_str(), pc, static_cast<long>(k * 1000));
        // Tries the bare symbol, then the one with its class. The result is null when the chain
        // has neither.
        const COcRow* r = chain->FindOption(buf);
        return r ? r : chain->FindOption(std::string(buf) + ".O");
    }
    // The result refers to a row inside the model. Another Build adds a row and may move the
    // earlier ones, so finish with one spread before building the next.
    const COcSpread& Build(int type, const COcRow* sel, int legs = 0, bool stock = false)
    {
        spreads::COcChainLookup lookup(*chain);
        const int s = spreads::BuildSpreadFromSelection(model, lookup, type, sel, spreads::SpreadTypeName(type), "ABC",
                                                        defaults, legs, stock);
        return model.Spread(s);
    }
    // "B C 45 x1" per leg; "-" for an empty leg row.
    static std::vector<std::string> Legs(const COcSpread& s)
    {
        std::vector<std::string> out;
        for (const COcLeg& l : s.Legs) {
            // An empty leg shows as "-" whatever its side and ratio, so tests that care about
            // those check them on the leg itself.
            if (!l.Record || !l.Record->Quote) {
                out.push_back("-");
                continue;
            }
            const CQuoteInfo& q = *l.Record->Quote;
            // T stands for a side text that is neither plain buy nor plain sell. The stock leg of
            // 40917 gets it below, while that of 40919 is a plain S.
            const char side = l.Side == kBuyText ? 'B' : l.Side == kSellText ? 'S' : 'T';
            char buf[64];
            if (l.Stock)
                std::snprintf(buf, sizeof buf, "%c stock x%d", side, l.Ratio);
            else
                std::snprintf(buf, sizeof buf, "%c %c %g %s x%d", side, q.PutCall, q.StrikePrice, q.Maturity.substr(4).c_str(), l.Ratio);
            out.push_back(buf);
        }
        return out;
    }
};

using V = std::vector<std::string>;

TEST_F(SpreadBuilders, LegsPerTypeFromTheSelection)
{
    ASSERT_NE(Option("20260220", 'C', 45), nullptr);
    // The selection is the anchor, and neighbours are the next listed strikes or expiries. For
    // 40913 a call steps up, 45 to 50, and a put steps down, 45 to 40. For 40912 the selected 45
    // is no leg itself, only the strikes around it are. For 40910 the legs walk down from the
    // selection: from 55 all four exist, but from 50 the last would need a strike below 40 and
    // stays empty.
    struct Case {
        int type;
        char pc;
        double k;
        V legs;
    } cases[] = {
        {40913, 'C', 45, {"B C 45 0220 x1", "S C 50 0220 x1"}},
        {40913, 'P', 45, {"B P 45 0220 x1", "S P 40 0220 x1"}},
        {40915, 'P', 45, {"S P 40 0220 x1", "B P 45 0220 x2", "S P 50 0220 x1"}},
        {40917, 'C', 45, {"B C 45 0220 x1", "S P 40 0220 x1", "T stock x100"}},
        {40919, 'C', 50, {"B C 50 0220 x1", "S stock x100"}},
        {40910, 'C', 50, {"B C 50 0220 x1", "S C 45 0220 x1", "S P 40 0220 x1", "-"}},
        {40910, 'C', 55, {"B C 55 0220 x1", "S C 50 0220 x1", "S P 45 0220 x1", "B P 40 0220 x1"}},
        {40902, 'C', 45, {"S C 45 0220 x1", "B C 45 0320 x1"}},
        {40909, 'C', 45, {"B C 45 0220 x1", "S C 50 0320 x1"}},
        {40912, 'C', 45, {"B C 50 0220 x1", "B P 40 0220 x1"}},
        {40911, 'P', 50, {"B P 50 0220 x1", "B C 50 0220 x1"}},
        {40904, 'C', 45, {"S C 45 0220 x1", "B C 50 0220 x2"}},
    };
    for (const Case& c : cases) {
        const COcSpread& s = Build(c.type, Option("20260220", c.pc, c.k));
        EXPECT_EQ(Legs(s), c.legs) << c.type << " on " << c.pc << c.k;
        EXPECT_EQ(s.Price, spreads::IsBuyType(c.type) ? "Ask" : "Bid");
        // The type's own rule is asked only about a spread built as expected with all legs filled;
        // the 40910 case with an open leg is passed over.
        if (Legs(s) == c.legs && std::find(c.legs.begin(), c.legs.end(), "-") == c.legs.end())
            EXPECT_TRUE(spreads::LegsMatchType(s)) << "built " << c.type << " fits its own rule";
    }
}

TEST_F(SpreadBuilders, TopStrikeVerticalLeavesItsSecondLegOpen)
{
    // 55 is the highest listed strike, so a call has no next one. The second leg row is still
    // added, and the spread counts as incomplete until it is filled.
    const COcSpread& s = Build(40913, Option("20260220", 'C', 55));
    EXPECT_EQ(Legs(s), (V{"B C 55 0220 x1", "-"}));
    EXPECT_FALSE(s.Complete());
    EXPECT_EQ(s.Account, "A1");
    EXPECT_EQ(s.Dest, "OPTX");
    EXPECT_EQ(s.Name, "VERTICAL");
}

TEST_F(SpreadBuilders, CustomTakesTheSelectionEmptyLegsAndTheStock)
{
    // The selection counts as one of the four legs, so three empty ones follow. The stock comes on
    // top as a fifth, with ratio 1 and not 100.
    const COcSpread& s = Build(40936, Option("20260220", 'C', 45), 4, true);
    EXPECT_EQ(Legs(s), (V{"B C 45 0220 x1", "-", "-", "-", "B stock x1"}));
    EXPECT_EQ(s.Legs[2].Side, kBuyText);
}

TEST_F(SpreadBuilders, CustomFurtherRowsAreEmptyLegsOnTheSpreadSide)
{
    // Turns the returned reference back into a row index, because SetLegSymbol takes an index. It
    // relies on the spreads lying side by side in memory.
    const int s = static_cast<int>(&Build(40937, Option("20260220", 'C', 45), 3) - model.Spreads().data());
    spreads::ChainCacheHost h;
    h.JoinSymbol = [](const std::string& root, char cls) { return root + "." + cls; };
    spreads::COcChainCache cache{h};
    CQuoteRplyMsg r;
    r.Underlying = "ABC";
    // One series is enough, since both empty legs are set to the same put. This cache is separate
    // from the chain the spread was built from.
    auto* i = new CQuoteItem;
    i->Sym = "ABC 260220P00040000";
    i->Market = 'O';
    i->Maturity = "20260220";
    i->PutCall = 'P';
    i->StrikePrice = 40;
    r.AddQuoteItem(i);
    ASSERT_TRUE(cache.Store(r));
    // Leg 0 is the selection. The type is 40937, the sell CUSTOM, so the empty legs are sells,
    // where 40936 in the test above gives buys.
    for (int leg : {1, 2}) {
        const COcLeg& l = model.Spread(s).Legs[static_cast<std::size_t>(leg)];
        EXPECT_EQ(l.Side, kSellText);
        EXPECT_EQ(l.Ratio, 1);
        ASSERT_TRUE(l.Record) << "leg " << leg << " is an empty leg of the spread";
        EXPECT_EQ(spreads::SetLegSymbol(model, s, leg, "ABC 260220P00040000", "ABC", cache), "ABC 260220P00040000.O");
    }
}

TEST_F(SpreadBuilders, NoSpreadForAnIdThatIsNoType)
{
    spreads::COcChainLookup lookup(*chain);
    // The id lies between two valid types, 40902 and 40904, but is none itself. The refusal must
    // come before a row is added, so the count stays 0.
    EXPECT_EQ(spreads::BuildSpreadFromSelection(model, lookup, 40903, Option("20260220", 'C', 45), "x", "ABC", defaults), -1);
    EXPECT_EQ(model.Count(), 0);
}

} // namespace
