// Moving a window by its list's heading row, and the window menu the heading row opens.
#include "FrontEnd/Zari/frames/HeaderMove.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "platform/ui/ResourceText.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace tvl::frames {

// Filters the mouse events of the header's viewport: a right press records the starting state,
// moves shift the frame, and the release ends the drag or pops up a freshly built menu. The
// derived class fills the top of that menu and the window items follow. Every pick comes back
// through Run, which sends it to the frame or to the callback.
CHeaderMove::CHeaderMove(CBaseFrame& frame, QHeaderView& header, std::function<void(unsigned)> run)
    : QObject(header.viewport()), m_Frame(frame), m_Header(header), m_pViewport(header.viewport()),
      m_Run(std::move(run))
{
    // A child of the viewport, so it goes with the viewport and never hears of a header being destroyed.
    m_pViewport->installEventFilter(this);
}

QString CHeaderMove::MenuText(unsigned id, const char* fallback)
{
    const std::string t = LoadResString(id);
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

void CHeaderMove::Run(unsigned command)
{
    // The whole numeric range from SC_SIZE to SC_RESTORE belongs to the frame, so a command of the
    // window's own numbered inside it would never reach m_Run.
    if (command == CBaseFrame::ID_CLOSE_WINDOW || (command >= CBaseFrame::SC_SIZE && command <= CBaseFrame::SC_RESTORE))
        m_Frame.OnFrameCommand(command);
    else if (m_Run)
        m_Run(command);
}

QMenu* CHeaderMove::BuildMenu()
{
    auto* menu = new QMenu(&m_Frame);
    FillOwn(*menu);
    AddWindowItems(*menu);
    return menu;
}

QAction* CHeaderMove::AddCommand(QMenu& to, unsigned text, const char* fallback, unsigned command)
{
    QAction* a = to.addAction(MenuText(text, fallback));
    a->setProperty("cmdId", command);
    // With this object as the connection's context, picks stop arriving once it is destroyed, even
    // if the menu is still there.
    connect(a, &QAction::triggered, this, [this, command] { Run(command); });
    return a;
}

void CHeaderMove::AddWindowItems(QMenu& menu)
{
    menu.addSeparator();
    QMenu* win = menu.addMenu(MenuText(2615, "Window"));
    const bool minimised = m_Frame.isMinimized(), maximised = m_Frame.isMaximized();
    AddCommand(*win, 2607, "Restore", CBaseFrame::SC_RESTORE)->setEnabled(minimised || maximised);
    AddCommand(*win, 2608, "Move", CBaseFrame::SC_MOVE)->setEnabled(!minimised && !maximised);
    AddCommand(*win, 2609, "Size", CBaseFrame::SC_SIZE)->setEnabled(!minimised && !maximised);
    AddCommand(*win, 2610, "Minimize", CBaseFrame::SC_MINIMIZE)->setEnabled(!minimised);
    AddCommand(*win, 2611, "Maximize", CBaseFrame::SC_MAXIMIZE)->setEnabled(!maximised);
    win->addSeparator();
    AddCommand(*win, 2612, "Close", CBaseFrame::SC_CLOSE);
    menu.addSeparator();
    AddCommand(menu, 2616, "Close Window", CBaseFrame::ID_CLOSE_WINDOW);
    AddCommand(menu, 2617, "Exit", kAppExit);
}

bool CHeaderMove::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_pViewport)
        return false;
    const QEvent::Type t = e->type();
    if (t == QEvent::ContextMenu)
        return m_bEatContextMenu;
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return false;
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint global = m->globalPosition().toPoint();
    if (t == QEvent::MouseButtonPress && m->button() == Qt::RightButton) {
        m_bDrag = true;
        m_nPressed = m_Header.logicalIndexAt(m->position().toPoint());
        // Both corners count as inside: a press at (100, 50) covers x 97 to 103 and y 47 to 53.
        m_Still = QRect(global - QPoint(3, 3), global + QPoint(3, 3));
        // Measured from the outer frame corner, which is also what move() places, so the window
        // doesn't jump: a press at (500, 300) on a frame at (450, 280) gives (50, 20), and a
        // pointer at (520, 310) puts the frame at (470, 290).
        m_Offset = global - m_Frame.frameGeometry().topLeft();
        // The grab keeps moves and the release coming here after the pointer has left the heading
        // row.
        m_pViewport->grabMouse();
        return true;
    }
    if (t == QEvent::MouseMove && m_bDrag) {
        if (!m_Still.contains(global))
            m_Frame.move(global - m_Offset);
        return true;
    }
    if (t == QEvent::MouseButtonRelease && m->button() == Qt::RightButton && m_bDrag) {
        m_bDrag = false;
        m_pViewport->releaseMouse();
        // Only the release position counts, not the path: a drag that comes back into the square
        // leaves the window where it last moved and still opens the menu.
        if (m_Still.contains(global)) {
            QMenu* menu = BuildMenu();
            // popup() returns at once, so the menu has to outlive this call and delete itself on
            // closing.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(global);
        }
        return true;
    }
    return false;
}

} // namespace tvl::frames
