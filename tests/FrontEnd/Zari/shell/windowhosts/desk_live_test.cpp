// The order desk as a desk trader meets it in Zari's own start-up against the test server program:
// another trader of the desk routes a buy to the trading desk, where it rests; the desk opens from
// the menu, shows the order, splits it into three staged pieces and takes it, and a quick fill
// books the whole order.
#include "FrontEnd/Zari/aoe/model/AoeColumns.h"
#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"
#include "FrontEnd/Zari/aoe/ui/AoeStagedView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/desk/ui/DeskDisplayDlg.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrders.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"
#include "FrontEnd/Zari/desk/ui/DeskQuickFillDlg.h"
#include "FrontEnd/Zari/desk/ui/DeskSplitDlg.h"
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/support/AliceDeskOrders.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"
#include "tests/testserver/ClientLogIn.h"
#include "tests/testserver/TestClient.h"
#include "testserver/ServerImpl.h"
#include "utility/enums/PriceTypes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include "platform/ui/CtrlId.h"
#include <QLabel>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QDropEvent>
#include <QMimeData>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// Desk D1: "boss" works the trading desk (desk station, desk permission), "alice" is its client.
constexpr const char* kDeskUsers = "[Users]\n"
                                   "boss=boss-pw\nalice=alice-pw\n"
                                   "[User.boss]\nAccounts=BOSS-1\nStationType=M\nGroup=D1\nDesk=1\nFeatures5=1\n"
                                   "[User.alice]\nAccounts=ALICE-1\nGroup=D1\n";

struct DeskLive : tvltest::LiveZariTest {
    tvltest::TestClient alice;
    int aliceOrder = 0;
    CDeskFrame* desk = nullptr;
    bool optionQuotes = false;
    const char* users = kDeskUsers;

    void SetUp() override
    {
        needsCache = true;
        server.extraArgs = {"--users", dir.write("users.ini", users).string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        aliceOrder = tvltest::LogInAliceWithDeskOrder(alice, server.Cs(), 1000);
        ASSERT_GT(aliceOrder, 0) << "alice's desk order was not taken";
        password = "boss-pw";
        extraArgs = {"/Pid:boss"};
        // The options region's quote server, for the option windows a desk order opens.
        if (optionQuotes && server.Qcs().size() >= 5)
            extraArgs.push_back("/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[4]));
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    const COrderUpdateItem* CachedOrder()
    {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && o->RecordId == aliceOrder)
                return o.get();
        return nullptr;
    }

    int DeskRow() const { return desk->OrderView()->List().RowOf(aliceOrder); }

    // A desk window of width by height, shown, with alice's order on it; false when a step failed.
    bool OpenDeskWithAlicesOrder(int width, int height)
    {
        if (!tvltest::OpenDeskWindow(frame, global, desk))
            return false;
        desk->resize(width, height);
        return QTest::qWaitForWindowExposed(desk) && PumpLive([&] { return DeskRow() >= 0; }, 10000);
    }

    // A right click on the desk order's row, as the mouse gives it, then the row menu's item.
    void RunRowCommand(unsigned command)
    {
        QTableWidget* grid = desk->OrderView()->Grid();
        const QRect cell = grid->visualItemRect(grid->item(DeskRow(), 3));
        QContextMenuEvent e(QContextMenuEvent::Mouse, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid->viewport(), &e);
        QMenu* menu = desk->OrderView()->ShownRowMenu();
        ASSERT_TRUE(menu && PumpLive([&] { return menu->isVisible(); }, 3000)) << "no row menu";
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->data().toUInt() == command)
                item = a;
        ASSERT_TRUE(item && item->isEnabled()) << "command " << command;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // Drives the modal dialog the next step opens.
    template <class Dialog>
    void WithDialog(const std::function<void()>& open, const std::function<void(Dialog&)>& drive)
    {
        bool driven = false;
        std::function<void()> poll = [&] {
            // Driven once its window is active: a file dialog gives its name box the focus then.
            auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!d || !d->isActiveWindow()) {
                QTimer::singleShot(20, poll);
                return;
            }
            driven = true;
            drive(*d);
            if (d->isVisible())
                d->reject();
        };
        QTimer::singleShot(0, poll);
        open();
        ASSERT_TRUE(PumpLive([&] { return driven && !QApplication::activeModalWidget(); }, 15000));
    }
};

} // namespace

TEST_F(DeskLive, ADeskOrderIsShownSplitTakenAndQuickFilled)
{
    ASSERT_TRUE(OpenDeskWithAlicesOrder(900, 520)) << "alice's desk order is not on the desk";
    QTableWidget* grid = desk->OrderView()->Grid();
    EXPECT_EQ(grid->item(DeskRow(), 3)->text(), "MSFT");
    EXPECT_EQ(grid->item(DeskRow(), 5)->text(), "ALICE-1");
    EXPECT_EQ(grid->item(DeskRow(), 2)->text(), "1000");
    // The quote of the order's symbol reaches its row on the window's tick.
    PumpLive([&] { return !grid->item(DeskRow(), 21)->text().isEmpty(); }, 5000);
    tvltest::SaveScreenshot(desk, "desk_order_shown");
    // Every shown heading reads whole in both panes.
    for (QTableWidget* g : {grid, desk->StageView()->Grid()}) {
        QHeaderView* h = g->horizontalHeader();
        for (int id = 0; id < g->columnCount(); ++id)
            if (!g->isColumnHidden(id))
                EXPECT_GE(h->sectionSize(id), h->sectionSizeHint(id)) << g->horizontalHeaderItem(id)->text().toStdString();
    }

    // Split in three: the pieces are staged and the desk takes the order.
    WithDialog<CDeskSplitDlg>([&] { RunRowCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
        tvltest::SaveScreenshot(&d, "desk_split_dialog");
        d.PiecesEdit()->setValue(3);
        d.accept();
    });
    QTableWidget* stage = desk->StageView()->Grid();
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 3; }, 5000)) << stage->rowCount();
    std::vector<std::string> pieces;
    for (int r = 0; r < 3; ++r)
        pieces.push_back(stage->item(r, 2)->text().toStdString());
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (std::vector<std::string>{"333", "333", "334"}));
    EXPECT_NE(stage->item(0, 6)->text(), "HARBOR") << "a piece of a desk order never keeps the desk as destination";
    // The take reached the server: alice's order comes back marked, and so does its row.
    ASSERT_TRUE(PumpLive([&] { const auto* o = CachedOrder(); return o && (o->OrderFlags & 0x400) != 0; }, 5000))
        << "the order was not taken";
    ASSERT_TRUE(PumpLive([&] { return grid->item(DeskRow(), 3)->background().color() == QColor(0x40, 0x40, 0x00); }, 3000));
    EXPECT_EQ(grid->item(DeskRow(), 14)->text(), "1000");   // all of it staged
    tvltest::SaveScreenshot(desk, "desk_order_taken_and_staged");

    // A quick fill of the whole order at its limit books it, and the desk order is done.
    // Its average price shows in the trader's price decimals as they stand.
    global.GlobalSettings()->Precision = 4;
    bool refusedOnce = false;
    WithDialog<CDeskQuickFillDlg>([&] { RunRowCommand(CDeskOrderView::ID_QUICK_FILL); }, [&](CDeskQuickFillDlg& d) {
        tvltest::SaveScreenshot(&d, "desk_quick_fill_dialog");
        // The title brackets the symbol: "[", the symbol, then the text that closes it.
        EXPECT_EQ(d.windowTitle().toStdString(), "[" + CachedOrder()->Sym + ::LoadResString(3986));
        EXPECT_EQ(d.QtyEdit()->value(), 1000);
        // A time in the future is refused and the dialog stays.
        const QDateTime was = d.TimeEdit()->dateTime();
        d.TimeEdit()->setDateTime(was.addSecs(3600));
        answers.Clear();
        d.accept();
        refusedOnce = d.isVisible() && !answers.Boxes().empty();
        d.TimeEdit()->setDateTime(was);
        d.accept();
    });
    EXPECT_TRUE(refusedOnce) << "a fill time in the future was taken";
    ASSERT_TRUE(PumpLive([&] { const auto* o = CachedOrder(); return o && o->LvsQty == 0 && o->CumExecQty == 1000; }, 8000))
        << "the quick fill did not fill the desk order";
    bool aliceHeard = false;
    for (int i = 0; i < 10 && !aliceHeard; ++i)
        if (auto u = tvltest::TestClient::As<COrderUpdateMsg>(
                alice.ReceiveType(MsgTypes::OrderUpdateMsg, std::chrono::milliseconds(300))))
            aliceHeard = u->RecordId == aliceOrder && u->LvsQty == 0;
    EXPECT_TRUE(aliceHeard) << "alice's own connection did not hear the fill";
    ASSERT_TRUE(PumpLive([&] { return !grid->item(DeskRow(), 8)->text().isEmpty(); }, 3000));
    const std::string avg = grid->item(DeskRow(), 8)->text().toStdString();
    EXPECT_EQ(avg.size() - avg.find('.'), 5u) << "the average price \"" << avg << "\" is not in four decimals";
    // Done orders leave the view of open desk orders; all desk orders shows it again, in grey.
    ASSERT_TRUE(PumpLive([&] { return grid->isRowHidden(DeskRow()); }, 3000));
    desk->OrderView()->ViewSelector()->setCurrentIndex(1);
    EXPECT_FALSE(grid->isRowHidden(DeskRow()));
    EXPECT_EQ(grid->item(DeskRow(), 2)->foreground().color(), QColor(0x60, 0x60, 0x60));
    EXPECT_GT(grid->rowHeight(DeskRow()), 0);
    QTest::qWait(200);
    tvltest::SaveScreenshot(desk, "desk_order_filled");
}

namespace {

// The filter's window menu from a right click on a heading, then an item of its Filter submenu.
void RunHeadingFilterCommand(CDeskFrame* desk, int column, unsigned command)
{
    QTableWidget* grid = desk->OrderView()->Grid();
    QHeaderView* heads = grid->horizontalHeader();
    const QPoint at(heads->sectionViewportPosition(column) + heads->sectionSize(column) / 2, heads->height() / 2);
    QTest::mousePress(heads->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(heads->viewport(), Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000))
        << "no window menu on the desk's headings";
    QMenu* filter = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu() && a->menu()->actions().size() >= 6)
            for (QAction* f : a->menu()->actions())
                if (f->property("cmdId").toUInt() == CDeskOrderView::ID_FILTER_EDIT)
                    filter = a->menu();
    ASSERT_NE(filter, nullptr) << "no Filter submenu";
    QAction* item = nullptr;
    for (QAction* f : filter->actions())
        if (f->property("cmdId").toUInt() == command)
            item = f;
    ASSERT_TRUE(item && item->isEnabled()) << "filter command " << command;
    menu->close();
    item->trigger();
}

} // namespace

// The desk trader narrows the pane to one client order with a filter on a cell, saves the filter,
// takes it off from the heading's menu, and a new desk window opens it again from the file.
// A heading clicked twice sorts both desk lists by it one way and then the other, and the arrow
// points up while the smallest quantity is first and down while the largest is. The arrows
// pointed the other way, and a second click sorted neither list the other way.
// The row menu's Level 2 item opens the window on the desk order: its desk bar shows and holds the
// order, and the symbol box follows the order, not the trader's typing.
TEST_F(DeskLive, LevelTwoOpenedForADeskOrderHoldsItInItsDeskBar)
{
    ASSERT_TRUE(OpenDeskWithAlicesOrder(1000, 560)) << "alice's order is not on the desk";
    desk->OrderView()->Grid()->setCurrentCell(DeskRow(), 3);
    RunRowCommand(CDeskOrderView::ID_LEVEL2);
    tvl::level2::CLevelTwoFrame* l2 = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (l2 = OpenFrameOf<tvl::level2::CLevelTwoFrame>(global)) != nullptr; }, 5000))
        << "no Level 2 window opened";
    EXPECT_FALSE(l2->DeskBar()->isHidden());
    auto* held = qobject_cast<QComboBox*>(FindCtrl(l2->DeskBar(), tvl::level2::CL2DeskBar::kCombo));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->currentData().toInt(), aliceOrder);
    EXPECT_FALSE(l2->LevelOneBar()->SymbolBox()->isEnabled());
}

TEST_F(DeskLive, BothDeskListsSortByAHeadingBothWaysUnderAnArrowThatPointsTheirWay)
{
    COrderMsg o;
    o.SetRequestKind(MsgReasons::Create);
    o.Acct = "ALICE-1";
    o.Sym = "MSFT";
    o.Side = 'B';
    o.Qty = 300;
    o.PriceType = static_cast<int>(PriceTypes::Lmt);
    o.LmtPrice = 900.0;
    o.Tif = 'D';
    o.Dest = "HARBOR";
    o.TempId = "D2";
    ASSERT_TRUE(alice.Send(o));
    ASSERT_TRUE(tvltest::TestClient::As<COrderUpdateMsg>(alice.ReceiveType(MsgTypes::OrderUpdateMsg)));
    ASSERT_TRUE(ClickMenuCommand(frame, 32941));
    ASSERT_TRUE(PumpLive([&] { return (desk = OpenFrameOf<CDeskFrame>(global)) != nullptr; }, 5000));
    desk->resize(1000, 560);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    QTableWidget* grid = desk->OrderView()->Grid();
    ASSERT_TRUE(PumpLive([&] { return grid->rowCount() == 2 && DeskRow() >= 0; }, 10000)) << grid->rowCount();
    WithDialog<CDeskSplitDlg>([&] { RunRowCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
        d.PiecesEdit()->setValue(3);
        d.accept();
    });
    QTableWidget* stage = desk->StageView()->Grid();
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 3; }, 5000)) << stage->rowCount();

    // The order list by its quantity (column 1), the stage by its pieces' quantity (column 2).
    const struct {
        const char* name;
        QTableWidget* list;
        int column;
        const char* smallest;
        const char* largest;
    } lists[] = {{"desk_orders", grid, 1, "300", "1000"}, {"desk_stage", stage, 2, "333", "334"}};
    for (const auto& l : lists) {
        QHeaderView* h = l.list->horizontalHeader();
        const QPoint heading(h->sectionViewportPosition(l.column) + 10, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, heading);
        PumpLive([] { return false; }, 100);
        tvltest::SaveScreenshot(desk, std::string(l.name) + "_sorted_up");
        EXPECT_EQ(l.list->item(0, l.column)->text().toStdString(), l.smallest) << l.name << ": the first click sorts ascending";
        EXPECT_EQ(tvltest::DrawnSortArrow(h, l.column), 1) << l.name << ": smallest first, the arrow points up";
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, heading);
        PumpLive([] { return false; }, 100);
        tvltest::SaveScreenshot(desk, std::string(l.name) + "_sorted_down");
        EXPECT_EQ(l.list->item(0, l.column)->text().toStdString(), l.largest) << l.name << ": the second click sorts descending";
        EXPECT_EQ(tvltest::DrawnSortArrow(h, l.column), -1) << l.name << ": largest first, the arrow points down";
    }
}

TEST_F(DeskLive, AFilterOnACellNarrowsTheDeskAndComesBackFromItsFile)
{
    // A second desk order of alice's, for a smaller quantity.
    COrderMsg o;
    tvltest::SetAliceDeskOrder(o, "IBM", 'S', 200, 1.0, "D2");
    ASSERT_TRUE(alice.Send(o));
    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk));
    desk->resize(900, 520);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    QTableWidget* grid = desk->OrderView()->Grid();
    auto shown = [&] {
        std::vector<std::string> syms;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (!grid->isRowHidden(r) && grid->item(r, 3))
                syms.push_back(grid->item(r, 3)->text().toStdString());
        std::sort(syms.begin(), syms.end());
        return syms;
    };
    ASSERT_TRUE(PumpLive([&] { return shown().size() == 2; }, 10000)) << "both desk orders are not on the desk";

    // Filter on the MSFT order's quantity cell: only the 1000-share order stays.
    {
        const int row = DeskRow();
        const QRect cell = grid->visualItemRect(grid->item(row, 1));
        QContextMenuEvent e(QContextMenuEvent::Mouse, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(grid->viewport(), &e);
        QMenu* menu = desk->OrderView()->ShownRowMenu();
        ASSERT_TRUE(menu && PumpLive([&] { return menu->isVisible(); }, 3000));
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (a->data().toUInt() == CDeskOrderView::ID_FILTER_CELL)
                item = a;
        ASSERT_TRUE(item && item->isEnabled()) << "no Filter on Cell in the row menu";
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
    ASSERT_TRUE(PumpLive([&] { return shown() == std::vector<std::string>{"MSFT"}; }, 3000));
    EXPECT_TRUE(grid->horizontalHeaderItem(1)->text().contains("(")) << "the heading does not show its condition";
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(desk, "desk_filter_on_cell");

    // Save Filter As... from the heading's menu writes the file and names it in the caption.
    const std::string path = (dir.path() / "desk.flt").string();
    WithDialog<QFileDialog>([&] { RunHeadingFilterCommand(desk, 1, CDeskOrderView::ID_FILTER_SAVE_AS); },
                            [&](QFileDialog& d) { tvltest::ChooseFile(d, path); });
    ASSERT_TRUE(std::filesystem::exists(path)) << "no filter file written";
    EXPECT_TRUE(desk->windowTitle().contains("[desk.flt]")) << desk->windowTitle().toStdString();

    // Remove Column Filter gives both orders back (and forgets the file); closing asks nothing.
    RunHeadingFilterCommand(desk, 1, CDeskOrderView::ID_FILTER_REMOVE);
    ASSERT_TRUE(PumpLive([&] { return shown().size() == 2; }, 3000));
    EXPECT_FALSE(grid->horizontalHeaderItem(1)->text().contains("("));
    answers.Clear();
    desk->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CDeskFrame>(global) == nullptr; }, 3000));
    EXPECT_EQ(answers.Count(), 0u) << "an empty filter has nothing to save";

    // A new desk opens unfiltered; Open Filter... brings the saved condition back.
    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    grid = desk->OrderView()->Grid();
    ASSERT_TRUE(PumpLive([&] { return shown().size() == 2; }, 10000));
    WithDialog<QFileDialog>([&] { RunHeadingFilterCommand(desk, 3, CDeskOrderView::ID_FILTER_OPEN); },
                            [&](QFileDialog& d) { tvltest::ChooseFile(d, path); });
    ASSERT_TRUE(PumpLive([&] { return shown() == std::vector<std::string>{"MSFT"}; }, 3000)) << "the filter file did not load";
}

namespace {

// The stage grid's cell of a column id, typed as a trader types: F2, the text, Enter. The rows
// selected before stay selected, so the text reaches each of them.
void TypeInStageCell(CDeskFrame* desk, int row, int id, const QString& text)
{
    QTableWidget* grid = desk->StageView()->Grid();
    const QModelIndex at = grid->model()->index(row, id);
    grid->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    auto openEditor = [grid]() -> QLineEdit* {
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    };
    QTest::keyClick(grid, Qt::Key_F2);
    if (!openEditor())
        grid->edit(at);
    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr) << "no editor on stage column " << id;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return openEditor() == nullptr; }, 2000)) << "the editor stayed open";
}

// An order the stage sent (it carries the stage's flag) as the cache has it, or null.
const COrderUpdateItem* SentStageOrder(CGlobal& global)
{
    const COrderUpdateItem* sent = nullptr;
    for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
        if (o && (o->OrderFlags & 0x1000000) != 0)
            sent = o.get();
    return sent;
}

// The stage pane's row menu from a right click on a row, then one of its items.
void RunStageCommand(CDeskFrame* desk, int row, unsigned command, int column = 3)
{
    QTableWidget* grid = desk->StageView()->Grid();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QContextMenuEvent e(QContextMenuEvent::Mouse, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid->viewport(), &e);
    QMenu* menu = desk->StageView()->ShownRowMenu();
    ASSERT_TRUE(menu && PumpLive([&] { return menu->isVisible(); }, 3000)) << "no stage row menu";
    QAction* item = nullptr;
    std::function<void(QMenu*)> find = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu())
                find(a->menu());
            else if (a->data().toUInt() == command)
                item = a;
        }
    };
    find(menu);
    ASSERT_TRUE(item && item->isEnabled()) << "stage command " << command;
    menu->close();
    item->trigger();
}

} // namespace

// The desk trader splits a client order in three, gives the pieces a destination and an account in
// one edit, sends them from the stage, watches two fill and replaces and cancels the third.
TEST_F(DeskLive, StagedPiecesAreSentFromTheStageAndFollowedThere)
{
    ASSERT_TRUE(OpenDeskWithAlicesOrder(1100, 620)) << "alice's desk order is not on the desk";
    WithDialog<CDeskSplitDlg>([&] { RunRowCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
        d.PiecesEdit()->setValue(3);
        d.accept();
    });
    CDeskStageView* stageView = desk->StageView();
    QTableWidget* stage = stageView->Grid();
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 3; }, 5000)) << stage->rowCount();
    EXPECT_EQ(stageView->BuyTotal()->text(), "1,000");
    EXPECT_EQ(stageView->SellTotal()->text(), "0");
    EXPECT_EQ(stage->item(0, 13)->text().toStdString(), ::LoadResString(4989)) << "a staged row's status";

    // One edit with the three rows selected gives each the destination and the account.
    stage->selectAll();
    TypeInStageCell(desk, 0, 6, "NSDQ");
    TypeInStageCell(desk, 0, 5, "BOSS-1");
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(stage->item(r, 6)->text(), "NSDQ") << "row " << r;
        EXPECT_EQ(stage->item(r, 5)->text(), "BOSS-1") << "row " << r << " " << stage->item(r, 5)->text().toStdString() << " box " << answers.LastText();
        EXPECT_EQ(stage->item(r, 6)->background().color(), QColor(64, 64, 0)) << "an edited cell is marked";
        EXPECT_NE(stage->item(r, 2)->background().color(), QColor(64, 64, 0)) << "an untouched cell is not";
    }
    // "~" would end the field in the desk file: refused as typed.
    TypeInStageCell(desk, 0, 10, "GS~X");
    EXPECT_EQ(stage->item(0, 10)->text(), "");
    // The first row's piece is bid far below the market, so it rests.
    stage->clearSelection();
    stage->selectRow(0);
    TypeInStageCell(desk, 0, 4, "5");
    const int restingQty = stage->item(0, 2)->text().toInt();
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(desk, "desk_stage_edited");

    // Send the three: each leaves the stage once the gate sent it and comes back as a live row.
    stage->selectAll();
    answers.Clear();
    answers.SetDefault(IDYES);   // the send's question and the gate's price checks
    RunStageCommand(desk, 0, CDeskStageView::ID_SEND);
    auto stageOrders = [&] {
        std::vector<const COrderUpdateItem*> out;
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && (o->OrderFlags & 0x1000000) != 0)
                out.push_back(o.get());
        return out;
    };
    ASSERT_TRUE(PumpLive([&] { return stageOrders().size() == 3; }, 8000)) << "the stage's orders did not reach the server: " << [&] {
        std::string all;
        for (const auto& b : answers.Boxes())
            all += b.text + " | ";
        return all;
    }();
    for (const COrderUpdateItem* o : stageOrders()) {
        EXPECT_EQ(o->Dest, "NSDQ");
        EXPECT_EQ(o->Acct, "BOSS-1");
        EXPECT_EQ(o->ParentRecordId, aliceOrder) << "the piece names the client order it came from";
    }
    ASSERT_TRUE(PumpLive([&] {
        int done = 0;
        for (const COrderUpdateItem* o : stageOrders())
            done += o->LvsQty == 0 ? 1 : 0;
        return done == 2;
    }, 10000)) << "the two marketable pieces did not fill";
    answers.SetDefault(IDOK);
    ASSERT_TRUE(PumpLive([&] { return stageView->StagedAt(0) == nullptr && stage->rowCount() == 3; }, 3000));
    const COrderUpdateItem* resting = nullptr;
    for (const COrderUpdateItem* o : stageOrders())
        if (o->LvsQty > 0)
            resting = o;
    ASSERT_NE(resting, nullptr);
    EXPECT_EQ(resting->LvsQty, restingQty);
    const int restingId = resting->RecordId;
    // The desk order shows what works for it.
    QTableWidget* orders = desk->OrderView()->Grid();
    ASSERT_TRUE(PumpLive([&] { return orders->item(DeskRow(), 15)->text() == QString::number(restingQty); }, 3000))
        << orders->item(DeskRow(), 15)->text().toStdString();
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(desk, "desk_stage_sent");

    // Done rows leave the view with their check box.
    stageView->ShowBox(CDeskStageView::ID_SHOW_DONE)->click();
    int shown = 0;
    for (int r = 0; r < stage->rowCount(); ++r)
        shown += stage->isRowHidden(r) ? 0 : 1;
    EXPECT_EQ(shown, 1);

    // The resting piece is replaced to 200 shares from its quantity cell, then cancelled.
    const int row = stageView->RowOfLive(restingId);
    ASSERT_GE(row, 0);
    stage->clearSelection();
    stage->selectRow(row);
    TypeInStageCell(desk, row, 2, "200");
    EXPECT_EQ(stage->item(row, 2)->background().color(), QColor(64, 64, 0)) << "the change a send replaces";
    answers.Clear();
    answers.Queue(IDYES);
    RunStageCommand(desk, row, CDeskStageView::ID_SEND);
    auto order = [&] {
        for (const COrderUpdateItem* o : stageOrders())
            if (o->RecordId == restingId)
                return o;
        return static_cast<const COrderUpdateItem*>(nullptr);
    };
    ASSERT_TRUE(PumpLive([&] { return order() && order()->Qty == 200 && order()->LvsQty == 200; }, 8000))
        << "the replace did not reach the server";
    // A change the gate sent is no failure: the desk says nothing after the question.
    auto told = [&](unsigned id) {
        const std::string text = ::LoadResString(id);
        for (const auto& b : answers.Boxes())
            if (b.text == text)
                return true;
        return false;
    };
    EXPECT_FALSE(told(4985)) << "a replace that went out was reported as not sent";
    // The gate takes one change of an order a second.
    PumpLive([] { return false; }, 1100);
    answers.Clear();
    answers.Queue(IDYES);
    RunStageCommand(desk, stageView->RowOfLive(restingId), CDeskStageView::ID_CANCEL_SELECTED);
    ASSERT_TRUE(PumpLive([&] { return order() && order()->LvsQty == 0; }, 8000)) << "the cancel did not reach the server";
    EXPECT_FALSE(told(4743)) << "a cancel that went out was reported as not sent";
    stageView->ShowBox(CDeskStageView::ID_SHOW_DONE)->click();
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(desk, "desk_stage_replaced_cancelled");
}

// A staged piece priced off the bid: the send finds MSFT's quote record, so the piece goes out
// at the bid instead of being refused for a limit of 0.
TEST_F(DeskLive, AStagedPiecePricedOffTheBidGoesOutAtTheBid)
{
    ASSERT_TRUE(OpenDeskWithAlicesOrder(1100, 620)) << "alice's desk order is not on the desk";
    WithDialog<CDeskSplitDlg>([&] { RunRowCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
        d.PiecesEdit()->setValue(2);
        d.accept();
    });
    QTableWidget* stage = desk->StageView()->Grid();
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 2; }, 5000)) << stage->rowCount();
    stage->selectRow(0);
    TypeInStageCell(desk, 0, 6, "NSDQ");
    TypeInStageCell(desk, 0, 5, "BOSS-1");
    TypeInStageCell(desk, 0, 4, "(Bid)");
    const CQuoteInfo* q = global.ClientCache()->FindStreamedQuote("MSFT", 'E');
    ASSERT_TRUE(PumpLive([&] { return (q = global.ClientCache()->FindStreamedQuote("MSFT", 'E')) && q->BidPrice > 0; }, 5000))
        << "no MSFT quote in the cache";

    stage->selectRow(0);
    answers.Clear();
    answers.SetDefault(IDYES);
    RunStageCommand(desk, 0, CDeskStageView::ID_SEND);
    const COrderUpdateItem* sent = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (sent = SentStageOrder(global)) != nullptr; }, 8000))
        << "the piece did not reach the server; last box: " << answers.LastText();
    // The quote walks while the send runs: the limit is a bid of the last moments, not 0.
    EXPECT_NEAR(sent->LmtPrice, q->BidPrice, 0.5) << "limit " << sent->LmtPrice << " bid " << q->BidPrice;
    EXPECT_EQ(sent->Dest, "NSDQ");
    PumpLive([] { return false; }, 300);
    EXPECT_FALSE(tvltest::SaveScreenshot(desk, "desk_stage_bid_sent").empty());
}

// The display dialog from the desk's Settings menu shows the stage's status and progress columns,
// hides the order pane's average price and makes the trader's account the staging default; the
// next desk opens as this one was closed.
// A working piece's typed quantity waits in its cell for the send that replaces the order. The
// cache's refresh, which the main window's timer runs every two seconds, reloaded the stage: it
// closed the cell's editor under the trader's typing and threw the typed change away, so the send
// replaced nothing.
TEST_F(DeskLive, AWorkingPiecesTypedChangeOutlivesTheCacheRefreshAndIsSent)
{
    ASSERT_TRUE(OpenDeskWithAlicesOrder(1100, 620)) << "alice's desk order is not on the desk";
    WithDialog<CDeskSplitDlg>([&] { RunRowCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
        d.PiecesEdit()->setValue(1);
        d.accept();
    });
    CDeskStageView* stageView = desk->StageView();
    QTableWidget* stage = stageView->Grid();
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 1; }, 5000)) << stage->rowCount();
    stage->selectRow(0);
    TypeInStageCell(desk, 0, 6, "NSDQ");
    TypeInStageCell(desk, 0, 5, "BOSS-1");
    TypeInStageCell(desk, 0, 4, "5");   // far below the market: the piece rests
    answers.Clear();
    answers.SetDefault(IDYES);
    RunStageCommand(desk, 0, CDeskStageView::ID_SEND);
    auto piece = [&]() -> const COrderUpdateItem* {
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && (o->OrderFlags & 0x1000000) != 0)
                return o.get();
        return nullptr;
    };
    ASSERT_TRUE(PumpLive([&] { return piece() && piece()->LvsQty == 1000 && stageView->RowOfLive(piece()->RecordId) >= 0; }, 8000))
        << "the piece is not working on the stage";
    const int pieceId = piece()->RecordId;
    QTableWidget* orders = desk->OrderView()->Grid();
    ASSERT_TRUE(PumpLive([&] { return orders->item(DeskRow(), 15)->text() == "1000"; }, 5000))
        << "the desk order does not show its working piece";

    auto openEditor = [stage]() -> QLineEdit* {
        for (QLineEdit* e : stage->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    };
    int row = stageView->RowOfLive(pieceId);
    stage->clearSelection();
    stage->selectRow(row);
    stage->selectionModel()->setCurrentIndex(stage->model()->index(row, 2), QItemSelectionModel::NoUpdate);
    QTest::keyClick(stage, Qt::Key_F2);
    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr) << "no editor on the working piece's quantity";
    editor->selectAll();
    QTest::keyClicks(editor, "200");
    global.ClientCache()->RefreshTick();
    PumpLive([] { return false; }, 100);
    ASSERT_EQ(openEditor(), editor) << "the refresh closed the editor under the typing";
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(PumpLive([&] { return openEditor() == nullptr; }, 2000)) << "the editor stayed open";

    global.ClientCache()->RefreshTick();
    PumpLive([] { return false; }, 100);
    row = stageView->RowOfLive(pieceId);
    ASSERT_GE(row, 0);
    EXPECT_EQ(stage->item(row, 2)->text(), "200") << "the refresh threw the typed quantity away";
    EXPECT_EQ(stage->item(row, 2)->background().color(), QColor(64, 64, 0)) << "the typed change is no longer marked";
    tvltest::SaveScreenshot(desk, "desk_typed_change_kept");
    answers.Clear();
    answers.Queue(IDYES);
    RunStageCommand(desk, row, CDeskStageView::ID_SEND);
    EXPECT_TRUE(PumpLive([&] { return piece() && piece()->Qty == 200 && piece()->LvsQty == 200; }, 8000))
        << "the replace did not reach the server";
}

TEST_F(DeskLive, TheDisplaySettingsShapeTheDeskAndTheNextDeskKeepsThem)
{
    ASSERT_TRUE(OpenDeskWithAlicesOrder(1100, 620)) << "alice's desk order is not on the desk";
    QAction* display = nullptr;
    for (QAction* menu : desk->menuBar()->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->property("command").toUInt() == CDeskFrame::ID_DISPLAY)
                    display = a;
    ASSERT_NE(display, nullptr) << "no Display Settings in the desk's menus";
    WithDialog<CDeskDisplayDlg>([&] { display->trigger(); }, [&](CDeskDisplayDlg& d) {
        auto tick = [](QListWidget* list, int id, bool on) {
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->data(Qt::UserRole).toInt() == id)
                    list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        };
        EXPECT_EQ(d.StageList()->count(), 21) << "the stage's hidden mark column is not offered";
        for (int id : {13, 14, 15})
            tick(d.StageList(), id, true);
        tick(d.OrderList(), 8, false);
        for (QComboBox* c : d.findChildren<QComboBox*>())
            if (c->property("ctrlId").toInt() == 1160)
                c->setCurrentText("BOSS-1");
        tvltest::SaveScreenshot(&d, "desk_display_dialog");
        d.accept();
    });
    QTableWidget* stage = desk->StageView()->Grid();
    QTableWidget* orders = desk->OrderView()->Grid();
    EXPECT_FALSE(stage->isColumnHidden(13));
    EXPECT_FALSE(stage->isColumnHidden(15));
    EXPECT_TRUE(orders->isColumnHidden(8));

    // The pieces of a split take the default account.
    WithDialog<CDeskSplitDlg>([&] { RunRowCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
        d.PiecesEdit()->setValue(2);
        d.accept();
    });
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 2; }, 5000));
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(stage->item(r, 5)->text(), "BOSS-1");
        EXPECT_EQ(stage->item(r, 13)->text().toStdString(), ::LoadResString(4989));
    }
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(desk, "desk_display_applied");

    // The symbol heading dragged in front of the quantity.
    QHeaderView* heads = stage->horizontalHeader();
    const int quantityAt = heads->visualIndex(2);
    heads->moveSection(heads->visualIndex(3), quantityAt);
    ASSERT_EQ(heads->logicalIndex(quantityAt), 3);

    // Closed by hand, the desk is the template of the next one.
    answers.Clear();
    desk->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CDeskFrame>(global) == nullptr; }, 3000));
    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk));
    EXPECT_FALSE(desk->StageView()->Grid()->isColumnHidden(13));
    EXPECT_TRUE(desk->OrderView()->Grid()->isColumnHidden(8));
    EXPECT_EQ(desk->StageView()->DefaultAcct, "BOSS-1");
    EXPECT_EQ(desk->StageView()->Grid()->horizontalHeader()->logicalIndex(quantityAt), 3)
        << "the moved column came back elsewhere";
}

// "Open Level 1" on a desk order opens the order window on its symbol, and the desk takes the order.
TEST_F(DeskLive, ALevelOneWindowOpensForADeskOrderWhichTheDeskTakes)
{
    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    ASSERT_TRUE(PumpLive([&] { return DeskRow() >= 0; }, 10000));
    RunRowCommand(CDeskOrderView::ID_LEVEL1);
    CLevelOneFrame* l1 = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (l1 = OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }, 5000))
        << "no Level 1 window opened";
    EXPECT_EQ(l1->LinkSymbol(), "MSFT");
    ASSERT_TRUE(PumpLive([&] { const auto* o = CachedOrder(); return o && (o->OrderFlags & 0x400) != 0; }, 5000))
        << "the desk did not take the order";
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(l1, "desk_level1_opened");
}

// A piece the market refuses comes back to the desk and is staged again, ready to be corrected.
TEST_F(DeskLive, APieceTheMarketRefusesIsStagedAgain)
{
    // NX10 is refused at the market by its ten-second rule and taken by the desk.
    COrderMsg o;
    tvltest::SetAliceDeskOrder(o, "NX10", 'B', 300, 20.0, "D3");
    ASSERT_TRUE(alice.Send(o));
    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk));
    desk->resize(1100, 620);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    QTableWidget* orders = desk->OrderView()->Grid();
    int row = -1;
    ASSERT_TRUE(PumpLive([&] {
        for (int r = 0; r < orders->rowCount(); ++r)
            if (orders->item(r, 3) && orders->item(r, 3)->text() == "NX10")
                row = r;
        return row >= 0;
    }, 10000)) << "the NX10 desk order is not on the desk";
    orders->clearSelection();
    orders->selectRow(row);
    WithDialog<CDeskSplitDlg>([&] { desk->OrderView()->RunCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
        d.PiecesEdit()->setValue(1);
        d.accept();
    });
    CDeskStageView* stageView = desk->StageView();
    QTableWidget* stage = stageView->Grid();
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 1; }, 5000));
    const std::string batch = stage->item(0, 12)->text().toStdString();
    stage->selectAll();
    TypeInStageCell(desk, 0, 6, "NSDQ");
    TypeInStageCell(desk, 0, 5, "BOSS-1");
    answers.Clear();
    answers.SetDefault(IDYES);
    RunStageCommand(desk, 0, CDeskStageView::ID_SEND);
    answers.SetDefault(IDOK);
    // The refusal comes back as a staged row with the piece's terms and batch.
    ASSERT_TRUE(PumpLive([&] { return stageView->StagedAt(0) != nullptr; }, 8000)) << "the refused piece was not staged again";
    EXPECT_EQ(stage->item(0, 2)->text(), "300");
    EXPECT_EQ(stage->item(0, 3)->text(), "NX10");
    EXPECT_EQ(stage->item(0, 6)->text(), "NSDQ");
    EXPECT_EQ(stage->item(0, 5)->text(), "BOSS-1");
    EXPECT_EQ(stage->item(0, 12)->text().toStdString(), batch);
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(desk, "desk_refused_piece_staged_again");
}

// Four staged rows sent at once, the bottom one NX10, which the market refuses at once: its refusal
// is staged again while the real price question of the next row is open, and the rows move under
// the box. Every other row still goes out once, and only the refusal stays staged.
TEST_F(DeskLive, RowsMovedUnderAGateBoxAreEachSentOnce)
{
    COrderMsg nx;
    tvltest::SetAliceDeskOrder(nx, "NX10", 'B', 300, 20.0, "D3");
    ASSERT_TRUE(alice.Send(nx));
    ASSERT_TRUE(OpenDeskWithAlicesOrder(1100, 620)) << "alice's desk order is not on the desk";
    QTableWidget* orders = desk->OrderView()->Grid();
    auto stageOne = [&](const QString& sym, int pieces) {
        int row = -1;
        ASSERT_TRUE(PumpLive([&] {
            for (int r = 0; r < orders->rowCount(); ++r)
                if (orders->item(r, 3) && orders->item(r, 3)->text() == sym)
                    row = r;
            return row >= 0;
        }, 10000)) << sym.toStdString() << " is not on the desk";
        orders->clearSelection();
        orders->selectRow(row);
        WithDialog<CDeskSplitDlg>([&] { desk->OrderView()->RunCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
            d.PiecesEdit()->setValue(pieces);
            d.accept();
        });
    };
    stageOne("NX10", 1);
    stageOne("MSFT", 3);
    CDeskStageView* stageView = desk->StageView();
    QTableWidget* stage = stageView->Grid();
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 4; }, 5000)) << stage->rowCount();
    ASSERT_EQ(stage->item(3, 3)->text(), "NX10") << "the first row staged is the bottom one";
    stage->selectAll();
    TypeInStageCell(desk, 0, 6, "NSDQ");
    TypeInStageCell(desk, 0, 5, "BOSS-1");
    std::vector<int> staged;
    for (int r = 0; r < 4; ++r)
        staged.push_back(stageView->StageIdAt(r));
    // The refusal: an NX10 row of a stage id that was not there before the send.
    auto refusalStaged = [&] {
        for (int r = 0; r < stage->rowCount(); ++r)
            if (stageView->StagedAt(r) && stage->item(r, 3)->text() == "NX10" &&
                std::find(staged.begin(), staged.end(), stageView->StageIdAt(r)) == staged.end())
                return true;
        return false;
    };

    // Real boxes from here: the send's question is answered at once, each later one only once the
    // refusal has come back under it.
    MessageBoxHook kept = SetMessageBoxHook({});
    std::vector<std::string> boxes;
    bool refusalUnderBox = false;
    QElapsedTimer shownFor;
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const std::string text = box->text().toStdString();
        if (boxes.empty() || boxes.back() != text || !shownFor.isValid()) {
            boxes.push_back(text);
            shownFor.start();
        }
        if (boxes.size() > 1 && !refusalStaged() && shownFor.elapsed() < 5000)
            return;
        refusalUnderBox = refusalUnderBox || (boxes.size() > 1 && refusalStaged());
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole) {
                shownFor.invalidate();
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
    });
    answerer.start(50);
    stage->selectAll();
    RunStageCommand(desk, 0, CDeskStageView::ID_SEND);
    auto stageOrders = [&] {
        std::vector<const COrderUpdateItem*> out;
        for (const auto& [key, o] : *global.ClientCache()->GetOrderMap('E'))
            if (o && (o->OrderFlags & 0x1000000) != 0 && o->Sym == "MSFT")
                out.push_back(o.get());
        return out;
    };
    const bool allSent = PumpLive([&] { return stageOrders().size() == 3 && !QApplication::activeModalWidget(); }, 15000);
    PumpLive([] { return false; }, 500);
    answerer.stop();
    SetMessageBoxHook(std::move(kept));
    ASSERT_GE(boxes.size(), 2u) << "no gate question came after the send's question";
    EXPECT_TRUE(refusalUnderBox) << "the refusal did not come back while a box was open";
    EXPECT_TRUE(allSent) << "MSFT pieces sent: " << stageOrders().size();
    int shares = 0;
    for (const COrderUpdateItem* o : stageOrders())
        shares += o->Qty;
    EXPECT_EQ(shares, 1000) << "each MSFT piece went out once";
    // Left on the stage: the refusal alone, with the refused piece's terms.
    std::vector<std::string> left;
    for (int r = 0; r < stage->rowCount(); ++r)
        if (stageView->StagedAt(r))
            left.push_back(stage->item(r, 3)->text().toStdString() + " " + stage->item(r, 2)->text().toStdString());
    EXPECT_EQ(left, std::vector<std::string>{"NX10 300"});
    tvltest::SaveScreenshot(desk, "desk_rows_moved_under_a_box");
}

// "Yes" in the No Fwd cell marks the piece not to be forwarded, and a sub-cent limit keeps its
// decimals: on the wire from the desk, and in the advanced order entry's row it is dropped on.
TEST_F(DeskLive, NoForwardYesAndASubCentLimitReachTheWireAndTheDroppedRow)
{
    ASSERT_TRUE(OpenDeskWithAlicesOrder(1100, 620)) << "alice's desk order is not on the desk";
    WithDialog<CDeskSplitDlg>([&] { RunRowCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
        d.PiecesEdit()->setValue(2);
        d.accept();
    });
    CDeskStageView* stageView = desk->StageView();
    QTableWidget* stage = stageView->Grid();
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 2; }, 5000)) << stage->rowCount();
    const QString yes = QString::fromStdString(::LoadResString(4987));
    ASSERT_EQ(yes, "Yes");
    EXPECT_EQ(stage->item(0, 11)->text(), "No") << "a new piece is forwarded";
    stage->selectAll();
    TypeInStageCell(desk, 0, 6, "NSDQ");
    TypeInStageCell(desk, 0, 5, "BOSS-1");
    TypeInStageCell(desk, 0, 4, "0.1234");
    TypeInStageCell(desk, 0, 11, yes);
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(stage->item(r, 11)->text(), yes) << "row " << r;
        EXPECT_EQ(stage->item(r, 4)->text(), "0.1234") << "row " << r;
        ASSERT_TRUE(stageView->StagedAt(r));
        EXPECT_TRUE(stageView->StagedAt(r)->NoForward) << "row " << r;
    }
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(desk, "desk_no_forward_yes");

    // The first piece is dropped on the advanced order entry window.
    ASSERT_TRUE(ClickMenuCommand(frame, 63215)) << "no advanced order entry command in the menus";
    CAoeFrame* aoe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (aoe = OpenFrameOf<CAoeFrame>(global)) != nullptr; }, 5000));
    aoe->resize(980, 420);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aoe));
    stage->clearSelection();
    stage->selectRow(0);
    std::unique_ptr<QMimeData> drag(stageView->DragMimeData());
    ASSERT_TRUE(drag);
    QTableWidget* staged = aoe->StagedView()->Grid();
    const QPoint at = staged->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, drag.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(staged->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, drag.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(staged->viewport(), &drop);
    ASSERT_TRUE(drop.isAccepted()) << "box: " << answers.LastText();
    ASSERT_EQ(staged->rowCount(), 1);
    const int priceColumn = aoe->StagedView()->GridColumnOf(tvl::aoe::ColPrice);
    staged->setColumnHidden(priceColumn, false);
    staged->scrollToItem(staged->item(0, priceColumn));
    EXPECT_EQ(staged->item(0, priceColumn)->text(), "0.1234");
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(aoe, "aoe_sub_cent_drop");
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 1; }, 3000)) << "the dropped piece stayed on the desk";

    // The other piece goes out from the desk with the flag and the price as typed.
    answers.Clear();
    answers.SetDefault(IDYES);   // the send's question and the gate's price checks
    stage->selectAll();
    RunStageCommand(desk, 0, CDeskStageView::ID_SEND);
    const COrderUpdateItem* sent = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (sent = SentStageOrder(global)) != nullptr; }, 8000))
        << "the piece did not reach the server; last box: " << answers.LastText();
    answers.SetDefault(IDOK);
    EXPECT_NE(sent->OrderFlags & 0x100, 0) << "not marked no-forward: " << sent->OrderFlags;
    EXPECT_DOUBLE_EQ(sent->LmtPrice, 0.1234);
}

// A desk moved, then maximised: its place and pane sizes are written to its own section and to the
// template as it leaves the normal state, so a save while maximised keeps the moved place.
TEST_F(DeskLive, AMovedDeskKeepsItsPlaceWhenMaximised)
{
    ASSERT_TRUE(OpenDeskWithAlicesOrder(900, 560)) << "alice's desk order is not on the desk";
    desk->move(333, 222);
    ASSERT_TRUE(PumpLive([&] { return desk->frameGeometry().topLeft() == QPoint(333, 222); }, 3000));
    desk->showMaximized();
    ASSERT_TRUE(PumpLive([&] { return desk->isMaximized(); }, 3000));
    desk->SaveSettings(1);
    std::string all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path()))
        if (e.is_regular_file() && e.path().extension() == ".ini") {
            std::ifstream in(e.path());
            all += std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    std::size_t places = 0;
    for (std::size_t at = all.find("WindowPos=333 222 "); at != std::string::npos; at = all.find("WindowPos=333 222 ", at + 1))
        ++places;
    EXPECT_EQ(places, 2u) << "the saved desk's section and Desk-0 keep the moved place";
    EXPECT_NE(all.find("[Desk-0]"), std::string::npos);
    EXPECT_NE(all.find("OrderSize="), std::string::npos);
    EXPECT_NE(all.find("StageSize="), std::string::npos);
    desk->showNormal();
    ASSERT_TRUE(PumpLive([&] { return !desk->isMaximized(); }, 3000));
}

// A desk closed by hand leaves its place to the template: the next desk opens there, and a second
// desk opened beside it takes the template's size but not its place.
TEST_F(DeskLive, ASecondDeskFromTheTemplateKeepsItsSizeButNotThePlace)
{
    ASSERT_TRUE(OpenDeskWithAlicesOrder(700, 500)) << "alice's desk order is not on the desk";
    desk->move(333, 222);
    ASSERT_TRUE(PumpLive([&] { return desk->frameGeometry().topLeft() == QPoint(333, 222); }, 3000));
    answers.Clear();
    desk->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CDeskFrame>(global) == nullptr; }, 3000));
    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk));
    CDeskFrame* first = desk;
    EXPECT_TRUE(PumpLive([&] { return first->frameGeometry().topLeft() == QPoint(333, 222); }, 3000));
    ASSERT_TRUE(ClickMenuCommand(frame, 32941));
    CDeskFrame* second = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* d = dynamic_cast<CDeskFrame*>(f); d && d != first)
                second = d;
        return second != nullptr && second->isVisible();
    }, 5000));
    EXPECT_EQ(second->size(), first->size());
    EXPECT_NE(second->frameGeometry().topLeft(), QPoint(333, 222));
}

// Two splits of one desk order under one batch id (the second asked about), the stage filtered on a
// quantity cell with the totals of the shown rows, then pieces deleted one and all.
TEST_F(DeskLive, StageRowsAreFilteredAndDeletedAndAReusedBatchIsAskedAbout)
{
    ASSERT_TRUE(OpenDeskWithAlicesOrder(1100, 620)) << "alice's desk order is not on the desk";
    std::string batch;
    WithDialog<CDeskSplitDlg>([&] { RunRowCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
        d.PiecesEdit()->setValue(2);
        batch = d.findChild<QLineEdit*>()->text().toStdString();
        d.accept();
    });
    CDeskStageView* stageView = desk->StageView();
    QTableWidget* stage = stageView->Grid();
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 2; }, 5000));
    bool asked = false;
    WithDialog<CDeskSplitDlg>([&] { RunRowCommand(CDeskOrderView::ID_STAGE); }, [&](CDeskSplitDlg& d) {
        d.PiecesEdit()->setValue(4);
        d.findChild<QLineEdit*>()->setText(QString::fromStdString(batch));
        answers.Clear();
        d.accept();   // the question is not answered Yes: the dialog stays
        asked = d.isVisible() && answers.LastText() == ::LoadResString(4983);
        answers.Queue(IDYES);
        d.accept();
    });
    EXPECT_TRUE(asked) << "a batch id in use was taken without a question";
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 6; }, 5000));
    EXPECT_EQ(stageView->BuyTotal()->text(), "2,000");

    // Filter on the quantity cell of a 250-share piece: only those stay, and so does their total.
    int row250 = -1;
    for (int r = 0; r < stage->rowCount(); ++r)
        if (stage->item(r, 2)->text() == "250")
            row250 = r;
    ASSERT_GE(row250, 0);
    RunStageCommand(desk, row250, CDeskStageView::ID_FILTER_CELL, 2);
    auto shown = [&] {
        int n = 0;
        for (int r = 0; r < stage->rowCount(); ++r)
            n += stage->isRowHidden(r) ? 0 : 1;
        return n;
    };
    ASSERT_TRUE(PumpLive([&] { return shown() == 4; }, 3000)) << shown();
    EXPECT_EQ(stageView->BuyTotal()->text(), "1,000");
    EXPECT_TRUE(stage->horizontalHeaderItem(2)->text().contains("(")) << "the heading shows its condition";
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(desk, "desk_stage_filtered");
    answers.Clear();
    answers.Queue(IDNO);   // the unsaved filter is not kept
    stageView->RunCommand(CDeskStageView::ID_FILTER_CLEAR);
    ASSERT_TRUE(PumpLive([&] { return shown() == 6; }, 3000));

    // Delete one selected piece, then all of them after the question.
    stage->clearSelection();
    stage->selectRow(0);
    RunStageCommand(desk, 0, CDeskStageView::ID_DELETE);
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 5; }, 3000));
    answers.Clear();
    answers.Queue(IDYES);
    RunStageCommand(desk, 0, CDeskStageView::ID_DELETE_ALL);
    ASSERT_TRUE(PumpLive([&] { return stage->rowCount() == 0; }, 3000));
    EXPECT_TRUE(global.ClientCache()->m_mapDeskStageOrders.empty());
    EXPECT_EQ(stageView->BuyTotal()->text(), "0");
}

namespace {

// F6 and F2 both set the link symbol from the focused desk order (window action 27); F2 stays the
// grid's own key in the desk, so only F6 links.
constexpr const char* kDeskHotKeys = "* desk hotkeys\n"
                                     "24=1~25=0~1=11001~2=117~3=0~4=27~5=0~13=3~14=0~9=0~21=Link desk order~\n"
                                     "24=1~25=0~1=11002~2=113~3=0~4=27~5=0~13=3~14=0~9=0~21=Link on F2~\n";

struct DeskKeysLive : DeskLive {
    CLevelOneFrame* l1 = nullptr;

    void SetUp() override
    {
        UseStationHotKeys(hk::EncodeHotKeyText(kDeskHotKeys));
        DeskLive::SetUp();
    }

    // The desk with alice's order focused, and an empty Level 1 window; both in link group 1.
    void OpenDeskAndLevelOne()
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32775)) << "no Level 1 command in the menus";
        ASSERT_TRUE(PumpLive([&] { return (l1 = OpenFrameOf<CLevelOneFrame>(global)) != nullptr; }, 5000));
        ASSERT_TRUE(OpenDeskWithAlicesOrder(1000, 560)) << "alice's desk order is not on the desk";
        l1->SetLinkGroup(1);
        desk->SetLinkGroup(1);
        ASSERT_TRUE(l1->LinkSymbol().empty());
        QTableWidget* grid = desk->OrderView()->Grid();
        desk->activateWindow();
        grid->setFocus();
        grid->setCurrentCell(DeskRow(), 3);
    }
};

} // namespace

// The trader's link hotkey sends the focused desk order's symbol to the window of its link group;
// F2, Tab and Enter stay the grid's, Control+Tab stays in the desk and Control+Right moves on.
TEST_F(DeskKeysLive, TheLinkHotkeyLinksTheFocusedDeskOrderAndTheGridKeepsItsKeys)
{
    OpenDeskAndLevelOne();
    QTableWidget* grid = desk->OrderView()->Grid();
    QTest::keyClick(grid, Qt::Key_F2);
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
    PumpLive([] { return false; }, 300);
    EXPECT_TRUE(l1->LinkSymbol().empty()) << "F2 went to the hotkeys: " << l1->LinkSymbol();
    EXPECT_EQ(QApplication::activeWindow(), desk) << "Control+Tab switched windows from the desk";

    QTest::keyClick(grid, Qt::Key_F6);
    ASSERT_TRUE(PumpLive([&] { return l1->LinkSymbol() == "MSFT"; }, 5000)) << "the link hotkey did not reach Level 1";
    tvltest::SaveScreenshot(l1, "desk_hotkey_linked_level1");

    QTest::keyClick(grid, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_TRUE(PumpLive([&] { return QApplication::activeWindow() != desk; }, 3000))
        << "Control+Right did not move to another window";
}

// "Set Link Symbol" of the row menu does the same; it is off while the desk is in no link group.
TEST_F(DeskKeysLive, TheRowMenuSetsTheLinkSymbolOfItsLinkGroup)
{
    OpenDeskAndLevelOne();
    desk->SetLinkGroup(0);
    EXPECT_FALSE(desk->OrderView()->IsCommandEnabled(CDeskOrderView::ID_LINK));
    desk->SetLinkGroup(1);
    RunRowCommand(CDeskOrderView::ID_LINK);
    ASSERT_TRUE(PumpLive([&] { return l1->LinkSymbol() == "MSFT"; }, 5000)) << "the row menu did not link Level 1";
    tvltest::SaveScreenshot(desk, "desk_row_menu_linked");
}

namespace {

struct DeskOptionsLive : DeskLive {
    void SetUp() override
    {
        optionQuotes = true;
        DeskLive::SetUp();
    }
};

} // namespace

// An option order routed to the desk opens the options order window from the row menu; the
// window holds it as its desk order on its series, with the order's terms, and the desk takes it.
TEST_F(DeskOptionsLive, AnOptionDeskOrderOpensTheOptionsOrderWindowWhichHoldsIt)
{
    COrderMsg o;
    // A series of the server's first listed expiry: one named by a fixed date leaves its lists.
    using Server = tvl::testserver::TestServer::Impl;
    tvltest::SetAliceDeskOrder(o, Server::OptionSymbol("IBM", Server::ListedOptionExpiry(1), 'C', 175.0), 'B', 5, 1.25,
                               "D4");
    o.Instrument = 'O';
    ASSERT_TRUE(alice.Send(o));
    const int optionOrder = tvltest::TakenDeskOrder(alice, MsgTypes::OptionsOrderUpdateMsg);
    ASSERT_GT(optionOrder, 0) << "alice's option desk order was not taken";
    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk));
    desk->resize(1000, 560);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    ASSERT_TRUE(PumpLive([&] { return desk->OrderView()->List().RowOf(optionOrder) >= 0; }, 10000))
        << "the option desk order is not on the desk";
    QTableWidget* grid = desk->OrderView()->Grid();
    const int row = desk->OrderView()->List().RowOf(optionOrder);
    grid->setCurrentCell(row, 3);
    EXPECT_TRUE(desk->OrderView()->IsCommandEnabled(CDeskOrderView::ID_LEVEL1));
    // The row menu's "Level 2" item, as the trader picks it.
    const QRect cell = grid->visualItemRect(grid->item(row, 3));
    QContextMenuEvent e(QContextMenuEvent::Mouse, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid->viewport(), &e);
    QMenu* menu = desk->OrderView()->ShownRowMenu();
    ASSERT_TRUE(menu && PumpLive([&] { return menu->isVisible(); }, 3000));
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->data().toUInt() == CDeskOrderView::ID_LEVEL2)
            item = a;
    ASSERT_TRUE(item && item->isEnabled()) << "the order window command is off for an option desk order";
    answers.Clear();
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());

    tvl::optoe::COptionsOeFrame* ooe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (ooe = OpenFrameOf<tvl::optoe::COptionsOeFrame>(global)) != nullptr; }, 5000))
        << "no options order window opened";
    EXPECT_EQ(OpenFrameOf<tvl::level2::CLevelTwoFrame>(global), nullptr) << "an option order opened Level 2";
    QComboBox* held = ooe->View()->OrderBar()->DeskOrders();
    ASSERT_TRUE(PumpLive([&] { return held->findData(optionOrder) >= 0; }, 3000))
        << "the window does not hold the desk order; last box: " << answers.LastText();
    EXPECT_TRUE(ooe->View()->Orders()->DeskMode());
    EXPECT_EQ(ooe->View()->OrderBar()->Quantity()->value(), 5);
    EXPECT_TRUE(PumpLive([&] { return ooe->View()->UnderlyingSymbol() == "IBM"; }, 5000))
        << "the window is not on the order's underlying: " << ooe->View()->UnderlyingSymbol();
    ASSERT_TRUE(PumpLive([&] {
        const COrderUpdateItem* taken = nullptr;
        for (const auto& [key, x] : *global.ClientCache()->GetOrderMap('O'))
            if (x && x->RecordId == optionOrder)
                taken = x.get();
        return taken && (taken->OrderFlags & 0x400) != 0;
    }, 5000)) << "the desk did not take the option order";
    // The series' first quote brings its defaults; the desk order's own price stays over them.
    PumpLive([] { return false; }, 1500);
    EXPECT_EQ(ooe->View()->OrderBar()->Price()->currentText().toStdString(), "1.25") << "the desk price was replaced";
    EXPECT_EQ(ooe->View()->OrderBar()->Quantity()->value(), 5);
    ooe->resize(620, 460);
    PumpLive([] { return false; }, 300);
    tvltest::SaveScreenshot(ooe, "desk_option_order_window");
}

// The menu bar switched off from the Settings menu stays off in the next desk (ControlBars of the
// template); the headings' window menu still offers the switch, and turns the bar back on.
TEST_F(DeskLive, AHiddenMenuBarStaysHiddenInTheNextDeskAndComesBackFromTheHeadingMenu)
{
    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    auto toggleOf = [](QMenuBar* bar) -> QAction* {
        for (QAction* menu : bar->actions())
            if (menu->menu())
                for (QAction* a : menu->menu()->actions())
                    if (a->property("command").toUInt() == CDeskFrame::ID_TOGGLE_MENU)
                        return a;
        return nullptr;
    };
    QAction* toggle = toggleOf(desk->menuBar());
    ASSERT_NE(toggle, nullptr) << "no Menu Bar item in the desk's menus";
    toggle->trigger();
    EXPECT_FALSE(desk->menuBar()->isVisibleTo(desk));
    desk->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CDeskFrame>(global) == nullptr; }, 3000));
    EXPECT_EQ(GetPrivateProfileString("Desk-0", "ControlBars", "", ".\\$TvlDef.ini"), "1,0,0,1");

    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    EXPECT_FALSE(desk->menuBar()->isVisibleTo(desk)) << "the next desk shows the menu bar again";
    PumpLive([] { return false; }, 200);
    tvltest::SaveScreenshot(desk, "desk_without_menu_bar");
    // The heading's window menu holds the Settings menu with the switch, unchecked.
    QHeaderView* heads = desk->OrderView()->Grid()->horizontalHeader();
    const QPoint at(heads->sectionViewportPosition(3) + heads->sectionSize(3) / 2, heads->height() / 2);
    QTest::mousePress(heads->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(heads->viewport(), Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, 3000))
        << "no window menu on the desk's headings";
    QMenu* settings = nullptr;
    QAction* again = nullptr;
    for (QAction* a : menu->actions())
        if (a->menu())
            for (QAction* item : a->menu()->actions())
                if (item->property("command").toUInt() == CDeskFrame::ID_TOGGLE_MENU) {
                    settings = a->menu();
                    again = item;
                }
    ASSERT_TRUE(settings && again) << "the headings' window menu offers no Menu Bar switch";
    menu->setActiveAction(settings->menuAction());
    ASSERT_TRUE(PumpLive([&] { return settings->isVisible(); }, 3000));
    EXPECT_FALSE(again->isChecked());
    QTest::mouseClick(settings, Qt::LeftButton, {}, settings->actionGeometry(again).center());
    EXPECT_TRUE(PumpLive([&] { return desk->menuBar()->isVisibleTo(desk); }, 3000)) << "the menu bar did not come back";
}

namespace {

// The desk station in market mode "L".
struct DeskLiteLive : DeskLive {
    void SetUp() override
    {
        users = "[Users]\n"
                "boss=boss-pw\nalice=alice-pw\n"
                "[User.boss]\nAccounts=BOSS-1\nStationType=M\nGroup=D1\nDesk=1\nFeatures5=1\n"
                "Features3=0xFFFFFFFF\nLiteMode=L\n"
                "[User.alice]\nAccounts=ALICE-1\nGroup=D1\n";
        DeskLive::SetUp();
    }
};

} // namespace

// In market mode "L" the display dialog offers only DAY as the staging time in force.
TEST_F(DeskLiteLive, TheDisplayDialogOffersOnlyDayInMarketModeL)
{
    ASSERT_TRUE(tvltest::OpenDeskWindow(frame, global, desk)) << "no enabled desk command in the menus";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk));
    std::vector<std::string> tifs;
    WithDialog<CDeskDisplayDlg>([&] { desk->RunCommand(CDeskFrame::ID_DISPLAY); }, [&](CDeskDisplayDlg& d) {
        for (QComboBox* c : d.findChildren<QComboBox*>())
            if (c->property("ctrlId").toInt() == 1217)
                for (int i = 0; i < c->count(); ++i)
                    tifs.push_back(c->itemText(i).toStdString());
        tvltest::SaveScreenshot(&d, "desk_display_dialog_market_l");
    });
    EXPECT_EQ(tifs, (std::vector<std::string>{"DAY"}));
}

// "Link Windows" from the desk's Commands menu starts the linking; Escape in the desk ends it.
TEST_F(DeskKeysLive, EscapeInTheDeskEndsTheLinkingItsCommandsMenuStarted)
{
    OpenDeskAndLevelOne();
    QAction* link = nullptr;
    for (QAction* menu : desk->menuBar()->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (a->property("command").toUInt() == CDeskFrame::ID_LINK_WINDOWS)
                    link = a;
    ASSERT_NE(link, nullptr) << "no Link Windows in the desk's menus";
    link->trigger();
    ASSERT_TRUE(global.Frames().m_bLinkingMode) << "the linking did not start";
    QTest::keyClick(desk->OrderView()->Grid(), Qt::Key_Escape);
    EXPECT_FALSE(global.Frames().m_bLinkingMode) << "Escape left the linking on";
}

namespace {

// The last session left a desk that listed every desk order.
struct DeskRestoredLive : DeskLive {
    void SetUp() override
    {
        dir.write("$TvlLast.ini", "[Zari]\nOpenApps=134\n[Desk-1]\nViewAllDesk=1\n");
        DeskLive::SetUp();
    }
};

} // namespace

// A desk restored on all desk orders says so in its view selector: it read "Open Desk Orders"
// while it listed them all.
TEST_F(DeskRestoredLive, TheRestoredDesksSelectorNamesTheOrdersItLists)
{
    ASSERT_TRUE(PumpLive([&] { return (desk = OpenFrameOf<CDeskFrame>(global)) != nullptr; }, 10000))
        << "the desk did not come back";
    ASSERT_TRUE(desk->OrderView()->ViewAllDesk);
    QComboBox* view = desk->OrderView()->ViewSelector();
    ASSERT_NE(view, nullptr);
    tvltest::SaveScreenshot(desk, "desk_restored_all_orders");
    EXPECT_EQ(view->currentIndex(), 1) << view->currentText().toStdString();
    EXPECT_EQ(view->currentText(), view->itemText(1));
    // The orders with open quantity, then all desk orders.
    ASSERT_EQ(view->count(), 2);
    EXPECT_EQ(view->itemText(0).toStdString(), ::LoadResString(4970));
    EXPECT_EQ(view->itemText(1).toStdString(), ::LoadResString(4969));
}
