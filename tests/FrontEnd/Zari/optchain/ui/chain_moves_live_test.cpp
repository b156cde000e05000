// The options chain window's moves as a trader makes them in Zari against the test server program
// on 127.0.0.1: order entry opened on a series at its ask, a dropped symbol heard by an add-on, the
// window dragged by the chain's heading and Zari left from its menu, and spreads in an account whose
// trader chooses open or close, with the destinations the settings allow and a list loaded back.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/optchain/ui/OcCustomSpreadDlg.h"
#include "FrontEnd/Zari/optchain/ui/OcGrid.h"
#include "FrontEnd/Zari/optchain/ui/OcSpreadView.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainFrame.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainView.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "platform/automation/Proxies.h"
#include "platform/automation/Records.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <algorithm>
#include <QComboBox>
#include <QDBusConnection>
#include <QDragEnterEvent>
#include <QStringList>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

using tvl::optchain::COcChainModel;
using tvl::optchain::COptionsChainFrame;

QMenu* ShownMenu(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible() && m->objectName() == name)
            return m;
    return nullptr;
}

QAction* ActionOf(QMenu* menu, unsigned id)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            if (QAction* in = ActionOf(a->menu(), id))
                return in;
        if (!a->isSeparator() && a->data().toUInt() == id)
            return a;
    }
    return nullptr;
}

// A mouse event as the window system delivers it, at a point of the screen.
void SendMouse(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

struct ChainMovesLive : tvltest::LiveZariTest {
    COptionsChainFrame* oc = nullptr;
    // `users`: a user file for the server; empty for its bundled user.
    void StartWith(const std::string& users)
    {
        needsCache = true;
        if (!users.empty())
            server.extraArgs = {"--users", dir.write("users.ini", users).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs = {"/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4])};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }
    void SetUp() override {}
    // The chain window from Zari's menu with IBM typed; the row of a call with a quoted ask.
    int OpenIbmChain()
    {
        EXPECT_TRUE(tvltest::ClickMenuCommand(frame, 33167)) << "no options chain command in the menus";
        oc = tvltest::OpenFrameOf<COptionsChainFrame>(global);
        if (!oc)
            return -1;
        oc->resize(1100, 680);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(oc));
        QLineEdit* edit = oc->View()->SymbolBox()->lineEdit();
        edit->setFocus();
        QTest::keyClicks(edit, "IBM");
        QTest::keyClick(edit, Qt::Key_Return);
        COcChainModel& m = oc->Model();
        if (!tvltest::PumpLive([&] { return m.UnderlyingLoaded() && m.RowCount() > 1; }, 15000))
            return -1;
        // The next month's expiry is opened by a click on its heading.
        std::vector<int> headers;
        for (int r = 1; r < m.RowCount(); ++r)
            if (m.Rows()[static_cast<std::size_t>(r)].Header)
                headers.push_back(r);
        if (headers.size() < 2)
            return -1;
        tvl::optchain::COcGrid* grid = oc->View()->ChainGrid();
        const int desc = oc->View()->GetChainColumnIndex(tvl::optchain::kDescColumnId);
        grid->EnsureVisible(headers[1]);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(headers[1], desc).center());
        int row = -1;
        tvltest::PumpLive([&] {
            for (int r = headers[1] + 1; r + 1 < m.RowCount(); ++r) {
                const auto& a = m.Rows()[static_cast<std::size_t>(r)];
                const auto& b = m.Rows()[static_cast<std::size_t>(r + 1)];
                if (!a.Header && !b.Header && a.Visible && b.Visible && a.Call && a.Call->Quote && a.Call->Quote->AskPrice > 0 &&
                    b.Call && b.Call->Quote && b.Call->Quote->AskPrice > 0) {
                    row = r;
                    return true;
                }
            }
            return false;
        }, 20000);
        return row;
    }
};

// The trader right-clicks a call's ask and opens its order entry: the window comes up on that
// series with the ask as its price. A symbol dropped on the chain loads it, and an add-on's
// events object hears the drop with the window's link group.
TEST_F(ChainMovesLive, OrderEntryTakesTheSeriesAndItsAskAndADropReachesTheAddOns)
{
    StartWith("");
    const int row = OpenIbmChain();
    ASSERT_GE(row, 1) << "no quoted calls in the chain";
    tvl::optchain::COcGrid* grid = oc->View()->ChainGrid();
    const int ask = oc->View()->GetChainColumnIndex(5);
    ASSERT_GE(ask, 0) << "no call ask column";
    grid->EnsureVisible(row);
    const QPoint cell = grid->CellRect(row, ask).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell);
    ASSERT_TRUE(tvltest::PumpLive([] { return ShownMenu("OcChainContextMenu") != nullptr; }, 3000)) << "no cell menu";
    QMenu* menu = ShownMenu("OcChainContextMenu");
    QAction* open = ActionOf(menu, COptionsChainFrame::ID_OPEN_OPTION_ORDER);
    ASSERT_TRUE(open && open->isEnabled());
    const CQuoteInfo* call = oc->Model().Rows()[static_cast<std::size_t>(row)].Call->Quote;
    const std::string series = call->Sym;
    const double askPrice = call->AskPrice;
    open->trigger();
    // The window starts with the opener's values, before the series' own quote comes.
    auto* oe = tvltest::OpenFrameOf<tvl::optoe::COptionsOeFrame>(global);
    ASSERT_NE(oe, nullptr) << "no options order entry opened";
    char price[32];
    std::snprintf(price, sizeof price, "%.2f", askPrice);
    const QString shown = oe->View()->OrderBar()->Price()->currentText();
    EXPECT_TRUE(shown.startsWith(price)) << "price " << shown.toStdString() << ", the ask was " << price;
    menu->close();
    EXPECT_TRUE(tvltest::PumpLive([&] { return oe->m_strCurrentSeries + ".O" == series; }, 10000))
        << "the order entry shows [" << oe->m_strCurrentSeries << "] (asked [" << oe->m_strRequestedSeries << "]), not the series "
        << series << "; opened with " << oc->Model().Rows()[static_cast<std::size_t>(row)].Call->SymbolKey;
    tvltest::PumpLive([] { return false; }, 500);
    EXPECT_FALSE(tvltest::SaveScreenshot(oe, "optchain_order_entry").empty());
    oe->close();

    // An add-on's events object, then a symbol dragged from another window onto the chain.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "oc-drop-client");
    ASSERT_TRUE(bus.isConnected()) << "the test runs on a private session bus";
    tvl::automation::TVLEvents events(bus, QDBus::BlockWithGui);
    ASSERT_TRUE(events.IsValid()) << events.LastError().toStdString();
    std::vector<tvl::automation::structTVLGeneralText> heard;
    QObject::connect(&events, &tvl::automation::TVLEvents::OnTVLGeneralText,
                     [&](const tvl::automation::structTVLGeneralText& r) { heard.push_back(r); });
    QMimeData data;
    data.setText("1=MSFT~");
    const QPoint at(300, 300);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(oc->View(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(oc->View(), &drop);
    EXPECT_TRUE(tvltest::PumpLive([&] { return oc->Model().Underlying().Symbol == "MSFT"; }, 5000));
    ASSERT_TRUE(tvltest::PumpLive([&] { return !heard.empty(); }, 5000)) << "the add-on heard nothing of the drop";
    EXPECT_EQ(heard.front().nValue, oc->GetLinkGroup());
    EXPECT_EQ(heard.front().bstrText1, "MSFT");
    EXPECT_EQ(heard.front().bstrText2, "");
    events.Destroy();
}

// A right-button drag on the chain's heading carries the window; a still right-click opens the
// heading menu, whose last entry leaves Zari.
TEST_F(ChainMovesLive, TheHeadingDragsTheWindowAndItsMenuExitsZari)
{
    WritePrivateProfileString("General", "ExitConfirm", "0", ".\\$TvlLast.ini");
    StartWith("");
    ASSERT_GE(OpenIbmChain(), 1);
    oc->move(100, 100);
    tvltest::PumpLive([] { return false; }, 200);
    const QPoint before = oc->frameGeometry().topLeft();
    tvl::optchain::COcGrid* grid = oc->View()->ChainGrid();
    QWidget* vp = grid->viewport();
    const QPoint press(grid->CellRect(1, 1).center().x(), 5);
    const QPoint at = vp->mapToGlobal(press);
    SendMouse(vp, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    SendMouse(vp, QEvent::MouseMove, at + QPoint(30, 20), Qt::NoButton, Qt::RightButton);
    SendMouse(vp, QEvent::MouseMove, at + QPoint(60, 40), Qt::NoButton, Qt::RightButton);
    SendMouse(vp, QEvent::MouseButtonRelease, at + QPoint(60, 40), Qt::RightButton, Qt::NoButton);
    tvltest::PumpLive([] { return false; }, 200);
    EXPECT_EQ(oc->frameGeometry().topLeft() - before, QPoint(60, 40)) << "the window did not follow the drag";
    EXPECT_EQ(ShownMenu("OcHeadingMenu"), nullptr) << "a drag opens no menu";

    // The view's own background between its controls carries the window as well.
    QWidget* view = oc->View();
    QPoint bare(-1, -1);
    for (int y = 0; y < view->height() && bare.x() < 0; ++y)
        for (int x = view->width() / 2; x < view->width() && bare.x() < 0; x += 10)
            if (!view->childAt(QPoint(x, y)))
                bare = QPoint(x, y);
    ASSERT_GE(bare.x(), 0) << "no bare background in the view";
    const QPoint from = oc->frameGeometry().topLeft();
    const QPoint at2 = view->mapToGlobal(bare);
    SendMouse(view, QEvent::MouseButtonPress, at2, Qt::RightButton, Qt::RightButton);
    SendMouse(view, QEvent::MouseMove, at2 + QPoint(-25, 15), Qt::NoButton, Qt::RightButton);
    SendMouse(view, QEvent::MouseButtonRelease, at2 + QPoint(-25, 15), Qt::RightButton, Qt::NoButton);
    tvltest::PumpLive([] { return false; }, 200);
    EXPECT_EQ(oc->frameGeometry().topLeft() - from, QPoint(-25, 15)) << "the background drag did not move the window";

    QTest::mouseClick(vp, Qt::RightButton, {}, press);
    ASSERT_TRUE(tvltest::PumpLive([] { return ShownMenu("OcHeadingMenu") != nullptr; }, 3000)) << "no heading menu";
    QMenu* menu = ShownMenu("OcHeadingMenu");
    ASSERT_FALSE(menu->actions().isEmpty());
    // The window's commands and settings come first, each as its own sub-menu.
    QStringList subMenus;
    for (QAction* a : menu->actions())
        if (a->menu())
            subMenus << a->text();
    EXPECT_EQ(subMenus, QStringList({"Commands", "Settings", "Window"}));
    QAction* exit = menu->actions().back();
    EXPECT_EQ(exit->data().toUInt(), 57665u);
    EXPECT_EQ(exit->text().toStdString(), "Exit Application");
    EXPECT_FALSE(tvltest::SaveScreenshot(menu, "optchain_heading_menu").empty());
    exit->trigger();
    menu->close();
    EXPECT_TRUE(tvltest::PumpLive([&] { return !frame->isVisible(); }, 10000)) << "Zari did not close";
}

// In an account whose trader chooses open or close, a vertical's legs offer it; another account
// takes the choice away and the margin account gives it back. The destination cell offers only the
// option destinations the settings leave on. The list saved and loaded back shows its progress.
TEST_F(ChainMovesLive, OpenCloseFollowsTheAccountAndAListLoadShowsItsProgress)
{
    StartWith("[Users]\ndemo=demo\n[User.demo]\nAccounts=DEMO-MARGIN:M::O,DEMO-CASH:C\n");
    const int row = OpenIbmChain();
    ASSERT_GE(row, 1) << "no quoted calls in the chain";
    QComboBox* account = oc->View()->AccountBox();
    ASSERT_TRUE(tvltest::PumpLive([&] { return account->findText("DEMO-MARGIN") >= 0; }, 5000));
    account->setCurrentIndex(account->findText("DEMO-MARGIN"));
    // The trader switched the ORCA book off in the destination settings.
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    bool switched = false;
    for (auto& d : cache->m_lstPropDests)
        if (d && d->Instrument == 'O' && d->Dest == "ORCA") {
            d->Switch4 = false;
            switched = true;
        }
    ASSERT_TRUE(switched) << "the server lists no ORCA option book";

    tvl::optchain::COcGrid* grid = oc->View()->ChainGrid();
    grid->EnsureVisible(row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(row, 0).center());
    tvltest::WhenUp([] { return qobject_cast<tvl::optchain::COcCustomSpreadDlg*>(QApplication::activeModalWidget()); },
                    [](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    oc->RunCommand(40913);
    ASSERT_EQ(oc->Spreads().Count(), 1);
    const auto& sp = oc->Spreads().Spread(0);
    ASSERT_EQ(sp.Account, "DEMO-MARGIN");
    if (oc->Splitter()->sizes().value(1) < 100)
        QTest::mouseClick(oc->View()->SpreadPaneButton(), Qt::LeftButton);
    QTableWidget* table = oc->SpreadView()->Grid();
    QTableWidget* legs = oc->SpreadView()->LegsGrid(0);
    ASSERT_NE(legs, nullptr);
    auto openClose = [&](int leg) {
        QTableWidgetItem* it = legs->item(leg, 1);
        return it ? it->text().toStdString() + ((it->flags() & Qt::ItemIsEditable) ? "*" : "") : std::string("?");
    };
    ASSERT_TRUE(tvltest::PumpLive([&] { return openClose(0) == "Open*" && openClose(1) == "Open*"; }, 5000))
        << "no open/close offered in the margin account: " << openClose(0) << " " << openClose(1);

    // The trader picks another account, then the margin account again, in the account cell.
    auto choose = [&](int column, const QString& text) {
        QComboBox* box = nullptr;
        const QRect r = table->visualItemRect(table->item(0, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_TRUE(tvltest::PumpLive([&] {
            box = table->findChild<QComboBox*>("OcCellChoices");
            return box && box->isVisible();
        }, 2000)) << "no choices in column " << column;
        if (!box)
            return QStringList();
        QStringList offered;
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        const int at = box->findText(text);
        EXPECT_GE(at, 0) << text.toStdString() << " not among " << offered.join(",").toStdString();
        box->setCurrentIndex(std::max(0, at));
        QTest::keyClick(box, Qt::Key_Return);
        tvltest::PumpLive([] { return false; }, 150);
        return offered;
    };
    choose(11, "DEMO-CASH");
    ASSERT_TRUE(tvltest::PumpLive([&] { return sp.Account == "DEMO-CASH"; }, 2000));
    EXPECT_TRUE(tvltest::PumpLive([&] { return openClose(0).empty() && openClose(1).empty(); }, 2000))
        << "the cash account still offers open/close: " << openClose(0) << " " << openClose(1);
    choose(11, "DEMO-MARGIN");
    EXPECT_TRUE(tvltest::PumpLive([&] { return openClose(0) == "Open*" && openClose(1) == "Open*"; }, 2000))
        << openClose(0) << " " << openClose(1);
    const QStringList dests = choose(10, "OPAL");
    EXPECT_TRUE(dests.contains("OPAL")) << dests.join(",").toStdString();
    EXPECT_FALSE(dests.contains("ORCA")) << "a destination switched off is offered: " << dests.join(",").toStdString();
    EXPECT_EQ(dests.count("OPAL"), 1) << dests.join(",").toStdString();
    EXPECT_FALSE(tvltest::SaveScreenshot(oc, "optchain_open_close").empty());

    // Saved, emptied and loaded back from the pane's menu: the progress window shows meanwhile.
    const std::string path = (dir.path() / "ibm.txt").string();
    ASSERT_TRUE(oc->SaveSpreadFile(path));
    answers.Queue(IDYES);
    oc->RunSpreadCommand(40927);
    ASSERT_EQ(oc->Spreads().Count(), 0);
    struct ProgressSeen : QObject {
        QString title, label;
        int shown = 0, maxValue = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (auto* p = qobject_cast<QProgressDialog*>(o); p && p->objectName() == "OcLoadProgress") {
                if (e->type() == QEvent::Show) {
                    ++shown;
                    title = p->windowTitle();
                    label = p->findChild<QLabel*>() ? p->findChild<QLabel*>()->text() : QString();
                    tvltest::SaveScreenshot(p, "optchain_load_progress");
                }
                maxValue = std::max(maxValue, p->value());
            }
            return false;
        }
    } seen;
    qApp->installEventFilter(&seen);
    tvltest::WhenUp([]() -> QWidget* {
                        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                        return d && d->isActiveWindow() ? d : nullptr;
                    },
                    [path](QWidget* w) { tvltest::ChooseFile(*static_cast<QFileDialog*>(w), path); });
    oc->RunSpreadCommand(1645);
    qApp->removeEventFilter(&seen);
    ASSERT_EQ(oc->Spreads().Count(), 1) << answers.LastText();
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.title.toStdString(), "Load Spread List");
    EXPECT_EQ(seen.label.toStdString(), "Loading Spreads...");
    EXPECT_EQ(seen.maxValue, 1) << "one step for the one spread";
    EXPECT_EQ(oc->findChild<QProgressDialog*>("OcLoadProgress"), nullptr) << "the progress window stays after the load";
    legs = oc->SpreadView()->LegsGrid(0);
    EXPECT_TRUE(tvltest::PumpLive([&] { return openClose(0) == "Open*"; }, 5000)) << "the loaded legs: " << openClose(0);
}

} // namespace

namespace {

std::vector<int> ColumnIds(const std::vector<tvl::optchain::OcColumn>& columns)
{
    std::vector<int> out;
    for (const auto& c : columns)
        out.push_back(c.Id);
    return out;
}

// A left-button drag along a grid's heading from one column's middle to another's.
void DragHeading(tvl::optchain::COcGrid* grid, int from, int to)
{
    QWidget* vp = grid->viewport();
    const int y = grid->HeadingHeight() / 2;
    const QPoint a = vp->mapToGlobal(QPoint(grid->CellRect(0, from).center().x(), y));
    const QPoint b = vp->mapToGlobal(QPoint(grid->CellRect(0, to).center().x(), y));
    SendMouse(vp, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    SendMouse(vp, QEvent::MouseMove, (a + b) / 2, Qt::NoButton, Qt::LeftButton);
    SendMouse(vp, QEvent::MouseMove, b, Qt::NoButton, Qt::LeftButton);
    SendMouse(vp, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoButton);
}

} // namespace

// The trader drags the first call heading onto the third, the third put heading over to the calls
// and the first level-1 heading onto the fifth: each column lands in its place with its width, calls and
// puts keep to their sides of the strikes, and the next window opens with the new order.
TEST_F(ChainMovesLive, HeadingsDragToNewPlacesAndTheNextWindowKeepsThem)
{
    StartWith("");
    ASSERT_GE(OpenIbmChain(), 1);
    tvl::optchain::COptionsChainView* view = oc->View();
    const std::vector<int> calls = ColumnIds(view->GetCallColumns()), putIds = ColumnIds(view->GetPutColumns()),
                           l1 = ColumnIds(view->GetL1Columns());
    ASSERT_GE(calls.size(), 3u);
    ASSERT_GE(putIds.size(), 3u);
    ASSERT_GE(l1.size(), 5u);
    const int firstWidth = view->GetCallColumns()[0].Width;

    DragHeading(view->ChainGrid(), 0, 2);
    std::vector<int> wantCalls = calls;
    std::rotate(wantCalls.begin(), wantCalls.begin() + 1, wantCalls.begin() + 3);
    EXPECT_EQ(ColumnIds(view->GetCallColumns()), wantCalls) << "the first call did not take the third's place";
    EXPECT_EQ(view->GetCallColumns()[2].Width, firstWidth) << "the moved column lost its width";

    const int desc = view->GetChainColumnIndex(tvl::optchain::kDescColumnId);
    DragHeading(view->ChainGrid(), desc + 3, 0);
    std::vector<int> wantPuts = putIds;
    std::rotate(wantPuts.begin(), wantPuts.begin() + 2, wantPuts.begin() + 3);
    EXPECT_EQ(ColumnIds(view->GetPutColumns()), wantPuts) << "a put dropped on the calls is the first put";
    EXPECT_EQ(ColumnIds(view->GetCallColumns()), wantCalls) << "the calls changed";
    EXPECT_EQ(view->GetChainColumnIndex(tvl::optchain::kDescColumnId), desc);

    DragHeading(view->L1Grid(), 0, 4);
    std::vector<int> wantL1 = l1;
    std::rotate(wantL1.begin(), wantL1.begin() + 1, wantL1.begin() + 5);
    EXPECT_EQ(ColumnIds(view->GetL1Columns()), wantL1) << "the level-1 heading did not take the fifth's place";
    EXPECT_FALSE(tvltest::SaveScreenshot(oc, "optchain_columns_moved").empty());

    // Closed by hand, the window leaves its columns to the next one.
    oc->close();
    ASSERT_TRUE(tvltest::PumpLive([&] { return tvltest::OpenFrameOf<COptionsChainFrame>(global) == nullptr; }, 5000));
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33167));
    auto* next = tvltest::OpenFrameOf<COptionsChainFrame>(global);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(ColumnIds(next->View()->GetCallColumns()), wantCalls);
    EXPECT_EQ(ColumnIds(next->View()->GetPutColumns()), wantPuts);
    EXPECT_EQ(ColumnIds(next->View()->GetL1Columns()), wantL1);
}
