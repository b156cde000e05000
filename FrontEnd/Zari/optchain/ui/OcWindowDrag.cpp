// The right-button window drag of the options chain window: the frame keeps the press offset and
// its size while it follows the cursor.
#include "FrontEnd/Zari/optchain/ui/OcWindowDrag.h"

#include <QWidget>

namespace tvl::optchain {

void COcWindowDrag::Press(QWidget* grabber, const QPoint& global)
{
    if (!grabber)
        return;
    m_pGrabber = grabber;
    m_Still = QRect(global - QPoint(3, 3), global + QPoint(3, 3));
    m_Offset = global - grabber->window()->frameGeometry().topLeft();
    grabber->grabMouse();
}

bool COcWindowDrag::Move(const QPoint& global)
{
    if (!m_pGrabber)
        return false;
    m_pGrabber->window()->move(global - m_Offset);
    return true;
}

bool COcWindowDrag::Release(const QPoint& global)
{
    if (!m_pGrabber)
        return false;
    m_pGrabber->releaseMouse();
    m_pGrabber = nullptr;
    return m_Still.contains(global);
}

} // namespace tvl::optchain
