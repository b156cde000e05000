// A right-button drag on a market window's heading row moves the whole window; a release within
// 3 pixels of the press opens the window menu instead (view items, frame items, the window's
// system commands, close and exit).
#pragma once
#include "FrontEnd/Zari/frames/HeaderMove.h"

#include <functional>
#include <vector>

namespace tvl::marketinfo {

struct MenuItem {
    unsigned text; // language text id
    const char* fallback;
    unsigned command;
};

class CHeaderDrag : public frames::CHeaderMove {
    Q_OBJECT
public:
    // Commands the frame's own window commands do not take (its menu bar, settings, exit) go to run.
    CHeaderDrag(CBaseFrame& frame, QHeaderView& header, std::vector<MenuItem> viewItems,
                std::function<void(unsigned)> run);

    // When set, the window's own submenus in place of the view and frame ones.
    std::function<void(QMenu&)> FillSections;

protected:
    void FillOwn(QMenu& menu) override;

private:
    std::vector<MenuItem> m_View;
};

} // namespace tvl::marketinfo
