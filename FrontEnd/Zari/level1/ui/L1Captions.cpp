// The plain form's captions: a plain label's sizes for a text, its place in the grid and its drawing.
#include "FrontEnd/Zari/level1/ui/L1Captions.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLayoutItem>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QWidget>

namespace {
// A label's own alignment and the direction it lays a plain text out in: the text's own.
constexpr Qt::Alignment kAlign = Qt::AlignLeft | Qt::AlignVCenter;
Qt::LayoutDirection TextDirection(const QString& text) { return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight; }
} // namespace

// A caption's cell: the sizes, size rules and control type of a label of its text, so the grid
// lays the form out as it laid it out with the labels.
class CL1Captions::CItem : public QLayoutItem {
public:
    explicit CItem(QWidget* form) : form_(form) {}
    QString text;
    QSize hint;
    QRect rect;
    QSize sizeHint() const override { return hint; }
    QSize minimumSize() const override { return hint; }
    QSize maximumSize() const override { return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}; }
    Qt::Orientations expandingDirections() const override { return {}; }
    QSizePolicy::ControlTypes controlTypes() const override { return QSizePolicy::Label; }
    bool isEmpty() const override { return false; }
    QRect geometry() const override { return rect; }
    void setGeometry(const QRect& r) override
    {
        if (r == rect)
            return;
        form_->update(rect);
        rect = r;
        form_->update(rect);
    }

private:
    QWidget* form_;
};

int CL1Captions::Add(QGridLayout* grid, const QString& text, int row, int column, int rowSpan, int columnSpan)
{
    auto* item = new CItem(form_);
    item->text = text;
    Measure(*item);
    grid->addItem(item, row, column, rowSpan, columnSpan);
    items_.push_back(item);
    return Count() - 1;
}

void CL1Captions::SetText(int index, const QString& text)
{
    CItem& item = *items_.at(static_cast<std::size_t>(index));
    if (item.text == text)
        return;
    item.text = text;
    form_->update(item.rect);
    const QSize before = item.hint;
    Measure(item);
    if (item.hint != before)
        Relayout();
}

QString CL1Captions::Text(int index) const { return items_.at(static_cast<std::size_t>(index))->text; }

QRect CL1Captions::Rect(int index) const
{
    if (QLayout* l = form_->layout())
        l->activate();
    return items_.at(static_cast<std::size_t>(index))->rect;
}

// A plain label's rule for a one-line text: the text's bounds with the centring turned off (only the
// size is wanted), at every width, with no margin, indent or frame.
void CL1Captions::Measure(CItem& item) const
{
    const QFontMetrics fm = form_->fontMetrics();
    const int align = int(QStyle::visualAlignment(TextDirection(item.text), kAlign));
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect br = fm.boundingRect(0, 0, 2000, 2000, flags, item.text);
    item.hint = br.size();
}

// A label is measured again and repainted at a font or style change; the form is laid out again
// only when a size changed (a new side restyles the form and changes none).
void CL1Captions::MeasureAll()
{
    bool changed = false;
    for (CItem* item : items_) {
        const QSize before = item->hint;
        Measure(*item);
        changed |= item->hint != before;
        form_->update(item->rect);
    }
    if (changed)
        Relayout();
}

void CL1Captions::Relayout()
{
    if (QLayout* l = form_->layout())
        l->invalidate();
    form_->updateGeometry();
}

bool CL1Captions::AnyIn(const QRegion& region) const
{
    for (const CItem* item : items_)
        if (!item->rect.isEmpty() && region.intersects(item->rect))
            return true;
    return false;
}

// Each caption as its label drew itself: the ground over its cell, then its text at the label's
// alignment in the whole cell, drawn from the cell's own corner (where a glyph falls between pixels
// is reckoned from there) and cut at the cell's edge.
void CL1Captions::Paint(QPainter& p, const QRegion& region, const QColor& text, const std::optional<QColor>& ground) const
{
    for (const CItem* item : items_) {
        const QRect& r = item->rect;
        if (r.isEmpty() || !region.intersects(r))
            continue;
        p.save();
        p.translate(r.topLeft());
        const QRect cell(QPoint(0, 0), r.size());
        p.setClipRect(cell, Qt::IntersectClip);
        if (ground)
            p.fillRect(cell, *ground);
        if (!item->text.isEmpty()) {
            const Qt::LayoutDirection direction = TextDirection(item->text);
            const int align = int(QStyle::visualAlignment(direction, kAlign));
            p.setPen(text);
            p.drawText(cell, align | (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft),
                       item->text);
        }
        p.restore();
    }
}
