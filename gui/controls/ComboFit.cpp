// Least widths of combo boxes from their entries.
#include "gui/controls/ComboFit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace tvlgui {

namespace {
// The label is drawn a few pixels inside the text field (further in under the skin's padding); a
// text that only just fits the field loses its last letter to that inset.
constexpr int kLabelInset = 10;

int FieldWidth(const QComboBox* box, int width)
{
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.rect = QRect(0, 0, width, std::max(box->height(), box->fontMetrics().height() + 6));
    return box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box).width();
}

// The least width at which the box's text field holds a text of `textWidth` pixels whole.
int WidthForText(const QComboBox* box, int textWidth)
{
    const int need = textWidth + kLabelInset;
    // The field is the box less its frame and arrow, which the style decides: grow until it fits.
    int width = need;
    for (int step = 0; step < 50 && FieldWidth(box, width) < need; ++step)
        width += std::max(1, need - FieldWidth(box, width));
    return width;
}
} // namespace

void FitComboToEntries(QComboBox* box, int least)
{
    if (box == nullptr)
        return;
    const QFontMetrics fm(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(box->itemText(i)));
    box->setMinimumWidth(std::max(least, widest > 0 ? WidthForText(box, widest) : least));
}

void WidenListToEntries(QComboBox* box)
{
    if (box == nullptr || box->view() == nullptr)
        return;
    const QFontMetrics fm(box->view()->font());
    // The entries are drawn inside the item's own margins, beside the list's frame.
    const int extra = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box) + 2 * box->view()->frameWidth() +
                      2 * (box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, box) + 1) + kLabelInset;
    int width = box->view()->minimumWidth();
    for (int i = 0; i < box->count(); ++i)
        width = std::max(width, fm.horizontalAdvance(box->itemText(i)) + extra);
    box->view()->setMinimumWidth(width);
}

} // namespace tvlgui
