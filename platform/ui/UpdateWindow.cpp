// The at-once repaint: the toolkit's posted layout and update requests, delivered now.
#include "platform/ui/UpdateWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

void UpdateWindowNow(QWidget* w)
{
    if (!w || !w->isVisible())
        return;
    // A layout waiting to run would move what the paint draws: it goes first, as the event loop
    // would run it before the paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(w->window(), QEvent::UpdateRequest);
}
