// A vertical spread as a trader makes and sends one in Zari against the test server program on
// 127.0.0.1: a call focused in the chain, the Spreads menu's buy vertical, its price following the
// pushes, the spread sent from the pane, one spread order on the wire and both legs filled.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadPricing.h"
#include "FrontEnd/Zari/optchain/ui/OcCustomSpreadDlg.h"
#include "FrontEnd/Zari/optchain/ui/OcGrid.h"
#include "FrontEnd/Zari/optchain/ui/OcSpreadView.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainFrame.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainView.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"
#include "utility/enums/OrderStatus.h"
#include "platform/ui/CtrlId.h"
#include "platform/core/Profile.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QSpinBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QSplitter>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QToolButton>

#include <cmath>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <map>

namespace {

using tvl::optchain::COcChainModel;
using tvl::optchain::COptionsChainFrame;

// Reads the log anew on each call, so a caller can poll it while the server is still appending. A
// file that can't be opened gives an empty list, because getline fails at once. Lines come back in
// file order, so front() is the earliest matching order.
std::vector<std::string> SpreadOrdersIn(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (line.find("~661=") != std::string::npos)
            out.push_back(line);
    return out;
}

// Looks just one level down, at the entries directly inside each menu of the menu bar; an entry in
// a submenu is not found here, while MenuAction below does descend. An action without data reads
// as 0, so an id of 0 would match the first of those.
QAction* SpreadCommand(QMainWindow& w, int id)
{
    for (QAction* top : w.menuBar()->actions())
        if (QMenu* menu = top->menu())
            for (QAction* a : menu->actions())
                if (a->data().toInt() == id)
                    return a;
    return nullptr;
}

// Drives the new spread's dialog once it is up: `fill` sets its fields, then OK is pressed.
void WhenSpreadDialog(std::function<void(tvl::optchain::COcCustomSpreadDlg&)> fill)
{
    // Must be set up before the command that opens the dialog: the tests look at the new spread as
    // soon as trigger() returns, so the dialog has to be filled and closed while trigger() is
    // still running. `fill` is captured by value because the handler runs after this function has
    // returned.
    tvltest::WhenUp([] { return qobject_cast<tvl::optchain::COcCustomSpreadDlg*>(QApplication::activeModalWidget()); },
                    [fill](QWidget* w) {
                        // The static_cast relies on the condition above, which hands over a widget
                        // only when qobject_cast has recognised it as this dialog.
                        auto* dlg = static_cast<tvl::optchain::COcCustomSpreadDlg*>(w);
                        fill(*dlg);
                        // accept() may be refused: the custom spread test shows the dialog staying
                        // open on an empty name. `fill` therefore has to leave every required
                        // field valid.
                        dlg->accept();
                    });
}

// The open popup menu of that name (the window's context menus are popups, not modal).
QMenu* OpenMenu(const char* name)
{
    // The top-level list also holds menus that exist but are hidden, so visibility is checked as
    // well as the name. Null means the menu isn't up yet, which lets callers poll.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible() && m->objectName() == name)
            return m;
    return nullptr;
}

// Searches depth first: a submenu's entries are tried before the entry that opens it, and the
// first match wins. Separators are skipped because their empty data would read as 0.
QAction* MenuAction(QMenu* menu, unsigned id)
{
    for (QAction* a : menu->actions()) {
        if (a->menu())
            if (QAction* in = MenuAction(a->menu(), id))
                return in;
        if (!a->isSeparator() && a->data().toUInt() == id)
            return a;
    }
    return nullptr;
}

// A right-click as the window system delivers it: the button, then the context-menu event.
void RightClick(QWidget* w, const QPoint& at)
{
    // QTest's click delivers only the press and the release to the widget, so the context-menu
    // event has to be sent separately. It carries the global position too, where a handler would
    // normally pop up its menu.
    QTest::mouseClick(w, Qt::RightButton, {}, at);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
}

// Answers the next file dialog with a path once its window is active (its file-name box has the focus
// then, as when a trader types into it).
void WhenFileDialog(const std::string& path)
{
    // The active-window check makes the wait go on after the dialog is modal but before it can
    // take typing. The path is captured by value, since the answer is given after this function
    // has returned.
    tvltest::WhenUp([]() -> QWidget* {
                        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                        return d && d->isActiveWindow() ? d : nullptr;
                    },
                    [path](QWidget* w) { tvltest::ChooseFile(*static_cast<QFileDialog*>(w), path); });
}

// The trader drags the right edge of a column's heading `by` pixels, as with the mouse.
void DragHeadingEdge(QTableWidget* grid, int column, int by)
{
    QHeaderView* h = grid->horizontalHeader();
    // Aims at the last pixel inside the section, where the header takes a press as a resize and
    // not as a click on the heading. A section at x 100 that is 60 wide gives x 159.
    const QPoint from(h->sectionViewportPosition(column) + h->sectionSize(column) - 1, h->height() / 2);
    QTest::mouseMove(h->viewport(), from);
    QTest::mousePress(h->viewport(), Qt::LeftButton, {}, from);
    // The pointer moves in two steps with the button down, so the header sees a drag. With `by` at
    // 40 it goes 20 pixels and then 40 from the press, and the section should end 40 wider than it
    // began, not 60, as both moves are measured from `from`.
    QTest::mouseMove(h->viewport(), from + QPoint(by / 2, 0));
    QTest::mouseMove(h->viewport(), from + QPoint(by, 0));
    QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, from + QPoint(by, 0));
}

// Fixture for both tests: a server that logs the orders it gets and a client logged in to it.
// `orders` holds the path of that log, not its text. A fatal failure in SetUp keeps the test body
// from running, so the bodies can take the login steps as done.
struct SpreadLive : tvltest::LiveZariTest {
    std::string orders;
    void SetUp() override
    {
        // The log is created empty and its path handed over before Start(), so that the server has
        // it from the beginning and a test can read it before any order exists.
        orders = dir.write("orders.log", "").string();
        server.orderLog = orders;
        needsCache = true;
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        // The fifth entry is used on the next line, so at least five must be there.
        ASSERT_GE(server.Qcs().size(), 5u);
        extraArgs = {"/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4])};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }
};

} // namespace

// One long scenario in which each step needs the state left by the one before: chain, focused
// call, spread, edits, order, fills, monitor, saved settings, new window. `sp`, `table` and `legs`
// refer to the first window's objects and are used only until that window is closed near the end.
TEST_F(SpreadLive, VerticalFromTheChainMenuIsSentAndBothLegsFill)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33167)) << "no options chain command in the menus";
    auto* oc = tvltest::OpenFrameOf<COptionsChainFrame>(global);
    ASSERT_NE(oc, nullptr);
    oc->resize(1100, 680);
    // The window must be on screen before cell rectangles are used as mouse targets; until then
    // the layout may not be final.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oc));
    QLineEdit* edit = oc->View()->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "IBM");
    QTest::keyClick(edit, Qt::Key_Return);
    COcChainModel& m = oc->Model();
    // Return only starts the load, so the event loop is run until the rows arrive. More than one
    // row is asked for because the searches below start at row 1.
    ASSERT_TRUE(tvltest::PumpLive([&] { return m.UnderlyingLoaded() && m.RowCount() > 1; }, 15000)) << "no chain";
    // Row numbers of the expiry headings. Two are needed, as headers[1] is the expiry the test
    // works in.
    std::vector<int> headers;
    for (int r = 1; r < m.RowCount(); ++r)
        if (m.Rows()[static_cast<std::size_t>(r)].Header)
            headers.push_back(r);
    ASSERT_GE(headers.size(), 2u);
    // The next month's expiry is opened by a click on its heading.
    tvl::optchain::COcGrid* grid = oc->View()->ChainGrid();
    const int desc = oc->View()->GetChainColumnIndex(tvl::optchain::kDescColumnId);
    // Scroll first and take the rectangle afterwards: the click is in viewport coordinates, which
    // change when the grid scrolls.
    grid->EnsureVisible(headers[1]);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(headers[1], desc).center());
    // A call of that expiry with a quote and a quoted higher strike after it.
    int row = -1;
    // Rows are read again on every poll because quotes keep arriving after the expiry opens. The
    // pair r and r + 1 must both be calls with an ask above zero, since the vertical needs a
    // quoted higher strike for its second leg. Stopping at a heading keeps the pair in one expiry:
    // with headings at 10 and 15, the pairs tried are 11/12, 12/13 and 13/14, and r = 14 breaks on
    // row 15.
    ASSERT_TRUE(tvltest::PumpLive([&] {
        for (int r = headers[1] + 1; r + 1 < m.RowCount(); ++r) {
            const auto& a = m.Rows()[static_cast<std::size_t>(r)];
            const auto& b = m.Rows()[static_cast<std::size_t>(r + 1)];
            if (a.Header || b.Header)
                break;
            if (a.Visible && b.Visible && a.Call && a.Call->Quote && a.Call->Quote->AskPrice > 0 && b.Call &&
                b.Call->Quote && b.Call->Quote->AskPrice > 0) {
                row = r;
                return true;
            }
        }
        return false;
    }, 20000)) << "no quoted calls in the chain";

    // The trader shows the margin account (a cash account may not sell options to open).
    QComboBox* account = oc->View()->AccountBox();
    // The account list is filled while events run; choosing before the entry exists would pass -1
    // to setCurrentIndex and clear the selection.
    ASSERT_TRUE(tvltest::PumpLive([&] { return account->findText("DEMO-MARGIN") >= 0; }, 5000)) << "no margin account listed";
    account->setCurrentIndex(account->findText("DEMO-MARGIN"));

    // The trader clicks the call's first cell and chooses the buy vertical from the Spreads menu.
    grid->EnsureVisible(row);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->CellRect(row, 0).center());
    // The menu command takes no argument and works on the focused option, so a click that landed
    // on another cell has to be caught here and not as a wrong leg later.
    ASSERT_EQ(oc->View()->GetFocusedOption(), m.Rows()[static_cast<std::size_t>(row)].Call);
    QAction* vertical = SpreadCommand(*oc, 40913);
    ASSERT_NE(vertical, nullptr) << "no buy vertical in the window's menus";
    WhenSpreadDialog([](tvl::optchain::COcCustomSpreadDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "VERTICAL SPREAD");
        EXPECT_EQ(d.OptionLegs(), 2);
    });
    vertical->trigger();
    auto& spreads = oc->Spreads();
    // No events are pumped in between: the spread has to be there when trigger() returns.
    ASSERT_EQ(spreads.Count(), 1);
    const auto& sp = spreads.Spread(0);
    EXPECT_EQ(sp.Name, "VERTICAL");
    ASSERT_EQ(sp.Legs.size(), 2u);
    // The legs' quotes are dereferenced from here on, so the test must not go further until both
    // legs have them.
    ASSERT_TRUE(tvltest::PumpLive([&] { return sp.Complete(); }, 10000)) << "the legs have no quotes";
    // Compares the quote pointers, not the prices: the first leg has to share the chain row's
    // quote object, so that one push moves both the chain and the spread.
    EXPECT_EQ(sp.Legs[0].Record->Quote, m.Rows()[static_cast<std::size_t>(row)].Call->Quote);
    EXPECT_GT(sp.Legs[1].Record->Quote->StrikePrice, sp.Legs[0].Record->Quote->StrikePrice);
    // The button is pressed only when the lower pane has less than 100 pixels, so a pane that is
    // already open is left alone. value(1) gives 0 if the splitter has no second size.
    if (oc->Splitter()->sizes().value(1) < 100)
        QTest::mouseClick(oc->View()->SpreadPaneButton(), Qt::LeftButton);

    // Its price column follows the legs' pushed quotes.
    QTableWidget* table = oc->SpreadView()->Grid();
    // Gives an empty string while the cell has no item, so it can be polled before the table is
    // filled.
    auto priceText = [&] { return table->item(0, 8) ? table->item(0, 8)->text().toStdString() : std::string(); };
    ASSERT_TRUE(tvltest::PumpLive([&] { return !priceText().empty(); }, 5000));
    const std::string first = priceText();
    EXPECT_EQ(first, tvl::optchain::spreads::UpdateSpreadMarket(sp).BidAskText);
    // The starting bids are copied, as the quotes change in place. A change in either leg is
    // enough to show that pushes arrive.
    const double bid0 = sp.Legs[0].Record->Quote->BidPrice, bid1 = sp.Legs[1].Record->Quote->BidPrice;
    ASSERT_TRUE(tvltest::PumpLive([&] {
        return sp.Legs[0].Record->Quote->BidPrice != bid0 || sp.Legs[1].Record->Quote->BidPrice != bid1;
    }, 20000)) << "no push moved a leg";
    // Both sides are worked out again on each poll. A text saved once would go stale if another
    // push came while the table was catching up.
    EXPECT_TRUE(tvltest::PumpLive([&] { return priceText() == tvl::optchain::spreads::UpdateSpreadMarket(sp).BidAskText; }, 2000))
        << "the price column " << priceText() << " did not follow the legs";
    QTableWidget* legs = oc->SpreadView()->LegsGrid(0);
    ASSERT_NE(legs, nullptr);
    auto legBid = [&] { return legs->item(0, 6) ? legs->item(0, 6)->text().toStdString() : std::string(); };
    char want[32];
    std::snprintf(want, sizeof want, "%.2f", sp.Legs[0].Record->Quote->BidPrice);
    // `want` is rewritten on every poll because the bid goes on moving. A bid of 3.1 has to show
    // as "3.10". After a failure the buffer still holds the last text compared, which the message
    // prints.
    EXPECT_TRUE(tvltest::PumpLive([&] {
        std::snprintf(want, sizeof want, "%.2f", sp.Legs[0].Record->Quote->BidPrice);
        return legBid() == want;
    }, 2000)) << "the leg's bid cell " << legBid() << " is not its quote's " << want;
    // The spread took its account from the chain's account box, which was set before the command
    // was chosen.
    EXPECT_EQ(sp.Account, "DEMO-MARGIN");

    // The trader types a quantity of 2 into the spread's quantity cell.
    const QRect qtyCell = table->visualItemRect(table->item(0, 4));
    // The click makes the cell current and the double-click opens its editor. visualItemRect is in
    // viewport coordinates, so both are sent to the viewport and not to the table itself.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, qtyCell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, qtyCell.center());
    // The table's own focusWidget() is asked, not the application's, so the editor is found as the
    // child that last took the focus inside the table. The cast tells an open editor from the bare
    // viewport.
    ASSERT_TRUE(tvltest::PumpLive([&] { return table->focusWidget() && qobject_cast<QLineEdit*>(table->focusWidget()); }, 2000))
        << "no editor on the quantity cell";
    QLineEdit* qtyEdit = qobject_cast<QLineEdit*>(table->focusWidget());
    // Selecting all makes the typing replace the old number; otherwise the 2 could end up next to
    // it and give a quantity such as 12.
    qtyEdit->selectAll();
    QTest::keyClicks(qtyEdit, "2");
    QTest::keyClick(qtyEdit, Qt::Key_Return);
    // Waits for the model and the cell, since an edit could reach one without the other.
    ASSERT_TRUE(tvltest::PumpLive([&] { return sp.Qty == 2 && table->item(0, 4) && table->item(0, 4)->text() == "2"; }, 2000))
        << "the quantity edit did not reach the spread";

    // And a net limit a dollar over what the legs' quotes ask into its price cell: the server fills
    // a spread only when its legs' quotes reach the net limit.
    char limitText[32];
    // Adds the dollar and rounds up to a whole cent, so rounding never takes the limit below the
    // ask plus one. An ask of 1.234 becomes 2.234, then 223.4 cents, then 224, and "2.24" is
    // typed. The number is then parsed back from that text, so later checks compare with what was
    // typed and not with the unrounded sum.
    std::snprintf(limitText, sizeof limitText, "%.2f", std::ceil((tvl::optchain::spreads::UpdateSpreadMarket(sp).Ask + 1.0) * 100) / 100);
    const double typedLimit = std::atof(limitText);
    const QRect priceCell = table->visualItemRect(table->item(0, 5));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, priceCell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, priceCell.center());
    QLineEdit* priceEdit = nullptr;
    // The focus may be on an editable combo box or on a plain line edit, and both end in the same
    // pointer. lineEdit() is null for a combo box that can't be edited, so the poll then goes on.
    ASSERT_TRUE(tvltest::PumpLive([&] {
        QWidget* f = table->focusWidget();
        if (auto* combo = qobject_cast<QComboBox*>(f))
            priceEdit = combo->lineEdit();
        else
            priceEdit = qobject_cast<QLineEdit*>(f);
        return priceEdit != nullptr;
    }, 2000)) << "no editor on the price cell";
    priceEdit->selectAll();
    QTest::keyClicks(priceEdit, limitText);
    QTest::keyClick(priceEdit, Qt::Key_Return);
    // Compared as numbers because the spread keeps its price as text, which need not be formatted
    // as it was typed.
    ASSERT_TRUE(tvltest::PumpLive([&] { return std::atof(sp.Price.c_str()) == typedLimit; }, 2000))
        << "the price edit did not reach the spread: " << sp.Price;

    // Selected and sent from the pane.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 2)).center());
    // Earlier message boxes are dropped, so a failure text below reports only those raised by the
    // send.
    answers.Clear();
    auto* send = FindCtrlAs<QPushButton>(oc->SpreadView(), tvl::optchain::COcSpreadView::IDC_SEND);
    ASSERT_NE(send, nullptr);
    // Any modal window the send raises is noted and closed, so that the test names it.
    std::vector<std::string> modals;
    // A modal window raised by the click would run its own event loop and hold mouseClick until it
    // is closed; the timer still fires inside that loop and closes it. It is declared after
    // `modals`, so it is destroyed first and can't write to a dead vector. It also runs to the end
    // of the test, so any modal window a later step opens is closed within about 200 ms.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            modals.push_back(w->metaObject()->className() + std::string(" ") + w->windowTitle().toStdString());
            tvltest::SaveScreenshot(w, "spread_live_modal");
            w->close();
        }
    });
    watch.start(200);
    QTest::mouseClick(send, Qt::LeftButton);
    // The text after the macro is built only on failure, so the lambda reads the log as it stands
    // then. Each line is cut to 400 characters to keep the message readable.
    ASSERT_TRUE(tvltest::PumpLive([&] { return !SpreadOrdersIn(orders).empty(); }, 10000))
        << "no spread order on the wire; boxes: " << answers.Count() << " last: " << answers.LastText() << [&] {
               std::ifstream in(orders);
               std::string all, line;
               while (std::getline(in, line))
                   all += "\n" + line.substr(0, 400);
               for (const std::string& m : modals)
                   all += "\nmodal: " + m;
               return all;
           }();
    const std::string wire = SpreadOrdersIn(orders).front();
    EXPECT_NE(wire.find("~661=IBM_K_"), std::string::npos) << wire;
    EXPECT_NE(wire.find("~25=37~"), std::string::npos) << "the legs list: " << wire;
    EXPECT_NE(wire.find("~654="), std::string::npos) << "legs carry their TempIds: " << wire;
    // The closing tilde matters: without it a quantity of 20 would match as well.
    EXPECT_NE(wire.find("~60=2~"), std::string::npos) << "the edited quantity: " << wire;
    const auto at = wire.find("~62=");
    ASSERT_NE(at, std::string::npos) << "no limit on the wire: " << wire;
    // "~62=" is four characters long, so the number starts at at + 4. atof stops at the next
    // tilde: "~62=2.24~" gives 2.24.
    EXPECT_NEAR(std::atof(wire.c_str() + at + 4), typedLimit, 1e-9) << "the typed limit: " << wire;

    // Both legs fill: the cache's records of the check orders' TempIds reach Filled.
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    // Null entries in the map are skipped. The wait below asks for exactly two, one for each leg,
    // so an extra filled option order would fail it too.
    auto filled = [&] {
        int n = 0;
        for (const auto& [key, item] : cache->m_mapOrdersO)
            if (item && item->Status == static_cast<int>(OrderStatus::Filled))
                ++n;
        return n;
    };
    EXPECT_TRUE(tvltest::PumpLive([&] { return filled() == 2; }, 10000)) << "filled legs: " << filled() << [&] {
        std::string all;
        for (char cls : {'E', 'O'})
            for (const auto& [key, item] : cls == 'E' ? cache->m_mapOrdersE : cache->m_mapOrdersO)
                if (item)
                    all += std::string("\n") + cls + " " + item->Sym + " status " + std::to_string(item->Status) + " temp " + item->TempId + " rec " + std::to_string(item->RecordId);
        return all;
    }();
    // The pane's mid column is headed as such, and the Single Monitor shows each leg worked under
    // the spread's limit, not as a market order.
    EXPECT_EQ(table->horizontalHeaderItem(9)->text().toStdString(), "Mid");
    const double limit = std::atof(sp.Price.c_str());
    // atof gives 0 for text that is not a number; this stops such a price from being used as the
    // limit the legs are compared with.
    ASSERT_GT(limit, 0.0) << sp.Price;
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32779)) << "no enabled monitor command in the menus";
    auto* monitor = tvltest::OpenFrameOf<tvl::monitor::CSingleMonitorFrame>(global);
    ASSERT_NE(monitor, nullptr);
    QTabBar* tabs = monitor->Tabs();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
    // Refreshes the monitor before each reading and returns the price text of the option orders
    // only. ColumnPosition turns the column's id into its present place; a negative place yields
    // no prices, so the wait below times out instead of reading a wrong column. Item i is taken to
    // be row i of the view's model.
    auto legPrices = [&] {
        monitor->RefreshNow();
        std::vector<std::string> out;
        const int column = monitor->Model().ColumnPosition(9);
        const auto& items = monitor->Model().Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto* r = static_cast<const CTmOrderRow*>(items[i]);
            if (r->Item && r->Item->Instrument == 'O' && column >= 0)
                out.push_back(monitor->View()->model()->index(static_cast<int>(i), column).data().toString().toStdString());
        }
        return out;
    };
    ASSERT_TRUE(tvltest::PumpLive([&] { return legPrices().size() == 2; }, 10000)) << "legs listed: " << legPrices().size();
    for (const std::string& price : legPrices()) {
        // "MKT" would parse as 0 and fail the next check as well, but this one names the cause.
        EXPECT_NE(price, "MKT");
        EXPECT_NEAR(std::atof(price.c_str()), limit, 1e-9) << price << " against the spread's " << sp.Price;
    }
    tvltest::SaveScreenshot(monitor, "spread_live_monitor_legs");
    monitor->close();
    // The legs row shows the vertical's P/L shape once the column is shown from the pane's menu.
    EXPECT_NE(table->cellWidget(1, 13), nullptr) << "no P/L graph in the legs row";
    // A width of 0 means the column is hidden. The command is run only then, so that a column
    // already showing is not touched.
    if (table->columnWidth(13) == 0)
        oc->RunSpreadCommand(40949);
    EXPECT_EQ(table->columnWidth(13), 120);
    // Scrolls fully right to bring the graph column into the screenshot.
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    // The condition is never true, so this just runs the event loop for 600 ms and lets the
    // painting finish; the result is ignored on purpose.
    tvltest::PumpLive([] { return false; }, 600);
    EXPECT_FALSE(tvltest::SaveScreenshot(oc, "spread_live").empty());

    // The trader widens the spread's quantity column and its legs' expiry column by their headings.
    const int qtyWidth = table->columnWidth(4) + 40, expiryWidth = legs->columnWidth(3) + 30;
    DragHeadingEdge(table, 4, 40);
    DragHeadingEdge(legs, 3, 30);
    ASSERT_EQ(table->columnWidth(4), qtyWidth) << "the drag did not widen the quantity column";
    ASSERT_EQ(legs->columnWidth(3), expiryWidth) << "the drag did not widen the expiry column";

    // Saving the window keeps the spread and the widths for the next run.
    oc->SaveSettings(1);
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    const std::string list = GetPrivateProfileString("OptionsChain-1", "SpreadList", "", file.c_str());
    // rfind with position 0 finds the text only at the very start, so this is a "begins with"
    // test. It covers the command number, name, underlying, the typed quantity of 2 and the
    // account; what follows is left open.
    EXPECT_EQ(list.rfind("40913,VERTICAL,IBM,2,DEMO-MARGIN,", 0), 0u) << list;
    // Reads the value as whole numbers separated by white space, stopping at the first thing that
    // isn't one. Too few entries give -1, which no real width equals, so a missing key fails the
    // comparison.
    auto widthAt = [&](const char* key, std::size_t column) {
        std::istringstream in(GetPrivateProfileString("OptionsChain-1", key, "", file.c_str()));
        std::vector<int> widths{std::istream_iterator<int>(in), std::istream_iterator<int>()};
        return column < widths.size() ? widths[column] : -1;
    };
    EXPECT_EQ(widthAt("SpreadWidths", 4), qtyWidth);
    EXPECT_EQ(widthAt("LegWidths", 3), expiryWidth);

    // Closed by hand, the window leaves the widths to the next one (a new window starts without spreads).
    oc->close();
    // The old frame has to be gone before the command is given again, or OpenFrameOf could return
    // it instead of the new one. From here only `qtyWidth`, a plain number, is carried over from
    // the first window.
    ASSERT_TRUE(tvltest::PumpLive([&] { return tvltest::OpenFrameOf<COptionsChainFrame>(global) == nullptr; }, 5000));
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33167));
    auto* next = tvltest::OpenFrameOf<COptionsChainFrame>(global);
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(next));
    // Only the spread table's width can be checked here: without a spread the new window has no
    // legs grid.
    EXPECT_EQ(next->SpreadView()->Grid()->columnWidth(4), qtyWidth);
    EXPECT_FALSE(tvltest::SaveScreenshot(next, "spread_live_widths_kept").empty());

}

// A custom spread made from the chain cell's own menu, saved to a spread list file from the spread
// pane's menu, the pane emptied, and the file loaded back with its legs.
TEST_F(SpreadLive, CustomSpreadFromTheCellMenuIsSavedToAFileAndLoadedBack)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 33167)) << "no options chain command in the menus";
    auto* oc = tvltest::OpenFrameOf<COptionsChainFrame>(global);
    ASSERT_NE(oc, nullptr);
    oc->resize(1100, 680);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(oc));
    QLineEdit* edit = oc->View()->SymbolBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, "IBM");
    QTest::keyClick(edit, Qt::Key_Return);
    COcChainModel& m = oc->Model();
    ASSERT_TRUE(tvltest::PumpLive([&] { return m.UnderlyingLoaded() && m.RowCount() > 1; }, 15000)) << "no chain";
    int row = -1;
    // Any expiry will do here, as one quoted call is enough to start a custom spread. `row` is
    // used again after all expiries have been expanded, so the test relies on expanding not
    // renumbering the rows.
    ASSERT_TRUE(tvltest::PumpLive([&] {
        for (int r = 1; r < m.RowCount(); ++r) {
            const auto& a = m.Rows()[static_cast<std::size_t>(r)];
            if (!a.Header && a.Visible && a.Call && a.Call->Quote && a.Call->Quote->AskPrice > 0) {
                row = r;
                return true;
            }
        }
        return false;
    }, 20000)) << "no quoted call in the chain";
    if (oc->Splitter()->sizes().value(1) < 100)
        QTest::mouseClick(oc->View()->SpreadPaneButton(), Qt::LeftButton);

    // The heading row's menu over the strike column expands every expiry.
    tvl::optchain::COcGrid* heading = oc->View()->ChainGrid();
    const int strikes = oc->View()->GetChainColumnIndex(tvl::optchain::kDescColumnId);
    // Only the x of the strike cell is used; the y of 5 puts the click on the heading, at the top
    // of the same viewport. A plain right click is enough to open the chain's menus, whereas the
    // spread pane's menu is opened through RightClick.
    QTest::mouseClick(heading->viewport(), Qt::RightButton, {}, QPoint(heading->CellRect(1, strikes).center().x(), 5));
    ASSERT_TRUE(tvltest::PumpLive([] { return OpenMenu("OcHeadingMenu") != nullptr; }, 3000)) << "no heading menu";
    QMenu* headingMenu = OpenMenu("OcHeadingMenu");
    QAction* expandAll = MenuAction(headingMenu, 33179);
    ASSERT_NE(expandAll, nullptr);
    EXPECT_NE(MenuAction(headingMenu, 61536), nullptr) << "the window commands";
    expandAll->trigger();
    // trigger() runs the command without closing the popup, so each menu is closed by hand before
    // the next mouse step.
    headingMenu->close();
    EXPECT_TRUE(tvltest::PumpLive([&] {
        for (int r = 1; r < m.RowCount(); ++r)
            if (m.Rows()[static_cast<std::size_t>(r)].Header && !m.Rows()[static_cast<std::size_t>(r)].Expanded)
                return false;
        return true;
    }, 3000)) << "an expiry stayed collapsed";

    // The trader right-clicks the call: the cell's menu offers the spreads; the custom buy is chosen.
    tvl::optchain::COcGrid* grid = oc->View()->ChainGrid();
    // Expanding may have pushed the row out of view, so it is scrolled back before its rectangle
    // is taken.
    grid->EnsureVisible(row);
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->CellRect(row, 0).center());
    ASSERT_TRUE(tvltest::PumpLive([] { return OpenMenu("OcChainContextMenu") != nullptr; }, 3000)) << "no cell menu";
    QMenu* cellMenu = OpenMenu("OcChainContextMenu");
    QAction* customBuy = MenuAction(cellMenu, 40936);
    ASSERT_NE(customBuy, nullptr);
    ASSERT_TRUE(customBuy->isEnabled()) << "a focused option and the complex-options entitlement enable it";
    // The dialog first refuses an empty name, then takes three option legs and a stock leg.
    answers.Clear();
    // Capturing by reference works because the handler runs inside trigger(), while this test's
    // locals are alive. The ASSERT inside leaves only this lambda, and the dialog is still
    // accepted afterwards.
    WhenSpreadDialog([&](tvl::optchain::COcCustomSpreadDlg& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "CUSTOM SPREAD");
        auto* name = FindCtrlAs<QLineEdit>(&d, tvl::optchain::COcCustomSpreadDlg::IDC_NAME);
        auto* legs = FindCtrlAs<QSpinBox>(&d, tvl::optchain::COcCustomSpreadDlg::IDC_LEGS);
        auto* stock = FindCtrlAs<QCheckBox>(&d, tvl::optchain::COcCustomSpreadDlg::IDC_STOCK);
        ASSERT_TRUE(name && legs && stock);
        EXPECT_TRUE(legs->isEnabled());
        name->clear();
        // This first accept() is meant to be refused. The one that succeeds is made by
        // WhenSpreadDialog after the lambda returns, so the name has to be filled in before then.
        d.accept();
        EXPECT_TRUE(d.isVisible()) << "an empty name keeps the dialog open";
        EXPECT_EQ(answers.LastText(), "Please enter spread name.");
        QTest::keyClicks(name, "MY CUSTOM");
        legs->setValue(3);
        stock->setChecked(true);
    });
    customBuy->trigger();
    cellMenu->close();
    auto& spreads = oc->Spreads();
    ASSERT_EQ(spreads.Count(), 1);
    // Three option legs and the stock leg make four, with the stock leg last at index 3.
    ASSERT_EQ(spreads.Spread(0).Legs.size(), 4u);
    EXPECT_EQ(spreads.Spread(0).Name, "MY CUSTOM");
    EXPECT_TRUE(spreads.Spread(0).Legs[3].Stock);
    QTableWidget* table = oc->SpreadView()->Grid();
    ASSERT_TRUE(tvltest::PumpLive([&] { return table->item(0, 1) && table->item(0, 1)->text() == "MY CUSTOM"; }, 3000));

    // The second leg is chosen in its cells: the first leg's expiry, another strike, a call. The
    // choices come from the pane's own chain request.
    QTableWidget* legs = oc->SpreadView()->LegsGrid(0);
    ASSERT_NE(legs, nullptr);
    // A reference into the first spread. It and `legs` are not used after the pane is emptied
    // further down, which removes that spread.
    auto& leg1 = spreads.Spread(0).Legs[1];
    ASSERT_TRUE(tvltest::PumpLive([&] { return !leg1.ExpiryChoices.empty(); }, 10000)) << "no expiry choices came";
    // Picks an entry in one cell of the second leg's row by its exact text and commits it as a
    // trader would. An empty `want` takes the second entry, or the first if there is only one.
    auto choose = [&](int column, const QString& want) {
        const QRect cell = legs->visualItemRect(legs->item(1, column));
        QTest::mouseClick(legs->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(legs->viewport(), Qt::LeftButton, {}, cell.center());
        QComboBox* box = nullptr;
        EXPECT_TRUE(tvltest::PumpLive([&] {
            box = legs->findChild<QComboBox*>("OcCellChoices");
            return box && box->isVisible();
        }, 2000)) << "no choices in leg column " << column << " cell " << cell.x() << "," << cell.y() << " " << cell.width() << "x"
                   << cell.height() << " grid " << legs->isVisible() << " " << legs->width() << "x" << legs->height()
                   << " flags " << int(legs->item(1, column)->flags()) << " triggers " << int(legs->editTriggers())
                   << " focus " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        // The EXPECT above doesn't stop the lambda, so a missing box has to be caught before it is
        // used.
        if (!box)
            return;
        const int at = want.isEmpty() ? (box->count() > 1 ? 1 : 0) : box->findText(want);
        EXPECT_GE(at, 0) << want.toStdString();
        box->setCurrentIndex(at);
        QTest::keyClick(box, Qt::Key_Return);
        // Gives the pane 100 ms to close the editor and act on the choice before the next cell is
        // clicked.
        tvltest::PumpLive([] { return false; }, 100);
    };
    // The expiry of the pane's cached chain with the most strikes.
    const auto* chain = oc->ChainCache().Find(spreads.Spread(0).Underlying);
    ASSERT_NE(chain, nullptr);
    // Counts the chain's series for each expiry and takes the largest count, so that there are
    // other strikes to choose from. On a tie the text that sorts first wins: counts of 5, 7 and 7
    // for A, B and C give B.
    std::map<std::string, int> perExpiry;
    for (const auto& series : *chain)
        ++perExpiry[series.ExpiryText];
    const QString expiry = QString::fromStdString(
        std::max_element(perExpiry.begin(), perExpiry.end(), [](auto& a, auto& b) { return a.second < b.second; })->first);
    // The order matters: the expiry is set first, because the strike is picked from the leg's
    // strike choices, which are waited for next.
    choose(3, expiry);
    ASSERT_EQ(leg1.Expiry, expiry.toStdString());
    ASSERT_TRUE(tvltest::PumpLive([&] { return leg1.StrikeChoices.size() > 1; }, 3000)) << [&] {
        std::string t = "strikes " + std::to_string(leg1.StrikeChoices.size()) + " expiries:";
        for (const auto& e : leg1.ExpiryChoices)
            t += " [" + e + "]";
        const auto* chain = oc->ChainCache().Find(spreads.Spread(0).Underlying);
        t += " chain " + std::to_string(chain ? chain->size() : 0);
        if (chain && !chain->empty())
            t += " first [" + chain->front().ExpiryText + "] " + chain->front().StrikeText;
        return t;
    }();
    // Takes the second strike, hence the wait for more than one. The check on SymbolKey below
    // makes sure that the result is not the first leg's option again.
    choose(4, QString::fromStdString(leg1.StrikeChoices[1]));
    choose(5, "Call");
    ASSERT_TRUE(tvltest::PumpLive([&] { return leg1.Record && leg1.Record->Quote && !leg1.Unresolved; }, 10000))
        << "the chosen series did not resolve: " << leg1.Expiry << " " << leg1.Strike << " " << leg1.CallPut;
    EXPECT_NE(leg1.Record->SymbolKey, spreads.Spread(0).Legs[0].Record->SymbolKey);
    EXPECT_TRUE(tvltest::PumpLive([&] { return legs->item(1, 6) && !legs->item(1, 6)->text().isEmpty(); }, 3000))
        << "the resolved leg shows no bid";

    // The pane's menu saves the list to a file.
    const std::string path = (dir.path() / "spreads.txt").string();
    // Opens the menu over the spread's row and looks it up afresh each time, as the previous one
    // has been closed. It returns null if the menu didn't come up, so callers assert on it.
    auto paneMenu = [&] {
        RightClick(table->viewport(), table->visualItemRect(table->item(0, 2)).center());
        EXPECT_TRUE(tvltest::PumpLive([] { return OpenMenu("OcSpreadContextMenu") != nullptr; }, 3000)) << "no pane menu";
        return OpenMenu("OcSpreadContextMenu");
    };
    QMenu* menu = paneMenu();
    ASSERT_NE(menu, nullptr);
    QAction* save = MenuAction(menu, 1647);
    ASSERT_TRUE(save && save->isEnabled());
    EXPECT_FALSE(MenuAction(menu, 40931)->isEnabled()) << "the spread has its stock leg";
    EXPECT_TRUE(MenuAction(menu, 40929)->isEnabled()) << "a CUSTOM spread takes more option legs";
    tvltest::SaveScreenshot(menu, "spread_pane_menu");
    // Set up before the trigger, because the file dialog is modal and has to be answered while the
    // command is running.
    WhenFileDialog(path);
    save->trigger();
    menu->close();
    ASSERT_TRUE(tvltest::PumpLive([&] { return std::filesystem::exists(path); }, 5000)) << "no file written";
    // Binary mode keeps the bytes as written, which the byte comparisons below depend on.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(bytes.size(), 2u);
    // FF FE is the byte order mark of little-endian UTF-16.
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
    // The explicit length is needed because the text contains zero bytes: "MY C" is four
    // characters of two bytes each, and without the 8 the string would end after the "M".
    EXPECT_NE(bytes.find(std::string("M\0Y\0 \0C\0", 8)), std::string::npos) << "the name in UTF-16";

    // Delete all (answered Yes), then load the file back from the menu.
    answers.Queue(IDYES);
    menu = paneMenu();
    ASSERT_NE(menu, nullptr);
    MenuAction(menu, 40927)->trigger();
    menu->close();
    ASSERT_EQ(spreads.Count(), 0);
    EXPECT_EQ(answers.LastText(), "Delete all entries?");
    // On the empty pane the menu still offers the load.
    RightClick(table->viewport(), QPoint(40, 10));
    ASSERT_TRUE(tvltest::PumpLive([] { return OpenMenu("OcSpreadContextMenu") != nullptr; }, 3000)) << "no menu on the empty pane";
    menu = OpenMenu("OcSpreadContextMenu");
    QAction* load = MenuAction(menu, 1645);
    ASSERT_TRUE(load && load->isEnabled());
    EXPECT_FALSE(MenuAction(menu, 40925)->isEnabled()) << "no spread to delete";
    WhenFileDialog(path);
    load->trigger();
    menu->close();
    ASSERT_EQ(spreads.Count(), 1) << answers.LastText();
    EXPECT_EQ(spreads.Spread(0).Name, "MY CUSTOM");
    // All four legs have to come back, including the third, which was never given a series.
    ASSERT_EQ(spreads.Spread(0).Legs.size(), 4u);
    // Only the first two legs are waited for: the third is still empty and the fourth is the
    // stock.
    EXPECT_TRUE(tvltest::PumpLive([&] {
        return spreads.Spread(0).Legs[0].Record->Quote != nullptr && spreads.Spread(0).Legs[1].Record->Quote != nullptr;
    }, 5000)) << "the loaded option legs find their quotes";
    EXPECT_EQ(oc->SpreadView()->SelectedSpreads(), std::vector<int>{0}) << "a loaded list is selected";

    // An option of the spread's underlying dropped on the empty third leg becomes that leg.
    const auto* cached = oc->ChainCache().Find("IBM");
    ASSERT_NE(cached, nullptr);
    // A reference into the cached chain. It is last used just before the drop that loads another
    // symbol into the chain.
    const auto& series = cached->back();
    // Plays a drag entering the widget and being released at the same point, and returns whether
    // the drop was accepted. `at` is in the coordinates of the receiving widget. The mime data
    // lives on the stack and outlasts both events, as sendEvent delivers them before it returns.
    auto drop = [](QWidget* w, const QPoint& at, const std::string& text) {
        QMimeData data;
        data.setText(QString::fromStdString(text));
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &dropped);
        return dropped.isAccepted();
    };
    QTableWidget* loadedLegs = oc->SpreadView()->LegsGrid(0);
    ASSERT_TRUE(tvltest::PumpLive([&] { return loadedLegs->isVisible() && loadedLegs->item(2, 3); }, 3000));
    // The drop is sent to the spread view and not to the legs grid, so the cell's centre has to be
    // converted to the view's coordinates. mapTo needs the view to be an ancestor of the grid's
    // viewport.
    const QPoint legAt = loadedLegs->viewport()->mapTo(oc->SpreadView(), loadedLegs->visualItemRect(loadedLegs->item(2, 3)).center());
    EXPECT_TRUE(drop(oc->SpreadView(), legAt, "1=" + series.Symbol + ".O~2=IBM~"));
    auto& leg2 = spreads.Spread(0).Legs[2];
    // The quote's symbol is checked too, so the leg must have resolved to the dropped series and
    // not merely to some option.
    EXPECT_TRUE(tvltest::PumpLive([&] { return leg2.Record && leg2.Record->Quote && leg2.Record->Quote->Sym == series.Symbol; }, 5000))
        << "the dropped series did not become the leg: " << (leg2.Record ? leg2.Record->SymbolKey : "");
    EXPECT_EQ(leg2.Strike, series.StrikeText);

    // A symbol dropped on the chain loads it.
    EXPECT_TRUE(drop(oc->View(), QPoint(200, 200), "1=MSFT~"));
    EXPECT_TRUE(tvltest::PumpLive([&] { return m.Underlying().Symbol == "MSFT"; }, 5000)) << m.Underlying().Symbol;
    // Lets the new chain paint for 400 ms before the screenshot.
    tvltest::PumpLive([] { return false; }, 400);
    EXPECT_FALSE(tvltest::SaveScreenshot(oc, "spread_list_loaded").empty());
}
