// The upper pane of the basket window: the order-default strip and the open-baskets grid.
#include "FrontEnd/Zari/basket/ui/BasketTopView.h"

#include "gui/controls/ColumnFit.h"

#include "FrontEnd/Zari/basket/BasketRecalc.h"
#include "gui/skin/ComboPopups.h"
#include "gui/skin/StyleSheet.h"
#include "platform/core/Format.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/controls/QtyEdit.h"
#include "gui/controls/SortArrow.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tvl::basket {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Res(int id) { return Q(::LoadResString(static_cast<unsigned>(id))); }
std::string Text(const QComboBox* box) { return box ? box->currentText().trimmed().toStdString() : std::string(); }
// The price characters: a number or a quote-relative text holds one of them, a price word none.
bool HasPriceChar(const QString& text)
{
    // One hit is enough: "10.5" and "(2)" pass, while an empty text or a word of letters does not.
    for (QChar c : text)
        if (c.isDigit() || c == '(' || c == ')' || c == '.' || c == ',')
            return true;
    return false;
}

// A box as wide as its longest word needs inside the style's frame and arrow: the style gives the
// edit field's room, and the label is drawn one pixel in from each side of it. Under the skin's sheet
// the text and arrow are laid out by the style the sheet wraps, whose frame and arrow take more room
// than the sheet reports: the larger of the two is taken.
class CWholeWordsCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;
    // The style is asked how much of the box is not edit field, and that is added to the longest
    // word. With a box of 90 and an edit field of 64, 26 go to frame and arrow, so a longest word
    // of 70 gives 70 + 2 + 26 = 98.
    QSize sizeHint() const override
    {
        QSize s = QComboBox::sizeHint();
        int widest = 0;
        for (int i = 0; i < count(); ++i)
            widest = std::max(widest, fontMetrics().horizontalAdvance(itemText(i)));
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        // The width is kept at 1 or more so that the style has a real rectangle to divide.
        opt.rect = QRect(0, 0, std::max(s.width(), 1), s.height());
        int around = 0;
        for (const QStyle* st : {static_cast<const QStyle*>(style()), static_cast<const QStyle*>(StyleUnderSheet())})
            if (st != nullptr)
                around = std::max(around, opt.rect.width() -
                                              st->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width());
        s.setWidth(widest + 2 + around);
        return s;
    }
    // The minimum equals the hint, so a narrow window cannot squeeze the longest word.
    QSize minimumSizeHint() const override { return sizeHint(); }
};
} // namespace

// The grid's rows in display order (a sort reorders them), each cell read from its basket when drawn.
class CBasketTopModel final : public QAbstractTableModel {
public:
    CBasketTopModel(CBasketBook& book, QObject* parent) : QAbstractTableModel(parent), m_Book(book) {}
    std::vector<TopColumn> Columns = ParseTopColumns("", "");
    // These pointers do not own the baskets; the book does. Sync has to run after a basket is
    // opened or closed so that the rows match the book again.
    std::vector<CTemplate*> Rows;

    // Rows follow the open baskets: new ones at the end, closed ones gone, the order kept.
    void Sync()
    {
        // The rows still in the book are kept in their present order, then the baskets without a
        // row follow. Rows C, A, B against a book of A, C, D, E become C, A, D, E. The comparison
        // is by address, so a pointer to a closed basket is not followed here.
        std::vector<CTemplate*> now;
        for (CTemplate* r : Rows)
            if (std::any_of(m_Book.Baskets().begin(), m_Book.Baskets().end(), [&](const auto& b) { return b.get() == r; }))
                now.push_back(r);
        for (const auto& b : m_Book.Baskets())
            if (std::find(now.begin(), now.end(), b.get()) == now.end())
                now.push_back(b.get());
        // A different count needs a model reset, which drops the view's selection; RedrawRows puts
        // it back. With an equal count the cells are only reported as changed and the selection
        // stays.
        if (now.size() != Rows.size()) {
            beginResetModel();
            Rows = std::move(now);
            endResetModel();
            return;
        }
        Rows = std::move(now);
        // Without rows there is no valid index to report, hence the check.
        if (!Rows.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    void SetColumns(std::vector<TopColumn> c)
    {
        // The new set may have another number of columns, which the view learns from a reset.
        beginResetModel();
        Columns = std::move(c);
        endResetModel();
    }
    void Sort(int column, Qt::SortOrder order)
    {
        if (column < 0 || column >= columnCount())
            return;
        // The comparison goes by the column's kind, because the position of a kind depends on the
        // loaded column set.
        const int kind = Columns[static_cast<std::size_t>(column)].kind;
        beginResetModel();
        // The stable sort keeps rows that compare equal in their earlier order, so sorting by one
        // column and then another nests the two. Descending asks for c > 0 instead of reversing
        // the result, which keeps that true in both directions.
        std::stable_sort(Rows.begin(), Rows.end(), [&](CTemplate* a, CTemplate* b) {
            const int c = CompareTopCells(TopCellText(*a, kind), TopCellText(*b, kind), kind);
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        });
        endResetModel();
    }
    // The table is flat: a valid parent index has no children, so both counts are 0 for it.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : static_cast<int>(Rows.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : static_cast<int>(Columns.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        // An index from before a change of rows or columns may lie outside the vectors and gets an
        // empty value.
        if (!i.isValid() || i.row() >= rowCount() || i.column() >= columnCount())
            return {};
        const CTemplate& b = *Rows[static_cast<std::size_t>(i.row())];
        const int kind = Columns[static_cast<std::size_t>(i.column())].kind;
        switch (role) {
        case Qt::DisplayRole: return Q(TopCellText(b, kind));
        case Qt::TextAlignmentRole:
            return int((TopKindRightAligned(kind) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // A marked cell takes its own colour before the striping is considered. Otherwise rows
        // alternate: row 0 gives 1 % 2 and the lighter 24, row 1 gives 2 % 2 and the darker 12.
        case Qt::BackgroundRole:
            if (TopCellMarked(b, kind))
                return QColor(64, 64, 0);
            return (i.row() + 1) % 2 ? QColor(24, 24, 24) : QColor(12, 12, 12);
        case Qt::ForegroundRole: return QColor(230, 230, 230);
        default: return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
            return {};
        // The title is found by kind, so it stays with its column whatever place the loaded set
        // gives it.
        return Res(kTopTitles[Columns[static_cast<std::size_t>(section)].kind]);
    }

private:
    CBasketBook& m_Book;
};

// The strip, the grid and their signals are set up before SetUpControls and ApplyDefaults fill
// them. Filling already raises change signals, whose handlers reach the model, the selection and
// the Send button, so those must exist by then.
CBasketTopView::CBasketTopView(IBasketShell& shell, CBasketBook& book, QWidget* parent)
    : QWidget(parent), m_Shell(shell), m_Book(book)
{
    auto* strip = new QGridLayout;
    strip->setContentsMargins(2, 2, 2, 2);
    strip->setHorizontalSpacing(4);
    strip->setVerticalSpacing(1);
    int column = 0;
    // Row 0 takes the label and row 1 the control. column is shared with the price and number
    // helpers below, so the order of the calls gives the order on the strip.
    auto add = [&](QWidget* w, int labelId, int id) {
        SetCtrlId(w, id);
        strip->addWidget(new QLabel(Res(labelId), this), 0, column);
        strip->addWidget(w, 1, column++);
    };
    auto combo = [&](bool editable) {
        auto* c = new QComboBox(this);
        tvlgui::SetComboEditable(c, editable);
        // A text typed and confirmed with Enter stays in the field and is not added to the list.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(6);
        // The width follows the set number of characters and not the longest entry, so long names
        // do not stretch the strip.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        return c;
    };
    add(m_pSide = combo(false), 2723, IDC_SIDE);
    add(m_pAcct = combo(true), 2729, IDC_ACCT);
    m_pAcct->setMinimumContentsLength(12);
    add(m_pDest = combo(true), 2728, IDC_DEST);
    add(m_pTif = combo(false), 2739, IDC_TIF);
    // The two price fields step by the settings' price increments with their arrows and keys.
    auto price = [&](int labelId, int id, CPriceSpinCombo*& spin) {
        spin = new CPriceSpinCombo(this);
        CPriceCombo* c = spin->GetCombo();
        tvlgui::SetComboEditable(c, true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(6);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The wrapper's minimum adds the width of a scroll bar and 2 more to the combo's own,
        // leaving room for the arrows beside it.
        spin->setMinimumWidth(c->minimumSizeHint().width() + spin->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
        strip->addWidget(new QLabel(Res(labelId), this), 0, column);
        strip->addWidget(spin, 1, column++);
        // The control id goes to the inner combo, which is also what is returned; the wrapper is
        // handed out through spin, and ApplySteps needs it later.
        SetCtrlId(c, id);
        return c;
    };
    m_pPrice = price(2781, IDC_PRICE, m_pPriceSpin);
    // The order type box holds its longest word whole ("<Nenhum>" is longer than the six characters
    // the other boxes hold) and takes no more room.
    m_pType = new CWholeWordsCombo(this);
    tvlgui::SetComboEditable(m_pType, false);
    m_pType->setInsertPolicy(QComboBox::NoInsert);
    m_pType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pType->setSizePolicy(QSizePolicy::Fixed, m_pType->sizePolicy().verticalPolicy());
    add(m_pType, 4637, IDC_TYPE);
    m_pSecond = price(2782, IDC_SECOND, m_pSecondSpin);
    // The three number edits step with the arrow keys and their small buttons, as spin boxes do.
    auto number = [&](int labelId, int id, double step, double low, double high) {
        auto* box = new QWidget(this);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        auto* e = new QLineEdit(box);
        e->setMaximumWidth(70);
        auto* up = new QToolButton(box);
        auto* down = new QToolButton(box);
        up->setArrowType(Qt::UpArrow);
        down->setArrowType(Qt::DownArrow);
        row->addWidget(e);
        row->addWidget(up);
        row->addWidget(down);
        // Step and limits are copied into the lambda, as they are gone when this helper returns.
        connect(up, &QToolButton::clicked, this, [=, this] { SpinStep(e, step, low, high); });
        connect(down, &QToolButton::clicked, this, [=, this] { SpinStep(e, -step, low, high); });
        // The arrow keys arrive in eventFilter, which reads step and limits back from these
        // properties, so keys and buttons move the value alike.
        e->installEventFilter(this);
        e->setProperty("spinStep", step);
        e->setProperty("spinLow", low);
        e->setProperty("spinHigh", high);
        strip->addWidget(new QLabel(Res(labelId), this), 0, column);
        strip->addWidget(box, 1, column++);
        SetCtrlId(e, id);
        return e;
    };
    m_pMult = number(2795, IDC_MULT, 0.01, 0, 1e12);
    // The limits hold at both ends: a step up from 100 stays at 100 and a step down from 1 stays
    // at 1.
    m_pPercent = number(62250, IDC_PERCENT, 1, 1, 100);
    // The quantity steps by the settings' quantity increment, with its arrow keys and buttons.
    {
        auto* box = new QWidget(this);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        m_pQty = new CQtyEdit(box);
        m_pQty->setMaximumWidth(70);
        m_pQty->SetArrows(true);
        m_pQty->SetMinAmt(0);
        auto* up = new QToolButton(box);
        auto* down = new QToolButton(box);
        up->setArrowType(Qt::UpArrow);
        down->setArrowType(Qt::DownArrow);
        row->addWidget(m_pQty);
        row->addWidget(up);
        row->addWidget(down);
        connect(up, &QToolButton::clicked, this, [this] { m_pQty->IncrementQty(1, 100, 100); });
        connect(down, &QToolButton::clicked, this, [this] { m_pQty->IncrementQty(-1, 100, 100); });
        strip->addWidget(new QLabel(Res(2724), this), 0, column);
        strip->addWidget(box, 1, column++);
        SetCtrlId(m_pQty, IDC_QTY);
    }
    m_pSend = new QPushButton(Res(1593), this);
    SetCtrlId(m_pSend, IDC_SEND);
    strip->addWidget(m_pSend, 1, column++);
    // The column after the last control takes the spare width, which keeps the controls together
    // at the left.
    strip->setColumnStretch(column, 1);

    m_pModel = new CBasketTopModel(m_Book, this);
    m_pGrid = new QTableView(this);
    SetCtrlId(m_pGrid, IDC_GRID);
    // setModel creates the selection model, so the connection to selectionChanged further down has
    // to come after it.
    m_pGrid->setModel(m_pModel);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setStyleSheet("QTableView { background: rgb(24,24,24); gridline-color: rgb(45,45,45); color: rgb(230,230,230); }"
                           "QHeaderView::section { background: rgb(24,24,24); color: rgb(230,230,230); }");
    // A drag changes only the header's visual order and leaves the model's columns alone;
    // Columns() puts the two together.
    m_pGrid->horizontalHeader()->setSectionsMovable(true);
    m_pGrid->horizontalHeader()->setSortIndicatorShown(true);
    m_pGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Drops on a table reach its viewport, so both the permission and the filter are set there.
    m_pGrid->viewport()->setAcceptDrops(true);
    m_pGrid->viewport()->installEventFilter(this);
    m_pGrid->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The direction is the list's own: the header turns its order over before the click is reported.
    connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        m_Sort.Click(section);
        tvlgui::ShowSortArrow(m_pGrid->horizontalHeader(), section, m_Sort.Ascending);
        m_pModel->Sort(section, m_Sort.Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    // The row under the pointer is selected, or the selection cleared on empty space, before the
    // signal goes out, so the menu's commands meet the basket that was clicked. The flag is false
    // for the body and true for the header.
    connect(m_pGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex i = m_pGrid->indexAt(at);
        if (i.isValid())
            m_pGrid->selectRow(i.row());
        else
            m_pGrid->clearSelection();
        // This is called directly because a click on the row already selected changes no selection
        // and raises no signal.
        SelectBasket(GetSelectedBasket());
        emit contextMenuAt(m_pGrid->viewport()->mapToGlobal(at), false);
    });
    connect(m_pGrid->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { emit contextMenuAt(m_pGrid->horizontalHeader()->mapToGlobal(at), true); });
    connect(m_pGrid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid())
            emit editRequested();
    });
    connect(m_pGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { SelectBasket(GetSelectedBasket()); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(strip);
    layout->addWidget(m_pGrid, 1);

    connect(m_pSend, &QPushButton::clicked, this, [this] { emit sendRequested(); });
    connect(m_pSide, &QComboBox::currentTextChanged, this, [this] { OnSideChanged(); });
    connect(m_pDest, &QComboBox::currentTextChanged, this, [this] { UpdateEnables(); });
    connect(m_pType, &QComboBox::currentTextChanged, this, [this] { UpdateEnables(); });
    connect(m_pPrice, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // A price word takes no order type: the list goes back to its first entry.
        if (!HasPriceChar(t) && m_pType->count() > 0) {
            // The type's own change signal runs UpdateEnables too, but not when entry 0 was
            // already chosen; the call at the end covers that case.
            m_pType->setCurrentIndex(0);
            m_pSecond->setEditText(QString());
        }
        UpdateEnables();
    });
    // Multiplier and percent belong to the selected basket, so one basket is recalculated, unlike
    // the quantity below, which goes into all of them. While m_bUpdating is set the code itself is
    // filling the fields and does its own recalculation.
    auto recalcSelected = [this] {
        if (m_bUpdating)
            return;
        if (CTemplate* b = GetSelectedBasket())
            RecalcBasket(*b);
        RedrawRows();
    };
    connect(m_pMult, &QLineEdit::textChanged, this, recalcSelected);
    connect(m_pPercent, &QLineEdit::textChanged, this, recalcSelected);
    connect(m_pQty, &QLineEdit::textChanged, this, [this] {
        RecalcAllBaskets();
        RedrawRows();
    });
    // The lists must be filled before the defaults, which are looked up in them.
    SetUpControls();
    ApplyDefaults();
}

CBasketTopView::~CBasketTopView() = default;

void CBasketTopView::SetUpControls()
{
    m_pPrice->clear();
    // The text id is kept as item data beside the shown word. UpdateEnables decides by the id
    // stored this way with the order types, so it does not depend on the language of the text.
    for (int id : m_Shell.PriceWords())
        m_pPrice->addItem(Res(id), id);
    m_pSide->clear();
    // These are the ids that OnSideChanged compares with to choose the colour.
    for (int id : {2709, 2710, 2711})
        m_pSide->addItem(Res(id));
    m_pType->clear();
    for (int id : m_Shell.OrderTypes())
        m_pType->addItem(Res(id), id);
    m_pSecond->clear();
    for (int id : {2702, 2703, 2704, 2705, 2706, 2707, 2698, 2699, 2700, 2697})
        m_pSecond->addItem(Res(id), id);
    m_pTif->clear();
    for (const std::string& t : m_Shell.Tifs())
        m_pTif->addItem(Q(t));
    FillAccounts();
    FillDestinations();
}

void CBasketTopView::FillAccounts()
{
    // Clearing the list also empties the edit field, so the text is taken first and put back at
    // the end, even when it is not an account in the new list.
    const QString kept = m_pAcct->currentText();
    m_pAcct->clear();
    for (const std::string& a : m_Shell.AccountNames())
        if (!a.empty())
            m_pAcct->addItem(Q(a));
    m_pAcct->setEditText(kept);
}

void CBasketTopView::FillDestinations()
{
    const QString kept = m_pDest->currentText();
    m_pDest->clear();
    // Names that differ only in case count as one, and the first is kept.
    for (const std::string& d : m_Shell.DestinationNames())
        if (m_pDest->findText(Q(d), Qt::MatchFixedString) < 0)
            m_pDest->addItem(Q(d));
    // The start of a name is enough and case is ignored: a kept "ab" selects "ABX" if that is the
    // first entry beginning so. An empty text is left out because it would match the first entry
    // of any list.
    const int at = kept.isEmpty() ? -1 : m_pDest->findText(kept, Qt::MatchStartsWith);
    if (at >= 0)
        m_pDest->setCurrentIndex(at);
    else
        m_pDest->setEditText(kept);
}

void CBasketTopView::ApplyDefaults()
{
    const BasketDefaults d = m_Shell.Defaults();
    // An entry is found without regard to case. A value that is not in the list goes into an
    // editable box as text, while a fixed list keeps what it shows.
    auto pick = [](QComboBox* box, const std::string& value) {
        const int at = box->findText(Q(value), Qt::MatchFixedString);
        if (at >= 0)
            box->setCurrentIndex(at);
        else if (box->isEditable())
            box->setEditText(Q(value));
    };
    pick(m_pSide, d.side);
    // A side that was already current raises no change signal, so the colour is set by a direct
    // call.
    OnSideChanged();
    pick(m_pDest, d.dest);
    pick(m_pTif, d.tif);
    // The price goes before the order type and the second price: its handler resets both when the
    // price is a word, and would wipe out defaults that were set earlier.
    pick(m_pPrice, d.price);
    pick(m_pType, d.priceType);
    pick(m_pSecond, d.stopPrice);
    pick(m_pAcct, d.acct);
    // Both fields are filled under the flag, so no calculation runs with one new and one old
    // value. The quantity is set after it is lifted, and a changed text there recalculates with
    // the three together.
    m_bUpdating = true;
    m_pMult->setText(Q(d.mult));
    m_pPercent->setText(Q(d.delta));
    m_bUpdating = false;
    m_pQty->setText(Q(d.qty));
    ApplySteps(d);
    UpdateEnables();
}

void CBasketTopView::ApplySteps(const BasketDefaults& d)
{
    // A quantity step of 0 becomes 100, and a first price step that is not positive becomes 0.01,
    // so the arrows have something to move by. The other three price steps are passed as they are,
    // 0 included.
    m_pQty->SetIncAmt(d.qtyInc != 0 ? d.qtyInc : 100);
    for (CPriceSpinCombo* spin : {m_pPriceSpin, m_pSecondSpin}) {
        CPriceEdit* e = spin->GetCombo()->GetEdit();
        e->SetIncAmt(d.priceInc[0] > 0 ? d.priceInc[0] : 0.01);
        e->SetIncAmtLR(d.priceInc[1]);
        e->SetShiftIncAmt(d.priceInc[2]);
        e->SetShiftIncAmtLR(d.priceInc[3]);
        e->SetDecimal(true);
    }
}

void CBasketTopView::OnSideChanged()
{
    const QString t = m_pSide->currentText();
    QString style;
    // The tests run in order and look for the side's word within the text; the first that fits
    // gives the colour. If none fits the style stays empty, which removes an earlier colour.
    if (t.contains(Res(2709)))
        style = "background: rgb(0,0,255); color: white;";
    else if (t.contains(Res(2710)))
        style = "background: rgb(255,0,0); color: white;";
    else if (t.contains(Res(2711)))
        style = "background: rgb(192,0,192); color: white;";
    // The selector keeps the colours to the combo box, as bare declarations would also reach its
    // child widgets.
    m_pSide->setStyleSheet(style.isEmpty() ? QString() : "QComboBox { " + style + " }");
}

void CBasketTopView::UpdateEnables()
{
    // The comparison is exact, case included.
    const bool swipe = m_pDest->currentText() == "SWIPE";
    m_pType->setEnabled(!swipe && HasPriceChar(m_pPrice->currentText()));
    const int type = m_pType->currentData().toInt();
    // The second price depends on the type box being enabled, so the type must be settled first. A
    // price of "10.5" with type 2712 opens both boxes; with a price word both are closed, whatever
    // type is shown.
    m_pSecond->setEnabled(!swipe && m_pType->isEnabled() && (type == 2712 || type == 2713 || type == 2714));
    // Send needs a selected basket and no send under way, which is why selection changes and
    // SetSending both lead here.
    m_pSend->setEnabled(!m_bSending && HasSelection());
}

void CBasketTopView::SpinStep(QLineEdit* edit, double step, double low, double high)
{
    // A text that does not start with a number counts as 0, so a step of 1 on an empty percent
    // field gives 1, and a step down gives -1, which the limits raise to 1.
    double v = std::strtod(edit->text().toStdString().c_str(), nullptr) + step;
    v = std::clamp(v, low, high);
    if (edit == m_pQty)
        v = std::max(0.0, std::round(v));
    // Nine significant digits hide the binary remainders of steps such as 0.01 and drop trailing
    // zeros: 1.09 plus 0.01 shows as "1.1". The new text raises textChanged, and the recalculation
    // follows from there.
    edit->setText(Q(Format("%.9lg", v)));
    edit->selectAll();
}

bool CBasketTopView::eventFilter(QObject* watched, QEvent* e)
{
    if (m_pGrid && watched == m_pGrid->viewport()) {
        switch (e->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // Drag enter and drag move events derive from the drop event, so one cast serves both.
            // Returning true ends the handling here; without text the event goes on to the view.
            auto* d = static_cast<QDropEvent*>(e);
            if (d->mimeData() && d->mimeData()->hasText()) {
                d->acceptProposedAction();
                return true;
            }
            return false;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!d->mimeData() || !d->mimeData()->hasText())
                return false;
            d->acceptProposedAction();
            emit textDropped(d->mimeData()->text().toStdString());
            return true;
        }
        default: return false;
        }
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    // Up and Down are consumed after the step; other keys go on to the edit as usual.
    if (edit && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const double step = edit->property("spinStep").toDouble();
            SpinStep(edit, key == Qt::Key_Up ? step : -step, edit->property("spinLow").toDouble(),
                     edit->property("spinHigh").toDouble());
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

bool CBasketTopView::HasSelection() const
{
    return m_pGrid->selectionModel() && !m_pGrid->selectionModel()->selectedRows().isEmpty();
}

CTemplate* CBasketTopView::GetSelectedBasket() const
{
    if (!HasSelection())
        return nullptr;
    // The view sits directly on the model, so a view row is an index into Rows. The bounds are
    // checked in case the selection and the vector disagree.
    const int row = m_pGrid->selectionModel()->selectedRows().front().row();
    return row >= 0 && row < static_cast<int>(m_pModel->Rows.size()) ? m_pModel->Rows[static_cast<std::size_t>(row)] : nullptr;
}

// The strip shows the basket's own multiplier and percent, or the defaults when none is selected.
// Without the flag the first setText would recalculate with the new multiplier beside the previous
// basket's percent; this way one pass over the baskets follows when both are in place.
void CBasketTopView::SelectBasket(CTemplate* basket)
{
    const BasketDefaults d = m_Shell.Defaults();
    m_bUpdating = true;
    m_pMult->setText(Q(basket ? basket->Multiplier : d.mult));
    m_pPercent->setText(Q(basket ? basket->Percent : d.delta));
    m_bUpdating = false;
    RecalcAllBaskets();
    RedrawRows();
}

void CBasketTopView::RecalcBasket(CTemplate& basket)
{
    RecalcInputs in;
    in.multiplier = m_pMult->text().toStdString();
    in.percent = m_pPercent->text().toStdString();
    in.qty = m_pQty->text().toStdString();
    // With no selection the name stays empty. The strip's values are handed over for whichever
    // basket is calculated, together with the name of the selected one.
    if (const CTemplate* selected = GetSelectedBasket())
        in.selectedName = selected->Name;
    in.lot = m_Shell.Defaults().lot;
    in.windowValueText = ::LoadResString(2694);
    in.noneText = ::LoadResString(2695);
    // The qualified name is needed: inside the class the method of the same name hides the free
    // function. Quotes are fetched through the callback as the calculation asks for them.
    tvl::basket::RecalcBasket(basket, in, [this](const std::string& s) { return m_Shell.QuoteOf(s); });
}

void CBasketTopView::RecalcAllBaskets()
{
    for (const auto& b : m_Book.Baskets())
        RecalcBasket(*b);
}

void CBasketTopView::RedrawRows()
{
    // The basket is remembered before Sync, since a reset clears the selection.
    CTemplate* selected = GetSelectedBasket();
    const std::size_t before = m_pModel->Rows.size();
    m_pModel->Sync();
    // Selecting the row again raises selectionChanged, which leads through SelectBasket back into
    // this method. That second pass finds the count unchanged and stops there. A basket that was
    // closed is not found, and nothing is selected.
    if (selected && m_pModel->Rows.size() != before) {
        const auto it = std::find(m_pModel->Rows.begin(), m_pModel->Rows.end(), selected);
        if (it != m_pModel->Rows.end())
            m_pGrid->selectRow(static_cast<int>(it - m_pModel->Rows.begin()));
    }
    UpdateEnables();
}

void CBasketTopView::Refresh()
{
    // Recalculation comes first, because the grid reads its cells from the baskets when it draws.
    RecalcAllBaskets();
    RedrawRows();
}

BasketWindowValues CBasketTopView::WindowValues() const
{
    BasketWindowValues w;
    w.side = Text(m_pSide);
    w.account = Text(m_pAcct);
    w.destination = Text(m_pDest);
    w.tif = Text(m_pTif);
    w.price = Text(m_pPrice);
    // A disabled box may still show its last choice, so the text 2695 is handed over in its place;
    // the same holds for the second price.
    w.orderType = m_pType->isEnabled() ? Text(m_pType) : ::LoadResString(2695);
    w.secondPrice = m_pSecond->isEnabled() ? Text(m_pSecond) : ::LoadResString(2695);
    w.multiplier = m_pMult->text().toStdString();
    w.percent = m_pPercent->text().toStdString();
    return w;
}

void CBasketTopView::SetSending(bool on)
{
    // The state is kept and not just applied to the button, so a selection change during a send
    // does not enable Send again.
    m_bSending = on;
    UpdateEnables();
}

void CBasketTopView::LoadColumns(const std::string& kinds, const std::string& widths)
{
    const std::vector<TopColumn> columns = ParseTopColumns(kinds, widths);
    // The columns go in before their widths, as the header needs the sections to exist.
    m_pModel->SetColumns(columns);
    for (std::size_t i = 0; i < columns.size(); ++i)
        m_pGrid->setColumnWidth(static_cast<int>(i), columns[i].width);
    // Without stored widths a column is at least as wide as its title, as the header lays it out.
    if (widths.empty())
        tvlgui::GrowColumnsToFit(m_pGrid, static_cast<int>(columns.size()), false);
}

std::vector<TopColumn> CBasketTopView::Columns() const
{
    // In the order the trader sees them, after any header drags.
    std::vector<TopColumn> out;
    const QHeaderView* h = m_pGrid->horizontalHeader();
    for (int visual = 0; visual < h->count(); ++visual) {
        // The header keeps model positions and visible positions apart. After column 2 is dragged
        // to the front the loop meets 2, 0, 1, and the width is read by the model position, so
        // each column takes its own along.
        const int logical = h->logicalIndex(visual);
        TopColumn c = m_pModel->Columns[static_cast<std::size_t>(logical)];
        c.width = h->sectionSize(logical);
        out.push_back(c);
    }
    return out;
}

} // namespace tvl::basket
