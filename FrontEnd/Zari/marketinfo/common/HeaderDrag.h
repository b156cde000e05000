// A right-button drag on a market window's heading row moves the whole window; a release within
// 3 pixels of the press opens the window menu instead (view items, frame items, the window's
// system commands, close and exit).
#pragma once
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>
#include <utility>
#include <vector>

class CBaseFrame;
class QHeaderView;
class QAction;
class QMenu;
class QWidget;

namespace tvl::marketinfo {

struct MenuItem {
    unsigned text; // language text id
    const char* fallback;
    unsigned command;
};

class CHeaderDrag : public QObject {
    Q_OBJECT
public:
    // Commands the frame's own window commands do not take (its menu bar, settings, exit) go to run.
    CHeaderDrag(CBaseFrame& frame, QHeaderView& header, std::vector<MenuItem> viewItems,
                std::function<void(unsigned)> run);

    // The menu as the release opens it (built anew each time; the caller owns it).
    QMenu* BuildMenu();
    bool Dragging() const { return m_bDrag; }
    // When set, the window's own submenus in place of the view and frame ones.
    std::function<void(QMenu&)> FillSections;
    // The window submenu, close and exit, after a separator.
    void AddWindowItems(QMenu& menu);
    // The column (logical index) of the last right-button press, -1 before any.
    int PressedSection() const { return m_nPressed; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Run(unsigned command);
    QAction* Add(QMenu& to, unsigned text, const char* fallback, unsigned command);

    CBaseFrame& m_Frame;
    QHeaderView& m_Header;
    QWidget* m_pViewport;
    std::vector<MenuItem> m_View;
    std::function<void(unsigned)> m_Run;
    bool m_bDrag = false;
    QRect m_Still;
    QPoint m_Offset;
    int m_nPressed = -1;
};

} // namespace tvl::marketinfo
