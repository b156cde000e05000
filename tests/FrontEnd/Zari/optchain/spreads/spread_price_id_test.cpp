// A spread's net bid/ask and mid from its legs, and the identifier text its order carries: the
// goldens, mirror images, stock legs and the strike lists that must not run together.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadId.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadPricing.h"
#include "tests/FrontEnd/Zari/optchain/spreads/SpreadLegs.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::optchain;
using octest::LegSpec;

// With mult left at 0 the prices are netted as they stand, as the first case below shows.
LegSpec PricedLeg(int side, double bid, double ask, double mult = 0, bool stock = false, bool locked = false)
{
    LegSpec l;
    l.side = side;
    l.bid = bid;
    l.ask = ask;
    l.mult = mult;
    l.stock = stock;
    l.locked = locked;
    return l;
}

TEST(SpreadPricing, NetBidAskAndMid)
{
    octest::SpreadMaker m;
    // The net bid sells what was bought at its bid and buys back what was sold at its ask: 1.00 -
    // 0.45 = 0.55. The net ask is the reverse, 1.10 - 0.40 = 0.70.
    const auto a = spreads::UpdateSpreadMarket(m.Make(40913, {PricedLeg(kBuyText, 1.00, 1.10), PricedLeg(kSellText, 0.40, 0.45)}));
    EXPECT_EQ(a.BidAskText, "0.55/0.70");
    EXPECT_EQ(a.MidText, "0.625");

    // Mixed option multipliers divide by 100.
    const auto b = spreads::UpdateSpreadMarket(m.Make(40913, {PricedLeg(kBuyText, 1.00, 1.10, 100), PricedLeg(kSellText, 0.40, 0.50, 10)}));
    // In numbers, the bid is (100 - 5) / 100 = 0.95 and the ask (110 - 4) / 100 = 1.06.
    EXPECT_NEAR(b.Bid, (100 * 1.00 - 10 * 0.50) / 100, 1e-12);
    EXPECT_NEAR(b.Ask, (100 * 1.10 - 10 * 0.40) / 100, 1e-12);

    // A locked stock leg counts for nothing; an unlocked one in shares.
    const auto c = spreads::UpdateSpreadMarket(
        m.Make(40908, {PricedLeg(kSellText, 2.00, 2.10), PricedLeg(kBuyText, 50, 50.1, 0, true, true)}));
    // Only the sold call is left, so its ask and bid change places and sign.
    EXPECT_EQ(c.BidAskText, "-2.10/-2.00");
    LegSpec shares = PricedLeg(kBuyText, 50, 50.10, 0, true);
    // A hundred shares weigh as much as one option: 50 - 2.10 = 47.90 and 50.10 - 2.00 = 48.10.
    shares.ratio = 100;
    const auto d = spreads::UpdateSpreadMarket(m.Make(40908, {PricedLeg(kSellText, 2.00, 2.10), shares}));
    EXPECT_EQ(d.BidAskText, "47.90/48.10");
}

TEST(SpreadPricing, OnlyAStockLegQuotedShowsNoPrice)
{
    octest::SpreadMaker m;
    LegSpec open;
    open.quoted = false;
    const auto r = spreads::UpdateSpreadMarket(m.Make(40908, {open, PricedLeg(kBuyText, 50, 50.1, 0, true)}));
    EXPECT_FALSE(r.Priced);
    // The text stays empty, because the stock's price alone would pass for the price of the
    // spread.
    EXPECT_EQ(r.BidAskText, "");
}

// The expiry goes into the identifier as month, day and two-digit year without a leading zero on
// the month: 20180119 becomes 11918 and 20181221 becomes 122118.
LegSpec IdLeg(int side, char pc, double k, int ratio = 1, const char* exp = "20180119")
{
    LegSpec l;
    l.side = side;
    l.pc = pc;
    l.strike = k;
    l.ratio = ratio;
    l.expiry = exp;
    return l;
}

TEST(SpreadId, GoldensAndMirrors)
{
    octest::SpreadMaker m;
    auto id = [&](int type, std::initializer_list<LegSpec> legs) {
        COcSpread s = m.Make(type, legs);
        s.Account = "A1";
        return spreads::BuildSpreadId(s);
    };
    EXPECT_EQ(id(40913, {IdLeg(kBuyText, 'C', 150), IdLeg(kSellText, 'C', 155)}), "XYZ_K_A1_1-1_11918C150-155_BS_SB");
    // The sell vertical has the same identifier as the buy vertical above, because the sides and
    // their mirror image are both written, in an order that does not depend on which one was
    // traded.
    EXPECT_EQ(id(40924, {IdLeg(kSellText, 'C', 150), IdLeg(kBuyText, 'C', 155)}), "XYZ_K_A1_1-1_11918C150-155_BS_SB");
    EXPECT_EQ(id(40905, {IdLeg(kBuyText, 'C', 40), IdLeg(kSellText, 'C', 50, 2), IdLeg(kBuyText, 'C', 60)}),
              "XYZ_B_A1_1-2-1_11918C40-50-60_BSB_SBS");
    // Legs that differ in expiry and type have both written out, 11918 and 122118, then C and P,
    // before the strikes. A whole strike loses its decimals and 22.5 keeps them.
    EXPECT_EQ(id(40913, {IdLeg(kBuyText, 'C', 22.5), IdLeg(kSellText, 'P', 150.0, 1, "20181221")}),
              "XYZ_K_A1_1-1_11918122118CP22.5-150_BS_SB");
    // The legs are taken in symbol order, the stock leg marked where it falls.
    LegSpec stock;
    stock.stock = true;
    stock.ratio = 100;
    EXPECT_EQ(id(40908, {IdLeg(kSellText, 'C', 55), stock}), "XYZ_F_A1_E100-1_11918C55_BS_SB");
    LegSpec open;
    open.quoted = false;
    // With no quoted leg there is nothing to name, and only the separators remain.
    EXPECT_EQ(id(40913, {open, open}), "__");
}

TEST(SpreadId, StrikeListsDoNotRunTogether)
{
    octest::SpreadMaker m;
    // Written one after the other without a separator, 15 and 155 give 15155, and so do 151 and
    // 55. The two spreads are otherwise alike, so the strikes alone must tell them apart.
    COcSpread a = m.Make(40913, {IdLeg(kBuyText, 'C', 15), IdLeg(kSellText, 'C', 155)});
    COcSpread b = m.Make(40913, {IdLeg(kBuyText, 'C', 151), IdLeg(kSellText, 'C', 55)});
    EXPECT_NE(spreads::BuildSpreadId(a), spreads::BuildSpreadId(b));
}

} // namespace
