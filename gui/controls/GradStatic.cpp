// The limit meter paints straight onto the widget at its current size, so it follows resizes.
#include "gui/controls/GradStatic.h"

#include <QLinearGradient>
#include <QPainter>

double CGradStatic::FractionOf(double used, double limit)
{
    if (used >= limit)
        return 1.0;
    return limit != 0 ? used / limit : 0.0;
}

void CGradStatic::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int W = width(), H = height();
    QLinearGradient g(0, 0, W, 0);
    g.setColorAt(0.0, QColor(0x00, 0x80, 0x00));
    g.setColorAt(0.5, QColor(0xC4, 0xC4, 0x00));
    g.setColorAt(1.0, QColor(0x80, 0x00, 0x00));
    p.fillRect(QRect(0, 0, W, H), g);
    const double f = m_dFraction < 0 ? 0.0 : m_dFraction > 1 ? 1.0 : m_dFraction;
    const int X = static_cast<int>(W * f);
    p.fillRect(QRect(X, 0, W - X, H), QColor(m_crBack & 0xFF, (m_crBack >> 8) & 0xFF, (m_crBack >> 16) & 0xFF));
}
