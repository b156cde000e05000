// Server information texts.
#include "FrontEnd/Zari/dialogs/ServerInfoRules.h"

namespace tvl::dialogs {

std::string OrderServerText(const std::string& host, unsigned port) { return host + ":" + std::to_string(port); }

std::vector<std::string> QuoteServerLines(const std::vector<QuoteServerEntry>& servers)
{
    std::vector<std::string> lines;
    for (const QuoteServerEntry& s : servers)
        lines.push_back(s.replacementPort != 0 ? s.replacementHost + ":" + std::to_string(s.replacementPort)
                                               : s.host + ":" + std::to_string(s.port));
    return lines;
}

} // namespace tvl::dialogs
