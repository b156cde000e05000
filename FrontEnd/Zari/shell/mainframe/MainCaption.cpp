// The main window's caption and connection panes, free of any window.
#include "FrontEnd/Zari/shell/mainframe/MainCaption.h"

namespace tvl::shell {

std::string MainCaption(const CaptionParts& parts)
{
    std::string t;
    // The order here is the order on screen: label "A", empty text and title "Z" give "A - Z".
    for (const std::string* p : {&parts.Label, &parts.Text, &parts.AppTitle}) {
        if (p->empty())
            continue;
        if (!t.empty())
            t += " - ";
        t += *p;
    }
    // The prefixes go in front without a separator, so they must bring their own spacing.
    return parts.DemoPrefix + parts.TestPrefix + t;
}

PaneLook OrderPaneLook(int sessionState)
{
    switch (sessionState) {
    case 1: return PaneLook::Connected;
    case 2: return PaneLook::Silent;
    default: return PaneLook::Offline;
    }
}

PaneLook QuotePaneLook(int connections, int connectionsUp)
{
    // Tested first, because 0 up of 0 would otherwise pass as connected.
    if (connections <= 0)
        return PaneLook::Offline;
    // 2 up of 3 is silent, and so is 0 up of 3.
    return connectionsUp >= connections ? PaneLook::Connected : PaneLook::Silent;
}

} // namespace tvl::shell
