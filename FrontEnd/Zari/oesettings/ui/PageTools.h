// Small helpers of the settings pages and hotkey dialogs: controls made with their ids, language
// texts as QStrings, and the warning box that focuses the control at fault.
#pragma once
#include <QString>
#include <string>

class QWidget;

QString Res(int id);
QString Q(const std::string& s);
std::string S(const QString& s);
// Gives a control its id and returns it.
template <class W>
W* WithId(W* w, int id);
// A warning box (text and caption by id, or a fixed text) that then focuses the control.
void WarnAndFocus(QWidget* owner, const std::string& text, int captionId, int focusCtrl);

#include "platform/ui/CtrlId.h"
template <class W>
W* WithId(W* w, int id)
{
    SetCtrlId(w, id);
    return w;
}
