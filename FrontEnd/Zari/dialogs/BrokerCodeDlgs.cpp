// The broker code editors' widgets over the working copy: the list, its context menu and Delete
// key, the file dialogs of import and export, and the save that must succeed before OK closes.
#include "FrontEnd/Zari/dialogs/BrokerCodeDlgs.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "gui/format/ResText.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "gui/controls/TvlEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/core/ResFormat.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tvl::dialogs {

namespace {
// Edits the broker code table in a working copy that reaches the disk, the name cache and the
// other windows only on OK. The list dialog loads the file and shows its rows in the order of the
// working copy, so a tree position serves directly as a row index. Each change goes to the rules'
// list first and the tree is then rebuilt from it, which also refreshes the buttons. The row
// editor checks one entry and asks before a new one replaces a listed code. A separate lookup
// dialog reads the file itself and hands back one chosen code.
QString TextOr(unsigned id, const char* english)
{
    const QString t = ResText(id);
    return t.isEmpty() ? QString::fromUtf8(english) : t;
}

// Puts the path in place of the first "%s" of the message. An empty resource falls back to the
// English text, and a text without "%s" is returned unchanged.
std::string CannotOpen(const std::string& path)
{
    std::string text = ResTextStd(2935);
    if (text.empty())
        text = "The file %s could not be opened.";
    const auto at = text.find("%s");
    return at == std::string::npos ? text : text.replace(at, 2, path);
}
} // namespace

CBrokerCodeDlg::CBrokerCodeDlg(QWidget* parent, bool add, const CBrokerCodeRow& row, HasCodeFn hasCode)
    : QDialog(parent), m_bAdd(add), m_hasCode(std::move(hasCode))
{
    SetCtrlId(this, 758);
    setWindowTitle(ResText(add ? 5746 : 5747));
    // The comma separates the fields in the file, so market and code must not hold one. The name
    // may, because the parser takes everything after the second comma as the name.
    auto* noComma = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,]{0,50}")), this);
    m_market = new CTvlEdit(this);
    m_code = new CTvlEdit(this);
    m_name = new CTvlEdit(this);
    m_market->setValidator(noComma);
    m_code->setValidator(noComma);
    m_name->setMaxLength(200);
    // A row without a name starts empty.
    if (!row.m_strName.empty()) {
        m_market->setText(Q(row.m_strMarket));
        m_code->setText(Q(row.m_strCode));
        m_name->setText(Q(row.m_strName));
    }
    SetCtrlId(m_market, 2304);
    SetCtrlId(m_code, 2305);
    SetCtrlId(m_name, 2306);
    auto* form = new QFormLayout(this);
    form->addRow(TextOr(6204, "Market"), m_market);
    form->addRow(TextOr(5722, "Code"), m_code);
    form->addRow(TextOr(5721, "Name"), m_name);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), IDCANCEL);
    form->addRow(box);
    connect(box, &QDialogButtonBox::accepted, this, &CBrokerCodeDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CBrokerCodeDlg::reject);
}

CBrokerCodeRow CBrokerCodeDlg::Row() const
{
    // The fields as typed: the file keeps them as they stand.
    return {m_market->text().toStdString(), m_code->text().toStdString(), m_name->text().toStdString()};
}

// Closes only when all three fields are filled and any replacement was confirmed; each early
// return leaves the dialog open with the input intact.
void CBrokerCodeDlg::accept()
{
    const CBrokerCodeRow r = Row();
    const std::string caption = windowTitle().toStdString();
    // The order decides which warning appears when several fields are empty: name first, then
    // market, then code. Only the first failure is reported, and its field gets the focus.
    const std::pair<bool, std::pair<unsigned, CTvlEdit*>> checks[] = {
        {r.m_strName.empty(), {5748, m_name}},
        {r.m_strMarket.empty(), {5749, m_market}},
        {r.m_strCode.empty(), {5750, m_code}},
    };
    for (const auto& [failed, what] : checks) {
        if (failed) {
            XMessageBox(this, ResTextStd(what.first), caption, MB_OK | MB_ICONWARNING);
            what.second->setFocus();
            return;
        }
    }
    // Asked for new rows only. A yes lets CBrokerCodeList::Add drop the listed row with this
    // market and code; a no returns to the editor.
    if (m_bAdd && m_hasCode && m_hasCode(r.m_strMarket, r.m_strCode)) {
        const std::string question = tvl::FormatResText(ResTextStd(5751), {r.m_strMarket, r.m_strCode});
        if (XMessageBox(this, question, caption, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
    }
    QDialog::accept();
}

// Fills the list once from the file, not from an editor's working copy, so unsaved edits do not
// appear here.
CBrokerCodeLookupDlg::CBrokerCodeLookupDlg(QWidget* parent, std::string file) : QDialog(parent)
{
    SetCtrlId(this, 760);
    if (parent)
        setFont(parent->font());
    m_view = new QTreeWidget(this);
    SetCtrlId(m_view, 2305);
    m_view->setColumnCount(2);
    m_view->setHeaderLabels({TextOr(5722, "Code"), TextOr(5721, "Name")});
    m_view->headerItem()->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    m_view->setRootIsDecorated(false);
    m_view->setAllColumnsShowFocus(true);
    m_view->setStyleSheet(QStringLiteral("QTreeView::item { border-bottom: 1px solid #d0d0d0; }"));
    std::vector<CBrokerCodeRow> rows;
    ReadBrokerCodeFile(file, rows); // a missing file leaves the list empty
    for (const CBrokerCodeRow& r : BrokerLookupRows(rows)) {
        auto* item = new QTreeWidgetItem(m_view, {Q(r.m_strCode), Q(r.m_strName)});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Calls QDialog::accept directly because the selection has already been taken; when there is
    // none, the double click does nothing and shows no warning, unlike OK.
    connect(m_view, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (TakeSelection())
            QDialog::accept();
    });
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(box, &QDialogButtonBox::accepted, this, &CBrokerCodeLookupDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* top = new QVBoxLayout(this);
    top->addWidget(m_view);
    top->addWidget(box);
    resize(360, 320);
    // A quarter of the list's width for the code, the rest for the name.
    m_view->setColumnWidth(0, (360 - 24) / 4);
}

// Stores the code only when exactly one row is selected; otherwise m_strCode keeps its former
// value and the caller decides whether to warn.
bool CBrokerCodeLookupDlg::TakeSelection()
{
    const QList<QTreeWidgetItem*> chosen = m_view->selectedItems();
    if (chosen.size() != 1 || m_view->currentItem() == nullptr)
        return false;
    m_strCode = chosen.front()->text(0).toStdString();
    return true;
}

void CBrokerCodeLookupDlg::accept()
{
    if (!TakeSelection()) {
        XMessageBox(this, ResTextStd(2625), ResTextStd(2624), MB_OK | MB_ICONWARNING);
        return;
    }
    QDialog::accept();
}

// Builds the widgets but loads nothing: LoadBrokerCodes must run before the dialog is shown, after
// any change of m_strFile. The name map is held by pointer and written only on OK, so it must
// outlive the dialog; it may be null.
CBrokerCodeListDlg::CBrokerCodeListDlg(QWidget* parent, tvl::cache::StringMap* nameMap, std::function<void()> broadcast)
    : QDialog(parent), m_nameMap(nameMap), m_broadcast(std::move(broadcast))
{
    SetCtrlId(this, 757);
    setWindowTitle(MenuEntryTitle(33361));
    // A replaceable default. It writes to the row only on OK, and it checks for listed codes
    // against the working copy, so codes added since loading count too.
    m_editRow = [this](QWidget* p, bool add, CBrokerCodeRow& row) {
        CBrokerCodeDlg dlg(p, add, row, [this](const std::string& m, const std::string& c) { return HasBrokerCode(m, c); });
        if (dlg.exec() != QDialog::Accepted)
            return false;
        row = dlg.Row();
        return true;
    };
    m_chooseFile = [](QWidget* p, bool save) {
        const QString path = save ? QFileDialog::getSaveFileName(p, {}, ResText(2762), FileDialogFilter(ResTextStd(4909)))
                                  : QFileDialog::getOpenFileName(p, {}, {}, QStringLiteral("All Files (*.*)"));
        // An empty path means cancelled and must stay empty, so no extension is added to it.
        return path.isEmpty() ? std::string() : WithExtension(path.toStdString(), ResTextStd(2755));
    };
    m_view = new QTreeWidget(this);
    SetCtrlId(m_view, 2305);
    m_view->setColumnCount(3);
    m_view->setHeaderLabels({TextOr(6204, "Market"), TextOr(5722, "Code"), TextOr(5721, "Name")});
    m_view->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    m_view->setRootIsDecorated(false);
    // Several rows can be selected, but Edit and Delete work only on exactly one, which Selected()
    // enforces.
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->header()->setStretchLastSection(false);
    // The right-aligned code heading ended where the name heading starts: the middle heading keeps
    // a margin at its right, so "Code" and "Broker Name" read apart (the narrow "Market" keeps its room).
    m_view->header()->setStyleSheet(QStringLiteral("QHeaderView::section:middle { padding-right: 8px; }"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_view, 0, 0, 7, 1);
    // One table ties each button's control id to its fallback text and handler; UpdateUi and the
    // context menu find the buttons again by these ids.
    struct B { int id; const char* text; void (CBrokerCodeListDlg::*fn)(); } buttons[] = {
        {1090, "Add...", &CBrokerCodeListDlg::OnAdd},       {1091, "Edit...", &CBrokerCodeListDlg::OnEdit},
        {1092, "Delete", &CBrokerCodeListDlg::OnDelete},    {1093, "Delete All", &CBrokerCodeListDlg::OnDeleteAll},
        {1645, "Import...", &CBrokerCodeListDlg::OnImport}, {1647, "Export...", &CBrokerCodeListDlg::OnExport},
    };
    int row = 0;
    for (const B& b : buttons) {
        QPushButton* button = Button(this, b.id, Q(GuiResText(b.id, b.text)));  // the button's text under its id
        connect(button, &QPushButton::clicked, this, b.fn);
        grid->addWidget(button, row++, 1);
    }
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), IDCANCEL);
    grid->addWidget(box, 7, 0, 1, 2);
    connect(box, &QDialogButtonBox::accepted, this, &CBrokerCodeListDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CBrokerCodeListDlg::reject);
    connect(m_view, &QTreeWidget::itemDoubleClicked, this, &CBrokerCodeListDlg::OnEdit);
    connect(m_view, &QTreeWidget::itemSelectionChanged, this, &CBrokerCodeListDlg::UpdateUi);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        // The menu borrows the buttons' text and enabled state and clicks them when chosen, so
        // both ways run the same handler and cannot disagree on what is allowed.
        for (int id : {1090, 1091, 1092, 1093})
            if (auto* b = FindCtrlAs<QPushButton>(this, id))
                menu.addAction(b->text(), b, &QPushButton::click)->setEnabled(b->isEnabled());
        // The requested position is relative to the viewport, not to the tree widget with its
        // header.
        menu.exec(m_view->viewport()->mapToGlobal(at));
    });
    resize(480, 320);
}

// Leaves a scroll bar's width free beside the columns. With a viewport of 417 and a bar of 17, the
// remaining 400 split into 50, 100 and 250.
void CBrokerCodeListDlg::InitColumns()
{
    const int bar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    const std::array<int, 3> widths = BrokerCodeColumnWidths(m_view->viewport()->width() - bar);
    for (int c = 0; c < 3; ++c)
        m_view->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void CBrokerCodeListDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Only the first showing sets the widths, as the viewport has no laid-out size earlier; a
    // later showing keeps widths the user has dragged.
    if (!m_bColumnsSet) {
        m_bColumnsSet = true;
        InitColumns();
    }
}

void CBrokerCodeListDlg::LoadBrokerCodes()
{
    ReadBrokerCodeFile(m_strFile, m_list.rows); // missing file: an empty list
    m_list.SortByName();
    Fill();
}

// Returns -1 for no selection as well as for several rows. The index is valid for m_list.rows only
// because Fill adds the items in that order and the tree does not sort itself.
int CBrokerCodeListDlg::Selected() const
{
    const QList<QTreeWidgetItem*> sel = m_view->selectedItems();
    return sel.size() == 1 ? m_view->indexOfTopLevelItem(sel.front()) : -1;
}

// Rebuilds the tree from the working copy, so it must follow every change to the rows. A select
// outside the list, such as the default -1, selects nothing.
void CBrokerCodeListDlg::Fill(int select)
{
    m_view->clear();
    for (const CBrokerCodeRow& r : m_list.rows) {
        auto* item = new QTreeWidgetItem(m_view, {Q(r.m_strMarket), Q(r.m_strCode), Q(r.m_strName)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (select >= 0 && select < m_view->topLevelItemCount())
        m_view->topLevelItem(select)->setSelected(true);
    // Needed even without a selection change: the state of "Delete All" depends on the row count,
    // for which the selection signal does not fire.
    UpdateUi();
}

void CBrokerCodeListDlg::UpdateUi()
{
    const bool one = Selected() >= 0;
    FindCtrl(this, 1091)->setEnabled(one);
    FindCtrl(this, 1092)->setEnabled(one);
    FindCtrl(this, 1093)->setEnabled(!m_list.rows.empty());
}

// The tree is rebuilt only if the editor was confirmed and the list accepted the row; a refused
// row leaves both as they were.
void CBrokerCodeListDlg::OnAdd()
{
    CBrokerCodeRow row;
    if (m_editRow && m_editRow(this, true, row) && m_list.Add(row))
        Fill();
}

// Also runs on a double click. The editor works on a copy of the row, so a cancel changes no
// values. Sorting and refilling happen in either case, which clears the selection and puts an
// imported list into name order.
void CBrokerCodeListDlg::OnEdit()
{
    const int i = Selected();
    if (i >= 0) {
        CBrokerCodeRow row = m_list.rows[i];
        if (m_editRow && m_editRow(this, false, row))
            m_list.Edit(i, row);
    }
    m_list.SortByName();
    Fill();
}

void CBrokerCodeListDlg::OnDelete()
{
    const int i = Selected();
    // Deleting keeps the selection near the same place: removing index 1 of 5 selects the row that
    // moved up to 1, removing index 4 selects 3, and removing the only row gives -1, so nothing.
    // Without a single selected row, Delete gets -1 and refuses.
    if (m_list.Delete(i))
        Fill(std::min(i, int(m_list.rows.size()) - 1));
}

void CBrokerCodeListDlg::OnDeleteAll()
{
    if (XMessageBox(this, ResTextStd(5743), ResTextStd(5744), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Empties the working copy only; the file keeps its rows until OK.
    m_list.rows.clear();
    Fill();
}

void CBrokerCodeListDlg::OnImport()
{
    const std::string path = m_chooseFile ? m_chooseFile(this, false) : std::string();
    if (path.empty())
        return;
    // Read into a separate vector because ReadBrokerCodeFile clears its target first; a failed
    // read thus leaves the working copy untouched. A successful one replaces all rows rather than
    // merging them.
    std::vector<CBrokerCodeRow> rows;
    if (!ReadBrokerCodeFile(path, rows))
        return;
    m_list.rows = std::move(rows); // file order until the next sort
    Fill();
}

// Writes the working copy as it stands, including edits not yet confirmed by OK, and does not
// touch m_strFile unless the user picks that same file.
void CBrokerCodeListDlg::OnExport()
{
    const std::string path = m_chooseFile ? m_chooseFile(this, true) : std::string();
    if (path.empty())
        return;
    if (!WriteBrokerCodeFile(path, m_list.rows))
        XMessageBox(this, CannotOpen(path), ResTextStd(5745), MB_OK | MB_ICONWARNING);
}

void CBrokerCodeListDlg::accept()
{
    if (!WriteBrokerCodeFile(m_strFile, m_list.rows)) {
        // Nothing reaches the cache or the windows until the table is on disk.
        XMessageBox(this, CannotOpen(m_strFile), ResTextStd(5745), MB_OK | MB_ICONWARNING);
        return;
    }
    // The map is refilled before the broadcast, so whatever the broadcast sets off already finds
    // the new names.
    if (m_nameMap)
        FillBrokerNameMap(*m_nameMap, m_list.rows);
    if (m_broadcast)
        m_broadcast();
    QDialog::accept();
}

void CBrokerCodeListDlg::keyPressEvent(QKeyEvent* e)
{
    // The key acts only while the list has the focus. It bypasses the button's enabled state, but
    // OnDelete does nothing unless exactly one row is selected. Other keys, such as Esc, go on to
    // QDialog.
    if (e->key() == Qt::Key_Delete && m_view->hasFocus()) {
        OnDelete();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Hands the dialog the cache's own map, so the cache must live until the modal run ends. A null
// frames skips the broadcast, while file and map are still updated.
int RunBrokerCodeListDlg(tvl::frames::CFrameList* frames, QWidget* owner, CBaseCache& cache)
{
    CBrokerCodeListDlg dlg(owner, &cache.m_mapBrokerCodes, [frames] {
        if (frames)
            frames->BroadcastBrokerCodes();
    });
    dlg.LoadBrokerCodes();
    return RunModal(frames, &dlg);
}

} // namespace tvl::dialogs
