// The strip's figures draw themselves: under the skin's style sheet a label's own drawing takes its
// ground and text colours from the sheet, which would give every figure the same two colours.
#include "FrontEnd/Zari/ladder/ui/DomeStripLabel.h"

#include <QEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "gui/skin/Skin.h"

namespace tvl::ladder {

CDomeStripLabel::CDomeStripLabel(QWidget* parent) : CLineLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    setFrameShape(QFrame::Box);
    // It draws all of itself: nothing under it is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CDomeStripLabel::SetColours(std::uint32_t back, std::uint32_t text) {
    const QColor b = ColorRefToQColor(back), t = ColorRefToQColor(text);
    if (b == back_ && t == fore_)
        return;
    back_ = b;
    fore_ = t;
    update();
}

// A style's polish may take the opaque mark off; it is put back after every polish and style change.
bool CDomeStripLabel::event(QEvent* e) {
    const bool handled = CLineLabel::event(e);
    if (e->type() == QEvent::Polish || e->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

// As a plain label with these colours draws itself: the ground over all of it, a plain box in the
// text colour, the text centred in the contents.
void CDomeStripLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    if (frameShape() == QFrame::Box && frameShadow() == QFrame::Plain)
        qDrawPlainRect(&p, rect(), fore_, lineWidth());
    else
        drawFrame(&p);
    if (const QString shown = text(); !shown.isEmpty())
        DrawText(p, shown, fore_);
}

} // namespace tvl::ladder
