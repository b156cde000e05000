// The interest-rate editors' widgets: the month list with its context menu and Delete key, and
// the month editor whose picker starts at this month and is fixed when editing.
#include "FrontEnd/Zari/dialogs/InterestRateDlgs.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "gui/format/ResText.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <utility>

namespace tvl::dialogs {

CAddEditIntRateDlg::CAddEditIntRateDlg(CInterestRateDlg* parent, bool add, const std::string& key, double percent)
    : QDialog(parent), m_dRate(percent), m_pParent(parent), m_bAddMode(add)
{
    SetCtrlId(this, 500);
    setWindowTitle(ResText(add ? 3458 : 3459));
    m_picker = new QDateEdit(this);
    SetCtrlId(m_picker, 2102);
    // The month as the display language writes it.
    const QString format = ResText(3460);
    // An empty resource text would leave the picker without a format, hence the fallback.
    m_picker->setDisplayFormat(format.isEmpty() ? QStringLiteral("MMM yyyy") : format);
    m_picker->setMinimumDate(QDate::currentDate());
    m_picker->setEnabled(add);
    if (add || key.size() < 6)
        m_picker->setDate(QDate::currentDate());
    else
        m_picker->setDate(QDate(std::atoi(key.substr(0, 4).c_str()), std::atoi(key.substr(4, 2).c_str()), 1));
    if (!add && key.size() >= 6)
        m_picker->setMinimumDate(std::min(m_picker->date(), QDate::currentDate()));
    m_rate = new QDoubleSpinBox(this);
    SetCtrlId(m_rate, 2103);
    m_rate->setDecimals(2);
    // Set before the value, because the spin box clamps to its current range: with Qt's default
    // maximum of 99.99, a rate of 150 would be cut.
    m_rate->setRange(0, 1000);
    m_rate->setValue(percent);
    auto* form = new QFormLayout(this);
    form->addRow(ResText(3646), m_picker);
    form->addRow(Q(GuiResText(3647, "Rate (%)")), m_rate);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    form->addRow(box);
    connect(box, &QDialogButtonBox::accepted, this, &CAddEditIntRateDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CAddEditIntRateDlg::reject);
}

// Stores the entry in m_strMonth and m_dRate before it is checked, so the two fields are to be
// read only after the dialog was accepted.
void CAddEditIntRateDlg::accept()
{
    const QDate d = m_picker->date();
    // The day is dropped: 15 March 2024 gives "202403". An invalid date gives an empty key, which
    // is left to CheckRateEntry to judge.
    m_strMonth = d.isValid() ? d.toString(QStringLiteral("yyyyMM")).toStdString() : std::string();
    m_dRate = m_rate->value();
    static const CInterestRateList kNone;
    bool picker = false;
    // The result is 0 for a good entry, else the text id of the message to show. The picker flag
    // tells which field gets the focus. Without a parent dialog the month is checked against an
    // empty list.
    const int problem = CheckRateEntry(m_strMonth, m_dRate, m_bAddMode, m_pParent ? m_pParent->List() : kNone, &picker);
    if (problem) {
        XMessageBox(this, ResTextStd(problem), ResTextStd(3579), MB_OK | MB_ICONWARNING);
        (picker ? static_cast<QWidget*>(m_picker) : m_rate)->setFocus();
        return;
    }
    QDialog::accept();
}

// Edits go to m_list, a working copy filled from pageTable. Both tables are kept by reference or
// pointer and must outlive the dialog; serverTable may be null.
CInterestRateDlg::CInterestRateDlg(QWidget* parent, RateTable& pageTable, const RateTable* serverTable)
    : QDialog(parent), m_table(pageTable), m_server(serverTable)
{
    SetCtrlId(this, 499);
    // The month editor sits behind a replaceable callback. On cancel it returns false and leaves
    // key and percent as they were.
    m_editMonth = [](CInterestRateDlg* dlg, bool add, std::string& key, double& percent) {
        CAddEditIntRateDlg edit(dlg, add, key, percent);
        if (edit.exec() != QDialog::Accepted)
            return false;
        key = edit.m_strMonth;
        percent = edit.m_dRate;
        return true;
    };
    m_view = new QTreeWidget(this);
    SetCtrlId(m_view, 1807);
    m_view->setColumnCount(2);
    m_view->setHeaderLabels({ResText(3646), Q(GuiResText(3647, "Rate (%)"))});
    m_view->setRootIsDecorated(false);
    // Several rows can be selected at once, but Selected then reports -1, so Edit and Delete work
    // on a single row only.
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_view, 0, 0, 6, 1);
    // Each row ties a control id to its fallback text and handler. The ids are looked up again in
    // Fill, the update lambda and the context menu, so a changed id has to be changed there too.
    struct B { int id; const char* text; void (CInterestRateDlg::*fn)(); } buttons[] = {
        {1090, "Add...", &CInterestRateDlg::OnAdd},    {1091, "Edit...", &CInterestRateDlg::OnEdit},
        {1092, "Delete", &CInterestRateDlg::OnDelete}, {1093, "Delete All", &CInterestRateDlg::OnDeleteAll},
        {1268, "Reload", &CInterestRateDlg::OnReload},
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
    grid->addWidget(box, 6, 0, 1, 2);
    connect(box, &QDialogButtonBox::accepted, this, &CInterestRateDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CInterestRateDlg::reject);
    connect(m_view, &QTreeWidget::itemDoubleClicked, this, &CInterestRateDlg::OnEdit);
    // Edit (1091) and Delete (1092) need exactly one selected row, Delete All (1093) at least one
    // month in the list.
    auto update = [this] {
        const bool one = Selected() >= 0;
        FindCtrl(this, 1091)->setEnabled(one);
        FindCtrl(this, 1092)->setEnabled(one);
        FindCtrl(this, 1093)->setEnabled(!m_list.rows.empty());
    };
    connect(m_view, &QTreeWidget::itemSelectionChanged, this, update);
    // The menu borrows text and enabled state from the buttons and clicks them, so both ways run
    // the same handler under the same conditions.
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        for (int id : {1090, 1091, 1092, 1093})
            if (auto* b = FindCtrlAs<QPushButton>(this, id))
                menu.addAction(b->text(), b, &QPushButton::click)->setEnabled(b->isEnabled());
        // The position arrives in viewport coordinates, so the viewport and not the tree has to
        // map it.
        menu.exec(m_view->viewport()->mapToGlobal(at));
    });
    // Comes after the buttons are made, since Fill looks them up by id to enable them.
    m_list.Fill(m_table);
    Fill();
    resize(380, 280);
}

// The index of the one selected row, or -1 for none or several.
int CInterestRateDlg::Selected() const
{
    const QList<QTreeWidgetItem*> sel = m_view->selectedItems();
    return sel.size() == 1 ? m_view->indexOfTopLevelItem(sel.front()) : -1;
}

// Rows are added in the order of m_list.rows, which lets Selected's result index that vector
// directly. Sorting the view would break this.
void CInterestRateDlg::Fill(int select)
{
    m_view->clear();
    for (const RateRow& r : m_list.rows)
        new QTreeWidgetItem(m_view, {Q(FormatMonthKey(r.key)), QString::number(r.percent, 'f', 2)});
    if (select >= 0 && select < m_view->topLevelItemCount())
        m_view->topLevelItem(select)->setSelected(true);
    // Repeated here because the selection signal may not fire when a refill leaves nothing
    // selected.
    const bool one = Selected() >= 0;
    FindCtrl(this, 1091)->setEnabled(one);
    FindCtrl(this, 1092)->setEnabled(one);
    FindCtrl(this, 1093)->setEnabled(!m_list.rows.empty());
}

void CInterestRateDlg::OnAdd()
{
    std::string key;
    double percent = 0;
    // The month is checked once more after the editor returns, so a replaced callback cannot bring
    // in a duplicate.
    if (m_editMonth && m_editMonth(this, true, key, percent) && !m_list.HasMonth(key)) {
        m_list.Add(key, percent);
        Fill();
    }
}

// Also reached by double-click. The editor works on copies, and only the percentage is taken back.
void CInterestRateDlg::OnEdit()
{
    const int i = Selected();
    if (i < 0)
        return;
    std::string key = m_list.rows[i].key;
    double percent = m_list.rows[i].percent;
    if (m_editMonth && m_editMonth(this, false, key, percent)) {
        m_list.SetPercent(i, percent); // the month never changes
        Fill(i);
    }
}

// Serves the button, the menu and the Delete key. The key ignores the button's state, so i can be
// -1 here and is left to m_list.Delete to refuse. After deleting the last of three rows, min(2, 1)
// = 1 selects the new last one; after the only row, -1 selects none.
void CInterestRateDlg::OnDelete()
{
    const int i = Selected();
    if (m_list.Delete(i))
        Fill(std::min(i, int(m_list.rows.size()) - 1));
}

void CInterestRateDlg::OnDeleteAll()
{
    if (XMessageBox(this, ResTextStd(3648), ResTextStd(3649), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Empties the working list only; the page's table keeps its months until OK.
    m_list.rows.clear();
    Fill();
}

void CInterestRateDlg::OnReload()
{
    // Without a server table the current rows are simply drawn again, and the selection is lost.
    if (m_server)
        m_list.Fill(*m_server);
    Fill();
}

// The one place that writes the page's table, so Cancel drops every edit, deletion and reload.
void CInterestRateDlg::accept()
{
    m_list.Save(m_table);
    QDialog::accept();
}

void CInterestRateDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // exchange returns the old value, so the widths are set on the first show only and later
    // changes by the user survive.
    if (std::exchange(m_bColumnsSet, true))
        return;
    // Leaves room for a vertical scroll bar, so that its appearing does not push the columns out
    // of view. The viewport's real width is not known in the constructor.
    const int bar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    const std::array<int, 2> widths = RateColumnWidths(m_view->viewport()->width() - bar);
    // Otherwise the header would stretch the second column over the width set for it.
    m_view->header()->setStretchLastSection(false);
    for (int c = 0; c < 2; ++c)
        m_view->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

// Gets the keys that the focused child leaves unhandled. Other keys go to QDialog, which needs
// them for Escape and Enter.
void CInterestRateDlg::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete) {
        OnDelete();
        return;
    }
    QDialog::keyPressEvent(e);
}

// Blocks until the dialog closes. On IDOK pageTable already holds the saved months.
int RunInterestRateDlg(QWidget* page, RateTable& pageTable, const RateTable* serverTable)
{
    CInterestRateDlg dlg(page, pageTable, serverTable);
    return dlg.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

} // namespace tvl::dialogs
