// The chart toolbar's look: the default bar, then its bottom line.
#include "FrontEnd/Zari/chart/ui/ChartToolbar.h"

#include <QPainter>

#include "gui/skin/Skin.h"
#include "platform/ui/CtrlId.h"

namespace tvl::chart {

namespace {
// Draws the standard toolbar with a dark line along its bottom, taking packed colours with red in
// the low byte, so 0x0000FF is red.
QColor ColourOf(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
}  // namespace

CChartToolbar::CChartToolbar(QWidget* parent) : QToolBar(parent) {
    SetCtrlId(this, 3333);
    setMovable(false);
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, ColourOf(GetSkinColor(7)));
    setPalette(p);
}

void CChartToolbar::paintEvent(QPaintEvent* e) {
    // The base paints first, or it would cover the line.
    QToolBar::paintEvent(e);
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - 2, width(), 2), QColor(45, 45, 45));
}

}  // namespace tvl::chart
