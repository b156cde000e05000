// The basket dialog: the name is checked for a new basket, empty settings and fields take their
// defaults, and the lines are added and changed through the line dialog.
#include "FrontEnd/Zari/basket/ui/BasketTemplatesDlg.h"

#include "FrontEnd/Zari/basket/ui/BasketLineDlg.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "gui/controls/SortArrow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tvl::basket {
namespace {

std::string T(int id) { return LoadResString(static_cast<unsigned>(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// The controls are built first and filled afterwards, because AddRow ends in UpdateButtons and
// that reaches the list and three of the buttons. A null basket stands for a new one; m_pBasket
// then stays null until ApplyBasket has the host adopt it.
CBasketTemplatesDlg::CBasketTemplatesDlg(IBasketShell& shell, BasketDialogHost host, CTemplate* basket,
                                         std::unique_ptr<CTemplate> prefill, QWidget* parent)
    : QDialog(parent), m_Shell(shell), m_Host(std::move(host)), m_pBasket(basket), m_pPrefill(std::move(prefill))
{
    setObjectName("basketDlg");
    SetCtrlId(this, IDD);
    setWindowTitle(Q(basket ? basket->Name : T(2780)));
    setMinimumSize(100, 269);
    // The index settings stand in one strip along the top, each under its label; the list below
    // and the buttons at the right follow the dialog's size (LayoutControls).
    auto* strip = new QWidget(this);
    strip->setObjectName("settingsStrip");
    auto* form = new QGridLayout(strip);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(1);
    int column = 0;
    // Row 0 of the grid holds the label and row 1 the control, and column moves on after each
    // call, so the order of the calls is the order from left to right.
    auto place = [&](const std::string& label, QWidget* w, QWidget* spin = nullptr) {
        form->addWidget(new QLabel(Q(label), strip), 0, column);
        if (spin) {
            auto* pair = new QHBoxLayout;
            pair->setSpacing(0);
            pair->addWidget(w);
            pair->addWidget(spin);
            form->addLayout(pair, 1, column++);
        } else {
            form->addWidget(w, 1, column++);
        }
    };
    auto edit = [&](int id, const char* name) {
        auto* e = new QLineEdit(strip);
        e->setObjectName(name);
        SetCtrlId(e, id);
        return e;
    };
    m_pName = edit(IDC_NAME, "name");
    place(T(2792), m_pName);
    m_pKind = new QComboBox(strip);
    m_pKind->setObjectName("indexKind");
    SetCtrlId(m_pKind, IDC_KIND);
    for (int id : {2695, 2787, 2788, 2786})
        m_pKind->addItem(Q(T(id)));
    place(T(2800), m_pKind);
    m_pSymbol = edit(IDC_SYMBOL, "indexSymbol");
    place(T(2801), m_pSymbol);
    // A spin button of two arrows; only the direction of a press counts.
    auto spin = [&](int id, const char* name, QLineEdit* target, std::string (*step)(const std::string&, bool)) {
        auto* box = new QWidget(strip);
        box->setObjectName(name);
        SetCtrlId(box, id);
        auto* lay = new QVBoxLayout(box);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->setSpacing(0);
        for (bool up : {true, false}) {
            auto* b = new QToolButton(box);
            b->setObjectName(up ? "up" : "down");
            b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            b->setFixedSize(16, 11);
            b->setAutoRepeat(true);
            lay->addWidget(b);
            // The field is read again at the press, so a typed value is what gets stepped. target,
            // step and up are captured by value because the lambda outlives this loop.
            connect(b, &QToolButton::clicked, this, [target, step, up] {
                target->setText(Q(step(target->text().trimmed().toStdString(), up)));
                target->selectAll();
            });
        }
        return box;
    };
    m_pMult = edit(IDC_MULT, "multiplier");
    place(T(2795), m_pMult, spin(IDC_MULT_SPIN, "multiplierSpin", m_pMult, &StepMultiplierText));
    m_pPercent = edit(IDC_PERCENT, "percent");
    place(T(2796), m_pPercent, spin(IDC_PERCENT_SPIN, "percentSpin", m_pPercent, &StepPercentText));
    m_pDivisor = edit(IDC_DIVISOR, "divisor");
    place(T(2802), m_pDivisor);
    m_pStrip = strip;

    // The table only draws m_Rows, index for index, which is why in-place editing is off and a
    // sort goes through SortRows instead of the table's own sorting.
    m_pList = new QTableWidget(0, kLineColumns, this);
    m_pList->setObjectName("lines");
    SetCtrlId(m_pList, IDC_LIST);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pList->setShowGrid(true);
    m_pList->verticalHeader()->hide();
    m_pList->horizontalHeader()->setSectionsClickable(true);
    m_pList->horizontalHeader()->setSortIndicatorShown(false);
    for (int c = 0; c < kLineColumns; ++c)
        m_pList->setHorizontalHeaderItem(c, new QTableWidgetItem(kLineHeaders[c] ? Q(T(kLineHeaders[c])) : "O/C"));
    // A call appends to m_Buttons, and LayoutControls places the first five by index, so the calls
    // must stay in the order Add, Edit, Delete, Delete All, Save.
    auto button = [&](int id, const char* text) {
        auto* b = new QPushButton(tr(text), this);
        SetCtrlId(b, id);
        m_Buttons.push_back(b);
        return b;
    };
    connect(button(IDC_ADD, "Add..."), &QPushButton::clicked, this, &CBasketTemplatesDlg::OnAdd);
    m_pEdit = button(IDC_EDIT, "Edit...");
    connect(m_pEdit, &QPushButton::clicked, this, &CBasketTemplatesDlg::OnEdit);
    m_pDelete = button(IDC_DELETE, "Delete");
    connect(m_pDelete, &QPushButton::clicked, this, [this] {
        const int row = m_pList->currentRow();
        if (row < 0 || row >= static_cast<int>(m_Rows.size()))
            return;
        // The same index leaves the vector and the table, or later edits would reach the wrong
        // line.
        m_Rows.erase(m_Rows.begin() + row);
        m_pList->removeRow(row);
        // The row that now has the focus is selected, so Delete can go on.
        if (m_pList->currentRow() >= 0)
            m_pList->selectRow(m_pList->currentRow());
        UpdateButtons();
    });
    m_pDeleteAll = button(IDC_DELETE_ALL, "Delete All");
    connect(m_pDeleteAll, &QPushButton::clicked, this, [this] {
        m_Rows.clear();
        m_pList->setRowCount(0);
        // Clearing a list without a selection raises no selection change, so the buttons have to
        // be refreshed here.
        UpdateButtons();
    });
    connect(button(IDC_SAVE, "Save"), &QPushButton::clicked, this, &CBasketTemplatesDlg::OnSave);
    m_pOk = new QPushButton(tr("OK"), this);
    SetCtrlId(m_pOk, 1);
    m_pOk->setDefault(true);
    m_pCancel = new QPushButton(tr("Cancel"), this);
    SetCtrlId(m_pCancel, 2);
    for (QPushButton* b : {m_pOk, m_pCancel})
        m_Buttons.push_back(b);
    for (QPushButton* b : m_Buttons)
        b->resize(75, 23);
    connect(m_pOk, &QPushButton::clicked, this, &CBasketTemplatesDlg::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &CBasketTemplatesDlg::reject);
    connect(m_pList, &QTableWidget::itemSelectionChanged, this, &CBasketTemplatesDlg::UpdateButtons);
    // m_Sort outlives the click, so lines added or changed later are put in the same order.
    connect(m_pList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        m_Sort.Click(c);
        SortRows();
    });
    // Mouse events of a table go to its viewport, so the filter sits there and not on the table.
    m_pList->viewport()->installEventFilter(this);
    resize(760, 420);

    // These starts serve a new basket and also the settings an existing one has empty: a basket
    // with no Percent shows 100, and ApplyBasket then passes 100 on.
    std::string mult = "1.00", pct = "100", div = "1.00", kind = T(2695);
    if (basket) {
        m_pName->setText(Q(basket->Name));
        // An existing basket keeps its name; ApplyBasket takes it from the basket and not from
        // this field.
        m_pName->setEnabled(false);
        m_pSymbol->setText(Q(basket->IndexSymbol));
        if (!basket->Multiplier.empty()) mult = basket->Multiplier;
        if (!basket->Percent.empty()) pct = basket->Percent;
        if (!basket->IndexKind.empty()) kind = basket->IndexKind;
        if (!basket->Divisor.empty()) div = basket->Divisor;
        for (const auto& l : basket->Lines)
            AddRow(*l);
    } else if (m_pPrefill) {
        m_pName->setText(Q(m_pPrefill->Name));
        for (const auto& l : m_pPrefill->Lines)
            AddRow(*l);
    }
    m_pMult->setText(Q(mult));
    m_pPercent->setText(Q(pct));
    m_pDivisor->setText(Q(div));
    // The match ignores case. A kind that is not in the list gives -1, which leaves the box with
    // nothing chosen.
    m_pKind->setCurrentIndex(m_pKind->findText(Q(kind), Qt::MatchFixedString));
    RunLineDialog = [this](QDialog& d) { return m_Shell.RunModal(d); };
    UpdateButtons();
    LayoutControls();
}

void CBasketTemplatesDlg::LayoutControls()
{
    // A layout before the controls are complete is skipped; the indexes below need the seven
    // buttons.
    if (!m_pList || !m_pStrip || m_Buttons.size() != 7)
        return;
    const int w = width(), h = height();
    m_pStrip->move(8, 4);
    m_pStrip->resize(std::max(0, w - 113), m_pStrip->sizeHint().height());
    const int top = m_pStrip->y() + m_pStrip->height() + 4;
    // At 760 by 420 the strip is 647 wide, the list runs from 8 to 663, and the buttons stand from
    // 675 to 750, 30 apart from the list's top downwards. OK and Cancel hang from the bottom edge,
    // at 359 and 385.
    m_pList->setGeometry(8, top, std::max(0, w - 105), std::max(0, h - 50));
    for (std::size_t i = 0; i < 5; ++i)
        m_Buttons[i]->move(w - 85, top + static_cast<int>(i) * 30);
    m_pOk->move(w - 85, h - 61);
    m_pCancel->move(w - 85, h - 35);
    // Each column a tenth of the room beside the scroll bar; the price column takes what is left.
    const int room = std::max(0, m_pList->viewport()->width() > 0 ? m_pList->width() - 2 * m_pList->frameWidth() -
                                                                        m_pList->verticalScrollBar()->sizeHint().width()
                                                                  : 0);
    // A room of 637 gives 63 to a column and 70 to column 5, since the division leaves 7.
    const int each = room / 10;
    for (int c = 0; c < kLineColumns; ++c)
        m_pList->setColumnWidth(c, each + (c == 5 ? room % 10 : 0));
    for (QPushButton* b : m_Buttons)
        b->update();
}

void CBasketTemplatesDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    LayoutControls();
}

bool CBasketTemplatesDlg::eventFilter(QObject* watched, QEvent* e)
{
    // A double click on the list edits the row at the selection mark, or adds lines without one
    // (also on the empty space below the rows).
    if (watched == m_pList->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        const auto* me = static_cast<QMouseEvent*>(e);
        // rowAt gives -1 below the last row. A row that was hit is made current first, because
        // OnEdit works on currentRow and not on a position.
        const int row = m_pList->rowAt(me->position().toPoint().y());
        if (row >= 0)
            m_pList->setCurrentCell(row, 0);
        if (row >= 0 || m_pList->currentRow() >= 0)
            OnEdit();
        else
            OnAdd();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void CBasketTemplatesDlg::SortRows()
{
    // m_Rows is reordered first and the cells are then written anew from it, so table and vector
    // agree again.
    SortLineRows(m_Rows, m_Sort);
    for (int r = 0; r < static_cast<int>(m_Rows.size()); ++r)
        ShowRow(r);
    // A negative column means that no sort has been chosen, and the header then shows no arrow.
    if (m_Sort.Column >= 0)
        tvlgui::ShowSortArrow(m_pList->horizontalHeader(), m_Sort.Column, m_Sort.Ascending);
    m_pList->horizontalHeader()->setSortIndicatorShown(m_Sort.Column >= 0);
}

CBasketTemplatesDlg::~CBasketTemplatesDlg() = default;

// The row must already exist in the table. setItem takes ownership and deletes the item that stood
// in the cell, so a row can be shown again after a change.
void CBasketTemplatesDlg::ShowRow(int row)
{
    const CTemplateItem& line = m_Rows[static_cast<std::size_t>(row)];
    for (int c = 0; c < kLineColumns; ++c) {
        auto* item = new QTableWidgetItem(Q(LineCellText(line, c, T(2694), T(4449))));
        if (c == 3 || c == 5 || c == 7 || c == 9 || c == 11)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pList->setItem(row, c, item);
    }
}

void CBasketTemplatesDlg::AddRow(const CTemplateItem& line)
{
    m_Rows.push_back(line);
    // The table grows before ShowRow so that the cells have a row to go into. The new line is last
    // here; OnAdd sorts afterwards.
    m_pList->setRowCount(static_cast<int>(m_Rows.size()));
    ShowRow(static_cast<int>(m_Rows.size()) - 1);
    UpdateButtons();
}

// Edit and Delete need exactly one selected row, while Delete All looks at the row count alone.
// Code that changes the count must therefore call this itself, as a selection change may not
// follow.
void CBasketTemplatesDlg::UpdateButtons()
{
    const int selected = static_cast<int>(m_pList->selectionModel()->selectedRows().size());
    m_pEdit->setEnabled(selected == 1);
    m_pDelete->setEnabled(selected == 1);
    m_pDeleteAll->setEnabled(m_pList->rowCount() > 0);
}

void CBasketTemplatesDlg::OnAdd()
{
    CBasketAddEditDlg line(m_Shell, true, CTemplateItem{}, this);
    // Lines come in through this callback, so the dialog's result is not looked at. AddRow appends
    // the line and SortRows moves it to its place.
    line.OnLineAdded = [this](const CTemplateItem& l) {
        AddRow(l);
        SortRows();
    };
    RunLineDialog(line);
}

void CBasketTemplatesDlg::OnEdit()
{
    const int row = m_pList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_Rows.size())) {
        OnAdd();
        return;
    }
    // The edited line is written back only on acceptance. The row number is used again after the
    // run and relies on m_Rows staying unchanged meanwhile; the default run disables the windows
    // for that time.
    CBasketAddEditDlg line(m_Shell, false, m_Rows[static_cast<std::size_t>(row)], this);
    if (RunLineDialog(line) != QDialog::Accepted)
        return;
    m_Rows[static_cast<std::size_t>(row)] = line.Line;
    ShowRow(row);
    SortRows();
}

// The checks come first: a refusal returns before the texts are applied and puts the focus on the
// refused field. After them a new basket is adopted, and the texts and lines are applied between
// the two host hooks.
bool CBasketTemplatesDlg::ApplyBasket()
{
    BasketTexts t{m_pName->text().trimmed().toStdString(), m_pKind->currentText().toStdString(),
                  m_pSymbol->text().trimmed().toUpper().toStdString(), m_pMult->text().trimmed().toStdString(),
                  m_pPercent->text().trimmed().toStdString(), m_pDivisor->text().trimmed().toStdString()};
    // A '~' would split the basket's stored settings line.
    for (auto [text, edit] : {std::pair{&t.symbol, m_pSymbol}, std::pair{&t.multiplier, m_pMult},
                              std::pair{&t.percent, m_pPercent}, std::pair{&t.divisor, m_pDivisor}})
        if (BreaksLine(*text)) {
            XMessageBox(this, tr("This field cannot hold the character '~'.").toStdString(), T(511),
                        MB_OK | MB_ICONWARNING);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    // This part runs until a basket exists. Once the host has adopted one, a later Save or OK
    // skips the name checks, which might otherwise meet the basket's own name.
    if (!m_pBasket) {
        const int refused = RefuseNewBasketName(t.name, m_Host.isOpen && m_Host.isOpen(t.name),
                                                m_Host.fileExists && m_Host.fileExists(t.name));
        if (refused != 0) {
            XMessageBox(this, refused == 61902 ? FormatResText(T(61902), {t.name}) : T(refused), T(511),
                        MB_OK | MB_ICONWARNING);
            m_pName->setFocus();
            m_pName->selectAll();
            return false;
        }
        // adopt takes ownership and gives back a plain pointer to the basket as the window keeps
        // it; null ends the attempt with nothing applied.
        std::unique_ptr<CTemplate> fresh = m_pPrefill ? std::move(m_pPrefill) : std::make_unique<CTemplate>();
        fresh->Name = t.name;
        m_pBasket = m_Host.adopt ? m_Host.adopt(std::move(fresh)) : nullptr;
        if (!m_pBasket)
            return false;
    }
    t.name = m_pBasket->Name;
    if (m_Host.beforeApply)
        m_Host.beforeApply(*m_pBasket);
    ApplyBasketTexts(*m_pBasket, t, m_Rows, T(2695), T(2694), T(4449));
    if (m_Host.afterApply)
        m_Host.afterApply(*m_pBasket);
    return true;
}

void CBasketTemplatesDlg::accept()
{
    // Returning without QDialog::accept is what keeps the dialog open after a refusal.
    if (!ApplyBasket())
        return;
    if (m_Host.save)
        m_Host.save(*m_pBasket);
    QDialog::accept();
}

void CBasketTemplatesDlg::OnSave()
{
    if (!ApplyBasket())
        return;
    if (m_Host.save && m_Host.save(*m_pBasket)) {
        // From here the name is fixed, as it is for a basket opened for editing, and the dialog
        // stays open.
        m_pName->setEnabled(false);
        XMessageBox(this, T(2789), T(511), MB_OK | MB_ICONINFORMATION);
    }
}

} // namespace tvl::basket
