// Bundlex as a new trader meets it: an empty first start whose account box still shows its prompt,
// lines pasted from a spreadsheet, the basket saved under a name, File > Exit and a second start.
#include "addons/Bundlex/ui/BundlexStart.h"
#include "addons/Bundlex/ui/frmSaveAs.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Bundlex/support/BundlexLiveStart.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tvl::bundlex;
using tvltest::PumpUntil;
using BundlexFirstStart = BundlexLiveStart;

// The prompt in the account box is not an account: leaving the box stores nothing, a send with it
// asks for an account and sends nothing, and the next start lists no such account.
TEST_F(BundlexFirstStart, AccountPromptIsNeverStoredNorSentAndABasketOutlivesARestart) {
    EXPECT_EQ(w->cboAccount->currentText(), "Please Select Account");

    // The trader clicks into the stock list, which takes the focus from the account box, and pastes.
    w->cboAccount->setFocus();
    QApplication::clipboard()->setText("AAPL\t100\nGE\t200\tisld\n");
    QTest::mouseClick(w->lvStocks->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(w->lvStocks, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    EXPECT_EQ(w->cboAccount->count(), 0) << w->cboAccount->itemText(0).toStdString();
    for (int row = 0; row < 2; ++row) {
        QTreeWidgetItem* line = w->lvStocks->topLevelItem(row);
        EXPECT_TRUE(PumpUntil([&] { return line->text(kColLast).toDouble() > 0; }, 10000)) << "no quote on row " << row;
    }

    // BUY LAST with the prompt still showing.
    answers.Clear();
    QTest::mouseClick(w->cmdExecuteBasket[2], Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "Please choose an account to use.");
    QTest::qWait(300);
    EXPECT_TRUE(live.ServerOrders().empty()) << live.ServerOrders().front();

    // Save As "Mine", then File > Exit.
    QTimer::singleShot(200, [&] {
        auto* d = qobject_cast<frmSaveAs*>(QApplication::activeModalWidget());
        if (!d)
            return;
        QTest::keyClicks(d->txtBasketName, "Mine");
        QTest::keyClicks(d->txtButtonName, "MINE");
        QTest::mouseClick(d->buttonSave, Qt::LeftButton);
    });
    w->mnuFileSaveAs->trigger();
    EXPECT_EQ(w->labelName->text(), "Mine");
    w->mnuExit->trigger();
    EXPECT_TRUE(PumpUntil([&] { return !w->isVisible(); }));
    w.reset();

    w = StartBundlex();
    ASSERT_NE(w, nullptr) << answers.LastText();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->cboAccount->findText("PLEASE SELECT ACCOUNT", Qt::MatchFixedString), -1);
    EXPECT_EQ(w->cboAccount->count(), 0);
    ASSERT_EQ(w->lstBaskets->count(), 1);
    QTest::mouseClick(w->lstBaskets->viewport(), Qt::LeftButton, {},
                      w->lstBaskets->visualItemRect(w->lstBaskets->item(0)).center());
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    EXPECT_EQ(w->lvStocks->topLevelItem(1)->text(kColDest), "ISLD");
    EXPECT_EQ(w->lvStocks->topLevelItem(1)->text(kColBsktQty), "200");
    QTreeWidgetItem* line = w->lvStocks->topLevelItem(0);
    EXPECT_TRUE(PumpUntil([&] { return line->text(kColLast).toDouble() > 0; }, 10000));
    tvltest::SaveScreenshot(w.get(), "bundlex_second_start_loaded");
}

// Every caption of the main window reads whole in this desktop's face ("Current Basket:", not
// "Current Baske").
TEST_F(BundlexFirstStart, EveryCaptionOfTheMainWindowReadsWhole) {
    int captions = 0;
    for (QLabel* lab : w->centralWidget()->findChildren<QLabel*>()) {
        if (lab->text().isEmpty() || lab == w->labelName)
            continue;
        ++captions;
        EXPECT_LE(lab->fontMetrics().horizontalAdvance(lab->text()), lab->contentsRect().width())
            << "cut: \"" << lab->text().toStdString() << "\"";
    }
    EXPECT_GE(captions, 6);
    tvltest::SaveScreenshot(w.get(), "bundlex_first_start_captions");
}
