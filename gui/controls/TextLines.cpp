// The texts laid out lately, by text, each in the few fonts it was shown in (a price is shown in a
// Level 1 window's and a Level 2 window's font alike); started again past a bound. Most new texts
// are figures (a price, a volume, a change), placed from their characters' advances where the
// font lets them be, instead of shaped anew.
#include "gui/controls/TextLines.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
#include <QTextLine>
#include <QTextOption>
#include <array>
#include <string_view>
#include <vector>

namespace {

constexpr qsizetype kMaxTexts = 2048;
constexpr std::size_t kMaxFontsPerText = 4;
constexpr std::size_t kMaxFigureFonts = 16;
constexpr qsizetype kMaxFigureLength = 64;

// The characters figures are made of: prices, sizes, percentages and signed changes.
constexpr std::u16string_view kFigureChars = u"0123456789.,%+- ";
constexpr int kFigureCount = static_cast<int>(kFigureChars.size());

QChar FigureChar(int i) { return QChar(kFigureChars[static_cast<std::size_t>(i)]); }

// Where c stands among the figure characters, or -1.
int FigureIndex(char16_t c) {
    const std::size_t at = kFigureChars.find(c);
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at);
}

// The one line of text in font for device, laid out as every shared line is; line is invalid when
// the text makes none, and more tells whether it took more than one.
std::unique_ptr<QTextLayout> LayOut(const QString& text, const QFont& font, QPaintDevice* device,
                                    Qt::LayoutDirection direction, QTextLine& line, bool& more) {
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option;
    option.setTextDirection(direction);  // as the painter's own text takes its direction
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    line = layout->createLine();
    more = false;
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        more = layout->createLine().isValid();
    }
    layout->endLayout();
    return layout;
}

// A font's figure characters as its layouts place them: each one's glyph and advance, and whether
// every two of them stand side by side at the sum of their advances with their own glyphs (no
// kerning, ligature or substitution between them), which makes the places of any text of them the
// running sum of its advances.
struct FigureGlyphs {
    QFont font;
    int dpi = 0;
    bool additive = false;
    QRawFont raw;
    std::array<quint32, kFigureCount> glyph{};
    std::array<qreal, kFigureCount> advance{};
    qreal ascent = 0;
    qreal descent = 0;
};

// The line's glyphs when the layout draws them as one run of one font with no decoration.
bool OneRun(const QTextLayout& layout, QGlyphRun& run) {
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.size() != 1)
        return false;
    run = runs.front();
    return !run.overline() && !run.underline() && !run.strikeOut();
}

std::unique_ptr<FigureGlyphs> MeasureFigures(const QFont& font, QPaintDevice* device, int dpi) {
    auto g = std::make_unique<FigureGlyphs>();
    g->font = font;
    g->dpi = dpi;
    if (font.underline() || font.overline() || font.strikeOut() || font.letterSpacing() != 0 ||
        font.wordSpacing() != 0)
        return g;
    QTextLine line;
    bool more = false;
    for (int i = 0; i < kFigureCount; ++i) {
        const auto layout = LayOut(QString(FigureChar(i)), font, device, Qt::LeftToRight, line, more);
        QGlyphRun run;
        if (!line.isValid() || more || !OneRun(*layout, run) || run.glyphIndexes().size() != 1 ||
            run.glyphIndexes().front() == 0 || (i > 0 && !(run.rawFont() == g->raw)))
            return g;
        if (i == 0) {
            g->raw = run.rawFont();
            g->ascent = line.ascent();
            g->descent = line.descent();
        } else if (line.ascent() != g->ascent || line.descent() != g->descent) {
            return g;
        }
        g->glyph[static_cast<std::size_t>(i)] = run.glyphIndexes().front();
        g->advance[static_cast<std::size_t>(i)] = line.naturalTextWidth();
    }
    for (int i = 0; i < kFigureCount; ++i)
        for (int j = 0; j < kFigureCount; ++j) {
            const QString pair = QString(FigureChar(i)) + FigureChar(j);
            const auto layout = LayOut(pair, font, device, Qt::LeftToRight, line, more);
            QGlyphRun run;
            if (!line.isValid() || more || !OneRun(*layout, run) || !(run.rawFont() == g->raw))
                return g;
            const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> at = run.positions();
            if (glyphs.size() != 2 || at.size() != 2 || glyphs[0] != g->glyph[a] || glyphs[1] != g->glyph[b] ||
                at[0] != QPointF(0, g->ascent) || at[1] != QPointF(g->advance[a], g->ascent) ||
                line.naturalTextWidth() != g->advance[a] + g->advance[b])
                return g;
        }
    g->additive = true;
    return g;
}

const FigureGlyphs& FiguresOf(const QFont& font, QPaintDevice* device, int dpi) {
    // Never destroyed, as the shared lines: their fonts must not outlive the font cache at exit.
    static auto& known = *new std::vector<std::unique_ptr<FigureGlyphs>>;
    for (const auto& k : known)
        if (k->dpi == dpi && k->font == font)
            return *k;
    if (known.size() >= kMaxFigureFonts)
        known.erase(known.begin());
    known.push_back(MeasureFigures(font, device, dpi));
    return *known.back();
}

// The line of a figure placed from its characters' advances; null when text is not made of
// figure characters alone, runs right to left, or the font does not place them so.
std::shared_ptr<CTextLine> FigureLine(const QString& text, const QFont& font, QPaintDevice* device,
                                      Qt::LayoutDirection direction, int dpi) {
    if (direction != Qt::LeftToRight || text.size() > kMaxFigureLength)
        return nullptr;
    std::array<int, kMaxFigureLength> index{};
    for (qsizetype i = 0; i < text.size(); ++i)
        if ((index[static_cast<std::size_t>(i)] = FigureIndex(text[i].unicode())) < 0)
            return nullptr;
    const FigureGlyphs& g = FiguresOf(font, device, dpi);
    if (!g.additive)
        return nullptr;
    QList<quint32> glyphs(text.size());
    QList<QPointF> at(text.size());
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto k = static_cast<std::size_t>(index[static_cast<std::size_t>(i)]);
        glyphs[i] = g.glyph[k];
        at[i] = QPointF(x, g.ascent);
        x += g.advance[k];
    }
    auto made = std::make_shared<CTextLine>();
    made->glyphs.setRawFont(g.raw);
    made->glyphs.setGlyphIndexes(glyphs);
    made->glyphs.setPositions(at);
    made->width = x;
    made->ascent = g.ascent;
    made->height = g.ascent + g.descent;
    return made;
}

} // namespace

void CTextLine::Draw(QPainter& painter, const QPointF& topLeft) const {
    if (layout) {
        layout->lineAt(0).draw(&painter, topLeft);
        return;
    }
    // A layout takes its place in 64ths of a pixel (cut toward zero) before its glyphs' places
    // are added: the same place here puts every glyph on the same fraction of a pixel as there.
    const auto in64ths = [](qreal v) { return static_cast<qreal>(static_cast<int>(v * 64)) / 64; };
    painter.drawGlyphRun(QPointF(in64ths(topLeft.x()), in64ths(topLeft.y())), glyphs);
}

std::shared_ptr<const CTextLine> SharedTextLine(const QString& text, const QFont& font, QPaintDevice* device,
                                                Qt::LayoutDirection direction, int dpi) {
    if (text.isEmpty() || device == nullptr)
        return nullptr;
    // Never destroyed: its fonts must not outlive the application's font cache at exit.
    static auto& shared = *new QHash<QString, std::vector<std::shared_ptr<const CTextLine>>>;
    if (dpi <= 0)
        dpi = device->logicalDpiY();
    const auto it = shared.find(text);
    if (it != shared.end())
        for (const auto& kept : *it)
            if (kept->Fits(text, font, dpi, direction))
                return kept;
    std::shared_ptr<CTextLine> made = FigureLine(text, font, device, direction, dpi);
    if (!made) {
        QTextLine line;
        bool more = false;
        auto layout = LayOut(text, font, device, direction, line, more);
        if (!line.isValid() || more)
            return nullptr;
        made = std::make_shared<CTextLine>();
        made->width = line.naturalTextWidth();
        made->ascent = line.ascent();
        made->height = line.ascent() + line.descent();
        made->layout = std::move(layout);
    }
    made->text = text;
    made->font = font;
    made->dpi = dpi;
    made->direction = direction;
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
    line.Draw(painter, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip)
        painter.restore();
}
