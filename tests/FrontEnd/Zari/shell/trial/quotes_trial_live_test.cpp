// A new trader's first moves in the quote lists, news, time and sales, charts, alerts and the market
// information windows, from Zari's own start-up against the test server program on 127.0.0.1.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/dialogs/OrderConfirmDlg.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/quotelists/SwList.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "FrontEnd/Zari/quotelists/ui/TopTenFrame.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/FrontEnd/Zari/shell/live/StockWatchSteps.h"
#include "tests/support/Screenshot.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct QuotesTrialLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    // Clicks the menu command and returns the window it opened (null when none came).
    CBaseFrame* OpenNew(unsigned command)
    {
        std::set<CBaseFrame*> before(global.m_FrameList.begin(), global.m_FrameList.end());
        if (!ClickMenuCommand(frame, command))
            return nullptr;
        CBaseFrame* w = nullptr;
        PumpLive([&] {
            for (CBaseFrame* f : global.m_FrameList)
                if (!before.count(f))
                    w = f;
            return w != nullptr;
        }, 5000);
        if (w) {
            w->resize(900, 480);
            (void)QTest::qWaitForWindowExposed(w);
        }
        return w;
    }
};

} // namespace

// A symbol typed into a new stock watch shows its quote, and the stock watch's and the top ten's
// headings read whole at their default widths: "% Change" and "Last Ticks" were cut at both ends.
TEST_F(QuotesTrialLive, TheQuoteListsShowATypedSymbolUnderHeadingsThatReadWhole)
{
    using tvl::quotelists::CStockWatchFrame;
    using tvl::quotelists::CTopTenFrame;
    auto* sw = dynamic_cast<CStockWatchFrame*>(OpenNew(32781));
    ASSERT_NE(sw, nullptr) << "command 32781 opened no stock watch";
    auto* view = sw->View();
    ASSERT_TRUE(tvltest::TypeStockWatchSymbol(view, "IBM")) << "Enter opened no symbol entry";
    ASSERT_TRUE(PumpLive([&] {
        const auto* r = sw->List().Row(0);
        return r && r->Symbol == "IBM" && r->Quote && r->Quote->LastPrice > 0 && r->Quote->BidPrice > 0;
    }, 10000)) << "no quote for IBM";
    PumpLive([] { return false; }, 500);
    tvltest::SaveScreenshot(sw, "stock_watch_ibm");
    // A list without a file is captioned by the trader (it read the program's name).
    EXPECT_EQ(sw->windowTitle().toStdString().find(global.m_strTraderId), 0u) << sw->windowTitle().toStdString();

    auto* tt = dynamic_cast<CTopTenFrame*>(OpenNew(32854));
    ASSERT_NE(tt, nullptr) << "command 32854 opened no top ten";
    tvltest::SaveScreenshot(tt, "top_ten_headings");
    for (auto* v : {view, tt->View()}) {
        QHeaderView* h = v->Header();
        int shown = 0;
        for (int s = 0; s < h->count(); ++s) {
            const QString title = h->model()->headerData(s, Qt::Horizontal).toString();
            if (h->isSectionHidden(s) || h->sectionSize(s) <= 0 || title.isEmpty())
                continue;
            ++shown;
            EXPECT_GE(h->sectionSize(s), h->sectionSizeHint(s)) << title.toStdString();
        }
        EXPECT_GE(shown, 10);
    }
}

// The imbalance monitor that shows every symbol says so in its caption; it read "All News", a text
// that fits only the news window, over a list of imbalances.
TEST_F(QuotesTrialLive, TheImbalanceMonitorOfEverySymbolIsCaptionedSo)
{
    CBaseFrame* imb = OpenNew(33471);
    ASSERT_NE(imb, nullptr) << "command 33471 opened no imbalance monitor";
    ASSERT_TRUE(PumpLive([&] { return !imb->windowTitle().isEmpty(); }, 3000));
    tvltest::SaveScreenshot(imb, "imbalance_monitor_caption");
    const std::string caption = imb->windowTitle().toStdString();
    EXPECT_EQ(caption.find("News"), std::string::npos) << caption;
    EXPECT_NE(caption.find("All Symbols"), std::string::npos) << caption;
}

// The top ten's caption names the trader, then the list once one is chosen: it was empty, an
// untitled window beside the others that all carry the trader's id.
TEST_F(QuotesTrialLive, TheTopTensCaptionNamesTheTraderAndTheList)
{
    using tvl::quotelists::CTopTenFrame;
    auto* tt = dynamic_cast<CTopTenFrame*>(OpenNew(32854));
    ASSERT_NE(tt, nullptr) << "command 32854 opened no top ten";
    const std::string trader = global.m_strTraderId;
    ASSERT_FALSE(trader.empty());
    EXPECT_EQ(tt->windowTitle().toStdString().rfind(trader, 0), 0u) << "'" << tt->windowTitle().toStdString() << "'";
    // The first list command, wherever the top ten's menus hold it.
    QAction* first = nullptr;
    std::function<void(QMenu*)> look = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                look(a->menu());
            else if (a->data().toUInt() == CTopTenFrame::kListCommands[0][0])
                first = a;
        }
    };
    for (QAction* top : tt->menuBar()->actions())
        if (top->menu())
            look(top->menu());
    ASSERT_NE(first, nullptr) << "no list command in the top ten's menu";
    first->trigger();
    ASSERT_TRUE(PumpLive([&] { return tt->windowTitle().size() > int(trader.size()) + 1; }, 3000));
    PumpLive([&] { const auto* r = tt->List().Row(0); return r && !r->Symbol.empty(); }, 5000);
    tvltest::SaveScreenshot(tt, "top_ten_caption");
    const std::string caption = tt->windowTitle().toStdString();
    EXPECT_EQ(caption.rfind(trader + " ", 0), 0u) << caption;
}

// The fundamental data window shows its item names whole at the default widths: "52-Week High",
// "Average Volume" and "Description" came out as "52-Wee...", "Averag..." and "Descrip...".
TEST_F(QuotesTrialLive, TheFundamentalDataItemNamesReadWhole)
{
    CBaseFrame* fd = OpenNew(32844);
    ASSERT_NE(fd, nullptr) << "command 32844 opened no fundamental data window";
    auto* table = fd->findChild<QTableWidget*>("FunDataList");
    ASSERT_NE(table, nullptr);
    tvltest::SaveScreenshot(fd, "fundamental_data_items");
    const QFontMetrics metrics(table->font());
    int named = 0;
    for (int c : {1, 3})
        for (int r = 0; r < table->rowCount(); ++r)
            if (QTableWidgetItem* item = table->item(r, c); item && !item->text().isEmpty()) {
                ++named;
                EXPECT_GE(table->columnWidth(c) - 6, metrics.horizontalAdvance(item->text())) << item->text().toStdString();
            }
    EXPECT_GE(named, 10);
}

namespace {

// The station's F9 buys 100 of the selected stock watch row's symbol for DEMO-MARGIN at 250.00 twice (a repeat count of 2), each order asked for in the order confirmation dialog.
struct StockWatchRepeatConfirm : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        ASSERT_TRUE(WritePrivateProfileString("OES-Misc", "OrderConfirm", "1", ".\\$TvlLast.ini"));
        server.orderLog = (dir.path() / "orders.log").string();
        CHotKeyRow buy = tvltest::CurrentRowBuyKey("250.00", 0, 2);
        buy.Account = "DEMO-MARGIN";
        UseStationHotKeys(hk::EncodeHotKeyText(buy.Format() + "\n"));
        tvltest::LiveZariTest::SetUp();
        // The gate's own questions (a price away from the market) are answered Yes.
        answers.SetDefault(IDYES);
    }

    // The orders of the symbol the server received, one frame each.
    std::vector<std::string> WireOrders(const std::string& sym) const
    {
        std::vector<std::string> out;
        std::ifstream in(server.orderLog);
        for (std::string line; std::getline(in, line);)
            if (line.find("=" + sym + "~") != std::string::npos)
                out.push_back(line);
        return out;
    }
};

} // namespace

// The order connection drops while the first repeat's confirmation is open and Zari logs in again:
// the stock watch keeps its rows and the cache its quote records through a new login, so the second
// repeat is built from the same row and quote, and both buys reach the server.
TEST_F(StockWatchRepeatConfirm, AReloginWhileTheConfirmationIsOpenStillSendsTheRepeat)
{
    using tvl::quotelists::CStockWatchFrame;
    ASSERT_TRUE(ClickMenuCommand(frame, 32781));
    auto* sw = OpenFrameOf<CStockWatchFrame>(global);
    ASSERT_NE(sw, nullptr) << "command 32781 opened no stock watch";
    sw->resize(900, 300);
    (void)QTest::qWaitForWindowExposed(sw);
    auto* view = sw->View();
    ASSERT_TRUE(tvltest::TypeStockWatchSymbol(view, "IBM")) << "Enter opened no symbol entry";
    ASSERT_TRUE(PumpLive([&] {
        const auto* r = sw->List().Row(0);
        return r && r->Symbol == "IBM" && r->Quote && r->Quote->AskPrice > 0;
    }, 10000)) << "no quote for IBM";
    // The entry row the typed symbol opened below it is left empty.
    if (view->IsEditing())
        QTest::keyClick(view->Editor(), Qt::Key_Escape);
    ASSERT_TRUE(PumpLive([&] { return !view->IsEditing(); }, 3000));
    sw->raise();
    sw->activateWindow();
    view->setFocus();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->RowRect(0).center());
    QApplication::processEvents();
    ASSERT_EQ(view->Selected(), 0);
    const CSwRow* row = sw->List().Row(0);
    const CQuoteInfo* quote = row->Quote;

    bool relogged = false;
    tvltest::ConfirmationAnswers confirmations([&](QDialog* dlg) {
        relogged = DropOrdersAndLogInAgain();
        // The new login's quote replies reach the window before the box is answered.
        if (relogged)
            PumpLive([] { return false; }, 1000);
        tvltest::SaveScreenshot(dlg, "stock_watch_repeat_confirm_relogin");
    });
    QTest::keyClick(view->viewport(), Qt::Key_F9);
    EXPECT_TRUE(relogged) << "Zari did not log in again while the confirmation was open; last box: "
                          << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return WireOrders("IBM").size() == 2; }, 8000))
        << "orders on the wire: " << WireOrders("IBM").size() << "; last box: " << answers.LastText();
    EXPECT_EQ(confirmations.Boxes(), 2);
    EXPECT_EQ(sw->List().Row(0), row) << "the window made its row anew";
    EXPECT_EQ(sw->List().Row(0)->Quote, quote) << "the cache replaced the quote record";
    tvltest::SaveScreenshot(sw, "stock_watch_repeat_confirm_relogin_window");
    // The typed list is not kept when the window closes.
    answers.SetDefault(IDNO);
}
