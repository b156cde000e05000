// Control ids kept as a dynamic property of the widget and looked up breadth-first below a parent, so
// a control in a nested group box is found as readily as a direct child; a shown one before a hidden.
#include "platform/ui/CtrlId.h"

#include <QVariant>
#include <QWidget>
#include <deque>

namespace {
constexpr const char* kCtrlId = "ctrlId";
}

void SetCtrlId(QWidget* widget, int id) {
    if (widget)
        widget->setProperty(kCtrlId, id);
}

int GetCtrlId(const QWidget* widget) {
    if (!widget)
        return 0;
    QVariant value = widget->property(kCtrlId);
    bool ok = false;
    int id = value.toInt(&ok);
    return ok ? id : 0;
}

QWidget* FindCtrl(const QWidget* parent, int id) {
    if (!parent || id == 0)
        return nullptr;
    // Two forms of one window may carry the same ids (a plain and an extended order form, one of
    // them hidden): the control the trader can see wins over a hidden one found earlier.
    QWidget* hidden = nullptr;
    std::deque<const QObject*> pending{parent};
    while (!pending.empty()) {
        const QObject* current = pending.front();
        pending.pop_front();
        for (QObject* child : current->children()) {
            if (auto* widget = qobject_cast<QWidget*>(child); widget && GetCtrlId(widget) == id) {
                if (widget->isVisibleTo(parent))
                    return widget;
                if (!hidden)
                    hidden = widget;
            }
            pending.push_back(child);
        }
    }
    return hidden;
}
