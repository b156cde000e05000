// The main window's File menu, the menus of its stock and basket lists and the dialog menus: a
// stored basket's lines change in the database at once, and a removal that deletes rows asks first.
#include "addons/Bundlex/ui/frmMain.h"

#include "addons/Bundlex/dialogs/BundlexDialogs.h"

#include "addons/Bundlex/core/LineEdits.h"
#include "addons/Bundlex/ui/SymbolBox.h"
#include "addons/Bundlex/ui/frmAddStockMain.h"
#include "addons/Bundlex/ui/frmEditItem.h"
#include "addons/Bundlex/ui/frmSaveAs.h"
#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

namespace tvl::bundlex {

namespace {
// Turns menu choices into changes of the stock list and of the stored baskets. The basket number
// in core_ picks the path: -1 means an unsaved list held in memory, another number means the lines
// belong to database rows. Each line is tied to a Quote in g_cQuoteRows, filed under the trimmed
// symbol with a line number counted from 1 and a record number, so code that removes or saves
// lines has to keep both sides in step. The Save As dialog reports back through SetCurrentBasket,
// and removals end in a reread or a redraw of the list.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Text(const QString& s) { return s.toStdString(); }
// Strips spaces only, so a tab stays; an empty or blank text gives an empty string. For " AB " b
// is 1 and the last non-space is at 2, so two characters are taken. Lookups in g_cQuoteRows use
// this form of the symbol as their key.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, s.find_last_not_of(' ') - b + 1);
}
} // namespace

// The File actions and the four stock list actions are just connected here, so they must exist
// before this runs; the View, Tools, Help and "Remove Basket" menus are created here.
void frmMain::BuildMenus() {
    // Worked out at each opening, because the basket number changes in several handlers; Save is
    // offered just while the list is unsaved.
    connect(mnuFile, &QMenu::aboutToShow, this, [this] { mnuFileSave->setEnabled(core_.g_nBasketNum == -1); });
    connect(mnuFileNew, &QAction::triggered, this, &frmMain::FileNew);
    connect(mnuFileSave, &QAction::triggered, this, &frmMain::FileSave);
    connect(mnuFileSaveAs, &QAction::triggered, this, &frmMain::FileSaveAs);
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    mnuSetupMain = view->addAction(QStringLiteral("General Settings..."));
    mnuSetup = view->addAction(QStringLiteral("&Accounts..."));
    mnuBasketSetup = view->addAction(QStringLiteral("&Baskets..."));
    mnuDestinations = view->addAction(QStringLiteral("&Destinations..."));
    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    mnuUtils = tools->addAction(QStringLiteral("&Utilities..."));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelpAbout = help->addAction(QStringLiteral("&About..."));
    connect(mnuSetupMain, &QAction::triggered, this, &frmMain::OpenGeneralSettings);
    connect(mnuSetup, &QAction::triggered, this, &frmMain::OpenAccountSetup);
    connect(mnuBasketSetup, &QAction::triggered, this, &frmMain::OpenBasketSetup);
    connect(mnuDestinations, &QAction::triggered, this, &frmMain::OpenDestinations);
    connect(mnuUtils, &QAction::triggered, this, &frmMain::OpenUtilities);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::OpenAbout);

    connect(mnuAddStock, &QAction::triggered, this, &frmMain::AddStock);
    connect(mnuEditSelected, &QAction::triggered, this, &frmMain::EditSelected);
    connect(mnuRemoveSelected, &QAction::triggered, this, &frmMain::RemoveSelected);
    connect(mnuRemoveAll, &QAction::triggered, this, &frmMain::RemoveAll);
    mnuRemoveBasket = new QMenu(QStringLiteral("Remove Basket"), this);
    mnuRemoveSelectedBasket = mnuRemoveBasket->addAction(QStringLiteral("Remove Selected Basket"));
    connect(mnuRemoveSelectedBasket, &QAction::triggered, this, &frmMain::RemoveSelectedBasket);
}

void frmMain::ChooseBasket(const std::string& name) {
    core_.g_strBasketName = name;
    labelName->setText(Q(name));
    try {
        const auto num = core_.m_DB.BasketNumOf(name);
        // A name without a basket is thrown as the same error type as a database failure, so both
        // end in the one message below.
        if (!num)
            throw addons::AddonError(kErrDatabase, "No stored basket has that name.");
        core_.g_nBasketNum = *num;
        ReadStocksFromFile(*num);
    } catch (const addons::AddonError& e) {
        XMessageBox(this, "There was an error getting the ID number of the basket.\n" + e.Text(), "Error!", MB_OK);
    }
}

void frmMain::FileNew() {
    // From here on the list counts as unsaved: removals work in memory and File Save is enabled
    // again.
    core_.g_nBasketNum = -1;
    ClearList();
    EnableButtons(false);
    CalcBasketNow();
    SetMod(list_.rows, Text(txtMod->text()));
    SetTif(list_.rows, Text(cbTif->currentText()));
    core_.g_strBasketName = "Basket";
    labelName->setText(Q(core_.g_strBasketName));
}

void frmMain::FileSave() {
    if (core_.g_nBasketNum == -1)
        FileSaveAs();
}

void frmMain::FileSaveAs() {
    const std::int32_t before = core_.g_nBasketNum;
    frmSaveAs dialog(*this, this);
    dialog.exec();
    labelName->setText(Q(core_.g_strBasketName));
    LoadBasketList();
    // The dialog changes the number through SetCurrentBasket when it has saved. From -1 to 12 the
    // code goes on; after Cancel the number is still the old one and there are no new record
    // numbers to fetch.
    if (core_.g_nBasketNum == before || core_.g_nBasketNum == -1)
        return;
    // The shown lines are now the stored ones: each learns its record number, so a removal or an
    // edit of a line reaches its row.
    try {
        const auto stored = core_.m_DB.BasketLines(core_.g_nBasketNum);
        // Stored and shown lines are paired by position, which needs BasketLines to return them in
        // list order. With different counts the pairing would give lines the wrong records, so no
        // line gets one.
        if (stored.size() != list_.rows.size())
            return;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            const auto it = list_.g_cQuoteRows.find(Trim(list_.rows[i].cells[kColSymbol]));
            if (it == list_.g_cQuoteRows.end())
                continue;
            // Lines with the same symbol share one entry, so the line number picks the Quote:
            // index 2 belongs to m_nRow 3.
            for (Quote& q : it->second)
                if (q.m_nRow == static_cast<std::int32_t>(i) + 1)
                    q.m_nRecId = stored[i].recordNum;
        }
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "Database Error.", MB_OK);
    }
}

// Called by the Save As dialog once the basket is stored. The label and the basket list are not
// touched here; FileSaveAs brings them up to date after the dialog has closed.
void frmMain::SetCurrentBasket(std::int32_t num, const std::string& name) {
    core_.g_nBasketNum = num;
    core_.g_strBasketName = name;
}

// Gives the place counted from 0, which callers use as an index into list_.rows, or -1 without a
// current line.
int frmMain::StockLineSelected() const {
    QTreeWidgetItem* item = lvStocks->currentItem();
    return item ? lvStocks->indexOfTopLevelItem(item) : -1;
}

// A line outside the list leaves the selection as it is.
void frmMain::SelectStockLine(int line) {
    if (line >= 0 && line < lvStocks->topLevelItemCount())
        lvStocks->setCurrentItem(lvStocks->topLevelItem(line));
}

// Equal counts are taken to mean that the tree already has its lines, so it is rebuilt only after
// an addition or a removal; the basket is recalculated either way.
void frmMain::StocksChanged() {
    if (lvStocks->topLevelItemCount() != static_cast<int>(list_.rows.size()))
        ShowRows();
    CalcBasketNow();
}

void frmMain::AddStock() {
    frmAddStockMain dialog(*this, this);
    dialog.exec();
}

void frmMain::EditSelected() {
    const int line = StockLineSelected();
    if (line < 0 || line >= static_cast<int>(list_.rows.size()))
        return;
    const StockRow& row = list_.rows[line];
    EditStockInput in;
    in.m_nSelBasketNum = core_.g_nBasketNum;
    in.m_strOrigSym = row.cells[kColSymbol];
    // Cells hold text in the basket's locale; a quantity or modifier that does not parse opens in
    // the dialog as 0.
    in.m_nOrigQty = addons::StrictLong(row.cells[kColBsktQty], BasketLocale()).value_or(0);
    in.m_strOrigDest = row.cells[kColDest];
    in.m_fOrigMod = addons::StrictNumber(row.cells[kColMod], BasketLocale()).value_or(0);
    in.m_strOrigTif = row.cells[kColTif];
    frmEditItem dialog(*this, in, line, this);
    dialog.exec();
}

// For an unsaved list the row is erased here and the rest renumbered. For a stored basket the
// shown rows are left alone: the record is deleted and RefreshStockList reads the basket again, so
// after a failed delete the line is still there.
void frmMain::RemoveSelected() {
    const int line = StockLineSelected();
    if (list_.rows.empty() || line < 0)
        return;
    const std::string sym = Trim(list_.rows[line].cells[kColSymbol]);
    std::int32_t recId = 0;
    if (const auto it = list_.g_cQuoteRows.find(sym); it != list_.g_cQuoteRows.end())
        for (const Quote& q : it->second)
            if (q.m_nRow == line + 1)
                recId = q.m_nRecId;
    if (core_.g_nBasketNum == -1) {
        list_.rows.erase(list_.rows.begin() + line);
        // Every line gets a fresh Quote numbered by its place, so quote updates reach the right lines.
        list_.g_cQuoteRows.clear();
        for (std::size_t i = 0; i < list_.rows.size(); ++i) {
            Quote q;
            q.m_nRow = static_cast<std::int32_t>(i) + 1;
            const std::string s = Trim(list_.rows[i].cells[kColSymbol]);
            list_.rows[i].key = LineKey(s, q.m_nRow);
            list_.g_cQuoteRows[s].push_back(q);
        }
        // The next added line continues the numbering: after removing one of three lines, rows 1
        // and 2 remain and the next is 3.
        list_.g_nNextRow = static_cast<std::int32_t>(list_.rows.size()) + 1;
        ShowRows();
        CalcBasketNow();
    } else {
        try {
            core_.m_DB.DeleteDetail(recId);
        } catch (const addons::AddonError& e) {
            XMessageBox(this, e.Text(), "Database Error.", MB_OK);
        }
    }
    RefreshStockList();
}

void frmMain::RemoveAll() {
    if (list_.rows.empty())
        return;
    // The lines of a stored basket go from the database: the trader is asked first.
    if (core_.g_nBasketNum != -1 &&
        !AskYesNo(kTextAskRemoveAll + core_.g_strBasketName + "?", "Remove All"))
        return;
    ClearList();
    CalcBasketNow();
    // Just the lines are deleted; the basket itself stays the current one, so its number and name
    // are kept.
    if (core_.g_nBasketNum != -1) {
        try {
            core_.m_DB.DeleteBasketLines(core_.g_nBasketNum);
        } catch (const addons::AddonError& e) {
            XMessageBox(this, e.Text(), "Database Error.", MB_OK);
        }
    }
}

void frmMain::RemoveSelectedBasket() {
    QListWidgetItem* item = lstBaskets->currentItem();
    if (lstBaskets->count() == 0 || !item || item->text().isEmpty())
        return;
    // The basket of the selected entry is the one removed, whichever basket the list shows.
    const std::string name = Text(item->text());
    if (!AskYesNo(kTextAskRemoveBasket + name + "?", "Remove Basket"))
        return;
    std::optional<std::int32_t> num;
    try {
        num = core_.m_DB.BasketNumOf(name);
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "Database Error.", MB_OK);
        return;
    }
    std::string why;
    // A name the database does not know has nothing to delete, and only its list entry is removed.
    // A failed delete returns before the list is touched, so the entry stays.
    if (num && !core_.m_DB.DeleteBasket(*num, &why)) {
        XMessageBox(this, kTextBasketNotRemoved + why, "Database Error.", MB_OK);
        return;
    }
    const int index = lstBaskets->row(item);
    // takeItem hands the item over to the caller, which must delete it. Its row and its text have
    // to be read before this, since item is invalid afterwards.
    delete lstBaskets->takeItem(index);
    if (lstBaskets->count() > 0) {
        // The following entry has moved up to the same index and is chosen next. After removing
        // the last of four, index 3 is cut to 2, the new last entry.
        const int next = std::min(index, lstBaskets->count() - 1);
        lstBaskets->setCurrentRow(next);
        ChooseBasket(Text(lstBaskets->item(next)->text()));
    } else {
        core_.g_nBasketNum = -1;
        FileNew();
    }
    ClearList();
    LoadButtonValues();
    // Fills the list just cleared from the name that ChooseBasket set; when no basket is left, the
    // number is -1 and the name is "Basket" again.
    RefreshStockList();
}

// An unsaved list keeps its rows and has its symbols registered for quotes; a stored basket is
// read anew from the database.
void frmMain::RefreshStockList() {
    if (core_.g_nBasketNum == -1) {
        core_.g_strBasketName = "Basket";
        labelName->setText(Q(core_.g_strBasketName));
        for (const StockRow& r : list_.rows)
            zari_->RegisterQuote(Trim(r.cells[kColSymbol]));
        return;
    }
    try {
        // The basket is found by its name, not by the number in core_, so the name must be set
        // before this call. An unknown name leaves the shown list unchanged.
        const auto num = core_.m_DB.BasketNumOf(core_.g_strBasketName);
        if (!num)
            return;
        ReadStocksFromFile(*num);
        FillIndexSharesMap(core_.Maps, core_.m_DB);
    } catch (const addons::AddonError& e) {
        XMessageBox(this, e.Text(), "Database Error.", MB_OK);
    }
}

// The basket dialogs, each placed beside the window without blocking it (General Settings saves
// the columns and buttons first).
BundlexHost& frmMain::DialogHost() {
    // Created at the first use and then kept, so the dialogs share one host that lives as long as
    // the window.
    if (!dialogHost_)
        dialogHost_ = std::make_unique<MainWindowHost<frmMain>>(*this);
    return *dialogHost_;
}

// The bundlex:: prefix is needed in these six: inside the class the plain name finds the member
// itself, which takes no arguments.
void frmMain::OpenGeneralSettings() { bundlex::OpenGeneralSettings(this, DialogHost()); }
void frmMain::OpenDestinations() { bundlex::OpenDestinations(this, DialogHost()); }
void frmMain::OpenAccountSetup() { bundlex::OpenAccountSetup(this, DialogHost()); }
void frmMain::OpenBasketSetup() { bundlex::OpenBasketSetup(this, DialogHost()); }
void frmMain::OpenUtilities() { bundlex::OpenUtilities(this, DialogHost()); }
void frmMain::OpenAbout() { bundlex::OpenAbout(this, DialogHost()); }

} // namespace tvl::bundlex
