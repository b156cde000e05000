// The symbol box's size worked out as the contents-length policy would, its list left unbuilt.
#include "FrontEnd/Zari/level1/ui/L1SymbolBox.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cmath>

// Sizes the combo box from its font, icon and placeholder alone, without looking at the items, and
// gives layouts the same size as hint and minimum.
CL1SymbolBox::CL1SymbolBox(QWidget* parent) : QComboBox(parent) {}

QSize CL1SymbolBox::sizeHint() const
{
    const QSize icon = iconSize();
    const QFontMetrics& fm = fontMetrics();
    // With a minimum length of 8, an X 9 pixels wide, a 16-pixel icon and a font height of 13.2,
    // this gives 8 * 9 + 16 + 4 = 92 by 14 + 2 = 16; the icon then raises the height to 18.
    QSize text(minimumContentsLength() * fm.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
               std::max(static_cast<int>(std::ceil(QFontMetricsF(fm).height())), 14) + 2);
    text.setHeight(std::max(text.height(), icon.height() + 2));
    if (!placeholderText().isEmpty())
        text.setWidth(std::max(text.width(), fm.boundingRect(placeholderText()).width()));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, this);
}

QSize CL1SymbolBox::minimumSizeHint() const { return sizeHint(); }
