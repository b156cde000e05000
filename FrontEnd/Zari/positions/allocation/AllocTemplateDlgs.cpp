// The template editor's widgets: the entry list with its total and mode, open and save through
// file pickers, and the entry dialog that keeps adding until closed.
#include "FrontEnd/Zari/positions/allocation/AllocTemplateDlgs.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/positions/allocation/AllocWidgets.h"
#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/positions/dialogparts/PosDialogParts.h"
#include "gui/controls/DoubleEdit.h"
#include "gui/controls/PriceEdit.h"
#include "gui/format/NumberFormat.h"
#include "gui/skin/ComboPopups.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>

using tvl::dialogs::Q;

namespace tvl::positions {

namespace {

// Lets the user build the entries of an allocation template and keep them in a file. The editor
// owns the entries in m_rows, and Fill redraws the list, the total and the button states from
// them, so code that changes m_rows must call Fill afterwards; list positions double as indexes
// into m_rows. The entry dialog checks one entry at a time: when adding, it pushes each good entry
// into the editor and stays open; when editing, it closes and leaves the result in m_row for the
// editor to copy back. OK in the editor asks for a path, writes the file and closes only if that
// worked.
template <class W>
W* Ctrl(int id, W* w)
{
    SetCtrlId(w, id);
    return w;
}

// Takes the items by value so that the closing text can be added to them. Empty names and repeats
// are skipped, so a closing text that is already among the names keeps its earlier place.
QComboBox* Choice(QWidget* parent, int id, std::vector<std::string> items, const std::string& last)
{
    auto* c = Ctrl(id, new QComboBox(parent));
    tvlgui::SetComboEditable(c, true);
    items.push_back(last);
    for (const std::string& i : items)
        if (!i.empty() && c->findText(Q(i), Qt::MatchExactly) < 0)
            c->addItem(Q(i));
    return c;
}


} // namespace

// ------------------------------------------------------------------ entry dialog

CAllocTemplateEntryDlg::CAllocTemplateEntryDlg(CAllocTemplateDlg* parent, bool addMode, bool percent,
                                               const CAllocRow& start)
    : QDialog(parent), m_row(start), m_pParent(parent), m_bAddMode(addMode), m_bPercent(percent)
{
    SetCtrlId(this, 559);
    const AllocTexts& t = parent->Texts();
    setWindowTitle(Q(t(addMode ? 6389 : 6390)));
    m_acct = Choice(this, 1160, parent->m_accounts, t(6378));
    // An empty account means the trade row's own and is shown as text 6378; FormatAllocRow turns
    // that text back into an empty field on saving.
    m_acct->setCurrentText(Q(start.acct.empty() ? t(6378) : start.acct));
    m_boAcct = Choice(this, 2176, parent->m_boAccts, t(2694));
    m_boAcct->setCurrentText(Q(start.boAcct.empty() ? t(2694) : start.boAcct));
    WidenDropDown(m_acct);
    WidenDropDown(m_boAcct);
    m_commName = Choice(this, 2177, parent->m_commNames, t(2694));
    // The combo holds the long type texts, which is also what an entry stores; only the editor's
    // list shortens them.
    m_commType = Choice(this, 2280, {t(6355)}, t(6356));
    // Choice makes its combos editable, so this is undone here to limit the type to the two listed
    // texts.
    tvlgui::SetComboEditable(m_commType, false);
    auto* rate = Ctrl(2278, new CPriceEdit(this));
    rate->SetPrecision(6);
    rate->SetMinPrice(0);
    rate->setText(TrimmedDecimals(start.commRate, 6));
    m_rate = rate;
    m_byName = Ctrl(2091, new QRadioButton(QStringLiteral("By name"), this));
    m_byRate = Ctrl(2092, new QRadioButton(QStringLiteral("By rate"), this));
    auto* value = Ctrl(1154, new CDoubleEdit(this));
    value->SetNegative(false);
    value->SetPrecision(4);
    value->setText(TrimmedDecimals(start.value, 4));
    m_value = value;
    m_marker = Ctrl(1004, new QCheckBox(QStringLiteral("Marker"), this));
    m_marker->setEnabled(parent->m_bMarkerPermitted);
    // Without the permission the box is both disabled and unchecked, so OnAdd reads the marker as
    // off.
    m_marker->setChecked(start.marker && parent->m_bMarkerPermitted);
    // A filled type text is what marks an entry as commission by rate; there is no separate flag
    // in CAllocRow.
    const bool byRate = !start.commTypeText.empty();
    // A by-rate entry without a name leaves this field blank, so switching to by name and choosing
    // nothing is refused with 6359.
    m_commName->setCurrentText(Q(start.commName.empty() && !byRate ? t(2694) : start.commName));
    // For a by-name entry the type is not found, the index becomes -1 and nothing is selected;
    // switching to by rate then needs a choice, or the check answers 6360.
    m_commType->setCurrentIndex(m_commType->findText(Q(start.commTypeText), Qt::MatchExactly));
    (byRate ? m_byRate : m_byName)->setChecked(true);
    SetMode(byRate);
    auto* add = Ctrl(1090, new QPushButton(addMode ? QStringLiteral("Add") : Q(t(3524)), this));
    auto* close = Ctrl(1003, new QPushButton(addMode ? QStringLiteral("Close") : Q(t(2651)), this));
    add->setDefault(true);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Account"), m_acct);
    form->addRow(Ctrl(1120, new QLabel(Q(t(percent ? 6391 : 6392)), this)), m_value);
    form->addRow(QStringLiteral("Back office"), m_boAcct);
    form->addRow(m_byName, m_commName);
    form->addRow(m_byRate, m_commType);
    form->addRow(QStringLiteral("Rate"), tvl::dialogs::FieldWithSpin(this, m_rate, 2279, [rate](int dir) { rate->IncrementPrice(dir, true, false, false); }));
    form->addRow(QString(), m_marker);
    form->addRow(RightAligned({add, close}));
    // One connection serves both buttons: they exclude each other, so choosing either after the
    // start toggles this one.
    connect(m_byName, &QRadioButton::toggled, this, [this](bool on) { SetMode(!on); });
    connect(add, &QPushButton::clicked, this, &CAllocTemplateEntryDlg::OnAdd);
    // Closing while adding takes nothing back, as the parent already holds the entries added so
    // far.
    connect(close, &QPushButton::clicked, this, &CAllocTemplateEntryDlg::reject);
    SetMode(byRate); // again, now that the rate's buttons exist
}

// Only enables and disables; the values of the side not in use stay in their fields, and OnAdd
// leaves them out. The spin buttons are looked up by id and may not exist yet during construction.
void CAllocTemplateEntryDlg::SetMode(bool byRate)
{
    m_commName->setEnabled(!byRate);
    m_commType->setEnabled(byRate);
    m_rate->setEnabled(byRate);
    if (QWidget* spin = FindCtrl(this, 2279))
        spin->setEnabled(byRate);
}

void CAllocTemplateEntryDlg::OnAdd()
{
    ZeroIfEmpty({m_rate, m_value});
    const AllocTexts& t = m_pParent->Texts();
    CAllocRow row;
    // Trimmed, so that an account of blanks counts as empty and fails check 3964.
    row.acct = m_acct->currentText().trimmed().toStdString();
    row.value = static_cast<CDoubleEdit*>(m_value)->GetValue();
    row.boAcct = m_boAcct->currentText().toStdString();
    m_bByRate = m_byRate->isChecked();
    // Only the chosen side is copied. A type text left in a by-name entry would turn it into a
    // by-rate one wherever the entry is read.
    if (m_bByRate) {
        row.commTypeText = m_commType->currentText().toStdString();
        row.commRate = StringToDouble(m_rate->text().trimmed().toStdString());
    } else {
        row.commName = m_commName->currentText().toStdString();
    }
    row.marker = m_marker->isChecked();
    int focus = 0;
    // A non-zero result is the id of the message; the dialog then stays open with the input as
    // typed.
    if (const int text = CheckTemplateEntry(row, m_bByRate, &focus)) {
        WarnAndFocus(this, t(text), t(focus ? 6357 : 6388), focus);
        return;
    }
    // Set only after the checks have passed, because the editor copies m_row back once an edit is
    // accepted.
    m_row = row;
    if (!m_bAddMode) {
        accept();
        return;
    }
    m_pParent->AddEntry(row);
    // Has to follow AddEntry, so that the new entry counts: adding 60 to an empty list puts 40 in
    // the field. Once the total is 100 the field shows 0, which the next check refuses. Quantities
    // stay as typed.
    if (m_bPercent)
        m_value->setText(TrimmedDecimals(NewEntryValue(true, m_pParent->Rows()), 4));
    m_acct->setFocus();
}

// ------------------------------------------------------------------ editor

CAllocTemplateDlg::CAllocTemplateDlg(QWidget* parent, const AllocTexts& texts, const std::vector<std::string>& accounts,
                                     const std::vector<std::string>& boAccts, const std::vector<std::string>& commNames,
                                     bool markerPermitted)
    : QDialog(parent), m_accounts(accounts), m_boAccts(boAccts), m_commNames(commNames),
      m_bMarkerPermitted(markerPermitted), m_texts(texts)
{
    SetCtrlId(this, 558);
    setWindowTitle(Q(texts(6388)));
    // The dialog comes in as an argument and its path is read at call time, so the picker starts
    // from the file used last.
    m_pickFile = [](CAllocTemplateDlg* dlg, bool open) {
        return PickTemplateFile(dlg, open, dlg->m_strPath, dlg->Texts()(2754), dlg->Texts()(2755));
    };
    m_list = Ctrl(2095, new QTreeWidget(this));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setColumnCount(7);
    m_mode = Ctrl(2285, new QComboBox(this));
    // The order matters: index 0 is percent and index 1 is quantity, as Percent and Load assume.
    m_mode->addItems({Q(texts(3510)), Q(texts(2820))});
    m_label = Ctrl(2286, new QLabel(this));
    m_total = Ctrl(2176, new QLabel(this));
    m_total->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_total->setMinimumWidth(70);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_apply = Ctrl(1752, new QCheckBox(QStringLiteral("Apply"), this));
    m_apply->setChecked(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_mode, 0, 0);
    grid->addWidget(m_label, 0, 1);
    grid->addWidget(m_total, 0, 2);
    grid->addWidget(m_list, 1, 0, 6, 3);
    struct B { int id; const char* text; void (CAllocTemplateDlg::*fn)(); } buttons[] = {
        {1775, "Open...", &CAllocTemplateDlg::OnOpen}, {1090, "Add...", &CAllocTemplateDlg::OnAdd},
        {1091, "Edit...", &CAllocTemplateDlg::OnEdit}, {1092, "Delete", &CAllocTemplateDlg::OnDelete},
        {1093, "Clear", &CAllocTemplateDlg::OnClear},
    };
    int row = 1;
    for (const B& b : buttons) {
        QPushButton* button = tvl::dialogs::Button(this, b.id, QString::fromUtf8(b.text));
        // Dialog push buttons are auto-default in Qt; switching that off keeps Enter from opening
        // an entry or deleting one.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.fn);
        grid->addWidget(button, row++, 3);
    }
    grid->addWidget(m_apply, 7, 0);
    auto* box = OkCancelBox(this);
    grid->addWidget(box, 7, 1, 1, 3);
    // Connected after the modes were added and the OK button was made: adding the first mode
    // already changes the index, and Fill uses the OK button without a null check.
    connect(m_mode, &QComboBox::currentIndexChanged, this, &CAllocTemplateDlg::Fill);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CAllocTemplateDlg::Fill);
    // A double click anywhere in the list, below the rows too: edit the selected row, else add.
    m_list->viewport()->installEventFilter(this);
    resize(760, 340);
    Fill();
}

// The list is a scroll area, so its mouse events arrive at the viewport. Returning true ends the
// event here, and the list does not handle the double click itself. OnEdit falls back to adding
// when no row is selected.
bool CAllocTemplateDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_list->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        OnEdit();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void CAllocTemplateDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Done on showing, when the layout has given the list its real width.
    SizeColumns();
}

// Width unit: an eleventh of the list less a scroll bar; the value column takes the remainder.
void CAllocTemplateDlg::SizeColumns()
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The floor of 220 keeps the unit at 20 or more; the last column would then be 20 - 9 = 11
    // wide and is raised to 20 below.
    const int lw = std::max(220, m_list->viewport()->width() - bar);
    const int w = lw / 11, r = lw % 11;
    const int widths[] = {2 * w - 2, r + w + 10, 2 * w - 2, 2 * w - 6, 2 * w - 8, 2 * w - 8, w - 9};
    for (int c = 0; c < 7; ++c)
        m_list->setColumnWidth(c, std::max(20, widths[c]));
}

// Read by the caller after the editor was accepted, to decide whether the saved template is also
// applied to its trades.
bool CAllocTemplateDlg::Apply() const { return m_apply->isChecked(); }
bool CAllocTemplateDlg::Percent() const { return m_mode->currentIndex() != 1; }

// Gives the index into m_rows, which holds because Fill adds the items in that order; -1 unless
// exactly one row is selected.
int CAllocTemplateDlg::Selected() const
{
    const auto sel = m_list->selectedItems();
    return sel.size() == 1 ? m_list->indexOfTopLevelItem(sel.front()) : -1;
}

void CAllocTemplateDlg::Fill()
{
    const int keep = Selected();
    const AllocTexts& t = m_texts;
    // Clearing and reselecting would emit itemSelectionChanged, which is connected to this very
    // method, and it would call itself again.
    m_list->blockSignals(true);
    m_list->setHeaderLabels({Q(t(3552)), Q(t(Percent() ? 6379 : 2724)), Q(t(6380)), Q(t(3562)), Q(t(6381)),
                             Q(t(6382)), Q(t(7384))});
    m_list->clear();
    for (const CAllocRow& r : m_rows) {
        const bool byRate = !r.commTypeText.empty();
        auto* item = new QTreeWidgetItem(m_list, {Q(r.acct.empty() ? t(6378) : r.acct), TrimmedDecimals(r.value, 4),
                                     Q(r.boAcct.empty() ? t(2694) : r.boAcct),
                                     byRate ? QString() : Q(r.commName.empty() ? t(2694) : r.commName),
                                     byRate ? TrimmedDecimals(r.commRate, 6) : QString(),
                                     byRate ? Q(ShortTypeText(r.commTypeText, t)) : QString(),
                                     r.marker ? QStringLiteral("Y") : QString()});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(6, Qt::AlignCenter);
    }
    // The position is kept, not the entry: after deleting the second of three rows the former
    // third is selected, and after deleting the last one nothing is.
    if (keep >= 0 && keep < m_list->topLevelItemCount())
        m_list->topLevelItem(keep)->setSelected(true);
    m_list->blockSignals(false);
    m_label->setText(Q(t(Percent() ? 6386 : 6387)));
    m_total->setText(TrimmedDecimals(TemplateTotal(m_rows), 4));
    const bool one = Selected() >= 0;
    // An empty list cannot be saved with OK, and there is nothing to clear.
    FindCtrl(this, IDOK)->setEnabled(!m_rows.empty());
    FindCtrl(this, 1093)->setEnabled(!m_rows.empty());
    FindCtrl(this, 1091)->setEnabled(one);
    FindCtrl(this, 1092)->setEnabled(one);
}

// Called by the entry dialog while that is still open, so the list and total grow behind it.
void CAllocTemplateDlg::AddEntry(const CAllocRow& row)
{
    m_rows.push_back(row);
    Fill();
}

void CAllocTemplateDlg::OnOpen()
{
    const std::string path = m_pickFile ? m_pickFile(this, true) : std::string();
    if (path.empty())
        return;
    m_strPath = path;
    Load(path);
}

void CAllocTemplateDlg::Load(const std::string& path)
{
    // The old entries go before the read, so a file that cannot be read leaves an empty list and
    // not the entries of another file.
    m_rows.clear();
    AllocTemplate t;
    if (!ReadTemplateFile(path, t)) {
        XMessageBox(this, tvl::FormatResText(m_texts(3521), {path}), m_texts(6576), MB_OK | MB_ICONWARNING);
        Fill();
        return;
    }
    // A file without a mode line leaves the mode the user has set. Changing the index runs Fill
    // with the list still empty; the Fill at the end draws the entries.
    if (t.modeLine)
        m_mode->setCurrentIndex(t.modeMark == '0' ? 1 : 0);
    m_rows = t.entries;
    Fill();
}

void CAllocTemplateDlg::OnAdd()
{
    CAllocRow start;
    start.value = NewEntryValue(Percent(), m_rows);
    // With a row selected the new entry starts as a copy of it, except for the value: entries of
    // 50 and 20 percent give 30, and quantity mode gives 100.
    if (const int i = Selected(); i >= 0) {
        start = m_rows[i];
        start.value = NewEntryValue(Percent(), m_rows);
    }
    CAllocTemplateEntryDlg entry(this, true, Percent(), start);
    // The result is not needed, since each entry was handed over by AddEntry during the loop.
    entry.exec();
}

void CAllocTemplateDlg::OnEdit()
{
    const int i = Selected();
    if (i < 0) {
        OnAdd();
        return;
    }
    CAllocTemplateEntryDlg entry(this, false, Percent(), m_rows[i]);
    // The index is still good here, because the entry dialog is modal and does not call AddEntry
    // when editing.
    if (entry.exec() == QDialog::Accepted) {
        m_rows[i] = entry.m_row;
        Fill();
    }
}

void CAllocTemplateDlg::OnDelete()
{
    if (const int i = Selected(); i >= 0) {
        m_rows.erase(m_rows.begin() + i);
        Fill();
    }
}

void CAllocTemplateDlg::OnClear()
{
    // Anything but a clear yes keeps the entries.
    if (XMessageBox(this, m_texts(3508), m_texts(6385), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_rows.clear();
    Fill();
}

void CAllocTemplateDlg::accept()
{
    const std::string path = m_pickFile ? m_pickFile(this, false) : std::string();
    // A cancelled file choice returns to the editor with nothing lost.
    if (path.empty())
        return;
    m_strPath = path;
    AllocTemplate t;
    t.percent = Percent();
    t.entries = m_rows;
    // A failed write keeps the editor open with its entries, so another path can be tried. The
    // mode line is made from percent alone, which is why modeLine and modeMark are not set above.
    if (!WriteTemplateFile(path, t, m_texts)) {
        XMessageBox(this, tvl::FormatResText(m_texts(4749), {path}), m_texts(6388), MB_OK | MB_ICONWARNING);
        return;
    }
    QDialog::accept();
}

} // namespace tvl::positions
