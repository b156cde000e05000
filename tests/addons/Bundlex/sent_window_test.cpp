// Bundlex's window over the scripted workstation: sent baskets from order events, the reject box,
// the Basket Options menu, the order summary, the File and list menus, and the line dialogs driven
// by keys and clicks as a trader would, with screenshots of each.
#include "addons/Bundlex/ui/BundlexStart.h"
#include "addons/Bundlex/ui/SymbolBox.h"
#include "addons/Bundlex/ui/frmAddStockMain.h"
#include "addons/Bundlex/ui/frmBasketDetails.h"
#include "addons/Bundlex/ui/frmEditItem.h"
#include "addons/Bundlex/ui/frmModify.h"
#include "addons/Bundlex/ui/frmSaveAs.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

using namespace tvl::bundlex;
using tvltest::PumpUntil;

namespace {

// Runs drive on the modal dialog of type D once it is open; the caller then starts what opens it.
template <class D>
void WhenModal(std::function<void(D*)> drive, bool* ran) {
    // Opening a modal dialog blocks the caller in a nested event loop, so the test cannot drive it
    // with code placed after the trigger. This timer keeps firing inside that loop and does the
    // work from there.
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, drive, ran] {
        // The cast gives null while no modal widget is open or when it is of another type, and the
        // timer simply tries again 10 ms later.
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            // Stopped before drive runs, because drive handles events itself and a further tick
            // would drive the same dialog twice. It is deleted later, as this code runs from the
            // timer's own signal.
            poll->stop();
            poll->deleteLater();
            *ran = true;
            // The drive function has to close the dialog in the end; until then the call that
            // opened it does not return.
            drive(d);
        }
    });
    poll->start();
}

structTVLOrderUpdate WindowEvent(int rec, const std::string& memo, const std::string& sym, int qty, int lvs,
                                 int exec = 0, double avg = 0) {
    structTVLOrderUpdate r;
    r.nOrderRecordId = rec;
    r.bstrBatchId = memo;
    // The record id is also the last part of the client order id, so record 13 ends in -3-13. The
    // rejects and the ledger entries below name their orders by that id. The 3 stays the same
    // whatever basket the memo names.
    r.bstrClOrderId = "ACC-20261229-3-" + std::to_string(rec);
    r.bstrAccount = "ACC";
    r.bstrSymbol = sym;
    r.bstrSide = "B";
    r.bstrDestination = "NYSE";
    r.bstrTif = "D";
    r.nQuantity = qty;
    r.nLvsQuantity = lvs;
    r.nCumExecQuantity = exec;
    r.fAvgExecPrice = avg;
    r.fLmtPrice = 20;
    // The time part is 15:30:00, which the list shows as 03:30:00 PM.
    r.bstrOrderTime = "20261229153000";
    return r;
}

} // namespace

// Members are destroyed in reverse order, so the window goes first, while the scripted
// workstation, the box answers and the work directory still exist. Keep the window last when
// adding members.
struct SentBasketWindow : ::testing::Test {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    tvltest::ScriptedZari zari;
    std::unique_ptr<frmMain> w;

    // The workstation has to be running before Bundlex starts. A failed ASSERT leaves just this
    // helper, not the test, so callers wrap it in ASSERT_NO_FATAL_FAILURE; the other helpers with
    // ASSERTs are called the same way.
    void Start() {
        std::string why;
        ASSERT_TRUE(zari.Start(&why)) << why;
        w = StartBundlex();
        ASSERT_NE(w, nullptr) << answers.LastText();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void SendTwoBaskets() {
        zari.SendOrderUpdate(WindowEvent(11, "Tech-3-/bskt", "IBM", 100, 100));
        zari.SendOrderUpdate(WindowEvent(12, "Tech-3-/bskt", "GE", 200, 150, 50, 20));
        // The name itself has a dash: "Fund-A-4-/bskt" must be read from its end, giving basket 4
        // with the name Fund-A.
        zari.SendOrderUpdate(WindowEvent(13, "Fund-A-4-/bskt", "MSFT", 300, 300));
        // This memo does not have the basket form, so the order makes no row: four events, two
        // baskets.
        zari.SendOrderUpdate(WindowEvent(14, "typed in Zari", "AA", 5, 5));
        ASSERT_TRUE(PumpUntil([&] { return w->lvBaskets->topLevelItemCount() == 2; }, 3000));
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> out;
        for (const auto& b : answers.Boxes())
            out.push_back(b.caption);
        return out;
    }
    // Writes two baskets straight to the database, then reloads the list and opens Tech with a
    // click. Alpha is entry 0 and Tech entry 1, and the tests that use this rely on those places
    // and on IBM being Tech's first line.
    void StoredBasket() {
        BasketDb& db = w->Core().m_DB;
        db.InsertBasket("Alpha", "ALPHA", 0);
        db.InsertBasket("Tech", "TECH", 0);
        // The basket must be stored first, since its number is looked up by name and the optional
        // is dereferenced unchecked.
        db.InsertDetail(*db.BasketNumOf("Tech"), "IBM", 100, "NYSE");
        db.InsertDetail(*db.BasketNumOf("Tech"), "GE", 50, "ARCA");
        w->LoadBasketList();
        ASSERT_EQ(w->lstBaskets->count(), 2);
        QListWidgetItem* tech = w->lstBaskets->item(1);
        // The item's rectangle is in viewport coordinates, so the click goes to the viewport and
        // not to the list widget.
        QTest::mouseClick(w->lstBaskets->viewport(), Qt::LeftButton, {}, w->lstBaskets->visualItemRect(tech).center());
        ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    }
};

TEST_F(SentBasketWindow, OrderEventsBecomeRowsNewestFirstAndRejectsOneBox) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SendTwoBaskets());
    QTreeWidgetItem* top = w->lvBaskets->topLevelItem(0);
    EXPECT_EQ(top->text(0), "4");
    EXPECT_EQ(top->text(1), "Fund-A");
    EXPECT_EQ(top->text(2), "03:30:00 PM");
    QTreeWidgetItem* tech = w->lvBaskets->topLevelItem(1);
    EXPECT_EQ(tech->text(3), "2");
    EXPECT_EQ(tech->text(7), "50");
    // Value is executed quantity times average price: GE's 50 x 20 = 1000.00, with nothing
    // executed yet for IBM.
    EXPECT_EQ(tech->text(8), "1000.00");
    EXPECT_EQ(tech->text(10), "16.67"); // 1000 of 1000 + 100 x 20 + 150 x 20
    EXPECT_EQ(tech->text(12), "Buy");
    // The totals cover both baskets: ordered 100 + 200 + 300 = 600, still open 100 + 150 + 300 =
    // 550, executed 50. The 5 shares typed in Zari are in none of them.
    EXPECT_EQ(w->StatusValue(4), "600");
    EXPECT_EQ(w->StatusValue(6), "550");
    EXPECT_EQ(w->StatusValue(8), "50");
    // Number, name and side left; time and counts centred; money, percentage and index right, in the
    // heading as in the cells.
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, centre = Qt::AlignHCenter | Qt::AlignVCenter,
                        right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment designed[13] = {left,   left,   centre, centre, centre, centre, centre,
                                        centre, right,  right,  right,  right,  left};
    for (int c = 0; c < 13; ++c) {
        EXPECT_EQ(tech->textAlignment(c), designed[c].toInt()) << "column " << c + 1;
        EXPECT_EQ(w->lvBaskets->headerItem()->textAlignment(c), designed[c].toInt()) << "heading " << c + 1;
    }

    // A later fill updates its row in place; the selection stays on its basket.
    w->lvBaskets->setCurrentItem(tech);
    // Record 11 is already known, so the other memo in this event is not used: the order stays in
    // basket 3, whose executed count goes from 50 to 100 + 50 = 150.
    zari.SendOrderUpdate(WindowEvent(11, "ignored-9-/bskt", "IBM", 100, 0, 100, 21));
    // The row is fetched anew on every pass instead of through the earlier pointer, which is not
    // valid any more if the list has been rebuilt.
    ASSERT_TRUE(PumpUntil([&] { return w->lvBaskets->topLevelItem(1)->text(7) == "150"; }, 3000));
    EXPECT_EQ(w->lvBaskets->currentItem()->text(0), "3");
    tvltest::SaveScreenshot(w.get(), "bundlex_sent_baskets");

    // Two rejects within a second: one box of two lines.
    answers.Clear();
    structTVLOrderReject r;
    r.bstrClOrderId = "ACC-20261229-3-13";
    r.bstrSymbol = "MSFT";
    r.nQuantity = 300;
    r.bstrDestination = "NYSE";
    r.nRejectReason = 4;
    zari.SendOrderReject(r);
    // Same client order id but another symbol: the box text takes its symbol from the reject
    // event, not from the tracked order.
    r.bstrSymbol = "XYZ";
    zari.SendOrderReject(r);
    ASSERT_TRUE(PumpUntil([&] { return answers.Count() > 0; }, 3000));
    // The wait is longer than the second in which rejects are gathered, so a second box would have
    // shown up before the count is checked.
    QTest::qWait(1200);
    ASSERT_EQ(answers.Count(), 1u) << answers.LastText();
    EXPECT_EQ(answers.Boxes()[0].caption, "Rejection Notification");
    EXPECT_EQ(answers.LastText(), "Order: MSFT 300 NYSE was rejected. Code:  4\r\n"
                                  "Order: XYZ 300 NYSE was rejected. Code:  4\r\n");
    // The reject closes the tracked order: its 300 open shares become 0.
    EXPECT_EQ(w->Tracker().Find(13)->m_nLvsQuantity, 0);
}

TEST_F(SentBasketWindow, BasketOptionsCancelAndTheOrderSummary) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The menu sets its entries in this signal. Sending it by hand runs that code without opening
    // a popup, which would wait for input.
    emit w->mnuBskOpt->aboutToShow();
    EXPECT_FALSE(w->mnuCxlSel->isEnabled()) << "nothing sent yet";
    ASSERT_NO_FATAL_FAILURE(SendTwoBaskets());
    emit w->mnuBskOpt->aboutToShow();
    EXPECT_TRUE(w->mnuModifySelected->isEnabled());
    EXPECT_FALSE(w->mnuViewSelected->isVisible());

    // Row 1 is basket 3, which holds records 11 and 12. Record 13 is in the other basket and must
    // not be cancelled.
    w->lvBaskets->setCurrentItem(w->lvBaskets->topLevelItem(1));
    w->mnuCxlSel->trigger();
    EXPECT_TRUE(PumpUntil([&] { return zari.Called("TVLOrderMaint.CancelOrder ACC 11  ") &&
                                       zari.Called("TVLOrderMaint.CancelOrder ACC 12  "); }));
    EXPECT_FALSE(zari.Called("TVLOrderMaint.CancelOrder ACC 13  "));
    // The first trigger left no open order in this basket, so the same entry now gives a message
    // instead of cancel calls.
    w->mnuCxlSel->trigger();
    EXPECT_EQ(answers.LastText(), "That basket does not contain any open orders.");

    // The order summary of a basket whose orders are in today's ledger.
    const std::string today = QDate::currentDate().toString("yyyyMMdd").toStdString();
    // The ids equal those of the events for records 11 and 12, which lets the summary show live
    // counts from the tracker beside the stored orders.
    w->Core().m_DB.AddOrderToDb("ACC-20261229-3-11", 3, "ACC", "IBM", "B", "NYSE", 20.f, 100, "Tech", "D");
    w->Core().m_DB.AddOrderToDb("ACC-20261229-3-12", 3, "ACC", "GE", "B", "NYSE", 20.f, 200, "Tech", "D");
    w->mnuViewSelected->trigger();
    ASSERT_EQ(w->SummaryWindows().size(), 1u);
    frmBasketDetails* summary = w->SummaryWindows()[0];
    EXPECT_EQ(summary->windowTitle(), "Order Summary: 3-Tech");
    ASSERT_EQ(summary->tblOrders->topLevelItemCount(), 2);
    // Row 1 is GE: 150 of its 200 were open until the cancel and 50 were executed, so it shows 0
    // and 50.
    EXPECT_EQ(summary->tblOrders->topLevelItem(1)->text(5), "0") << "leaves of the tracked order, cancelled";
    EXPECT_EQ(summary->tblOrders->topLevelItem(1)->text(6), "50");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(summary));
    tvltest::SaveScreenshot(summary, "bundlex_order_summary");
    w->mnuViewSelected->trigger();
    EXPECT_EQ(w->SummaryWindows().size(), 1u) << "the open one is brought forward";
    (void)today;
}

TEST_F(SentBasketWindow, ModifyBasketDialogSendsItsChoice) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SendTwoBaskets());
    // Row 0 is Fund-A with its one order, record 13 for MSFT.
    w->lvBaskets->setCurrentItem(w->lvBaskets->topLevelItem(0));
    bool ran = false;
    // Set up before the trigger further down, which does not return until the dialog has closed.
    WhenModal<frmModify>(
        [](frmModify* d) {
            EXPECT_EQ(d->windowTitle(), "Modify Basket");
            EXPECT_FALSE(d->txtModifier->isEnabled()) << "Market chosen first";
            d->cboChangeTo->setCurrentIndex(d->cboChangeTo->findText("Ask"));
            EXPECT_TRUE(d->txtModifier->isEnabled());
            for (int i = 0; i < 5; ++i)
                QTest::mouseClick(d->UpDownMod[0], Qt::LeftButton);
            EXPECT_EQ(d->txtModifier->text(), "0.05");
            // Selecting everything first makes the typed 0.25 replace the 0.05 instead of being
            // added to it.
            d->txtModifier->selectAll();
            QTest::keyClicks(d->txtModifier, "0.25");
            tvltest::SaveScreenshot(d, "bundlex_modify_basket");
            // Return in the field accepts the dialog, which ends its event loop and lets the
            // trigger return.
            QTest::keyClick(d->txtModifier, Qt::Key_Return);
        },
        &ran);
    w->mnuModifySelected->trigger();
    EXPECT_TRUE(ran);
    // No ask was ever received for MSFT: the order is kept and listed.
    ASSERT_GE(answers.Count(), 1u);
    EXPECT_EQ(answers.Boxes().back().caption, "Submit Order Error");
    EXPECT_NE(answers.LastText().find("MSFT 300 NYSE"), std::string::npos) << answers.LastText();
    // The order is neither cancelled nor changed when its new price cannot be worked out: all 300
    // stay open and no cancel call goes out.
    EXPECT_EQ(w->Tracker().Find(13)->m_nLvsQuantity, 300);
    EXPECT_FALSE(zari.Called("TVLOrderMaint.CancelOrder ACC 13  "));
}

TEST_F(SentBasketWindow, EditStockByKeysOnAStoredBasket) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StoredBasket());
    w->lvStocks->setCurrentItem(w->lvStocks->topLevelItem(0));
    bool ran = false;
    WhenModal<frmEditItem>(
        [](frmEditItem* d) {
            EXPECT_EQ(d->windowTitle(), "Edit Stock");
            EXPECT_EQ(d->txtSym->text(), "IBM");
            EXPECT_EQ(d->cbDest->currentText(), "NYSE");
            EXPECT_EQ(d->cbTif->currentText(), "DAY");
            d->txtSym->clear();
            // Letters typed with Shift stay in lower case, while the plain "dell" below turns into
            // DELL: the symbol field swaps the usual effect of Shift.
            QTest::keyClicks(d->txtSym, "ibm", Qt::ShiftModifier);
            EXPECT_EQ(d->txtSym->text(), "ibm");
            d->txtSym->clear();
            QTest::keyClicks(d->txtSym, "dell");
            EXPECT_EQ(d->txtSym->text(), "DELL");
            // Button 0 steps up and button 1 down, by 0.01: 0.005 becomes 0.015 and 0.02 becomes
            // 0.01. The step up from -0.015 ends at 0, not at -0.005.
            for (auto [from, dir, to] : {std::tuple{"0.005", 0, "0.015"}, {"0.02", 1, "0.01"}, {"-0.015", 0, "0"}}) {
                d->txtMod->setText(from);
                QTest::mouseClick(d->UpDown1[dir], Qt::LeftButton);
                EXPECT_EQ(d->txtMod->text(), to) << from;
            }
            d->txtQty->setText("abc");
            // The message box this opens is answered by the fixture, so the click returns and the
            // dialog can be checked at once.
            QTest::mouseClick(d->cmdOk, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible()) << "a quantity that is no number keeps the dialog open";
            d->txtQty->setText("150");
            tvltest::SaveScreenshot(d, "bundlex_edit_stock");
            QTest::keyClick(d->txtQty, Qt::Key_Return);
        },
        &ran);
    const QPoint at = w->lvStocks->visualItemRect(w->lvStocks->topLevelItem(0)).center();
    // An item view reports a double click just for the item that was pressed before, so a press
    // and release at the same point come first, as with a real mouse.
    QTest::mousePress(w->lvStocks->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(w->lvStocks->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w->lvStocks->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(ran);
    EXPECT_EQ(answers.LastText(), "The quantity must be a whole number.");
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    EXPECT_EQ(w->lvStocks->topLevelItem(0)->text(kColSymbol), "DELL");
    EXPECT_EQ(w->lvStocks->topLevelItem(0)->text(kColBsktQty), "150");
    // The edit has to reach the database as well as the list, since the basket is a stored one.
    EXPECT_EQ(w->Core().m_DB.BasketLines(*w->Core().m_DB.BasketNumOf("Tech"))[0].sym, "DELL");
}

TEST_F(SentBasketWindow, AddStockThenSaveAsWithANameInUse) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Takes the button name TECH, which the Save As dialog below then tries to use again.
    w->Core().m_DB.InsertBasket("Tech", "TECH", 0);
    bool ran = false;
    WhenModal<frmAddStockMain>(
        [this](frmAddStockMain* d) {
            EXPECT_EQ(d->windowTitle(), "Add Stock");
            QTest::keyClicks(d->txtSymbol, "msft");
            EXPECT_EQ(d->txtSymbol->text(), "MSFT");
            d->txtQuantity->clear();
            // The field refuses the letter as it is typed, so "12x" leaves 12.
            QTest::keyClicks(d->txtQuantity, "12x");
            EXPECT_EQ(d->txtQuantity->text(), "12");
            tvltest::SaveScreenshot(d, "bundlex_add_stock");
            // Return adds the line and empties the symbol, but does not close the dialog. The main
            // list already has the line while the dialog is open, so Cancel afterwards does not
            // take it back.
            QTest::keyClick(d->txtSymbol, Qt::Key_Return);
            EXPECT_TRUE(d->isVisible()) << "it stays open for the next stock";
            EXPECT_TRUE(d->txtSymbol->text().isEmpty());
            EXPECT_EQ(w->lvStocks->topLevelItemCount(), 1);
            QTest::mouseClick(d->buttonCancel, Qt::LeftButton);
        },
        &ran);
    w->mnuAddStock->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(w->lvStocks->topLevelItem(0)->text(kColBsktQty), "12");
    // Adding the line also asks the workstation for the symbol's quotes.
    EXPECT_TRUE(zari.Called("TVLQuote.RegisterQuote MSFT *"));

    emit w->mnuFile->aboutToShow();
    EXPECT_TRUE(w->mnuFileSave->isEnabled());
    // Reset, because the flag is still true from the first dialog and the check below would pass
    // even if Save As did not open.
    ran = false;
    WhenModal<frmSaveAs>(
        [this](frmSaveAs* d) {
            QTest::keyClicks(d->txtBasketName, "Mine");
            // The basket name is free and just the button name clashes; one of the two in use is
            // enough to refuse both.
            QTest::keyClicks(d->txtButtonName, "TECH");
            QTest::keyClick(d->txtButtonName, Qt::Key_Return);
            EXPECT_EQ(answers.LastText(), "The basket name or button name you have entered is already in use.");
            EXPECT_TRUE(d->isVisible());
            d->txtButtonName->setText("MINE");
            tvltest::SaveScreenshot(d, "bundlex_save_as");
            QTest::mouseClick(d->buttonSave, Qt::LeftButton);
        },
        &ran);
    w->mnuFileSave->trigger();
    ASSERT_TRUE(ran);
    EXPECT_EQ(w->labelName->text(), "Mine");
    EXPECT_EQ(w->lstBaskets->count(), 2);
    // A basket number above zero marks the shown list as a stored basket, which is also why Save
    // is no longer offered.
    EXPECT_GT(w->Core().g_nBasketNum, 0);
    emit w->mnuFile->aboutToShow();
    EXPECT_FALSE(w->mnuFileSave->isEnabled()) << "a stored basket offers Save As only";
    // The saved line is the stored one: removing it removes its row.
    w->lvStocks->setCurrentItem(w->lvStocks->topLevelItem(0));
    w->mnuRemoveSelected->trigger();
    EXPECT_TRUE(w->Core().m_DB.BasketLines(w->Core().g_nBasketNum).empty());
    EXPECT_EQ(w->lvStocks->topLevelItemCount(), 0);
}

TEST_F(SentBasketWindow, RemovalsOfAStoredBasketAskFirst) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(StoredBasket());
    // Read once at the start, so the line checks below use the same number after the removals.
    const std::int32_t tech = *w->Core().m_DB.BasketNumOf("Tech");
    // Queued before the trigger, because the question is asked and answered inside that call. No
    // and Yes are tried in turn to show that the removal depends on the answer.
    answers.Queue(IDNO);
    w->mnuRemoveAll->trigger();
    EXPECT_EQ(answers.Boxes().back().caption, "Remove All");
    EXPECT_EQ(w->Core().m_DB.BasketLines(tech).size(), 2u) << "No deletes nothing";
    answers.Queue(IDYES);
    w->mnuRemoveAll->trigger();
    EXPECT_TRUE(w->Core().m_DB.BasketLines(tech).empty());
    EXPECT_EQ(w->lstBaskets->count(), 2) << "the basket itself stays";

    // The selected entry's basket goes, even while another basket is shown.
    w->lstBaskets->setCurrentRow(0);
    answers.Queue(IDNO);
    w->mnuRemoveSelectedBasket->trigger();
    EXPECT_TRUE(w->Core().m_DB.BasketNumOf("Alpha").has_value());
    answers.Queue(IDYES);
    w->mnuRemoveSelectedBasket->trigger();
    EXPECT_FALSE(w->Core().m_DB.BasketNumOf("Alpha").has_value());
    ASSERT_EQ(w->lstBaskets->count(), 1);
    EXPECT_EQ(w->labelName->text(), "Tech");
}

TEST_F(SentBasketWindow, RemoveSelectedRenumbersAWorkingList) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The text ends with a line feed; without it the MSFT line would not be used and the list
    // would have two rows.
    ASSERT_TRUE(w->PasteText("IBM\t100\nGE\t200\nMSFT\t300\n"));
    w->lvStocks->setCurrentItem(w->lvStocks->topLevelItem(0));
    w->mnuRemoveSelected->trigger();
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    // Row numbers here count from 1. With IBM gone, GE moves from 2 to 1 and MSFT from 3 to 2, and
    // IBM's entry leaves the map. Stale numbers would send quotes to the wrong lines.
    EXPECT_EQ(w->Stocks().g_cQuoteRows.at("GE")[0].m_nRow, 1);
    EXPECT_EQ(w->Stocks().g_cQuoteRows.at("MSFT")[0].m_nRow, 2);
    EXPECT_EQ(w->Stocks().g_cQuoteRows.count("IBM"), 0u);
}

// While the reject box is open, events go on: the list is rebuilt and a further reject waits for
// the next box instead of opening one inside the first.
TEST_F(SentBasketWindow, TheRejectBoxBlocksNoEvents) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(SendTwoBaskets());
    std::vector<std::string> shown;
    int depth = 0, deepest = 0;
    structTVLOrderReject r;
    r.bstrClOrderId = "ACC-20261229-3-13";
    r.bstrSymbol = "MSFT";
    r.nQuantity = 300;
    r.bstrDestination = "NYSE";
    bool rowSeenWhileOpen = false;
    // Takes the place of the fixture's answers for this test, so that code can run while the box
    // is open. The hook holds references to local variables, so the previous one must be put back
    // before the test ends.
    const MessageBoxHook previous = SetMessageBoxHook([&](const MessageBoxRequest& box) {
        shown.push_back(box.text);
        // Depth goes up on entry and down on return; a box opened within another would bring the
        // deepest value to 2.
        deepest = std::max(deepest, ++depth);
        // Events are sent during the first box only; sending them again from the second would
        // bring a third.
        if (shown.size() == 1) {
            // The box stays up for a while, as a trader reads it; events arrive meanwhile.
            zari.SendOrderUpdate(WindowEvent(15, "New-7-/bskt", "DELL", 10, 10));
            r.bstrSymbol = "LATE";
            zari.SendOrderReject(r);
            // Handling events here acts like the box's own message loop. Basket 7 is the newest,
            // so it shows up in row 0 once the list has been rebuilt.
            rowSeenWhileOpen = PumpUntil([&] { return w->lvBaskets->topLevelItem(0)->text(0) == "7"; }, 3000);
        }
        --depth;
        return IDOK;
    });
    zari.SendOrderReject(r);
    // The LATE reject arrives during the first box and gets its own box after that one has
    // returned, so this waits for two texts.
    EXPECT_TRUE(PumpUntil([&] { return shown.size() == 2; }, 5000));
    SetMessageBoxHook(previous);
    EXPECT_TRUE(rowSeenWhileOpen) << "the list was not rebuilt while the box was open";
    EXPECT_EQ(deepest, 1) << "a box opened inside the box";
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[1].find("LATE"), std::string::npos);
}
