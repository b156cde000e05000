// Pasted tab-separated text: which texts are accepted, their rows, and the unsaved basket they make.
#include "addons/Bundlex/core/PasteImport.h"

#include <gtest/gtest.h>

using namespace tvl::bundlex;

namespace {
struct PasteQuotes : QuoteRegistry {
    std::vector<std::string> calls;
    void RegisterQuote(const std::string& s) override { calls.push_back(s); }
    void DeregisterAllQuotes() override { calls.push_back("-"); }
};
} // namespace

TEST(PasteImport, AcceptedAndRefusedTexts) {
    struct Case {
        const char* text;
        int rows; // -1 refused
    } cases[] = {
        {"IBM\t100\r\nMSFT\t200\tisld\r\n", 2},
        {"IBM\t100\nMSFT\t200\tisld\n", 2}, // the bare line feeds of this platform's clipboard
        {"IBM\t100\r\nMSFT\t200\tisld", 1}, // no final break: the last line is not used
        {"IBM\t100", -1},
        {"IBM\t100\r\n\r\nMSFT\t200\r\n", -1}, // a blank line
        {"IBM 100\r\n", -1},                   // no tab
        {"IBM\t100\r\nMSFT\r\n", -1},          // a line of one field
        {"", -1},
    };
    for (const Case& c : cases) {
        const auto table = ProcessInputText(c.text);
        if (c.rows < 0) {
            EXPECT_FALSE(table.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(table.has_value()) << c.text;
        EXPECT_EQ(static_cast<int>(table->size()), c.rows) << c.text;
    }
    const auto t = ProcessInputText("IBM\t100\textra\tignored\n");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ((*t)[0], (PasteRow{"IBM", "100", "extra"}));
}

TEST(PasteImport, RowsBecomeAnUnsavedBasketWithDefaultDestinations) {
    StockList list;
    PasteQuotes quotes;
    list.AddLine("OLD", "1", "NYSE", quotes);
    const auto table = ProcessInputText("IBM\t100\r\nDELL\t50\r\nGE\t20\r\nIBM\t10\tisld\r\n");
    ASSERT_TRUE(table.has_value());
    PasteInputText(list, *table, quotes);
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.rows[0].cells[kColDest], "NYSE");
    EXPECT_EQ(list.rows[1].cells[kColDest], "ARCA");
    EXPECT_EQ(list.rows[2].cells[kColDest], "NYSE");
    EXPECT_EQ(list.rows[3].cells[kColDest], "ISLD");
    EXPECT_EQ(list.rows[3].cells[kColBsktQty], "10");
    const auto& ibm = list.g_cQuoteRows.at("IBM");
    ASSERT_EQ(ibm.size(), 2u);
    EXPECT_EQ(ibm[0].m_nRow, 1);
    EXPECT_EQ(ibm[1].m_nRow, 4);
    EXPECT_EQ(quotes.calls, (std::vector<std::string>{"OLD", "-", "IBM", "DELL", "GE", "IBM"}));
}
