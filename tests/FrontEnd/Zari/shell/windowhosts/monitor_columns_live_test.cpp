// The monitor's columns as a trader first meets them, in Zari's own session against the test server
// on 127.0.0.1: columns without widths of their own show their whole headings and texts (the
// account of a sent order, the destination heading), not the first letters of them.
#include "FrontEnd/Zari/acctvalues/ui/AcctValuesFrame.h"
#include "FrontEnd/Zari/alerts/tradesum/ui/TradeSumFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "platform/ui/ResourceText.h"
#include "utility/enums/PriceTypes.h"
#include "tests/support/Screenshot.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {
using tvltest::PumpLive;

struct MonitorColumns : tvltest::LiveZariTest {
    MonitorColumns() { needsCache = true; }
};

// Every shown column of the list holds its heading and its texts whole; the number of shown columns.
int ExpectListColumnsFit(const QTableWidget* list)
{
    const QHeaderView* header = list->horizontalHeader();
    const QFontMetrics heading(header->font()), cells(list->font());
    int shown = 0;
    for (int c = 0; c + 1 < list->columnCount(); ++c) {
        if (list->isColumnHidden(c))
            continue;
        ++shown;
        const QString title = list->horizontalHeaderItem(c) ? list->horizontalHeaderItem(c)->text() : QString();
        EXPECT_GE(header->sectionSize(c), heading.horizontalAdvance(title) + 8) << title.toStdString() << " is cut";
        for (int r = 0; r < list->rowCount(); ++r) {
            const QString text = list->item(r, c) ? list->item(r, c)->text() : QString();
            EXPECT_GE(header->sectionSize(c), cells.horizontalAdvance(text) + 6)
                << title.toStdString() << ": \"" << text.toStdString() << "\" is cut";
        }
    }
    return shown;
}
} // namespace

TEST_F(MonitorColumns, ColumnsWithoutWidthsShowTheirHeadingsAndTexts)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    // A sell far above the market stays open; the margin account sells what it does not hold.
    tvltest::SendFromLevelOne(l1, 2, "200", 999, "DEMO-MARGIN");
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32779));
    auto* monitor = tvltest::OpenFrameOf<tvl::monitor::CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr) << "the monitor did not open";
    monitor->resize(1000, 300);
    QTableView* view = monitor->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel* rows = view->model();
    ASSERT_TRUE(PumpLive([&] { return rows->rowCount() > 0; })) << "the sent order is not in the monitor";
    QTest::qWait(600);
    tvltest::SaveScreenshot(monitor, "monitor_columns_fit");

    QHeaderView* header = view->horizontalHeader();
    const QFontMetrics heading(header->font()), cells(view->font());
    int checked = 0;
    for (int c = 0; c < rows->columnCount(); ++c) {
        const QString title = rows->headerData(c, Qt::Horizontal).toString();
        if (title != "Account" && title != "Destination" && title != "Symbol")
            continue;
        ++checked;
        // The heading keeps the header's own margins beside its text.
        EXPECT_GE(header->sectionSize(c), heading.horizontalAdvance(title) + 8) << title.toStdString() << " is cut";
        for (int r = 0; r < rows->rowCount(); ++r) {
            const QString text = rows->index(r, c).data().toString();
            EXPECT_GE(header->sectionSize(c), cells.horizontalAdvance(text))
                << title.toStdString() << ": \"" << text.toStdString() << "\" is cut";
        }
    }
    EXPECT_EQ(checked, 3) << "the account, destination or symbol column is missing";
}

// The trade summary after a fill: every shown column holds its heading and its texts whole (the
// account "DEMO-CASH", the average price and amounts), not their first letters. Commission, Fees
// and Net open hidden (width 0), as the window's column table gives them.
TEST_F(MonitorColumns, TradeSummaryColumnsShowTheirHeadingsAndTexts)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    answers.SetDefault(IDYES);
    tvltest::SendFromLevelOne(l1, 1, "100", l1->Row().Quote->AskPrice + 1);
    ASSERT_TRUE(PumpLive([&] { return !global.ClientCache()->GetTradeMap('E')->empty(); })) << "no fill";
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32859));
    auto* summary = tvltest::OpenFrameOf<tvl::tradesum::CTradeSumFrame>(global);
    ASSERT_NE(summary, nullptr) << "the trade summary did not open";
    QTableWidget* orders = summary->OrdersList();
    ASSERT_TRUE(PumpLive([&] { return orders->rowCount() > 0; })) << "the fill is not in the summary";
    QTest::qWait(300);
    tvltest::SaveScreenshot(summary, "trade_summary_columns_fit");
    const int shown = ExpectListColumnsFit(orders);
    EXPECT_GE(shown, 6);
}

// The account values of an account that has traded: the value and position headings ("Long Pos
// Value", "Short Pos Value", "Total Pos Value") and their amounts show whole.
TEST_F(MonitorColumns, AccountValuesColumnsShowTheirHeadingsAndTexts)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    answers.SetDefault(IDYES);
    tvltest::SendFromLevelOne(l1, 1, "100", l1->Row().Quote->AskPrice + 1);
    ASSERT_TRUE(PumpLive([&] { return !global.ClientCache()->GetTradeMap('E')->empty(); })) << "no fill";
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32857));
    auto* values = tvltest::OpenFrameOf<tvl::acctvalues::CAcctValuesFrame>(global);
    ASSERT_NE(values, nullptr) << "the account values did not open";
    const QList<QTableWidget*> lists = values->findChildren<QTableWidget*>();
    ASSERT_EQ(lists.size(), 2);
    ASSERT_TRUE(PumpLive([&] { return lists[0]->item(0, 0) && !lists[0]->item(0, 0)->text().isEmpty(); }))
        << "no account's values are shown";
    QTest::qWait(300);
    tvltest::SaveScreenshot(values, "account_values_columns_fit");
    for (const QTableWidget* list : lists)
        EXPECT_GE(ExpectListColumnsFit(list), 3);
}

// The monitor's cells take the application's words and sizes: an abbreviated short side, an
// order's class and one-letter settlement, and a futures order's money in contracts.
TEST_F(MonitorColumns, CellsTakeTheApplicationsWordsAndAFuturesOrdersMoneyItsContractSize)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32779));
    auto* monitor = tvltest::OpenFrameOf<tvl::monitor::CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr) << "the monitor did not open";
    auto quote = std::make_unique<CQuoteInfo>();
    quote->Sym = "ESH7";
    quote->ContractMultiplier = 50;
    global.ClientCache()->m_mapQuotes.Set("ESH7", std::move(quote));

    tvl::monitor::CellContext cells = monitor->Model().Cells();
    cells.abbrevSide = true;
    COrderUpdateItem o;
    o.Sym = "ESH7";
    o.Instrument = 'F';
    o.Side = 'T';
    o.SettlementDate = "2";
    o.Acct = "DEMO-MARGIN";
    o.Real = 1234.5;
    CTmOrderRow row;
    row.Item = &o;
    EXPECT_EQ(tvl::monitor::OrderCellText(row, 5, cells), ::LoadResString(3754));
    o.Side = 'E';
    EXPECT_EQ(tvl::monitor::OrderCellText(row, 5, cells), ::LoadResString(3800));
    EXPECT_FALSE(::LoadResString(3800).empty()) << "the abbreviated exempt short has no text";
    EXPECT_EQ(tvl::monitor::OrderCellText(row, 227, cells), ::LoadResString(3081));
    EXPECT_EQ(tvl::monitor::OrderCellText(row, 228, cells), "T+1");
    EXPECT_EQ(tvl::monitor::OrderCellText(row, 219, cells), cells.texts.CurrencyText(1234.5 * 50, cells.decimals));
    // A trailing stop whose trigger the server has set shows the trigger, not its amounts.
    o.PriceType = static_cast<int>(PriceTypes::Mkt);
    o.OrderFlags = 0x20000;
    o.TrailAmt = 0.25;
    o.TrailInc = 0.05;
    o.TriggerPrice = 12.34;
    const std::string price = tvl::monitor::OrderCellText(row, 9, cells);
    EXPECT_NE(price.find("12.34"), std::string::npos) << price;
    EXPECT_EQ(price.find("Inc"), std::string::npos) << price;
}
