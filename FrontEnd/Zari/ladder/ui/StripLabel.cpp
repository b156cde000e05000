// The strip label's own drawing: its frame by the style, its text from the shared layout where the
// painter's own text would stand.
#include "FrontEnd/Zari/ladder/ui/StripLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include "gui/controls/TextLines.h"

namespace tvl::ladder {

bool CStripLabel::DrawsItself(const QString& shown) const {
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
    const int edges = Qt::AlignLeft | Qt::AlignRight | Qt::AlignTop | Qt::AlignBottom;
    // An edge alignment takes the label's indent; a shortcut, a break, a tab or a length variant
    // changes what the painter draws; a leading space is measured apart by its right alignment.
    return plain && isEnabled() && !wordWrap() && (int(alignment()) & edges) == 0 && buddy() == nullptr &&
           !shown.isEmpty() && !shown.front().isSpace() && !shown.contains(u'\n') && !shown.contains(u'\t') &&
           !shown.contains(u'\r') && !shown.contains(QChar(0x9c)) && !shown.contains(QChar::LineSeparator);
}

void CStripLabel::paintEvent(QPaintEvent* e) {
    const QString shown = text();
    if (!DrawsItself(shown)) {
        lastOwn_ = false;
        QLabel::paintEvent(e);
        return;
    }
    const Qt::LayoutDirection direction = layoutDirection();
    if (!line_ || !line_->Fits(shown, font(), logicalDpiY(), direction))
        line_ = SharedTextLine(shown, font(), this, direction);
    if (!line_) {
        lastOwn_ = false;
        QLabel::paintEvent(e);
        return;
    }
    lastOwn_ = true;
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    p.setPen(QPen(palette().brush(foregroundRole()), p.pen().widthF()));
    DrawTextLineIn(p, r, int(QStyle::visualAlignment(direction, alignment())), *line_);
}

void CStripLabel::changeEvent(QEvent* e) {
    // A new font or screen lays the text out again.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        line_.reset();
    QLabel::changeEvent(e);
}

} // namespace tvl::ladder
