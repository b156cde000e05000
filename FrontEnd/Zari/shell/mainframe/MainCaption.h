// The main window's caption and its connection panes as plain rules: what the title bar reads and
// which of the three connection looks (offline, connected, silent) each pane shows.
#pragma once
#include <string>

namespace tvl::shell {

struct CaptionParts {
    std::string Text;       // what the session shows (may be empty before login)
    std::string Label;      // the connection's title label
    std::string TestPrefix; // put in front in test-caption mode (empty when off)
    std::string DemoPrefix; // put in front in demo-caption mode (empty when off)
    std::string AppTitle;
};
// Label, text and title joined by " - ", leaving out the empty ones, behind the mode prefixes: an
// empty text never leaves a dangling " - " at the front.
std::string MainCaption(const CaptionParts& parts);

enum class PaneLook { Offline = 0, Connected = 1, Silent = 2 };
// The order pane by the session state: 1 connected, 2 silent, anything else offline.
PaneLook OrderPaneLook(int sessionState);
// The quote pane: offline without quote connections, silent while any is not up, else connected.
PaneLook QuotePaneLook(int connections, int connectionsUp);

} // namespace tvl::shell
