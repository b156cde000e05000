// The trade allocation dialogs' widgets: the trades and lines lists with their totals and
// colours, the line dialog that stays open while adding, the settings dialog, and the send.
#include "FrontEnd/Zari/positions/allocation/AllocationDlgs.h"

#include "FrontEnd/Zari/positions/allocation/AllocWidgets.h"
#include "FrontEnd/Zari/dialogs/SpinButtons.h"
#include "FrontEnd/Zari/positions/allocation/AllocTemplateDlgs.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/positions/dialogparts/PosDialogParts.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/QtyEdit.h"
#include "gui/format/CodeText.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/Skin.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolkitTexts.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>

using tvl::dialogs::Q;
using tvl::dialogs::ResText;
using tvl::dialogs::ResTextStd;

namespace tvl::positions {

namespace {

// Turns a set of trades into allocation lines and sends them. The main dialog owns the model:
// trades are grouped into rows, lines come from the line dialog or a template file, and Refresh
// redraws both lists, the totals and the button states after a change. The smaller dialogs only
// collect values and leave them in public members for the caller, except that the line dialog
// hands lines straight to its parent while adding. List positions are used as indexes into the
// model, so the lists must be redrawn whenever it changes. OK closes the dialog only after the
// model has sent the lines.
std::string Text(int id) { return ResTextStd(static_cast<unsigned>(id)); }

// Hands the widget back so that it can be made and given its id in one expression; FindCtrl later
// finds widgets by these ids.
template <class W>
W* Ctrl(int id, W* w)
{
    SetCtrlId(w, id);
    return w;
}

// Repeats are skipped, so five trade rows with the same symbol give one entry.
QComboBox* Choice(QWidget* parent, int id, const std::vector<std::string>& items, bool editable = true)
{
    auto* c = Ctrl(id, new QComboBox(parent));
    tvlgui::SetComboEditable(c, editable);
    for (const std::string& i : items)
        if (c->findText(Q(i), Qt::MatchExactly) < 0)
            c->addItem(Q(i));
    return c;
}

// A listed text is selected; one not listed is put in the edit field where typing is allowed, so a
// line keeps an account that is no longer in the list. A fixed list ends with nothing selected
// instead.
void SetChoice(QComboBox* c, const std::string& text)
{
    const int at = c->findText(Q(text), Qt::MatchExactly);
    if (at >= 0)
        c->setCurrentIndex(at);
    else if (c->isEditable())
        c->setEditText(Q(text));
    else
        c->setCurrentIndex(-1);
}

// Trade rows are judged by their side text and lines by their side code; the argument not in use
// is ignored. The text only has to contain the buy or sell word, so longer labels match too. Buy
// is tested first, and what is neither gets the third colour.
QColor SideColour(const std::string& sideText, char side, bool byCode)
{
    const bool buy = byCode ? IsBuyOrder(side) : sideText.find(Text(2709)) != std::string::npos;
    const bool sell = byCode ? IsSellOrder(side) : sideText.find(Text(2710)) != std::string::npos;
    if (buy)
        return QColor(88, 184, 254);
    if (sell)
        return QColor(255, 72, 72);
    return QColor(255, 80, 255);
}

// A quantity as the windows show volumes: digits grouped with the user's separator.
QString Volume(int qty) { return Q(FormatVolume(static_cast<std::uint32_t>(std::max(0, qty)), false, 0)); }


// Every cell in the skin's window text on its window colour; the side column then takes its side's.
void PaintRow(QTreeWidgetItem* item, const QColor& side)
{
    for (int c = 0; c < item->columnCount(); ++c) {
        item->setForeground(c, SkinQColor(kColorWindowText));
        item->setBackground(c, SkinQColor(kColorWindow));
    }
    item->setForeground(0, side);
}

QTreeWidget* List(QWidget* parent, int id, const std::vector<int>& heads)
{
    auto* l = Ctrl(id, new QTreeWidget(parent));
    l->setRootIsDecorated(false);
    l->setAllColumnsShowFocus(true);
    // Several rows can be selected at once, which is why SelectedLine and SelectedRow insist on
    // exactly one.
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QStringList labels;
    for (int h : heads)
        labels << ResText(static_cast<unsigned>(h));
    // Also sets the number of columns, so the ids passed in decide it; Refresh and SizeColumns
    // address the columns by position.
    l->setHeaderLabels(labels);
    return l;
}

} // namespace

// ------------------------------------------------------------------ line dialog

CAddAllocDlg::CAddAllocDlg(CNewAllocationDlg* parent, bool addMode, const AllocLineValues& start)
    : QDialog(parent), m_values(start), m_pParent(parent), m_bAddMode(addMode)
{
    SetCtrlId(this, 166);
    setWindowTitle(ResText(addMode ? 6313 : 6314));
    const CAllocationModel& model = parent->Model();
    const AllocContext& ctx = parent->Context();
    // Sides, symbols and open/close texts are offered from the trade rows, with Choice removing
    // the repeats.
    std::vector<std::string> sides, syms, ocs;
    for (const CTsSummaryRow& r : model.Rows()) {
        sides.push_back(r.SideLabel);
        syms.push_back(r.Sym);
        if (const std::string oc = model.OpenCloseToText(r.OpenClose); !oc.empty())
            ocs.push_back(oc);
    }
    m_side = Choice(this, 1306, sides);
    m_sym = Choice(this, 1008, syms);
    m_acct = Choice(this, 1160, ctx.accounts);
    m_dest = Choice(this, 1162, ctx.dests);
    auto* qty = Ctrl(1307, new CQtyEdit(this));
    qty->SetMinAmt(0);
    m_qty = qty;
    auto* price = Ctrl(1610, new CPriceEdit(this));
    price->SetPrecision(8);
    m_price = price;
    // Copied, so that the none text can be added without touching the context's own list.
    std::vector<std::string> bo = ctx.boAccts;
    bo.push_back(Text(2694));
    m_boAcct = Choice(this, 2176, bo);
    WidenDropDown(m_acct);
    WidenDropDown(m_boAcct);
    m_byName = Ctrl(2091, new QRadioButton(QStringLiteral("By name"), this));
    m_byRate = Ctrl(2092, new QRadioButton(QStringLiteral("By rate"), this));
    std::vector<std::string> names = model.commNames;
    names.push_back(Text(2694));
    // Not editable: the name has to be one of the model's names or none.
    m_commName = Choice(this, 1753, names, false);
    m_commType = Choice(this, 2280, {Text(6355), Text(6356), Text(7448)}, false);
    auto* rate = Ctrl(2278, new CPriceEdit(this));
    rate->SetPrecision(6);
    rate->SetMinPrice(0);
    m_rate = rate;
    m_openClose = Choice(this, 2262, ocs, false);
    // With no open/close text on any trade row there is nothing to choose.
    m_openClose->setEnabled(!ocs.empty());
    m_marker = Ctrl(1004, new QCheckBox(QStringLiteral("Marker"), this));
    m_marker->setEnabled(model.markerPermitted);
    auto* remaining = Ctrl(2229, new QPushButton(QStringLiteral("Remaining"), this));
    auto* average = Ctrl(2230, new QPushButton(QStringLiteral("Average"), this));
    auto* add = Ctrl(1090, new QPushButton(addMode ? QStringLiteral("Add") : ResText(3524), this));
    auto* close = Ctrl(1003, new QPushButton(addMode ? QStringLiteral("Close") : ResText(2651), this));
    // Enter adds the line, and since the dialog stays open in add mode several lines can be
    // entered from the keyboard.
    add->setDefault(true);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Side"), m_side);
    form->addRow(QStringLiteral("Symbol"), m_sym);
    form->addRow(QStringLiteral("Account"), m_acct);
    form->addRow(QStringLiteral("Destination"), m_dest);
    // Each number field steps with its buttons: the quantity by 100 when it has no step of its own.
    auto* qtyRow = new QHBoxLayout;
    qtyRow->addWidget(tvl::dialogs::FieldWithSpin(this, m_qty, 1155, [qty](int dir) { qty->IncrementQty(dir, 0, 100); }), 1);
    qtyRow->addWidget(remaining);
    form->addRow(QStringLiteral("Quantity"), qtyRow);
    auto* priceRow = new QHBoxLayout;
    priceRow->addWidget(tvl::dialogs::FieldWithSpin(this, m_price, 1597, [price](int dir) { price->IncrementPrice(dir, true, false, false); }), 1);
    priceRow->addWidget(average);
    form->addRow(QStringLiteral("Price"), priceRow);
    form->addRow(QStringLiteral("Back office"), m_boAcct);
    form->addRow(m_byName, m_commName);
    form->addRow(m_byRate, m_commType);
    form->addRow(QStringLiteral("Rate"), tvl::dialogs::FieldWithSpin(this, m_rate, 2279, [rate](int dir) { rate->IncrementPrice(dir, true, false, false); }));
    form->addRow(QStringLiteral("Open/Close"), m_openClose);
    form->addRow(QString(), m_marker);
    form->addRow(RightAligned({add, close}));

    connect(m_byName, &QRadioButton::toggled, this, [this](bool on) { SetMode(!on); });
    // Side and symbol are read at the click, so the quantity belongs to what the fields show now
    // and not to the starting values.
    connect(remaining, &QPushButton::clicked, this, [this] {
        m_qty->setText(QString::number(
            m_pParent->Model().GetRemainingQty(m_side->currentText().toStdString(), m_sym->currentText().toStdString())));
    });
    connect(average, &QPushButton::clicked, this, [this] {
        const double p =
            m_pParent->Model().GetAvgPrice(m_side->currentText().toStdString(), m_sym->currentText().toStdString());
        // The nudge pushes values stored a hair under a rounding tie over it; at two decimals
        // 1.005 would otherwise print as 1.00. Zero is left alone.
        m_price->setText(QString::number(p != 0 ? p + 1e-15 : 0, 'f', m_pParent->Context().avgPricePrec));
    });
    connect(add, &QPushButton::clicked, this, &CAddAllocDlg::OnAdd);
    connect(close, &QPushButton::clicked, this, &CAddAllocDlg::reject);

    SetChoice(m_side, start.sideText);
    SetChoice(m_sym, start.sym);
    SetChoice(m_acct, start.acct);
    SetChoice(m_dest, start.dest);
    // Zero is shown as a blank field, for the price below as well, so a fresh line starts empty.
    m_qty->setText(start.qty ? QString::number(start.qty) : QString());
    m_price->setText(start.price != 0 ? QString::number(start.price + 1e-15, 'f', parent->Context().avgPricePrec)
                                      : QString());
    // Empty stands for none in the values and is shown as text 2694, here and for the commission
    // name.
    SetChoice(m_boAcct, start.boAcct.empty() ? Text(2694) : start.boAcct);
    const bool byRate = !start.commTypeText.empty();
    SetChoice(m_commName, start.commName.empty() ? Text(2694) : start.commName);
    // A by-name line has an empty type, which is not in the list, so nothing is selected.
    SetChoice(m_commType, start.commTypeText);
    m_rate->setText(QString::number(start.commRate));
    SetChoice(m_openClose, start.openCloseText);
    m_marker->setChecked(start.marker && model.markerPermitted);
    (byRate ? m_byRate : m_byName)->setChecked(true);
    // Needed besides the connection above: choosing by rate on a fresh dialog does not toggle the
    // by-name button, so its signal would not come.
    SetMode(byRate);
}

// Switches the enabled state only. Both sides keep their values, and Read returns them all
// together with byRate, which says which side was chosen.
void CAddAllocDlg::SetMode(bool byRate)
{
    m_commName->setEnabled(!byRate);
    m_commType->setEnabled(byRate);
    m_rate->setEnabled(byRate);
    if (QWidget* spin = FindCtrl(this, 2279))
        spin->setEnabled(byRate);
}

// Collects the fields without judging them; CheckLine does that. Typed names lose their outer
// blanks, so a field of blanks counts as empty.
AllocLineValues CAddAllocDlg::Read() const
{
    AllocLineValues v;
    v.sideText = m_side->currentText().toStdString();
    v.sym = m_sym->currentText().trimmed().toStdString();
    v.acct = m_acct->currentText().trimmed().toStdString();
    v.dest = m_dest->currentText().trimmed().toStdString();
    v.qty = static_cast<CQtyEdit*>(m_qty)->QtyToNum(m_qty->text().trimmed());
    v.price = StringToDouble(m_price->text().trimmed().toStdString());
    v.boAcct = m_boAcct->currentText().toStdString();
    v.byRate = m_byRate->isChecked();
    v.commName = m_commName->currentText().toStdString();
    v.commTypeText = m_commType->currentText().toStdString();
    v.commRate = StringToDouble(m_rate->text().trimmed().toStdString());
    v.openCloseText = m_openClose->currentText().toStdString();
    v.marker = m_marker->isChecked();
    return v;
}

void CAddAllocDlg::OnAdd()
{
    ZeroIfEmpty({m_rate, m_qty, m_price});
    const AllocLineValues v = Read();
    int focus = 0;
    // A non-zero result is the id of the message, and focus receives the control to return to; the
    // dialog stays open with the input.
    if (const int text = m_pParent->Model().CheckLine(v, &focus)) {
        WarnAndFocus(this, Text(text), Text(6357), focus);
        return;
    }
    // Stored only after the check, because the caller copies m_values when an edit is accepted.
    m_values = v;
    if (!m_bAddMode) {
        accept();
        return;
    }
    m_pParent->AddAllocLine(v);
    // The fields are not cleared, so the next line can differ in just an account or a quantity.
    m_side->setFocus();
}

// ------------------------------------------------------------------ settings

CAllocSettingsDlg::CAllocSettingsDlg(QWidget* parent, const AllocSettings& start) : QDialog(parent), m_settings(start)
{
    SetCtrlId(this, 666);
    auto* form = new QFormLayout(this);
    // The order of this table is the index order that accept relies on; a box added in one place
    // has to be added in the other, and in the loop count.
    const struct { int id; const char* text; bool value; } boxes[] = {
        {1782, "New clear", start.newClear},       {1788, "Old clear", start.oldClear},
        {1841, "Include non-clear trades", start.nonClear}, {2288, "Enforce total quantity", start.enforceTotal},
        {2341, "Split buy to cover", start.autoBuyToCover},
    };
    for (int i = 0; i < 5; ++i) {
        m_box[i] = Ctrl(boxes[i].id, new QCheckBox(QString::fromUtf8(boxes[i].text), this));
        m_box[i]->setChecked(boxes[i].value);
        form->addRow(m_box[i]);
    }
    auto* box = OkCancelBox(this, false);
    form->addRow(box);
}

// Works on m_settings, the dialog's own copy, so cancelling leaves the caller's settings alone.
// Settings without a box keep the value they came with.
void CAllocSettingsDlg::accept()
{
    m_settings.newClear = m_box[0]->isChecked();
    m_settings.oldClear = m_box[1]->isChecked();
    m_settings.nonClear = m_box[2]->isChecked();
    m_settings.enforceTotal = m_box[3]->isChecked();
    m_settings.autoBuyToCover = m_box[4]->isChecked();
    QDialog::accept();
}

// ------------------------------------------------------------------ load template

namespace {
// Cuts at the last slash of either kind, so "a\\b/c.txt" shows as "c.txt". This is for display
// only; the full path stays in m_strPath.
QString FileName(const std::string& path)
{
    const auto slash = path.find_last_of("\\/");
    return Q(slash == std::string::npos ? path : path.substr(slash + 1));
}
} // namespace

CLoadAllocTemplateDlg::CLoadAllocTemplateDlg(QWidget* parent, const std::vector<std::string>& dests,
                                             const std::string& path, const std::string& dest)
    : QDialog(parent), m_strPath(path), m_strDest(dest)
{
    SetCtrlId(this, 213);
    setWindowTitle(ResText(6420));
    // Starts from the path chosen last, as m_strPath is read when the button is pressed.
    m_browse = [](CLoadAllocTemplateDlg* dlg) {
        return PickTemplateFile(dlg, true, dlg->m_strPath, Text(2754), Text(2755));
    };
    auto* form = new QFormLayout(this);
    m_name = Ctrl(1761, new QLineEdit(FileName(path), this));
    // The field shows only the file name, so typing in it could not give a full path; Browse is
    // the way to change it.
    m_name->setReadOnly(true);
    auto* browse = Ctrl(1168, new QPushButton(QStringLiteral("Browse..."), this));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_name);
    fileRow->addWidget(browse);
    form->addRow(QStringLiteral("Template"), fileRow);
    m_dest = Choice(this, 1162, dests, false);
    // A combo selects its first item when it is filled. Without this reset an unmatched
    // destination would silently become the first in the list, and the check for an empty one in
    // accept would not fire.
    m_dest->setCurrentIndex(-1);
    // The destination only has to be the start of an item, in any case: "ab" finds "ABCD". The
    // first match wins. An empty destination is ruled out because every item starts with it.
    for (int i = 0; i < m_dest->count() && !dest.empty(); ++i)
        if (m_dest->itemText(i).startsWith(Q(dest), Qt::CaseInsensitive)) {
            m_dest->setCurrentIndex(i);
            break;
        }
    form->addRow(QStringLiteral("Destination"), m_dest);
    auto* box = OkCancelBox(this, false);
    connect(browse, &QPushButton::clicked, this, &CLoadAllocTemplateDlg::OnBrowse);
    form->addRow(box);
}

void CLoadAllocTemplateDlg::OnBrowse()
{
    const std::string path = m_browse ? m_browse(this) : std::string();
    // A cancelled choice keeps the file picked before.
    if (path.empty())
        return;
    m_strPath = path;
    m_name->setText(FileName(path));
}

void CLoadAllocTemplateDlg::accept()
{
    // Written before the checks, which is harmless as the caller reads it only after an accepted
    // dialog.
    m_strDest = m_dest->currentText().toStdString();
    if (m_strPath.empty()) {
        XMessageBox(this, Text(4806), Text(6420), MB_OK | MB_ICONWARNING);
        // The name field is read-only, so the focus goes to the button that can supply a file.
        FindCtrl(this, 1168)->setFocus();
        return;
    }
    if (m_strDest.empty()) {
        XMessageBox(this, Text(2896), Text(6420), MB_OK | MB_ICONWARNING);
        m_dest->setFocus();
        return;
    }
    QDialog::accept();
}

// ------------------------------------------------------------------ allocation dialog

CNewAllocationDlg::CNewAllocationDlg(QWidget* parent, const AllocContext& ctx,
                                     std::vector<const CTradeUpdateItem*> trades)
    : QDialog(parent), m_ctx(ctx), m_model([](int id) { return Text(id); }, AllocSettings{})
{
    SetCtrlId(this, 557);
    if (parent)
        setWindowIcon(parent->windowIcon()); // the calling window's own icon
    // Settings come before the rows are built, because nonClear affects the trade rows; OnSettings
    // rebuilds them when it changes. The trades must likewise be set before the build.
    if (ctx.store)
        m_model.settings.LoadFrom(*ctx.store);
    m_model.markerPermitted = ctx.markerPermitted;
    m_model.commNames = ctx.commNames;
    m_model.SetTrades(std::move(trades));
    m_model.BuildTradeRows();

    // Shows the line dialog. When adding, that dialog passes its lines to AddAllocLine by itself
    // and ends by being closed, so false is the usual result; the values are copied back only for
    // an accepted edit.
    m_editLine = [](CNewAllocationDlg* dlg, bool add, AllocLineValues& v) {
        CAddAllocDlg line(dlg, add, v);
        const bool ok = line.exec() == QDialog::Accepted;
        if (ok)
            v = line.m_values;
        return ok;
    };
    // The path and destination are changed only on OK, so a cancelled load leaves the caller's
    // values as they were. The trades' common destination is offered first.
    m_pickTemplate = [](CNewAllocationDlg* dlg, std::string& path, std::string& dest) {
        CLoadAllocTemplateDlg load(dlg, dlg->Context().dests, path, dlg->Model().GetCommonDest());
        if (load.exec() != QDialog::Accepted)
            return false;
        path = load.m_strPath;
        dest = load.m_strDest;
        return true;
    };

    // The order of the ids is the column order, and Refresh fills its cells by position: 7 for the
    // trades, 12 for the lines.
    m_trades = List(this, 2171, {2723, 2619, 2729, 6415, 2724, 3757, 2728});
    m_lines = List(this, 2172, {2723, 2619, 2729, 6415, 2724, 2781, 2728, 3761, 3562, 6381, 6382, 7384});
    m_traded = Ctrl(2290, new QLabel(this));
    m_allocated = Ctrl(2289, new QLabel(this));
    for (QLabel* l : {m_traded, m_allocated}) {
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(80);
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_trades, 0, 0, 1, 2);
    grid->addWidget(m_traded, 1, 1);
    grid->addWidget(m_lines, 2, 0, 1, 2);
    grid->addWidget(m_allocated, 3, 1);
    grid->setColumnStretch(0, 1);
    auto* column = new QVBoxLayout;
    struct B { int id; const char* text; void (CNewAllocationDlg::*fn)(); } buttons[] = {
        {1762, "Add...", &CNewAllocationDlg::OnAdd},           {1772, "Edit...", &CNewAllocationDlg::OnEdit},
        {1769, "Delete", &CNewAllocationDlg::OnDelete},        {1765, "Delete All", &CNewAllocationDlg::OnDeleteAll},
        {1775, "Load Template...", &CNewAllocationDlg::OnLoadTemplate},
        {2287, "Settings...", &CNewAllocationDlg::OnSettings},
    };
    for (const B& b : buttons) {
        QPushButton* button = tvl::dialogs::Button(this, b.id, QString::fromUtf8(b.text));
        // Keeps Enter from pressing one of these; Delete All, for one, should need a deliberate
        // click.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.fn);
        column->addWidget(button);
    }
    QPushButton* editor = tvl::dialogs::Button(this, 1776, QStringLiteral("Template Editor..."));
    editor->setAutoDefault(false);
    connect(editor, &QPushButton::clicked, this, &CNewAllocationDlg::OnTemplateEditor);
    column->addWidget(editor);
    column->addStretch();
    QPushButton* ok = tvl::dialogs::Button(this, IDOK, StandardButtonText(IDOK));
    QPushButton* cancel = tvl::dialogs::Button(this, IDCANCEL, StandardButtonText(IDCANCEL));
    connect(ok, &QPushButton::clicked, this, &CNewAllocationDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CNewAllocationDlg::reject);
    column->addWidget(ok);
    column->addWidget(cancel);
    grid->addLayout(column, 0, 2, 4, 1);
    // Selecting a line redraws everything, which is how Edit and Delete follow the selection.
    connect(m_lines, &QTreeWidget::itemSelectionChanged, this, &CNewAllocationDlg::Refresh);
    // A double click anywhere in the lines, below them too: edit with a line selected, else add.
    m_lines->viewport()->installEventFilter(this);
    resize(900, 520);
    Refresh();
}

bool CNewAllocationDlg::eventFilter(QObject* watched, QEvent* e)
{
    // Mouse events of a scrolling list arrive at its viewport. With several lines selected OnEdit
    // does nothing. Returning true keeps the list from handling the double click as well.
    if (watched == m_lines->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        if (m_lines->selectedItems().isEmpty())
            OnAdd();
        else
            OnEdit();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void CNewAllocationDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Waits for the show, when the layout has settled the width of the lists.
    SizeColumns();
}

// Width units: an eighth of the trades list and a sixteenth of the lines list, less a scroll bar.
void CNewAllocationDlg::SizeColumns()
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int tw = std::max(160, m_trades->viewport()->width() - bar);
    const int u = tw / 8, r = tw % 8;
    // The offsets cancel out and the price column takes the remainder, so the columns fill the
    // list: a width of 803 gives 110, 130, 200, 70, 90, 103 and 100. At the floor of 160 the
    // fourth would be 20 - 30, hence the minimum of 20 for each.
    const int trades[] = {u + 10, u + 30, 2 * u, u - 30, u - 10, u + r, u};
    for (int c = 0; c < 7; ++c)
        m_trades->setColumnWidth(c, std::max(20, trades[c]));
    // The floor of 320 makes the unit at least 20; the narrowest column is then 8 and is raised to
    // 20.
    const int lw = std::max(320, m_lines->viewport()->width() - bar);
    const int v = lw / 16, q = lw % 16;
    const int lines[] = {v + 4, v + 8, 2 * v - 4, v - 8, v + 8, q + v + 11, v + 8, 2 * v - 4, 2 * v - 10, 2 * v - 14, 2 * v - 12, v - 12};
    for (int c = 0; c < 12; ++c)
        m_lines->setColumnWidth(c, std::max(20, lines[c]));
}

// Formats with the context's number of decimals, using the same nudge as the line dialog, so that
// list and field show the same text for a price.
std::string CNewAllocationDlg::Price(double v) const
{
    return QString::number(v != 0 ? v + 1e-15 : 0.0, 'f', m_ctx.avgPricePrec).toStdString();
}

// Redraws both lists from the model, then the totals and buttons. The selections have to be read
// first, because clearing the lists loses them: the line by its position, the trade rows by their
// keys.
void CNewAllocationDlg::Refresh()
{
    const int keep = SelectedLine();
    // The trade rows the trader chose stay chosen (by their keys, as a rebuild may move them).
    std::vector<std::string> chosen;
    for (QTreeWidgetItem* item : m_trades->selectedItems())
        chosen.push_back(item->data(0, Qt::UserRole).toString().toStdString());
    m_trades->blockSignals(true);
    m_trades->clear();
    for (const CTsSummaryRow& r : m_model.Rows()) {
        auto* item = new QTreeWidgetItem(m_trades, {Q(r.SideLabel), Q(r.Sym), Q(r.Acct),
                                                    r.OpenClose ? QString(QChar(r.OpenClose)) : QString(),
                                                    Volume(r.Qty), Q(Price(r.AvgPrice)), Q(r.Dest)});
        PaintRow(item, SideColour(r.SideLabel, 0, false));
        item->setTextAlignment(3, Qt::AlignCenter);
        for (int c : {4, 5})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // The key travels in the first cell, where the next Refresh reads it back to restore the
        // selection.
        item->setData(0, Qt::UserRole, Q(r.Key));
        if (std::find(chosen.begin(), chosen.end(), r.Key) != chosen.end())
            item->setSelected(true);
    }
    m_trades->blockSignals(false);
    // Clearing and reselecting would emit itemSelectionChanged, which is connected to Refresh, and
    // the redraw would start itself again.
    m_lines->blockSignals(true);
    m_lines->clear();
    for (const CTradeAllocItem& l : m_model.lines) {
        // None is shown only when a line has neither a type nor a name; a by-rate line without a
        // name leaves the cell blank.
        const std::string comm = l.CommType || !l.CommName.empty() ? l.CommName : Text(2694);
        QString rate;
        // Without a type the rate cell stays empty. Type 'G' is shown as a currency amount, and
        // the other types as a number with up to six decimals.
        if (l.CommType)
            rate = l.CommType == 'G' ? Q(FormatCurrency(l.CommRate, false, true)) : TrimmedDecimals(l.CommRate, 6);
        auto* item = new QTreeWidgetItem(
            m_lines, {Q(m_model.LineSideText(l)), Q(l.Sym), Q(l.Acct), l.OpenClose ? QString(QChar(l.OpenClose)) : QString(),
                      Volume(l.Qty), Q(Price(l.ExecPrice)), Q(l.Dest),
                      Q(l.BoAcct.empty() ? Text(2694) : l.BoAcct), Q(comm), rate,
                      Q(m_model.CommTypeToText(l.CommType, true)),
                      (l.Flags & kMarkerFlag) ? QStringLiteral("Y") : QString()});
        PaintRow(item, SideColour({}, l.Side, true));
        for (int c : {3, 11})
            item->setTextAlignment(c, Qt::AlignCenter);
        for (int c : {4, 5, 9})
            item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Keeps the position and not the line: deleting the second of three selects the former third,
    // and deleting the last one selects nothing.
    if (keep >= 0 && keep < m_lines->topLevelItemCount())
        m_lines->topLevelItem(keep)->setSelected(true);
    m_lines->blockSignals(false);
    m_traded->setText(Q(CAllocationModel::TotalText(m_model.TradedTotal())));
    m_allocated->setText(Q(CAllocationModel::TotalText(m_model.AllocatedTotal())));
    const bool one = SelectedLine() >= 0;
    // Without lines there is nothing to send or to delete.
    FindCtrl(this, IDOK)->setEnabled(!m_model.lines.empty());
    FindCtrl(this, 1765)->setEnabled(!m_model.lines.empty());
    FindCtrl(this, 1772)->setEnabled(one);
    FindCtrl(this, 1769)->setEnabled(one);
}

// The index into m_model.lines, valid because Refresh adds the items in that order; -1 when none
// or several are selected.
int CNewAllocationDlg::SelectedLine() const
{
    const auto sel = m_lines->selectedItems();
    return sel.size() == 1 ? m_lines->indexOfTopLevelItem(sel.front()) : -1;
}

// The same for the trade rows, as an index into m_model.Rows().
int CNewAllocationDlg::SelectedRow() const
{
    const auto sel = m_trades->selectedItems();
    return sel.size() == 1 ? m_trades->indexOfTopLevelItem(sel.front()) : -1;
}

// The line dialog calls this while it is still open, so each added line shows up behind it at
// once.
void CNewAllocationDlg::AddAllocLine(const AllocLineValues& v)
{
    m_model.AddAllocLine(v);
    Refresh();
}

void CNewAllocationDlg::OnAdd()
{
    AllocLineValues v;
    // One selected trade row fills in the new line, with its whole quantity; the Remaining button
    // gives what the model still counts as open. With none or several selected the line starts
    // empty.
    if (const int r = SelectedRow(); r >= 0) {
        const CTsSummaryRow& row = m_model.Rows()[r];
        v.sideText = row.SideLabel;
        v.sym = row.Sym;
        v.qty = row.Qty;
        v.price = row.AvgPrice;
        v.dest = row.Dest;
    }
    // The result is ignored, as added lines are already in the model when the dialog closes.
    if (m_editLine)
        m_editLine(this, true, v);
    Refresh();
}

void CNewAllocationDlg::OnEdit()
{
    const int i = SelectedLine();
    if (i < 0)
        return;
    // The dialog works on a copy of the values, so a cancelled edit leaves the line unchanged. No
    // lines are added during an edit, so the index still fits afterwards.
    AllocLineValues v = m_model.ValuesOf(m_model.lines[i]);
    if (m_editLine && m_editLine(this, false, v))
        m_model.UpdateAllocLine(m_model.lines[i], v);
    Refresh();
}

void CNewAllocationDlg::OnDelete()
{
    const int i = SelectedLine();
    if (i < 0)
        return;
    // The erase shifts later lines up by one, so the list must be redrawn before a position is
    // used again.
    m_model.lines.erase(m_model.lines.begin() + i);
    Refresh();
}

void CNewAllocationDlg::OnDeleteAll()
{
    if (XMessageBox(this, Text(6090), Text(6418), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_model.lines.clear();
    Refresh();
}

void CNewAllocationDlg::OnTemplateEditor()
{
    CAllocTemplateDlg editor(this, m_model.Texts(), m_ctx.accounts, m_ctx.boAccts, m_ctx.commNames,
                             m_ctx.markerPermitted);
    // A set m_runEditor takes the place of showing the editor; it returns true where the dialog
    // would be accepted.
    if (m_runEditor ? !m_runEditor(editor) : editor.exec() != QDialog::Accepted)
        return;
    // The template is already saved at this point; with Apply unchecked the present lines and the
    // remembered path stay.
    if (!editor.Apply())
        return;
    // The editor sets this path when it saves, and ApplyTemplate then reads the file back, so an
    // edited template takes the same way as a loaded one.
    m_model.settings.templatePath = editor.m_strPath;
    ApplyTemplate(m_model.GetCommonDest());
}

void CNewAllocationDlg::OnLoadTemplate()
{
    // Works on a copy of the path, so cancelling keeps the remembered template.
    std::string path = m_model.settings.templatePath, dest;
    if (!m_pickTemplate || !m_pickTemplate(this, path, dest))
        return;
    m_model.settings.templatePath = path;
    ApplyTemplate(dest);
}

void CNewAllocationDlg::ApplyTemplate(const std::string& dest)
{
    AllocTemplate t;
    if (!ReadTemplateFile(m_model.settings.templatePath, t)) {
        // A template that cannot be read leaves no lines, and Refresh then disables OK, so lines
        // from an earlier template cannot be sent by mistake.
        m_model.lines.clear();
        XMessageBox(this, tvl::FormatResText(Text(3521), {m_model.settings.templatePath}), Text(6576),
                    MB_OK | MB_ICONWARNING);
        Refresh();
        return;
    }
    // The full name is needed because this method hides the free function of the same name. That
    // function replaces the model's lines, so lines entered by hand are lost too.
    tvl::positions::ApplyTemplate(m_model, t, dest);
    Refresh();
}

void CNewAllocationDlg::OnSettings()
{
    CAllocSettingsDlg dlg(this, m_model.settings);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Compared before the settings are overwritten below; afterwards both sides would be equal.
    const bool rebuild = dlg.m_settings.nonClear != m_model.settings.nonClear;
    dlg.m_settings.templatePath = m_model.settings.templatePath;
    m_model.settings = dlg.m_settings;
    if (m_ctx.store)
        m_model.settings.SaveTo(*m_ctx.store);
    // The rebuild uses the new settings, so it has to come after the assignment. The allocation
    // lines themselves are not cleared here.
    if (rebuild)
        m_model.BuildTradeRows();
    Refresh();
}

void CNewAllocationDlg::accept()
{
    // A non-zero result is the id of the text that stops the send; the dialog stays open so that
    // the lines can be corrected.
    if (const int text = m_model.CheckSend()) {
        XMessageBox(this, m_model.CheckText(text), Text(3954),
                    MB_OK | (text == 6422 ? MB_ICONWARNING : 0u));
        return;
    }
    // The sender is tested first, so Send is not called without one; both cases give the same
    // message.
    if (!m_ctx.sender || !m_model.Send(*m_ctx.sender, m_ctx.ownerThreadId, m_ctx.origin)) {
        // Closing here would look like a send: the lines stay for a later try.
        XMessageBox(this, Text(3364), Text(3954), MB_OK | MB_ICONWARNING);
        return;
    }
    QDialog::accept();
}

// The trades are passed on as plain pointers, so the trade objects have to outlive this call,
// which returns when the dialog is closed.
int RunNewAllocationDlg(QWidget* owner, const AllocContext& ctx, std::vector<const CTradeUpdateItem*> trades)
{
    CNewAllocationDlg dlg(owner, ctx, std::move(trades));
    return RunPosDialog(dlg) ? IDOK : IDCANCEL;
}

} // namespace tvl::positions
