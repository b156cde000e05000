// Layout, field access by role, the quote fields and the colours of the mini order entry's form.
#include "FrontEnd/Zari/level1/mini/ui/MiniOeView.h"

#include <QGridLayout>
#include <QLabel>

#include "FrontEnd/Zari/level1/mini/core/MoeSides.h"
#include "gui/controls/PriceEdit.h"
#include "gui/skin/Skin.h"
#include "gui/controls/QtyEdit.h"
#include "gui/controls/TvlEdit.h"
#include "gui/format/ResText.h"
#include "platform/ui/CtrlId.h"

// Lays out the form on a four-column grid and lets the frame reach the order fields by role and
// the quote labels by control id. Colours travel as 0xRRGGBB and become style sheet text here;
// skin colours are converted to that form first. The side field recolours itself whenever its text
// changes, while the symbol, account, destination and quote colours change only when ApplyColours
// is called. The constructor has to create the widgets before it lays them out or colours the
// side, because both steps use the field pointers.
QString MoeCss(std::uint32_t rgb)
{
    return QString("rgb(%1,%2,%3)").arg((rgb >> 16) & 0xFF).arg((rgb >> 8) & 0xFF).arg(rgb & 0xFF);
}

namespace {
// A skin colour (0x00BBGGRR) as the view's 0xRRGGBB.
std::uint32_t SkinRgb(int index)
{
    // Red and blue trade places and green stays put: a skin value of 0x00C08040 becomes 0x4080C0.
    const std::uint32_t c = GetSkinColor(index);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

template <class T>
T* Make(QWidget* parent, int id, int limit)
{
    auto* w = new T(parent);
    SetCtrlId(w, id);
    // A limit of 0 or less leaves Qt's own maximum length in place.
    if (limit > 0)
        w->setMaxLength(limit);
    return w;
}
QLabel* Quote(QWidget* parent, int id)
{
    auto* l = new QLabel("0", parent);
    SetCtrlId(l, id);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(0);
    // With the width hint ignored, the equal column stretches decide the width, so a long price or
    // size cannot widen the window.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}
} // namespace

CMiniOeView::CMiniOeView(QWidget* parent) : QWidget(parent)
{
    m_pBidSize = Quote(this, 1028);
    m_pBid = Quote(this, 1024);
    m_pAsk = Quote(this, 1025);
    m_pAskSize = Quote(this, 1029);
    m_pSymbol = Make<CTvlEdit>(this, 1308, 50);
    m_pSide = Make<CTvlEdit>(this, 1679, 4); // the longest side word ("SHRT") fits
    m_pQty = Make<CQtyEdit>(this, 1154, 15);
    m_pPrice = Make<CPriceEdit>(this, 1610, 50);
    m_pAcct = Make<CTvlEdit>(this, 1001, 50);
    m_pDest = Make<CTvlEdit>(this, 1008, 50);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(3, 3, 3, 3);
    g->setSpacing(2);
    g->setVerticalSpacing(1);
    g->addWidget(m_pBidSize, 0, 0);
    g->addWidget(m_pBid, 0, 1);
    g->addWidget(m_pAsk, 0, 2);
    g->addWidget(m_pAskSize, 0, 3);
    // Each box has its name above it, so that the trader knows which box takes what he types.
    struct Placed {
        QLineEdit* field;
        int textId;
        const char* text;
        int row, column, span;
    };
    // Text ids and fallback words are paired with grid places. Labels stand in rows 1, 3 and 5 and
    // each field goes one row below its label, so rows 2, 4 and 6 must stay free. The spans in a
    // row add up to the four columns: 2+1+1, 2+2 and 4.
    const Placed placed[] = {{m_pSymbol, 2619, "Symbol", 1, 0, 2}, {m_pSide, 2620, "Side", 1, 2, 1},
                             {m_pQty, 5073, "Qty", 1, 3, 1},       {m_pPrice, 2624, "Price", 3, 0, 2},
                             {m_pAcct, 2729, "Account", 3, 2, 2},  {m_pDest, 2728, "Destination", 5, 0, 4}};
    for (const Placed& p : placed) {
        auto* label = new QLabel(QString::fromStdString(GuiResText(p.textId, p.text)), this);
        label->setBuddy(p.field);
        label->setMinimumWidth(0);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        g->addWidget(label, p.row, p.column, 1, p.span);
        g->addWidget(p.field, p.row + 1, p.column, 1, p.span);
    }
    for (int c = 0; c < 4; ++c)
        g->setColumnStretch(c, 1);
    for (QLineEdit* e : {m_pSymbol, m_pSide, static_cast<QLineEdit*>(m_pQty), static_cast<QLineEdit*>(m_pPrice), m_pAcct, m_pDest})
        e->setMinimumWidth(0), e->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // textChanged also fires for setText, so a side put in by the rules is coloured just like a
    // typed one.
    connect(m_pSide, &QLineEdit::textChanged, this, [this] { UpdateSideColors(); });
    UpdateSideColors();
}

QLineEdit* CMiniOeView::Field(L1Field f) const
{
    switch (f) {
    case L1Field::Symbol: return m_pSymbol;
    case L1Field::Side: return m_pSide;
    case L1Field::Qty: return m_pQty;
    case L1Field::Price: return m_pPrice;
    case L1Field::Acct: return m_pAcct;
    case L1Field::Dest: return m_pDest;
    }
    // A value outside the enum falls back to the symbol field, so Text, SetText and Focus can use
    // the result without a null check.
    return m_pSymbol;
}

std::string CMiniOeView::Text(L1Field f) const { return Field(f)->text().toStdString(); }

void CMiniOeView::SetText(L1Field f, const std::string& t)
{
    QLineEdit* e = Field(f);
    e->setText(QString::fromStdString(t));
    // Selecting the new text lets the next typed character replace it; a field without focus keeps
    // its selection alone.
    if (e->hasFocus())
        e->selectAll();
}

void CMiniOeView::Focus(L1Field f)
{
    Field(f)->setFocus();
    Field(f)->selectAll();
}

// Compares widget pointers only, so null or a widget outside the six fields, such as a quote
// label, gives Other.
MoeFocus CMiniOeView::FocusOf(const QWidget* w) const
{
    if (w == m_pSymbol)
        return MoeFocus::Symbol;
    if (w == m_pSide)
        return MoeFocus::Side;
    if (w == m_pQty)
        return MoeFocus::Qty;
    if (w == m_pPrice)
        return MoeFocus::Price;
    if (w == m_pAcct)
        return MoeFocus::Acct;
    if (w == m_pDest)
        return MoeFocus::Dest;
    return MoeFocus::Other;
}

QLabel* CMiniOeView::QuoteLabel(int id) const
{
    return id == 1028 ? m_pBidSize : id == 1024 ? m_pBid : id == 1025 ? m_pAsk : id == 1029 ? m_pAskSize : nullptr;
}

void CMiniOeView::ShowQuoteField(int id, const std::string& text)
{
    if (QLabel* l = QuoteLabel(id)) {
        l->setText(QString::fromStdString(text));
        // repaint draws at once instead of queueing, so quick successive updates are not merged
        // into one paint. ClearQuote neither forces this nor adds to the count.
        l->repaint();
        ++m_nQuoteRepaints;
    }
}

void CMiniOeView::ClearQuote()
{
    for (int id : {1028, 1024, 1025, 1029})
        QuoteLabel(id)->setText("0");
}

// The whole text must equal a side word, so a partly typed word keeps the skin colours. The three
// groups give a red, a blue or a purple background, with white text.
void CMiniOeView::UpdateSideColors()
{
    const std::string side = Text(L1Field::Side);
    // Any other text takes the skin's window and window-text colours.
    std::uint32_t bg = SkinRgb(5), fg = SkinRgb(8);
    for (int id : {3752, 3782, 3783})
        if (side == moe::SideWord(id))
            bg = 0x0000FF, fg = 0xFFFFFF;
    for (int id : {3753, 3780})
        if (side == moe::SideWord(id))
            bg = 0xFF0000, fg = 0xFFFFFF;
    for (int id : {3754, 3779, 3781})
        if (side == moe::SideWord(id))
            bg = 0xC000C0, fg = 0xFFFFFF;
    // Skips setting the same style sheet again on each keystroke. The empty-sheet test is needed
    // for the first call: m_crSide starts at 0, so a black background would otherwise count as
    // already applied.
    if (bg == m_crSide && !m_pSide->styleSheet().isEmpty())
        return;
    m_crSide = bg;
    m_pSide->setStyleSheet(QString("QLineEdit { background: %1; color: %2; }").arg(MoeCss(bg), MoeCss(fg)));
}

void CMiniOeView::ApplyColours(const CMoeWindowSettings& s, bool quickMode, bool symbolLoaded)
{
    auto css = [](const CMoeColours& c) {
        return QString("background: %1; color: %2;").arg(MoeCss(c.Window), MoeCss(c.Text));
    };
    // Quick mode takes precedence over the unloaded-symbol highlight, and that over the window's
    // own setting. The settings are only read, so the chosen symbol colours return once neither
    // state applies.
    CMoeColours sym = s.Sym;
    if (quickMode)
        sym = {0x000000, 0xFFFFFF};
    else if (!symbolLoaded)
        sym = {SkinRgb(13), SkinRgb(14)}; // a typed symbol not loaded yet: the skin's highlight colours
    m_pSymbol->setStyleSheet("QLineEdit { " + css(sym) + " }");
    m_pAcct->setStyleSheet("QLineEdit { " + css(s.AcctDest) + " }");
    m_pDest->setStyleSheet("QLineEdit { " + css(s.AcctDest) + " }");
    for (int id : {1028, 1024, 1025, 1029})
        QuoteLabel(id)->setStyleSheet("QLabel { " + css(s.Quotes) + " }");
    m_pQty->SetCommas(s.Commas);
}

void CMiniOeView::SetToolTips(bool on)
{
    // Each pair is a control id and the text id of its tip. Switching tips off sets an empty
    // string, which Qt takes as no tooltip.
    const std::pair<int, int> tips[] = {{1001, 3552}, {1008, 3560}, {1024, 3481}, {1025, 3483}, {1028, 3477},
                                        {1029, 3484}, {1154, 3557}, {1308, 3519}, {1610, 2781}, {1679, 2723}};
    for (const auto& [ctrl, text] : tips)
        if (QWidget* w = FindCtrl(this, ctrl))
            w->setToolTip(on ? QString::fromStdString(GuiResText(text, "")) : QString());
}
