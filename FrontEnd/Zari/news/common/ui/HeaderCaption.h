// A list's heading row standing in for its window's caption: a right-button drag moves the window,
// and a release where it was pressed opens the window menu (its menus, system commands, close, exit).
#pragma once
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>
#include <vector>

class CBaseFrame;
class QHeaderView;
class QMenu;
class QWidget;

namespace tvl::news {

class CHeaderCaption : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned kAppExit = 57665;
    // menus: the window's own menus, each offered as a submenu under its own title. Exit goes to
    // exit; the system commands and close go to the frame.
    CHeaderCaption(CBaseFrame& frame, QHeaderView& header, std::function<std::vector<QMenu*>()> menus,
                   std::function<void()> exit);

    // The menu as a release opens it, built anew each time (the caller owns it).
    QMenu* BuildMenu();
    bool Dragging() const { return m_bDrag; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Run(unsigned command);

    CBaseFrame& m_Frame;
    QWidget* m_pViewport;
    std::function<std::vector<QMenu*>()> m_Menus;
    std::function<void()> m_Exit;
    bool m_bDrag = false;
    QRect m_Still;
    QPoint m_Offset;
};

} // namespace tvl::news
