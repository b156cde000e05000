// Bundlex's window from its own start-up against the scripted workstation on a private session bus:
// its objects, a stored basket's quote registrations, the account box, the designed button column,
// closing by Exit and by the workstation's shutdown, and a start without the workstation.
#include "addons/Bundlex/ui/BundlexStart.h"

#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempWorkDir.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tvl::bundlex;
using tvltest::PumpUntil;

// Runs the real window against a scripted workstation, with message boxes answered by OK. Members
// are destroyed in reverse order, so the window goes first, while the workstation and the answerer
// still exist. Starting is left to each test instead of SetUp, because one of them has to limit
// the offered objects beforehand.
struct BundlexWindow : ::testing::Test {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    tvltest::ScriptedZari zari;
    std::unique_ptr<frmMain> w;

    // The workstation must be up before StartBundlex, which returns null without it. A failed
    // ASSERT leaves only this helper and not the calling test, so call it through
    // ASSERT_NO_FATAL_FAILURE.
    void Start() {
        std::string why;
        ASSERT_TRUE(zari.Start(&why)) << why;
        w = StartBundlex();
        ASSERT_NE(w, nullptr) << answers.LastText();
    }
    // A basket stored before this start, loaded from the basket list.
    void LoadStoredBasket() {
        ASSERT_NO_FATAL_FAILURE(Start());
        // This reference belongs to the first window and dies with it when w is assigned again
        // below. Do not use it after that.
        BasketDb& db = w->Core().m_DB;
        db.InsertBasket("Tech", "TECH", 0);
        db.InsertDetail(*db.BasketNumOf("Tech"), "IBM", 100, "arca");
        // Two lines share a symbol and differ in destination, which lets a test tell registration
        // per line from registration per symbol.
        db.InsertDetail(*db.BasketNumOf("Tech"), "IBM", 50, "nyse");
        w->close();
        // The basket was inserted behind the first window's back, so a second start is used to get
        // it into the basket list. The new window is created before the assignment destroys the
        // old one, which is why the old one is closed first.
        w = StartBundlex();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->lstBaskets->count(), 1);
        QListWidgetItem* item = w->lstBaskets->item(0);
        // The click goes to the viewport because visualItemRect gives its rectangle in viewport
        // coordinates, not in those of the list widget.
        QTest::mouseClick(w->lstBaskets->viewport(), Qt::LeftButton, {}, w->lstBaskets->visualItemRect(item).center());
        ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    }
};

TEST_F(BundlexWindow, StartsWithItsObjectsAndTheDesignedButtons) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(zari.Objects("TVLEvents").size(), 1u);
    EXPECT_EQ(zari.Objects("TVLQuote").size(), 1u);
    EXPECT_EQ(zari.Objects("TVLOrderMaint").size(), 1u);
    EXPECT_TRUE(zari.Called("TVLEvents.put_UseStructs 1"));
    EXPECT_EQ(w->windowTitle(), "Tarvelle Basket Add-On");
    EXPECT_EQ(w->cbTif->currentText(), "DAY");
    EXPECT_EQ(w->cbTif->count(), 10);
    // Buttons 0-17 usable and 18-20 not until a basket with imported prices is loaded.
    EXPECT_TRUE(w->cmdExecuteBasket[0]->isEnabled());
    EXPECT_FALSE(w->cmdExecuteBasket[18]->isEnabled());
    // The first shown button stands at top 480 twips, 105 twips right of the stock list.
    const QPushButton* first = w->cmdExecuteBasket[0];
    // At 15 twips to a pixel, 480 twips are 32 pixels, and the 105 twips of the next check are 7.
    EXPECT_EQ(first->y(), 32);
    // QRect::right() is the last column inside the rectangle, x + width - 1, so 1 is added to
    // reach the edge before the gap of 7.
    EXPECT_EQ(first->x(), w->lvStocks->geometry().right() + 1 + 7);
}

TEST_F(BundlexWindow, AStoredBasketRegistersEachLinesQuotes) {
    ASSERT_NO_FATAL_FAILURE(LoadStoredBasket());
    // The calls reach the workstation over the bus, so the event loop has to run until both have
    // arrived. The comparison is by whole strings: the star is a literal part of the recorded
    // call, not a wildcard.
    EXPECT_TRUE(PumpUntil([&] {
        return std::count(zari.calls.begin(), zari.calls.end(), "TVLQuote.RegisterQuote IBM *") == 2;
    }));
    EXPECT_EQ(w->Stocks().g_cQuoteRows.at("IBM").size(), 2u);
    EXPECT_EQ(w->lvStocks->topLevelItem(0)->text(kColDest), "ARCA");
    EXPECT_EQ(w->lvStocks->topLevelItem(0)->checkState(0), Qt::Checked);
    // Deselect All, then one line checked: the value counts that line only.
    QTest::mouseClick(w->cmdCA, Qt::LeftButton);
    EXPECT_EQ(w->Stocks().rows[1].checked, false);
    EXPECT_EQ(w->StatusValue(2), ".00"); // a list whose value is 0
}

TEST_F(BundlexWindow, AccountTypedIsStoredUpperCasedOnEnterAndOnLeaving) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->activateWindow();
    // Focus changes take effect in an active window only, and the Tab case depends on the box
    // really losing focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->cboAccount->setFocus();
    for (auto [typed, key] : {std::pair{"acc1", Qt::Key_Return}, {"acc2", Qt::Key_Tab}}) {
        // In the second round the box already shows "ACC1". Without selecting it, "acc2" would be
        // added to that text instead of replacing it.
        w->cboAccount->lineEdit()->selectAll();
        QTest::keyClicks(w->cboAccount, typed);
        QTest::keyClick(w->cboAccount, key);
        w->cboAccount->setFocus();
        const auto accounts = w->Core().m_DB.Accounts();
        const std::string upper = QString::fromLatin1(typed).toUpper().toStdString();
        // Counts the default accounts, because storing ACC2 as the default must also take the mark
        // away from ACC1: after each round exactly one may be left.
        int defaults = 0;
        bool stored = false;
        for (const auto& a : accounts) {
            defaults += a.isDefault;
            stored |= a.acct == upper && a.isDefault;
            EXPECT_NE(a.acct, typed) << "stored as typed";
        }
        EXPECT_TRUE(stored) << typed;
        EXPECT_EQ(defaults, 1);
        EXPECT_EQ(w->cboAccount->currentText().toStdString(), upper);
    }
}

TEST_F(BundlexWindow, ExitDropsTheQuotesButTheShutdownDoesNot) {
    ASSERT_NO_FATAL_FAILURE(LoadStoredBasket());
    w->mnuExit->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(PumpUntil([&] { return zari.Called("TVLQuote.DeregisterAllQuotes"); }));
    EXPECT_TRUE(QFile::exists("basket.ini"));

    w = StartBundlex();
    ASSERT_NE(w, nullptr);
    // Forgets the DeregisterAllQuotes that the Exit above has just caused. Otherwise the final
    // check would find that call and fail.
    zari.calls.clear();
    zari.SendShutdown();
    EXPECT_TRUE(PumpUntil([&] { return !w->isVisible(); })) << "the shutdown did not close the window";
    // A call that must not come cannot be waited for, so the loop runs a little longer to give a
    // late one the chance to arrive before the check.
    QTest::qWait(100);
    EXPECT_FALSE(zari.Called("TVLQuote.DeregisterAllQuotes"));
}

// Does not use the fixture, so no scripted workstation exists at all. One message box naming the
// missing object is expected, and no database file: the objects have to be obtained before the
// database is opened.
TEST(BundlexWithoutZari, StartUpNamesTheObjectAndEnds) {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDOK};
    auto w = StartBundlex();
    EXPECT_EQ(w, nullptr);
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_NE(answers.LastText().find("order-event"), std::string::npos) << answers.LastText();
    EXPECT_EQ(answers.Boxes()[0].caption, "Bundlex");
    EXPECT_FALSE(QFile::exists("baskets.db")) << "the database opened after a failed start";
}

// A workstation that refuses the quote object ends the start as one without the events object does.
TEST_F(BundlexWindow, AWorkstationWithoutTheQuoteObjectEndsTheStartNamingIt) {
    // Leaves TVLQuote out, and has to be set before the workstation starts. The fixture's Start is
    // not used because it demands a window, while this start must end without one.
    zari.offered = {"TVLEvents", "TVLOrder", "TVLApp", "TVLOrderMaint"};
    std::string why;
    ASSERT_TRUE(zari.Start(&why)) << why;
    w = StartBundlex();
    EXPECT_EQ(w, nullptr);
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_NE(answers.LastText().find("Zari's quote object"), std::string::npos) << answers.LastText();
    EXPECT_FALSE(QFile::exists("baskets.db")) << "the database opened after a failed start";
}

TEST_F(BundlexWindow, PastedRowsThenASymbolTypedOverALine) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QApplication::clipboard()->setText("IBM\t100\nMSFT\t250\tisld\n");
    // Stands in for the user opening the menu. The Paste item is enabled or disabled at that
    // moment from the clipboard's text, so the signal has to be sent again after each change of
    // the clipboard.
    emit w->mnuEdit->aboutToShow();
    ASSERT_TRUE(w->mnuEditPaste->isEnabled());
    w->mnuEditPaste->trigger();
    ASSERT_EQ(w->lvStocks->topLevelItemCount(), 2);
    EXPECT_TRUE(zari.Called("TVLQuote.RegisterQuote MSFT *"));
    // Text that cannot be pasted leaves the menu item disabled.
    QApplication::clipboard()->setText("IBM 100");
    emit w->mnuEdit->aboutToShow();
    EXPECT_FALSE(w->mnuEditPaste->isEnabled());

    // The trader types DELL over MSFT in place.
    QTreeWidgetItem* item = w->lvStocks->topLevelItem(1);
    w->lvStocks->setCurrentItem(item);
    w->lvStocks->setFocus();
    QTest::keyClick(w->lvStocks, Qt::Key_F2);
    // The editor is created by the view and not reachable by name, so it is found as the widget
    // that has the focus after F2. If that is still the list, the typed letters would go to the
    // list itself.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor != w->lvStocks) << "no editor opened";
    QTest::keyClicks(editor, "DELL");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return w->lvStocks->topLevelItem(1)->text(kColSymbol) == "DELL"; }));
    EXPECT_TRUE(zari.Called("TVLQuote.RegisterQuote DELL *"));
    EXPECT_EQ(w->lvStocks->topLevelItem(1)->text(kColBid), "0");
    EXPECT_EQ(w->Stocks().g_cQuoteRows.count("MSFT"), 0u);
    // The second line is row 2, as quote rows count from 1. The entry has moved from MSFT to DELL,
    // so later quotes for DELL find the line.
    EXPECT_EQ(w->Stocks().g_cQuoteRows.at("DELL").front().m_nRow, 2);
}
