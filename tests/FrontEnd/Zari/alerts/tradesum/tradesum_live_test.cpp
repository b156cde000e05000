// The trade summary as a trader opens it: Zari's own start-up against the test server program on
// 127.0.0.1, the window from the main menu, a buy sent from a Level 1 window that fills, its row
// and the totals shown, the account filter, and an export written.
#include "FrontEnd/Zari/alerts/tradesum/ui/TradeSumFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "platform/core/Utf16.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

using tvl::tradesum::CTradeSumFrame;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// The demo user's accounts name the server's per-share schedule (0.005, minimum 1.00).
struct TradeSumLive : tvltest::LiveZariTest {
    TradeSumLive()
    {
        needsCache = true;
        const auto users = dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nCommSchedule=STD\n");
        server.extraArgs = {"--users", users.string()};
    }
};

std::string Cell(const QTableWidget* list, int row, int column)
{
    const QTableWidgetItem* item = list->item(row, column);
    return item ? item->text().toStdString() : std::string();
}

} // namespace

TEST_F(TradeSumLive, AFilledBuyShowsInItsRowAndTotalsAndIsExported)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32859)) << "no enabled trade summary command in the menus";
    CTradeSumFrame* w = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (w = OpenFrameOf<CTradeSumFrame>(global)) != nullptr; }));

    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
    auto* side = FindCtrlAs<QComboBox>(l1, 1306);
    side->setFocus();
    while (side->currentIndex() != 1)
        QTest::keyClick(side, side->currentIndex() < 1 ? Qt::Key_Down : Qt::Key_Up);
    auto* acct = FindCtrlAs<QComboBox>(l1, 1160);
    acct->setFocus();
    for (int i = 0; i < acct->count() && acct->currentText().isEmpty(); ++i)
        QTest::keyClick(acct, Qt::Key_Down);
    const std::string account = acct->currentText().toStdString();
    auto* dest = FindCtrlAs<QComboBox>(l1, 1162);
    if (dest->currentText().isEmpty()) {
        dest->setFocus();
        QTest::keyClicks(dest, "NYSE");
    }
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), "400");
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.2f", l1->Row().Quote->AskPrice + 0.05);
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), limit);
    answers.Queue(IDYES);
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);

    const std::string key = account + "_MSFT_B_E";
    ASSERT_TRUE(PumpLive([&] { return w->Rows().Rows().count(key) != 0; }, 15000))
        << "no buy row after the fill; last box: " << answers.LastText();
    const CTsSummaryRow& row = w->Rows().Rows().at(key);
    EXPECT_EQ(row.Qty, 400);
    EXPECT_GT(row.AvgPrice, 0);
    EXPECT_TRUE(PumpLive([&] { return row.OrderCommissions.size() == 1; })) << "the fill's order is not counted";
    EXPECT_TRUE(PumpLive([&] { return std::abs(row.Commission - 2.0) < 1e-9; }))
        << "400 shares at 0.005 cost " << row.Commission;
    EXPECT_NEAR(row.Net, row.Amount + 2.0, 1e-6) << "a buy's net adds its commission";
    QTableWidget* orders = w->OrdersList();
    ASSERT_EQ(orders->rowCount(), 1);
    EXPECT_EQ(Cell(orders, 0, 2), "MSFT");
    EXPECT_EQ(Cell(orders, 0, 3), "400");
    EXPECT_EQ(Cell(orders, 0, 10), "2.00");
    EXPECT_EQ(Cell(orders, 0, 1), "B");
    EXPECT_EQ(w->Totals().Qty[3], 400);
    EXPECT_EQ(Cell(w->TotalsList(), 3, 1), "400") << "the all row's shares";
    w->raise();
    tvltest::SaveScreenshot(w, "trade_summary_live");

    // An export of both lists, UTF-16LE without a byte-order mark.
    const std::string path = (dir.path() / "summary.txt").string();
    ASSERT_TRUE(w->ExportToFile(path));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text = tvl::Utf16LeToUtf8(bytes);
    EXPECT_EQ(text.rfind(account + ",B,MSFT,400,", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nTotal,400,"), std::string::npos) << text;
    // A bad export path is reported, naming the file.
    EXPECT_FALSE(w->ExportToFile((dir.path() / "no-such-folder" / "x.txt").string()));
    EXPECT_NE(answers.LastText().find("no-such-folder"), std::string::npos) << answers.LastText();

    // The account filter on another account hides the row and its totals.
    w->SetAccountFilter({"NOT-" + account});
    EXPECT_EQ(orders->rowCount(), 0);
    EXPECT_EQ(w->Totals().Qty[3], 0);
    w->SetAccountFilter({});
    EXPECT_EQ(orders->rowCount(), 1);
}
