// The utility windows' shared frame: keys applied and stored, saving and closing, hotkeys, the
// popup and the right-button drag.
#include "FrontEnd/Zari/utilityframe/ui/UtilityFrame.h"

#include "FrontEnd/Zari/frames/WindowMenu.h"
#include "FrontEnd/Zari/oesettings/core/ActionHotKey.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "platform/ui/ResourceText.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>

namespace tvl::maintenance {

namespace {
// Gives utility windows their common behaviour on top of hooks the derived window supplies: its
// keys, its menus and how keys are written. Frame state flows from the keys to the window in
// ApplyFrameKeys and back in StoreFrame, which has to run before the keys are saved. Two flags
// shared by the closing methods decide whether closeEvent still saves the frame. The right-button
// drag is a separate event filter that moves the window or calls back for the popup.
QString Res(unsigned id) { return QString::fromStdString(::LoadResString(id)); }
} // namespace

// The window is also the QObject parent, so the filter is deleted with it.
CRightDrag::CRightDrag(QWidget* window, std::function<void(const QPoint&)> popup)
    : QObject(window), m_pWindow(window), m_Popup(std::move(popup)) {}

void CRightDrag::Watch(QWidget* w) { w->installEventFilter(this); }

bool CRightDrag::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, e);
    auto* m = static_cast<QMouseEvent*>(e);
    const QPoint global = m->globalPosition().toPoint();
    if (t == QEvent::MouseButtonPress && m->button() == Qt::RightButton) {
        m_bDrag = true;
        // Both corners belong to the rectangle: a press at x 100 treats 97 to 103 as not moved.
        m_Still = QRect(global - QPoint(3, 3), global + QPoint(3, 3));
        // Measured from the frame's corner, which is what move() sets, so the window does not jump
        // when the drag starts.
        m_Offset = global - m_pWindow->frameGeometry().topLeft();
        return true;
    }
    if (t == QEvent::MouseMove && m_bDrag) {
        if (!m_Still.contains(global))
            m_pWindow->move(global - m_Offset);
        return true;
    }
    if (t == QEvent::MouseButtonRelease && m->button() == Qt::RightButton && m_bDrag) {
        m_bDrag = false;
        // The release point alone decides: a drag that comes back into the square also opens the
        // popup.
        if (m_Still.contains(global) && m_Popup)
            m_Popup(global);
        return true;
    }
    return QObject::eventFilter(watched, e);
}

bool CUtilityFrame::ApplyFrameKeys(const FrameKeys& keys) {
    // Flags are switched on here but not off. Changing a window flag hides a visible window in Qt,
    // so it has to be shown afterwards.
    if (!keys.title)
        setWindowFlag(Qt::FramelessWindowHint, true);
    if (keys.topmost)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (!keys.windowPos)
        return false;
    // The frame's corner and the inner size, as StoreFrame keeps them.
    const FrameRect& r = *keys.windowPos;
    PlaceWindow({r.left, r.top, r.right, r.bottom}, true);
    return true;
}

void CUtilityFrame::StoreFrame() {
    FrameKeys& k = Keys();
    // isVisible is false once the window itself is hidden, so this must run before the window
    // closes. The menu state is not taken here; SetMenuBar keeps it.
    k.status = statusBar() && statusBar()->isVisible();
    k.title = !windowFlags().testFlag(Qt::FramelessWindowHint);
    k.topmost = windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? 1 : 0;
    // A minimised or maximised window keeps the place stored before.
    if (!isMinimized() && !isMaximized()) {
        const tvl::frames::WindowPlace g = WindowPlaceNow();
        k.windowPos = FrameRect{g.left, g.top, g.right, g.bottom};
        StorePlaceExtras();
    }
}

void CUtilityFrame::RouteHotKeys(std::function<const CHotKeyTable*()> table, std::function<void(const CHotKeyRow&)> run) {
    // The table is fetched anew when a hotkey fires, so a replaced table is followed; a null table
    // or an unknown id runs nothing.
    new CHotKeyFilter(this, CHotKeyFilter::TableSource(table), [table, run](unsigned id) {
        if (const CHotKeyTable* t = table())
            if (const CHotKeyRow* row = FindActionHotKey(*t, id))
                run(*row);
    });
}

void CUtilityFrame::ShowPopup(const QPoint& global) {
    // The menu deletes itself when closed and the QPointer then turns null, so this meets a menu
    // that still exists. deleteLater leaves it alive until control is back in the event loop.
    if (m_pPopup)
        m_pPopup->deleteLater();
    m_pPopup = new QMenu(this);
    m_pPopup->setAttribute(Qt::WA_DeleteOnClose);
    QMenu* commands = m_pPopup->addMenu(Res(2613));
    m_pPopup->addSeparator();
    if (HasViewMenu()) {
        FillViewMenu(m_pPopup->addMenu(Res(3734)));
        m_pPopup->addSeparator();
    }
    QMenu* settings = m_pPopup->addMenu(Res(2614));
    FillMenus(commands, settings);
    m_pPopup->addSeparator();
    tvl::frames::AddBaseWindowMenu(m_pPopup->addMenu(Res(2615)), this);
    m_pPopup->addSeparator();
    connect(m_pPopup->addAction(Res(2616)), &QAction::triggered, this, [this] { close(); });
    connect(m_pPopup->addAction(Res(2617)), &QAction::triggered, this, [this] { RunMainCommand(57665); });
    m_pPopup->popup(global);
}

void CUtilityFrame::SetMenuBar(bool shown) {
    Keys().menu = shown;
    QMenuBar* bar = menuBar();
    // Emptied before refilling, so a repeated call does not double the menus.
    bar->clear();
    if (shown) {
        QMenu* commands = bar->addMenu(Res(2613).isEmpty() ? tr("&Commands") : Res(2613));
        if (HasViewMenu())
            FillViewMenu(bar->addMenu(Res(3734).isEmpty() ? tr("&View") : Res(3734)));
        QMenu* settings = bar->addMenu(Res(2614).isEmpty() ? tr("&Settings") : Res(2614));
        FillMenus(commands, settings);
    }
    bar->setVisible(shown);
}

void CUtilityFrame::SaveSettings(int) {
    StoreFrame();
    SaveAllKeys();
}

void CUtilityFrame::CloseWindow() {
    // Cleared before close(), which runs closeEvent at once and would otherwise save the frame.
    m_bSaveOnClose = false;
    close();
}

void CUtilityFrame::SaveAndClose(int) {
    m_bFrameSaved = true;
    // Current state goes into the keys first, then the keys to storage; the flag set above keeps
    // closeEvent from doing both again.
    StoreFrame();
    SaveFrameKeys();
    m_bSaveOnClose = false;
    close();
}

void CUtilityFrame::closeEvent(QCloseEvent* e) {
    // The user's close keeps the frame's place and bars; the window's options only when confirmed.
    if (!m_bFrameSaved && m_bSaveOnClose) {
        StoreFrame();
        SaveFrameKeys();
    }
    // A further close event finds this set and does not save a second time.
    m_bFrameSaved = true;
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::maintenance
