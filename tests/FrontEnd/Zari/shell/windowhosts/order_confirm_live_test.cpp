// The order confirmation as a trader meets it in Zari's own session against the test server program
// on 127.0.0.1, with [OES-Misc] OrderConfirm on: the Level 1, mini order entry, Level 2 and position
// windows ask with the confirmation dialog, which shows the order's price, account and destination; Cancel
// sends nothing and OK sends the one order.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeFrame.h"
#include "FrontEnd/Zari/level1/mini/ui/MiniOeView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "FrontEnd/Zari/oesettings/ui/SettingsPages.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "gui/format/CodeText.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/live/SheetPage.h"
#include "tests/FrontEnd/Zari/shell/live/StationKeys.h"
#include "tests/FrontEnd/Zari/shell/windowhosts/ConfirmAnswers.h"
#include "tests/session/SessionSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

using tvltest::ConfirmAnswers;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

// The profile entry and the order log's path are both set before LiveZariTest::SetUp runs, so that
// whatever it brings up already finds them. Moving either below that call would let the session
// begin without it.
struct OrderConfirmLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        // A failed write ends SetUp here, and gtest then skips the test body, so no test runs with
        // the setting in doubt.
        ASSERT_TRUE(WritePrivateProfileString("OES-Misc", "OrderConfirm", "1", ".\\$TvlLast.ini"));
        server.orderLog = (dir.path() / "orders.log").string();
        needsCache = true;
        LiveZariTest::SetUp();
        // The gate's own questions (a price away from the market) are answered Yes.
        answers.SetDefault(IDYES);
    }
    // The log is read again on each call, so a wait that polls Wire().size() sees orders as they
    // arrive.
    std::vector<std::string> Wire() const { return tvltest::LoggedOrders(server.orderLog); }
};

// Two decimals for both typing and comparing, so 250.0 becomes "250.00" and a bid with more
// decimals is rounded to cents.
std::string Price(double p)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", p);
    return text;
}

// "12,345.60": the value as the value line writes it.
std::string Grouped(double v)
{
    std::string s = Price(v);
    // Commas go in from the point leftwards, so one insertion does not shift the places still to
    // come. For "1234567.00" the point is at 7: a comma goes in at 4, then at 1, giving
    // "1,234,567.00". With "250.00" the first place is 0 and the loop does not run, so no comma
    // leads the number.
    for (int at = static_cast<int>(s.find('.')) - 3; at > 0; at -= 3)
        s.insert(static_cast<std::size_t>(at), ",");
    return s;
}

// The dialog's line: side, quantity, symbol, the price, then account, destination and the (empty)
// executing broker; and the value of the quantity at that price below it.
void ExpectOrderLine(const ConfirmAnswers::Seen& s, const std::string& sym, double price, const std::string& acct,
                     const std::string& dest)
{
    // Side and quantity are fixed here, so a caller must have sent a buy of 100. The rfind from
    // position 0 matches only at the very start of the line.
    const std::string head = TvlGuiOrderSideCodeToString('B') + " 100 " + sym + " ";
    EXPECT_EQ(s.orderLine.rfind(head, 0), 0u) << s.orderLine;
    // The price as the line writes it: without trailing zeros.
    std::string shown = Price(price);
    // The loop stops at the decimal point, so zeros of the whole part stay: "250.00" becomes
    // "250." and then "250", while "183.90" becomes "183.9".
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.')
        shown.pop_back();
    EXPECT_NE(s.orderLine.find(" " + shown), std::string::npos) << "no price in: " << s.orderLine;
    EXPECT_NE(s.orderLine.find(" " + acct + " " + dest + " "), std::string::npos) << s.orderLine;
    // The price is rounded to cents before it is multiplied, as the order carries the rounded
    // price. 184.216 counts as 184.22 and gives "18,422.00"; the raw number would give
    // "18,421.60".
    EXPECT_NE(s.valueLine.find(Grouped(100 * std::stod(Price(price)))), std::string::npos) << s.valueLine;
    EXPECT_TRUE(s.overWindow) << "the dialog is not centred over the sending window";
}

// The station's F9 buys 100 of the selected position row's symbol for its account at 250.00 on an
// equity book of the server's list.
struct PositionConfirmLive : OrderConfirmLive {
    void SetUp() override
    {
        CHotKeyRow buy = tvltest::CurrentRowBuyKey("250.00", 0, 1);
        // The key file holds this one row, ended by a newline, and is put in place before the base
        // SetUp for the same reason as the profile entry.
        UseStationHotKeys(hk::EncodeHotKeyText(buy.Format() + "\n"));
        OrderConfirmLive::SetUp();
    }
};

void TypeOver(QWidget* field, const std::string& text)
{
    tvltest::TypeInto(field, text.c_str());
}

} // namespace

// The pattern shared by the tests below: send once and have the dialog cancelled, check its text
// and that the log stays empty, then send the same order again with OK and wait for one logged
// order.
TEST_F(OrderConfirmLive, LevelOneAsksWithTheOrdersLineAndOnlyOkSends)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);
    // Taken once and used for both sends, so a moving market does not change what the dialog is
    // expected to show.
    const double price = l1->Row().Quote->BidPrice - 0.10; // resting under the bid
    // Created before the first send so that it is there when the dialog opens, and given the
    // sending window, over which ExpectOrderLine wants the dialog centred.
    ConfirmAnswers confirm("order_confirm_level1", l1);
    // One answer per dialog, in order: the first send is cancelled, the second confirmed.
    confirm.buttons = {IDCANCEL, IDOK};

    tvltest::SendFromLevelOne(l1, 1, "100", price);
    ASSERT_TRUE(PumpLive([&] { return confirm.seen.size() == 1; }, 5000))
        << "no confirmation dialog; last box: " << answers.LastText();
    // Account and destination are read from the window's own boxes, so the check follows whatever
    // the window has chosen.
    ExpectOrderLine(confirm.seen[0], "MSFT", price, FindCtrlAs<QComboBox>(l1, 1160)->currentText().toStdString(),
                    FindCtrlAs<QComboBox>(l1, 1162)->currentText().toStdString());
    // An order that must not come cannot be waited for, so events run for half a second to give a
    // wrongly sent one time to reach the log.
    QTest::qWait(500);
    EXPECT_TRUE(Wire().empty()) << "Cancel sent the order";

    tvltest::SendFromLevelOne(l1, 1, "100", price);
    ASSERT_TRUE(PumpLive([&] { return confirm.seen.size() == 2 && Wire().size() == 1; }, 5000))
        << "OK did not send; last box: " << answers.LastText();
    // The wait above ends at the first logged order; this extra time would let a duplicate show up
    // before the count is taken again.
    QTest::qWait(300);
    EXPECT_EQ(Wire().size(), 1u);
}

TEST_F(OrderConfirmLive, MiniOrderEntryAsksWithTheOrdersLineAndOkSends)
{
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32845));
    CMiniOeFrame* mini = nullptr;
    // The condition also stores the frame in mini, which stays null until the window is open.
    ASSERT_TRUE(PumpLive([&] { return (mini = OpenFrameOf<CMiniOeFrame>(global)) != nullptr; }, 3000));
    auto* symbol = FindCtrlAs<QLineEdit>(mini, 1308);
    TypeOver(symbol, "MSFT");
    QTest::keyClick(symbol, Qt::Key_Return);
    QLabel* bid = mini->View()->QuoteLabel(1024);
    ASSERT_TRUE(PumpLive([&] { return bid->text().toDouble() > 0; })) << "no quote in the mini window";
    const double price = bid->text().toDouble() - 0.10;
    TypeOver(FindCtrlAs<QLineEdit>(mini, 1679), "B");
    TypeOver(FindCtrlAs<QLineEdit>(mini, 1154), "100");
    auto* acct = FindCtrlAs<QLineEdit>(mini, 1001);
    // An account the window already offers is kept, and only a blank one is filled; the
    // destination below is treated alike. The expected line reads both fields back, so either case
    // is checked correctly.
    if (acct->text().trimmed().isEmpty())
        TypeOver(acct, "DEMO-MARGIN");
    auto* dest = FindCtrlAs<QLineEdit>(mini, 1008);
    if (dest->text().trimmed().isEmpty())
        TypeOver(dest, "NYSE");
    auto* priceBox = FindCtrlAs<QLineEdit>(mini, 1610);
    TypeOver(priceBox, Price(price));

    ConfirmAnswers confirm("order_confirm_mini", mini);
    confirm.buttons = {IDCANCEL, IDOK};
    // Ctrl+Return in the price box is what sends from this window.
    QTest::keyClick(priceBox, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return confirm.seen.size() == 1; }, 5000))
        << "no confirmation dialog; last box: " << answers.LastText();
    ExpectOrderLine(confirm.seen[0], "MSFT", price, acct->text().trimmed().toStdString(),
                    dest->text().trimmed().toStdString());
    QTest::qWait(500);
    EXPECT_TRUE(Wire().empty()) << "Cancel sent the order";

    // Only the price is typed again; side, quantity, account and destination have to survive the
    // Cancel for the second send to work.
    TypeOver(priceBox, Price(price));
    QTest::keyClick(priceBox, Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return confirm.seen.size() == 2 && Wire().size() == 1; }, 5000))
        << "OK did not send; last box: " << answers.LastText();
}

TEST_F(OrderConfirmLive, LevelTwoEntryBarAsksWithThePriceAndOkSends)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);
    auto& book = l2->View()->Book();
    // Each box still blank is stepped down to its first entry with text. The key presses are
    // limited to the number of entries, so a list of blanks ends the loop instead of hanging the
    // test.
    for (int id : {1160, 1162, 1217}) {
        auto* box = FindCtrlAs<QComboBox>(l2, id);
        ASSERT_TRUE(box && box->count() > 0) << "nothing to choose in box " << id;
        box->setFocus();
        for (int i = 0; i < box->count() && box->currentText().isEmpty(); ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }
    // front() needs at least one bid row, so the book must be filled by this point.
    const double price = book.Rows(tvl::level2::Side::Bid).front()->PriceValue() - 0.10;
    tvltest::TypeInto(FindCtrlAs<QLineEdit>(l2, 1307), "100");
    tvltest::TypeInto(FindCtrlAs<QComboBox>(l2, 1178), Price(price).c_str());

    ConfirmAnswers confirm("order_confirm_level2", l2);
    confirm.buttons = {IDCANCEL, IDOK};
    QTest::mouseClick(FindCtrlAs<QPushButton>(l2, 1219), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return confirm.seen.size() == 1; }, 5000))
        << "no confirmation dialog; last box: " << answers.LastText();
    ExpectOrderLine(confirm.seen[0], "MSFT", price, FindCtrlAs<QComboBox>(l2, 1160)->currentText().toStdString(),
                    FindCtrlAs<QComboBox>(l2, 1162)->currentText().toStdString());
    QTest::qWait(500);
    EXPECT_TRUE(Wire().empty()) << "Cancel sent the order";

    // Nothing is typed again here, so this also proves that the entry bar keeps its order after
    // Cancel.
    QTest::mouseClick(FindCtrlAs<QPushButton>(l2, 1219), Qt::LeftButton);
    ASSERT_TRUE(PumpLive([&] { return confirm.seen.size() == 2 && Wire().size() == 1; }, 5000))
        << "OK did not send; last box: " << answers.LastText();
}

TEST_F(PositionConfirmLive, PositionHotkeyAsksWithTheOrdersLineAndOkSends)
{
    constexpr int kSymbolCol = 1, kAccountCol = 2;
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32784));
    auto* ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
    ASSERT_NE(ps, nullptr) << "the position window did not open";
    ps->resize(1000, 300);
    QTableView* view = ps->View();
    QAbstractItemModel* rows = view->model();
    // Gives the first row with the symbol, or -1 while it is not listed. It is called anew for
    // each use, since a row's place can change as the list fills.
    auto rowOf = [&](const QString& sym) {
        for (int r = 0; r < rows->rowCount(); ++r)
            if (rows->data(rows->index(r, kSymbolCol)).toString() == sym)
                return r;
        return -1;
    };
    ASSERT_TRUE(PumpLive([&] { return rowOf("IBM") >= 0; })) << "no IBM row";
    const std::string acct = rows->data(rows->index(rowOf("IBM"), kAccountCol)).toString().toStdString();
    ps->raise();
    ps->activateWindow();
    view->setFocus();
    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the view
    // around it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(rows->index(rowOf("IBM"), kSymbolCol)).center());
    QApplication::processEvents();
    // The row is listed from the position list; its quote comes on the quote connection after it.
    ASSERT_TRUE(PumpLive([&] {
        // Null while no row is selected, so this wait covers the click taking effect as well as
        // the quote.
        const CPosRow* row = ps->Model().GetSelectedRow();
        return row != nullptr && row->Quote != nullptr;
    })) << "IBM's row has no quote";

    ConfirmAnswers confirm("order_confirm_positions", ps);
    confirm.buttons = {IDCANCEL, IDOK};
    QTest::keyClick(view, Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] { return confirm.seen.size() == 1; }, 5000))
        << "no confirmation dialog; last box: " << answers.LastText();
    // No entry field is involved: the price comes from the hotkey and the account from the row.
    // The line shows 250 and the value 25,000.00.
    ExpectOrderLine(confirm.seen[0], "IBM", 250.0, acct, "BLUE");
    QTest::qWait(500);
    EXPECT_TRUE(Wire().empty()) << "Cancel sent the order";

    QTest::keyClick(view, Qt::Key_F9);
    ASSERT_TRUE(PumpLive([&] { return confirm.seen.size() == 2 && Wire().size() == 1; }, 8000))
        << "OK did not send; last box: " << answers.LastText();

    // The open window takes the sheet's OK: with confirmations switched off the hotkey sends at once.
    bool driven = false;
    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        CMessagesPage* page = tvltest::ShowSheetPage<CMessagesPage>(sheet);
        ASSERT_NE(page, nullptr) << "no messages page";
        auto* confirmBox = FindCtrlAs<QCheckBox>(page, 1300);
        ASSERT_NE(confirmBox, nullptr);
        ASSERT_TRUE(confirmBox->isChecked());
        // A checkbox reacts only on its indicator and text, so the click is aimed near the left
        // edge; the middle of a wide box may lie past both.
        QTest::mouseClick(confirmBox, Qt::LeftButton, {}, QPoint(6, confirmBox->height() / 2));
        ASSERT_FALSE(confirmBox->isChecked());
        driven = true;
        // Set before OK is clicked, so a question raised while the sheet closes is answered No.
        answers.SetDefault(IDNO);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });
    // A failed ASSERT inside the callback leaves only the callback. driven is set after the box is
    // seen unchecked, so this check stops the test if the sheet was not driven that far.
    ASSERT_TRUE(driven);
    answers.SetDefault(IDYES);  // the price check's question
    // The modal sheet took the focus, and F9 has to reach the position view again.
    ps->activateWindow();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F9);
    // Two in all: the order confirmed earlier and this one.
    EXPECT_TRUE(PumpLive([&] { return Wire().size() == 2; }, 8000))
        << "the hotkey did not send; last box: " << answers.LastText();
    // confirm is still watching, so another dialog would raise the count to 3.
    EXPECT_EQ(confirm.seen.size(), 2u) << "the window still asks after the sheet switched confirmations off";
}
