// A copy drag carrying plain text; the drag owns its data and the source owns the drag.
#include "gui/controls/TextDrag.h"

#include <QDrag>
#include <QMimeData>
#include <QWidget>

void StartTextDrag(QWidget& source, const std::string& text)
{
    if (text.empty())
        return;
    auto* drag = new QDrag(&source);
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(text));
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}
