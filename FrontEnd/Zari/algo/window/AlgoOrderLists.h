// The lists of an algo order line: the brokers among the server's destinations, each broker's
// strategies, and the time-in-force and price-type labels a strategy allows.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct CAlgoDestEntry {
    std::string Name;
    char Type = 0;
    bool Enabled = false;
};

// The six brokers, in the server's order, that are algorithm destinations (type 'A') and enabled.
std::vector<std::string> AlgoBrokerDestinations(const std::vector<CAlgoDestEntry>& dests);
// The strategies of a broker; none for another destination.
const std::vector<std::string>& AlgoStrategiesFor(const std::string& dest);
// The TIF labels: "DAY" alone in order mode 'L'; else the enabled ones of "DAY" and the strategy's
// extras, the extended label last.
std::vector<std::string> AlgoTifsFor(const std::string& strategy, char orderMode,
                                     const std::function<bool(const std::string&)>& enabled,
                                     const std::string& extendedLabel);
// The price-type labels: the market label, and the second one except for "SMA" and "SOR".
std::vector<std::string> AlgoPriceTypesFor(const std::string& strategy, const std::string& first,
                                           const std::string& second,
                                           const std::function<bool(const std::string&)>& enabled);
// The index of the first entry that the text matches whole (ignoring case); -1 for none.
int AlgoFindWhole(const std::vector<std::string>& list, const std::string& text);
// The index of the first entry beginning with the text (ignoring case); -1 for none or an empty text.
int AlgoFindPrefix(const std::vector<std::string>& list, const std::string& text);
