// The carded trade entry window as a trader uses it: side button, keypads, favourites, a quote
// reply filling the price, Send with its request, the sent notice and the reset; a missing order
// connection, the reply popups, the list editor and the settings written at close.
#include "FrontEnd/Zari/level1/cardedte/core/CteListFile.h"
#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeFrame.h"
#include "FrontEnd/Zari/level1/cardedte/ui/CardedTeView.h"
#include "FrontEnd/Zari/level1/cardedte/ui/CteDialogs.h"
#include "gui/controls/CheckListBox.h"
#include "gui/controls/PopupText.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Plays the shell around the window. Services() hands the frame callbacks that record what it asks
// for in the vectors and counters here, and the tests read those after driving the controls. The
// callbacks hold a pointer to the fixture, so a frame must not outlive it; each test keeps its
// frame as a local.
struct CteFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    std::vector<std::pair<std::string, bool>> requests;
    std::vector<std::string> unsubscribed;
    std::vector<CTradeMaintRqstMsg> sent;
    std::vector<std::pair<std::string, int>> warnings;
    // Read at each send, so a test can cut or restore the order connection after the frame is
    // built.
    bool connected = true;
    int popups = 0;
    std::string file;

    // Must run before a test uses the settings file, because it sets its path. It also writes both
    // list files afresh: two symbols, one of them ticked, and one ticked contra.
    CCteFrameServices Services()
    {
        cte::WriteList(cte::ListPath(1), {{"IBM", true}, {"MSFT", false}});
        cte::WriteList(cte::ListPath(2), {{"GS/JOE", true}});
        file = (dir.path() / "win.ini").string();
        CCteFrameServices s;
        s.RequestQuote = [this](const std::string& sym, bool sub) { requests.emplace_back(sym, sub); };
        s.Unsubscribe = [this](const std::string& sym) { unsubscribed.push_back(sym); };
        // A refused send returns false and records nothing. An accepted one is stored as a copy,
        // so the tests can inspect it after the card has been reset.
        s.SendToServer = [this](CTradeMaintRqstMsg& m) {
            if (!connected)
                return false;
            sent.push_back(m);
            return true;
        };
        // The empty name in the middle must not reach the account box, so index 1 there is ACC2.
        s.Accounts = [] { return std::vector<std::string>{"ACC1", "", "ACC2"}; };
        s.DestinationIdForName = [](const std::string& name, char) { return name == "DOT" ? std::string("7") : ""; };
        s.ClassifyInstrument = [](const std::string&) { return 'E'; };
        s.Now = [] { return std::string("20261227063000"); };
        s.Warn = [this](const std::string& t, int c) { warnings.emplace_back(t, c); };
        // Answers yes to every question, so no test waits for a user.
        s.Ask = [](const std::string&, int) { return true; };
        s.ShowTradeReject = [this] { ++popups; };
        s.EnterXmit = true;
        s.EnterXmitSymbol = true;
        s.SettingsFile = file;
        // Number 1 makes the window keep its settings in the section CardedTe-1.
        s.WindowNumber = 1;
        s.Trader = "TRADER1";
        return s;
    }
    template <class T>
    static T* C(QWidget* w, int id) { return FindCtrlAs<T>(w, id); }
    static void Click(QWidget* w, int id) { QTest::mouseClick(C<QPushButton>(w, id), Qt::LeftButton); }
    static CQuoteItem Item(const std::string& sym, double last, double close)
    {
        CQuoteItem q;
        q.Sym = sym;
        q.LastPrice = last;
        q.ClosePrice = close;
        return q;
    }
};

TEST_F(CteFixture, CardFromKeypadsAndFavouritesIsSentAndReset)
{
    CCardedTeFrame frame(Services());
    frame.show();
    frame.StartUp();
    EXPECT_EQ(frame.GetWindowKind(), 138);
    auto* favs = C<QListWidget>(&frame, 1682);
    ASSERT_EQ(favs->count(), 1) << "only the ticked symbol is a favourite";
    EXPECT_EQ(C<QComboBox>(&frame, 1008)->count(), 2);
    EXPECT_EQ(C<QComboBox>(&frame, 1587)->count(), 2) << "empty account names skipped";

    Click(&frame, 1684);
    EXPECT_EQ(C<QLineEdit>(&frame, 1679)->text(), "BOT");
    EXPECT_EQ(frame.View()->SideBackground(), 0x0000FFu);
    // The text goes from empty to "1", "12" and "1200".
    for (int id : {1177, 1174, 1175, 1178}) // 0 on empty does nothing, then 1, 2, 00
        Click(&frame, id);
    EXPECT_EQ(C<QLineEdit>(&frame, 1584)->text(), "1200");

    // Item views receive mouse events on their viewport, so the click goes there, at the middle of
    // the first row. Picking the favourite fills the symbol box and asks for one quote.
    QTest::mouseClick(favs->viewport(), Qt::LeftButton, {}, favs->visualItemRect(favs->item(0)).center());
    EXPECT_EQ(C<QComboBox>(&frame, 1008)->currentText(), "IBM");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, "IBM");
    const CQuoteItem other = Item("MSFT", 50, 0);
    // A reply for a symbol other than the card's leaves the price empty.
    frame.View()->OnQuoteReply(&other);
    EXPECT_EQ(C<QLineEdit>(&frame, 1586)->text(), "");
    // With a last price of 0 the close is used instead, so 12.5 appears as "12.50".
    const CQuoteItem reply = Item("IBM", 0, 12.5);
    frame.View()->OnQuoteReply(&reply);
    EXPECT_EQ(C<QLineEdit>(&frame, 1586)->text(), "12.50");
    CQuoteItem fine = Item("IBM", 1.23456, 0);
    fine.PriceDisplay = 15; // the quote's own format carries five decimals
    frame.View()->OnQuoteReply(&fine);
    EXPECT_EQ(C<QLineEdit>(&frame, 1586)->text(), "1.23456");
    // Each matching reply overwrites the price. Repeating this one brings back 12.50, which the
    // request is checked for below.
    frame.View()->OnQuoteReply(&reply);

    auto* contras = C<QListWidget>(&frame, 1683);
    QTest::mouseClick(contras->viewport(), Qt::LeftButton, {}, contras->visualItemRect(contras->item(0)).center());
    // ABC is typed, not picked. After the send it heads the acronym list, as checked further down.
    C<QComboBox>(&frame, 1009)->setEditText("ABC");
    C<QComboBox>(&frame, 1587)->setCurrentIndex(1);
    tvltest::SaveScreenshot(&frame, "cardedte_card_before_send");
    Click(&frame, 1593);
    ASSERT_EQ(sent.size(), 1u);
    const CTradeMaintRqstMsg& m = sent[0];
    EXPECT_EQ(m.Action, 'A');
    EXPECT_EQ(m.Side, 'B');
    EXPECT_EQ(m.Qty, 1200);
    EXPECT_EQ(m.Sym, "IBM");
    EXPECT_DOUBLE_EQ(m.ExecPrice, 12.5);
    EXPECT_EQ(m.Contra, "GS,GS,JOE,JOE");
    EXPECT_EQ(m.Acct, "ACC2");
    EXPECT_EQ(m.Acronym, "ABC");
    // The request carries the destination's id, not its name: DestinationIdForName turned "DOT"
    // into "7".
    EXPECT_EQ(m.Dest, "7");
    EXPECT_EQ(m.TradeTime, "20261227063000");
    EXPECT_EQ(static_cast<std::uint32_t>(m.SourceThreadId), frame.GetIdentity()) << "replies come back here";
    EXPECT_TRUE(frame.View()->SentNotice()->isVisible());
    // The notice hides itself after three seconds. The test looks at the pending timer rather than
    // waiting for it, and closes the notice with HideNow at the end.
    EXPECT_TRUE(frame.View()->SentNotice()->HidePending());
    EXPECT_EQ(frame.View()->SentNotice()->HideTimerMs(), 3000);
    // The notice must not become the active window, or the trader's next keys would miss the card.
    EXPECT_FALSE(frame.View()->SentNotice()->isActiveWindow());
    EXPECT_EQ(C<QLineEdit>(&frame, 1679)->text(), "") << "the card is reset";
    EXPECT_EQ(C<QComboBox>(&frame, 1009)->itemText(0), "ABC");
    // The reset empties the symbol, which also gives up its quote.
    EXPECT_EQ(unsubscribed, std::vector<std::string>{"IBM"});
    tvltest::SaveScreenshot(&frame, "cardedte_after_send");
    tvltest::SaveScreenshot(frame.View()->SentNotice(), "cardedte_sent_notice");
    frame.View()->SentNotice()->HideNow();
    EXPECT_FALSE(frame.View()->SentNotice()->isVisible());
}

TEST_F(CteFixture, WithoutTheOrderConnectionTheCardStaysAndChecksFocus)
{
    CCardedTeFrame frame(Services());
    frame.show();
    Click(&frame, 1685);
    C<QLineEdit>(&frame, 1584)->setText("100");
    C<QComboBox>(&frame, 1008)->setEditText("IBM");
    C<QLineEdit>(&frame, 1586)->setText(".5");
    C<QComboBox>(&frame, 1587)->setCurrentIndex(0);
    // Cut only once the card is complete, so the checks pass and the send itself fails. The card
    // is kept, so the trader can send it again without retyping.
    connected = false;
    Click(&frame, 1593);
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].second, 3038);
    EXPECT_EQ(C<QLineEdit>(&frame, 1679)->text(), "SLD") << "the card stays";
    EXPECT_FALSE(frame.View()->SentNotice()->isVisible());

    // The connection is still down, but the bad quantity is caught before any send: one more
    // warning appears, and the focus moves to the field at fault.
    C<QLineEdit>(&frame, 1584)->setText("abc");
    Click(&frame, 1593);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(frame.focusWidget(), C<QLineEdit>(&frame, 1584));

    // Ctrl+Enter sends, a plain Enter in the symbol box does not (EnterXmitSymbol).
    connected = true;
    C<QLineEdit>(&frame, 1584)->setText("100");
    C<QComboBox>(&frame, 1008)->setFocus();
    // Keys go to the widget the frame reports as focused, which is where typed ones would arrive.
    QWidget* symbolEdit = frame.focusWidget();
    ASSERT_NE(symbolEdit, nullptr);
    QTest::keyClick(symbolEdit, Qt::Key_Return);
    EXPECT_TRUE(sent.empty());
    QTest::keyClick(symbolEdit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(CteFixture, NumericPadAndSpinsStepTheQuantity)
{
    CCteFrameServices s = Services();
    // Options are set on the services before the frame is constructed from them.
    s.NumPadQty = true;
    CCardedTeFrame frame(s);
    frame.show();
    auto* qty = C<QLineEdit>(&frame, 1584);
    // The focus starts in the price box to show that a pad digit goes to the quantity from there
    // and takes the focus along. The keypad modifier is what sets it apart from the digit in the
    // top row.
    C<QLineEdit>(&frame, 1586)->setFocus();
    QTest::keyClick(frame.focusWidget(), Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(qty->text(), "7");
    EXPECT_EQ(frame.focusWidget(), qty);
    qty->setText("300");
    Click(&frame, 11551);
    // Without a step of its own the quantity moves by 100. The comma is taken out of a copy of the
    // text, so the comparison does not depend on digit grouping and the box is not changed.
    EXPECT_EQ(qty->text().remove(','), "400");
    Click(&frame, 11552);
    Click(&frame, 11552);
    EXPECT_EQ(qty->text().remove(','), "200");
}

// The spins step by the application's quantity and price steps; Ctrl with Tab or an arrow cycles
// the shell's windows from this one.
TEST_F(CteFixture, SpinsTakeTheOrderEntryStepsAndCtrlKeysCycleWindows)
{
    CCteFrameServices s = Services();
    s.QtyInc = 25;
    s.PriceInc = 0.05;
    // Declared before the frame, because the callback writes to it by reference and the frame is
    // destroyed first.
    std::vector<std::pair<void*, bool>> cycled;
    s.ActivateNextWindow = [&](void* from, bool previous) { cycled.emplace_back(from, previous); };
    CCardedTeFrame frame(s);
    frame.show();
    auto* qty = C<QLineEdit>(&frame, 1584);
    auto* price = C<QLineEdit>(&frame, 1586);
    qty->setText("300");
    Click(&frame, 11551);
    EXPECT_EQ(qty->text().remove(','), "325");
    price->setText("10.00");
    Click(&frame, 15971);
    EXPECT_DOUBLE_EQ(price->text().toDouble(), 10.05);

    // Qt reports Shift+Tab as Key_Backtab. Ctrl+Tab and Ctrl+Right go to the next window,
    // Ctrl+Shift+Tab and Ctrl+Left to the previous one.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Tab, Qt::ControlModifier},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_Left, Qt::ControlModifier},
        {Qt::Key_Right, Qt::ControlModifier}};
    qty->setFocus();
    for (const auto& [key, mods] : keys)
        QTest::keyClick(qty, key, mods);
    // The pointers are compared as void*, so the window has to pass the address of the frame
    // object itself.
    const std::vector<std::pair<void*, bool>> expected = {
        {&frame, false}, {&frame, true}, {&frame, true}, {&frame, false}};
    EXPECT_EQ(cycled, expected);
    EXPECT_EQ(frame.focusWidget(), qty) << "a cycling key moved the focus inside the window";
}

// With the numeric-pad presets and ShiftThousands, Shift on the pad gives the thousands preset.
TEST_F(CteFixture, ShiftOnTheNumericPadGivesTheThousandsPreset)
{
    CCteFrameServices s = Services();
    s.NumPadQty = s.QuickOeQty = s.ShiftThousands = true;
    // Pad key n stands for n hundreds, or n thousands with Shift.
    s.NumpadPresetQty = [](int n, bool shifted) { return n * (shifted ? 1000 : 100); };
    CCardedTeFrame frame(s);
    frame.show();
    auto* qty = C<QLineEdit>(&frame, 1584);
    auto* price = C<QLineEdit>(&frame, 1586);
    price->setFocus();
    // With Num Lock on, Shift and the pad's 3 arrive as Page Down, so the key has to be mapped
    // back to its digit: 3 * 1000 = 3000.
    QTest::keyClick(price, Qt::Key_PageDown, Qt::KeypadModifier | Qt::ShiftModifier);
    EXPECT_EQ(qty->text().remove(','), "3000");
    // A preset replaces the quantity: after 3000 the 4 gives 400 and is not appended.
    QTest::keyClick(price, Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(qty->text().remove(','), "400");
}

// Minimising a window in its normal state keeps its place (the frame's corner with the inner size) in
// its own section and in the template.
TEST_F(CteFixture, MinimisingSavesThePlaceInTheOwnSectionAndTheTemplate)
{
    CCardedTeFrame frame(Services());
    frame.move(140, 90);
    frame.show();
    const QRect r(frame.frameGeometry().topLeft(), frame.geometry().size());
    // No place is stored yet, so the value found later comes from the minimising.
    ASSERT_EQ(GetPrivateProfileString("CardedTe-1", "WindowPos", "", file.c_str()), "");
    frame.showMinimized();
    // The window system may minimise with a delay, so the test polls for up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.isMinimized(); }, 2000));
    // QRect::right() is left + width - 1, and bottom() likewise, hence the + 1. With a left edge
    // of 140 and a width of 300, right() is 439 and 440 is stored.
    const std::string pos = std::to_string(r.left()) + " " + std::to_string(r.top()) + " " +
                            std::to_string(r.right() + 1) + " " + std::to_string(r.bottom() + 1);
    EXPECT_EQ(GetPrivateProfileString("CardedTe-1", "WindowPos", "", file.c_str()), pos);
    EXPECT_EQ(GetPrivateProfileString("CardedTe-0", "WindowPos", "", file.c_str()), pos);
}

TEST_F(CteFixture, SameSymbolKeepsTheTypedPriceAndRepliesPopUp)
{
    CCardedTeFrame frame(Services());
    frame.show();
    auto* symbol = C<QComboBox>(&frame, 1008);
    symbol->setEditText("IBM");
    frame.View()->OnSymbolChanged();
    C<QLineEdit>(&frame, 1586)->setText("10.25");
    // The symbol has not changed since the last call, so no second quote is asked for and the
    // typed price stays. A new symbol below first gives up the old one's quote.
    frame.View()->OnSymbolChanged();
    EXPECT_EQ(C<QLineEdit>(&frame, 1586)->text(), "10.25");
    EXPECT_EQ(requests.size(), 1u);
    symbol->setEditText("MSFT");
    frame.View()->OnSymbolChanged();
    EXPECT_EQ(unsubscribed, std::vector<std::string>{"IBM"});

    // These three replies bring the popup counter to 2. OnReply below adds to the same counter, so
    // the refused card makes it 3.
    frame.OnReplyOfType(56, false);
    frame.OnReplyOfType(57, false);
    frame.OnReplyOfType(57, true);
    EXPECT_EQ(popups, 2);
    CTradeMaintRplyMsg accepted, refused;
    // A reject reason is all that sets this reply apart from the accepted one.
    refused.AddRejectReason(MsgRejectReasons::InvalidAcct);
    frame.OnReply(&accepted);
    frame.OnReply(&refused);
    EXPECT_EQ(popups, 3) << "one popup for the refused card only";

    frame.close();
    EXPECT_EQ(unsubscribed.back(), "MSFT") << "closing unsubscribes";
    EXPECT_NE(GetPrivateProfileString("CardedTe-0", "WindowPos", "", file.c_str()), "");
    // The default "-" comes back, so closing this window wrote no place under the LevelOne-0
    // section.
    EXPECT_EQ(GetPrivateProfileString("LevelOne-0", "WindowPos", "-", file.c_str()), "-");
}

TEST_F(CteFixture, ListEditorAddsTicksSavesAndReloadsTheWindow)
{
    CCardedTeFrame frame(Services());
    frame.show();
    bool enterKeptOpen = false;
    frame.View()->DialogOpened = [&](QDialog* d) {
        // OnEditList does not return until the dialog closes, so the steps are queued to run in
        // the dialog's own event loop. The dialog is captured by value, because the handler's
        // parameter is gone when the timer fires.
        QTimer::singleShot(0, d, [&, d] {
            auto* name = C<QLineEdit>(d, 1308);
            name->setText("ibm");
            Click(d, 1090);
            name->setText("NEW");
            Click(d, 1090);
            auto* list = C<CCheckListBox>(d, 1653);
            // Row 2 is NEW, behind IBM and MSFT; the refused "ibm" took no row.
            list->SetCheck(2, true);
            // Replaces the keypad dialog with a fixed answer, so no second modal window waits for
            // input. It must be set before the button that opens the keypad is clicked.
            static_cast<CCteListDlg*>(d)->OpenKeypad = [](std::string& typed) {
                typed = "KEY";
                return true;
            };
            Click(d, 1992);
            // Enter in the name box must not close the editor. The visibility is noted here,
            // before the click that saves and closes it.
            QTest::keyClick(name, Qt::Key_Return);
            enterKeptOpen = d->isVisible();
            tvltest::SaveScreenshot(d, "cardedte_list_editor");
            Click(d, 1993);
        });
    };
    frame.View()->OnEditList(1);
    EXPECT_TRUE(enterKeptOpen);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].second, 4915) << "ibm is a duplicate of IBM";
    const auto entries = cte::ReadList(cte::ListPath(1));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[2].Name, "NEW");
    EXPECT_TRUE(entries[2].Favourite);
    EXPECT_EQ(entries[3].Name, "KEY") << "the keypad's text is added";
    // The open window has reloaded its favourites: IBM and NEW are ticked, MSFT and KEY are not.
    EXPECT_EQ(C<QListWidget>(&frame, 1682)->count(), 2);

    // A list file that cannot be written keeps the dialog open.
    std::filesystem::remove(cte::ListPath(2));
    // A directory in the file's place makes the write fail. The file has to be removed first,
    // since a directory cannot be created over it.
    std::filesystem::create_directory(cte::ListPath(2));
    bool stayed = false;
    frame.View()->DialogOpened = [&](QDialog* d) {
        QTimer::singleShot(0, d, [&, d] {
            Click(d, 1993);
            stayed = d->isVisible();
            // The failed save left the dialog open, so it has to be closed here for OnEditList to
            // return.
            d->reject();
        });
    };
    frame.View()->OnEditList(2);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(warnings.back().second, 415);
}

} // namespace
