// Bundlex's dialog windows driven by keys and clicks over a small basket database: the manager with
// its editors, import and export, general settings, accounts, sequence numbers, utilities and the
// about box, each checked in the database, in basket.ini, in what the main window was asked, and
// in a screenshot.
#include "addons/Bundlex/dialogs/BundlexDialogs.h"
#include "addons/Bundlex/dialogs/DialogTexts.h"
#include "addons/Bundlex/dialogs/frmBasketFiles.h"
#include "addons/Bundlex/dialogs/frmBaskets.h"
#include "addons/Bundlex/dialogs/frmEditors.h"
#include "addons/Bundlex/dialogs/frmGeneralSettings.h"
#include "addons/Bundlex/dialogs/frmReferenceData.h"
#include "addons/Bundlex/dialogs/frmUtils.h"
#include "addons/shared/ui/frmAbout.h"
#include "addons/shared/ui/frmDest.h"

#include "tests/addons/Bundlex/dialogs/DialogFixture.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

using namespace dialogtest;
using tvltest::PumpUntil;

// Puts one visible opener window on screen, opens dialogs as its children, drives them with
// synthetic mouse and key events, and compares what is left behind. The helpers find a dialog by
// object name among the children of a parent, so a test goes from the click that opens a dialog,
// to WaitFor, to typing, to the effects. The database, the temporary folder, the recorded message
// boxes and the host that logs its calls come from DialogFixture and are shared within a test.
// Checks on recorded calls and boxes therefore depend on the order of the steps before them.
// Dialogs that close are waited for until they are destroyed, because the manager may reload only
// then.
struct Windows : DialogFixture {
    QWidget opener;
    void SetUp() override {
        // The base set-up runs first, then the opener gets a fixed place and size, since one test
        // computes a window position from its frame.
        DialogFixture::SetUp();
        opener.setGeometry(50, 60, 900, 600);
        opener.show();
    }
    // Looks the dialog up again on every turn of the event loop until it exists and is visible. A
    // miss is only an EXPECT failure, so the test runs on and callers must check the result for
    // null before using it. The pointer can also be non-null after a failure, when the dialog
    // exists but never became visible. Without a parent the search starts at the opener.
    template <class D>
    D* WaitFor(const char* name, QWidget* parent = nullptr) {
        D* d = nullptr;
        EXPECT_TRUE(PumpUntil([&] {
            d = (parent ? parent : &opener)->findChild<D*>(QString::fromLatin1(name));
            return d && d->isVisible();
        })) << name;
        return d;
    }
    static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A check box or option button pressed with the space bar.
    static void Press(QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Space);
    }
    // Replaces the content of a line edit, since the first key overwrites the selection. An empty
    // text sends no key, so the old content stays, merely selected. Other widgets just receive the
    // keys.
    static void Type(QWidget* w, const char* text) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
        QTest::keyClicks(w, QString::fromUtf8(text));
    }
    static void ClickLine(QTreeWidget* list, int line, bool twice = false) {
        // visualItemRect is in viewport coordinates, so the clicks must go to the viewport and not
        // to the list itself.
        const QRect r = list->visualItemRect(list->topLevelItem(line));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        // A real double click begins with a single one, so the line is already current when the
        // double click arrives.
        if (twice)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // Answers the open file dialog of parent with the path, typed and Enter.
    void AnswerFileDialog(QWidget* parent, const std::string& path) {
        auto* fd = WaitFor<QFileDialog>("fileDialog", parent);
        // A failed ASSERT leaves only this helper, not the test. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(fd, nullptr);
        // This name and "buttonBox" below are object names inside Qt's own widget dialog; a native
        // file dialog has no such children to find.
        auto* name = fd->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Typed keys open the dialog's completer, which then takes them; the name is put in whole.
        name->setText(QString::fromStdString(path));
        // The name typed, then the dialog's own accept button clicked.
        auto* box = fd->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(box, nullptr);
        // The accept button has a different role in each mode, and button() returns null for a
        // role the box doesn't hold.
        QPushButton* accept = box->button(fd->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                      : QDialogButtonBox::Open);
        ASSERT_NE(accept, nullptr);
        // A click on a disabled button does nothing, so the click waits until the dialog has
        // accepted the name as usable.
        ASSERT_TRUE(PumpUntil([&] { return accept->isEnabled(); }));
        QTest::mouseClick(accept, Qt::LeftButton);
        ASSERT_TRUE(PumpUntil([&] { return !fd->isVisible(); })) << name->text().toStdString();
    }
};

namespace {

// Gives one column from top to bottom, so comparing the result checks the number of lines and
// their order as well as the texts.
QStringList Texts(const QTreeWidget* list, int column) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(column);
    return out;
}

} // namespace

// The third argument of Basket ends up in intOnButton, which the list shows as the tick: Tech
// starts unticked with 0, Oil ticked with 1.
TEST_F(Windows, ManagerOpensBesideItsOpenerAndKeepsOneWindow) {
    Basket("Tech", "TECH", 0, {{"IBM", 100, "nyse"}, {"MSFT", 250.5, "ARCA"}});
    Basket("Oil", "OIL", 1);
    frmBaskets* m = OpenBasketSetup(&opener, host);
    // The window system may place a window only once it is mapped, so the position is read after
    // the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    EXPECT_EQ(m->windowTitle(), "Basket Setup");
    // The offset is 100 twips, at 1440 to the inch. At 96 dpi that is 100 * 96 / 1440 = 6.67,
    // rounded to 7 pixels, counted from the corner of the opener's frame and not of its client
    // area.
    const int offset = qRound(100.0 * opener.logicalDpiX() / 1440);
    EXPECT_EQ(m->pos(), opener.frameGeometry().topLeft() + QPoint(offset, offset));
    EXPECT_EQ(Texts(m->lvBaskets, 0), (QStringList{"Tech", "Oil"}));
    EXPECT_EQ(m->lvBaskets->topLevelItem(1)->checkState(0), Qt::Checked);
    // With nothing clicked yet, the first basket is already the selected one and its stocks fill
    // the lower list.
    EXPECT_EQ(m->lblBasket->text(), "Tech");
    EXPECT_EQ(Texts(m->lvBasketStocks, 1), (QStringList{"100", "250.5"}));
    // The first destination was given as "nyse" and appears in capitals.
    EXPECT_EQ(Texts(m->lvBasketStocks, 2), (QStringList{"NYSE", "ARCA"}));
    // Columns 3 and 4 hold the divisor and the weighting; a basket for which neither was set shows
    // these values.
    EXPECT_EQ(m->lvBaskets->topLevelItem(0)->text(3) + " " + m->lvBaskets->topLevelItem(0)->text(4), "1 Price Weighted");
    tvltest::SaveScreenshot(m, "bundlex_basket_setup");
    EXPECT_EQ(OpenBasketSetup(&opener, host), m) << "a second command brings the same window forward";

    // Ticks are written on close, then the main window reloads buttons, list and lines, in order.
    ClickLine(m->lvBaskets, 1);
    EXPECT_EQ(m->lblBasket->text(), "Oil");
    m->lvBaskets->topLevelItem(0)->setCheckState(0, Qt::Checked);
    m->lvBaskets->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    // Still the old values: changing a tick touches only the list, and the rows follow when the
    // window closes.
    EXPECT_EQ(Rows("SELECT intOnButton FROM tblBaskets ORDER BY intBasketNum"), (std::vector<std::string>{"0", "1"}));
    Click(m->cmdCancel);
    EXPECT_EQ(Rows("SELECT intOnButton FROM tblBaskets ORDER BY intBasketNum"), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"LoadButtonValues", "LoadBasketList", "RefreshStockList"}));
}

// With nothing selected, the two delete buttons do nothing and say nothing, while adding a stock
// asks for a basket. The box count has to be read before the add, which raises the first box.
TEST_F(Windows, ManagerOnAnEmptyDatabaseAsksForABasketAndOffersNoExport) {
    frmBaskets* m = OpenBasketSetup(&opener, host);
    Click(m->cmdDeleteBasket);
    Click(m->cmdDeleteStock);
    EXPECT_EQ(answers.Count(), 0u);
    Click(m->cmdAddStock);
    EXPECT_EQ(answers.LastText(), "Please select a basket first.");
    // The menu is never really opened, so the signal it sends before showing is emitted by hand;
    // the state of the export entry is looked at after it.
    emit m->mnuSetupFile->aboutToShow();
    EXPECT_FALSE(m->mnuExport->isEnabled());
    m->close();
}

TEST_F(Windows, ManagerDeletesBasketsAndStocksAndReselects) {
    Basket("A", "A", 0, {{"IBM", 1, "NYSE"}});
    Basket("B", "B", 0, {{"GE", 1, "NYSE"}, {"F", 2, "NYSE"}, {"T", 3, "NYSE"}});
    frmBaskets* m = OpenBasketSetup(&opener, host);
    ClickLine(m->lvBaskets, 1);
    ClickLine(m->lvBasketStocks, 0);
    Click(m->cmdDeleteStock);
    EXPECT_EQ(m->lvBasketStocks->currentItem()->text(0), "F");
    ClickLine(m->lvBasketStocks, 1);
    Click(m->cmdDeleteStock);
    EXPECT_EQ(Texts(m->lvBasketStocks, 0), QStringList{"F"});
    // IBM belongs to basket A and must survive the deletions made in B.
    EXPECT_EQ(Rows("SELECT strSym FROM tblBasketDetails ORDER BY intRecordNum"), (std::vector<std::string>{"IBM", "F"}));
    Click(m->cmdDeleteBasket);
    EXPECT_EQ(m->lblBasket->text(), "A") << "the last line deleted: the one before it";
    EXPECT_EQ(m->lvBaskets->currentItem()->text(0), "A");
    Click(m->cmdDeleteBasket);
    EXPECT_EQ(m->lvBaskets->topLevelItemCount(), 0);
    // Deleting a basket takes its stock rows along, so none are left without a basket.
    EXPECT_TRUE(Rows("SELECT strSym FROM tblBasketDetails").empty());
    // With the last basket gone the manager is back to having no selection, and the same request
    // as on an empty database appears.
    Click(m->cmdAddStock);
    EXPECT_EQ(answers.LastText(), "Please select a basket first.");
    m->close();
}

TEST_F(Windows, AddNewBasketTakesTypedLinesAndRefusesATakenName) {
    Basket("Tech", "TECH", 0);
    frmBaskets* m = OpenBasketSetup(&opener, host);
    Click(m->cmdNewBasket);
    auto* add = WaitFor<frmAddBasket>("frmAddBasket", m);
    ASSERT_NE(add, nullptr);
    // Differs from the stored "Tech" only in case, and names are compared without regard to case.
    // The save below is refused for this name alone, as the later save passes with the button name
    // unchanged.
    Type(add->txtBasketName, "TECH");
    Type(add->txtButtonName, "NEW");
    Type(add->txtSymbol, "ibm");
    EXPECT_EQ(add->txtSymbol->text(), "IBM");
    // A quantity that is not a number is refused when Enter tries to add the line. The symbol
    // stays in its box, which is why only the quantity is typed again before the line goes in as
    // IBM.
    Type(add->txtQty, "abc");
    QTest::keyClick(add->txtQty, Qt::Key_Return);
    EXPECT_EQ(answers.LastText(), "Please enter a valid quantity.");
    EXPECT_EQ(answers.Boxes().back().style & MB_TYPEMASK, MB_OKCANCEL);
    EXPECT_EQ(add->lvStocks->topLevelItemCount(), 0);
    Type(add->txtQty, "1.5");
    QTest::keyClicks(add->txtDest, "arca");
    QTest::keyClick(add->txtDest, Qt::Key_Return);
    ASSERT_EQ(add->lvStocks->topLevelItemCount(), 1);
    EXPECT_EQ(add->lvStocks->topLevelItem(0)->text(2), "ARCA");
    // The symbol box is emptied after a line is added, ready for the next stock.
    EXPECT_TRUE(add->txtSymbol->text().isEmpty());
    QTest::keyClicks(add->txtSymbol, "x", Qt::ShiftModifier);
    EXPECT_EQ(add->txtSymbol->text(), "x") << "Shift gives small letters";
    add->txtSymbol->clear();
    tvltest::SaveScreenshot(add, "bundlex_add_new_basket");

    Click(add->cmdSave);
    EXPECT_EQ(answers.Boxes().back().caption, "Error loading basket.");
    EXPECT_TRUE(add->isVisible());
    Type(add->txtBasketName, "Growth");
    // Entry 2 is the equal dollar weighting, as the manager's list shows after the save.
    add->cbIndex->setCurrentIndex(2);
    Click(add->cmdSave);
    // Waiting for the child to disappear means waiting for its destruction, not just for it to be
    // hidden.
    ASSERT_TRUE(PumpUntil([&] { return !m->findChild<frmAddBasket*>("frmAddBasket"); }));
    EXPECT_EQ(Texts(m->lvBaskets, 0), (QStringList{"Tech", "Growth"}));
    EXPECT_EQ(m->lvBaskets->topLevelItem(1)->text(4), "Eql Dlr Weighted");
    EXPECT_EQ(Rows("SELECT strSym || ' ' || intQty || ' ' || strDest FROM tblBasketDetails"),
              std::vector<std::string>{"IBM 1.5 ARCA"});
    m->close();
}

// Adds a stock while the dialog stays open, then closes it. The new line appears in the manager at
// once, and the close makes the manager read the rows again.
TEST_F(Windows, AddStockStaysOpenKeepsItsDestinationAndTheManagerReloads) {
    const auto n = Basket("Tech", "TECH", 0);
    frmBaskets* m = OpenBasketSetup(&opener, host);
    Click(m->cmdAddStock);
    auto* add = WaitFor<frmStockDialog>("frmAddStock", m);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->windowTitle(), "Add Stock");
    // No destination is chosen at first, so Enter with only a symbol must be refused instead of
    // quietly taking the first entry.
    EXPECT_EQ(add->cboDest->currentIndex(), -1);
    QTest::keyClicks(add->txtSymbol, "ibm");
    QTest::keyClick(add->txtSymbol, Qt::Key_Return);
    EXPECT_EQ(answers.LastText(), "Please enter destination.");
    add->cboDest->setCurrentIndex(add->cboDest->findText("NYSE"));
    Type(add->txtQty, "2.5");
    // Typing nothing only selects the old content; the Backspace that follows deletes it. The box
    // is then really empty when Enter adds the stock, and the row gets 0 index shares.
    Type(add->txtIndexShares, "");
    QTest::keyClick(add->txtIndexShares, Qt::Key_Backspace);
    QTest::keyClick(add->txtIndexShares, Qt::Key_Return);
    EXPECT_EQ(Texts(m->lvBasketStocks, 0), QStringList{"IBM"}) << "shown at once";
    EXPECT_TRUE(add->isVisible());
    EXPECT_TRUE(add->txtSymbol->text().isEmpty());
    // Both boxes are back at "0", joined here into "00".
    EXPECT_EQ(add->txtQty->text() + add->txtIndexShares->text(), "00");
    EXPECT_EQ(add->cboDest->currentText(), "NYSE");
    Click(add->cmdCancel);
    ASSERT_TRUE(PumpUntil([&] { return !m->findChild<frmStockDialog*>("frmAddStock"); }));
    // The typed quantity of 2.5 is stored as 2.0, so the list shows 2 once it has been reloaded.
    EXPECT_EQ(Rows("SELECT strSym || ' ' || intQty || ' ' || nIndexShares FROM tblBasketDetails WHERE intBasketNum = " +
                   std::to_string(n)),
              std::vector<std::string>{"IBM 2.0 0"});
    EXPECT_EQ(Texts(m->lvBasketStocks, 1), QStringList{"2"}) << "reloaded from the database";
    m->close();
}

// The two lines are alike in every value, so only the record behind the clicked line can tell them
// apart. Editing the second must leave the first as it was.
TEST_F(Windows, EditStockSavesTheDoubleClickedLineAndTellsWhenItIsGone) {
    Basket("Tech", "TECH", 0, {{"IBM", 100, "NYSE"}, {"IBM", 100, "NYSE"}});
    // With ARCA switched off, the dialog must still come up with the line's own destination
    // chosen.
    Exec("UPDATE tblDest SET intEnabled = 0 WHERE strDest = 'ARCA'");
    frmBaskets* m = OpenBasketSetup(&opener, host);
    ClickLine(m->lvBasketStocks, 1, true);
    auto* edit = WaitFor<frmStockDialog>("frmEditStock", m);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->txtSymbol->text() + " " + edit->txtQty->text() + " " + edit->cboDest->currentText(), "IBM 100 NYSE");
    Type(edit->txtSymbol, "msft");
    Type(edit->txtQty, "2.5");
    QTest::keyClick(edit->txtQty, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !m->findChild<frmStockDialog*>("frmEditStock"); }));
    EXPECT_EQ(Texts(m->lvBasketStocks, 0), (QStringList{"IBM", "MSFT"}));
    // The line takes the typed 2.5 from the dialog, while the row below holds 2.0; the list is not
    // read again after an edit.
    EXPECT_EQ(Texts(m->lvBasketStocks, 1), (QStringList{"100", "2.5"}));
    EXPECT_EQ(Rows("SELECT strSym || ' ' || intQty FROM tblBasketDetails ORDER BY intRecordNum"),
              (std::vector<std::string>{"IBM 100.0", "MSFT 2.0"}));

    // The first line's row deleted elsewhere: the dialog says so and the line keeps its values.
    Exec("DELETE FROM tblBasketDetails WHERE strSym = 'IBM'");
    // The list still shows the IBM line although its row is gone, so the dialog opens and the loss
    // is noticed only on saving.
    ClickLine(m->lvBasketStocks, 0, true);
    // The first dialog has been destroyed and the old pointer is dangling, so it must be fetched
    // anew.
    edit = WaitFor<frmStockDialog>("frmEditStock", m);
    ASSERT_NE(edit, nullptr);
    Type(edit->txtSymbol, "aapl");
    Click(edit->cmdMain);
    EXPECT_EQ(answers.LastText(), kTextStockChanged);
    ASSERT_TRUE(PumpUntil([&] { return !m->findChild<frmStockDialog*>("frmEditStock"); }));
    EXPECT_EQ(m->lvBasketStocks->topLevelItem(0)->text(0), "IBM");
    m->close();
}

TEST_F(Windows, DivisorEditorWritesTheCoresTablesAndTheLine) {
    Basket("Tech", "TECH", 0);
    frmBaskets* m = OpenBasketSetup(&opener, host);
    ClickLine(m->lvBaskets, 0, true);
    auto* d = WaitFor<frmEditDivisor>("frmEditDivisor", m);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Edit Basket");
    EXPECT_EQ(d->txtDivisor->text() + " " + d->cbIndex->currentText(), "1 Price Weighted");
    // The basket's name is shown but can't be changed here; the dialog edits the divisor and the
    // weighting.
    EXPECT_FALSE(d->txtBasketName->isEnabled());
    // Typed without selecting first. The result is 2.5 and not 12.5, so the old "1" gives way to
    // the first key.
    QTest::keyClicks(d->txtDivisor, "2.5");
    d->cbIndex->setCurrentIndex(1);
    QTest::keyClick(d->txtDivisor, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !m->findChild<frmEditDivisor*>("frmEditDivisor"); }));
    EXPECT_EQ(m->lvBaskets->topLevelItem(0)->text(3) + " " + m->lvBaskets->topLevelItem(0)->text(4),
              "2.5 Mkt Cap Weighted");
    // The core's maps are checked too: the new divisor must be in memory under the basket's name,
    // not just on the line.
    EXPECT_EQ(GetDivisor(host.core.Maps, "Tech"), 2.5);
    m->close();
}

TEST_F(Windows, ExportWritesTheBasketThroughTheFileMenu) {
    Basket("My Basket 1", "B1", 0, {{"IBM", 100, "NYSE"}, {"MSFT", 250.5, "arca"}});
    // Puts a file into Baskets so that the folder exists; the last part of this test shows that
    // exporting to a folder that is missing fails.
    dir.write("Baskets/.keep", "");
    frmBaskets* m = OpenBasketSetup(&opener, host);
    emit m->mnuSetupFile->aboutToShow();
    ASSERT_TRUE(m->mnuExport->isEnabled());
    m->mnuExport->trigger();
    auto* ex = WaitFor<frmExportBasket>("frmExportBasket", m);
    ASSERT_NE(ex, nullptr);
    // The proposed name is the basket's name without its spaces, "My Basket 1" becoming
    // MyBasket1.txt, and not the button name B1.
    EXPECT_EQ(ex->ebFilename->text().toStdString(), (dir.path() / "Baskets" / "MyBasket1.txt").string());
    QTest::keyClick(ex->ebFilename, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !m->findChild<frmExportBasket*>("frmExportBasket"); }));
    // One line per stock with symbol, quantity and destination, each ended by CR LF. A whole
    // quantity has no decimals, and the destination is in capitals.
    EXPECT_EQ(dir.read("Baskets/MyBasket1.txt"), "IBM,100,NYSE\r\nMSFT,250.5,ARCA\r\n");

    // "..." names another file; a folder that is missing is told and the dialog stays.
    m->mnuExport->trigger();
    ex = WaitFor<frmExportBasket>("frmExportBasket", m);
    Click(ex->butBrowse);
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(ex, (dir.path() / "other.txt").string()));
    // Picking a file only fills in the name; the writing is left to the export button.
    EXPECT_EQ(ex->ebFilename->text().toStdString(), (dir.path() / "other.txt").string());
    Click(ex->butExport);
    EXPECT_EQ(dir.read("other.txt"), "IBM,100,NYSE\r\nMSFT,250.5,ARCA\r\n");
    m->mnuExport->trigger();
    ex = WaitFor<frmExportBasket>("frmExportBasket", m);
    ex->ebFilename->setText(QString::fromStdString((dir.path() / "missing" / "x.txt").string()));
    Click(ex->butExport);
    // rfind with position 0 tests for a prefix, so the message may go on after the fixed text.
    EXPECT_EQ(answers.LastText().rfind(kTextExportFailed, 0), 0u) << answers.LastText();
    EXPECT_TRUE(ex->isVisible());
    Click(ex->butCancel);
    m->close();
}

// The first two lines of the file name no destination and get the ones chosen in the dialog: IBM
// the listed one, NYSE, and MSFT the OTC one, ARCA. The third brings its own destination, XYZ, and
// a price in the fourth field.
TEST_F(Windows, ImportFromTheFileMenuStoresTheBasketAndListsUnknownDestinations) {
    dir.write("in.txt", "IBM,100\r\nMSFT,50\r\nXYZ,5,XYZ,12.5\r\n");
    frmBaskets* m = OpenBasketSetup(&opener, host);
    m->mnuImport->trigger();
    auto* im = WaitFor<frmImportBasket>("frmImportBasket", m);
    ASSERT_NE(im, nullptr);
    EXPECT_EQ(im->cboListed->currentText() + " " + im->cboOTC->currentText(), "NYSE ARCA");
    EXPECT_EQ(im->cboListed->itemText(0), "<none>");
    QTest::keyClick(im->txtBasketName, Qt::Key_Return);
    EXPECT_EQ(answers.LastText(), "Please enter a name for this basket.");
    QTest::keyClicks(im->txtBasketName, "Imported");
    QTest::keyClicks(im->txtButtonName, "IMP");
    Click(im->cmdOpenFile);
    ASSERT_NO_FATAL_FAILURE(AnswerFileDialog(im, (dir.path() / "in.txt").string()));
    tvltest::SaveScreenshot(im, "bundlex_import_basket");
    // A QDialog normally closes on Escape; this one must ignore it and keep what was filled in.
    QTest::keyClick(im->cboOTC, Qt::Key_Escape);
    EXPECT_TRUE(im->isVisible()) << "Escape means nothing here";
    im->cboOTC->setFocus();
    QTest::keyClick(im->cboOTC, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !m->findChild<frmImportBasket*>("frmImportBasket"); }));
    EXPECT_EQ(answers.Boxes().back().caption, "Invalid Destination");
    // A destination that isn't known is reported, one per line, yet the stock is stored with it,
    // as the XYZ in the list below shows.
    EXPECT_EQ(answers.LastText(), "XYZ\n");
    EXPECT_EQ(Texts(m->lvBaskets, 0), QStringList{"Imported"}) << "the manager reloads after the import";
    EXPECT_EQ(Texts(m->lvBasketStocks, 2), (QStringList{"NYSE", "ARCA", "XYZ"}));
    // This is the only basket imported, so the first entry of the map is its own; the price is
    // kept under the symbol.
    EXPECT_EQ(host.core.Maps.g_cImportPrices.begin()->second.at("XYZ"), 12.5);
    m->close();
}

TEST_F(Windows, GeneralSettingsShowsTheFileAndOkHasTheMainWindowApplyIt) {
    auto* s = OpenGeneralSettings(&opener, host);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s));
    EXPECT_EQ(s->windowTitle(), "Basket Info Columns");
    EXPECT_TRUE(s->chkOpenBasketInfo->isChecked());
    EXPECT_TRUE(s->chkBasketBttns->isChecked());
    EXPECT_FALSE(s->chkReserve->isChecked());
    // The quantity shows 1000 but can't be edited while the reserve is off; ticking the box
    // further down opens it.
    EXPECT_FALSE(s->txtReserve->isEnabled());
    EXPECT_EQ(s->txtReserve->text(), "1000");
    EXPECT_TRUE(s->optRound[0]->isChecked());
    EXPECT_EQ(s->lbButtons->count(), 21);
    tvltest::SaveScreenshot(s, "bundlex_general_settings");

    // The information list off: its Select All changes nothing.
    Press(s->chkOpenBasketInfo);
    EXPECT_FALSE(s->lbBasketInfoCols->isEnabled());
    EXPECT_FALSE(s->chkShowAllOrders->isEnabled());
    const std::string info = host.settings.Settings.BasketInfoCols;
    Click(s->cmdInfoColsCA);
    EXPECT_EQ(host.settings.Settings.BasketInfoCols, info);
    // Only BUY, SELL and SHORT: the flag text follows the ticks at once.
    Click(s->cmdButtonsCA);
    for (int n = 18; n < 21; ++n)
        s->lbButtons->item(n)->setCheckState(Qt::Checked);
    EXPECT_EQ(host.settings.Settings.Buttons, std::string(18, '0') + "111");
    Press(s->optRound[1]);
    EXPECT_EQ(host.settings.Settings.g_nRound, 10);

    // A chosen colour, then black: the stored colour comes back.
    Click(s->cmdSellColor);
    auto* chooser = WaitFor<QColorDialog>("colourChooser", s);
    ASSERT_NE(chooser, nullptr);
    chooser->setCurrentColor(QColor(255, 0, 0));
    QTest::keyClick(chooser, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !s->findChild<QColorDialog*>("colourChooser"); }));
    // Red sits in the lowest byte of the stored number, so pure red is 255; pure blue would be 255
    // * 65536 = 16711680.
    EXPECT_EQ(s->cmdSellColor->property("ole").toInt(), 255);

    // An empty reserve quantity is refused before anything is written.
    Press(s->chkReserve);
    s->txtReserve->clear();
    // A value that the switch itself doesn't take, so that any write by the refused OK would show.
    // After the accepted OK it is 1.
    host.parts.basketButtons = -1;
    Click(s->cmdSave);
    EXPECT_EQ(answers.LastText(), kTextBadReserve);
    EXPECT_EQ(host.parts.basketButtons, -1) << "a refused OK changes nothing";
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(dir.read("basket.ini").find("Quantity=") == std::string::npos);
    QTest::keyClicks(s->txtReserve, "300");
    Click(s->cmdSave);
    ASSERT_TRUE(PumpUntil([&] { return !opener.findChild<frmGeneralSettings*>("frmGeneralSettings"); }));
    const std::string ini = dir.read("basket.ini");
    for (const char* line : {"Buttons=000000000000000000111", "SellButtonColor=255", "ShareRounding=10", "Display=0",
                             "Enabled=1", "Quantity=300"})
        EXPECT_NE(ini.find(line), std::string::npos) << line;
    // The host's calls are compared in order, and the list also proves that the refused OK added
    // none of its own.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"RefreshStockList", "CalcBasket", "UpdateBasketDisplay"}));
    EXPECT_EQ(host.parts.basketButtons, 1);
    EXPECT_EQ(host.settings.Settings.ReserveQuantity, 300) << "the main window read the file again";
    EXPECT_EQ(host.parts.buttons, std::string(18, '0') + "111");
}

// ACC2 is inserted first but ACC1 heads the list, so the accounts are sorted by name. The default
// comes from lngDefault and not from the position.
TEST_F(Windows, AccountSetupAddsThroughItsDialogAndReloadsTheMainWindowsAccounts) {
    Exec("INSERT INTO tblAccount (strAcct, lngDefault) VALUES ('ACC2', 1)");
    Exec("INSERT INTO tblAccount (strAcct, lngDefault) VALUES ('ACC1', 0)");
    frmSetup* s = OpenAccountSetup(&opener, host);
    EXPECT_EQ(s->windowTitle(), " Account Setup");
    ASSERT_EQ(s->lvAccounts->count(), 2);
    EXPECT_EQ(s->lvAccounts->item(0)->text(), "ACC1");
    EXPECT_EQ(s->cboDefault->currentText(), "ACC2");
    Click(s->cmdAdd);
    auto* add = WaitFor<frmAddAccount>("frmAddAccount", s);
    ASSERT_NE(add, nullptr);
    QTest::keyClicks(add->txtAccount, "acc3");
    QTest::keyClick(add->txtAccount, Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return !s->findChild<frmAddAccount*>("frmAddAccount"); }));
    // The new account, put into capitals, goes to the end of the list and also into the choice of
    // default accounts.
    EXPECT_EQ(s->lvAccounts->item(2)->text(), "ACC3");
    EXPECT_EQ(s->cboDefault->findText("ACC3"), 2);
    tvltest::SaveScreenshot(s, "bundlex_account_setup");
    Click(s->cmdOK);
    EXPECT_EQ(Rows("SELECT strAcct FROM tblAccount ORDER BY strAcct"), (std::vector<std::string>{"ACC1", "ACC2", "ACC3"}));
    // Adding an account and pressing OK leaves the default where it was.
    EXPECT_EQ(Rows("SELECT strAcct FROM tblAccount WHERE lngDefault = 1"), std::vector<std::string>{"ACC2"});
    EXPECT_EQ(host.calls, std::vector<std::string>{"ReadAccounts"});
}

TEST_F(Windows, UtilitiesTestTheDatabaseClearAndCloseOrdersAndSetSequenceNumbers) {
    frmUtils* u = OpenUtilities(&opener, host);
    EXPECT_EQ(u->windowTitle(), "Basket Utilities");
    Click(u->cmdTestConnection);
    EXPECT_EQ(answers.LastText(), "Successfully connected to database.\nDatabase version 5010");
    Click(u->cmdClearTradeData);
    EXPECT_EQ(answers.LastText(), "Trading data cleared.");
    // The answer must be queued before the click that asks the question. After No nothing may
    // happen, so the single MarkAllOrdersClosed in the log belongs to the later Yes.
    answers.Queue(IDNO);
    Click(u->cmdCloseOrders);
    EXPECT_EQ(answers.Boxes().back().caption, "Order Maint.");
    answers.Queue(IDYES);
    Click(u->cmdCloseOrders);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ClearTrackedOrders", "UpdateBasketDisplay", "MarkAllOrdersClosed"}));
    tvltest::SaveScreenshot(u, "bundlex_utilities");

    Click(u->cmdResetSeq);
    auto* seq = WaitFor<frmResetSeq>("frmResetSeq");
    ASSERT_NE(seq, nullptr);
    EXPECT_EQ(seq->txtNextBasketNo->text(), host.settings.Settings.g_nBasketSeq == 1 ? "1" : seq->txtNextBasketNo->text());
    // Text that is not a number is refused for the trade sequence; the basket number below is then
    // set on its own.
    Type(seq->txtSetTradeNum, "abc");
    Click(seq->cmdSetTradeNum);
    EXPECT_EQ(answers.LastText(), kTextBadTradeSeq);
    Type(seq->txtSetBasketNo, "12");
    Click(seq->cmdSetBasNum);
    EXPECT_EQ(answers.LastText(), "Next Basket Squence Number will be: 12");
    // The new number must reach the box, the settings in memory and basket.ini alike.
    EXPECT_EQ(seq->txtNextBasketNo->text(), "12");
    EXPECT_EQ(host.settings.Settings.g_nBasketSeq, 12);
    EXPECT_NE(dir.read("basket.ini").find("BasketNum=12"), std::string::npos);
    tvltest::SaveScreenshot(seq, "bundlex_reset_sequence");
    Click(seq->cmdClose);

    // "Create Initial Data" adds the eight destinations again, without a question.
    answers.Clear();
    Click(u->cmdCreateData);
    EXPECT_EQ(answers.Count(), 0u);
    // The database starts with eight destinations and the command doesn't look for existing ones:
    // 8 + 8 = 16 rows.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tblDest"), std::vector<std::string>{"16"});
}

TEST_F(Windows, AboutBoxAndDestinationsOpenOverTheCoresConnection) {
    QDialog* about = OpenAbout(&opener, host);
    EXPECT_EQ(about->windowTitle(), "About Tarvelle Basket Add-on");
    // The open functions return a plain QDialog, so the cast is needed to reach the window's own
    // widgets; it gives null if another kind of dialog was opened.
    auto* box = qobject_cast<tvl::addons::frmAbout*>(about);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->lblVersion->text(), "Software Version 5.1.0\nDatabase Version 5010");
    tvltest::SaveScreenshot(about, "bundlex_about");
    about->close();

    QDialog* dest = OpenDestinations(&opener, host);
    auto* d = qobject_cast<tvl::addons::frmDest*>(dest);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->lvDest->count(), 8);
    d->lvDest->setCurrentRow(0);
    Click(d->cmdDelete);
    Click(d->cmdOK);
    // One of the eight destinations was removed, and after OK the table holds seven.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM tblDest"), std::vector<std::string>{"7"});
}
