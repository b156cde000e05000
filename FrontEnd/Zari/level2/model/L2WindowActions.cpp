// The routing of the Level 2 window's shell actions: which action goes where, and when it does nothing.
#include "FrontEnd/Zari/level2/model/L2WindowActions.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"

namespace tvl::level2 {

namespace {
constexpr int kLevelTwoWindowKind = 102;
}

void RunShellAction(const CHotKeyRow& row, const L2ActionContext& ctx, IL2WindowActions& shell)
{
    switch (row.Action) {
    case 9:
        if (!ctx.symbol.empty())
            shell.ConfirmAndCancel(ctx.symbol);
        break;
    case 27:
        if (!ctx.symbol.empty() && (ctx.linkGroup > 0 || shell.GlobalLinking()))
            shell.BroadcastLinkedSymbol(ctx.symbol, ctx.linkGroup);
        break;
    case 30:
        if (ctx.focusWnd)
            shell.ActivateReturnWindow();
        break;
    case 33:
        if (ctx.linkGroup > 0)
            shell.ActivateNextInLinkGroup(ctx.linkGroup);
        break;
    case 42: shell.ActivateNextOfKind(kLevelTwoWindowKind); break;
    default: shell.DoGlobalAction(row); break;
    }
}

} // namespace tvl::level2
