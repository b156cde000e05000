// The algo order window as a trader opens it: Zari's own start-up against the test server program
// on 127.0.0.1, the window from the main menu, a symbol typed, the quote strip ticking, a bid click
// pricing the order, the borrow flag, and the position after a fill sent from a Level 1 window.
#include "FrontEnd/Zari/algo/ui/AlgoBars.h"
#include "FrontEnd/Zari/algo/ui/AlgoFrame.h"
#include "FrontEnd/Zari/algo/ui/AlgoQuoteBar.h"
#include "FrontEnd/Zari/algo/ui/AlgoStatusBar.h"
#include "FrontEnd/Zari/algo/ui/AlgoView.h"
#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "gui/format/CodeText.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

struct AlgoLive : tvltest::LiveZariTest {
    AlgoLive() { needsCache = true; }

    CAlgoFrame* OpenAlgo()
    {
        if (!ClickMenuCommand(frame, 33109))
            return nullptr;
        CAlgoFrame* w = nullptr;
        PumpLive([&] { return (w = OpenFrameOf<CAlgoFrame>(global)) != nullptr; });
        return w;
    }
};

std::vector<std::string> ItemsOfBox(const QComboBox* box)
{
    std::vector<std::string> v;
    for (int i = 0; i < box->count(); ++i)
        v.push_back(box->itemText(i).toStdString());
    return v;
}

} // namespace

TEST_F(AlgoLive, TheMenuOpensTheWindowWhoseQuoteTicksAndWhoseBidClickPricesAShortSale)
{
    CAlgoFrame* w = OpenAlgo();
    ASSERT_NE(w, nullptr) << "command 33109 opened no algo window";
    w->resize(760, 220);
    CAlgoView* view = w->View();
    auto* dest = FindCtrlAs<QComboBox>(w, 1162);
    ASSERT_NE(dest, nullptr);
    EXPECT_EQ(ItemsOfBox(dest), (std::vector<std::string>{"BAML", "CITADEL", "CLEARPOOL", "ITG", "LIME", "WEDBUSH"}))
        << "the brokers are the station's algorithm destinations";
    EXPECT_EQ(FindCtrlAs<QComboBox>(w, 1306)->count(), 3) << "buy, sell and short";
    auto* acct = FindCtrlAs<QComboBox>(w, 1160);
    ASSERT_GT(acct->count(), 0) << "no accounts listed";
    acct->setCurrentIndex(0);
    emit acct->activated(0);

    // Choosing a broker lists its strategies; a strategy picks the TIFs it allows.
    dest->setFocus();
    dest->setCurrentIndex(dest->findText("CITADEL"));
    emit dest->activated(dest->currentIndex());
    auto* strategy = FindCtrlAs<QComboBox>(w, 1163);
    EXPECT_EQ(ItemsOfBox(strategy), (std::vector<std::string>{"VWAP", "TWAP", "POV", "ARRIVAL", "SMART"}));
    dest->setCurrentIndex(dest->findText("BAML"));
    emit dest->activated(dest->currentIndex());
    strategy->setCurrentIndex(strategy->findText("SMA"));
    emit strategy->activated(strategy->currentIndex());
    const std::vector<std::string> tifs = ItemsOfBox(FindCtrlAs<QComboBox>(w, 1217));
    ASSERT_FALSE(tifs.empty());
    EXPECT_EQ(tifs.front(), "DAY");
    EXPECT_NE(std::find(tifs.begin(), tifs.end(), "IOC"), tifs.end()) << "SMA offers IOC";

    // A symbol typed into the symbol field: the quote comes and the strip shows it.
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->BidPrice > 0; })) << "no quote for MSFT";
    CAlgoQuoteBar* bar = w->QuoteBar();
    EXPECT_EQ(bar->CellText(0), "MSFT");
    EXPECT_FALSE(bar->CellText(3).empty()) << "no bid shown";
    EXPECT_NE(w->GetTitle().find("MSFT"), std::string::npos) << "caption " << w->GetTitle();
    const std::string firstBid = bar->CellText(3), firstAsk = bar->CellText(4), firstLast = bar->CellText(1);
    EXPECT_TRUE(PumpLive([&] {
        return bar->CellText(3) != firstBid || bar->CellText(4) != firstAsk || bar->CellText(1) != firstLast;
    }, 20000)) << "the quote strip never ticked";

    // The account's borrow question was answered: the test server finds MSFT easy to borrow.
    EXPECT_TRUE(PumpLive([&] { return w->StatusStrip()->BorrowText() == "ETB"; })) << "no ETB after the 175 request";
    EXPECT_EQ(w->StatusStrip()->PositionText(), "Flat");

    // A click on the bid prices the order at the bid and, without a long position, sells short.
    QTableWidget* list = bar->List();
    const QRect bidCell = list->visualItemRect(list->item(0, 3));
    ASSERT_TRUE(bidCell.isValid()) << "the bid column is hidden";
    const std::string bidShown = bar->CellText(3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bidCell.center());
    const std::string bid = view->Price();
    EXPECT_FALSE(bid.empty());
    EXPECT_NEAR(std::atof(bid.c_str()), w->Quote()->BidPrice, 0.011) << "price " << bid << " shown bid " << bidShown;
    EXPECT_EQ(view->SideCode(), 'T');
    EXPECT_EQ(FindCtrlAs<QComboBox>(w, 1306)->currentText().toStdString(), TvlGuiOrderSideCodeToString('T'));
    // The line drags the symbol to other windows.
    CDragAndDropInfo dragged;
    dragged.DecodeFixString(bar->DragText());
    ASSERT_FALSE(dragged.m_lstFirst.empty());
    EXPECT_EQ(dragged.m_lstFirst.front(), "MSFT");
    w->raise();
    tvltest::SaveScreenshot(w, "algo_bid_click_live");

    // Closed by the trader, the template keeps the look and place for the next window.
    w->close();
    ASSERT_TRUE(PumpLive([&] { return OpenFrameOf<CAlgoFrame>(global) == nullptr; }));
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    EXPECT_EQ(GetPrivateProfileString("AlgoOE-0", "Symbol", "", file.c_str()), "MSFT");
    EXPECT_EQ(GetPrivateProfileInt("AlgoOE-0", "WindowPosSaved", 0, file.c_str()), 1);
}

TEST_F(AlgoLive, TheStatusStripShowsThePositionAfterAFillAndAClickOnItSetsTheQuantity)
{
    CAlgoFrame* w = OpenAlgo();
    ASSERT_NE(w, nullptr);
    auto* acct = FindCtrlAs<QComboBox>(w, 1160);
    ASSERT_GT(acct->count(), 0);
    const std::string account = acct->itemText(0).toStdString();
    acct->setCurrentIndex(0);
    emit acct->activated(0);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->AskPrice > 0; }));

    // A buy at the ask sent from a Level 1 window trades; the algo window's strip follows it.
    ASSERT_TRUE(ClickMenuCommand(frame, 32775));
    auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->AskPrice > 0; }));
    auto* side = FindCtrlAs<QComboBox>(l1, 1306);
    side->setFocus();
    while (side->currentIndex() != 1)
        QTest::keyClick(side, side->currentIndex() < 1 ? Qt::Key_Down : Qt::Key_Up);
    auto* l1Acct = FindCtrlAs<QComboBox>(l1, 1160);
    l1Acct->setCurrentIndex(l1Acct->findText(QString::fromStdString(account)));
    auto* l1Dest = FindCtrlAs<QComboBox>(l1, 1162);
    if (l1Dest->currentText().isEmpty()) {
        l1Dest->setFocus();
        QTest::keyClicks(l1Dest, "NYSE");
    }
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1, 1307), "100");
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.2f", l1->Row().Quote->AskPrice + 0.05);
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l1->View(), 1310), limit);
    answers.Queue(IDYES);
    answers.Queue(IDYES);
    QTest::mouseClick(FindCtrlAs<QPushButton>(l1, 1002), Qt::LeftButton);
    EXPECT_TRUE(PumpLive([&] { return w->Position() > 0; }, 15000)) << "no position; last box: " << answers.LastText();
    EXPECT_EQ(w->StatusStrip()->PositionText(), "Long " + std::to_string(w->Position()));

    // A bid click while long sells; a click on the position copies its size into the quantity.
    QTableWidget* list = w->QuoteBar()->List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0, 3)).center());
    EXPECT_EQ(w->View()->SideCode(), 'S');
    auto* position = FindCtrlAs<QWidget>(w, 1181);
    ASSERT_NE(position, nullptr);
    QTest::mouseClick(position, Qt::LeftButton);
    EXPECT_EQ(w->View()->Qty(), std::to_string(w->Position()));
    w->raise();
    tvltest::SaveScreenshot(w, "algo_position_live");
}

namespace {
// F9 is the station's hotkey for action 17: the quantity field takes the focus.
struct AlgoKeysLive : AlgoLive {
    void SetUp() override
    {
        CHotKeyRow toQty;
        toQty.CommandId = 11000;
        toQty.VirtualKey = 0x78;
        toQty.Kind = hk::kKindAction;
        toQty.Action = 17;
        UseStationHotKeys(hk::EncodeHotKeyText(toQty.Format() + "\n"));
        AlgoLive::SetUp();
    }
};
} // namespace

TEST_F(AlgoKeysLive, KeypadQuantitiesAnExactQuantityTypedWithCtrlLettersAndHotkeysReachTheOrderLine)
{
    // The trader's order-entry switches: keypad quantities in hundreds, exact with Ctrl, letters
    // start a symbol.
    CGlobalSettings* g = global.GlobalSettings();
    ASSERT_NE(g, nullptr);
    g->NumPadQty = g->QuickOeQty = g->ExactQty = g->ShiftThousands = g->AlphaSym = true;
    g->QtyUnits = 0;
    CAlgoFrame* w = OpenAlgo();
    ASSERT_NE(w, nullptr);
    QLineEdit* qty = w->View()->QtyEdit();
    QLineEdit* price = w->View()->PriceBox()->lineEdit();
    price->setFocus();
    QTest::keyClick(price, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(qty->text(), "700");
    QTest::keyClick(price, Qt::Key_7, Qt::KeypadModifier | Qt::ShiftModifier);
    EXPECT_EQ(qty->text(), "7000");

    // Ctrl alone, and Ctrl+C, leave the quantity; digits typed with Ctrl held give it exactly.
    // One press of Ctrl held over several keys, as a keyboard sends it.
    auto held = [price](int key, Qt::KeyboardModifiers m, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, m, text);
        QApplication::sendEvent(price, &press);
        QKeyEvent release(QEvent::KeyRelease, key, m, text);
        QApplication::sendEvent(price, &release);
    };
    QKeyEvent ctrlDown(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(price, &ctrlDown);
    EXPECT_EQ(qty->text(), "7000") << "Ctrl's key-down erased the quantity";
    held(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(qty->text(), "7000") << "Ctrl+C erased the quantity";
    held(Qt::Key_2, Qt::KeypadModifier | Qt::ControlModifier, "2");
    held(Qt::Key_5, Qt::KeypadModifier | Qt::ControlModifier, "5");
    QKeyEvent ctrlUp(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
    QApplication::sendEvent(price, &ctrlUp);
    EXPECT_EQ(qty->text(), "25");

    // The record separators cannot be typed into the order line's texts.
    price->clear();
    QTest::keyClicks(price, "1~2|3");
    EXPECT_EQ(price->text(), "123");
    // A letter in the price field starts a symbol in the symbol field.
    QTest::keyClick(price, Qt::Key_M, Qt::NoModifier);
    auto* symbol = FindCtrlAs<QComboBox>(w, 1008);
    EXPECT_EQ(symbol->currentText(), "M");
    EXPECT_TRUE(w->focusWidget() == symbol || w->focusWidget() == symbol->lineEdit())
        << "the symbol field did not take the focus";
    EXPECT_EQ(symbol->lineEdit()->cursorPosition(), 1) << "the caret goes behind the letter";
    QTest::keyClicks(symbol->lineEdit(), "SFT");
    QTest::keyClick(symbol->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(w->focusWidget() == price || w->focusWidget() == w->View()->PriceBox())
        << "the symbol did not hand the focus back to the price";
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->Sym == "MSFT"; })) << "the typed symbol was not taken";
    symbol->lineEdit()->setFocus();

    // The station's F9 runs window action 17: the quantity field takes the focus.
    QTest::keyClick(symbol->lineEdit(), Qt::Key_F9);
    EXPECT_EQ(w->focusWidget(), qty) << "F9 did not reach the window's action";

    // A right drag moves the window and opens no menu; a right click in place opens it.
    w->move(100, 100);
    QApplication::processEvents();
    const QPoint placed = w->pos();
    const QPoint at = qty->rect().center();
    QTest::mousePress(qty, Qt::RightButton, {}, at);
    QTest::mouseMove(qty, at + QPoint(25, 15), -1);
    QMouseEvent drag(QEvent::MouseMove, QPointF(at + QPoint(25, 15)), QPointF(qty->mapToGlobal(at + QPoint(25, 15))),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(qty, &drag);
    QTest::mouseRelease(qty, Qt::RightButton, {}, at + QPoint(25, 15));
    EXPECT_NE(w->pos(), placed) << "a right drag did not move the window";
    EXPECT_EQ(w->ShownPopup(), nullptr) << "a drag opened the menu";
    QTest::mousePress(qty, Qt::RightButton, {}, at);
    QTest::mouseRelease(qty, Qt::RightButton, {}, at + QPoint(2, 2));
    ASSERT_NE(w->ShownPopup(), nullptr) << "a right click opened no menu";
    QStringList entries;
    for (QAction* a : w->ShownPopup()->actions())
        if (!a->isSeparator())
            entries << a->text();
    EXPECT_EQ(entries, QStringList({"Commands", "Settings", "Window", "Close Window", "Exit Application"}));
    w->ShownPopup()->close();

    // Linking started from the window's menu ends with Escape.
    w->OnCommand(32886);
    ASSERT_TRUE(global.Frames().m_bLinkingMode) << "command 32886 started no linking";
    EXPECT_EQ(w->cursor().shape(), Qt::BitmapCursor) << "no linking pointer over the algo window";
    QTest::keyClick(qty, Qt::Key_Escape);
    EXPECT_FALSE(global.Frames().m_bLinkingMode) << "Escape left the linking on";
    EXPECT_NE(w->cursor().shape(), Qt::BitmapCursor) << "the linking pointer stayed";

    // The menu toggles from the menu bar, and the window closes without a menu.
    ASSERT_TRUE(w->menuBar()->isVisible()) << "a new window shows its menu";
    w->OnCommand(32804);
    EXPECT_FALSE(w->menuBar()->isVisible());
    tvltest::SaveScreenshot(w, "algo_keys_live");
}

// The server's market-status list marks SQQQ short-sale restricted: the status strip shows "SSR"
// for it and loses it for a symbol without a restriction.
TEST_F(AlgoLive, TheStatusStripShowsSsrForARestrictedSymbolOnly)
{
    CAlgoFrame* w = OpenAlgo();
    ASSERT_NE(w, nullptr);
    auto* symbol = FindCtrlAs<QComboBox>(w, 1008);
    tvltest::TypeSymbol(symbol, "SQQQ");
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->Sym == "SQQQ"; }));
    EXPECT_TRUE(PumpLive([&] { return w->StatusStrip()->SsrText() == "SSR"; })) << "no restriction shown";
    tvltest::TypeSymbol(symbol, "MSFT");
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->Sym == "MSFT"; }));
    EXPECT_TRUE(PumpLive([&] { return w->StatusStrip()->SsrText().empty(); })) << "SSR stayed after the change";
}

// With "HiliteAlerts" on, a price alert of the window's symbol paints the quote line white on the
// alert colour until its count runs down; an alert of another symbol changes nothing.
TEST_F(AlgoLive, APriceAlertOfTheSymbolPaintsTheLineInTheAlertColours)
{
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    WritePrivateProfileString("StockWatch-0", "HiliteAlerts", "1", file.c_str());
    CAlgoFrame* w = OpenAlgo();
    ASSERT_NE(w, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), "MSFT");
    ASSERT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->Sym == "MSFT"; }));
    CAlert other;
    other.Symbol = "IBM";
    global.Frames().BroadcastPriceAlert(&other, "");
    PumpLive([] { return false; }, 400);
    EXPECT_NE(w->QuoteBar()->CellBackground(0), QColor(255, 104, 32)) << "another symbol's alert marked the line";
    CAlert mine;
    mine.Symbol = "MSFT";
    global.Frames().BroadcastPriceAlert(&mine, "");
    EXPECT_TRUE(PumpLive([&] { return w->QuoteBar()->CellBackground(0) == QColor(255, 104, 32); }, 3000))
        << "the alert did not mark the line";
    EXPECT_EQ(w->QuoteBar()->CellColour(3), QColor(255, 255, 255));
    tvltest::SaveScreenshot(w, "algo_price_alert_live");
    EXPECT_TRUE(PumpLive([&] { return w->QuoteBar()->CellBackground(0) != QColor(255, 104, 32); }, 9000))
        << "the alert colours never ran out";
}

#include "FrontEnd/Zari/algo/ui/AlgoSettingsDlg.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QTimer>

TEST_F(AlgoLive, TheWindowSettingsDialogFromTheMenuSetsTheDefaultsAndColumnsAndSavesThem)
{
    CAlgoFrame* w = OpenAlgo();
    ASSERT_NE(w, nullptr) << "command 33109 opened no algo window";
    w->resize(760, 220);
    QAction* item = nullptr;
    for (QAction* top : w->menuBar()->actions())
        if (top->menu())
            for (QAction* a : top->menu()->actions())
                if (a->data().toInt() == 33113)
                    item = a;
    ASSERT_NE(item, nullptr) << "the window's Settings menu has no window settings";

    bool ran = false;
    auto* poll = new QTimer(w);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, w, [&, poll] {
        CAlgoSettingsDlg* d = w->SettingsDialog();
        if (!d || !d->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        ran = true;
        auto* dest = FindCtrlAs<QComboBox>(d, 1162);
        EXPECT_EQ(ItemsOfBox(dest), (std::vector<std::string>{"BAML", "CITADEL", "CLEARPOOL", "ITG", "LIME", "WEDBUSH"}));
        dest->setCurrentIndex(dest->findText("LIME"));
        auto* strategy = FindCtrlAs<QComboBox>(d, 1163);
        EXPECT_EQ(strategy->count(), 10) << "LIME's strategies";
        strategy->setCurrentIndex(strategy->findText("SCALEPOV"));
        auto* qty = FindCtrlAs<QLineEdit>(d, 1307);
        qty->selectAll();
        QTest::keyClicks(qty, "300");
        // The bid column (3) is unticked; it leaves the strip when OK is clicked.
        QListWidget* columns = d->Columns();
        EXPECT_EQ(columns->item(3)->checkState(), Qt::Checked);
        const QRect box = columns->visualItemRect(columns->item(3));
        QTest::mouseClick(columns->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
        EXPECT_EQ(columns->item(3)->checkState(), Qt::Unchecked) << "a click on the tick did not untick it";
        tvltest::SaveScreenshot(d, "algo_settings_dialog_live");
        auto* buttons = d->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    poll->start();
    item->trigger();
    ASSERT_TRUE(ran) << "no settings dialog came up";

    CAlgoView* view = w->View();
    EXPECT_EQ(view->Destination(), "LIME");
    EXPECT_EQ(view->Strategy(), "SCALEPOV");
    EXPECT_EQ(view->Qty(), "300");
    EXPECT_TRUE(w->QuoteBar()->List()->isColumnHidden(3)) << "the unticked bid column is still shown";
    EXPECT_TRUE(w->isEnabled()) << "the window stayed disabled after the dialog";
    const std::string file = global.Windows().Layouts().m_strSettingsFile;
    EXPECT_EQ(GetPrivateProfileString("AlgoOE-0", "DefDest", "", file.c_str()), "LIME");
    EXPECT_EQ(GetPrivateProfileInt("AlgoOE-0", "DefQty", 0, file.c_str()), 300);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(w, 1008), "MSFT");
    EXPECT_TRUE(PumpLive([&] { return w->Quote() && w->Quote()->BidPrice > 0; })) << "no quote for MSFT";
    PumpLive([] { return false; }, 300);
    w->raise();
    tvltest::SaveScreenshot(w, "algo_settings_applied_live");
}

// The order-entry switches changed in the settings while the window is open take effect at once:
// the window kept those it was opened with.
TEST_F(AlgoLive, SwitchesChangedInTheSettingsReachAnOpenWindow)
{
    CGlobalSettings* g = global.GlobalSettings();
    ASSERT_NE(g, nullptr);
    g->NumPadQty = g->QuickOeQty = g->AlphaSym = false;
    CAlgoFrame* w = OpenAlgo();
    ASSERT_NE(w, nullptr);
    QLineEdit* qty = w->View()->QtyEdit();
    QLineEdit* price = w->View()->PriceBox()->lineEdit();
    auto* symbol = FindCtrlAs<QComboBox>(w, 1008);
    ASSERT_NE(symbol, nullptr);

    g->NumPadQty = g->QuickOeQty = g->AlphaSym = true;
    g->QtyUnits = 0;
    global.Frames().BroadcastSettingsChanged(0, 0);
    qty->clear();
    price->setFocus();
    QTest::keyClick(price, Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(qty->text(), "300") << "the keypad's quick quantities";
    QTest::keyClick(price, Qt::Key_Q, Qt::NoModifier);
    EXPECT_EQ(symbol->currentText(), "Q") << "a letter starts a symbol";

    g->NumPadQty = g->QuickOeQty = g->AlphaSym = false;
    global.Frames().BroadcastSettingsChanged(0, 0);
    qty->setText("5");
    price->clear();
    price->setFocus();
    QTest::keyClick(price, Qt::Key_3, Qt::KeypadModifier);
    EXPECT_EQ(qty->text(), "5") << "the keypad still set the quantity";
    tvltest::SaveScreenshot(w, "algo_switches_changed");
}

// In a manager's session the hotkey button bar's entry is disabled and runs nothing from any path;
// it showed and built the bar.
TEST_F(AlgoLive, AManagersSessionHasNoHotkeyButtonBar)
{
    global.m_bManagerMode = true;
    CAlgoFrame* w = OpenAlgo();
    ASSERT_NE(w, nullptr);
    QAction* entry = nullptr;
    QMenu* owner = nullptr;
    for (QAction* top : w->menuBar()->actions())
        if (QMenu* m = top->menu())
            for (QAction* a : m->actions())
                if (a->data().toInt() == 33220) {
                    entry = a;
                    owner = m;
                }
    ASSERT_NE(entry, nullptr) << "no hotkey button bar entry in the menu";
    emit owner->aboutToShow();
    EXPECT_FALSE(entry->isEnabled()) << "the entry is enabled for a manager";
    const bool shown = w->HotkeyBar()->isVisible();
    w->OnCommand(33220);
    EXPECT_EQ(w->HotkeyBar()->isVisible(), shown) << "the bar was toggled";
    global.m_bManagerMode = false;
    emit owner->aboutToShow();
    EXPECT_TRUE(entry->isEnabled());
    w->OnCommand(33220);
    EXPECT_NE(w->HotkeyBar()->isVisible(), shown) << "a trader's toggle did nothing";
}

// The right-button menu's window commands follow the window's state: a window that takes the size
// of its lines is neither sized nor maximised from it; every command there was enabled.
TEST_F(AlgoLive, TheWindowMenuOffersOnlyTheCommandsTheWindowTakes)
{
    CAlgoFrame* w = OpenAlgo();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QLineEdit* qty = w->View()->QtyEdit();
    const QPoint at = qty->rect().center();
    QTest::mousePress(qty, Qt::RightButton, {}, at);
    QTest::mouseRelease(qty, Qt::RightButton, {}, at);
    ASSERT_NE(w->ShownPopup(), nullptr) << "a right click opened no menu";
    QMenu* window = nullptr;
    for (QAction* a : w->ShownPopup()->actions())
        if (a->menu() && a->text() == "Window")
            window = a->menu();
    ASSERT_NE(window, nullptr);
    QStringList enabled;
    QAction* maximize = nullptr;
    for (QAction* a : window->actions())
        if (!a->isSeparator()) {
            if (a->isEnabled())
                enabled << a->text();
            if (a->text() == "Maximize")
                maximize = a;
        }
    EXPECT_EQ(enabled.join(",").toStdString(), "Move,Minimize,Close");
    ASSERT_NE(maximize, nullptr);
    maximize->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->isMaximized()) << "the window was maximised";
    w->ShownPopup()->close();
}
