// The desk heading's window menu: Commands, the filter submenu, Settings, then the window items.
#include "FrontEnd/Zari/desk/ui/DeskHeaderMenu.h"

#include "FrontEnd/Zari/desk/ui/DeskFilterOwner.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"

#include <QMenu>
#include <QMenuBar>

#include <memory>

// Adds a pane's own entries to its heading menu and routes the picked commands. FillOwn asks for
// the window's menus each time it runs, puts the first above the filter submenu and the second
// below it, and greys filter items by the pane's test. ForFilteredPane supplies the three
// callbacks; its test and run callbacks both store the pressed heading in the filter owner before
// they pass the id on.
CDeskHeaderMenu::CDeskHeaderMenu(CBaseFrame& frame, QHeaderView& header, std::function<std::vector<QMenu*>()> menus,
                                 std::function<bool(unsigned)> enabled, std::function<void(unsigned)> run)
    : CHeaderMove(frame, header, std::move(run)), m_Menus(std::move(menus)), m_Enabled(std::move(enabled))
{
    SetEatContextMenu(true);
}

void CDeskHeaderMenu::FillOwn(QMenu& menu)
{
    const std::vector<QMenu*> own = m_Menus ? m_Menus() : std::vector<QMenu*>{};
    if (!own.empty())
        menu.addMenu(own.front());
    menu.addSeparator();
    QMenu* filter = menu.addMenu(MenuText(3804, "Filter"));
    const auto add = [&](unsigned text, const char* fallback, unsigned id) {
        // Without a test callback each filter item stays enabled.
        AddCommand(*filter, text, fallback, id)->setEnabled(!m_Enabled || m_Enabled(id));
    };
    add(3997, "Edit Column Filter...", 32846);
    add(3998, "Remove Column Filter", 32847);
    add(7437, "Clear Filter", 33177);
    filter->addSeparator();
    add(7438, "Open Filter...", 33182);
    add(7439, "Save Filter", 33183);
    add(7440, "Save Filter As...", 33184);
    // A third or later menu is left out, and with fewer than two there is no closing separator
    // either.
    if (own.size() > 1) {
        menu.addSeparator();
        menu.addMenu(own[1]);
    }
}

CDeskHeaderMenu* CDeskHeaderMenu::ForFilteredPane(CDeskFrame& frame, QHeaderView& header, CDeskFilterOwner& owner,
                                                  std::function<bool(unsigned)> enabled,
                                                  std::function<void(unsigned)> runFilter)
{
    constexpr unsigned kFirstFilter = 32846, kLastFilter = 33184;
    // The callbacks are built before the menu exists, so they share this holder, which is filled
    // right after construction. Both dereference it, so neither may run before that assignment.
    auto self = std::make_shared<CDeskHeaderMenu*>(nullptr);
    auto* menu = new CDeskHeaderMenu(
        frame, header,
        [&frame] {
            std::vector<QMenu*> menus;
            for (QAction* a : frame.menuBar()->actions())
                if (a->menu())
                    menus.push_back(a->menu());
            return menus;
        },
        [self, &owner, enabled](unsigned id) {
            owner.ClickedColumn = (*self)->PressedSection();
            return enabled(id);
        },
        [self, &owner, &frame, runFilter](unsigned id) {
            owner.ClickedColumn = (*self)->PressedSection();
            if (id >= kFirstFilter && id <= kLastFilter)
                runFilter(id);
            else
                frame.RunCommand(id);
        });
    *self = menu;
    return menu;
}
