// A list's heading row standing in for its window's caption: a right-button drag moves the window,
// and a release where it was pressed opens the window menu (its menus, system commands, close, exit).
#pragma once
#include "FrontEnd/Zari/frames/HeaderMove.h"

#include <functional>
#include <vector>

namespace tvl::news {

class CHeaderCaption : public frames::CHeaderMove {
    Q_OBJECT
public:
    // menus: the window's own menus, each offered as a submenu under its own title. Exit goes to
    // exit; the system commands and close go to the frame.
    CHeaderCaption(CBaseFrame& frame, QHeaderView& header, std::function<std::vector<QMenu*>()> menus,
                   std::function<void()> exit);
    // A window's Commands and Settings menus, made before its caption.
    CHeaderCaption(CBaseFrame& frame, QHeaderView& header, QMenu* commands, QMenu* settings, std::function<void()> exit)
        : CHeaderCaption(frame, header, [commands, settings] { return std::vector<QMenu*>{commands, settings}; },
                         std::move(exit))
    {
    }

protected:
    void FillOwn(QMenu& menu) override;

private:
    std::function<std::vector<QMenu*>()> m_Menus;
};

} // namespace tvl::news
