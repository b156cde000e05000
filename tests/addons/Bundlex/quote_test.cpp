// The stock list's quotes: snapshots and updates into each line's Quote, the price maps, and the
// paint of the marked cells with the price and volume formats.
#include "addons/Bundlex/core/QuoteDisplay.h"

#include <gtest/gtest.h>

using namespace tvl::bundlex;

namespace {

struct NoQuotes : QuoteRegistry {
    void RegisterQuote(const std::string&) override {}
    void DeregisterAllQuotes() override {}
};

StockList TwoIbmLines() {
    StockList list;
    NoQuotes none;
    list.Load({{1, "IBM", "ARCA", 100, std::nullopt}, {2, "MSFT", "ARCA", 100, std::nullopt},
               {3, "ibm", "ARCA", 100, std::nullopt}},
              nullptr, none);
    return list;
}

} // namespace

TEST(QuoteDisplay, SnapshotFillsEveryLineOfTheSymbolAndTheMaps) {
    StockList list = TwoIbmLines();
    QuoteDisplay quotes;
    QuoteSnapValues snap;
    snap.symbol = "IBM";
    // A last of -1 beside a close of 10 splits the results: the price map falls back to 10, while
    // the cells show 0.00, a change of 0 - 10 = -10.00 and -100.00 percent.
    snap.last = -1;
    snap.close = 10;
    snap.bid = 9.5;
    snap.cumVolume = 1234567;
    quotes.OnSnap(list.g_cQuoteRows, snap);
    EXPECT_DOUBLE_EQ(quotes.g_cLastPrices.at("ibm"), 10);
    // The snapshot marks cells and Paint turns the marks into text, so Paint has to run before the
    // cells are read.
    EXPECT_GT(quotes.Paint(list.g_cQuoteRows, list.rows, {2, 0, 0}), 0);
    for (int row : {0, 2}) {
        const auto& c = list.rows[row].cells;
        EXPECT_EQ(c[kColLast], "0.00") << row;
        EXPECT_EQ(c[kColChange], "-10.00");
        EXPECT_EQ(c[kColPctChange], "-100.00");
        EXPECT_EQ(c[kColBid], "9.50");
        EXPECT_EQ(c[kColVolume], "1,234,567");
    }
    EXPECT_EQ(list.rows[1].cells[kColLast], "");
    // Nothing marked: the next paint writes nothing.
    EXPECT_EQ(quotes.Paint(list.g_cQuoteRows, list.rows, {2, 0, 0}), 0);

    // A snapshot of a symbol on no line still fills the maps.
    snap.symbol = "DELL";
    quotes.OnSnap(list.g_cQuoteRows, snap);
    EXPECT_EQ(quotes.g_cBidPrices.count("DELL"), 1u);
}

TEST(QuoteDisplay, UpdatesApplyOnlyValuesGiven) {
    StockList list = TwoIbmLines();
    QuoteDisplay quotes;
    QuoteSnapValues snap;
    snap.symbol = "IBM";
    snap.bid = 12;
    snap.low = 11;
    snap.close = 10;
    quotes.OnSnap(list.g_cQuoteRows, snap);
    quotes.Paint(list.g_cQuoteRows, list.rows, {3, 0, 0});
    QuoteUpdateValues up;
    up.symbol = "IBM";
    up.last = 12.5;
    // A zero bid counts as not given: the cell keeps 12.000 from the snapshot, while the new last
    // gives 12.5 - 10 = 2.500 as the change.
    up.bid = 0;
    quotes.OnUpdate(list.g_cQuoteRows, up);
    quotes.Paint(list.g_cQuoteRows, list.rows, {3, 0, 0});
    const auto& c = list.rows[0].cells;
    EXPECT_EQ(c[kColLast], "12.500");
    EXPECT_EQ(c[kColBid], "12.000");
    EXPECT_EQ(c[kColLow], "11.000");
    EXPECT_EQ(c[kColChange], "2.500");
    // Unlike a snapshot, an update for a symbol on no line adds no last price to the map.
    up.symbol = "DELL";
    quotes.OnUpdate(list.g_cQuoteRows, up);
    EXPECT_EQ(quotes.g_cLastPrices.count("DELL"), 0u);
}

TEST(QuoteDisplay, VolumeInThousandsAboveTheThreshold) {
    const QuotePaintSettings s{2, 1, 100000};
    EXPECT_EQ(FormatVolume(99999, s), "99,999");
    EXPECT_EQ(FormatVolume(250000, s), "250k");
    // Above 100000 the volume is divided by 1000 and rounded: 1234567 gives 1234.567, shown as
    // 1,235k.
    EXPECT_EQ(FormatVolume(1234567, s), "1,235k");
    EXPECT_EQ(FormatVolume(0, s), "0");
    EXPECT_EQ(FormatQuotePrice(12.5, 5), "12.5");
}
