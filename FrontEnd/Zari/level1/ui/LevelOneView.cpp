// The plain form's widgets, their control ids and the mapping between fields and widgets.
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/L1Ctrls.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "FrontEnd/Zari/level1/core/L1SideWords.h"
#include "FrontEnd/Zari/level1/ui/L1FieldControl.h"
#include "FrontEnd/Zari/level1/ui/L1SideLook.h"
#include "FrontEnd/Zari/level1/ui/L1SymbolBox.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/controls/TypedSymbolEnter.h"
#include "gui/format/ResText.h"
#include "gui/skin/ComboPopups.h"
#include "platform/ui/CtrlId.h"

namespace {
QComboBox* EditableCombo(QWidget* parent, int id, QComboBox* c = nullptr)
{
    if (c == nullptr)
        c = new QComboBox(parent);
    tvlgui::SetComboEditable(c, true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setProperty("ctrlId", id);
    return c;
}
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

CLevelOneView::CLevelOneView(QWidget* parent) : QWidget(parent)
{
    m_pSymbol = EditableCombo(this, 1008, new CL1SymbolBox(this));
    KeepTypedSymbolOnEnter(m_pSymbol);
    m_pSide = new QComboBox(this);
    m_pSide->setProperty("ctrlId", 1306);
    m_pSide->addItem(QString());
    for (const std::string& w : {l1::BuyWord(), l1::SellWord(), l1::ShortWord()})
        m_pSide->addItem(Q(w));
    m_pQty = new QLineEdit(this);
    m_pQty->setProperty("ctrlId", 1307);
    m_pPriceSpin = new CPriceSpinCombo(this);
    m_pPrice = m_pPriceSpin->GetCombo()->GetEdit();
    // The price edit carries the field's id: what reads or types the price finds the edit itself.
    SetCtrlId(m_pPrice, 1310);
    m_pAcct = EditableCombo(this, 1160);
    m_pDest = EditableCombo(this, 1162);
    m_pSend = new QPushButton(Q(GuiResText(4971, "Send")), this);
    m_pSend->setProperty("ctrlId", 1002);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 2, 4, 2);
    const std::pair<int, const char*> labels[] = {{2619, "Symbol"}, {2620, "Side"}, {2724, "Quantity"},
                                                  {2624, "Price"}, {2729, "Account"}, {2728, "Destination"}};
    BuildExtras();
    m_pPriceSpin->setMinimumWidth(96);
    // The quantity's up-down control has its own column right of the quantity.
    QWidget* fields[] = {m_pSymbol, m_pSide, m_pQty, m_pPriceSpin, m_pAcct, m_pDest};
    const int columns[] = {0, 1, 2, 4, 5, 6};
    // The captions over the fields are painted by the form in their cells (a label each cost a
    // polished widget in every window).
    for (int i = 0; i < 6; ++i) {
        m_Captions.Add(g, Q(GuiResText(labels[i].first, labels[i].second)), 0, columns[i]);
        g->addWidget(fields[i], 1, columns[i]);
    }
    g->addWidget(m_pQtySpin, 1, 3);
    g->addWidget(m_pSend, 1, 7);
    g->addWidget(m_pClear, 1, 8);
    g->addWidget(m_pExtended, 1, 9);
    m_Captions.Add(g, QString(), 0, 7, 1, 3); // the price caption, 1224
    UpdatePriceLabel();
    g->setRowStretch(2, 1);
    // The form is one row of fields of their own sizes: a wider window leaves room right of the
    // buttons instead of stretching a field. The quantity holds seven digits.
    m_pQty->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pQty->setFixedWidth(m_pQty->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 14);
    g->setColumnStretch(10, 1);
    // The symbol box shows an option's or a future's symbol whole (its size worked out by the box).
    m_pSymbol->setMinimumContentsLength(8);
    connect(m_pSend, &QPushButton::clicked, this, &CLevelOneView::sendPressed);
    connect(m_pSymbol->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { emit symbolEntered(m_pSymbol->currentText().trimmed().toUpper()); });
    // Only the trader's choice asks for new defaults; the frame's own selections do not.
    connect(m_pSide, &QComboBox::activated, this, [this] { emit sideChanged(m_pSide->currentText()); });
    connect(m_pAcct, &QComboBox::activated, this, [this] { emit accountEdited(); });
    if (m_pAcct->lineEdit())
        connect(m_pAcct->lineEdit(), &QLineEdit::textEdited, this, [this] { emit accountEdited(); });
    // Enter in the other fields follows the frame's transmit rules (EnterXmit, Ctrl+Enter, keypad).
    setTabOrder(m_pSymbol, m_pSide);
    setTabOrder(m_pSide, m_pQty);
    // The price stands in the walk by its spin box, whose combo takes the focus for the edit.
    l1ui::PlaceTabStop(m_pQty, m_pPrice, true);
    setTabOrder(l1ui::TabPlaceOf(m_pPrice), m_pAcct);
    setTabOrder(m_pAcct, m_pDest);
    setTabOrder(m_pDest, m_pSend);
    setTabOrder(m_pSend, m_pClear);
}

QWidget* CLevelOneView::GetControl(L1Field f) const
{
    switch (f) {
    case L1Field::Symbol: return m_pSymbol;
    case L1Field::Side: return m_pSide;
    case L1Field::Qty: return m_pQty;
    case L1Field::Price: return m_pPrice;
    case L1Field::Acct: return m_pAcct;
    case L1Field::Dest: return m_pDest;
    }
    return nullptr;
}

std::string CLevelOneView::Text(L1Field f) const { return L1ControlText(GetControl(f)); }

void CLevelOneView::SetText(L1Field f, const std::string& text) { SetL1ControlText(GetControl(f), text); }

void CLevelOneView::Select(L1Field f, const std::string& text) { SelectL1ControlText(GetControl(f), text); }

void CLevelOneView::SelectListed(L1Field f, const std::string& text) { SelectListedL1ControlText(GetControl(f), text); }

void CLevelOneView::Focus(L1Field f) { GetControl(f)->setFocus(Qt::OtherFocusReason); }

void CLevelOneView::SetChoices(L1Field f, const std::vector<std::string>& entries)
{
    auto* c = qobject_cast<QComboBox*>(GetControl(f));
    if (!c)
        return;
    const QString keep = c->currentText();
    c->clear();
    for (const std::string& e : entries)
        c->addItem(Q(e));
    c->setEditText(keep);
}

void CLevelOneView::UpdateSideColors() { l1ui::ShowSideLook(this, "CLevelOneView", "QLabel", Text(L1Field::Side)); }

QWidget* CLevelOneView::GetControl(int kind) const
{
    switch (kind) {
    case 0: return m_pSide;
    case 1: return m_pQty;
    case 2: return m_pSymbol;
    case 3: return m_pPrice;
    case 4: return m_pAcct;
    case 5: return m_pDest;
    case 11: return m_pSend;
    case 12: return m_pClear;
    default: return nullptr;
    }
}

QWidget* CLevelOneView::ApplyTabOrder(const std::vector<std::array<int, 2>>& table)
{
    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    for (const auto& [code, flag] : table) {
        if (code < 0 || flag < 0)
            continue;
        QWidget* w = GetControl(code);
        if (!w)
            continue;
        l1ui::PlaceTabStop(previous, w, flag != 0);
        previous = w;
        if (flag && !first)
            first = w;
    }
    if (first)
        first->setFocus(Qt::TabFocusReason);
    return first;
}
