// Spandler's window from its own start-up against the scripted workstation on a private session bus:
// its objects and record delivery, a first start's settings, keys and a desk drop on the window, the
// workstation's shutdown, the placement saved at close, and a start without the workstation.
#include "addons/Spandler/ui/SpandlerStart.h"

#include "addons/Spandler/link/BusZariObjects.h"
#include "addons/Spandler/ui/frmEditSlice.h"
#include "addons/shared/ui/frmAbout.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>

using namespace tvl::spandler;
using tvltest::PumpUntil;

// Each test prepares the scripted workstation, runs Spandler's own start-up and then works the
// window through key, mouse and drop events or its menu actions. Results are read from the
// widgets, from the workstation's recorded calls and live objects, and from spandle.db and
// spandle.ini in the work folder. What the workstation offers must be set before the start, which
// is when Spandler asks for it. Effects that cross the bus arrive through the event loop, so they
// are waited for with PumpUntil.
struct SpandlerWindow : ::testing::Test {
    // Declared first and so destroyed last: the folder is still there while the window goes.
    tvltest::TempWorkDir dir;
    // In place before any start, so a message box is answered at once instead of holding up the
    // test.
    MessageBoxAnswerer answers{IDOK};
    tvltest::ScriptedZari zari;
    std::unique_ptr<frmMain> w;

    // A failed assertion leaves this helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE;
    // without that they would go on with a null window.
    void Start() {
        std::string why;
        ASSERT_TRUE(zari.Start(&why)) << why;
        w = StartSpandler();
        ASSERT_NE(w, nullptr) << answers.LastText();
    }
};

TEST_F(SpandlerWindow, AFirstStartOffersZarisAccountsAndDestinationsAndKeepsThem) {
    // Set before Start, because the first start asks for both lists while it runs.
    zari.accounts = {"DEMO-CASH", "DEMO-MARGIN"};
    zari.destinations = {"NYSE", "ARCA"};
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(w->cboAcct->count(), 2);
    EXPECT_EQ(w->cboAcct->itemText(0), "DEMO-CASH");
    ASSERT_EQ(w->cboDest->count(), 2);
    // ARCA comes first although the workstation named NYSE first: the box shows the sorted list.
    EXPECT_EQ(w->cboDest->itemText(0), "ARCA");
    // Both objects asked were let go again.
    EXPECT_TRUE(PumpUntil([&] { return zari.Objects("TVLAcctMaint").empty() && zari.Objects("TVLApp").empty(); }));
    // Once the database holds its own, Zari's lists are not taken again.
    w->close();
    // The first window is closed and destroyed before the second start, which then finds the
    // database it left.
    w.reset();
    zari.accounts = {"OTHER"};
    w = StartSpandler();
    ASSERT_NE(w, nullptr) << answers.LastText();
    EXPECT_EQ(w->cboAcct->count(), 2);
    // One call over both starts: the second did not even ask for the accounts, so OTHER could not
    // get in.
    EXPECT_EQ(std::count(zari.calls.begin(), zari.calls.end(), "TVLAcctMaint.GetAccounts"), 1);
}

TEST_F(SpandlerWindow, AShutdownWhileTheStartWaitsEndsItWithoutAWindow) {
    zari.accounts = {"DEMO-CASH"};
    // Runs while the workstation is answering GetAccounts, so the shutdown arrives in the middle
    // of StartSpandler.
    zari.whileGetAccounts = [this] { zari.SendShutdown(); };
    std::string why;
    ASSERT_TRUE(zari.Start(&why)) << why;
    w = StartSpandler();
    // The start still returns a window object here, unlike a start that lacks one of its objects,
    // which returns null. ZariGone tells the two apart.
    ASSERT_NE(w, nullptr) << answers.LastText();
    // Time for a show that was wrongly put off to happen before the window's visibility is
    // checked.
    QTest::qWait(200);
    EXPECT_TRUE(w->ZariGone());
    EXPECT_FALSE(w->isVisible()) << "a window shown after Zari ended would keep Spandler running";
}

TEST_F(SpandlerWindow, FirstStartMakesItsObjectsAndChoosesRecords) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(zari.Objects("TVLEvents").size(), 1u);
    EXPECT_EQ(zari.Objects("TVLQuote").size(), 1u);
    EXPECT_EQ(zari.Objects("TVLOrderMaint").size(), 1u);
    EXPECT_TRUE(zari.Called("TVLEvents.put_UseStructs 1"));
    EXPECT_TRUE(w->lvQuotes->isVisible()) << "the first start stops at no empty value and shows the quotes";
    EXPECT_TRUE(w->mnuViewQuotes->isChecked());
    EXPECT_EQ(w->txtInter->text(), "10");
    EXPECT_EQ(w->dtTime->time(), QTime(8, 30));
    EXPECT_EQ(w->dtEndTime->time(), QTime(15, 0));
    // 08:30 to 15:00 is 390 minutes, which makes 39 slices at the interval of 10.
    EXPECT_EQ(w->txtSlices->text(), "39");
    EXPECT_EQ(w->txtMod->text(), "0.00");
    EXPECT_EQ(w->cboSide->count(), 3);
    EXPECT_FALSE(w->cboStrike->isEnabled());
    EXPECT_FALSE(w->lblOC->isEnabled());
    // Two ticks take about a second, so 3000 ms leaves room on a busy machine.
    EXPECT_TRUE(PumpUntil([&] { return w->TimerTicks() >= 2; }, 3000)) << "the 500 ms timer does not run";
    EXPECT_TRUE(QFile::exists("spandle.db"));
    EXPECT_NE(dir.read("spandle.ini").find("Interval=10"), std::string::npos);

    // A record of the workstation reaches the window on its thread and updates the stored order.
    w->Db().InsertOrder("S-9", "A", "IBM", "B", "NYSE", 1, 100, "N/A", "N", "MKT", 0, 1);
    // The update finds the order by client id S-9. Status 5 is stored as "Filled", and record id
    // 31 is new to the row.
    tvl::automation::structTVLOrderUpdate up;
    up.bstrClOrderId = "S-9";
    up.nOrderStatus = 5;
    up.nCumExecQuantity = 100;
    up.nOrderRecordId = 31;
    zari.SendOrderUpdate(up);
    // The query is repeated while events run, and asks for status and record id in the same row,
    // so a half-applied update does not pass.
    EXPECT_TRUE(PumpUntil([&] {
        QSqlQuery q(QSqlDatabase::database(QString::fromStdString(w->Db().ConnectionName())));
        return q.exec(QStringLiteral("SELECT 1 FROM tblOrders WHERE strStatus = 'Filled' AND lngOrderRecordID = 31")) &&
               q.next();
    })) << "the order update did not reach the stored order";
}

TEST_F(SpandlerWindow, KeysStepTheFieldsAndTheSymbolFixesItsCase) {
    ASSERT_NO_FATAL_FAILURE(Start());
    w->activateWindow();
    // Focus moves are part of what is tested below, and a widget gets the keyboard focus just in
    // an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::keyClick(w->txtQty, Qt::Key_Up);
    EXPECT_EQ(w->txtQty->text(), "100");
    // The quantity key also refreshes the total: 100 for each of 39 slices is 3900.
    EXPECT_EQ(w->txtTotalQty->text(), "3900");
    QTest::keyClick(w->txtQty, Qt::Key_Right);
    EXPECT_EQ(w->txtQty->text(), "1100");
    QTest::keyClick(w->txtInter, Qt::Key_Down);
    EXPECT_EQ(w->txtInter->text(), "9");
    // 390 minutes over 9 is 43.3, and the part slice is dropped.
    EXPECT_EQ(w->txtSlices->text(), "43");
    // Emptied first, so that the step starts from an empty field and not from "0.00".
    w->txtMod->clear();
    QTest::keyClick(w->txtMod, Qt::Key_Down);
    EXPECT_EQ(w->txtMod->text(), "-0.01");
    w->txtSym->setFocus();
    // Case is turned round in this field: a plain letter gives upper case and a shifted one lower
    // case, so the two keys make "Ab".
    QTest::keyClick(w->txtSym, 'a');
    QTest::keyClick(w->txtSym, 'B', Qt::ShiftModifier); // what Shift+b types
    EXPECT_EQ(w->txtSym->text(), "Ab");
    QTest::keyClick(w->cboSide->lineEdit(), Qt::Key_B);
    EXPECT_EQ(w->cboSide->currentText(), "BUY");
    EXPECT_TRUE(w->txtQty->hasFocus()) << "the side's letter moves on to the quantity";

    // Leaving an option symbol sets up the option fields.
    w->txtSym->setFocus();
    w->txtSym->setText("XYZAE.O");
    // setText is not typing, and QLineEdit sends textEdited for a user's input only, so the
    // panel's own copy of the symbol is set beside it.
    w->Panel().sym = "XYZAE.O";
    // Taking the focus away is what sets up the option fields; the text alone does not.
    w->txtQty->setFocus();
    ASSERT_TRUE(PumpUntil([&] { return w->cboStrike->isEnabled(); }));
    EXPECT_EQ(w->cboStrike->currentText(), "25");
    EXPECT_EQ(w->cboStrike->count(), 6);
    EXPECT_EQ(w->cboPC->currentText(), "Call");
    EXPECT_EQ(w->cboDest->count(), 7);
    EXPECT_EQ(w->cboCovered->currentText(), "Covered");
    tvltest::SaveScreenshot(w.get(), "spandler_option_panel");
}

TEST_F(SpandlerWindow, ADeskOrderDroppedOnThePanelFillsIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The events below keep a pointer to this object and do not own it, so it has to outlive both.
    QMimeData data;
    data.setText(QStringLiteral("_TVL~SSHRT~XYZ~(Bid)~1000~DEMO1~77~1~DAY~<Use Global Default>~|"));
    // A drop follows an accepted enter. Both events go straight to the frame, so no real drag or
    // pointer is needed.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->Frame1, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->Frame1, &drop);
    EXPECT_EQ(w->cboSide->currentText(), "SHORT");
    EXPECT_EQ(w->txtSym->text(), "XYZ");
    // 1000 over 39 is 25.6, cut to 25. 39 times 25 is 975, and the caption still shows the desk's
    // full 1000.
    EXPECT_EQ(w->txtQty->text(), "25") << "1000 over 39 slices";
    EXPECT_EQ(w->txtTotalQty->text(), "975");
    EXPECT_EQ(w->lblTotalQty->text(), "Desk: 1000");
    EXPECT_TRUE(w->lblTotalQty->isVisible());
    EXPECT_EQ(w->cboAcct->currentText(), "DEMO1");
    tvltest::SaveScreenshot(w.get(), "spandler_desk_drop");
}

TEST_F(SpandlerWindow, ListsMenusAndTheAboutBox) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Added out of order, so neither sorted result can come from the order of insertion.
    for (const char* t : {"b", "a", "c"}) {
        SliceRow row;
        row.key = t;
        row.col[kSlice] = t;
        w->Engine().book.slices.push_back(row);
    }
    // The rows went straight into the engine's book, so the list has to be told to show them.
    w->ShowBook();
    w->lvPending->header()->sectionClicked(0);
    EXPECT_EQ(w->lvPending->topLevelItem(0)->text(0), "c") << "the first heading click sorts descending";
    // Another column was clicked in between, so coming back starts again with descending order. A
    // second click in a row on the same heading, just below, turns it round and puts "a" on top.
    w->lvPending->header()->sectionClicked(3);
    w->lvPending->header()->sectionClicked(0);
    EXPECT_EQ(w->lvPending->topLevelItem(0)->text(0), "c");
    w->lvPending->header()->sectionClicked(0);
    EXPECT_EQ(w->lvPending->topLevelItem(0)->text(0), "a");

    // A right click on either list shows its pop-up menu.
    w->lvPending->customContextMenuRequested(QPoint(5, 5));
    // The menu must open without holding up the signal's call, or this wait would not be reached.
    ASSERT_TRUE(PumpUntil([&] { return w->mnuPending->isVisible(); }));
    EXPECT_EQ(w->mnuPending->actions().size(), 6);
    // Closed before the next list is tried, since an open pop-up takes the mouse and keyboard.
    w->mnuPending->close();
    w->lvParentOrders->customContextMenuRequested(QPoint(5, 5));
    ASSERT_TRUE(PumpUntil([&] { return w->mnuParentOrders->isVisible(); }));
    w->mnuParentOrders->close();

    // Taken while the quotes still show, as the measure for the shorter window.
    const int tall = w->height();
    w->mnuViewQuotes->trigger();
    EXPECT_LT(w->height(), tall) << "hiding the quotes makes the window shorter";
    EXPECT_FALSE(w->lvQuotes->isVisible());
    EXPECT_FALSE(w->lblQuotes->isVisible());
    w->mnuHelpAbout->trigger();
    // The box opens without blocking the test, which goes on to press a button in it.
    ASSERT_TRUE(w->about);
    EXPECT_EQ(w->about->windowTitle(), "About Spandler");
    EXPECT_EQ(w->about->lblVersion->text(), "Version 1.0.0");
    w->about->cmdSysInfo->click();
    EXPECT_EQ(answers.LastText(), "System Information Is Unavailable At This Time");
    tvltest::SaveScreenshot(w->about, "spandler_about");
}

TEST_F(SpandlerWindow, CloseSavesThePlacementAndTheQuotesTick) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Takes the tick off, which the close has to write as Quotes=0.
    w->mnuViewQuotes->trigger();
    // A minimised window has no place worth restoring, so the close must leave Left out of the
    // file.
    w->showMinimized();
    w->close();
    std::string ini = dir.read("spandle.ini");
    EXPECT_NE(ini.find("Quotes=0"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Left="), std::string::npos) << "a minimised window wrote its place:\n" << ini;

    // The new window is made before the assignment destroys the old one, which is closed by then
    // but still exists while the second start reads the settings.
    w = StartSpandler();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->lvQuotes->isVisible()) << "Quotes = 0 hides the list at the next start";
    EXPECT_FALSE(w->mnuViewQuotes->isChecked());
    w->showNormal();
    // A normal window with a size of its own: this time the close has to write the placement.
    w->setGeometry(40, 50, 700, 560);
    w->close();
    ini = dir.read("spandle.ini");
    EXPECT_NE(ini.find("Maximised=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Width="), std::string::npos) << ini;
}

TEST_F(SpandlerWindow, ExitDropsTheQuotesReleasesItsObjectsAndCloses) {
    ASSERT_NO_FATAL_FAILURE(Start());
    w->mnuExit->trigger();
    EXPECT_FALSE(w->isVisible());
    // The calls cross the bus after the window has gone, so they are waited for and not read at
    // once.
    EXPECT_TRUE(PumpUntil([&] { return zari.Called("TVLQuote.DeregisterAllQuotes"); }));
    // Asked without a name, Objects covers every kind, so one object of any sort left over fails
    // the test.
    EXPECT_TRUE(PumpUntil([&] { return zari.Objects().empty(); })) << zari.Objects().size() << " objects kept";
    EXPECT_NE(dir.read("spandle.ini").find("Quotes=1"), std::string::npos);
}

TEST_F(SpandlerWindow, TheWorkstationsShutdownClosesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(w->isVisible());
    zari.SendShutdown();
    EXPECT_TRUE(PumpUntil([&] { return !w->isVisible(); })) << "the shutdown event did not close the window";
}

// Every object is needed: one the workstation refuses is named and the program ends before its
// database opens.
TEST_F(SpandlerWindow, AWorkstationWithoutTheQuoteObjectEndsTheStartNamingIt) {
    // TVLQuote is the one left out that the message has to name. Start() is not used below because
    // it demands a window, and here none may come.
    zari.offered = {"TVLEvents", "TVLOrder", "TVLApp", "TVLOrderMaint"};
    std::string why;
    ASSERT_TRUE(zari.Start(&why)) << why;
    w = StartSpandler();
    EXPECT_EQ(w, nullptr);
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_NE(answers.LastText().find("Zari's quote object"), std::string::npos) << answers.LastText();
    EXPECT_FALSE(QFile::exists("spandle.db")) << "the database opened after a failed start";
}

// Nothing answers on the bus, so the start already stops at the order-event object, where the test
// above got as far as the quote object. No fixture is used, as it would bring a scripted
// workstation along.
TEST(SpandlerWithoutZari, StartUpNamesTheObjectAndEnds) {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    auto w = StartSpandler();
    EXPECT_EQ(w, nullptr);
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_NE(answers.LastText().find("order-event"), std::string::npos) << answers.LastText();
    EXPECT_EQ(answers.Boxes()[0].caption, "Spandler");
    EXPECT_FALSE(QFile::exists("spandle.db")) << "the database opened after a failed start";
}

TEST_F(SpandlerWindow, SendSlicesTheOrderAndTheEditorAndSettingsOpenFromTheLists) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A double-click on the start time makes it now, so a timed slicing passes the start check.
    QWidget* inner = w->dtTime->findChild<QLineEdit*>();
    ASSERT_NE(inner, nullptr);
    // The click goes to the line edit inside the date field, which is the widget that receives it
    // on screen.
    QTest::mouseDClick(inner, Qt::LeftButton, {}, inner->rect().center());
    // Two seconds allow for the time between the click and this reading of the clock.
    EXPECT_LE(std::abs(w->dtTime->dateTime().secsTo(QDateTime::currentDateTime())), 2);
    w->dtTime->setDateTime(w->dtTime->dateTime().addSecs(600)); // nothing is due while the test looks
    w->cboSide->lineEdit()->setFocus();
    QTest::keyClick(w->cboSide->lineEdit(), Qt::Key_S);
    EXPECT_EQ(w->cboSide->currentText(), "SELL");
    QTest::keyClicks(w->txtQty, "100");
    w->txtSym->setFocus();
    // Typed in lower case, the symbol becomes XYZ, as the registered quote shows further down.
    QTest::keyClicks(w->txtSym, "xyz");
    w->cboPrice->lineEdit()->setFocus();
    w->cboPrice->lineEdit()->selectAll();
    QTest::keyClick(w->cboPrice->lineEdit(), Qt::Key_M);
    w->cboDest->setFocus();
    QTest::keyClicks(w->cboDest->lineEdit(), "NYSE");
    QTest::keyClicks(w->cboAcct->lineEdit(), "ACC1");
    // 20 minutes at the default interval of 10. The end is set from the start, so it moves along
    // with the 600 seconds added above.
    w->dtEndTime->setDateTime(w->dtTime->dateTime().addSecs(20 * 60)); // two slices of the default 10 minutes
    EXPECT_EQ(w->txtSlices->text(), "2");
    w->txtSlices->setFocus();
    w->txtSlices->selectAll();
    QTest::keyClicks(w->txtSlices, "3");
    EXPECT_EQ(w->txtSlices->text(), "3") << "typing replaces the selected count";
    // Back to 2, the count that the pending list has to show after Send.
    w->txtSlices->selectAll();
    QTest::keyClicks(w->txtSlices, "2");
    w->cboExpAct->lineEdit()->selectAll();
    QTest::keyClick(w->cboExpAct->lineEdit(), Qt::Key_X);
    w->cmdSend->click();
    ASSERT_EQ(w->lvPending->topLevelItemCount(), 2) << answers.LastText();
    EXPECT_TRUE(zari.Called("TVLQuote.RegisterQuote XYZ *"));
    EXPECT_EQ(w->lvParentOrders->topLevelItem(0)->text(kPStatus), "New");

    // The editor from the pop-up menu; a new quantity is saved and the leaves stay as they were.
    const QString leaves = w->lvPending->topLevelItem(1)->text(kLvsQty);
    // The menu command works on the current row, so the selection comes first.
    w->lvPending->setCurrentItem(w->lvPending->topLevelItem(1));
    w->mnuEditSlice->trigger();
    ASSERT_TRUE(w->editSlice);
    w->editSlice->txtQty->setText("40");
    w->editSlice->cmdSave->click();
    // The editor closes itself after Save, and the pointer turns null once events have run.
    EXPECT_TRUE(PumpUntil([&] { return !w->editSlice; }));
    EXPECT_EQ(w->lvPending->topLevelItem(1)->text(kSliceQty), "40");
    EXPECT_EQ(w->lvPending->topLevelItem(1)->text(kLvsQty), leaves);
    // With nothing selected the editor closes at once.
    w->lvPending->clearSelection();
    w->mnuEditSlice->trigger();
    EXPECT_TRUE(PumpUntil([&] { return !w->editSlice; }));

    // "Delete All Pending Slices" takes the unsent slices; the parent rolls up to nothing left.
    for (QAction* a : w->mnuPending->actions())
        if (a->text() == "Delete All Pending Slices")
            a->trigger();
    // The loop above finds the action by its text and does not check that it found one; a renamed
    // entry would show here as two slices still listed.
    EXPECT_EQ(w->lvPending->topLevelItemCount(), 0);
    // None of the slices was sent, so with nothing left the parent ends as Canceled.
    EXPECT_EQ(w->lvParentOrders->topLevelItem(0)->text(kPStatus), "Canceled");
}
