// The platform's at-once repaint: what waits to be laid out and painted in a widget's window is
// done now, not when the event loop next gets to it.
#pragma once

class QWidget;

// Runs the layouts that wait, then paints the dirty parts of `w`'s window. Nothing for a hidden
// widget or none.
void UpdateWindowNow(QWidget* w);
