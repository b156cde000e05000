// A desk pane's heading row as the window's caption: a right drag moves the desk window, a right
// click opens the window menu with the window's commands, the pane's filter commands and settings.
#pragma once
#include "FrontEnd/Zari/frames/HeaderMove.h"

#include <functional>
#include <vector>

class CDeskFilterOwner;
class CDeskFrame;

class CDeskHeaderMenu : public tvl::frames::CHeaderMove {
    Q_OBJECT
public:
    // The heading menu of a pane with a column filter: the window's menu-bar menus; the filter
    // commands (32846 to 33184) tested and run by the pane, the others run by the window; the
    // pressed heading told to the filter's owner first.
    static CDeskHeaderMenu* ForFilteredPane(CDeskFrame& frame, QHeaderView& header, CDeskFilterOwner& owner,
                                            std::function<bool(unsigned)> enabled,
                                            std::function<void(unsigned)> runFilter);

    // menus: the window's Commands and Settings menus; enabled: the pane's test of a filter command.
    CDeskHeaderMenu(CBaseFrame& frame, QHeaderView& header, std::function<std::vector<QMenu*>()> menus,
                    std::function<bool(unsigned)> enabled, std::function<void(unsigned)> run);

protected:
    void FillOwn(QMenu& menu) override;

private:
    std::function<std::vector<QMenu*>()> m_Menus;
    std::function<bool(unsigned)> m_Enabled;
};
