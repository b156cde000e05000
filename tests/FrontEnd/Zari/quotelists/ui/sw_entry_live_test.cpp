// Symbol entry against the list's limit in Zari's stock watch on the test server: a symbol typed
// over another one at the limit replaces it quietly, while a new row at the limit is refused.
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "gui/payload/DragAndDropInfo.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tvl::quotelists::CStockWatchFrame;
using tvl::quotelists::CStockWatchView;
using tvltest::PumpLive;

struct SwEntryLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        tvltest::LiveZariTest::SetUp();
    }
    void MaxStocks(int n) { dir.write("$TvlValues.ini", "[SpecialValues]\nMaxStocks=" + std::to_string(n) + "\n"); }
};

std::vector<std::string> Symbols(CStockWatchFrame* sw)
{
    std::vector<std::string> out;
    for (int i = 0; i < sw->List().Count(); ++i)
        out.push_back(sw->List().Row(i)->Symbol);
    return out;
}

// Enter on the clicked row opens its symbol for editing; the typed text replaces it.
void RetypeRow(CStockWatchView* v, int row, const char* symbol)
{
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->RowRect(row).center());
    ASSERT_EQ(v->Selected(), row);
    QTest::keyClick(v, Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return v->IsEditing(); }, 3000)) << "Enter opened no symbol edit";
    v->Editor()->selectAll();
    QTest::keyClicks(v->Editor(), symbol);
    QTest::keyClick(v->Editor(), Qt::Key_Return);
}

} // namespace

TEST_F(SwEntryLive, ASymbolTypedOverAnotherAtTheLimitReplacesItWithoutAWarning)
{
    MaxStocks(2);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32781));
    auto* sw = tvltest::OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr);
    sw->resize(600, 200);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    CDragAndDropInfo payload;
    payload.m_lstFirst = {"MSFT", "IBM"};
    ASSERT_TRUE(sw->DropText(payload.IncodeFixString()));
    ASSERT_EQ(Symbols(sw), (std::vector<std::string>{"MSFT", "IBM"}));
    CStockWatchView* v = sw->View();

    // At the limit: the replacement takes the row, subscribes it, and no row or box follows.
    answers.Clear();
    RetypeRow(v, 0, "KO");
    PumpLive([] { return false; }, 300);
    EXPECT_EQ(Symbols(sw), (std::vector<std::string>{"KO", "IBM"}));
    EXPECT_EQ(answers.Count(), 0u) << "a warning for a symbol that adds none: " << answers.LastText();
    EXPECT_FALSE(v->IsEditing());
    EXPECT_TRUE(PumpLive([&] { return sw->List().Row(0)->Quote != nullptr; }, 15000)) << "KO was not quoted";

    // A new row at the limit is still refused with the warning.
    answers.Clear();
    ASSERT_TRUE(sw->RunCommand(CStockWatchFrame::ID_ADD_SYMBOL));
    EXPECT_EQ(answers.Count(), 1u);
    EXPECT_EQ(sw->List().Count(), 2);

    // Room again (the limit is read at each addition): a retyped row goes on to a new blank row.
    MaxStocks(3);
    answers.Clear();
    RetypeRow(v, 1, "AAPL");
    ASSERT_TRUE(PumpLive([&] { return v->IsEditing(); }, 3000)) << "no next row opened below the retyped one";
    EXPECT_EQ(Symbols(sw), (std::vector<std::string>{"KO", "AAPL", ""}));
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_FALSE(tvltest::SaveScreenshot(sw, "sw_entry_retyped").empty());
    QTest::keyClick(v->Editor(), Qt::Key_Escape);
    EXPECT_EQ(Symbols(sw), (std::vector<std::string>{"KO", "AAPL"}));
}
