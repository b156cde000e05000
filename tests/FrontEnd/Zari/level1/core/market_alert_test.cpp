// Market alerts on the Level 1 row: which alerts belong to the window's quote, and the code each
// alert sets (the first matching step only, the other codes kept).
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/level1/core/L1MarketAlert.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "msg/marketdata/alert/Alert2Msg.h"

#include <gtest/gtest.h>

namespace {

CAlert2Msg Alert(std::uint32_t flags, char side = 0, char type = 0)
{
    CAlert2Msg a;
    a.Sym = "IBM";
    a.Source = "N";
    a.AlertTypes[0] = flags;
    a.Code24 = side;
    a.Code25 = type;
    return a;
}

TEST(MarketAlert, BelongsToTheQuoteBySymbolMarketAndPermission)
{
    CQuoteInfo q;
    q.Sym = "IBM";
    q.Market = 'N';
    CAlert2Msg a = Alert(0x1);
    EXPECT_TRUE(L1AlertForQuote(a, &q, false)) << "bit 127 needs no permission";
    EXPECT_FALSE(L1AlertForQuote(a, nullptr, true)) << "no quote yet";
    a.QuoteEntitlement0 = 5;
    EXPECT_FALSE(L1AlertForQuote(a, &q, false));
    EXPECT_TRUE(L1AlertForQuote(a, &q, true));
    a.Source = "Q";
    EXPECT_FALSE(L1AlertForQuote(a, &q, true)) << "another market's alert";
    a.Source = "N";
    a.Sym = "IBMX";
    EXPECT_FALSE(L1AlertForQuote(a, &q, true));
    // the composite quote goes by its listing exchange
    a.Sym = "IBM";
    q.Market = '*';
    q.ListingExch = "N";
    EXPECT_TRUE(L1AlertForQuote(a, &q, true));
    q.ListingExch = "Q";
    EXPECT_FALSE(L1AlertForQuote(a, &q, true));
}

TEST(MarketAlert, FirstMatchingStepSetsOnlyItsCode)
{
    CSwRow row;
    L1ApplyAlertMsg(row, Alert(0x2)); // sell imbalance
    EXPECT_EQ(row.BuySellInd, 2);
    L1ApplyAlertMsg(row, Alert(0x1u << 14)); // day buy, imbalance kept
    EXPECT_EQ(row.DayInd, 1);
    EXPECT_EQ(row.BuySellInd, 2);
    L1ApplyAlertMsg(row, Alert(0x3 << 2)); // event kind 3
    EXPECT_EQ(row.EventKind, 3);
    L1ApplyAlertMsg(row, Alert(0x20)); // indicative opening
    EXPECT_EQ(row.OpeningInd, 1);

    CSwRow other;
    // news wins over everything else in the same alert
    L1ApplyAlertMsg(other, Alert(0x80 | 0x1 | 0x20));
    EXPECT_TRUE(other.News);
    EXPECT_EQ(other.BuySellInd, 0);
    EXPECT_EQ(other.OpeningInd, 0);
    // an opening imbalance sets the open side, not the buy/sell code nor the later steps
    L1ApplyAlertMsg(other, Alert(0x1 | 0x20, 'B', 'O'));
    EXPECT_EQ(other.OpenSide, 1u);
    EXPECT_EQ(other.BuySellInd, 0);
    EXPECT_EQ(other.OpeningInd, 0);
    // the day step comes before the event kind
    L1ApplyAlertMsg(other, Alert((0x2u << 14) | (0x5 << 2)));
    EXPECT_EQ(other.DayInd, 2);
    EXPECT_EQ(other.EventKind, 0);
}

} // namespace

// The row's linked market record: found under the quote's symbol and market code, its status code
// marks a short-sale restriction, and its two prices fill columns 22 and 23 (0 shows nothing).
TEST(MarketAlert, LinkedRecordGivesTheRestrictionAndTheTwoPriceColumns)
{
    CQuoteInfo q;
    q.Sym = "IBM";
    q.Market = '*';
    q.ListingExch = "N";
    EXPECT_EQ(L1MarketRecordKey(q), "IBM_N") << "the key the cache files the alert under";

    CSwRow row;
    row.Symbol = "IBM";
    row.Quote = &q;
    EXPECT_FALSE(L1ShortSaleRestricted(row)) << "no linked record";
    CL1QuoteFormat fmt;
    EXPECT_EQ(L1QuoteCellText(row, 22, fmt), "");

    CMdxInfo record;
    row.Mdx = &record;
    for (const auto& [code, restricted] : {std::pair{0, false}, {1, false}, {2, true}, {3, true}, {4, false},
                                           {5, true}, {6, false}, {7, false}}) {
        record.StatusCode = code;
        EXPECT_EQ(L1ShortSaleRestricted(row), restricted) << "status " << code;
    }

    record.ThirdPrice = 10.5;
    record.FourthPrice = 0.0;
    EXPECT_EQ(L1QuoteCellText(row, 22, fmt), "10.50");
    EXPECT_EQ(L1QuoteCellText(row, 23, fmt), "") << "a price of 0 is left empty";
    record.FourthPrice = 10.25;
    EXPECT_EQ(L1QuoteCellText(row, 23, fmt), "10.25");
    row.Permitted2 = false;
    EXPECT_EQ(L1QuoteCellText(row, 22, fmt), "") << "the columns need the second permission";
}
