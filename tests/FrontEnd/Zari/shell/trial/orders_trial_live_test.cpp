// A new trader's first moves in the order monitor, the position and account windows, the activity
// log and the basket window, from Zari's own start-up against the test server program on 127.0.0.1.
#include "FrontEnd/Zari/acctvalues/ui/AcctValuesFrame.h"
#include "FrontEnd/Zari/basket/ui/BasketFrame.h"
#include "FrontEnd/Zari/basket/ui/BasketPaneView.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/orderhistory/ui/ActLogFrame.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// The shown headings of the list's first `count` columns that are cut: narrower than their text,
// or (for a list that never scrolls, `edge`) reaching past the list's right edge; joined by ", ".
std::string CutHeadingsOf(const QTableView* list, int count, bool edge)
{
    std::string cut;
    const QHeaderView* h = list->horizontalHeader();
    const QFontMetrics metrics(h->font());
    for (int c = 0; c < count && c < h->count(); ++c) {
        const QString text = list->model()->headerData(c, Qt::Horizontal).toString();
        if (list->isColumnHidden(c) || text.isEmpty())
            continue;
        if (h->sectionSize(c) - 6 < metrics.horizontalAdvance(text) ||
            (edge && h->sectionViewportPosition(c) + h->sectionSize(c) > h->viewport()->width()))
            cut += (cut.empty() ? "" : ", ") + text.toStdString();
    }
    return cut;
}

using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct OrdersTrialLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        LiveZariTest::SetUp();
    }

    template <class Frame>
    Frame* OpenTrial(unsigned command)
    {
        return tvltest::OpenFromMenu<Frame>(frame, global, command);
    }

    template <class Frame>
    void CloseAllTrial()
    {
        while (auto* w = OpenFrameOf<Frame>(global)) {
            w->close();
            PumpLive([&] { return OpenFrameOf<Frame>(global) != w; }, 3000);
        }
    }
};

} // namespace

// The account values window opens wide enough for its headings: at 570 pixels the position
// list's "Total Pos Value" ran past the window's edge, heading and figure both cut.
TEST_F(OrdersTrialLive, TheAccountValuesHeadingsReadWhole)
{
    for (const char* pass : {"first", "again"}) {
        auto* av = OpenTrial<tvl::acctvalues::CAcctValuesFrame>(32857);
        ASSERT_NE(av, nullptr) << "command 32857 opened no account values window";
        PumpLive([&] { return !FindCtrlAs<QTableWidget>(av, 1044)->item(0, 0)->text().isEmpty(); }, 5000);
        tvltest::SaveScreenshot(av, std::string("acctvalues_headings_") + pass);
        EXPECT_EQ(CutHeadingsOf(FindCtrlAs<QTableWidget>(av, 1044), 9, true), "") << pass;
        EXPECT_EQ(CutHeadingsOf(FindCtrlAs<QTableWidget>(av, 1202), 7, true), "") << pass;
        CloseAllTrial<tvl::acctvalues::CAcctValuesFrame>();
    }
}

// The basket window's panes of baskets and orders show every heading whole: "Index Value" read
// "ndex Value" and "Destination" lost its last letter; reopened, the window shows them so again.
TEST_F(OrdersTrialLive, TheBasketPanesHeadingsReadWhole)
{
    for (const char* pass : {"first", "again"}) {
        auto* basket = OpenTrial<tvl::basket::CBasketFrame>(33239);
        ASSERT_NE(basket, nullptr) << "command 33239 opened no basket window";
        tvltest::SaveScreenshot(basket, std::string("basket_headings_") + pass);
        for (tvl::basket::CBasketPaneView* pane : {basket->MidView(), basket->BotView()}) {
            ASSERT_GT(pane->Grid()->columnCount(), 5);
            EXPECT_EQ(CutHeadingsOf(pane->Grid(), pane->Grid()->columnCount(), false), "") << pass;
        }
        CloseAllTrial<tvl::basket::CBasketFrame>();
    }
}

// The account values window opened at the start of the day never shows a buying power of
// "(1.00)" with a full red bar while the figures are still being worked out: its first refresh
// read the unworked record. Once known, the cash account's buying power reads in full.
TEST_F(OrdersTrialLive, TheAccountValuesShowNoBuyingPowerBeforeItIsKnown)
{
    auto* av = OpenTrial<tvl::acctvalues::CAcctValuesFrame>(32857);
    ASSERT_NE(av, nullptr) << "command 32857 opened no account values window";
    auto* acct = FindCtrlAs<QTableWidget>(av, 1044);
    auto* left = FindCtrlAs<QLabel>(av, 1046);
    ASSERT_TRUE(acct && left);
    std::string seen;
    bool shot = false;
    PumpLive([&] {
        for (const QString& text : {acct->item(0, 7)->text(), acct->item(0, 8)->text(), left->text()})
            if (text.contains("(1.00)") && seen.find(text.toStdString()) == std::string::npos) {
                seen += "'" + text.toStdString() + "' ";
                if (!shot)
                    shot = !tvltest::SaveScreenshot(av, "acctvalues_unknown_buying_power").empty();
            }
        return false;
    }, 3500);
    EXPECT_EQ(seen, "");
    EXPECT_EQ(acct->item(0, 0)->text().toStdString(), "250,000.00");
    EXPECT_EQ(acct->item(0, 7)->text().toStdString(), "250,000.00");
    EXPECT_EQ(left->text().toStdString(), "Left:  250,000.00");
    tvltest::SaveScreenshot(av, "acctvalues_buying_power_known");
}

// The basket window closed and opened again comes back at the size the trader left it: it grew
// by its frame's decorations at every reopening, as it saved its outer size and restored it inside.
TEST_F(OrdersTrialLive, TheBasketWindowReopensAtItsSize)
{
    auto* basket = OpenTrial<tvl::basket::CBasketFrame>(33239);
    ASSERT_NE(basket, nullptr) << "command 33239 opened no basket window";
    basket->resize(900, 460);
    PumpLive([&] { return basket->size() == QSize(900, 460); }, 2000);
    const QSize left = basket->size();
    for (const char* pass : {"once", "twice"}) {
        CloseAllTrial<tvl::basket::CBasketFrame>();
        basket = OpenTrial<tvl::basket::CBasketFrame>(33239);
        ASSERT_NE(basket, nullptr) << pass;
        tvltest::SaveScreenshot(basket, std::string("basket_reopened_") + pass);
        EXPECT_EQ(basket->size(), left) << pass << ": " << basket->width() << " x " << basket->height();
    }
}

// A first position summary window, with no size of its own saved yet, opens wide enough to read
// a position: it came up 256 pixels wide, the symbol, the account and half of "Bought".
TEST_F(OrdersTrialLive, AFirstPositionWindowOpensWideEnoughToReadAPosition)
{
    auto* ps = OpenTrial<tvl::positions::CPositionSummaryFrame>(32784);
    ASSERT_NE(ps, nullptr) << "command 32784 opened no position summary window";
    QTableView* list = ps->View();
    PumpLive([&] { return list->model()->rowCount() > 0; }, 5000);
    tvltest::SaveScreenshot(ps, "positions_first_window");
    const QHeaderView* h = list->horizontalHeader();
    int whole = 0;
    for (int c = 0; c < h->count(); ++c)
        if (!list->isColumnHidden(c) && h->sectionSize(c) > 0 && h->sectionViewportPosition(c) >= 0 &&
            h->sectionViewportPosition(c) + h->sectionSize(c) <= h->viewport()->width())
            ++whole;
    EXPECT_GE(whole, 6) << ps->width() << " x " << ps->height();
}

// The order monitor closed and opened again shows the column widths the trader left it with.
TEST_F(OrdersTrialLive, TheMonitorsColumnWidthsComeBack)
{
    auto* monitor = OpenTrial<tvl::monitor::CSingleMonitorFrame>(32779);
    ASSERT_NE(monitor, nullptr) << "command 32779 opened no monitor";
    QHeaderView* h = monitor->View()->horizontalHeader();
    const int symbol = h->logicalIndex(2);
    const int wider = h->sectionSize(symbol) + 37;
    h->resizeSection(symbol, wider);
    CloseAllTrial<tvl::monitor::CSingleMonitorFrame>();
    monitor = OpenTrial<tvl::monitor::CSingleMonitorFrame>(32779);
    ASSERT_NE(monitor, nullptr);
    tvltest::SaveScreenshot(monitor, "monitor_reopened");
    EXPECT_EQ(monitor->View()->horizontalHeader()->sectionSize(symbol), wider);
}

// The account values window reopened shows the account the trader chose in it.
TEST_F(OrdersTrialLive, TheAccountValuesChosenAccountComesBack)
{
    auto* av = OpenTrial<tvl::acctvalues::CAcctValuesFrame>(32857);
    ASSERT_NE(av, nullptr) << "command 32857 opened no account values window";
    auto* box = FindCtrlAs<QComboBox>(av, 1160);
    ASSERT_TRUE(box && box->count() > 1);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    const std::string chosen = box->currentText().toStdString();
    ASSERT_NE(chosen, box->itemText(0).toStdString());
    CloseAllTrial<tvl::acctvalues::CAcctValuesFrame>();
    av = OpenTrial<tvl::acctvalues::CAcctValuesFrame>(32857);
    ASSERT_NE(av, nullptr);
    PumpLive([&] { return !FindCtrlAs<QTableWidget>(av, 1044)->item(0, 0)->text().isEmpty(); }, 5000);
    tvltest::SaveScreenshot(av, "acctvalues_account_back");
    EXPECT_EQ(FindCtrlAs<QComboBox>(av, 1160)->currentText().toStdString(), chosen);
}

// The activity log's time order, turned with a click on its heading, comes back when it is reopened.
TEST_F(OrdersTrialLive, TheActivityLogsTimeOrderComesBack)
{
    auto* log = OpenTrial<tvl::orderhistory::CActLogFrame>(32786);
    ASSERT_NE(log, nullptr) << "command 32786 opened no activity log";
    QHeaderView* h = log->View()->horizontalHeader();
    const Qt::SortOrder before = h->sortIndicatorOrder();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(0) + 10, h->height() / 2));
    const Qt::SortOrder turned = h->sortIndicatorOrder();
    ASSERT_NE(turned, before) << "a click on the time heading did not turn the order";
    CloseAllTrial<tvl::orderhistory::CActLogFrame>();
    log = OpenTrial<tvl::orderhistory::CActLogFrame>(32786);
    ASSERT_NE(log, nullptr);
    tvltest::SaveScreenshot(log, "actlog_reopened");
    EXPECT_EQ(log->View()->horizontalHeader()->sortIndicatorOrder(), turned);
}
