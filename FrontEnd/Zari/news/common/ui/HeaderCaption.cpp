// Moving a window by its list's heading row, and the window menu the heading row opens.
#include "FrontEnd/Zari/news/common/ui/HeaderCaption.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "platform/ui/ResourceText.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace tvl::news {

namespace {

QString CaptionMenuText(unsigned id, const char* fallback)
{
    const std::string t = LoadResString(id);
    return QString::fromStdString(t.empty() ? std::string(fallback) : t);
}

} // namespace

CHeaderCaption::CHeaderCaption(CBaseFrame& frame, QHeaderView& header, std::function<std::vector<QMenu*>()> menus,
                               std::function<void()> exit)
    : QObject(header.viewport()), m_Frame(frame), m_pViewport(header.viewport()), m_Menus(std::move(menus)),
      m_Exit(std::move(exit))
{
    // A child of the viewport: it goes with the viewport and never outlives it.
    m_pViewport->installEventFilter(this);
}

void CHeaderCaption::Run(unsigned command)
{
    if (command == kAppExit) {
        if (m_Exit)
            m_Exit();
        return;
    }
    m_Frame.OnFrameCommand(command);
}

QMenu* CHeaderCaption::BuildMenu()
{
    auto* menu = new QMenu(&m_Frame);
    const auto add = [&](QMenu* to, unsigned text, const char* fallback, unsigned command) {
        QAction* a = to->addAction(CaptionMenuText(text, fallback));
        a->setProperty("cmdId", command);
        connect(a, &QAction::triggered, this, [this, command] { Run(command); });
        return a;
    };
    // The window's own menus stay the window's: the popup only shows them, so they work with the
    // menu bar hidden too.
    for (QMenu* own : m_Menus ? m_Menus() : std::vector<QMenu*>{}) {
        menu->addMenu(own);
        menu->addSeparator();
    }
    QMenu* win = menu->addMenu(CaptionMenuText(2615, "Window"));
    const bool minimised = m_Frame.isMinimized(), maximised = m_Frame.isMaximized();
    add(win, 2607, "Restore", CBaseFrame::SC_RESTORE)->setEnabled(minimised || maximised);
    add(win, 2608, "Move", CBaseFrame::SC_MOVE)->setEnabled(!minimised && !maximised);
    add(win, 2609, "Size", CBaseFrame::SC_SIZE)->setEnabled(!minimised && !maximised);
    add(win, 2610, "Minimize", CBaseFrame::SC_MINIMIZE)->setEnabled(!minimised);
    add(win, 2611, "Maximize", CBaseFrame::SC_MAXIMIZE)->setEnabled(!maximised);
    win->addSeparator();
    add(win, 2612, "Close", CBaseFrame::SC_CLOSE);
    menu->addSeparator();
    add(menu, 2616, "Close Window", CBaseFrame::ID_CLOSE_WINDOW);
    add(menu, 2617, "Exit", kAppExit);
    return menu;
}

bool CHeaderCaption::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_pViewport)
        return false;
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
        t != QEvent::ContextMenu)
        return false;
    if (t == QEvent::ContextMenu)
        return true; // the release opens the menu
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint global = m->globalPosition().toPoint();
    if (t == QEvent::MouseButtonPress && m->button() == Qt::RightButton) {
        m_bDrag = true;
        m_Still = QRect(global - QPoint(3, 3), global + QPoint(3, 3));
        m_Offset = global - m_Frame.frameGeometry().topLeft();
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
        if (m_Still.contains(global)) {
            QMenu* menu = BuildMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(global);
        }
        return true;
    }
    return false;
}

} // namespace tvl::news
