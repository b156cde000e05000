// The spread dialogs' widgets over the spread rules: the live formula and automatic name of the
// editor, the list's two modes, and the same-name question whose Yes adds a second definition.
#include "FrontEnd/Zari/dialogs/SpreadDlgs.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "gui/format/ResText.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "gui/controls/TvlEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <utility>

namespace tvl::dialogs {

namespace {
// Lets the user keep a file of spread definitions through three nested dialogs. CSpreadListDlg
// reads the rows into m_list, changes that copy and writes it back when OK is pressed, so Cancel
// drops the changes. Adding and editing go through the m_edit hook, which as set here runs
// CSpreadDlg and hands back its Def(). CSpreadDlg rebuilds the formula, and while adding also the
// name, at each change, until a name accepted in CSpreadNameDlg stops the automatic one. In pick
// mode the list cannot be edited and OK returns the selected name.
QDialogButtonBox* OkCancel(QDialog* d)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), IDCANCEL);
    QObject::connect(box, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return box;
}

// A number edit that writes its value in the shortest form, as the formula beside it does ("1",
// "0.5"), rather than with all of its decimals.
class CShortNumberBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    QString textFromValue(double value) const override
    {
        QString t = locale().toString(value, 'f', decimals());
        // The locale may group thousands, as in "1,000.500000", while the edit should show plain
        // digits.
        t.remove(locale().groupSeparator());
        const QString point = locale().decimalPoint();
        // Zeros are cut only behind a decimal point, or "100" would shrink to "1". With six
        // decimals 0.5 goes from "0.500000" to "0.5", and 2 from "2.000000" over "2." to "2".
        if (t.contains(point)) {
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(point))
                t.chop(point.size());
        }
        // A tiny negative value rounds to "-0.000000", which the steps above shorten to "-0".
        return t == QLatin1String("-0") ? QStringLiteral("0") : t;
    }
};

CTvlEdit* NoCommaEdit(QWidget* parent, int id, int maxLen)
{
    auto* e = new CTvlEdit(parent);
    SetCtrlId(e, id);
    // The pattern also matches an empty text, so a field that must be filled needs its own test,
    // as in CSpreadNameDlg::accept. The validator belongs to the edit and goes with it.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QString("[^,]{0,%1}").arg(maxLen)), e));
    return e;
}

std::string Trimmed(const QString& s) { return s.trimmed().toStdString(); }

std::string Format2(std::string text, const std::string& a, const std::string& b)
{
    // Each value replaces the first "%s" still in the text, so "%s/%s" with "A" and "B" gives
    // "A/B". A value without a placeholder is left out, which keeps a text with too few of them
    // harmless.
    for (const std::string* v : {&a, &b})
        if (auto at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, *v);
    return text;
}
} // namespace

CSpreadNameDlg::CSpreadNameDlg(QWidget* parent, const std::string& fullName) : QDialog(parent), m_strFullName(fullName)
{
    SetCtrlId(this, 287);
    m_first = NoCommaEdit(this, 1110, 60);
    m_second = NoCommaEdit(this, 1111, 60);
    // Split at the first colon, so "A:B:C" gives "A" and "B:C". A name without a colon leaves both
    // fields empty.
    if (const auto colon = fullName.find(':'); colon != std::string::npos) {
        m_first->setText(Q(fullName.substr(0, colon)));
        m_second->setText(Q(fullName.substr(colon + 1)));
    }
    auto* form = new QFormLayout(this);
    form->addRow(m_first);
    form->addRow(m_second);
    form->addRow(OkCancel(this));
}

void CSpreadNameDlg::accept()
{
    const std::string first = Trimmed(m_first->text()), second = Trimmed(m_second->text());
    // Both parts are needed, since the name is joined from them. If both are empty the first is
    // reported and gets the focus.
    if (first.empty() || second.empty()) {
        XMessageBox(this, ResTextStd(first.empty() ? 3724 : 3726), ResTextStd(3725), MB_OK | MB_ICONWARNING);
        (first.empty() ? m_first : m_second)->setFocus();
        return;
    }
    // Joined with the colon the constructor splits at, so the name can be opened again. A
    // cancelled dialog leaves the old name in place.
    m_strFullName = first + ":" + second;
    QDialog::accept();
}

CSpreadDlg::CSpreadDlg(CSpreadListDlg* list, bool add, const CSpreadDef& def)
    : QDialog(list), m_pListDlg(list), m_bAddMode(add)
{
    SetCtrlId(this, 286);
    setWindowTitle(ResText(add ? 3697 : 3698));
    m_name = TextLabel(this, 1098, Q(def.m_strName));
    m_formula = TextLabel(this, 1086);
    m_name->setFrameShape(QFrame::Panel);
    m_formula->setFrameShape(QFrame::Panel);
    m_sym1 = NoCommaEdit(this, 1080, 30);
    m_sym2 = NoCommaEdit(this, 1084, 30);
    m_sym1->setText(Q(def.m_strSymbol1));
    m_sym2->setText(Q(def.m_strSymbol2));
    auto combo = [this](int id, std::initializer_list<int> textIds, int sel) {
        auto* c = new QComboBox(this);
        SetCtrlId(c, id);
        for (int t : textIds)
            c->addItem(ResText(t));
        // The index is set before the connect, so filling the combo does not call UpdateFormula
        // while later fields are still missing.
        c->setCurrentIndex(sel);
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CSpreadDlg::UpdateFormula);
        return c;
    };
    auto prices = [this](int id, int sel) {
        auto* c = new QComboBox(this);
        SetCtrlId(c, id);
        for (int i = 0; i < 7; ++i)
            c->addItem(Q(PriceFieldText(i)));
        c->setCurrentIndex(sel);
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CSpreadDlg::UpdateFormula);
        return c;
    };
    m_price1 = prices(1079, def.m_nPriceField1);
    m_price2 = prices(1083, def.m_nPriceField2);
    // The index in these combos is the stored operator value, which Def reads back with
    // currentIndex. Changing the order of the text ids would change the meaning of saved
    // definitions.
    m_leg1 = combo(1087, {3702, 3703, 3704, 3705}, def.m_nLegOp1);
    m_leg2 = combo(1088, {3702, 3703, 3704, 3705}, def.m_nLegOp2);
    m_spreadOp = combo(1081, {3702, 3703, 3704, 3705}, def.m_nSpreadOp);
    m_final = combo(1085, {3699, 3700, 2648, 3701}, def.m_nFinalOp);
    auto number = [this](int id, double v) {
        auto* s = new CShortNumberBox(this);
        SetCtrlId(s, id);
        // Decimals and range must come before the value, because setValue rounds and clamps. A
        // spin box's defaults of two decimals and 0 to 99.99 would turn 0.001 into 0 and -1 into
        // 0.
        s->setDecimals(6);
        s->setRange(-1e12, 1e12);
        s->setValue(v);
        connect(s, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &CSpreadDlg::UpdateFormula);
        return s;
    };
    m_constant = number(1077, def.m_dConstant);
    m_factor1 = number(1078, def.m_dFactor1);
    m_factor2 = number(1082, def.m_dFactor2);
    auto* rename = Button(this, 1109, QStringLiteral("..."));
    // The name and the two symbols can be changed only while adding; CSpreadListDlg::OnEdit also
    // puts the old ones back.
    rename->setEnabled(add);
    m_sym1->setEnabled(add);
    m_sym2->setEnabled(add);
    connect(rename, &QPushButton::clicked, this, &CSpreadDlg::OnNameButton);
    connect(m_sym1, &QLineEdit::textChanged, this, &CSpreadDlg::UpdateFormula);
    connect(m_sym2, &QLineEdit::textChanged, this, &CSpreadDlg::UpdateFormula);

    auto* g = new QGridLayout(this);
    g->addWidget(m_name, 0, 0, 1, 3);
    g->addWidget(rename, 0, 3);
    g->addWidget(m_sym1, 1, 0);
    g->addWidget(m_price1, 1, 1);
    g->addWidget(m_leg1, 1, 2);
    g->addWidget(m_factor1, 1, 3);
    g->addWidget(m_spreadOp, 2, 0);
    g->addWidget(m_sym2, 3, 0);
    g->addWidget(m_price2, 3, 1);
    g->addWidget(m_leg2, 3, 2);
    g->addWidget(m_factor2, 3, 3);
    g->addWidget(m_final, 4, 2);
    g->addWidget(m_constant, 4, 3);
    g->addWidget(m_formula, 5, 0, 1, 4);
    g->addWidget(OkCancel(this), 6, 0, 1, 4);
    // The fields were filled before their signals were connected, so the formula and automatic
    // name need this first call.
    UpdateFormula();
}

// Reads the widgets afresh at each call, so the formula, the checks in accept and the result given
// to the list come from the same state. The symbols are trimmed here, while the name is taken from
// its label as shown.
CSpreadDef CSpreadDlg::Def() const
{
    CSpreadDef d;
    d.m_strName = m_name->text().toStdString();
    d.m_strSymbol1 = Trimmed(m_sym1->text());
    d.m_strSymbol2 = Trimmed(m_sym2->text());
    d.m_nLegOp1 = m_leg1->currentIndex();
    d.m_nLegOp2 = m_leg2->currentIndex();
    d.m_nSpreadOp = m_spreadOp->currentIndex();
    d.m_nPriceField1 = m_price1->currentIndex();
    d.m_nPriceField2 = m_price2->currentIndex();
    d.m_nFinalOp = m_final->currentIndex();
    d.m_dConstant = m_constant->value();
    d.m_dFactor1 = m_factor1->value();
    d.m_dFactor2 = m_factor2->value();
    return d;
}

void CSpreadDlg::UpdateFormula()
{
    // m_factor2 is the last input field the constructor creates, so once it is set Def can read
    // them all.
    if (!m_formula || !m_factor2 || !m_constant)
        return;
    const QString f = Q(FormatSpreadFormula(Def()));
    if (m_formula->text() != f)
        m_formula->setText(f);
    // The name follows the symbols while adding, "A" and "B" giving "A:B" before FitSpreadName,
    // until the user has chosen one.
    if (m_bAddMode && !m_bNameSet) {
        const QString n = Q(FitSpreadName((m_sym1->text() + ":" + m_sym2->text()).toStdString()));
        if (m_name->text() != n)
            m_name->setText(n);
    }
}

void CSpreadDlg::OnNameButton()
{
    CSpreadNameDlg dlg(this, m_name->text().toStdString());
    if (dlg.exec() == QDialog::Accepted) {
        // Set only after an accepted name, so cancelling the name dialog leaves the automatic name
        // running.
        m_bNameSet = true;
        m_name->setText(Q(FitSpreadName(dlg.m_strFullName)));
    }
}

// The checks run from the definition's rules over the name's characters to the question about a
// duplicate. Each failure returns before QDialog::accept, so the editor stays open with its input.
void CSpreadDlg::accept()
{
    const CSpreadDef d = Def();
    const std::string caption = ResTextStd(m_bAddMode ? 3697 : 3698);
    const SpreadProblem p = CheckSpreadDef(d);
    // A text id of 0 means no problem was found; otherwise ctrlId names the field to focus.
    if (p.textId) {
        XMessageBox(this, ResTextStd(p.textId), caption, MB_OK | MB_ICONWARNING);
        if (QWidget* w = FindCtrl(this, p.ctrlId))
            w->setFocus();
        return;
    }
    if (!IsValidSpreadText(d.m_strName)) { // a typed name part cannot hold a comma either
        XMessageBox(this, ResTextStd(3706), caption, MB_OK | MB_ICONWARNING);
        return;
    }
    // Asked only while adding: in edit mode the name already stands in the list as the edited row
    // itself, so the question would come up each time.
    if (m_bAddMode && m_pListDlg && m_pListDlg->HasSpread(d.m_strName) &&
        XMessageBox(this, Format2(ResTextStd(3718), d.m_strSymbol1, d.m_strSymbol2), caption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    QDialog::accept();
}

CSpreadListDlg::CSpreadListDlg(QWidget* parent, bool pickMode) : QDialog(parent), m_bPick(pickMode)
{
    SetCtrlId(this, 285);
    setWindowTitle(MenuEntryTitle(32922));
    // def is written only after an accepted editor, so a cancelled one leaves the caller's
    // definition as it was. The dialog comes in as an argument, so the hook captures nothing and
    // can be replaced by another function of this form.
    m_edit = [](CSpreadListDlg* dlg, bool add, CSpreadDef& def) {
        CSpreadDlg edit(dlg, add, def);
        if (edit.exec() != QDialog::Accepted)
            return false;
        def = edit.Def();
        return true;
    };
    m_view = new QTreeWidget(this);
    SetCtrlId(m_view, 1094);
    m_view->setColumnCount(2);
    m_view->setHeaderLabels({ResText(3719), ResText(3720)});
    m_view->setRootIsDecorated(false);
    // Several rows can be marked, but Selected() then returns -1, so Edit and Delete work on a
    // single row only.
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setContextMenuPolicy(pickMode ? Qt::NoContextMenu : Qt::CustomContextMenu);
    auto* g = new QGridLayout(this);
    g->addWidget(m_view, 0, 0, 5, 1);
    struct B { int id; const char* text; void (CSpreadListDlg::*fn)(); } buttons[] = {
        {1090, "Add...", &CSpreadListDlg::OnAdd},    {1091, "Edit...", &CSpreadListDlg::OnEdit},
        {1092, "Delete", &CSpreadListDlg::OnDelete}, {1093, "Delete All", &CSpreadListDlg::OnDeleteAll},
    };
    int row = 0;
    for (const B& b : buttons) {
        QPushButton* button = Button(this, b.id, Q(GuiResText(b.id, b.text)));  // the button's text under its id
        connect(button, &QPushButton::clicked, this, b.fn);
        // Pick mode hides the buttons instead of leaving them out, because UpdateUi finds them by
        // id and uses them without a null test.
        button->setVisible(!pickMode);
        g->addWidget(button, row++, 1);
    }
    g->addWidget(OkCancel(this), 5, 0, 1, 2);
    connect(m_view, &QTreeWidget::itemSelectionChanged, this, &CSpreadListDlg::UpdateUi);
    // A double click stands for OK in pick mode and for Edit otherwise.
    connect(m_view, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_bPick)
            accept();
        else
            OnEdit();
    });
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        // The menu is built from the buttons at each opening, taking over their text and enabled
        // state, and an entry clicks its button, so both ways run the same slot.
        for (int id : {1090, 1091, 1092, 1093})
            if (auto* b = FindCtrlAs<QPushButton>(this, id))
                menu.addAction(b->text(), b, &QPushButton::click)->setEnabled(b->isEnabled());
        // For a scroll area the position arrives in viewport coordinates, so it is the viewport
        // that maps it to the screen.
        menu.exec(m_view->viewport()->mapToGlobal(at));
    });
    resize(520, 300);
}

void CSpreadListDlg::LoadSpreads()
{
    ReadSpreadFile(m_strFile, m_list.rows);
    Fill();
}

int CSpreadListDlg::Selected() const
{
    // Fill adds one item per definition in order and the view is not sorted, so the item's index
    // is also the index into m_list.rows. None or several selected rows give -1.
    const QList<QTreeWidgetItem*> sel = m_view->selectedItems();
    return sel.size() == 1 ? m_view->indexOfTopLevelItem(sel.front()) : -1;
}

// Rebuilds the view from m_list.rows, so each change to the rows must be followed by a call. An
// index outside the list selects nothing.
void CSpreadListDlg::Fill(int select)
{
    m_view->clear();
    for (const CSpreadDef& d : m_list.rows)
        new QTreeWidgetItem(m_view, {Q(d.m_strName), Q(FormatSpreadFormula(d))});
    if (select >= 0 && select < m_view->topLevelItemCount())
        m_view->topLevelItem(select)->setSelected(true);
    // Called directly, since a rebuild that selects no row cannot be relied on to signal a
    // selection change.
    UpdateUi();
}

void CSpreadListDlg::UpdateUi()
{
    const bool one = Selected() >= 0;
    FindCtrl(this, 1091)->setEnabled(!m_bPick && one);
    FindCtrl(this, 1092)->setEnabled(!m_bPick && one);
    FindCtrl(this, 1093)->setEnabled(!m_bPick && !m_list.rows.empty());
    // Outside pick mode OK saves the list and needs no selection; in pick mode it needs exactly
    // one row.
    FindCtrl(this, IDOK)->setEnabled(!m_bPick || one);
}

void CSpreadListDlg::OnAdd()
{
    CSpreadDef d;
    // The tests run left to right: no editor in pick mode, no Add after a cancel, and no redraw if
    // Add refuses the definition.
    if (!m_bPick && m_edit && m_edit(this, true, d) && m_list.Add(d))
        Fill();
}

void CSpreadListDlg::OnEdit()
{
    const int i = Selected();
    if (m_bPick || i < 0)
        return;
    // The editor works on a copy, so a cancel leaves the row alone.
    CSpreadDef d = m_list.rows[i];
    if (m_edit && m_edit(this, false, d)) {
        d.m_strName = m_list.rows[i].m_strName; // name and symbols stay in edit mode
        d.m_strSymbol1 = m_list.rows[i].m_strSymbol1;
        d.m_strSymbol2 = m_list.rows[i].m_strSymbol2;
        m_list.rows[i] = d;
        Fill(i);
    }
}

void CSpreadListDlg::OnDelete()
{
    const int i = Selected();
    if (m_bPick || i < 0)
        return;
    m_list.rows.erase(m_list.rows.begin() + i);
    // Keeps a neighbour selected. Deleting the last of three rows gives min(2, 1) = 1, the new
    // last row; deleting the only row gives -1 and no selection. The cast comes before the
    // subtraction because an unsigned 0 - 1 would wrap.
    Fill(std::min(i, int(m_list.rows.size()) - 1));
}

void CSpreadListDlg::OnDeleteAll()
{
    if (m_bPick || XMessageBox(this, ResTextStd(3721), ResTextStd(3722), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_list.rows.clear();
    Fill();
}

void CSpreadListDlg::accept()
{
    // Picking ends before the write below, so choosing a spread does not touch the file.
    if (m_bPick) {
        const int i = Selected();
        // Reached by a double click too, so the selection is tested here and not just through the
        // OK button.
        if (i < 0)
            return;
        m_strSelected = m_list.rows[i].m_strName;
        QDialog::accept();
        return;
    }
    // The one place in this dialog that saves. A failed write returns before QDialog::accept.
    if (!WriteSpreadFile(m_strFile, m_list.rows)) {
        std::string text = ResTextStd(2935);
        if (const auto at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, m_strFile);
        // The edits stay in the dialog so they are not lost; the trader can retry or cancel.
        XMessageBox(this, text.empty() ? "The file " + m_strFile + " could not be written." : text, ResTextStd(3723),
                    MB_OK | MB_ICONWARNING);
        return;
    }
    QDialog::accept();
}

void CSpreadListDlg::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // exchange returns the old value, so the widths are set at the first show only and a later
    // show keeps those the user has dragged.
    if (std::exchange(m_bColumnsSet, true))
        return;
    const int bar = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    const std::array<int, 2> widths = SpreadColumnWidths(m_view->viewport()->width() - bar);
    // A stretched last column would take the remaining width and ignore the one set below.
    m_view->header()->setStretchLastSection(false);
    for (int c = 0; c < 2; ++c)
        m_view->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

void CSpreadListDlg::keyPressEvent(QKeyEvent* e)
{
    // The key bypasses the Delete button and its disabled state, so OnDelete tests pick mode and
    // the selection itself.
    if (e->key() == Qt::Key_Delete) {
        OnDelete();
        return;
    }
    QDialog::keyPressEvent(e);
}

int RunSpreadListDlg(tvl::frames::CFrameList* frames, QWidget* owner, bool pickMode, std::string* picked)
{
    CSpreadListDlg dlg(owner, pickMode);
    // The constructor does not read the file, so without this call the list would open empty.
    dlg.LoadSpreads();
    const int r = RunModal(frames, &dlg);
    // picked may be null, and it is written only on IDOK, so after a cancel the caller's string
    // keeps its value.
    if (r == IDOK && picked)
        *picked = dlg.m_strSelected;
    return r;
}

} // namespace tvl::dialogs
