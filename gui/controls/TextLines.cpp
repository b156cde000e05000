// The texts laid out lately, by text, each in the few fonts it was shown in (a price is shown in a
// Level 1 window's and a Level 2 window's font alike); started again past a bound.
#include "gui/controls/TextLines.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QTextLine>
#include <QTextOption>
#include <vector>

namespace {

constexpr qsizetype kMaxTexts = 2048;
constexpr std::size_t kMaxFontsPerText = 4;

} // namespace

std::shared_ptr<const CTextLine> SharedTextLine(const QString& text, const QFont& font, QPaintDevice* device,
                                                Qt::LayoutDirection direction) {
    if (text.isEmpty() || device == nullptr)
        return nullptr;
    // Never destroyed: its fonts must not outlive the application's font cache at exit.
    static auto& shared = *new QHash<QString, std::vector<std::shared_ptr<const CTextLine>>>;
    const int dpi = device->logicalDpiY();
    const auto it = shared.find(text);
    if (it != shared.end())
        for (const auto& kept : *it)
            if (kept->Fits(text, font, dpi, direction))
                return kept;
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setTextDirection(direction);  // as the painter's own text takes its direction
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (!line.isValid()) {
        layout->endLayout();
        return nullptr;
    }
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    const bool more = layout->createLine().isValid();
    layout->endLayout();
    if (more)
        return nullptr;
    auto made = std::make_shared<CTextLine>();
    made->text = text;
    made->font = font;
    made->dpi = dpi;
    made->direction = direction;
    made->width = line.naturalTextWidth();
    made->height = line.ascent() + line.descent();
    made->layout = std::move(layout);
    if (it != shared.end()) {
        auto& fonts = *it;
        if (fonts.size() >= kMaxFontsPerText)
            fonts.erase(fonts.begin());
        fonts.push_back(made);
        return made;
    }
    if (shared.size() >= kMaxTexts)
        shared.clear();
    shared.insert(text, {made});
    return made;
}

bool DrawsAsOneSharedLine(const QString& text) {
    return !text.isEmpty() && !text.contains(u'\r') && !text.contains(QChar(0x9c)) && !text.front().isSpace();
}

void DrawTextLineIn(QPainter& painter, const QRect& r, int align, const CTextLine& line) {
    qreal xoff = 0, yoff = 0;
    if (align & Qt::AlignBottom)
        yoff = r.height() - line.height;
    else if (align & Qt::AlignVCenter)
        yoff = (r.height() - line.height) / 2;
    if (align & Qt::AlignRight)
        xoff = r.width() - line.width;
    else if (align & Qt::AlignHCenter)
        xoff = (r.width() - line.width) / 2;
    const bool clip = !QRectF(r).contains(QRectF(r.x() + xoff, r.y() + yoff, line.width, line.height));
    if (clip) {
        painter.save();
        painter.setClipRect(r, Qt::IntersectClip);
    }
    line.layout->lineAt(0).draw(&painter, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip)
        painter.restore();
}
