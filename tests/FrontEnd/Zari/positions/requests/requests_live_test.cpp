// The locate, opening-position and exercise dialogs as a trader runs them from the position window's
// row menu, in Zari's own start-up against the test server program: what goes out, and the answers.
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/positions/core/PosCommands.h"
#include "FrontEnd/Zari/positions/core/PosListModel.h"
#include "FrontEnd/Zari/positions/ui/PositionSummaryFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Paths.h"
#include "gui/controls/StatusBar.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;
using tvltest::TypeInto;

// Column numbers in the model behind the view, counted from 0. RowOf and Cell depend on them, so a
// change in the column order has to be followed here.
constexpr int kSymbolCol = 1, kAccountCol = 2, kPositionCol = 5;

// The tests open the position window, run commands from a row's menu, and then look in two places:
// the server's log for what went out, and the window's rows for the answer. `ps` is null until
// OpenPositions has run, and the helpers that read rows or run commands go through it, so it must
// come first in each test.
struct RequestsLive : tvltest::LiveZariTest {
    tvl::positions::CPositionSummaryFrame* ps = nullptr;

    // The constructor runs before SetUp, so the log path is set by the time the server is started.
    RequestsLive()
    {
        needsCache = true;
        server.requestLog = (dir.path() / "requests.log").string();
    }

    // Reads the whole log again on each call, so it can be polled while the server is still
    // writing. A log that cannot be opened yet gives an empty list.
    std::vector<std::string> Requests(int type) const
    {
        std::vector<std::string> lines;
        std::ifstream in(server.requestLog);
        // The space after the number keeps type 56 from also matching a line that begins with 560.
        const std::string head = std::to_string(type) + " ";
        for (std::string line; std::getline(in, line);)
            if (line.rfind(head, 0) == 0)
                lines.push_back(line);
        return lines;
    }

    // Opens the window by its menu command and waits for the IBM row, because the rows arrive only
    // after the window is up. The tests take their account from that row.
    void OpenPositions()
    {
        ASSERT_TRUE(ClickMenuCommand(frame, 32784));
        ps = OpenFrameOf<tvl::positions::CPositionSummaryFrame>(global);
        ASSERT_NE(ps, nullptr) << "the position window did not open";
        ps->resize(1000, 300);
        ASSERT_TRUE(PumpLive([&] { return RowOf("IBM") >= 0; })) << "no IBM row";
    }
    QAbstractItemModel* Rows() const { return ps->View()->model(); }
    // Matches the symbol alone and returns the first hit, or -1. With the same symbol in several
    // accounts, use RowRecord, which also compares the account.
    int RowOf(const QString& sym) const
    {
        for (int r = 0; r < Rows()->rowCount(); ++r)
            if (Rows()->data(Rows()->index(r, kSymbolCol)).toString() == sym)
                return r;
        return -1;
    }
    // The text as displayed, so a short reads "(100)" and large numbers have commas. A symbol
    // without a row gives an empty string, which lets polls call this before the row exists.
    QString Cell(const QString& sym, int col) const
    {
        const int r = RowOf(sym);
        return r < 0 ? QString() : Rows()->data(Rows()->index(r, col)).toString();
    }
    // The row of the account's position in the symbol, and its position record (null: none).
    const CPosRow* RowRecord(const std::string& acct, const std::string& sym) const
    {
        tvl::positions::CPosListModel& model = ps->Model();
        // Items without a position record are skipped. The result points into the model's data, so
        // the polls look it up again each time and do not keep it across events.
        for (int i = 0; i < model.ItemCount(); ++i)
            if (const auto* r = model.Item(i); r && r->Pos && r->Pos->Acct == acct && r->Pos->Sym == sym)
                return r;
        return nullptr;
    }
    // Null both when there is no row and when the row has no record, so callers need one check.
    const CPositionItemEx* Record(const std::string& acct, const std::string& sym) const
    {
        const CPosRow* r = RowRecord(acct, sym);
        return r ? r->Pos : nullptr;
    }
    QString Pane() const { return ps->GetStatusBar() ? ps->GetStatusBar()->GetPaneText(0) : QString(); }

    // Drives the next modal dialog with the id once it is up (it is cancelled when still shown after).
    static void WhenModal(int dialogId, std::function<void(QDialog&)> drive, bool* driven)
    {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Nothing is up yet, or another dialog is on top: look again in 20 ms. The id is compared
        // so that a message box cannot be taken for the wanted dialog.
        if (!dlg || dlg->property("ctrlId").toInt() != dialogId) {
            // Captures by value, as this call has returned by the time the timer fires. `driven`
            // is copied as a pointer, so the caller's flag is still the one that gets set.
            QTimer::singleShot(20, [=] { WhenModal(dialogId, drive, driven); });
            return;
        }
        *driven = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
        drive(*dlg);
        // A driver may stop early at a failed ASSERT. Closing the dialog here lets the code that
        // opened it return.
        if (dlg->isVisible())
            dlg->reject();
    }

    // Right-clicks the symbol's row and clicks the command of the menu that pops up; the dialog
    // with the id is then driven by `drive` (and cancelled when it is still shown after it).
    void RunRowCommand(const QString& sym, unsigned command, int dialogId, const std::function<void(QDialog&)>& drive)
    {
        bool driven = false;
        std::function<void()> poll = [&] {
            auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dlg || dlg->property("ctrlId").toInt() != dialogId) {
                QTimer::singleShot(20, poll);
                return;
            }
            driven = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg));
            // The command must hand the position window to the dialog as the window to block, or
            // the trader could go on working in it underneath.
            EXPECT_FALSE(ps->isEnabled()) << "the position window stays usable under dialog " << dialogId;
            drive(*dlg);
            // A driver that failed, or that leaves the dialog open on purpose, ends here. Without
            // this the modal dialog would stay up and the wait below would run out.
            if (dlg->isVisible())
                dlg->reject();
        };
        QTableView* view = ps->View();
        // visualRect gives viewport coordinates, which is why the click goes to the viewport and
        // not to the view itself.
        const QRect cell = view->visualRect(Rows()->index(RowOf(sym), kSymbolCol));
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, cell.center());
        QMenu* menu = nullptr;
        // The menu is assigned inside the condition, so the wait ends with the pointer already
        // set.
        ASSERT_TRUE(PumpLive([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; },
                             3000))
            << "no menu on the right click";
        QAction* hit = nullptr;
        // Actions are found by the command number they carry, so the wording of the menu does not
        // matter.
        for (QAction* a : menu->actions())
            if (a->property("command").toUInt() == command)
                hit = a;
        // A command that is absent or disabled fails with its number here, before the wait for a
        // dialog that could not open.
        ASSERT_NE(hit, nullptr) << "command " << command << " is not in the row's menu";
        ASSERT_TRUE(hit->isEnabled()) << "command " << command << " is disabled";
        // Has to be queued before the click: a modal dialog runs its own event loop, and the click
        // may not return until it closes. The timer then fires inside that loop.
        QTimer::singleShot(0, poll);
        // actionGeometry is in the menu's coordinates, so the click goes to the menu at the centre
        // of that action.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(hit).center());
        // Both parts are needed: `driven` alone is already true while the dialog is still open,
        // and the absence of a modal window alone is true before it appears.
        ASSERT_TRUE(PumpLive([&] { return driven && !QApplication::activeModalWidget(); }, 20000))
            << "dialog " << dialogId << " did not open and close";
    }
    static void Ok(QDialog& dlg) { QTest::mouseClick(FindCtrlAs<QAbstractButton>(&dlg, IDOK), Qt::LeftButton); }
    // Looks for bare pieces of the logged line, without field numbers. The "=" and "~" around a
    // value bound it, so "=200~" does not match 2000; "=410.5" has no "~" and so allows further
    // digits.
    static void Expect(const std::string& rq, std::initializer_list<const char*> fields)
    {
        for (const char* f : fields)
            EXPECT_NE(rq.find(f), std::string::npos) << f << " not in " << rq;
    }
};

// A manager's station: the opening positions and the locates of a row are its to change.
struct ManagerRequestsLive : RequestsLive {
    // Takes the place of the base class's SetUp and does its own start and login. The user file
    // must be among the server's arguments before Start, since the manager account exists only
    // there.
    void SetUp() override
    {
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\nboss=boss-pw\n"
                                                               "[User.boss]\nAccounts=BOSS-1\nStationType=M\nGroup=D1\n")
                                           .string()};
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        password = "boss-pw";
        extraArgs = {"/Pid:boss"};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
        // Stops at once if the login did not give a manager's station, as the menu commands of
        // these tests depend on it.
        ASSERT_TRUE(global.IsManagerMode());
    }
};

TEST_F(ManagerRequestsLive, AnOpeningPositionNeedsAPriceAndTheServersAnswerShowsTheRowThenAnEditChangesIt)
{
    OpenPositions();
    // The account is read from the row on screen, so the checks hold for whichever account the
    // server gives it.
    const std::string acct = Cell("IBM", kAccountCol).toStdString();
    // Adding and editing use the same dialog id 254; the title, 6373 here and 6374 below, tells
    // which of the two was opened.
    RunRowCommand("IBM", tvl::positions::kNewOpening, 254, [&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle().toStdString(), LoadResString(6373));
        EXPECT_TRUE(FindCtrl(&dlg, 1001)->isHidden());
        EXPECT_TRUE(FindCtrl(&dlg, 1757)->isHidden());
        auto* accounts = FindCtrlAs<QComboBox>(&dlg, 1160);
        // A failed ASSERT leaves only this lambda. RunRowCommand then closes the dialog and
        // carries on.
        ASSERT_NE(accounts, nullptr);
        EXPECT_EQ(accounts->currentText().toStdString(), acct) << "the selected row's account";
        TypeInto(FindCtrl(&dlg, 1308), "MSFT");
        auto* instruments = FindCtrlAs<QComboBox>(&dlg, 2072);
        ASSERT_EQ(instruments->count(), 4);
        // Home picks the first entry by keyboard, whatever was chosen before, and the next check
        // confirms that it is the equity text.
        instruments->setFocus();
        QTest::keyClick(instruments, Qt::Key_Home);
        EXPECT_EQ(instruments->currentText().toStdString(), LoadResString(3080));
        // 200 with no closing price breaks the price rule, so the first OK is refused and the
        // focus goes to field 1755.
        TypeInto(FindCtrl(&dlg, 1758), "200");
        Ok(dlg);
        EXPECT_EQ(answers.LastText(), LoadResString(6376)) << "a quantity without a closing price";
        EXPECT_EQ(dlg.focusWidget(), FindCtrl(&dlg, 1755));
        TypeInto(FindCtrl(&dlg, 1755), "410.5");
        tvltest::SaveScreenshot(&dlg, "opening_position_add_live");
        Ok(dlg);
        EXPECT_FALSE(dlg.isVisible());
    });
    // Type 65 is the opening-position request. The server is a separate program, so its log has to
    // be polled.
    ASSERT_TRUE(PumpLive([&] { return !Requests(65).empty(); }, 5000)) << "no opening position reached the server";
    // The temporary string behind c_str() lives until the end of this statement, long enough for
    // Expect to read it.
    Expect(Requests(65).back(), {"=MSFT~", "=200~", "=410.5", ("=" + acct + "~").c_str()});
    // The row shows that the server's answer was applied, the pane text that it was reported in
    // this window; either could come first, so both are awaited together.
    ASSERT_TRUE(PumpLive([&] { return RowOf("MSFT") >= 0 && Pane().toStdString() == LoadResString(6323); }, 5000))
        << "the answer did not come back: pane " << Pane().toStdString();
    const CPositionItemEx* msft = Record(acct, "MSFT");
    ASSERT_NE(msft, nullptr);
    EXPECT_EQ(msft->OpeningPosition, 200);
    EXPECT_DOUBLE_EQ(msft->ClosePrice, 410.5);
    // No MSFT is traded in this test, so the position shown is the opening position alone.
    EXPECT_EQ(Cell("MSFT", kPositionCol), "200");

    // Editing it keeps account, symbol and instrument, and takes a short.
    RunRowCommand("MSFT", tvl::positions::kEditOpening, 254, [&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle().toStdString(), LoadResString(6374));
        EXPECT_TRUE(FindCtrl(&dlg, 1160)->isHidden());
        EXPECT_TRUE(FindCtrl(&dlg, 2072)->isHidden());
        EXPECT_EQ(FindCtrlAs<QLineEdit>(&dlg, 1001)->text().toStdString(), acct);
        EXPECT_TRUE(FindCtrlAs<QLineEdit>(&dlg, 1308)->isReadOnly());
        EXPECT_EQ(FindCtrlAs<QLineEdit>(&dlg, 1757)->text().toStdString(), LoadResString(3080));
        EXPECT_EQ(dlg.focusWidget(), FindCtrl(&dlg, 1758));
        // Only the quantity is typed. The price of 410.5 given when adding satisfies the price
        // rule, so -100 goes through at the first OK.
        TypeInto(FindCtrl(&dlg, 1758), "-100");
        tvltest::SaveScreenshot(&dlg, "opening_position_edit_live");
        Ok(dlg);
        EXPECT_FALSE(dlg.isVisible());
    });
    // Exactly two: one from adding and one from editing. The refused OK in the first dialog must
    // not have sent anything.
    ASSERT_TRUE(PumpLive([&] { return Requests(65).size() == 2; }, 5000));
    Expect(Requests(65).back(), {"=MSFT~", "=-100~"});
    // The view shows a short in parentheses, so -100 reads "(100)".
    ASSERT_TRUE(PumpLive([&] { return Cell("MSFT", kPositionCol) == "(100)"; }, 5000))
        << "position " << Cell("MSFT", kPositionCol).toStdString();
    tvltest::SaveScreenshot(ps, "opening_position_rows_live");
}

TEST_F(ManagerRequestsLive, AnEditedLocateIsAnsweredAndKeptSoThatAddingItAgainAsksFirst)
{
    OpenPositions();
    const std::string acct = Cell("IBM", kAccountCol).toStdString();
    // Overwrites whatever message the pane held, so that text 6009 found later must come from the
    // answer to this locate.
    ps->GetStatusBar()->SetPaneText(0, QStringLiteral("-"));
    RunRowCommand("IBM", tvl::positions::kEditLocate, 258, [&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle().toStdString(), LoadResString(6370));
        EXPECT_TRUE(FindCtrl(&dlg, 1160)->isHidden());
        EXPECT_EQ(FindCtrlAs<QLineEdit>(&dlg, 1001)->text().toStdString(), acct);
        EXPECT_TRUE(FindCtrlAs<QLineEdit>(&dlg, 1308)->isReadOnly());
        EXPECT_EQ(FindCtrlAs<QLineEdit>(&dlg, 1308)->text(), "IBM");
        // The account and symbol are fixed when editing, so typing starts at the locate quantity.
        EXPECT_EQ(dlg.focusWidget(), FindCtrl(&dlg, 1756));
        TypeInto(FindCtrl(&dlg, 1756), "500");
        TypeInto(FindCtrl(&dlg, 1757), "GSCO");
        tvltest::SaveScreenshot(&dlg, "locate_edit_live");
        Ok(dlg);
        EXPECT_FALSE(dlg.isVisible()) << "editing never asks";
    });
    // Type 115 is the locate request.
    ASSERT_TRUE(PumpLive([&] { return !Requests(115).empty(); }, 5000)) << "no locate reached the server";
    Expect(Requests(115).back(), {"=IBM~", "=500~", "=GSCO~", ("=" + acct + "~").c_str()});
    // Waits for the stored locate and the pane message together, looking the record up again on
    // each pass.
    ASSERT_TRUE(PumpLive([&] {
        const CPositionItemEx* p = Record(acct, "IBM");
        return p && p->Locate == 500 && Pane().toStdString() == LoadResString(6009);
    }, 5000)) << "the answer did not come back: pane " << Pane().toStdString() << ", locate "
              << (Record(acct, "IBM") ? Record(acct, "IBM")->Locate : -1);
    // Can be read without a null check, because the wait above only succeeds when the record is
    // there.
    EXPECT_EQ(Record(acct, "IBM")->LocateBroker, "GSCO");

    // A new locate for the same account and symbol asks; No keeps the dialog and sends nothing.
    answers.Clear();
    // One No is enough, as the dialog is confirmed once. The list was cleared just before, so the
    // count of 1 below belongs to this dialog alone.
    answers.Queue(IDNO);
    RunRowCommand("IBM", tvl::positions::kNewLocate, 258, [&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle().toStdString(), LoadResString(6369));
        EXPECT_TRUE(FindCtrl(&dlg, 1001)->isHidden());
        EXPECT_EQ(FindCtrlAs<QComboBox>(&dlg, 1160)->currentText().toStdString(), acct);
        // The same account and symbol as the locate of 500 just stored, so the question shows that
        // the window kept the server's answer.
        TypeInto(FindCtrl(&dlg, 1308), "IBM");
        TypeInto(FindCtrl(&dlg, 1756), "800");
        Ok(dlg);
        ASSERT_EQ(answers.Count(), 1u) << "no question before replacing the locate";
        EXPECT_NE(answers.LastText().find("IBM"), std::string::npos) << answers.LastText();
        EXPECT_NE(answers.LastText().find(acct), std::string::npos) << answers.LastText();
        EXPECT_TRUE(dlg.isVisible());
        // After No the focus is on the account list, the first field that could make the entry a
        // different one.
        EXPECT_EQ(dlg.focusWidget(), FindCtrl(&dlg, 1160));
        // The driver ends with the dialog still open, and RunRowCommand then cancels it. The check
        // after this relies on that cancel.
        tvltest::SaveScreenshot(&dlg, "locate_add_asked_live");
    });
    // The condition is never true, so this simply runs events for 300 ms and gives a request sent
    // by mistake time to reach the log.
    PumpLive([] { return false; }, 300);
    // The one line is the edit from the first half of the test.
    EXPECT_EQ(Requests(115).size(), 1u) << "a cancelled locate went out";
}

TEST_F(RequestsLive, AnExerciseAboveThePositionIsRefusedAndTheTwoTradesComeBackAsPositions)
{
    OpenPositions();
    const std::string acct = Cell("IBM", kAccountCol).toStdString();
    // The cell has thousands separators, and toInt gives 0 for a text such as "1,200", so the
    // commas are taken out first.
    const int ibmBefore = Cell("IBM", kPositionCol).remove(',').toInt();
    // Three calls on IBM, bought through the program's order gate as an entry window sends them.
    COrderMsg order;
    order.SetReason(MsgReasons::Create);
    order.Instrument = 'O';
    order.Sym = "IBM_C150";
    order.Side = 'B';
    order.Qty = 3;
    order.Acct = acct;
    order.Dest = "OPAL";
    order.PriceType = 5;
    order.LmtPrice = 250.0;
    order.Tif = 'D';
    answers.Clear();
    // Two Yes answers stand ready for what the order gate may ask before it sends.
    answers.Queue(IDYES);
    answers.Queue(IDYES);
    // An empty result means that the order did not go out; the last message box then usually tells
    // why.
    ASSERT_FALSE(global.SendOrder(order, ps, nullptr, 0).empty()) << "last box: " << answers.LastText();
    // The quote is awaited along with the position, because the strike is read from it right
    // after.
    ASSERT_TRUE(PumpLive([&] {
        const CPosRow* r = RowRecord(acct, "IBM_C150");
        return r && r->Quote && r->Pos->Position == 3;
    }, 8000)) << "no option position with its quote";
    const double strike = RowRecord(acct, "IBM_C150")->Quote->StrikePrice;
    // %g drops trailing zeros, so a strike of 150.0 is looked for as "=150~".
    char strikeField[32];
    std::snprintf(strikeField, sizeof strikeField, "=%g~", strike);

    answers.Clear();
    RunRowCommand("IBM_C150", tvl::positions::kExercise, 553, [&](QDialog& dlg) {
        auto* qty = FindCtrlAs<QLineEdit>(&dlg, 2081);
        ASSERT_NE(qty, nullptr);
        EXPECT_EQ(qty->text(), "3") << "the whole position is offered";
        // 4 is one more than the 3 held and is refused with 6481; the 2 typed next is within the
        // position.
        TypeInto(qty, "4");
        Ok(dlg);
        EXPECT_EQ(answers.LastText(), LoadResString(6481));
        EXPECT_TRUE(dlg.isVisible());
        TypeInto(qty, "2");
        tvltest::SaveScreenshot(&dlg, "exercise_live");
        Ok(dlg);
        EXPECT_FALSE(dlg.isVisible());
    });
    // Type 56 is the trade request. One exercise makes two of them, so the wait is for both.
    ASSERT_TRUE(PumpLive([&] { return Requests(56).size() >= 2; }, 5000)) << "the exercise did not reach the server";
    const std::vector<std::string> sent = Requests(56);
    // The option leg goes first, 2 calls sold. The share leg follows with 2 times 100 = 200 bought
    // at the strike.
    Expect(sent[0], {"=IBM_C150~", "=2~", "=S~"});
    Expect(sent[1], {"=IBM~", "=200~", "=B~", strikeField});
    // The server books both trades: the calls go down by two, the shares up by 200.
    ASSERT_TRUE(PumpLive([&] {
        // 3 calls less 2 leaves 1. Both cells are checked in one condition, since the two trades
        // may be booked one after the other.
        return Cell("IBM_C150", kPositionCol) == "1" && Cell("IBM", kPositionCol).remove(',').toInt() == ibmBefore + 200;
    }, 8000)) << "calls " << Cell("IBM_C150", kPositionCol).toStdString() << ", shares "
              << Cell("IBM", kPositionCol).toStdString() << " (before " << ibmBefore << ")";
    tvltest::SaveScreenshot(ps, "exercise_rows_live");
}

TEST_F(RequestsLive, CommissionRatesFromTheRowsMenuChargeTheDaysTradesAndKeepANewFeeRecord)
{
    OpenPositions();
    const std::string acct = Cell("IBM", kAccountCol).toStdString();
    // A bought MSFT trade of the day, through the program's order gate.
    COrderMsg order;
    order.SetReason(MsgReasons::Create);
    order.Instrument = 'E';
    order.Sym = "MSFT";
    order.Side = 'B';
    order.Qty = 100;
    order.Acct = acct;
    order.Dest = "BLUE";
    order.PriceType = 5;
    order.LmtPrice = 900.0;
    order.Tif = 'D';
    answers.Clear();
    // As in the exercise test, the answers are queued before the order is sent, because its
    // questions come up during the send.
    answers.Queue(IDYES);
    answers.Queue(IDYES);
    ASSERT_FALSE(global.SendOrder(order, ps, nullptr, 0).empty()) << "last box: " << answers.LastText();
    // The trade must be booked before the rates are changed, as the test is about charging trades
    // that already exist.
    ASSERT_TRUE(PumpLive([&] { return Cell("MSFT", kPositionCol) == "100"; }, 8000)) << "no MSFT trade";

    answers.Clear();
    RunRowCommand("MSFT", tvl::positions::kFees, 212, [&](QDialog& dlg) {
        EXPECT_EQ(dlg.windowTitle().toStdString(), LoadResString(6403));
        auto* list = FindCtrlAs<QTreeWidget>(&dlg, 1807);
        ASSERT_NE(list, nullptr);
        // The new record is expected at the end of the list, so the old count is also its index.
        const int before = list->topLevelItemCount();
        // A record for every destination, entered in the record dialog over this one.
        bool added = false;
        // The click on 1090 below is to open the record dialog over this one and return after it
        // closes, so the driver has to be waiting already. `added` shows that it ran.
        QTimer::singleShot(0, [&] {
            WhenModal(295, [&](QDialog& rec) {
                EXPECT_EQ(rec.windowTitle().toStdString(), LoadResString(6362));
                // The spaces must be trimmed: the list and the fee file are both expected to hold
                // a bare "*".
                TypeInto(FindCtrl(&rec, 1008), " * ");
                TypeInto(FindCtrl(&rec, 1793), "0.003");
                tvltest::SaveScreenshot(&rec, "comm_rate_record_live");
                Ok(rec);
                EXPECT_FALSE(rec.isVisible());
            }, &added);
        });
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(&dlg, 1090), Qt::LeftButton);
        ASSERT_TRUE(added) << "the record dialog did not open";
        ASSERT_EQ(list->topLevelItemCount(), before + 1);
        EXPECT_EQ(list->topLevelItem(before)->text(0), "*");
        // This rate belongs to the main dialog and is kept as EquityComm. It differs from the
        // record's 0.003, so the checks can tell which of the two was charged.
        TypeInto(FindCtrl(&dlg, 1794), "0.01");
        auto* kind = FindCtrlAs<QComboBox>(&dlg, 1778);
        kind->setFocus();
        QTest::keyClick(kind, Qt::Key_Home); // per share
        EXPECT_EQ(kind->currentIndex(), 0);
        tvltest::SaveScreenshot(&dlg, "comm_rates_live");
        Ok(dlg);
        EXPECT_FALSE(dlg.isVisible()) << "refused: " << answers.LastText();
    });
    // The day's 100 shares pay 0.01 each at once, and the fee file keeps the new record.
    ASSERT_TRUE(PumpLive([&] {
        // Fees are kept as a negative amount: 100 shares at 0.01 cost 1.00, so Fees is -1.0 and
        // the sum is near 0. Had the record's 0.003 been added as well, it would be -1.3.
        const CPositionItemEx* p = Record(acct, "MSFT");
        return p && std::abs(p->Fees + 1.0) < 1e-6;
    }, 3000)) << "fees " << (Record(acct, "MSFT") ? Record(acct, "MSFT")->Fees : 0);
    ASSERT_NE(global.GlobalSettings(), nullptr);
    // The record has to be in the settings in memory as well as in the file read below.
    ASSERT_NE(global.GlobalSettings()->FindFee("*"), nullptr);
    EXPECT_DOUBLE_EQ(global.GlobalSettings()->FindFee("*")->Rate[0], 0.003);
    // Read byte by byte in binary, leaving out zero bytes, so that plain text is also found when
    // the file stores two bytes for a character.
    std::ifstream fees(tvl::MapPath(tvl::settings::kFeesFile), std::ios::binary);
    std::string text;
    for (char ch; fees.get(ch);)
        if (ch != '\0')
            text += ch;
    // Rates are written with six decimals, so 0.003 appears as 0.003000.
    EXPECT_NE(text.find("1=*~2=0.003000~"), std::string::npos) << "the fee file holds " << text;
    EXPECT_NE(text.find("1=EquityComm~2=0.010000~3=0.000000~"), std::string::npos) << text;
}

} // namespace
