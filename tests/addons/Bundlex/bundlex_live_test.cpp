// Bundlex from its own start-up against Zari and TvlTestServer started as programs: a stored basket
// loaded from its quick-load button, the account typed as a trader does, BUY LAST sending one order
// per checked line to the server with its batch and client order ids, and Zari's exit ending it,
// also while a dialog of its window is open.
#include "addons/Bundlex/ui/BundlexStart.h"
#include "addons/Bundlex/ui/SymbolBox.h"
#include "addons/Bundlex/ui/frmAddStockMain.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Bundlex/support/BundlexLiveStart.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tvl::bundlex;
using tvltest::PumpUntil;

TEST(BundlexLive, LoadsAStoredBasketAndSendsItThroughZari) {
    tvltest::LiveWorkstation live;
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDOK};

    // First start: the database is made; a basket is stored on the first quick-load button.
    auto w = StartBundlex();
    ASSERT_NE(w, nullptr) << answers.LastText();
    for (const auto& box : answers.Boxes())
        std::printf("first start told: %s | %s\n", box.caption.c_str(), box.text.c_str());
    EXPECT_EQ(w->windowTitle(), "Tarvelle Basket Add-On");
    EXPECT_TRUE(w->Zari().EventsPath().startsWith("/org/tarvelle/Zari/TVLEvents/"));
    {
        BasketDb& db = w->Core().m_DB;
        db.InsertBasket("Tech", "TECH", 1);
        const auto num = db.BasketNumOf("Tech");
        ASSERT_TRUE(num.has_value());
        db.InsertDetail(*num, "IBM", 100, "nyse");
        db.InsertDetail(*num, "MSFT", 250, "NYSE");
    }
    w->close();
    w.reset();

    w = StartBundlex();
    ASSERT_NE(w, nullptr) << answers.LastText();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->cmdLoad[1]->text(), "TECH");
    ASSERT_EQ(w->lstBaskets->count(), 1);
    QTest::mouseClick(w->cmdLoad[1], Qt::LeftButton);
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    EXPECT_EQ(w->labelName->text(), "TECH");
    EXPECT_EQ(w->lvStocks->topLevelItem(1)->text(kColTotQty), w->Settings().Settings.g_nRound == 100 ? "300" : "250");
    EXPECT_EQ(w->lvStocks->topLevelItem(0)->text(kColDest), "NYSE");
    EXPECT_EQ(w->lvStocks->topLevelItem(0)->text(kColTif), "DAY");

    // The account typed in lower case and left with Tab is stored upper-cased.
    QTest::mouseClick(w->cboAccount, Qt::LeftButton);
    w->cboAccount->lineEdit()->selectAll();
    QTest::keyClicks(w->cboAccount, "demo-margin");
    QTest::keyClick(w->cboAccount, Qt::Key_Tab);
    EXPECT_EQ(w->cboAccount->currentText(), "DEMO-MARGIN");
    ASSERT_EQ(w->cboAccount->findText("demo-margin", Qt::MatchCaseSensitive), -1);

    // Quotes: the server's snapshots reach both lines' prices through Zari's quote object.
    EXPECT_TRUE(w->Zari().QuotePath().startsWith("/org/tarvelle/Zari/TVLQuote/")) << w->Zari().QuotePath().toStdString();
    for (int row = 0; row < 2; ++row) {
        QTreeWidgetItem* line = w->lvStocks->topLevelItem(row);
        ASSERT_TRUE(PumpUntil([&] { return line->text(kColLast).toDouble() > 0; }, 10000)) << row;
        EXPECT_GT(line->text(kColBid).toDouble(), 0) << row;
        EXPECT_GE(line->text(kColAsk).toDouble(), line->text(kColBid).toDouble()) << row;
    }
    tvltest::SaveScreenshot(w.get(), "bundlex_live_quotes");

    // BUY LAST: one order per checked line, in the server's order log.
    answers.Clear();
    const auto before = live.ServerOrders().size();
    QTest::mouseClick(w->cmdExecuteBasket[2], Qt::LeftButton);
    ASSERT_TRUE(PumpUntil([&] { return live.ServerOrders().size() >= before + 2; }, 10000))
        << "sent " << live.ServerOrders().size() - before << "; " << answers.LastText();
    EXPECT_EQ(answers.Count(), 0u) << answers.LastText();
    const auto orders = live.ServerOrders();
    for (const auto& o : orders)
        std::printf("server order: %s\n", o.c_str());
    const std::string day = QDate::currentDate().toString("yyyyMMdd").toStdString();
    const int basketNum = 1;
    const std::string batch = "TECH-" + std::to_string(basketNum) + "-/bskt";
    EXPECT_EQ(CountLinesWith(orders, batch), 2) << orders.back();
    EXPECT_EQ(CountLinesWith(orders, "DEMO-MARGIN-" + day + "-" + std::to_string(basketNum) + "-1"), 1) << orders.back();
    EXPECT_EQ(CountLinesWith(orders, "DEMO-MARGIN-" + day + "-" + std::to_string(basketNum) + "-2"), 1) << orders.back();
    EXPECT_EQ(CountLinesWith(orders, "MSFT"), 1);
    {
        QSqlQuery q(QSqlDatabase::database(QString::fromStdString(w->Core().m_DB.ConnectionName())));
        ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM tblOrders"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 2) << "each accepted order enters the ledger";
    }
    EXPECT_NE(live.dir.read("basket.ini").find("BasketNum=" + std::to_string(basketNum + 1)), std::string::npos);
    tvltest::SaveScreenshot(w.get(), "bundlex_live_basket_sent");

    // Rows copied from a spreadsheet, pasted with Ctrl+V (this clipboard's bare line feeds): a new
    // unsaved basket replaces the sent one.
    QApplication::clipboard()->setText("AAPL\t100\nGE\t200\tisld\n");
    QTest::mouseClick(w->lvStocks->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(w->lvStocks, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    EXPECT_EQ(w->lvStocks->topLevelItem(0)->text(kColSymbol), "AAPL");
    EXPECT_EQ(w->lvStocks->topLevelItem(0)->text(kColDest), "ARCA");
    EXPECT_EQ(w->lvStocks->topLevelItem(1)->text(kColDest), "ISLD");
    EXPECT_EQ(w->lvStocks->topLevelItem(1)->text(kColTotQty), "200");
    EXPECT_EQ(w->labelName->text(), "Basket");
    EXPECT_EQ(w->Core().g_nBasketNum, -1);
    tvltest::SaveScreenshot(w.get(), "bundlex_live_pasted");

    // Zari's exit ends Bundlex.
    ASSERT_TRUE(live.StopZari()) << "Zari did not end on SIGTERM";
    EXPECT_TRUE(PumpUntil([&] { return !w->isVisible(); }, 8000)) << "Bundlex outlived Zari";
}

// Zari's exit ends Bundlex also while a dialog of its main window is open ("Add Stock" waits for the
// trader): the dialog closes with the window, so no window of a Bundlex without Zari is left.
TEST_F(BundlexLiveStart, ZarisExitClosesADialogLeftOpen) {

    bool stopped = false, dialogClosed = false, dialogSeen = false;
    QTimer::singleShot(0, [&] {
        QDialog* open = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<frmAddStockMain*>(top); d && d->isVisible())
                open = d;
        dialogSeen = open != nullptr;
        if (!open)
            return;
        QPointer<QDialog> dialog(open);
        stopped = live.StopZari();
        dialogClosed = PumpUntil([&] { return !dialog || !dialog->isVisible(); }, 8000);
        if (dialog && dialog->isVisible())
            dialog->reject(); // the test's own way out
    });
    w->mnuAddStock->trigger(); // "Add Stock" is modal: this returns when it closed
    ASSERT_TRUE(dialogSeen);
    ASSERT_TRUE(stopped) << "Zari did not end on SIGTERM";
    EXPECT_TRUE(dialogClosed) << "\"Add Stock\" stayed open after Zari ended";
    EXPECT_FALSE(w->isVisible());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible()) << "left open: " << top->windowTitle().toStdString();
}

// "Add Stock" lists the enabled destinations as the database keeps them, the first one chosen,
// appends the line to the working list and stays open, its symbol box emptied for the next.
TEST_F(BundlexLiveStart, AddStockListsTheDestinationsAsStoredAndStaysOpenForTheNext) {
    QStringList dests;
    QString chosen;
    bool symbolEmptiedAndFocused = false;
    QTimer::singleShot(0, [&] {
        frmAddStockMain* d = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmAddStockMain*>(top); f && f->isVisible())
                d = f;
        ASSERT_NE(d, nullptr);
        for (int i = 0; i < d->cboDest->count(); ++i)
            dests << d->cboDest->itemText(i);
        chosen = d->cboDest->currentText();
        QTest::keyClicks(d->txtSymbol, "ibm");
        d->txtQuantity->selectAll();
        QTest::keyClicks(d->txtQuantity, "100");
        QTest::mouseClick(d->buttonAddStock, Qt::LeftButton);
        symbolEmptiedAndFocused = d->isVisible() && d->txtSymbol->text().isEmpty() && d->txtSymbol->hasFocus();
        QTest::mouseClick(d->buttonCancel, Qt::LeftButton);
    });
    w->mnuAddStock->trigger();
    EXPECT_EQ(dests, (QStringList{"AMEX", "ARCA", "INCA", "INET", "NASDAQ", "NYSE", "NYSE+", "NY/AM"}));
    EXPECT_EQ(chosen, "AMEX");
    EXPECT_TRUE(symbolEmptiedAndFocused);
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 1) << answers.LastText();
    const QTreeWidgetItem* line = w->lvStocks->topLevelItem(0);
    EXPECT_EQ(line->text(0), "IBM");
    EXPECT_EQ(line->text(4), "100");
    EXPECT_EQ(line->text(6), "AMEX");
    EXPECT_EQ(line->text(7), "0");
    EXPECT_EQ(line->text(8), "DAY");
    EXPECT_EQ(line->checkState(0), Qt::Checked);
}
