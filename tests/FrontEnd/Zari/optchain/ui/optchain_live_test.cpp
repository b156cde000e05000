// The options chain window as a trader meets it in Zari against the test server program on
// 127.0.0.1: opened from the menu, an underlying typed, its chain listed by expiry with today's
// series and without yesterday's, an expiry expanded by a click, prices following pushes, the
// spread pane opened below the chain with a spread in it.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/ui/OcGrid.h"
#include "FrontEnd/Zari/optchain/ui/OcSpreadView.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainFrame.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainView.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"
#include "FrontEnd/Zari/quoterow/ui/SwSettingsSheet.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

namespace {

using tvl::optchain::COcChainModel;
using tvl::optchain::COptionsChainFrame;

std::string LocalDay(int days)
{
    const std::time_t t = std::time(nullptr) + static_cast<std::time_t>(days) * 86400;
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
    return buf;
}

std::vector<std::string> QuoteRequestsIn(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (line.find("@$") != std::string::npos || line.find("@O") != std::string::npos)
            out.push_back(line);
    return out;
}

int VisibleRows(const COcChainModel& m, int header)
{
    int n = 0;
    for (int r = header + 1; r < m.RowCount() && !m.Rows()[static_cast<std::size_t>(r)].Header; ++r)
        n += m.Rows()[static_cast<std::size_t>(r)].Visible ? 1 : 0;
    return n;
}

struct OptionsChainLive : tvltest::LiveZariTest {
    std::string requests;
    void SetUp() override
    {
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        needsCache = true;
        // The trader's command line names the options quote server beside the first one.
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs = {"/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4])};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }
};

} // namespace

TEST_F(OptionsChainLive, TypedUnderlyingListsItsChainExpandsAndFollowsPushes)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33167)) << "no enabled options chain command in the menus";
    auto* oc = tvltest::OpenFrameOf<COptionsChainFrame>(global);
    ASSERT_NE(oc, nullptr) << "the window did not open";
    oc->resize(1000, 620);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oc));
    QLineEdit* edit = oc->View()->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "IBM");
    QTest::keyClick(edit, Qt::Key_Return);
    COcChainModel& m = oc->Model();
    ASSERT_TRUE(tvltest::PumpLive([&] { return m.UnderlyingLoaded() && m.RowCount() > 1; }, 15000))
        << "no chain reached the window: underlying '" << m.Underlying().Symbol << "' quote "
        << (m.Underlying().Quote != nullptr) << " rows " << m.RowCount() << "\n" << [&] {
               std::ifstream in(requests);
               std::string all, line;
               while (std::getline(in, line))
                   all += line.substr(0, 300) + "\n";
               return all;
           }();
    EXPECT_NE(oc->windowTitle().toStdString().find("[IBM]"), std::string::npos) << oc->windowTitle().toStdString();

    // Headers by expiry: today's series stay, yesterday's are dropped.
    std::vector<int> headers;
    bool today = false, yesterday = false;
    for (int r = 1; r < m.RowCount(); ++r) {
        const auto& row = m.Rows()[static_cast<std::size_t>(r)];
        if (row.Header)
            headers.push_back(r);
        today |= row.GroupText == LocalDay(0);
        yesterday |= row.GroupText == LocalDay(-1);
    }
    ASSERT_EQ(headers.size(), 3u) << "today and two monthly expiries";
    EXPECT_TRUE(today);
    EXPECT_EQ(m.Rows()[static_cast<std::size_t>(headers[1])].Cycle, 0) << "the next month's third Friday is a monthly";
    EXPECT_FALSE(yesterday);
    // The first expiry is expanded and its snapshots make its rows visible.
    ASSERT_TRUE(tvltest::PumpLive([&] { return VisibleRows(m, headers[0]) > 0; }, 15000)) << "no series snapshot came";

    // A spread command reached with no option focused (a hotkey; its menu entry is disabled) does
    // nothing: no dialog and no message.
    ASSERT_EQ(oc->View()->GetFocusedOption(), nullptr);
    answers.Clear();
    EXPECT_FALSE(oc->RunCommand(40913));
    EXPECT_EQ(answers.Count(), 0) << "a message box came up";
    EXPECT_EQ(oc->Spreads().Count(), 0);

    // A click on the second expiry's heading expands it and subscribes its strikes around the money.
    tvl::optchain::COcGrid* grid = oc->View()->ChainGrid();
    const int desc = oc->View()->GetChainColumnIndex(tvl::optchain::kDescColumnId);
    ASSERT_GE(desc, 0);
    grid->EnsureVisible(headers[1]);
    const QRect cell = grid->CellRect(headers[1], desc);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(m.Rows()[static_cast<std::size_t>(headers[1])].Expanded);
    ASSERT_TRUE(tvltest::PumpLive([&] { return VisibleRows(m, headers[1]) == 5; }, 15000))
        << "the expanded expiry shows " << VisibleRows(m, headers[1]) << " strikes";

    // Show All Strikes on the collapsed third expiry (its heading focused by a click beside the
    // description) expands it: its strikes come, and the next heading click collapses it again.
    grid->EnsureVisible(headers[2]);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(headers[2], oc->View()->GetChainColumnIndex(1)).center());
    ASSERT_EQ(oc->View()->FocusedRow(), headers[2]);
    ASSERT_FALSE(m.Rows()[static_cast<std::size_t>(headers[2])].Expanded);
    oc->RunCommand(COptionsChainFrame::ID_ALL_STRIKES);
    EXPECT_TRUE(m.Rows()[static_cast<std::size_t>(headers[2])].Expanded) << "Show All Strikes left the expiry collapsed";
    ASSERT_TRUE(tvltest::PumpLive([&] { return VisibleRows(m, headers[2]) > 0; }, 15000)) << "no strike of it came";
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(headers[2], desc).center());
    EXPECT_FALSE(m.Rows()[static_cast<std::size_t>(headers[2])].Expanded);
    EXPECT_EQ(VisibleRows(m, headers[2]), 0) << "the heading click after Show All Strikes did not collapse it";

    // What reached the wire: the chain's list request and the series subscriptions.
    const std::vector<std::string> sent = QuoteRequestsIn(requests);
    bool list = false, series = false;
    for (const std::string& line : sent) {
        list |= line.find("IBM@$") != std::string::npos;
        series |= line.find(".O@O") != std::string::npos;
    }
    EXPECT_TRUE(list) << "no option-list request on the wire";
    EXPECT_TRUE(series) << "no series subscription on the wire";

    // Pushed quotes reach the rows' records; the 250 ms tick repaints them.
    const tvl::optchain::COcRow* call = m.Rows()[static_cast<std::size_t>(headers[1] + 3)].Call;
    ASSERT_NE(call, nullptr);
    ASSERT_NE(call->Quote, nullptr);
    const double bid = call->Quote->BidPrice;
    EXPECT_TRUE(tvltest::PumpLive([&] { return call->Quote && call->Quote->BidPrice != bid; }, 20000))
        << "no pushed quote moved the series";

    // The spread pane opens below the chain with a spread built on two of its calls.
    QTest::mouseClick(oc->View()->SpreadPaneButton(), Qt::LeftButton);
    EXPECT_GT(oc->Splitter()->sizes().value(1), 100);
    auto& spreads = oc->Spreads();
    const int s = spreads.AddSpreadRow(40913);
    spreads.AddLegsRow(s, 2, false, false);
    tvl::optchain::COcSpreadModel::LegArgs a;
    a.Entry = m.Rows()[static_cast<std::size_t>(headers[1] + 2)].Call;
    spreads.AddLeg(s, 0, a);
    a.Buy = false;
    a.Entry = m.Rows()[static_cast<std::size_t>(headers[1] + 4)].Call;
    spreads.AddLeg(s, 1, a);
    oc->SpreadView()->Refresh();
    QTableWidget* legs = oc->SpreadView()->LegsGrid(0);
    ASSERT_NE(legs, nullptr);
    EXPECT_TRUE(legs->isVisible());
    EXPECT_EQ(legs->rowCount(), 2);
    tvltest::PumpLive([] { return false; }, 600);
    EXPECT_FALSE(tvltest::SaveScreenshot(oc, "optchain_live").empty());
}

namespace {

QAction* WindowCommand(QMainWindow& w, unsigned id)
{
    for (QAction* top : w.menuBar()->actions())
        if (QMenu* menu = top->menu())
            for (QAction* a : menu->actions())
                if (a->data().toInt() == static_cast<int>(id))
                    return a;
    return nullptr;
}

} // namespace

TEST_F(OptionsChainLive, SettingsSheetRefusesNoStrikesTakesAllAndSavesTheDefaultsFromWindowOne)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33167));
    auto* oc = tvltest::OpenFrameOf<COptionsChainFrame>(global);
    ASSERT_NE(oc, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oc));
    QLineEdit* edit = oc->View()->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "IBM");
    QTest::keyClick(edit, Qt::Key_Return);
    COcChainModel& m = oc->Model();
    ASSERT_TRUE(tvltest::PumpLive([&] { return m.UnderlyingLoaded() && m.RowCount() > 1; }, 15000));

    QAction* settings = WindowCommand(*oc, COptionsChainFrame::ID_SETTINGS);
    ASSERT_NE(settings, nullptr) << "no settings command in the window's menu";
    bool refused = false, done = false;
    std::function<void()> drive = [&] {
        auto* sheet = qobject_cast<tvl::quotelists::CSwSettingsSheet*>(QApplication::activeModalWidget());
        if (!sheet) {
            QTimer::singleShot(20, drive);
            return;
        }
        // The chain font described by the language's own words for a face and its size.
        auto* fontText = FindCtrlAs<QLabel>(sheet, 1048);
        ASSERT_NE(fontText, nullptr);
        EXPECT_NE(fontText->text().indexOf(QStringLiteral(" pt")), -1) << fontText->text().toStdString();
        sheet->Tabs()->setCurrentIndex(1);
        auto* strikes = FindCtrlAs<QComboBox>(sheet, 1263);
        ASSERT_NE(strikes, nullptr);
        tvltest::TypeInto(strikes->lineEdit(), "0");
        answers.Clear();
        QTest::mouseClick(FindCtrlAs<QPushButton>(sheet, 1), Qt::LeftButton);
        refused = sheet->isVisible() && answers.Count() == 1;
        EXPECT_TRUE(sheet->focusWidget() == strikes || sheet->focusWidget() == strikes->lineEdit())
            << "the strikes box takes the focus back";
        strikes->setCurrentIndex(0); // the "all strikes" entry
        QTest::mouseClick(FindCtrlAs<QPushButton>(sheet, 1), Qt::LeftButton);
        done = !sheet->isVisible();
        tvltest::SaveScreenshot(sheet, "optchain_settings");
    };
    QTimer::singleShot(0, drive);
    settings->trigger();
    ASSERT_TRUE(tvltest::PumpLive([&] { return done; }, 10000)) << "the sheet did not close";
    EXPECT_TRUE(refused) << "a strikes text of 0 was not refused with a message";
    EXPECT_EQ(oc->Settings().Strikes, -1);
    // The chain loads again with every strike of the first expiry subscribed.
    ASSERT_TRUE(tvltest::PumpLive([&] { return m.UnderlyingLoaded() && m.RowCount() > 1; }, 15000));

    // The first window writes its section and the defaults of the next one.
    oc->SaveSettings(1);
    EXPECT_EQ(GetPrivateProfileString("OptionsChain-1", "Strikes", "", global.Windows().Layouts().m_strSettingsFile.c_str()), "-1");
    EXPECT_EQ(GetPrivateProfileString("OptionsChain-0", "Strikes", "", ".\\$TvlDef.ini"), "-1");
}

// The trader clicks into the symbol box and types the capitals key by key with Shift held where
// the focus is, ending with the keypad's Enter: the capitals show in the box and the chain of the
// underlying loads (a shifted letter used to be turned into a lower-case one, which no symbol
// starts with, so nothing was taken).
TEST_F(OptionsChainLive, ASymbolTypedKeyByKeyAfterAClickShowsAndLoadsItsChain)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33167));
    auto* oc = tvltest::OpenFrameOf<COptionsChainFrame>(global);
    ASSERT_NE(oc, nullptr);
    oc->resize(1000, 620);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oc));
    // Before a symbol the caption names the trader, not the program.
    ASSERT_FALSE(global.m_strTraderId.empty());
    EXPECT_EQ(oc->windowTitle().toStdString().rfind(global.m_strTraderId, 0), 0u) << oc->windowTitle().toStdString();
    EXPECT_EQ(oc->windowTitle().toStdString().find(global.m_strAppTitle), std::string::npos) << oc->windowTitle().toStdString();
    QComboBox* box = oc->View()->SymbolBox();
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton, {}, box->lineEdit()->rect().center());
    tvltest::PumpLive([] { return false; }, 200);
    for (const char c : std::string("IBM")) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "nothing has the focus after the click";
        QTest::keyClick(focus, c, Qt::ShiftModifier);
    }
    EXPECT_EQ(box->currentText().toStdString(), "IBM") << "focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    COcChainModel& m = oc->Model();
    EXPECT_TRUE(tvltest::PumpLive([&] { return m.UnderlyingLoaded() && m.RowCount() > 1; }, 15000))
        << "no chain after the keypad's Enter: rows " << m.RowCount();
    tvltest::PumpLive([] { return false; }, 400);
    EXPECT_FALSE(tvltest::SaveScreenshot(oc, "optchain_typed_key_by_key").empty());
    // Recalc recomputes the underlying's option values at the current time.
    global.ClientCache()->m_tRateTime = 0;
    auto* recalc = FindCtrlAs<QToolButton>(oc->View(), 1168);
    ASSERT_NE(recalc, nullptr) << "no Recalc button";
    QTest::mouseClick(recalc, Qt::LeftButton);
    EXPECT_GT(global.ClientCache()->m_tRateTime, 0) << "the option values were not recomputed";
}

// The window's parts where the trader finds them: the underlying's quote line beside the symbol,
// account and recalculation controls at the top, the chain below it, the symbol tabs along the
// bottom up to the spread pane's button in the bottom right corner.
TEST_F(OptionsChainLive, TheQuoteLineStandsAtTheTopAndTheTabsAndSpreadButtonAtTheBottom)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33167));
    auto* oc = tvltest::OpenFrameOf<COptionsChainFrame>(global);
    ASSERT_NE(oc, nullptr);
    oc->resize(900, 560);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oc));
    QTest::qWait(100);
    tvl::optchain::COptionsChainView* view = oc->View();
    const auto at = [view](const QWidget* w) { return QRect(w->mapTo(view, QPoint(0, 0)), w->size()); };
    const QRect l1 = at(view->L1Grid()), chain = at(view->ChainGrid()), tabs = at(view->Tabs()),
                button = at(view->SpreadPaneButton()), symbol = at(view->SymbolBox());
    EXPECT_LT(l1.top(), chain.top());
    EXPECT_GT(l1.left(), symbol.right()) << "the quote line is not beside the symbol";
    EXPECT_GE(l1.right(), view->width() - 4) << "the quote line stops short of the right edge";
    EXPECT_GT(tabs.top(), chain.bottom()) << "the tabs are not below the chain";
    EXPECT_GT(button.top(), chain.bottom()) << "the spread button is not below the chain";
    EXPECT_GE(button.right(), view->width() - 4);
    EXPECT_GE(button.bottom(), view->height() - 4);
    EXPECT_GT(button.left(), tabs.left());
    tvltest::SaveScreenshot(oc, "optchain_layout");
    oc->close();
    QTest::qWait(200);
}
