// Control ids on widgets: each control of a dialog carries the numeric id the system gives it
// (property "ctrlId"), so code and tests find controls by id rather than by text or position.
#pragma once

class QWidget;

void SetCtrlId(QWidget* widget, int id);
// The widget's control id; 0 when it has none.
int GetCtrlId(const QWidget* widget);
// The first widget below `parent` (children, then their children, in creation order) with the id;
// null when there is none.
QWidget* FindCtrl(const QWidget* parent, int id);

template <class T>
T* FindCtrlAs(const QWidget* parent, int id) {
    return dynamic_cast<T*>(FindCtrl(parent, id));
}
