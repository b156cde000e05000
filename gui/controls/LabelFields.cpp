// Label-like fields under their widget's painter: a label's rule for its sizes, its place in a box
// layout and its drawing, kept for fields that have no widget.
#include "gui/controls/LabelFields.h"

#include <QBoxLayout>
#include <QLayoutItem>
#include <QPainter>
#include <QRegion>
#include <QStyle>

#include <algorithm>

namespace {
// The direction a plain text is laid out in: its own.
Qt::LayoutDirection TextDirection(const QString& text) {
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}
} // namespace

// One field's place in the row and what it shows: its sizes are those a label of its text asks,
// so that the row lays the fields out as it laid out such labels.
class CLabelFields::CItem : public QLayoutItem {
public:
    CItem(QWidget& host, const Look& look) : look(look), host_(host) {}
    Look look;
    QString text;
    bool hasText = false;  // a label given a text (an empty one too) against one never given or cleared
    QColor back, fore;
    QSize hint;            // what its text asks, within its least and widest widths
    int textWidth = 0;     // what its text asks alone
    QRect rect;

    QSize sizeHint() const override { return hint; }
    // A label shrinks to its least width where it has one, else to its text's; its height is its line's.
    QSize minimumSize() const override {
        return {look.least > 0 ? look.least : std::min(textWidth, look.widest), hint.height()};
    }
    QSize maximumSize() const override { return {look.widest, QWIDGETSIZE_MAX}; }
    Qt::Orientations expandingDirections() const override { return {}; }
    QSizePolicy::ControlTypes controlTypes() const override { return QSizePolicy::Label; }
    bool isEmpty() const override { return false; }
    QRect geometry() const override { return rect; }
    // A place wider than the label's widest holds it in its middle; a label is never narrower than
    // its least width: in a row narrower than the least widths ask, each keeps its place and its
    // least width, and the next one covers its end.
    void setGeometry(const QRect& place) override {
        const int given = std::min(place.width(), look.widest);
        const int width = std::clamp(given, look.least, look.widest);
        const QRect r(place.x() + (place.width() - given) / 2, place.y(), width, place.height());
        if (r == rect)
            return;
        host_.update(rect);
        rect = r;
        host_.update(rect);
    }

private:
    QWidget& host_;
};

CLabelFields::CLabelFields(QWidget& host, QBoxLayout& row) : host_(host), row_(row) {}

std::size_t CLabelFields::Add(const Look& look, const QColor& back, const QColor& fore, int stretch) {
    auto* item = new CItem(host_, look);
    item->back = back;
    item->fore = fore;
    Measure(*item);
    row_.addItem(item);
    if (stretch)
        row_.setStretch(row_.count() - 1, stretch);
    items_.push_back(item);
    return items_.size() - 1;
}

const QString& CLabelFields::Text(std::size_t i) const { return items_.at(i)->text; }
QColor CLabelFields::Back(std::size_t i) const { return items_.at(i)->back; }
QColor CLabelFields::Fore(std::size_t i) const { return items_.at(i)->fore; }

QRect CLabelFields::Rect(std::size_t i) const {
    row_.activate();
    return items_.at(i)->rect;
}

// Where fields overlap (a row narrower than their least widths) the later one is drawn over the
// earlier, as a later label lay over an earlier: the press is the one on top's.
int CLabelFields::At(const QPoint& pos) const {
    for (std::size_t i = items_.size(); i-- > 0;)
        if (items_[i]->rect.contains(pos))
            return static_cast<int>(i);
    return -1;
}

void CLabelFields::SetText(std::size_t i, const QString& text) {
    CItem& item = *items_.at(i);
    // As a label's: the same text, empty included, leaves the field as it was.
    if (item.text == text)
        return;
    item.text = text;
    item.hasText = true;
    TextChanged(item);
}

void CLabelFields::Clear(std::size_t i) {
    CItem& item = *items_.at(i);
    if (!item.hasText)
        return;
    item.text.clear();
    item.hasText = false;
    TextChanged(item);
}

// The field drawn again; the row is laid out again only for a new size: most new texts keep their
// field's.
void CLabelFields::TextChanged(CItem& item) {
    host_.update(item.rect);
    const QSize was = item.hint;
    const int wasText = item.textWidth;
    Measure(item);
    if (item.hint != was || item.textWidth != wasText)
        row_.invalidate();
}

void CLabelFields::SetColours(std::size_t i, const QColor& back, const QColor& fore) {
    CItem& item = *items_.at(i);
    if (item.back == back && item.fore == fore)
        return;
    item.back = back;
    item.fore = fore;
    host_.update(item.rect);
}

void CLabelFields::MeasureAll() {
    for (CItem* item : items_)
        Measure(*item);
    row_.invalidate();
    host_.update();
}

// A label's sizes for its text, as the label's own rule finds them: the text's bounds, the
// padding, and for a framed label's text standing against a side its indent (an 'x' wide); a label
// without a text asks one average character of a line.
void CLabelFields::Measure(CItem& item) const {
    const Look& look = item.look;
    const QFontMetrics fm = host_.fontMetrics();
    QSize size;
    if (!item.hasText) {
        size = QSize(fm.averageCharWidth() + 2 * look.padX, fm.lineSpacing() + 2 * look.padY);
    } else {
        const int align = int(QStyle::visualAlignment(TextDirection(item.text), look.align));
        int hextra = 0, vextra = 0;
        if (look.framed) {
            const int indent = fm.horizontalAdvance(u'x');
            if (align & (Qt::AlignLeft | Qt::AlignRight))
                hextra += indent;
            if (align & (Qt::AlignTop | Qt::AlignBottom))
                vextra += indent;
        }
        // Centring is turned off for the measure, as the label's rule does: only the size is wanted.
        const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
        const QRect br = fm.boundingRect(0, 0, 2000 - hextra - 2 * look.padX, 2000, flags, item.text);
        size = QSize(br.width() + hextra + 2 * look.padX, br.height() + vextra + 2 * look.padY);
    }
    item.textWidth = size.width();
    item.hint = QSize(std::clamp(size.width(), look.least, look.widest), size.height());
}

// Each field as a label with its colours draws itself: its ground over its whole place and its
// text in the padding, indented from the side it stands against when framed, cut at its edge.
void CLabelFields::Paint(QPainter& p, const QRegion& region) const {
    const QFontMetrics fm = host_.fontMetrics();
    const int indent = fm.horizontalAdvance(u'x') / 2;
    for (const CItem* item : items_) {
        const QRect& r = item->rect;
        if (!region.intersects(r))
            continue;
        p.fillRect(r, item->back);
        const QString& text = item->text;
        if (text.isEmpty())
            continue;
        const Look& look = item->look;
        const Qt::LayoutDirection direction = TextDirection(text);
        const int align = int(QStyle::visualAlignment(direction, look.align));
        // Drawn from the field's own corner, as a label draws from its own: where a glyph falls
        // between pixels is reckoned from there.
        p.save();
        p.translate(r.topLeft());
        QRect cr = QRect(QPoint(0, 0), r.size()).adjusted(look.padX, look.padY, -look.padX, -look.padY);
        if (look.framed) {
            if (align & Qt::AlignLeft)
                cr.setLeft(cr.left() + indent);
            if (align & Qt::AlignRight)
                cr.setRight(cr.right() - indent);
            if (align & Qt::AlignTop)
                cr.setTop(cr.top() + indent);
            if (align & Qt::AlignBottom)
                cr.setBottom(cr.bottom() - indent);
        }
        p.setClipRect(QRect(QPoint(0, 0), r.size()));
        p.setPen(item->fore);
        p.drawText(cr, align | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft),
                   text);
        p.restore();
    }
}
