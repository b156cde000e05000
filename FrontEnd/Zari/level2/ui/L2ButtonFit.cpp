// Fits a side button's text into its width: one line at the largest size that fits, else two lines.
#include "FrontEnd/Zari/level2/ui/L2ButtonFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace tvl::level2 {

namespace {
// The room a button's frame and its focus mark leave for the text.
constexpr int kSideMargin = 1, kTopMargin = 1;
} // namespace

bool ButtonTextFits(const QString& text, const QFont& font, QSize box) {
    const QFontMetrics fm(font);
    const QStringList lines = text.split('\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest <= box.width() - 2 * kSideMargin &&
           static_cast<int>(lines.size()) * fm.height() <= box.height() - 2 * kTopMargin;
}

L2ButtonFit FitButtonText(const QString& text, const QFont& base, QSize box, bool bold, int minPixels) {
    QStringList shapes{text};
    if (const int blank = text.indexOf(' '); blank > 0 && blank + 1 < text.size())
        shapes << text.left(blank) + '\n' + text.mid(blank + 1).trimmed();
    QFont font = base;
    font.setBold(bold);
    const int start = std::max(minPixels, QFontInfo(base).pixelSize());
    for (int px = start; px >= minPixels; --px) {
        font.setPixelSize(px);
        for (int stretch : {int(QFont::Unstretched), int(QFont::Condensed)}) {
            font.setStretch(stretch);
            for (const QString& shape : shapes)
                if (ButtonTextFits(shape, font, box))
                    return {shape, font, true};
        }
        font.setStretch(QFont::Unstretched);
    }
    // Nothing fits even at the floor: the narrower shape at the floor, condensed.
    font.setPixelSize(minPixels);
    font.setStretch(QFont::Condensed);
    const QFontMetrics fm(font);
    auto widest = [&](const QString& s) {
        int w = 0;
        for (const QString& line : s.split('\n'))
            w = std::max(w, fm.horizontalAdvance(line));
        return w;
    };
    const QString& best = shapes.size() > 1 && widest(shapes[1]) < widest(shapes[0]) ? shapes[1] : shapes[0];
    return {best, font, true};
}

} // namespace tvl::level2
