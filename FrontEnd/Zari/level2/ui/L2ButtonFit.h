// The side buttons' texts inside their narrow widths: a text too wide for one line is broken at its
// blank onto two, in the largest pixel size (down to a floor) whose lines fit the button, narrowed
// (condensed) before it is made smaller.
#pragma once
#include <QFont>
#include <QSize>
#include <QString>

namespace tvl::level2 {

struct L2ButtonFit {
    QString text;  // the text as drawn, "\n" between its lines
    QFont font;    // the font to draw it with
    bool valid = false;
};

// The fit of text in a button of size box with the font base, in its bold face for a highlighted
// button; never smaller than minPixels even when nothing fits.
L2ButtonFit FitButtonText(const QString& text, const QFont& base, QSize box, bool bold, int minPixels = 6);

// Whether every line of text, drawn with font, fits the button's inner room.
bool ButtonTextFits(const QString& text, const QFont& font, QSize box);

} // namespace tvl::level2
