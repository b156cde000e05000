// Small builders shared by the order windows of this folder: user texts from the language library
// and widgets that carry their control id, so every dialog makes its controls the same way.
#pragma once
#include <QString>
#include <QWidget>
#include <string>

#include "gui/format/ResText.h"
#include "platform/ui/CtrlId.h"

namespace l1ui {
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline QString Res(int id, const char* english) { return Q(GuiResText(id, english)); }
template <class W>
W* Id(W* w, int id)
{
    SetCtrlId(w, id);
    return w;
}
template <class T>
T* Ctrl(QWidget* parent, int id)
{
    return Id(new T(parent), id);
}
// The widget that takes the focus for a field: the end of its focus proxies (a price edit's combo).
inline QWidget* FocusTakerOf(QWidget* w)
{
    for (int i = 0; w && w->focusProxy() && i < 8; ++i)
        w = w->focusProxy();
    return w;
}
// Where a field stands in the Tab walk: the outermost widget that hands its focus to the same
// taker (a price edit's spin box), placed whole with its parts; placed by an inner part, the
// compound's other parts and the fields after it dropped out of the walk.
inline QWidget* TabPlaceOf(QWidget* w)
{
    QWidget* taker = FocusTakerOf(w);
    QWidget* place = taker;
    while (place && place->parentWidget() && place->parentWidget()->focusProxy() &&
           FocusTakerOf(place->parentWidget()) == taker)
        place = place->parentWidget();
    return place;
}
// Makes the field a tab stop or not (a click still focuses it) and places it after `previous`.
inline void PlaceTabStop(QWidget* previous, QWidget* field, bool tabStop)
{
    QWidget* place = TabPlaceOf(field);
    const Qt::FocusPolicy policy = tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    FocusTakerOf(field)->setFocusPolicy(policy);
    place->setFocusPolicy(policy);
    if (previous)
        QWidget::setTabOrder(TabPlaceOf(previous), place);
}
} // namespace l1ui
