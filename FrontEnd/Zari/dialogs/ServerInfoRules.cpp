// Server information texts.
#include "FrontEnd/Zari/dialogs/ServerInfoRules.h"

namespace tvl::dialogs {

// Turns server entries, state numbers and a pixel width into the strings, rows and column widths
// the dialogs show, keeping no state between calls.
std::string OrderServerText(const std::string& host, unsigned port) { return host + ":" + std::to_string(port); }

std::vector<std::string> QuoteServerLines(const std::vector<QuoteServerEntry>& servers)
{
    std::vector<std::string> lines;
    // The replacement port alone decides: 0 keeps the server's own address. Host "a" port 8000
    // with replacement "b" port 9000 reads "b:9000".
    for (const QuoteServerEntry& s : servers)
        lines.push_back(s.replacementPort != 0 ? s.replacementHost + ":" + std::to_string(s.replacementPort)
                                               : s.host + ":" + std::to_string(s.port));
    return lines;
}

} // namespace tvl::dialogs

namespace tvl::dialogs {

std::string ProcessStateText(int state)
{
    static const char* kNames[] = {"Unknown", "ConnectPending", "Connected", "Ok", "Bad", "Idle", "Disconnecting"};
    return state >= 0 && state <= 6 ? kNames[state] : "Unknown";
}

ClientColumnWidths ClientListColumnWidths(int width)
{
    // A list narrower than its scroll bar gives a negative width, which counts as 0. For 100, u is
    // 12 and r is 4, so the columns are 12, 64 and 24 and add up to 100 again.
    const int w = width > 0 ? width : 0;
    const int u = w / 8, r = w % 8;
    return {u, 5 * u + r, 2 * u};
}

std::vector<ClientRow> ClientListRows(const std::vector<std::pair<std::string, int>>& satellites,
                                      const std::vector<std::string>& windowTypeNames, const std::string& windowText)
{
    std::vector<ClientRow> rows;
    // One counter runs through both loops: after two satellites the first window is number 3.
    int n = 0;
    for (const auto& [type, state] : satellites)
        rows.push_back({std::to_string(++n), type, ProcessStateText(state)});
    for (const std::string& type : windowTypeNames)
        rows.push_back({std::to_string(++n), type, windowText});
    return rows;
}

} // namespace tvl::dialogs
