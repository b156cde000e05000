// Status bar painting and histogram arithmetic.
#include "gui/controls/StatusBar.h"

#include "gui/skin/Skin.h"

#include <QMouseEvent>
#include <QPainter>

// Paints a row of panes directly from stored settings. The width list decides how many panes exist
// and where they lie, while colours, text and graph values sit in a fixed array indexed by pane
// number, so settings may be made before SetPanes and outlast a change of widths. Setters ignore
// an index outside the array and otherwise schedule a repaint; getters answer with an empty or
// zero value for such an index. Painting and hit testing both take their rectangles from
// GetItemRect, so a click matches what is drawn.
CTvlStatusBar::CTvlStatusBar(QWidget* parent) : QStatusBar(parent), m_font(SkinFont(false)), m_boldFont(SkinFont(true))
{
    m_boldFont.setWeight(QFont::Bold);
    setSizeGripEnabled(false);
}

CTvlStatusBar::Pane* CTvlStatusBar::P(int pane)
{
    return pane >= 0 && pane < kMaxPanes ? &m_panes[static_cast<size_t>(pane)] : nullptr;
}
const CTvlStatusBar::Pane* CTvlStatusBar::P(int pane) const
{
    return pane >= 0 && pane < kMaxPanes ? &m_panes[static_cast<size_t>(pane)] : nullptr;
}

void CTvlStatusBar::SetPanes(const std::vector<int>& widths)
{
    m_widths = widths;
    update();
}

void CTvlStatusBar::SetPaneText(int pane, const QString& text)
{
    if (Pane* p = P(pane)) {
        p->Text_ = text;
        update();
    }
}
QString CTvlStatusBar::GetPaneText(int pane) const { return P(pane) ? P(pane)->Text_ : QString(); }

void CTvlStatusBar::SetTextColor(int pane, std::uint32_t c) { if (Pane* p = P(pane)) { p->Text = c; update(); } }
std::uint32_t CTvlStatusBar::GetTextColor(int pane) const { return P(pane) ? P(pane)->Text : 0; }
void CTvlStatusBar::SetBkgrndColor(int pane, std::uint32_t c) { if (Pane* p = P(pane)) { p->Bk = c; update(); } }
std::uint32_t CTvlStatusBar::GetBkgrndColor(int pane) const { return P(pane) ? P(pane)->Bk : 0; }
void CTvlStatusBar::SetTextFormat(int pane, unsigned f) { if (Pane* p = P(pane)) { p->Format = f; update(); } }
unsigned CTvlStatusBar::GetTextFormat(int pane) const { return P(pane) ? P(pane)->Format : 0; }
void CTvlStatusBar::SetBold(int pane, bool b) { if (Pane* p = P(pane)) { p->Bold = b; update(); } }
bool CTvlStatusBar::GetBold(int pane) const { return P(pane) && P(pane)->Bold; }

void CTvlStatusBar::SetHistogram(int pane, bool shown, bool fromLeft, std::uint32_t start, std::uint32_t end)
{
    if (Pane* p = P(pane)) {
        p->Histogram = shown;
        p->FromLeft = fromLeft;
        p->Start = start;
        p->End = end;
        update();
    }
}

void CTvlStatusBar::SetHistogramValues(int pane, int value, int maximum)
{
    if (Pane* p = P(pane)) {
        p->Value = value;
        p->Maximum = maximum;
        update();
    }
}

QRect CTvlStatusBar::GetItemRect(int pane) const
{
    if (pane < 0 || pane >= GetPaneCount())
        return {};
    int fixed = 0, stretch = 0;
    // A negative width counts as one share of the stretch, and other widths add to the fixed part.
    // With widths 100, -1, -1 in a bar 401 wide, 301 is spare and each stretching pane gets 150;
    // the division's odd pixel stays unused at the right.
    for (int w : m_widths)
        (w < 0 ? stretch : fixed) += (w < 0 ? 1 : w);
    const int spare = std::max(0, width() - fixed);
    int x = 0;
    for (int i = 0; i < pane; ++i)
        x += m_widths[static_cast<size_t>(i)] < 0 ? spare / std::max(1, stretch) : m_widths[static_cast<size_t>(i)];
    const int w = m_widths[static_cast<size_t>(pane)] < 0 ? spare / std::max(1, stretch) : m_widths[static_cast<size_t>(pane)];
    // Starts one pixel down because paintEvent draws the bar's top line in row 0. A point in that
    // row therefore belongs to no pane.
    return QRect(x, 1, w, height() - 1);
}

int CTvlStatusBar::GetPaneAtPoint(const QPoint& pt) const
{
    for (int i = 0; i < GetPaneCount(); ++i)
        if (GetItemRect(i).contains(pt))
            return i;
    return -1;
}

int CTvlStatusBar::HistogramWidth(int value, int maximum, int width)
{
    // A maximum below 1 means no graph and also keeps the division off zero. This is the state of
    // a pane until SetHistogramValues is called.
    if (maximum < 1 || width <= 0)
        return 0;
    // Converted to double before dividing, since integer division would give 0 for a value below
    // the maximum. 30 of 40 in a width of 100 gives 75; 50 of 40 gives 125, cut to 100.
    const double n = static_cast<double>(value) / maximum * width;
    if (n <= 0)
        return 0;
    return std::min(width, static_cast<int>(n));
}

QColor CTvlStatusBar::HistogramColor(std::uint32_t start, std::uint32_t end, int i, int n)
{
    auto ch = [&](int shift) {
        const int s = static_cast<int>((start >> shift) & 0xFF), e = static_cast<int>((end >> shift) & 0xFF);
        // Linear blend per channel. From 0 to 200 with n = 4 the steps are 0, 50, 100 and 150: the
        // drawing loops stop at n - 1, so the end colour is approached but not reached.
        return n > 0 ? s + (e - s) * i / n : s;
    };
    // Red is in the lowest byte and blue in the third, the COLORREF order.
    return QColor(ch(0), ch(8), ch(16));
}

// Draws one vertical line per pixel column, since each column has its own colour. Whether the pane
// shows a graph at all is decided by DrawPane; the returned extent is what DrawPane uses to clip
// the second pass of text.
QRect CTvlStatusBar::DrawHistogram(QPainter* p, const QRect& rect, int pane) const
{
    const Pane* pn = P(pane);
    if (!pn || pn->Maximum < 1)
        return {};
    const int W = rect.width();
    const int N = HistogramWidth(pn->Value, pn->Maximum, W);
    if (N <= 0)
        return {};
    if (pn->FromLeft) {
        for (int i = 0; i < N; ++i) {
            p->setPen(HistogramColor(pn->Start, pn->End, i, N));
            p->drawLine(rect.left() + i, rect.top(), rect.left() + i, rect.bottom());
        }
        return QRect(rect.left(), rect.top(), N, rect.height());
    }
    const int right = rect.right();
    // Here i counts leftwards from the right edge, so the start colour lies at that edge,
    // mirroring the left-growing graph.
    for (int i = N - 1; i >= 0; --i) {
        p->setPen(HistogramColor(pn->Start, pn->End, i, N));
        p->drawLine(right - i, rect.top(), right - i, rect.bottom());
    }
    // QRect's right edge is inclusive, hence the + 1: with right = 99 and N = 30 the graph covers
    // columns 70 to 99.
    return QRect(right - N + 1, rect.top(), N, rect.height());
}

namespace {
int AlignOf(unsigned fmt)
{
    // Bit 1 is tested first, so a format with both bits set is centred.
    const Qt::Alignment h = (fmt & 1) ? Qt::AlignHCenter : (fmt & 2) ? Qt::AlignRight : Qt::AlignLeft;
    return static_cast<int>(h | Qt::AlignVCenter) | Qt::TextSingleLine;
}
} // namespace

void CTvlStatusBar::SetPaneIcon(int pane, const QIcon& icon)
{
    if (Pane* pn = P(pane)) {
        pn->Icon = icon;
        update();
    }
}

QIcon CTvlStatusBar::GetPaneIcon(int pane) const
{
    const Pane* pn = P(pane);
    return pn ? pn->Icon : QIcon();
}

void CTvlStatusBar::DrawPane(int pane, const QRect& rect, QPainter* p) const
{
    const Pane* pn = P(pane);
    if (!pn)
        return;
    // Font, pen and clip are changed below; restoring them keeps one pane's settings out of the
    // next, as paintEvent uses one painter for the whole bar.
    p->save();
    p->setFont(pn->Bold ? m_boldFont : m_font);
    // Leaves the last column for the separator line.
    QRect r(rect.left(), rect.top(), std::max(0, rect.width() - 1), rect.height());
    p->fillRect(r, ColorRefToQColor(pn->Bk));
    p->setPen(ColorRefToQColor(SkinPalette::Separator));
    p->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    // The text is drawn twice. The first pass uses the skin's text colour and is then partly
    // covered by the graph; the second, clipped to the graph, repaints the covered part in the
    // pane's own colour. Both passes need the same rectangle and alignment or the letters would
    // not join up. A pane in this mode shows no icon.
    if (pn->Histogram) {
        p->setPen(ColorRefToQColor(SkinPalette::Text));
        p->drawText(r, AlignOf(pn->Format), pn->Text_);
        const QRect graph = DrawHistogram(p, r, pane);
        if (!graph.isEmpty()) {
            p->setClipRect(graph);
            p->setPen(ColorRefToQColor(pn->Text));
            p->drawText(r, AlignOf(pn->Format), pn->Text_);
            p->setClipping(false);
        }
    } else {
        QRect t = r;
        if (!pn->Icon.isNull()) {
            // At most 16 pixels, less in a low bar: a height of 14 gives a side of 12, placed one
            // pixel down.
            const int side = std::min(16, std::max(0, r.height() - 2));
            const QRect icon(r.left() + 2, r.top() + (r.height() - side) / 2, side, side);
            pn->Icon.paint(p, icon);
            // The right edge is inclusive, so two empty columns separate the icon from the text
            // area.
            t.setLeft(icon.right() + 3);
        }
        if (pn->Format == 0)
            t.adjust(1, 0, 0, 0);
        else if (pn->Format == 2)
            t.adjust(0, 0, -1, 0);
        p->setPen(ColorRefToQColor(pn->Text));
        p->drawText(t, AlignOf(pn->Format), pn->Text_);
    }
    p->restore();
}

void CTvlStatusBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), ColorRefToQColor(SkinPalette::Background));
    p.setPen(ColorRefToQColor(SkinPalette::Separator));
    p.drawLine(0, 0, width() - 1, 0);
    for (int i = 0; i < GetPaneCount() && i < kMaxPanes; ++i) // panes beyond 19 have no settings
        DrawPane(i, GetItemRect(i), &p);
}

void CTvlStatusBar::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit doubleClicked(e->position().toPoint());
    QStatusBar::mouseDoubleClickEvent(e);
}

QSize CTvlStatusBar::sizeHint() const
{
    // Measured with the bold font, as any pane may be switched to it.
    const QFontMetrics fm(m_boldFont);
    return QSize(QStatusBar::sizeHint().width(), fm.height() + 6);
}
