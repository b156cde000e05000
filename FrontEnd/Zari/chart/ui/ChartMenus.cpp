// Menus of the chart window: built once from their entries, their states read when opened.
#include "FrontEnd/Zari/chart/ui/ChartMenus.h"

#include <QAction>
#include <QMenu>

#include <memory>

namespace tvl::chart {

namespace {
// Turns a flat list of menu entries into nested menus whose states follow the chart. FillChartMenu
// walks the entries with a stack of open submenus and stores a command id in each action it adds.
// Whenever one of these menus is about to show, RefreshStates takes one state snapshot and sets
// its actions from their ids, passing over separators and submenus.
void RefreshStates(QMenu* menu, const std::function<ChartCommandState()>& state) {
    const ChartCommandState s = state();
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || a->menu() != nullptr)
            continue;
        const unsigned id = a->data().toUInt();
        a->setEnabled(IsCommandEnabled(id, s));
        a->setChecked(IsCommandChecked(id, s));
    }
}
}  // namespace

void FillChartMenu(QMenu* menu, const std::vector<ChartMenuEntry>& entries, const ChartMenuHooks& hooks) {
    std::vector<QMenu*> stack{menu};
    // The state hook is copied into the connection, since `hooks` is a reference that may be gone
    // when the menu opens.
    const auto watch = [&hooks](QMenu* m) {
        QObject::connect(m, &QMenu::aboutToShow, m, [m, state = hooks.state] { RefreshStates(m, state); });
    };
    watch(menu);
    for (const ChartMenuEntry& e : entries) {
        QMenu* at = stack.back();
        switch (e.kind) {
        case ChartMenuEntry::Separator:
            at->addSeparator();
            break;
        case ChartMenuEntry::Open: {
            QMenu* sub = at->addMenu(QString::fromStdString(hooks.text(e.text)));
            watch(sub);
            stack.push_back(sub);
            break;
        }
        case ChartMenuEntry::Close:
            // A surplus Close leaves the root menu on the stack, so stack.back() stays valid.
            if (stack.size() > 1)
                stack.pop_back();
            break;
        case ChartMenuEntry::Command: {
            const QString text = e.literal != nullptr ? QString::fromLatin1(e.literal) : QString::fromStdString(hooks.text(e.text));
            QAction* a = at->addAction(text);
            a->setData(e.id);
            // Commands with a ticked state show a check mark.
            ChartCommandState probe;
            // Qt ignores setChecked on an action that is not checkable, so the probe is shaped to
            // match this very command and shows whether it can be ticked at all.
            probe.Percent = probe.InfoPanel = probe.DarvasBox = true;
            probe.Interval = IntervalOfCommand(e.id);
            probe.ChartStyle = ChartStyleOfCommand(e.id);
            probe.PriceStyle = PriceStyleOfCommand(e.id);
            a->setCheckable(IsCommandChecked(e.id, probe));
            const unsigned id = e.id;
            QObject::connect(a, &QAction::triggered, at, [run = hooks.run, id] { run(id); });
            break;
        }
        }
    }
}

}  // namespace tvl::chart
