// The news lists' heading-row menu: the window's own menus, shown as they are, above the window
// items.
#include "FrontEnd/Zari/news/common/ui/HeaderCaption.h"

#include <QMenu>
#include <utility>

namespace tvl::news {

CHeaderCaption::CHeaderCaption(CBaseFrame& frame, QHeaderView& header, std::function<std::vector<QMenu*>()> menus,
                               std::function<void()> exit)
    : CHeaderMove(frame, header,
                  [exit = std::move(exit)](unsigned command) {
                      if (command == kAppExit && exit)
                          exit();
                  }),
      m_Menus(std::move(menus))
{
    // The release opens the menu, so the list's own context menu must not open as well.
    SetEatContextMenu(true);
}

void CHeaderCaption::FillOwn(QMenu& menu)
{
    // The window's own menus stay the window's: the popup only shows them, so they work with the
    // menu bar hidden too.
    bool first = true;
    for (QMenu* own : m_Menus ? m_Menus() : std::vector<QMenu*>{}) {
        if (!first)
            menu.addSeparator();
        menu.addMenu(own);
        first = false;
    }
}

} // namespace tvl::news
