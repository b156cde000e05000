// A combo box's room for its text, measured through the style that draws it.
#include "gui/controls/ComboFit.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace tvlgui {

namespace {
int TextRoom(const QComboBox* box, int width)
{
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.rect = QRect(0, 0, width, box->sizeHint().height());
    return box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
}
} // namespace

void KeepLongestItemReadable(QComboBox* box)
{
    box->ensurePolished();
    int widest = 0;
    const QFontMetrics metrics(box->font());
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(box->itemText(i)));
    // Room kept for texts to come, counted as the box itself counts it.
    widest = std::max(widest, box->minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('x')));
    constexpr int kProbe = 200;
    box->setMinimumWidth(widest + (kProbe - TextRoom(box, kProbe)) + 8);
}

int ComboTextRoom(const QComboBox* box) { return TextRoom(box, box->width()); }

} // namespace tvlgui
