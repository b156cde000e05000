// Keys that transmit an order (the keypad's Enter, and Enter with Ctrl held), and raising or placing
// windows and points on the screen.
#pragma once
#include <QPoint>
#include <QRect>

class QKeyEvent;
class QWidget;

bool IsTransmitKey(const QKeyEvent* e);
bool IsAltTransmitKey(const QKeyEvent* e);
// Whether a modifier key (Qt::Key_Shift, Key_Control, Key_Alt, Key_Meta) is held right now; other
// keys cannot be asked for and give false.
bool IsKeyDown(int qtKey);
// A point of the widget's client area on the screen, and the 7-by-7 rectangle around it.
QPoint MakeScreenPoint(const QWidget* w, const QPoint& client);
QRect MakeScreenRect(const QWidget* w, const QPoint& client);
// Restores a minimised window and asks the window system to bring it to the front (it may refuse).
void ReallySetForegroundWindow(QWidget* w);
