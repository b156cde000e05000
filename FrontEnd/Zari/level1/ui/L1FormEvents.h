// What both order forms do with their own keys, drags and drops: Enter on the focused Send button
// presses it, Backspace empties the symbol field, a drag out of it carries the symbol ("1=SYM~").
#pragma once
#include <QPoint>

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

// The form's filter step; true when the event is used up. `source` starts the drag.
bool HandleFormEvent(QObject* watched, QEvent* event, QPushButton* send, QComboBox* symbol, CL1SymbolDrag& drag,
                     QWidget* source);

} // namespace l1ui
