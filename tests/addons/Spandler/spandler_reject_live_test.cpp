// An ASAP order of three slices whose first the venue rejects, from Spandler's own start-up against
// Zari and TvlTestServer started as programs: the rejection shows on the slice and the parent keeps
// waiting on it, so the other two are not sent one after another into the same refusal.
#include "addons/Spandler/core/SliceBook.h"
#include "tests/addons/Spandler/support/SpandlerLiveOrders.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tvl::spandler;
using tvltest::PumpUntil;

TEST_F(SpandlerLiveOrders, ARejectedSliceHoldsTheRestOfItsAsapParent) {
    // The test server takes every order in this symbol and then has it refused at the venue.
    w->cboSide->lineEdit()->setFocus();
    QTest::keyClick(w->cboSide->lineEdit(), Qt::Key_B);
    QTest::keyClicks(w->txtQty, "100");
    w->txtSym->setFocus();
    QTest::keyClicks(w->txtSym, "vrej");
    w->cboPrice->lineEdit()->setFocus();
    w->cboPrice->lineEdit()->selectAll();
    QTest::keyClicks(w->cboPrice->lineEdit(), "10.00");
    if (w->cboDest->currentText().isEmpty())
        QTest::keyClicks(w->cboDest->lineEdit(), "NYSE");
    TypeAsapSlices("3");
    w->cboExpAct->lineEdit()->selectAll();
    QTest::keyClick(w->cboExpAct->lineEdit(), Qt::Key_N);
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    ASSERT_EQ(w->lvParentOrders->topLevelItemCount(), 1) << answers.LastText();
    ASSERT_EQ(w->lvPending->topLevelItemCount(), 3);

    auto onTheWire = [&] {
        int n = 0;
        for (const auto& frame : live.ServerOrders())
            n += frame.find("~27=3~") != std::string::npos && frame.find("VREJ") != std::string::npos;
        return n;
    };
    QTreeWidgetItem* first = w->lvPending->topLevelItem(0);
    ASSERT_TRUE(PumpUntil([&] { return first->text(kStatus) == "Rejected"; }, 15000))
        << "slice 1: " << first->text(kStatus).toStdString() << "; last box: " << answers.LastText();
    // Four ticks of the engine at least: before, each would have sent the next slice.
    QTest::qWait(2500);
    EXPECT_EQ(onTheWire(), 1) << "a rejected slice released its parent";
    EXPECT_EQ(w->lvPending->topLevelItem(1)->text(kStatus), "Pending");
    EXPECT_EQ(w->lvPending->topLevelItem(2)->text(kStatus), "Pending");
    EXPECT_EQ(w->lvParentOrders->topLevelItem(0)->text(kPWorkingOrder), "1");
    tvltest::SaveScreenshot(w.get(), "spandler_live_rejected_slice");
    w->close();
}

// A slice the server refuses outright (a short sale in the cash account): no update of the order
// ever comes, only the workstation's reject event, and the slice ends "Rejected" with nothing left
// instead of staying "New" (and its parent "New" with leaves that will never trade).
TEST_F(SpandlerLiveOrders, ASliceTheServerRefusesOutrightEndsRejected) {
    w->cboSide->lineEdit()->setFocus();
    QTest::keyClick(w->cboSide->lineEdit(), Qt::Key_T);
    ASSERT_EQ(w->cboSide->currentText(), "SHORT");
    QTest::keyClicks(w->txtQty, "100");
    w->txtSym->setFocus();
    QTest::keyClicks(w->txtSym, "xyz");
    w->cboPrice->lineEdit()->setFocus();
    w->cboPrice->lineEdit()->selectAll();
    QTest::keyClicks(w->cboPrice->lineEdit(), "500.00");
    if (w->cboDest->currentText().isEmpty())
        QTest::keyClicks(w->cboDest->lineEdit(), "NYSE");
    w->cboAcct->lineEdit()->setFocus();
    w->cboAcct->lineEdit()->selectAll();
    QTest::keyClicks(w->cboAcct->lineEdit(), "DEMO-CASH");
    ASSERT_EQ(w->cboAcct->currentText(), "DEMO-CASH");
    TypeAsapSlices("2");
    w->cboExpAct->lineEdit()->selectAll();
    QTest::keyClick(w->cboExpAct->lineEdit(), Qt::Key_N);
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    ASSERT_EQ(w->lvPending->topLevelItemCount(), 2) << answers.LastText();

    auto onTheWire = [&] {
        int n = 0;
        for (const auto& frame : live.ServerOrders())
            n += frame.find("~27=3~") != std::string::npos && frame.find("S-DEMO-CASH-") != std::string::npos;
        return n;
    };
    ASSERT_TRUE(PumpUntil([&] { return onTheWire() == 1; }, 15000)) << "last box: " << answers.LastText();
    QTreeWidgetItem* first = w->lvPending->topLevelItem(0);
    EXPECT_TRUE(PumpUntil([&] { return first->text(kStatus) == "Rejected"; }, 10000))
        << "slice 1: " << first->text(kStatus).toStdString() << "; last box: " << answers.LastText();
    EXPECT_EQ(first->text(kLvsQty), "0");
    QTreeWidgetItem* parent = w->lvParentOrders->topLevelItem(0);
    EXPECT_EQ(parent->text(kPLvsQty), "100") << "the refused slice's leaves still count";
    // The parent still waits: the second slice does not go into the same refusal.
    QTest::qWait(1500);
    EXPECT_EQ(onTheWire(), 1);
    EXPECT_EQ(w->lvPending->topLevelItem(1)->text(kStatus), "Pending");
    tvltest::SaveScreenshot(w.get(), "spandler_live_refused_slice");
    w->close();
}
