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

namespace tvl::dialogs {

// The connection list's rows: connected satellite programs first (their window type and state),
// then the open windows, numbered from 1 on.
struct ClientRow {
    std::string number, typeName, state;
    bool operator==(const ClientRow&) const = default;
};
// A connection's process state as text; values outside 0..6 read "Unknown".
std::string ProcessStateText(int state);
// The list's three column widths for a list W pixels wide inside its scroll bar: eighths, the
// type column taking five of them and the remainder, the state column two.
struct ClientColumnWidths {
    int number, type, state;
    bool operator==(const ClientColumnWidths&) const = default;
};
ClientColumnWidths ClientListColumnWidths(int width);
std::vector<ClientRow> ClientListRows(const std::vector<std::pair<std::string, int>>& satellites,
                                      const std::vector<std::string>& windowTypeNames, const std::string& windowText);

} // namespace tvl::dialogs
