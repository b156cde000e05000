// The order bar's controls with the ids the window's keys and tests find them by.
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"

#include "gui/controls/ComboFit.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/FixedCombos.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/PriceSpinCombo.h"

#include <algorithm>

#include "gui/skin/ComboPopups.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>

#include <iterator>

namespace tvl::optoe {

namespace {
QString Res(unsigned id) { return QString::fromStdString(LoadResString(id)); }
template <class W>
W* WithId(W* w, int id)
{
    w->setProperty("ctrlId", id);
    return w;
}
} // namespace

COptionsOeOrderBar::COptionsOeOrderBar(QWidget* parent) : CClipBar(parent)
{
    setProperty("ctrlId", 63040);
    auto* rows = new QVBoxLayout(Body());
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    auto* main = new QWidget(this);
    m_pLines[0] = main;
    rows->addWidget(main);
    m_pLayout = new QHBoxLayout(main);
    m_pLayout->setContentsMargins(2, 1, 2, 1);
    m_pLayout->setSpacing(3);
    m_pBuy = WithId(new QPushButton(Res(2709), this), 1219);
    m_pSell = WithId(new QPushButton(Res(2710), this), 1220);
    m_pBuy->setStyleSheet("QPushButton { background: #0000ff; color: white; font-weight: bold; padding: 1px 4px; }");
    m_pSell->setStyleSheet("QPushButton { background: #ff0000; color: white; font-weight: bold; padding: 1px 4px; }");
    for (QPushButton* b : {m_pBuy, m_pSell})
        {
        QFont bold = b->font();
        bold.setBold(true);
        b->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(b->text()) + 16);
    }
    m_pQty = WithId(new QSpinBox(this), 1307);
    m_pQty->setRange(0, 999999);
    m_pQty->setSingleStep(1);
    m_pQty->setValue(1);
    // The price box is a price combo with its spin: its edit takes the price rules and the steps.
    m_pPriceSpin = WithId(new CPriceSpinCombo(this), 1178);
    m_pPrice = m_pPriceSpin->GetCombo();
    m_pPrice->setMinimumContentsLength(6);
    // The spin combo lays its parts out by hand: it takes the combo's size and the spin's width.
    m_pPriceSpin->setMinimumSize(m_pPrice->minimumSizeHint().width() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2,
                                 m_pPrice->sizeHint().height());
    // The price types and times in force come from the trader's allowed lists (the window fills them).
    m_pType = WithId(new QComboBox(this), 1139);
    m_pTif = WithId(new QComboBox(this), 1217);
    m_pTif->setMinimumContentsLength(3);
    m_pSide = WithId(new QComboBox(this), 1719);
    m_pSide->addItem(Res(2709));
    m_pSide->addItem(Res(2710));
    m_pSide->setCurrentIndex(-1);
    connect(m_pSide, &QComboBox::currentIndexChanged, this, [this] { ApplySideColours(); });
    // The display quantity is a quantity combo: its arrows step it down to 0, its one entry is 3537.
    m_pDisplayQty = WithId(new CQtyCombo(this), 1530);
    m_pDisplay = m_pDisplayQty;
    m_pDisplayQty->GetEdit()->SetArrows(true);
    m_pDisplayQty->GetEdit()->SetMinAmt(0);
    m_pDisplay->addItem(Res(3537));
    m_pClear = WithId(new QPushButton(Res(1592), this), 1127);
    m_pAcct = WithId(new QComboBox(this), 1160);
    m_pDest = WithId(new QComboBox(this), 1162);
    m_pOpenClose = WithId(new QComboBox(this), 1720);
    m_pOpenClose->addItem(Res(6542));
    m_pOpenClose->addItem(Res(6543));
    // Boxes filled later keep room for their usual texts ("DEMO-MARGIN", a venue, "Hidden").
    m_pAcct->setMinimumContentsLength(11);
    m_pDest->setMinimumContentsLength(6);
    m_pDisplay->setMinimumContentsLength(6);
    // Two lines as the window's form has them: the sides, quantity and price, then the order's
    // open/close, time in force, account, destination and display quantity, so a narrow window still
    // shows every box whole.
    m_pLayout->addWidget(m_pBuy);
    m_pLayout->addWidget(m_pSell);
    m_pLayout->addWidget(m_pQty);
    m_pLayout->addWidget(m_pPriceSpin, 1);
    m_pLayout->addWidget(m_pSide);
    m_pLayout->addWidget(m_pClear);
    auto* second = new QWidget(this);
    m_pLines[1] = second;
    rows->addWidget(second);
    auto* line2 = new QHBoxLayout(second);
    line2->setContentsMargins(2, 1, 2, 1);
    line2->setSpacing(3);
    line2->addWidget(m_pOpenClose);
    line2->addWidget(m_pTif);
    line2->addWidget(m_pAcct, 1);
    line2->addWidget(m_pDest, 1);
    line2->addWidget(m_pDisplay);
    // The skin's frame and arrow take more room than a box's size hint allows for: each box keeps
    // room for its longest entry.
    for (QComboBox* box : {m_pType, m_pSide, m_pOpenClose, m_pTif, m_pDisplay, m_pAcct, m_pDest})
        tvlgui::KeepLongestItemReadable(box);

    m_pExtra = new QWidget(this);
    m_pExtra->setProperty("ctrlId", 63042);
    auto* extra = new QHBoxLayout(m_pExtra);
    extra->setContentsMargins(2, 1, 2, 1);
    extra->setSpacing(3);
    m_pStop = WithId(new QLineEdit(m_pExtra), 1134);
    m_pStop->setPlaceholderText(Res(2783));
    // The currency box lists the currencies itself; a trader may still type another code.
    auto* currency = WithId(new CCurrencyCombo(m_pExtra), 1161);
    tvlgui::SetComboEditable(currency, true);
    currency->Fill();
    tvlgui::KeepLongestItemReadable(currency);
    m_pCurrency = currency;
    m_pRouting = WithId(new QComboBox(m_pExtra), 1163);
    SetRoutingChoices({});
    m_pCovered = WithId(new QCheckBox(Res(4604), m_pExtra), 1837);
    m_pFlag = WithId(new QCheckBox(Res(2913), m_pExtra), 1140);
    // The form's extra line: price type, stop price, swipe list, currency, then the two checks.
    extra->addWidget(m_pType);
    extra->addWidget(m_pStop, 1);
    extra->addWidget(m_pRouting, 1);
    extra->addWidget(m_pCurrency, 1);
    extra->addWidget(m_pCovered);
    extra->addWidget(m_pFlag);
    rows->addWidget(m_pExtra);
    m_pExtra->hide();

    m_pDeskRow = new QWidget(this);
    m_pDeskRow->setProperty("ctrlId", 63043);
    auto* desk = new QHBoxLayout(m_pDeskRow);
    desk->setContentsMargins(2, 1, 2, 1);
    m_pDesk = WithId(new QComboBox(m_pDeskRow), 1015);
    desk->addWidget(m_pDesk, 1);
    rows->addWidget(m_pDeskRow);
    m_pDeskRow->hide();
    connect(m_pBuy, &QPushButton::clicked, this, [this] { emit sideChosen(2709); });
    connect(m_pSell, &QPushButton::clicked, this, [this] { emit sideChosen(2710); });
    // Tab walks the lines as they are laid out, left to right, one line after the other; the price
    // box stands in the walk whole by its spin, which hands the focus to its combo.
    m_pPriceSpin->setFocusPolicy(Qt::StrongFocus);
    QWidget* const walk[] = {m_pBuy,    m_pSell,    m_pQty,  m_pPriceSpin, m_pSide,    m_pClear,
                             m_pOpenClose, m_pTif,  m_pAcct, m_pDest,      m_pDisplay, m_pType,
                             m_pStop,   m_pRouting, m_pCurrency, m_pCovered, m_pFlag,  m_pDesk};
    for (std::size_t i = 1; i < std::size(walk); ++i)
        setTabOrder(walk[i - 1], walk[i]);
}

void COptionsOeOrderBar::ShowHighlight(bool buy, bool sell)
{
    // Chosen: blue or red with white text; otherwise the skin's button colours.
    m_pBuy->setStyleSheet(buy ? "QPushButton { background: #0000ff; color: white; font-weight: bold; padding: 1px 4px; }"
                              : "QPushButton { padding: 1px 4px; }");
    m_pSell->setStyleSheet(sell ? "QPushButton { background: #ff0000; color: white; font-weight: bold; padding: 1px 4px; }"
                                : "QPushButton { padding: 1px 4px; }");
}

void COptionsOeOrderBar::ApplySideColours()
{
    const QString side = m_pSide->currentText();
    m_pSide->setStyleSheet(side == Res(2709)   ? QStringLiteral("QComboBox { background: #0000ff; color: white; }")
                           : side == Res(2710) ? QStringLiteral("QComboBox { background: #ff0000; color: white; }")
                                               : QString());
}

void COptionsOeOrderBar::SetSellOnLeft(bool on)
{
    m_pLayout->removeWidget(m_pBuy);
    m_pLayout->removeWidget(m_pSell);
    m_pLayout->insertWidget(0, on ? m_pBuy : m_pSell);
    m_pLayout->insertWidget(0, on ? m_pSell : m_pBuy);
}

void COptionsOeOrderBar::SetAccounts(const std::vector<std::string>& accounts, const std::string& preferred)
{
    m_pAcct->clear();
    for (const auto& a : accounts)
        m_pAcct->addItem(QString::fromStdString(a));
    if (const int i = m_pAcct->findText(QString::fromStdString(preferred)); i >= 0)
        m_pAcct->setCurrentIndex(i);
    tvlgui::KeepLongestItemReadable(m_pAcct);
}

void COptionsOeOrderBar::SetDestinations(const std::vector<std::string>& dests, const std::string& preferred)
{
    m_pDest->clear();
    for (const auto& d : dests)
        m_pDest->addItem(QString::fromStdString(d));
    if (const int i = m_pDest->findText(QString::fromStdString(preferred)); i >= 0)
        m_pDest->setCurrentIndex(i);
    tvlgui::KeepLongestItemReadable(m_pDest);
}

namespace {
// The list anew with the text shown before selected again, or no selection when it is gone; a
// list filled for the first time shows its first entry when firstOnNew is set.
void RefillKeeping(QComboBox* box, const std::vector<std::string>& items, bool firstOnNew)
{
    const bool first = firstOnNew && box->count() == 0;
    const QString shown = box->currentIndex() >= 0 ? box->currentText() : QString();
    const QSignalBlocker quiet(box);
    box->clear();
    for (const auto& t : items)
        box->addItem(QString::fromStdString(t));
    box->setCurrentIndex(first ? (box->count() > 0 ? 0 : -1) : shown.isEmpty() ? -1 : box->findText(shown));
    tvlgui::KeepLongestItemReadable(box);
}
} // namespace

// A new window starts on the first time in force (a day order) and on no price type.
void COptionsOeOrderBar::SetTimesInForce(const std::vector<std::string>& tifs) { RefillKeeping(m_pTif, tifs, true); }

void COptionsOeOrderBar::SetPriceTypes(const std::vector<std::string>& types) { RefillKeeping(m_pType, types, false); }

void COptionsOeOrderBar::SetPriceKeywords(const std::vector<std::string>& keywords)
{
    // The price box is typed into: its text stays whatever the list now offers.
    const QString typed = m_pPrice->currentText();
    const QSignalBlocker quiet(m_pPrice);
    m_pPrice->clear();
    for (const auto& k : keywords)
        m_pPrice->addItem(QString::fromStdString(k));
    m_pPrice->setCurrentIndex(-1);
    m_pPrice->setEditText(typed);
}

CPriceEdit* COptionsOeOrderBar::PriceEdit() const { return m_pPriceSpin->GetCombo()->GetEdit(); }

void COptionsOeOrderBar::SetSteps(double inc, double incLR, double shiftInc, double shiftIncLR, int qtyInc,
                                  int displayInc)
{
    CPriceEdit* e = PriceEdit();
    e->SetIncAmt(inc);
    e->SetIncAmtLR(incLR);
    e->SetShiftIncAmt(shiftInc);
    e->SetShiftIncAmtLR(shiftIncLR);
    m_pQty->setSingleStep(std::max(1, qtyInc));
    m_pDisplayQty->GetEdit()->SetIncAmt(displayInc > 0 ? displayInc : 100);
}

void COptionsOeOrderBar::SetRoutingChoices(const std::vector<std::string>& lists)
{
    const QString shown = m_pRouting->currentText();
    m_pRouting->clear();
    m_pRouting->addItem(Res(2600));
    for (const auto& l : lists)
        m_pRouting->addItem(QString::fromStdString(l));
    const int i = m_pRouting->findText(shown);
    m_pRouting->setCurrentIndex(i >= 0 ? i : 0);
    tvlgui::KeepLongestItemReadable(m_pRouting);
}

void COptionsOeOrderBar::SelectDefaultPriceType(int code)
{
    // Codes 1 and 2 name the stop and stop-limit types; they select in the price-type list.
    if (code == 1 || code == 2)
        m_pType->setCurrentIndex(m_pType->findText(Res(code == 1 ? 2823u : 2824u)));
}

void COptionsOeOrderBar::SetPriceText(const std::string& text) { m_pPrice->setEditText(QString::fromStdString(text)); }

void COptionsOeOrderBar::ShowOrderLines(bool shown)
{
    for (QWidget* line : m_pLines)
        line->setVisible(shown);
}

} // namespace tvl::optoe
