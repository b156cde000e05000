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
} // namespace l1ui
