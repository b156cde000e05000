// The commission-rates dialog's widgets: general values, the six-column fee list with its buttons,
// import and export through file pickers, and the fee-record editor with its checks.
#include "FrontEnd/Zari/positions/commrates/CommRatesDlg.h"

#include "FrontEnd/Zari/positions/dialogparts/PosDialogParts.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/ResFormat.h"
#include "gui/controls/DoubleEdit.h"
#include "platform/core/Paths.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>

using tvl::dialogs::Q;
using tvl::dialogs::ResText;
using tvl::dialogs::ResTextStd;

namespace tvl::positions {

namespace {

// Builds the commission-rates dialog and its fee-record editor over a working copy of the
// settings. The constructor loads the store into m_model and fills the widgets. Row commands
// change m_model.rows and then rebuild the list from it, while the general fields reach the model
// only through ControlsToValues, which runs before an import, an export and OK. The store is
// written in accept once the checks pass, so Cancel leaves it as it was. RunCommRatesDlg then
// saves the fees and runs the caller's callback.
constexpr int kRateIds[5] = {1793, 1796, 1795, 1797, 1798};
// Heading 0 belongs to the key, so rate i is headed by entry i + 1: rate 0 has control 1793 and
// heading 3919. The editor's form relies on this offset, and the list uses the same order for its
// columns.
constexpr int kHeadIds[6] = {3560, 3919, 6395, 6396, 6397, 6398};

CDoubleEdit* RateEdit(QWidget* parent, int id, int precision = 6)
{
    auto* e = new CDoubleEdit(parent);
    SetCtrlId(e, id);
    e->SetPrecision(precision);
    return e;
}

// The fee list draws grid lines between its cells, as a report list with grid lines does.
class CGridLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class paints first so that the cell's background cannot cover the lines. Only the
    // right and bottom edges are drawn, because the neighbouring cells supply the other two.
    // Saving and restoring the painter keeps the pen from leaking into the next cell.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        p->save();
        p->setPen(option.palette.color(QPalette::Mid));
        p->drawLine(option.rect.topRight(), option.rect.bottomRight());
        p->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        p->restore();
    }
};

void Warn(QWidget* owner, int textId, int captionId)
{
    XMessageBox(owner, ResTextStd(textId), ResTextStd(captionId), MB_OK | MB_ICONWARNING);
}

} // namespace

// Splits the resource text into pairs and stops at the first empty text, which the closing "||"
// produces. For example, "Fees|*.a;*.b||" splits into "Fees", "*.a;*.b" and two empty parts,
// giving the single filter "Fees (*.a *.b)". A text without a partner is dropped by the loop's
// bound.
QStringList FeeFileFilters(const std::string& pairs)
{
    // "text|patterns|text|patterns||": each text shows its patterns in brackets, as Qt reads them.
    QStringList filters;
    const QStringList parts = Q(pairs).split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        // Qt separates the patterns inside the brackets with blanks, not semicolons.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A text that already has a bracket is taken as a complete filter; adding a second group
        // would garble it.
        filters << (parts[i].contains(QLatin1Char('(')) ? parts[i] : parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

void SetUpFeeFileDialog(QFileDialog& pick, bool open)
{
    // Qt wants this option set before the other properties, since it decides which kind of dialog
    // receives them.
    pick.setOption(QFileDialog::DontUseNativeDialog);
    pick.setNameFilters(FeeFileFilters(ResTextStd(6402)));
    QString suffix = ResText(2755);
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    pick.setDefaultSuffix(suffix);
    if (open) {
        // Opens an existing file only; it starts at the program's own fee file.
        pick.setAcceptMode(QFileDialog::AcceptOpen);
        pick.setFileMode(QFileDialog::ExistingFile);
        const QFileInfo own(QString::fromStdString(tvl::MapPathAbsolute(tvl::settings::kFeesFile)));
        // The directory comes first, as selectFile is given a bare file name that is looked up in
        // the dialog's current directory.
        pick.setDirectory(own.absolutePath());
        pick.selectFile(own.fileName());
    } else {
        // Saves under any name, asking before it overwrites a file.
        pick.setAcceptMode(QFileDialog::AcceptSave);
        pick.setFileMode(QFileDialog::AnyFile);
        pick.setDirectory(QDir::currentPath());
        pick.setOption(QFileDialog::DontConfirmOverwrite, false);
    }
}

// ------------------------------------------------------------------ fee-record editor

CAddEditCommRate::CAddEditCommRate(QWidget* parent, bool addMode, const CCommRatesModel& list, const FeeRow& start)
    : QDialog(parent), m_row(start), m_bAddMode(addMode), m_list(list)
{
    SetCtrlId(this, 295);
    setWindowTitle(ResText(addMode ? 6362 : 6363));
    auto* form = new QFormLayout(this);
    m_key = new QLineEdit(Q(start.key), this);
    SetCtrlId(m_key, 1008);
    m_key->setMaxLength(50);
    // The key identifies the row, so it can be typed only when adding. OnEdit also puts the stored
    // key back afterwards, so a key cut to 50 characters here is not written to the model.
    m_key->setReadOnly(!addMode);
    form->addRow(ResText(3560), m_key);
    for (int i = 0; i < 5; ++i) {
        m_rate[i] = RateEdit(this, kRateIds[i]);
        m_rate[i]->SetValue(start.rate[i]);
        form->addRow(ResText(kHeadIds[i + 1]), m_rate[i]);
    }
    form->addRow(OkCancelBox(this));
    if (!addMode) {
        m_rate[0]->setFocus();
        m_rate[0]->selectAll();
    }
}

// Collects the fields into a separate row, and m_row changes only when every check passes.
// Returning without calling QDialog::accept keeps the editor open with the entries intact.
void CAddEditCommRate::accept()
{
    FeeRow row;
    row.key = m_key->text().toStdString();
    for (int i = 0; i < 5; ++i)
        row.rate[i] = m_rate[i]->GetValue();
    const CommCheck check = CheckFeeEntry(row, m_bAddMode, m_list);
    // CheckFeeEntry trims the key in place; showing the result lets the user see the key that was
    // really checked, even when the check fails.
    m_key->setText(Q(row.key));
    if (check.textId) {
        Warn(this, check.textId, 6365);
        // A failing rate gets the focus through its index: a negative third rate gives rateIndex 2
        // and so m_rate[2]. The max keeps a negative index from reaching outside the array.
        QWidget* focus = check.field == CommField::Key ? static_cast<QWidget*>(m_key) : m_rate[std::max(0, check.rateIndex)];
        focus->setFocus();
        return;
    }
    m_row = row;
    QDialog::accept();
}

// ------------------------------------------------------------------ rates dialog

CCommRatesDlg::CCommRatesDlg(QWidget* parent, CGlobalSettings& store) : QDialog(parent), m_store(store)
{
    SetCtrlId(this, 212);
    setWindowTitle(ResText(6403));
    // Both hooks are public members that a caller may replace after construction. This default
    // writes to the caller's row only on OK, so a cancelled edit changes nothing. The editor gets
    // the live model so that it can look for duplicate keys.
    m_editRow = [](CCommRatesDlg* dlg, bool add, FeeRow& row) {
        CAddEditCommRate edit(dlg, add, dlg->Model(), row);
        if (edit.exec() != QDialog::Accepted)
            return false;
        row = edit.m_row;
        return true;
    };
    m_pickFile = [](CCommRatesDlg* dlg, bool open) {
        QFileDialog pick(dlg);
        SetUpFeeFileDialog(pick, open);
        if (!RunPosDialog(pick))
            return std::string();
        // value(0) yields an empty string if nothing is selected, which the import and export
        // commands treat like a cancel.
        return pick.selectedFiles().value(0).toStdString();
    };

    auto* grid = new QGridLayout(this);
    m_secFee = new QCheckBox(QStringLiteral("SEC fee"), this);
    SetCtrlId(m_secFee, 1787);
    m_secRate = RateEdit(this, 1801);
    m_equity = RateEdit(this, 1794);
    m_kind = new QComboBox(this);
    SetCtrlId(m_kind, 1778);
    m_kind->addItems({ResText(6393), ResText(6394)});
    m_future = RateEdit(this, 1799);
    m_options = RateEdit(this, 1800);
    auto* form = new QFormLayout;
    form->addRow(m_secFee, m_secRate);
    form->addRow(QStringLiteral("Equity commission"), m_equity);
    form->addRow(QString(), m_kind);
    form->addRow(QStringLiteral("Futures commission"), m_future);
    form->addRow(QStringLiteral("Options commission"), m_options);
    grid->addLayout(form, 0, 0, 1, 2);

    m_list = new QTreeWidget(this);
    SetCtrlId(m_list, 1807);
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(6);
    QStringList heads;
    for (int id : kHeadIds)
        heads << ResText(id);
    m_list->setHeaderLabels(heads);
    for (int c = 1; c < 6; ++c)
        m_list->headerItem()->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setAllColumnsShowFocus(true);
    m_list->setItemDelegate(new CGridLineDelegate(m_list));
    // The list spans grid rows 1 to 6, one for each button beside it, and the OK box sits in row
    // 7. Another button needs a larger span and a lower box.
    grid->addWidget(m_list, 1, 0, 6, 1);
    struct B { int id; const char* text; void (CCommRatesDlg::*fn)(); } buttons[] = {
        {1090, "Add...", &CCommRatesDlg::OnAdd},        {1091, "Edit...", &CCommRatesDlg::OnEdit},
        {1092, "Delete", &CCommRatesDlg::OnDelete},     {1093, "Delete All", &CCommRatesDlg::OnDeleteAll},
        {1774, "Import...", &CCommRatesDlg::OnImport},  {1647, "Export...", &CCommRatesDlg::OnExport},
    };
    int row = 1;
    for (const B& b : buttons) {
        QPushButton* button = tvl::dialogs::Button(this, b.id, QString::fromUtf8(b.text));
        // Push buttons in a dialog are auto-default otherwise, and Enter in a field could then
        // trigger one of these commands instead of OK.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.fn);
        grid->addWidget(button, row++, 1);
    }
    grid->addWidget(OkCancelBox(this), 7, 0, 1, 2);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &CCommRatesDlg::OnEdit);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CCommRatesDlg::UpdateControls);
    connect(m_secFee, &QCheckBox::toggled, this, &CCommRatesDlg::UpdateControls);

    // Filling must wait until here: FillRows and ValuesToControls both end in UpdateControls,
    // which looks up the buttons by id and uses the result directly.
    m_model.LoadFrom(store);
    FillRows();
    ValuesToControls();
    resize(840, 420); // wide enough for every heading in its sixth
    // The six columns share the list's width, whatever its size.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setMinimumSectionSize(20);
    m_list->installEventFilter(this);
    SizeColumns();
}

// The scroll bar's width is always set aside, so the columns still fit when the bar appears. With
// 700 pixels left, w / 6 is 116 and w % 6 is 4: the key column gets 120, the other five 116 each,
// 700 in total.
void CCommRatesDlg::SizeColumns()
{
    // Each value column a sixth of the client width without a vertical scroll bar; the key
    // column also takes what the division leaves over.
    const int w = std::max(0, m_list->width() - 2 * m_list->frameWidth() -
                                  m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list));
    m_list->setColumnWidth(0, w / 6 + w % 6);
    for (int c = 1; c < 6; ++c)
        m_list->setColumnWidth(c, w / 6);
}

// The list already has its new width when its resize event arrives, so the columns can be sized
// here. The event is passed on rather than consumed, because the list still has to lay itself out.
bool CCommRatesDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::Resize)
        SizeColumns();
    return QDialog::eventFilter(watched, event);
}

// Returns -1 for several selected rows as well as for none, since the list allows extended
// selection. The result also serves as an index into m_model.rows, which holds only while the list
// is unsorted and is rebuilt in model order.
int CCommRatesDlg::Selected() const
{
    const QList<QTreeWidgetItem*> sel = m_list->selectedItems();
    return sel.size() == 1 ? m_list->indexOfTopLevelItem(sel.front()) : -1;
}

void CCommRatesDlg::AddFeeRow(const FeeRow& row)
{
    QStringList cells{Q(row.key)};
    const std::string suffix = ResTextStd(6399);
    for (double r : row.rate)
        cells << Q(FormatRateCell(r, suffix));
    // Constructing the item with the list as parent appends it and hands over ownership.
    auto* item = new QTreeWidgetItem(m_list, cells);
    for (int c = 1; c < 6; ++c)
        item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
}

// Rebuilding loses the selection, so callers pass the row to select again; an index outside the
// list, such as the default -1, selects nothing.
void CCommRatesDlg::FillRows(int select)
{
    m_list->clear();
    for (const FeeRow& r : m_model.rows)
        AddFeeRow(r);
    if (select >= 0 && select < m_list->topLevelItemCount())
        m_list->topLevelItem(select)->setSelected(true);
    // Called explicitly because Delete All depends on the number of rows, which can change without
    // a selection signal.
    UpdateControls();
}

void CCommRatesDlg::UpdateControls()
{
    const bool one = Selected() >= 0;
    FindCtrl(this, 1091)->setEnabled(one);
    FindCtrl(this, 1092)->setEnabled(one);
    FindCtrl(this, 1093)->setEnabled(m_list->topLevelItemCount() > 0);
    m_secRate->setEnabled(m_secFee->isChecked());
}

void CCommRatesDlg::ValuesToControls()
{
    const CommGeneral& g = m_model.general;
    m_secFee->setChecked(g.secFee);
    m_secRate->SetValue(g.secRate);
    m_equity->SetValue(g.equityComm);
    // A stored kind other than 0 or 1 leaves the box blank. ControlsToValues then reads back -1,
    // which CheckGeneral refuses, so the user has to choose one before OK succeeds.
    m_kind->setCurrentIndex(g.equityKind == 0 || g.equityKind == 1 ? g.equityKind : -1);
    m_future->SetValue(g.futureComm);
    m_options->SetValue(g.optionsComm);
    UpdateControls();
}

void CCommRatesDlg::ControlsToValues()
{
    CommGeneral& g = m_model.general;
    g.secFee = m_secFee->isChecked();
    g.secRate = m_secRate->GetValue();
    g.equityComm = m_equity->GetValue();
    g.equityKind = m_kind->currentIndex();
    g.futureComm = m_future->GetValue();
    g.optionsComm = m_options->GetValue();
}

QWidget* CCommRatesDlg::FieldControl(CommField field) const
{
    switch (field) {
    case CommField::SecRate: return m_secRate;
    case CommField::EquityComm: return m_equity;
    case CommField::EquityKind: return m_kind;
    case CommField::FutureComm: return m_future;
    case CommField::OptionsComm: return m_options;
    // CheckGeneral names only the five fields above; the list stands in for the key and rate
    // fields, which have no control of their own here.
    default: return m_list;
    }
}

void CCommRatesDlg::OnAdd()
{
    FeeRow row;
    if (m_editRow && m_editRow(this, true, row)) {
        m_model.rows.push_back(row);
        FillRows(int(m_model.rows.size()) - 1);
    }
}

void CCommRatesDlg::OnEdit()
{
    const int i = Selected();
    if (i < 0)
        return;
    // The editor works on a copy, so the model's row stays untouched until OK.
    FeeRow row = m_model.rows[i];
    if (m_editRow && m_editRow(this, false, row)) {
        row.key = m_model.rows[i].key; // the key is fixed while editing
        m_model.rows[i] = row;
        FillRows(i);
    }
}

void CCommRatesDlg::OnDelete()
{
    const int i = Selected();
    if (i < 0)
        return;
    m_model.rows.erase(m_model.rows.begin() + i);
    // Selects the row that moved into the gap, or the new last one: deleting index 4 of 5 rows
    // selects 3. Deleting the only row gives -1 and no selection.
    FillRows(std::min(i, int(m_model.rows.size()) - 1));
}

void CCommRatesDlg::OnDeleteAll()
{
    if (XMessageBox(this, ResTextStd(6400), ResTextStd(6401), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_model.rows.clear();
    FillRows();
}

void CCommRatesDlg::OnImport()
{
    const std::string path = m_pickFile ? m_pickFile(this, true) : std::string();
    if (!path.empty())
        Import(path);
}

void CCommRatesDlg::OnExport()
{
    const std::string path = m_pickFile ? m_pickFile(this, false) : std::string();
    if (!path.empty())
        Export(path);
}

// Replaces all rows with those of the file, but only in the dialog's model; the store changes at
// OK. If the file cannot be read, the rows stay as they are.
void CCommRatesDlg::Import(const std::string& path)
{
    ControlsToValues(); // values the file does not set keep what is shown
    if (!m_model.Import(path)) {
        XMessageBox(this, tvl::settings::FillPlaceholder(ResTextStd(3521), path), ResTextStd(6403),
                    MB_OK | MB_ICONWARNING);
        return;
    }
    FillRows();
    ValuesToControls();
}

void CCommRatesDlg::Export(const std::string& path)
{
    // Brings unsaved edits of the general fields into the model, so the file matches what is on
    // screen.
    ControlsToValues();
    if (!m_model.Export(path))
        XMessageBox(this, tvl::settings::FillPlaceholder(ResTextStd(2760), path), ResTextStd(6403),
                    MB_OK | MB_ICONERROR);
}

void CCommRatesDlg::accept()
{
    ControlsToValues();
    const CommCheck check = m_model.CheckGeneral();
    if (check.textId) {
        Warn(this, check.textId, 6403);
        FieldControl(check.field)->setFocus();
        return;
    }
    // Updates the settings in memory only; the fees are saved by RunCommRatesDlg after the dialog
    // closes.
    m_model.SaveTo(m_store);
    QDialog::accept();
}

int RunCommRatesDlg(QWidget* owner, CGlobalSettings& store, const std::function<void()>& applied)
{
    CCommRatesDlg dlg(owner, store);
    if (!RunPosDialog(dlg))
        return IDCANCEL;
    store.SaveFees();
    // Runs last, when accept has filled the store and the fees have been saved, so the callback
    // can work from the new rates.
    if (applied)
        applied();
    return IDOK;
}

} // namespace tvl::positions
