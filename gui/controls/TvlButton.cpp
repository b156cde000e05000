// Button face drawing of the two looks.
#include "gui/controls/TvlButton.h"

#include "gui/skin/Skin.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

// Paints a push button's face and text by hand over the style's bevel, in the look IsSkinned
// reports at each paint. The default colours are read once, at construction; paintEvent compares
// m_clrFace with the look's default to tell whether an owner has set its own. The mouse handlers
// feed SetHover, which asks for a repaint when the state changes.
CTvlButton::CTvlButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setMouseTracking(true);
    m_clrFace = IsSkinned() ? ColorRefToQColor(SkinPalette::Background) : palette().color(QPalette::Button);
    m_clrText = IsSkinned() ? ColorRefToQColor(SkinPalette::Text) : SkinQColor(kColorMenuText);
}

int CTvlButton::ColorsAtMax(int r, int g, int b) { return (r > 254) + (g > 254) + (b > 254); }

// Shares out the budget in rounds, as a component that reaches 255 leaves part of its share over.
// For (200, 100, 250) the first share is 64: the components take 55, 64 and 5, leaving 68, which
// the second round gives to green, for (255, 232, 255).
QColor CTvlButton::LighterFace(const QColor& face)
{
    int c[3] = {face.red(), face.green(), face.blue()};
    int budget = 192;
    while (budget > 0) {
        const int below = 3 - ColorsAtMax(c[0], c[1], c[2]);
        if (below == 0)
            break;
        const int share = budget / below;
        // A remainder smaller than the number of open components divides to 0; without this exit
        // the loop would never end. (250, 0, 0) gets here with 1 left over.
        if (share == 0)
            break;
        for (int& v : c) {
            if (v >= 255)
                continue;
            const int give = std::min(share, 255 - v);
            v += give;
            budget -= give;
        }
    }
    return QColor(c[0], c[1], c[2]);
}

void CTvlButton::SetHover(bool h)
{
    if (h == m_bHover)
        return;
    m_bHover = h;
    update();
}

void CTvlButton::mouseMoveEvent(QMouseEvent* e)
{
    QPushButton::mouseMoveEvent(e);
    // With a mouse button held, moves keep arriving from outside the widget, so the position is
    // tested instead of taking a move as hover.
    SetHover(rect().contains(e->position().toPoint()));
}
void CTvlButton::enterEvent(QEnterEvent* e)
{
    QPushButton::enterEvent(e);
    SetHover(rect().contains(e->position().toPoint()));
}
void CTvlButton::leaveEvent(QEvent* e)
{
    QPushButton::leaveEvent(e);
    SetHover(false);
}

void CTvlButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    QRect r = rect().adjusted(2, 2, -2, -2);
    if (isDown())
        r.translate(1, 1);
    if (IsSkinned()) {
        if (m_bHover) {
            p.fillRect(r, QColor(0, 144, 247));
            // One pixel smaller on each side, so the first fill remains as a border.
            p.fillRect(r.adjusted(1, 1, -1, -1), QColor(0, 114, 198));
        } else if (m_clrFace != ColorRefToQColor(SkinPalette::Background)) {
            p.fillRect(r.adjusted(1, 1, -1, -1), m_clrFace);
        }
    } else if (m_bHover || m_clrFace != palette().color(QPalette::Button)) {
        p.fillRect(r, m_clrFace);
        // The gradient covers the upper half and ends in the face colour, so it meets the flat
        // lower half without a seam. With top 2 and height 20, mid is 13 and rows 2 to 12 are
        // shaded.
        const int mid = (r.height()) / 2 + r.top() + 1;
        QLinearGradient g(0, r.top(), 0, mid);
        g.setColorAt(0, LighterFace(m_clrFace));
        g.setColorAt(1, m_clrFace);
        p.fillRect(QRect(r.left(), r.top(), r.width(), mid - r.top()), g);
    }
    p.setPen(IsSkinned() && m_bHover ? QColor(255, 255, 255) : m_clrText);
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect fo;
        fo.initFrom(this);
        fo.rect = r.adjusted(1, 1, -1, -1);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fo);
    }
}
