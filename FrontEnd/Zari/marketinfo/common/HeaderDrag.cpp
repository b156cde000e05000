// Moving a market window by its heading row, and the heading row's window menu.
#include "FrontEnd/Zari/marketinfo/common/HeaderDrag.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "platform/ui/ResourceText.h"

#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace tvl::marketinfo {

namespace {

// Watches the heading row's viewport for the right mouse button and turns a press, move and
// release into either a window move or a popup menu. The press records the column, a small still
// area and the grab offset; moves and the release are judged against these. Menu items carry a
// command number that goes through Run, which splits them between the frame and the window's
// callback.
QString MenuText(unsigned id, const char* fallback)
{
    const std::string t = LoadResString(id);
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

} // namespace

CHeaderDrag::CHeaderDrag(CBaseFrame& frame, QHeaderView& header, std::vector<MenuItem> viewItems,
                         std::function<void(unsigned)> run)
    : QObject(header.viewport()), m_Frame(frame), m_Header(header), m_pViewport(header.viewport()),
      m_View(std::move(viewItems)), m_Run(std::move(run))
{
    // A child of the viewport, so it goes with the viewport and never hears of a header being destroyed.
    m_pViewport->installEventFilter(this);
}

// Close Window and commands from SC_SIZE to SC_RESTORE, both included, go to the frame. The rest
// go to m_Run, and are dropped when it is empty.
void CHeaderDrag::Run(unsigned command)
{
    if (command == CBaseFrame::ID_CLOSE_WINDOW || (command >= CBaseFrame::SC_SIZE && command <= CBaseFrame::SC_RESTORE))
        m_Frame.OnFrameCommand(command);
    else if (m_Run)
        m_Run(command);
}

QMenu* CHeaderDrag::BuildMenu()
{
    auto* menu = new QMenu(&m_Frame);
    if (FillSections) {
        FillSections(*menu);
    } else {
        QMenu* view = menu->addMenu(MenuText(2613, "View"));
        for (const MenuItem& i : m_View)
            Add(*view, i.text, i.fallback, i.command);
        menu->addSeparator();
        QMenu* frame = menu->addMenu(MenuText(2614, "Frame"));
        QAction* bar = Add(*frame, 32804, "Menu Bar", 32804);
        bar->setCheckable(true);
        // isHidden tells whether the bar itself was hidden, so the tick does not depend on the
        // frame being on screen.
        bar->setChecked(!m_Frame.menuBar()->isHidden());
    }
    AddWindowItems(*menu);
    return menu;
}

QAction* CHeaderDrag::Add(QMenu& to, unsigned text, const char* fallback, unsigned command)
{
    QAction* a = to.addAction(MenuText(text, fallback));
    // Lets an action be found by its command number rather than its translated text.
    a->setProperty("cmdId", command);
    connect(a, &QAction::triggered, this, [this, command] { Run(command); });
    return a;
}

void CHeaderDrag::AddWindowItems(QMenu& menu)
{
    menu.addSeparator();
    QMenu* win = menu.addMenu(MenuText(2615, "Window"));
    // Read when the menu is built, so the enabled states fit only the window state of that moment.
    const bool minimised = m_Frame.isMinimized(), maximised = m_Frame.isMaximized();
    Add(*win, 2607, "Restore", CBaseFrame::SC_RESTORE)->setEnabled(minimised || maximised);
    Add(*win, 2608, "Move", CBaseFrame::SC_MOVE)->setEnabled(!minimised && !maximised);
    Add(*win, 2609, "Size", CBaseFrame::SC_SIZE)->setEnabled(!minimised && !maximised);
    Add(*win, 2610, "Minimize", CBaseFrame::SC_MINIMIZE)->setEnabled(!minimised);
    Add(*win, 2611, "Maximize", CBaseFrame::SC_MAXIMIZE)->setEnabled(!maximised);
    win->addSeparator();
    Add(*win, 2612, "Close", CBaseFrame::SC_CLOSE);
    menu.addSeparator();
    Add(menu, 2616, "Close Window", CBaseFrame::ID_CLOSE_WINDOW);
    Add(menu, 2617, "Exit", 57665);
}

bool CHeaderDrag::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_pViewport)
        return false;
    const QEvent::Type t = e->type();
    // Lets only mouse events through, which the cast below relies on.
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return false;
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint global = m->globalPosition().toPoint();
    if (e->type() == QEvent::MouseButtonPress && m->button() == Qt::RightButton) {
        m_bDrag = true;
        m_nPressed = m_Header.logicalIndexAt(m->position().toPoint());
        // Both corners are included: a press at (100, 100) makes 97 to 103 still on each axis.
        m_Still = QRect(global - QPoint(3, 3), global + QPoint(3, 3));
        // With the frame at (40, 60) and a press at (100, 100) the offset is (60, 40); a move to
        // (110, 100) puts the frame at (50, 60).
        m_Offset = global - m_Frame.frameGeometry().topLeft();
        // Keeps moves and the release coming here when the pointer leaves the heading row; the
        // release below must undo it.
        m_pViewport->grabMouse();
        return true;
    }
    if (e->type() == QEvent::MouseMove && m_bDrag) {
        if (!m_Still.contains(global))
            m_Frame.move(global - m_Offset);
        return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && m->button() == Qt::RightButton && m_bDrag) {
        m_bDrag = false;
        m_pViewport->releaseMouse();
        // Only the release point counts, so a drag that ends back in the still area opens the menu
        // too.
        if (m_Still.contains(global)) {
            QMenu* menu = BuildMenu();
            // popup returns at once, so the menu has to delete itself when it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(global);
        }
        return true;
    }
    return false;
}

} // namespace tvl::marketinfo
