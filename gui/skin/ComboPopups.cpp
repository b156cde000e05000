// The drop-down lists of combo boxes left unbuilt until they are wanted.
#include "gui/skin/ComboPopups.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>

namespace tvlgui {

namespace {

// Set on a box at its first show.
constexpr char kShownOnce[] = "tvlComboShownOnce";

// A combo box passes a style change to its item delegate, and asking for the delegate builds the list.
// The list takes the style it is built under, and a box that has never been shown works its size out
// at its first show (under the default size policy), so such a box without a list only needs its
// layout told. Any other box takes the change as Qt gives it.
class CComboStyleChanges : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::StyleChange && type != QEvent::Show) || !watched->isWidgetType())
            return false;
        auto* box = qobject_cast<QComboBox*>(watched);
        if (box == nullptr)
            return false;
        if (type == QEvent::Show) {
            if (!box->property(kShownOnce).toBool())
                box->setProperty(kShownOnce, true);
            return false;
        }
        if (box->property(kShownOnce).toBool() || box->sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow ||
            HasPopupList(box))
            return false;
        box->updateGeometry();
        return true;
    }
};

} // namespace

bool HasPopupList(const QComboBox* box)
{
    if (box == nullptr)
        return false;
    // The list lives in a pop-up window that is the box's child; the box has no other child window.
    for (const QObject* child : box->children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow())
            return true;
    return false;
}

void SetComboEditable(QComboBox* box, bool editable)
{
    if (box == nullptr || box->isEditable() == editable)
        return;
    if (!editable || HasPopupList(box)) {
        box->setEditable(editable);
        return;
    }
    auto* edit = new QLineEdit(box);
    edit->setPalette(box->palette());
    SetComboLineEdit(box, edit);
}

void SetComboLineEdit(QComboBox* box, QLineEdit* edit)
{
    // What setEditable(true) does apart from the list's own settings, which the list takes when built.
    box->setLineEdit(edit);
    if (!box->testAttribute(Qt::WA_Resized))
        box->adjustSize();
}

void DeferComboPopupLists()
{
    // Owned by the application: a later application gets a filter of its own.
    static QPointer<CComboStyleChanges> filter;
    if (!filter.isNull() || QCoreApplication::instance() == nullptr)
        return;
    filter = new CComboStyleChanges(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

} // namespace tvlgui
