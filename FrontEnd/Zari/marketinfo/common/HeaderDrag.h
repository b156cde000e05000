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

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Run(unsigned command);

    CBaseFrame& m_Frame;
    QHeaderView& m_Header;
    QWidget* m_pViewport;
    std::vector<MenuItem> m_View;
    std::function<void(unsigned)> m_Run;
    bool m_bDrag = false;
    QRect m_Still;
    QPoint m_Offset;
};

} // namespace tvl::marketinfo
