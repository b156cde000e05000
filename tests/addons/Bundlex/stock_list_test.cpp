// The stock list without its widget: a stored basket's load with its quote objects and
// registrations, imported prices, a symbol typed over a line, and Clear.
#include "addons/Bundlex/core/StockList.h"

#include <gtest/gtest.h>

using namespace tvl::bundlex;

namespace {

// Both kinds of call go into one list, so a test can check their order as well as their number.
struct RecordedQuotes : QuoteRegistry {
    std::vector<std::string> calls;
    void RegisterQuote(const std::string& s) override { calls.push_back("reg " + s); }
    void DeregisterAllQuotes() override { calls.push_back("dereg"); }
};

// The first and third lines are the same symbol, once with a trailing space and once in small
// letters. The destinations are in small letters to show that loading raises them.
std::vector<BasketDb::DetailLine> ListLines() {
    return {{11, "IBM ", "arca", 100, std::nullopt}, {12, "MSFT", "isld", 250, std::nullopt},
            {13, "ibm", "nyse", 50, std::nullopt}};
}

} // namespace

TEST(StockList, LoadFillsCheckedLinesAndOneQuotePerLine) {
    StockList list;
    RecordedQuotes quotes;
    ASSERT_TRUE(list.Load(ListLines(), nullptr, quotes));
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].cells[kColSymbol], "IBM");
    EXPECT_EQ(list.rows[1].cells[kColBsktQty], "250");
    EXPECT_EQ(list.rows[1].cells[kColDest], "ISLD");
    EXPECT_TRUE(list.rows[2].checked);
    // The old registrations must be dropped first, or the call would also remove the new ones.
    // Symbols are registered trimmed but in their own case, and once per line, so IBM appears
    // twice.
    EXPECT_EQ(quotes.calls, (std::vector<std::string>{"dereg", "reg IBM", "reg MSFT", "reg ibm"}));
    // "IBM " and "ibm" share one entry: both lines hear the symbol's quotes.
    const auto& ibm = list.g_cQuoteRows.at("IBM");
    ASSERT_EQ(ibm.size(), 2u);
    // m_nRow counts from 1 while rows is indexed from 0, so the line at rows[2] has row 3.
    EXPECT_EQ(ibm[1].m_nRow, 3);
    EXPECT_EQ(ibm[1].m_nRecId, 13);
    EXPECT_FALSE(list.priceButtons);
}

TEST(StockList, LineKeysNeverCollide) {
    // IBM1 on row 2 and IBM on row 12 once both gave the key IBM12.
    EXPECT_NE(LineKey("IBM1", 2), LineKey("IBM", 12));
    std::vector<BasketDb::DetailLine> lines;
    // The filler lines only serve to put IBM1 on row 2 and IBM on row 12.
    for (int i = 1; i <= 12; ++i)
        lines.push_back({i, i == 2 ? "IBM1" : i == 12 ? "IBM" : "X" + std::to_string(i), "ARCA", 1, std::nullopt});
    StockList list;
    RecordedQuotes quotes;
    ASSERT_TRUE(list.Load(lines, nullptr, quotes));
    EXPECT_NE(list.rows[1].key, list.rows[11].key);
}

TEST(StockList, ImportedPricesEnableThePriceButtons) {
    StockList list;
    RecordedQuotes quotes;
    const NoCaseMap<double> prices = {{"MSFT", 31.5}};
    ASSERT_TRUE(list.Load(ListLines(), &prices, quotes));
    EXPECT_TRUE(list.priceButtons); // also with symbols that have no price
    EXPECT_TRUE(list.g_cQuoteRows.at("MSFT")[0].m_bUpdateImportPrice);
    EXPECT_DOUBLE_EQ(list.g_cQuoteRows.at("MSFT")[0].m_fImportPrice, 31.5);
    EXPECT_FALSE(list.g_cQuoteRows.at("IBM")[0].m_bUpdateImportPrice);
}

TEST(StockList, EmptyBasketClearsButReportsNothingLoaded) {
    StockList list;
    RecordedQuotes quotes;
    ASSERT_TRUE(list.Load(ListLines(), nullptr, quotes));
    // An empty basket returns false, but only after the previous rows, quote objects and
    // registrations are gone.
    EXPECT_FALSE(list.Load({}, nullptr, quotes));
    EXPECT_TRUE(list.rows.empty());
    EXPECT_TRUE(list.g_cQuoteRows.empty());
    EXPECT_EQ(quotes.calls.back(), "dereg");
}

TEST(StockList, TypedSymbolMovesTheLinesQuoteAndZeroesItsCells) {
    StockList list;
    RecordedQuotes quotes;
    ASSERT_TRUE(list.Load(ListLines(), nullptr, quotes));
    list.rows[2].cells[kColBid] = "10.5";
    list.rows[2].cells[kColVwap] = "10.4";
    // The index counts from 0, unlike m_nRow. The cell keeps the text as typed, spaces included,
    // while the quote entry and the registration use the trimmed symbol.
    list.ReplaceSymbol(2, "ibm", " DELL ", quotes);
    EXPECT_EQ(list.rows[2].cells[kColSymbol], " DELL ");
    EXPECT_EQ(list.rows[2].cells[kColBid], "0");
    EXPECT_EQ(list.rows[2].cells[kColVwap], "10.4");
    ASSERT_EQ(list.g_cQuoteRows.at("IBM").size(), 1u);
    EXPECT_EQ(list.g_cQuoteRows.at("IBM")[0].m_nRow, 1);
    EXPECT_EQ(list.g_cQuoteRows.at("DELL")[0].m_nRow, 3);
    EXPECT_EQ(quotes.calls.back(), "reg DELL");
    // This was the only MSFT line, so its entry goes too. The IBM entry above stayed because
    // another line still used it.
    list.ReplaceSymbol(1, "MSFT", "AAPL", quotes);
    EXPECT_EQ(list.g_cQuoteRows.count("MSFT"), 0u);
}
