// The drag starts once the pressed mouse moved past the application's drag distance, so a plain
// click still places the caret in the box; the text goes out as plain (Unicode) text, for copying.
#include "FrontEnd/Zari/optoe/ui/OoeDragSource.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

namespace tvl::optoe {

COoeDragSource::COoeDragSource(QWidget* area, std::function<std::string()> payload)
    : QObject(area), m_pArea(area), m_Payload(std::move(payload))
{
    area->installEventFilter(this);
}

bool COoeDragSource::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_pArea)
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        m_bPressed = m->button() == Qt::LeftButton;
        m_Press = m->position().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_bPressed = false;
        return false;
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (!m_bPressed || !(m->buttons() & Qt::LeftButton) ||
            (m->position().toPoint() - m_Press).manhattanLength() < QApplication::startDragDistance())
            return false;
        m_bPressed = false;
        const std::string text = m_Payload();
        if (text.empty())
            return false;
        auto* drag = new QDrag(m_pArea);
        auto* data = new QMimeData;
        data->setText(QString::fromStdString(text));
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        return true;
    }
    default:
        return false;
    }
}

} // namespace tvl::optoe
