// What both order forms do with their own keys, drags and drops: Enter on the focused Send button
// presses it, Backspace empties the symbol field, a drag out of it carries the symbol ("1=SYM~");
// and the up-down arrows beside their quantity and price fields.
#pragma once
#include <QPoint>
#include <functional>

class QComboBox;
class QEvent;
class QObject;
class QPushButton;
class QWidget;

namespace l1ui {

struct CL1SymbolDrag {
    QPoint From;
    bool Armed = false;
};

// Installs the form's filter on the Send button and the symbol's edit, and shows each combo's full
// text as its tooltip (at most 79 characters).
void WatchFormControls(QObject* filter, QPushButton* send, QComboBox* symbol);
void FollowTextInTip(QComboBox* combo);

// An up-down control of two small arrows with the control id: each press (repeated while held)
// steps by 1 up or -1 down.
QWidget* MakeSpinArrows(QWidget* parent, int id, const std::function<void(int direction)>& step);

// The form's filter step; true when the event is used up. `source` starts the drag.
bool HandleFormEvent(QObject* watched, QEvent* event, QPushButton* send, QComboBox* symbol, CL1SymbolDrag& drag,
                     QWidget* source);

} // namespace l1ui
