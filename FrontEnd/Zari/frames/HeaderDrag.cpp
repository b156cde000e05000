// The market windows' heading-row menu: their view items and the menu bar switch above the
// window items.
#include "FrontEnd/Zari/frames/HeaderDrag.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace tvl::marketinfo {

CHeaderDrag::CHeaderDrag(CBaseFrame& frame, QHeaderView& header, std::vector<MenuItem> viewItems,
                         std::function<void(unsigned)> run)
    : CHeaderMove(frame, header, std::move(run)), m_View(std::move(viewItems))
{
}

void CHeaderDrag::FillOwn(QMenu& menu)
{
    if (FillSections) {
        FillSections(menu);
        return;
    }
    QMenu* view = menu.addMenu(MenuText(2613, "View"));
    for (const MenuItem& i : m_View)
        AddCommand(*view, i.text, i.fallback, i.command);
    menu.addSeparator();
    QMenu* frame = menu.addMenu(MenuText(2614, "Frame"));
    QAction* bar = AddCommand(*frame, 32804, "Menu Bar", 32804);
    bar->setCheckable(true);
    bar->setChecked(!Frame().menuBar()->isHidden());
}

} // namespace tvl::marketinfo
