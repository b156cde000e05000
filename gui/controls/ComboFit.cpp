// Least widths of combo boxes from their entries, measured through the style that draws them.
#include "gui/controls/ComboFit.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

#include "gui/skin/ComboPopups.h"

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

int WidestEntry(const QComboBox* box)
{
    const QFontMetrics fm(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(box->itemText(i)));
    return widest;
}
} // namespace

void FitComboToEntries(QComboBox* box, int least)
{
    if (box == nullptr)
        return;
    const int widest = WidestEntry(box);
    box->setMinimumWidth(std::max(least, widest > 0 ? WidthForText(box, widest) : least));
}

void KeepLongestItemReadable(QComboBox* box)
{
    if (box == nullptr)
        return;
    box->ensurePolished();
    // Room kept for texts to come, counted as the box itself counts it.
    const int contents = box->minimumContentsLength() * box->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    box->setMinimumWidth(WidthForText(box, std::max(WidestEntry(box), contents)));
}

int ComboTextRoom(const QComboBox* box) { return FieldWidth(box, box->width()); }

namespace {
// Widens the box's built list over texts as well as its entries.
void WidenBuiltList(QComboBox* box, const QStringList& texts)
{
    QAbstractItemView* view = box->view();
    const QFontMetrics fm(view->font());
    // The entries are drawn inside the item's own margins, beside the list's frame.
    const int extra = box->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box) + 2 * view->frameWidth() +
                      2 * (box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, box) + 1) + kLabelInset;
    int width = view->minimumWidth();
    for (const QString& text : texts)
        width = std::max(width, fm.horizontalAdvance(text) + extra);
    for (int i = 0; i < box->count(); ++i)
        width = std::max(width, fm.horizontalAdvance(box->itemText(i)) + extra);
    view->setMinimumWidth(width);
}

// The entries a box's list is to be widened over while the list is not built: building it costs a
// styled pop-up window most boxes never open. The widening is done when the list is polished, which
// is before it is first laid out and shown.
class CPendingListWidth : public QObject
{
public:
    explicit CPendingListWidth(QComboBox* box) : QObject(box), box_(box)
    {
        setObjectName(QLatin1String(kName));
        box->installEventFilter(this);
    }

    QStringList texts;

    // By its name: the class has no meta-object of its own to be found by.
    static CPendingListWidth* Of(QComboBox* box)
    {
        return static_cast<CPendingListWidth*>(box->findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly));
    }

    // Widens the built list over the texts kept, and is done.
    void Apply()
    {
        box_->removeEventFilter(this);
        const QStringList kept = std::move(texts);
        setParent(nullptr);
        deleteLater();
        WidenBuiltList(box_, kept);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::ChildPolished) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow())
                Apply();
        }
        return false;
    }

private:
    static constexpr char kName[] = "tvlPendingListWidth";
    QComboBox* box_;
};
} // namespace

void WidenListToEntries(QComboBox* box)
{
    if (box == nullptr)
        return;
    CPendingListWidth* pending = CPendingListWidth::Of(box);
    if (HasPopupList(box)) {
        if (pending != nullptr)
            pending->Apply();
        WidenBuiltList(box, {});
        return;
    }
    if (pending == nullptr)
        pending = new CPendingListWidth(box);
    for (int i = 0; i < box->count(); ++i)
        if (!pending->texts.contains(box->itemText(i)))
            pending->texts.append(box->itemText(i));
}

} // namespace tvlgui
