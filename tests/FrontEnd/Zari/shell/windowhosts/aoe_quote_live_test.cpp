// The advanced order entry window in Zari against the test server program: a symbol staged with
// the create dialog has its quote soon after, so its market order passes the gate's price check;
// the dialogs' up-down arrows step their fields by mouse; a typed change to a working child order
// stays while the trader pauses.
#include "FrontEnd/Zari/aoe/model/AoeSettings.h"
#include "FrontEnd/Zari/aoe/ui/AoeCreateOrderDlg.h"
#include "FrontEnd/Zari/aoe/ui/AoeEditOrderDlg.h"
#include "FrontEnd/Zari/aoe/ui/AoeSettingsSheet.h"
#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"
#include "FrontEnd/Zari/aoe/ui/AoeOrderView.h"
#include "FrontEnd/Zari/aoe/ui/AoeStagedView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"
#include "gui/controls/PriceSpinCombo.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace tvl::aoe;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// Drives the advanced order entry window through its own dialogs and grids, and checks what the
// window shows, what the quote cache holds and what reached the server's order log. SetUp writes
// default order terms to the settings file, and each test then opens the window with the same menu
// command. Before a command opens a modal dialog, a poll is queued on the event loop; it finds the
// dialog, fills it and reports back through a flag. Quotes, orders and grid rows arrive
// asynchronously, so the tests pump events until the expected state appears or a time limit ends
// the wait.
struct AoeQuoteLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        // Both values are set ahead of the base SetUp so that they already hold when it runs.
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        LiveZariTest::SetUp();
        // New rows go to a strategy destination at the market.
        const std::string file = global.Windows().Layouts().m_strSettingsFile;
        // Only the first pair names its type. The braced pairs after it take that type, a pair of
        // const char pointers, so literals of different lengths fit in one list.
        for (const auto& [key, value] : {std::pair{"DefDest", "KESTREL"}, {"DefStrategy", "VWAP"},
                                         {"DefAcct", "DEMO-CASH"}})
            WritePrivateProfileString(kAoeSection, key, value, file.c_str());
    }
};

} // namespace

// The order of steps carries the proof: the symbol is unwatched at first, staging brings its quote
// into the cache, and only then are the rows sent.
TEST_F(AoeQuoteLive, ASymbolStagedWithTheCreateDialogGetsItsQuoteAndGoesAtTheMarket)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 63215));
    CAoeFrame* aoe = nullptr;
    // The lambda stores the frame as well as testing for it, so aoe is set once the pump returns
    // true.
    ASSERT_TRUE(PumpLive([&] { return (aoe = OpenFrameOf<CAoeFrame>(global)) != nullptr; }, 5000));
    aoe->resize(1000, 500);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aoe));
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(cache);
    // A symbol watched already would let the quote check further down pass without the staging
    // having done anything.
    ASSERT_EQ(cache->m_mapQuotes.Find("ORCL"), nullptr) << "another window watches the symbol already";

    bool created = false;
    // The function queues itself again every 20 ms until the dialog is the active modal widget. It
    // refers to itself and to created, so both have to live until the dialog has been handled.
    std::function<void()> fill = [&] {
        auto* dlg = qobject_cast<CAoeCreateOrderDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, fill);
            return;
        }
        dlg->SideList()->setCurrentText(QString::fromStdString(::LoadResString(2709)));
        QTest::keyClicks(dlg->Field(1154), "200");
        // This accept comes before a symbol is typed, and the dialog has to stay open for the
        // steps that follow.
        dlg->accept();
        QTest::keyClicks(dlg->Field(1308), "orcl");
        dlg->Field(1170)->setFocus();
        // One step up takes the number of orders from 1 to 2, which the two staged rows and the
        // two logged orders below depend on.
        QTest::keyClick(dlg->Field(1170), Qt::Key_Up);
        dlg->accept();
        created = !dlg->isVisible();
    };
    // The timer is queued before the command runs, so the dialog's own event loop can serve it
    // even if the command returns only when the dialog closes.
    QTimer::singleShot(0, fill);
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_CREATE);
    ASSERT_TRUE(PumpLive([&] { return created; }, 10000));
    QTableWidget* staged = aoe->StagedView()->Grid();
    ASSERT_EQ(staged->rowCount(), 2);
    EXPECT_EQ(staged->item(1, aoe->StagedView()->GridColumnOf(ColSym))->text(), "ORCL");
    const int price = aoe->StagedView()->GridColumnOf(ColPrice);
    ASSERT_GE(price, 0);
    EXPECT_EQ(staged->item(0, price)->text().toStdString(), ::LoadResString(2879)) << "the row is not at the market";

    // Three states count as not yet quoted: no entry for the symbol, an entry holding a null
    // pointer, and a record whose last price is still 0.
    ASSERT_TRUE(PumpLive([&] {
        const auto* q = cache->m_mapQuotes.Find("ORCL");
        return q != nullptr && *q && (*q)->LastPrice > 0;
    }, 10000)) << "the staged symbol has no quote record";
    tvltest::SaveScreenshot(aoe, "aoe_market_row_quoted");

    answers.SetDefault(IDYES);
    answers.Clear();
    // The log's length before the send marks where this test's orders begin: with 0 lines before,
    // they are entries 0 and 1.
    const std::size_t before = tvltest::LoggedOrders(server.orderLog).size();
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_CHECK_ALL);
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_SEND);
    ASSERT_TRUE(PumpLive([&] { return tvltest::LoggedOrders(server.orderLog).size() > before; }, 10000))
        << "refused: " << answers.LastText();
    // The first wait tells a send that logged nothing from one that stopped after a single order,
    // which fails here.
    ASSERT_TRUE(PumpLive([&] { return tvltest::LoggedOrders(server.orderLog).size() >= before + 2; }, 10000))
        << "refused: " << answers.LastText();
    for (std::size_t i = before; i < before + 2; ++i) {
        const std::string sent = tvltest::LoggedOrders(server.orderLog)[i];
        // The equals sign and the tilde enclose the whole value, so a longer symbol that merely
        // contains ORCL does not match.
        EXPECT_NE(sent.find("=ORCL~"), std::string::npos) << sent;
    }
    EXPECT_EQ(staged->rowCount(), 0);
}

namespace {

// The arrow of an up-down control (its control id, "up" or "down") in a dialog.
QToolButton* UpDownArrow(QWidget* dialog, unsigned upDown, const char* which)
{
    // A widget without the property reads as id 0. The first widget with the id ends the search,
    // and the result is null if it has no arrow of that name.
    for (QWidget* w : dialog->findChildren<QWidget*>())
        if (w->property("ctrlId").toUInt() == upDown)
            return w->findChild<QToolButton*>(which);
    return nullptr;
}

// Drives the first modal dialog of the class that comes up, then rejects it if still open; poll
// belongs to the caller and outlives the dialog.
template <class Dialog>
void DriveModal(std::function<void()>& poll, std::function<void(Dialog&)> drive, bool& done)
{
    // The lambda owns drive but only refers to poll and done, so done must outlive the dialog too.
    // A caller may reuse poll for its next dialog once the previous one is finished.
    poll = [&poll, drive = std::move(drive), &done] {
        auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, poll);
            return;
        }
        drive(*dlg);
        // A failed ASSERT inside drive leaves only that function, so the dialog could still be
        // open here. Rejecting it ends the modal loop and lets the test go on to its own checks.
        if (dlg->isVisible())
            dlg->reject();
        // This says that the dialog was driven, not that it was accepted; callers check the
        // outcome themselves.
        done = true;
    };
    QTimer::singleShot(0, poll);
}

} // namespace

TEST_F(AoeQuoteLive, UpDownArrowsStepTheDialogFieldsByMouse)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 63215));
    CAoeFrame* aoe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (aoe = OpenFrameOf<CAoeFrame>(global)) != nullptr; }, 5000));
    aoe->resize(1000, 500);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aoe));

    // The create dialog: the quantity's arrows step by the order-entry increment, the number of
    // orders by one.
    std::function<void()> poll;
    bool created = false;
    DriveModal<CAoeCreateOrderDlg>(poll, [&](CAoeCreateOrderDlg& dlg) {
        dlg.SideList()->setCurrentText(QString::fromStdString(::LoadResString(2709)));
        QTest::keyClicks(dlg.Field(1308), "ibm");
        QTest::keyClicks(dlg.Field(1154), "200");
        QToolButton* qtyUp = UpDownArrow(&dlg, 1155, "up");
        QToolButton* countUp = UpDownArrow(&dlg, 1171, "up");
        ASSERT_TRUE(qtyUp && countUp && qtyUp->isVisible());
        // Two steps up and one down from 200, at 100 a step, go 300, 400, 300.
        QTest::mouseClick(qtyUp, Qt::LeftButton);
        QTest::mouseClick(qtyUp, Qt::LeftButton);
        QTest::mouseClick(UpDownArrow(&dlg, 1155, "down"), Qt::LeftButton);
        QTest::mouseClick(countUp, Qt::LeftButton);
        EXPECT_EQ(dlg.Field(1154)->text(), "300");
        EXPECT_EQ(dlg.Field(1170)->text(), "2");
        tvltest::SaveScreenshot(&dlg, "aoe_create_arrows");
        dlg.accept();
    }, created);
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_CREATE);
    ASSERT_TRUE(PumpLive([&] { return created; }, 10000));
    QTableWidget* staged = aoe->StagedView()->Grid();
    ASSERT_EQ(staged->rowCount(), 2);
    // The 300 shares are divided over the two orders, 150 each.
    EXPECT_EQ(staged->item(0, aoe->StagedView()->GridColumnOf(ColQty))->text(), "150");

    // The edit dialog's price: a typed limit steps by the price increment with its spin arrows.
    bool edited = false;
    DriveModal<CAoeEditOrderDlg>(poll, [&](CAoeEditOrderDlg& dlg) {
        auto* price = qobject_cast<QComboBox*>(dlg.Control(1178));
        ASSERT_TRUE(price && price->isVisible());
        price->setEditText("12.50");
        auto* spin = qobject_cast<CPriceSpinCombo*>(price->parentWidget());
        ASSERT_TRUE(spin);
        QList<QToolButton*> arrows = spin->findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2);
        // The arrow is chosen by its direction, so the order in which the children are found does
        // not matter.
        QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
        QTest::mouseClick(up, Qt::LeftButton);
        // Two steps of 0.01 take 12.50 to 12.52.
        QTest::mouseClick(up, Qt::LeftButton);
        EXPECT_EQ(price->currentText(), "12.52");
        tvltest::SaveScreenshot(&dlg, "aoe_edit_price_arrows");
        auto* keep = dlg.findChild<QPushButton*>(QString("aoeEditButton%1").arg(CAoeFrame::kEditKeep));
        ASSERT_TRUE(keep);
        // The dialog is closed with its own button, because DriveModal would otherwise reject it
        // and the staged row would not show the new price.
        QTest::mouseClick(keep, Qt::LeftButton);
    }, edited);
    // The edit command works on the current row, so the first staged row is made current
    // beforehand.
    staged->setCurrentCell(0, aoe->StagedView()->GridColumnOf(ColSym));
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_EDIT_SEND);
    ASSERT_TRUE(PumpLive([&] { return edited; }, 10000));
    EXPECT_EQ(staged->item(0, aoe->StagedView()->GridColumnOf(ColPrice))->text(), "12.52");

    // The settings page: the duration's arrows step it, and the slices field with its arrows closes.
    bool sheetDone = false;
    DriveModal<CAoeSettingsSheet>(poll, [&](CAoeSettingsSheet& sheet) {
        QTest::mouseClick(UpDownArrow(&sheet, 1113, "up"), Qt::LeftButton);
        QTest::mouseClick(UpDownArrow(&sheet, 1113, "up"), Qt::LeftButton);
        EXPECT_EQ(sheet.Field(1112)->text(), "2");
        EXPECT_FALSE(sheet.Field(1114)->isEnabled());
        // The arrows belong to a control with its own id, so their state is checked apart from the
        // field's.
        EXPECT_FALSE(UpDownArrow(&sheet, 1115, "up")->isEnabled()) << "the closed field's arrows still step it";
        // Starting at 100, the top of the range, a further step up must change nothing.
        sheet.Field(1176)->setText("100");
        QTest::mouseClick(UpDownArrow(&sheet, 1177, "up"), Qt::LeftButton);
        EXPECT_EQ(sheet.Field(1176)->text(), "100") << "the volume limit went past 100";
        tvltest::SaveScreenshot(&sheet, "aoe_settings_arrows");
        sheet.accept();
    }, sheetDone);
    aoe->RunCommand(CAoeFrame::ID_SETTINGS);
    ASSERT_TRUE(PumpLive([&] { return sheetDone; }, 10000));
    EXPECT_EQ(aoe->StagedView()->Defaults.Duration, "2");
}

// Types 500 over the working order's 300, commits it with Enter, and compares the cell's text and
// the row's tick shortly afterwards and again after a pause.
TEST_F(AoeQuoteLive, AnEditedChildOrderCellKeepsItsMarkWhileTheTraderPauses)
{
    // A buy limit far under the market stays working.
    WritePrivateProfileString(kAoeSection, "DefPrice", "1.00", global.Windows().Layouts().m_strSettingsFile.c_str());
    ASSERT_TRUE(ClickMenuCommand(frame, 63215));
    CAoeFrame* aoe = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (aoe = OpenFrameOf<CAoeFrame>(global)) != nullptr; }, 5000));
    aoe->resize(1000, 500);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aoe));
    std::function<void()> poll;
    bool created = false;
    DriveModal<CAoeCreateOrderDlg>(poll, [&](CAoeCreateOrderDlg& dlg) {
        dlg.SideList()->setCurrentText(QString::fromStdString(::LoadResString(2709)));
        QTest::keyClicks(dlg.Field(1308), "ibm");
        QTest::keyClicks(dlg.Field(1154), "300");
        dlg.accept();
    }, created);
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_CREATE);
    ASSERT_TRUE(PumpLive([&] { return created; }, 10000));
    answers.SetDefault(IDYES);
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_CHECK_ALL);
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_SEND);
    CAoeOrderView* view = aoe->OrderView();
    QTableWidget* orders = view->Grid();
    // The row count is tested first, so the first list row is read only when there is one.
    ASSERT_TRUE(PumpLive([&] { return orders->rowCount() == 1 && view->List().Rows()[0].Open; }, 10000))
        << "no working order: " << answers.LastText();

    // The order has settled at the server (accepted, working).
    PumpLive([&] { return false; }, 1000);
    // The trader types a new quantity and thinks it over before sending the change.
    const int qty = view->GridColumnOf(6);
    QTableWidgetItem* cell = orders->item(0, qty);
    ASSERT_TRUE(cell && (cell->flags() & Qt::ItemIsEditable));
    // The cell editor is found below through the keyboard focus, which a widget has only in the
    // active window.
    aoe->activateWindow();
    QApplication::setActiveWindow(aoe);
    orders->setFocus();
    orders->scrollToItem(cell);
    orders->setCurrentItem(cell);
    orders->editItem(cell);
    QLineEdit* line = nullptr;
    ASSERT_TRUE(PumpLive([&] {
        line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // A focused line edit elsewhere in the window does not count; it must lie inside the
        // grid's viewport.
        return line && orders->viewport()->isAncestorOf(line);
    }, 3000));
    // With the old text selected, the typing replaces it instead of adding digits to 300.
    line->selectAll();
    QTest::keyClicks(line, "500");
    QTest::keyClick(line, Qt::Key_Return);
    PumpLive([&] { return false; }, 100);
    // These two asserts confirm that the edit took hold, so a failure after the pause can only
    // mean it was lost during the pause.
    ASSERT_EQ(orders->item(0, qty)->text(), "500");
    ASSERT_EQ(orders->item(0, 0)->checkState(), Qt::Checked);
    // Three seconds are long enough for at least one of the cache's two-second refreshes to run
    // over the pending edit.
    PumpLive([&] { return false; }, 3000);
    // The item is fetched from the grid again instead of through cell, since a refresh may have
    // replaced it.
    EXPECT_EQ(orders->item(0, qty)->text(), "500") << "the typed quantity was lost";
    EXPECT_EQ(orders->item(0, 0)->checkState(), Qt::Checked) << "the row lost its tick";
    EXPECT_EQ(orders->item(0, qty)->background().color(), QColor(64, 64, 0)) << "the cell lost its mark";
    tvltest::SaveScreenshot(aoe, "aoe_child_edit_kept");
}
