// A label whose one-line plain texts are laid out once, shared with every label that shows the same
// text, for both its sizes and its drawing; anything else it measures and draws as a plain label.
#pragma once
#include <QHashFunctions>
#include <QLabel>
#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "gui/controls/TextLines.h"

class CLineLabel : public QLabel {
public:
    using QLabel::QLabel;

    // Its sizes for a text are kept by that text and everything else the label's size rule reads (so
    // the windows of one symbol, and a figure coming back to a text it showed, measure it once).
    QSize sizeHint() const override { return Measured().first; }
    QSize minimumSizeHint() const override { return Measured().second; }

protected:
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;

    // A plain text on one line that the label shows as it is: no rich text, tab, line break, wrap or picture.
    bool OneLinePlainText(const QString& shown) const;
    // The label's kept layout of shown; none where the painter would lay it out otherwise.
    const CTextLine* LaidOut(const QString& shown) const;
    // Draws shown in pen where the label's own drawing puts its text.
    void DrawText(QPainter& p, const QString& shown, const QColor& pen) const;

private:
    bool ShowsAPicture(const QString& shown) const;
    int TextIndent(const QFontMetrics& fm) const;
    std::optional<std::pair<QSize, QSize>> OneLineSizes(const QFontMetrics& fm) const;
    std::pair<QSize, QSize> Measured() const;

    mutable std::shared_ptr<const CTextLine> line_;
    // The font's key, its hash and the metrics the look reads, made again after a font, style or
    // screen change: a layout's check asks each changed label for its sizes several times a tick.
    mutable QString fontKey_;
    mutable std::size_t fontHash_ = 0;
    mutable int fontHeight_ = 0, fontAverage_ = 0;
    struct LabelLook {
        QString text, font;
        std::size_t fontHash = 0;  // the font key's hash, made once with the key
        std::array<int, 19> numbers{};
        bool operator==(const LabelLook&) const = default;
    };
    friend std::size_t qHash(const LabelLook& look, std::size_t seed = 0) {
        seed = ::qHash(look.text, seed);
        seed = ::qHash(look.fontHash, seed);
        for (int n : look.numbers)
            seed = ::qHash(n, seed);
        return seed;
    }
    // The last look measured and its sizes: a layout's check asks a changed label for its sizes
    // up to six times in a row (hint and least, each through the item's own rules).
    struct LastMeasure {
        LabelLook look;
        std::pair<QSize, QSize> sizes;
    };
    mutable std::optional<LastMeasure> last_;
};
