// The advanced order entry window's child orders as a trader follows them in Zari against the test
// server program: two rows made with the create dialog and sent, their orders filling in slices in
// the lower pane, one's quantity raised in its cell and its volume in the edit dialog, each sent
// as a replace, the other cancelled; wire and screen checked.
#include "FrontEnd/Zari/aoe/ui/AoeCreateOrderDlg.h"
#include "FrontEnd/Zari/aoe/ui/AoeEditOrderDlg.h"
#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"
#include "FrontEnd/Zari/aoe/ui/AoeImportDlg.h"
#include "FrontEnd/Zari/aoe/model/AoeSettings.h"
#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "FrontEnd/Zari/aoe/ui/AoeOrderView.h"
#include "FrontEnd/Zari/aoe/ui/AoeStagedView.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/orders/OrderUpdateItem.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"
#include "utility/convert/DateTimeText.h"
#include "utility/enums/OrderStatus.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

namespace {

using namespace tvl::aoe;
using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// Each test opens the window from the menu and stores it in aoe; the helpers below use that
// pointer unchecked, so none but Wire may be called before. Orders are addressed by record id and
// columns by type, both turned into grid positions at the moment of use.
struct AoeChildLive : tvltest::LiveZariTest {
    CAoeFrame* aoe = nullptr;

    // The log is fetched anew at each call. Tests note its size before an action, wait for it to
    // grow and then look at the new lines.
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }

    QTableWidget* Orders() const { return aoe->OrderView()->Grid(); }

    // The trader types into a child order's cell and ends the edit with Enter.
    void EditOrderCell(int row, int type, const std::string& text)
    {
        // The type is not a grid position: GridColumnOf maps it and gives a negative number when
        // the grid has no such column. A failed ASSERT in here ends this helper, not the test that
        // called it.
        const int g = aoe->OrderView()->GridColumnOf(type);
        ASSERT_GE(g, 0);
        QTableWidgetItem* it = Orders()->item(row, g);
        ASSERT_TRUE(it && (it->flags() & Qt::ItemIsEditable)) << "type " << type << " is closed in row " << row;
        // The window the trader works in has the focus (a dialog or report may have taken it).
        aoe->activateWindow();
        QApplication::setActiveWindow(aoe);
        Orders()->setFocus();
        Orders()->scrollToItem(it);
        Orders()->setCurrentItem(it);
        Orders()->editItem(it);
        QWidget* editor = nullptr;
        // The editor is recognised by the focus lying inside the viewport. The grid itself holding
        // the focus does not count, since it is the viewport's parent and not its child.
        ASSERT_TRUE(PumpLive([&] {
            editor = QApplication::focusWidget();
            return editor && Orders()->viewport()->isAncestorOf(editor);
        }, 3000));
        auto* line = qobject_cast<QLineEdit*>(editor);
        ASSERT_TRUE(line);
        // Typing replaces the selection; without it, 400 typed after an old 300 would be added to
        // it.
        line->selectAll();
        QTest::keyClicks(line, QString::fromStdString(text));
        QTest::keyClick(line, Qt::Key_Return);
        // The predicate never holds, so this simply runs the event loop for 100 ms and lets the
        // finished edit take effect.
        PumpLive([&] { return false; }, 100);
    }

    QPushButton* OrderButton(unsigned id) const
    {
        // The buttons are found by object name, the prefix followed by the command id; an id
        // without a button gives null.
        return aoe->OrderView()->findChild<QPushButton*>(QString("aoeOrderButton%1").arg(id));
    }

    void ClickOrderButton(unsigned id)
    {
        QPushButton* b = OrderButton(id);
        ASSERT_TRUE(b && b->isVisible());
        // A click on a disabled button does nothing, and the test would fail later in a wait for
        // the wire; this check names the button at once.
        ASSERT_TRUE(b->isEnabled()) << "button " << id << " is disabled";
        QTest::mouseClick(b, Qt::LeftButton);
    }

    static std::string SentWith(const std::vector<std::string>& lines, std::initializer_list<std::string> parts)
    {
        for (const std::string& w : lines) {
            bool all = true;
            for (const std::string& p : parts)
                all = all && w.find(p) != std::string::npos;
            if (all)
                return w;
        }
        return {};
    }

    void SetUp() override
    {
        // The cache flag and the log path are set ahead of the base SetUp so that they stand when
        // it runs. The defaults come after it, because the settings file's name is taken from
        // global.
        needsCache = true;
        server.orderLog = (dir.path() / "orders.log").string();
        LiveZariTest::SetUp();
        // The trader's saved defaults for new rows.
        const std::string file = global.Windows().Layouts().m_strSettingsFile;
        // Writing out the first pair fixes the list's element type, which lets the others be plain
        // braces. The tests count on these values: KESTREL, VWAP and 10 turn up again in the rows
        // and on the wire.
        for (const auto& [key, value] : {std::pair{"DefDest", "KESTREL"}, {"DefStrategy", "VWAP"}, {"DefMaxVol", "10"},
                                         {"DefAcct", "DEMO-CASH"}, {"DefPrice", "250.00"}})
            WritePrivateProfileString(kAoeSection, key, value, file.c_str());
    }

    // The index in the list serves as the grid row too. Look it up again after any wait instead of
    // keeping it, since new orders go on top and move the others down; -1 means the order is not
    // listed.
    int RowOfOrder(int recordId) const
    {
        const auto& rows = aoe->OrderView()->List().Rows();
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].RecordId == recordId)
                return static_cast<int>(r);
        return -1;
    }

    // A missing row, column or item gives an empty string, so a wait can poll before the order is
    // there: atoi reads it as 0, and it does not equal the text "0" that the cancel step waits
    // for.
    std::string CellOfOrder(int recordId, int type) const
    {
        const int r = RowOfOrder(recordId), g = aoe->OrderView()->GridColumnOf(type);
        return r >= 0 && g >= 0 && Orders()->item(r, g) ? Orders()->item(r, g)->text().toStdString() : std::string();
    }

    // Searches the menus at any depth for the action whose "command" property is the id. An action
    // without that property reads as 0, so 0 is no usable id. The first match is returned, null if
    // there is none.
    QAction* FrameCommand(unsigned id) const
    {
        for (QMenu* m : aoe->menuBar()->findChildren<QMenu*>())
            for (QAction* a : m->actions())
                if (a->property("command").toUInt() == id)
                    return a;
        return nullptr;
    }
};

} // namespace

// The steps build on one another and cannot be reordered freely: the replace needs the 300 from
// the split, the edit dialog starts from the replaced 400, and the last checks need the first
// order still filling after the second is cancelled.
TEST_F(AoeChildLive, CreatedOrdersFillInTheLowerPaneAndAreChangedAndCancelledThere)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 63215));
    // The predicate also stores the window, so aoe is set as soon as the wait succeeds.
    ASSERT_TRUE(PumpLive([&] { return (aoe = OpenFrameOf<CAoeFrame>(global)) != nullptr; }, 5000));
    aoe->resize(1100, 560);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aoe));
    ASSERT_EQ(aoe->StagedView()->Grid()->rowCount(), 0);

    // Create Orders from the window's menu: 600 IBM to buy, split into two rows. The first OK
    // without a symbol is refused and the dialog stays.
    bool refused = false, created = false;
    // Works the dialog from a timer, trying again every 20 ms until the create dialog is the
    // active modal one. It captures itself and the flags by reference, so they must live until the
    // wait for created ends.
    std::function<void()> fill = [&] {
        auto* dlg = qobject_cast<CAoeCreateOrderDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, fill);
            return;
        }
        dlg->SideList()->setCurrentText(QString::fromStdString(::LoadResString(2709)));
        QTest::keyClicks(dlg->Field(1154), "600");
        // Cleared first, so that LastText can come from this refusal and not from an earlier box.
        answers.Clear();
        dlg->accept();
        refused = dlg->isVisible() && answers.LastText() == ::LoadResString(2664);
        // Typed in lower case on purpose: the staged row is expected to show IBM.
        QTest::keyClicks(dlg->Field(1308), "ibm");
        dlg->Field(1170)->setFocus();
        // One step up in this field asks for two rows, and 600 shared between them gives the 300
        // checked below.
        QTest::keyClick(dlg->Field(1170), Qt::Key_Up);
        tvltest::SaveScreenshot(dlg, "aoe_create_dialog");
        dlg->accept();
        created = !dlg->isVisible();
    };
    // Queued before the command is triggered, since a modal dialog can keep trigger() from
    // returning until it is closed.
    QTimer::singleShot(0, fill);
    QAction* create = FrameCommand(CAoeStagedView::ID_CREATE);
    ASSERT_TRUE(create);
    create->trigger();
    ASSERT_TRUE(PumpLive([&] { return created; }, 10000));
    EXPECT_TRUE(refused) << "no symbol was taken; last box: " << answers.LastText();
    QTableWidget* staged = aoe->StagedView()->Grid();
    ASSERT_EQ(staged->rowCount(), 2);
    const int sym = aoe->StagedView()->GridColumnOf(ColSym), qty = aoe->StagedView()->GridColumnOf(ColQty);
    EXPECT_EQ(staged->item(0, sym)->text(), "IBM");
    EXPECT_EQ(staged->item(0, qty)->text(), "300");
    EXPECT_EQ(staged->item(1, aoe->StagedView()->GridColumnOf(ColDest))->text(), "KESTREL");
    EXPECT_EQ(staged->item(1, aoe->StagedView()->GridColumnOf(ColStrategy))->text(), "VWAP");
    tvltest::SaveScreenshot(aoe, "aoe_created_rows");

    // Both rows go out (a limit the market is under: it fills at once); their orders appear below
    // and fill in slices.
    answers.SetDefault(IDYES);
    // A gate dialog nobody expects is closed (and named) rather than left to hang the test.
    std::vector<std::string> modals;
    // Declared after modals, which its handler fills, and so destroyed before it: no tick can
    // reach a list that is gone.
    QTimer closer;
    closer.setInterval(100);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            if (!qobject_cast<CAoeEditOrderDlg*>(dlg)) {
                modals.push_back(dlg->metaObject()->className() + std::string(": ") + dlg->windowTitle().toStdString());
                tvltest::SaveScreenshot(dlg, "aoe_unexpected_dialog");
                dlg->reject();
            }
    });
    closer.start();
    // The send is measured from here: two ticked rows must add at least two lines to the log.
    const std::size_t before = Wire().size();
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_CHECK_ALL);
    aoe->StagedView()->RunCommand(CAoeStagedView::ID_SEND);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() >= before + 2; }, 10000))
        << answers.LastText() << "; dialogs: " << ::testing::PrintToString(modals) << "; rows left "
        << staged->rowCount();
    ASSERT_TRUE(PumpLive([&] { return Orders()->rowCount() == 2; }, 10000)) << Orders()->rowCount();
    EXPECT_EQ(staged->rowCount(), 0);
    // This is a reference to the view's own rows and follows later updates. The ids are copied out
    // because positions can change while the test goes on.
    const auto& rows = aoe->OrderView()->List().Rows();
    const int first = rows[0].RecordId, second = rows[1].RecordId;
    EXPECT_GT(first, second) << "the newest order is not on top";
    // Both orders must have a fill before the edits begin, so that the changes below meet orders
    // already at work.
    ASSERT_TRUE(PumpLive([&] { return std::atoi(CellOfOrder(first, 25).c_str()) > 0 &&
                                      std::atoi(CellOfOrder(second, 25).c_str()) > 0; }, 10000))
        << "no slice filled: " << CellOfOrder(first, 25) << " / " << CellOfOrder(second, 25);
    // The buy total covers both orders, 300 and 300.
    EXPECT_EQ(aoe->OrderView()->BuyTotal()->text().toStdString(), "600");
    const int destCol = aoe->OrderView()->GridColumnOf(4);
    EXPECT_FALSE(Orders()->item(0, destCol)->flags() & Qt::ItemIsEditable) << "a live order's destination opened";
    tvltest::SaveScreenshot(aoe, "aoe_child_orders_filling");

    // An order's price cell offers the prices of the trader's list as it stands: with the market
    // on close taken off it, the market alone.
    {
        // Changes the live settings list by reference, before the cell is opened. The remove and
        // erase pair takes out every entry with that text, so one left behind would show up in the
        // joined string.
        auto& prices = global.GlobalSettings()->m_lstPrices;
        prices.erase(std::remove(prices.begin(), prices.end(), ::LoadResString(3063)), prices.end());
        QTableWidgetItem* price = Orders()->item(0, aoe->OrderView()->GridColumnOf(13));
        ASSERT_TRUE(price && (price->flags() & Qt::ItemIsEditable));
        Orders()->setCurrentItem(price);
        Orders()->editItem(price);
        QComboBox* editor = nullptr;
        ASSERT_TRUE(PumpLive([&] { return (editor = Orders()->viewport()->findChild<QComboBox*>()) != nullptr; }, 3000));
        QStringList offered;
        for (int i = 0; i < editor->count(); ++i)
            offered << editor->itemText(i);
        EXPECT_EQ(offered.join("|").toStdString(), ::LoadResString(2879));
        // Escape leaves the price as it was; a changed price would go out along with the quantity
        // below. The wait makes sure this editor is gone before the next cell is opened.
        QTest::keyClick(editor, Qt::Key_Escape);
        PumpLive([&] { return Orders()->viewport()->findChild<QComboBox*>() == nullptr; }, 1000);
    }

    // The buttons follow their commands: nothing ticked, nothing to send or cancel; no focused
    // order, no history.
    Orders()->setCurrentCell(-1, -1);
    for (unsigned id : {CAoeOrderView::ID_SEND_CHANGES, CAoeOrderView::ID_CANCEL, CAoeOrderView::ID_HISTORY})
        EXPECT_FALSE(OrderButton(id)->isEnabled()) << id;

    // The first order's quantity raised in place: the cell is marked, the row ticked, the change sent.
    EditOrderCell(RowOfOrder(first), 6, "400");
    const int qtyCol = aoe->OrderView()->GridColumnOf(6);
    // The same colour is compared again after the replace has come back, when the mark must be
    // gone.
    EXPECT_EQ(Orders()->item(RowOfOrder(first), qtyCol)->background().color(), QColor(64, 64, 0));
    EXPECT_EQ(Orders()->item(RowOfOrder(first), 0)->checkState(), Qt::Checked);
    tvltest::SaveScreenshot(aoe, "aoe_child_quantity_edited");
    const std::size_t beforeChange = Wire().size();
    ClickOrderButton(CAoeOrderView::ID_SEND_CHANGES);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > beforeChange; }, 10000)) << answers.LastText();
    std::vector<std::string> all = Wire();
    // Just the lines added since the click are kept. One line proves that the unticked second
    // order was left alone.
    const std::vector<std::string> changes(all.begin() + static_cast<long>(beforeChange), all.end());
    ASSERT_EQ(changes.size(), 1u) << "only the ticked row goes";
    const std::string replace = changes[0];
    // The separators on both sides are part of the search, so ~60=400~ cannot match a longer
    // number such as 4001 or a tag that merely ends in 60.
    EXPECT_NE(replace.find("~27=5~"), std::string::npos) << replace;
    EXPECT_NE(replace.find("~70=" + std::to_string(first) + "~"), std::string::npos) << replace;
    EXPECT_NE(replace.find("~60=400~"), std::string::npos) << replace;
    EXPECT_NE(replace.find("~75=300~"), std::string::npos) << replace;
    EXPECT_NE(replace.find("~366=VWAP~"), std::string::npos) << replace;
    EXPECT_NE(replace.find("~367=10~"), std::string::npos) << "the change dropped its parameters: " << replace;
    // The cell shows what was typed until the order's own update brings the new quantity.
    ASSERT_TRUE(PumpLive([&] {
        // The row is looked up at each poll, and the test for r >= 0 comes before the cast, which
        // would turn -1 into a huge index.
        const int r = RowOfOrder(first);
        return r >= 0 && rows[static_cast<std::size_t>(r)].Shown[ColQty] == "400";
    }, 10000)) << "the replace did not come back";
    EXPECT_EQ(CellOfOrder(first, 6), "400");
    EXPECT_NE(Orders()->item(RowOfOrder(first), qtyCol)->background().color(), QColor(64, 64, 0))
        << "the refilled row kept its mark";

    // Edit and Send on the same order: its strategy's dialog raises the volume limit to 20 and
    // steps the quantity up one.
    bool edited = false;
    // Polls for the edit dialog as fill does for the create dialog, and sets edited once the
    // dialog has closed.
    std::function<void()> drive = [&] {
        auto* dlg = qobject_cast<CAoeEditOrderDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, drive);
            return;
        }
        EXPECT_EQ(dlg->TemplateId(), 451);
        // The single LOCB entry comes from the setting made further down, just before the dialog
        // is opened.
        auto* broker = qobject_cast<QComboBox*>(dlg->Control(1458));
        EXPECT_TRUE(broker && broker->count() == 1 && broker->itemText(0) == "LOCB")
            << "the locate list does not offer the order-entry settings' broker";
        EXPECT_FALSE(dlg->Control(1160)->isEnabled()) << "a live order's account can change";
        EXPECT_FALSE(dlg->Control(1112)->isVisible()) << "VWAP at KESTREL shows a duration";
        auto* maxVol = qobject_cast<QLineEdit*>(dlg->Control(1176));
        // The old limit of 10 is selected so that 20 replaces it instead of being appended.
        maxVol->selectAll();
        QTest::keyClicks(maxVol, "20");
        auto* qtyEdit = qobject_cast<QLineEdit*>(dlg->Control(1154));
        qtyEdit->setFocus();
        // One step up takes the quantity from the replaced 400 to 401, the number looked for on
        // the wire.
        QTest::keyClick(qtyEdit, Qt::Key_Up);
        tvltest::SaveScreenshot(dlg, "aoe_edit_dialog");
        answers.Clear();
        QTest::mouseClick(dlg->findChild<QPushButton*>("aoeEditButton96"), Qt::LeftButton);
        edited = !dlg->isVisible();
        // A refused dialog would stay open and modal, and the closer timer passes over this type,
        // so it is dismissed here after the failure is recorded.
        if (!edited) {
            ADD_FAILURE() << "the edit dialog refused: " << answers.LastText();
            dlg->reject();
        }
    };
    // The gate takes one change of an order a second.
    PumpLive([&] { return false; }, 1200);
    global.GlobalSettings()->DefLocateBroker = "LOCB";
    // Putting the current cell in the first order's row aims Edit and Send at that order.
    Orders()->setCurrentCell(RowOfOrder(first), aoe->OrderView()->GridColumnOf(3));
    const std::size_t beforeEdit = Wire().size();
    // The driver is queued before the click, because the click can stay inside the dialog's event
    // loop.
    QTimer::singleShot(0, drive);
    ClickOrderButton(CAoeOrderView::ID_EDIT_SEND);
    ASSERT_TRUE(PumpLive([&] { return edited && Wire().size() > beforeEdit; }, 10000))
        << answers.LastText() << "; dialogs: " << ::testing::PrintToString(modals);
    // The last line will do here: the wait has shown that at least one was added after beforeEdit.
    const std::string editLine = Wire().back();
    EXPECT_NE(editLine.find("~27=5~"), std::string::npos) << editLine;
    EXPECT_NE(editLine.find("~367=20~"), std::string::npos) << editLine;
    EXPECT_NE(editLine.find("~60=401~"), std::string::npos) << editLine;

    // The second order alone is ticked and cancelled.
    aoe->OrderView()->RunCommand(CAoeOrderView::ID_UNCHECK_ALL);
    // With all ticks cleared just before, this is the single ticked order, so the first is not
    // cancelled with it.
    Orders()->item(RowOfOrder(second), 0)->setCheckState(Qt::Checked);
    const std::size_t beforeCancel = Wire().size();
    ClickOrderButton(CAoeOrderView::ID_CANCEL);
    ASSERT_TRUE(PumpLive([&] { return Wire().size() > beforeCancel; }, 10000)) << answers.LastText();
    const std::string cancel = Wire().back();
    EXPECT_NE(cancel.find("~27=4~"), std::string::npos) << cancel;
    EXPECT_NE(cancel.find("~70=" + std::to_string(second) + "~"), std::string::npos) << cancel;
    // Waits for the cancel to come back before the filled quantity is read, so that the number
    // noted next is the one the order ended with.
    ASSERT_TRUE(PumpLive([&] { return CellOfOrder(second, 24) == "0"; }, 10000)) << "the cancel did not come back";
    const int filledAtCancel = std::atoi(CellOfOrder(second, 25).c_str());
    // Less than the full 300 shows that the cancel reached an order still being filled; a
    // completed one would prove nothing.
    EXPECT_LT(filledAtCancel, 300);
    EXPECT_EQ(CellOfOrder(second, 1), global.OrderStatusText(static_cast<int>(OrderStatus::Canceled), 0x4000, 0));
    // A cancelled order can no longer be ticked, which keeps it out of later commands on ticked
    // rows.
    EXPECT_FALSE(Orders()->item(RowOfOrder(second), 0)->flags() & Qt::ItemIsUserCheckable);
    // The first goes on filling towards its new quantity at its new volume; its average price
    // takes the trader's price decimals as they stand at the fill (four now, two before).
    global.GlobalSettings()->Precision = 4;
    // The copies are taken after Precision is set, so that they carry the four decimals.
    global.TakeSettingsCopies();
    const int firstFilled = std::atoi(CellOfOrder(first, 25).c_str());
    // A strictly larger fill is awaited because the average price is formatted when a fill
    // arrives; checked earlier, the cell could still show two decimals.
    EXPECT_TRUE(PumpLive([&] { return std::atoi(CellOfOrder(first, 25).c_str()) > firstFilled; }, 10000));
    const COrderUpdateItem* firstOrder = global.ClientCache()->FindOrderByRecordId(first);
    ASSERT_NE(firstOrder, nullptr);
    EXPECT_EQ(CellOfOrder(first, 26), global.FormatFixed(firstOrder->AvgExecPrice, 4));
    EXPECT_EQ(CellOfOrder(first, 12), "20");
    // Compared after the first order has been seen to fill further, which gave a late slice for
    // the second time to show up.
    EXPECT_EQ(std::atoi(CellOfOrder(second, 25).c_str()), filledAtCancel) << "a slice after the cancel";
    tvltest::SaveScreenshot(aoe, "aoe_child_changed_and_cancelled");
    // The message is evaluated only on failure, when modals has an entry, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(modals.empty()) << "unexpected dialog " << modals.front();
}

// The first two lines become rows, the third stops the import and the good fourth line is not
// taken, which is why two rows are expected and not three.
TEST_F(AoeChildLive, AnImportFileBecomesStagedRowsUpToItsBadLine)
{
    // A file as a spreadsheet saves it: UTF-16LE without a mark; its third line has no quantity.
    std::string bytes;
    // Adding a zero byte after each character gives UTF-16LE for plain ASCII text: B becomes the
    // bytes 42 00 in hex. Characters outside ASCII would need real conversion.
    for (char c : std::string("B,IBM,300\r\nS,MSFT,200\r\nB,AAPL,lots\r\nB,ORCL,100\r\n")) {
        bytes += c;
        bytes += '\0';
    }
    const std::string path = (dir.path() / "orders.csv").string();
    {
        // Binary mode keeps the bytes exactly as built, with no line end translation. The inner
        // block closes the stream, so the whole file is on disk before the import opens it.
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }
    // The default strategy as the trader typed it: the list's entry is found whatever its case.
    WritePrivateProfileString(kAoeSection, "DefStrategy", "twap", global.Windows().Layouts().m_strSettingsFile.c_str());
    global.GlobalSettings()->DefLocateBroker = "LOCB";
    // A default account the list does not hold is kept as typed, as the settings page keeps it.
    WritePrivateProfileString(kAoeSection, "DefAcct", "ELSE-7", global.Windows().Layouts().m_strSettingsFile.c_str());
    ASSERT_TRUE(ClickMenuCommand(frame, 63215));
    ASSERT_TRUE(PumpLive([&] { return (aoe = OpenFrameOf<CAoeFrame>(global)) != nullptr; }, 5000));
    aoe->resize(1100, 560);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(aoe));

    bool done = false;
    // Waits for the import dialog as in the test above, checks what it starts with, then enters
    // the path and a volume that differs from the default 10.
    std::function<void()> fill = [&] {
        auto* dlg = qobject_cast<CAoeImportDlg*>(QApplication::activeModalWidget());
        if (!dlg) {
            QTimer::singleShot(20, fill);
            return;
        }
        EXPECT_EQ(dlg->Combo(1162)->currentText(), "KESTREL") << "the dialog does not start from the defaults";
        EXPECT_EQ(dlg->Combo(1163)->currentText(), "TWAP") << "the list's first strategy stands for the default";
        EXPECT_EQ(dlg->Combo(1160)->currentText(), "ELSE-7");
        EXPECT_EQ(dlg->Combo(1164)->currentText(), "") << "an unset market structure shows the list's first";
        EXPECT_GE(dlg->Combo(1458)->findText("LOCB"), 0) << "the locate list does not offer the order-entry settings' broker";
        dlg->Field(1269)->setText(QString::fromStdString(path));
        dlg->Field(1176)->setText("15");
        tvltest::SaveScreenshot(dlg, "aoe_import_dialog");
        dlg->accept();
        done = !dlg->isVisible();
    };
    QTimer::singleShot(0, fill);
    QAction* import = FrameCommand(CAoeStagedView::ID_IMPORT);
    ASSERT_TRUE(import && import->isEnabled());
    // Cleared before the import runs, so that the message checked below belongs to it.
    answers.Clear();
    import->trigger();
    ASSERT_TRUE(PumpLive([&] { return done; }, 10000));
    QTableWidget* staged = aoe->StagedView()->Grid();
    ASSERT_TRUE(PumpLive([&] { return staged->rowCount() == 2; }, 3000)) << staged->rowCount();
    // The message counts lines from 1: B,AAPL,lots is the third.
    EXPECT_EQ(answers.LastText(), tvl::FormatResText(::LoadResString(4747), {"3"}));
    const auto& v = *aoe->StagedView();
    EXPECT_EQ(staged->item(0, v.GridColumnOf(ColSym))->text(), "IBM");
    // B in the file becomes the same side text that the create dialog was given for a buy, and S
    // the other one.
    EXPECT_EQ(staged->item(0, v.GridColumnOf(ColSide))->text().toStdString(), ::LoadResString(2709));
    EXPECT_EQ(staged->item(1, v.GridColumnOf(ColSide))->text().toStdString(), ::LoadResString(2710));
    EXPECT_EQ(staged->item(1, v.GridColumnOf(ColQty))->text(), "200");
    EXPECT_EQ(staged->item(1, v.GridColumnOf(ColDest))->text(), "KESTREL");
    EXPECT_EQ(staged->item(1, v.GridColumnOf(ColStrategy))->text(), "TWAP");
    // The two volumes are checked together: 15 belongs to this import's rows, while the window's
    // default stays at 10.
    EXPECT_EQ(aoe->StagedView()->List().Rows()[1].Text[ColMaxVol], "15") << "the import's own volume was not taken";
    EXPECT_EQ(aoe->StagedView()->Defaults.MaxVol, "10") << "the import changed the defaults";
    tvltest::SaveScreenshot(aoe, "aoe_imported_rows");
    // The choices are kept for the next import.
    aoe->close();
    // Once this wait succeeds aoe must not be used again. The path is then read from the settings
    // file, which shows that it outlives the window.
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CAoeFrame>(global) == nullptr; }, 5000));
    EXPECT_EQ(GetPrivateProfileString(kAoeSection, "ImpFile", "", global.Windows().Layouts().m_strSettingsFile.c_str()),
              path);
}
