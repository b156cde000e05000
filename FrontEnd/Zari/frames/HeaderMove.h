// A list's heading row standing in for its window's caption: a right-button drag moves the window,
// and a release within 3 pixels of the press opens the window menu (the window's own part first).
#pragma once
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class CBaseFrame;
class QAction;
class QHeaderView;
class QMenu;
class QWidget;

namespace tvl::frames {

class CHeaderMove : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned kAppExit = 57665;
    // The system commands and close go to the frame; every other pick of the menu (exit, the
    // window's own commands) goes to run.
    CHeaderMove(CBaseFrame& frame, QHeaderView& header, std::function<void(unsigned)> run);

    // The menu as a release opens it, built anew each time (the caller owns it).
    QMenu* BuildMenu();
    // The window submenu, close and exit, after a separator.
    void AddWindowItems(QMenu& menu);
    bool Dragging() const { return m_bDrag; }
    // The column (logical index) of the last right-button press, -1 before any.
    int PressedSection() const { return m_nPressed; }

protected:
    // The window's own part of the menu, above the window items.
    virtual void FillOwn(QMenu& menu) = 0;
    // An entry whose pick runs command, carrying it as "cmdId".
    QAction* AddCommand(QMenu& to, unsigned text, const char* fallback, unsigned command);
    static QString MenuText(unsigned id, const char* fallback);
    // Whether the viewport's context-menu event is swallowed (the release opens the menu instead).
    void SetEatContextMenu(bool eat) { m_bEatContextMenu = eat; }
    CBaseFrame& Frame() const { return m_Frame; }
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Run(unsigned command);

    CBaseFrame& m_Frame;
    QHeaderView& m_Header;
    QWidget* m_pViewport;
    std::function<void(unsigned)> m_Run;
    bool m_bEatContextMenu = false;
    bool m_bDrag = false;
    QRect m_Still;
    QPoint m_Offset;
    int m_nPressed = -1;
};

} // namespace tvl::frames
