// CUtilityFrame: the frame conventions the clock, the messenger and the account values window
// share: bars and place from their frame keys, saving them, the hotkeys, the popup and right drag.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/utilityframe/FrameKeys.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>

class CHotKeyRow;
class CHotKeyTable;
class QMenu;

namespace tvl::maintenance {

// Moves the window while the right button drags on a watched widget; a right click that did not
// move (3 pixels either way) opens the window's popup at the point instead.
class CRightDrag : public QObject {
public:
    CRightDrag(QWidget* window, std::function<void(const QPoint& global)> popup);
    void Watch(QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* m_pWindow;
    std::function<void(const QPoint&)> m_Popup;
    bool m_bDrag = false;
    QRect m_Still;
    QPoint m_Offset;
};

class CUtilityFrame : public CBaseFrame {
    Q_OBJECT
public:
    void CloseWindow() override;
    // The frame's keys alone, then closed without the close-time save.
    void SaveAndClose(int number) override;
    // Every key of the window.
    void SaveSettings(int arg) override;

    // The popup of the window: its Commands (View) and Settings menus, the window menu,
    // Close Window and Exit Application; built anew each time. The last one shown, or null.
    void ShowPopup(const QPoint& global);
    QMenu* ShownPopup() const { return m_pPopup; }
    // The menu bar (its Commands, View and Settings menus) shown or removed.
    void SetMenuBar(bool shown);

protected:
    virtual FrameKeys& Keys() = 0;
    virtual void FillMenus(QMenu* commands, QMenu* settings) = 0;
    // A window whose menu has a View menu (3734) between the two fills it here.
    virtual bool HasViewMenu() const { return false; }
    virtual void FillViewMenu(QMenu*) {}
    virtual void SaveFrameKeys() = 0;
    virtual void SaveAllKeys() = 0;
    // What the window keeps besides its place while it is neither minimised nor maximised.
    virtual void StorePlaceExtras() {}
    // A command of the main window (leaving the application, 57665).
    virtual void RunMainCommand(unsigned id) = 0;

    // Title bar and stacking from the keys; the place when they hold one (true then).
    bool ApplyFrameKeys(const FrameKeys& keys);
    // The bars, stacking and place as they are now, into the keys.
    void StoreFrame();
    // The station's hotkeys run their application-wide actions for this window.
    void RouteHotKeys(std::function<const CHotKeyTable*()> table, std::function<void(const CHotKeyRow&)> run);
    void closeEvent(QCloseEvent* e) override;

    bool m_bSaveOnClose = true;
    bool m_bFrameSaved = false;

private:
    QPointer<QMenu> m_pPopup;
};

} // namespace tvl::maintenance
