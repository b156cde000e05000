// What the server information box shows, free of Qt: the order server as "host:port" and one line
// per quote server, its replacement address when it has one.
#pragma once
#include <string>
#include <vector>

namespace tvl::dialogs {

struct QuoteServerEntry {
    std::string host;
    int port = 0;
    std::string replacementHost;
    int replacementPort = 0;
};

std::string OrderServerText(const std::string& host, unsigned port);
std::vector<std::string> QuoteServerLines(const std::vector<QuoteServerEntry>& servers);

} // namespace tvl::dialogs
