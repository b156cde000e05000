// What the subscription tables window shows, free of Qt: the five branches of who receives what
// (satellites, windows, spreads, automation objects, quote servers), the quote rates and symbol
// counts, the expand-or-collapse button's turn and how its controls follow a resize.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class COldRegistration;
class CRegBase;
class CRegConnection;
class CRegTable;

namespace tvl::dialogs {

struct RegTreeNode {
    std::string text;
    std::vector<RegTreeNode> children;
    bool operator==(const RegTreeNode&) const = default;
};

// The tables as they stand and how a subscriber is named; a null table gives a bare root.
struct RegTreeSources {
    const COldRegistration* satellites = nullptr;
    const CRegTable* windows = nullptr;
    // Each spread the cache holds, by name, with the windows registered for it (null ones skipped).
    std::vector<std::pair<std::string, std::vector<const CRegBase*>>> spreads;
    // The automation objects' table: key, then (message type, subscriber ids).
    std::vector<std::pair<std::string, std::vector<std::pair<int, std::vector<int>>>>> automation;
    // The quote servers by key, each connection as its host and port.
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, int>>>> quoteServers;
    std::function<std::string(const CRegConnection*)> connectionName;
    std::function<std::string(const CRegBase*)> windowName;
    // The automation subscriber's text for its id (the format of its resource string).
    std::function<std::string(int)> subscriberName;
};

// "Sockets", "Frames", "Spreads", "ActiveX" and "QCS" with what each table holds, in its own order.
std::vector<RegTreeNode> BuildRegistrationTree(const RegTreeSources& sources);

// The numbers behind the four counters, read once when the window opens.
struct RegCounts {
    std::int64_t fiveSecondMessages = 0; // market-data messages of the last five seconds
    std::int64_t runningMessages = 0;    // since the start time
    std::int64_t secondsRunning = 0;     // whole seconds since the start time
    std::int64_t quoteRecords = 0;
    std::int64_t requestQuotes = 0, automationQuotes = 0;
};
struct RegCountTexts {
    std::string current, average, symbols, moreSymbols;
    bool operator==(const RegCountTexts&) const = default;
};
// The average of a start not a whole second ago is the running count itself, never a division by 0.
RegCountTexts RegistrationCountTexts(const RegCounts& counts);

// The button expands all when its text reads the expand text, else it collapses all.
bool ExpandAllIsNext(const std::string& buttonText, const std::string& expandText);

struct RegRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const RegRect&) const = default;
};
// The tree keeps its corner and grows with the client area; every other control keeps its size,
// moving right by half the width change and down by the whole height change.
RegRect GrownTreeRect(const RegRect& recorded, int widthChange, int heightChange);
RegRect MovedControlRect(const RegRect& recorded, int widthChange, int heightChange);

} // namespace tvl::dialogs
