// The broker, strategy, TIF and price-type lists of the algo order line; each broker's strategies
// are fixed by what that broker offers.
#include "FrontEnd/Zari/algo/window/AlgoOrderLists.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {
// Builds the choices of the order line from fixed tables and the caller's filters, and finds typed
// text in them. A broker name picks the strategies, and the chosen strategy then decides the TIF
// and price-type labels. Names are compared exactly when building the lists; the two Find
// functions ignore case through SameNoCase.
const char* const kBrokers[] = {"BAML", "CITADEL", "CLEARPOOL", "ITG", "LIME", "WEDBUSH"};

bool SameNoCase(const std::string& a, const std::string& b, std::size_t n)
{
    if (a.size() < n || b.size() < n)
        return false;
    // Compares just the first n characters. The unsigned char casts are needed because toupper is
    // undefined for negative char values other than EOF.
    for (std::size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::vector<std::string> AlgoBrokerDestinations(const std::vector<CAlgoDestEntry>& dests)
{
    std::vector<std::string> out;
    for (const CAlgoDestEntry& d : dests) {
        if (d.Name == "*" || d.Type != 'A' || !d.Enabled)
            continue;
        // Exact spelling is required here, and the same spelling is the key in AlgoStrategiesFor,
        // so a new broker has to be added in both places.
        if (std::find(std::begin(kBrokers), std::end(kBrokers), d.Name) == std::end(kBrokers))
            continue;
        if (std::find(out.begin(), out.end(), d.Name) == out.end())
            out.push_back(d.Name);
    }
    return out;
}

const std::vector<std::string>& AlgoStrategiesFor(const std::string& dest)
{
    // The lists are static because the function returns a reference; an unknown destination gets
    // this empty one, and callers may hold either for the program's life.
    static const std::vector<std::string> none;
    static const std::vector<std::string> lime = {"CLOSE", "DARKSWEEP", "FLOAT", "IS", "JUICE",
                                                  "POV", "SCALEPOV", "SORT", "TWAP", "VWAP"};
    static const std::map<std::string, std::vector<std::string>> table = {
        {"BAML", {"INSTINCT", "GETDONE", "BLOCKSEEKER", "SMA", "IS", "VWAP", "TWAP", "POV", "QMOC", "CUSTOM1",
                  "CUSTOM2", "CUSTOM3", "CUSTOM4"}},
        {"CITADEL", {"VWAP", "TWAP", "POV", "ARRIVAL", "SMART"}},
        {"CLEARPOOL", {"AP", "AUCTION", "DARKAGG", "POV", "SOR", "TWAP", "VWAP"}},
        {"ITG", {"POSIT MKTPLACE", "ACTIVE", "RAIDER", "SLIMIT", "VWAP", "TWAP", "VOL PARTICIPATION", "DYNAMIC IS",
                 "OPEN", "CLOSE", "ALLOCATOR", "CUSTOM"}},
        {"LIME", lime},
        {"WEDBUSH", lime},
    };
    const auto it = table.find(dest);
    return it == table.end() ? none : it->second;
}

std::vector<std::string> AlgoTifsFor(const std::string& strategy, char orderMode,
                                     const std::function<bool(const std::string&)>& enabled,
                                     const std::string& extendedLabel)
{
    // Returns before the filter, so "DAY" is offered in this mode even when enabled would refuse
    // it.
    if (orderMode == 'L')
        return {"DAY"};
    std::vector<std::string> out;
    auto add = [&](const std::string& tif) {
        // An empty enabled function lets every label through, and an empty extendedLabel is
        // dropped. If the filter refuses all labels, the list is empty.
        if (!tif.empty() && (!enabled || enabled(tif)))
            out.push_back(tif);
    };
    add("DAY");
    if (strategy == "SMA") {
        add("OPG");
        add("IOC");
        add(extendedLabel);
    } else if (strategy == "SOR") {
        add("OPG");
        add("IOC");
        add("GTX");
        add(extendedLabel);
    } else if (strategy == "DARKAGG") {
        add("IOC");
    }
    return out;
}

std::vector<std::string> AlgoPriceTypesFor(const std::string& strategy, const std::string& first,
                                           const std::string& second,
                                           const std::function<bool(const std::string&)>& enabled)
{
    std::vector<std::string> out;
    if (!first.empty() && (!enabled || enabled(first)))
        out.push_back(first);
    if (strategy != "SMA" && strategy != "SOR" && !second.empty() && (!enabled || enabled(second)))
        out.push_back(second);
    return out;
}

int AlgoFindWhole(const std::vector<std::string>& list, const std::string& text)
{
    // The size test comes first because SameNoCase alone would accept "CUSTOM" for "CUSTOM1".
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].size() == text.size() && SameNoCase(list[i], text, text.size()))
            return static_cast<int>(i);
    return -1;
}

int AlgoFindPrefix(const std::vector<std::string>& list, const std::string& text)
{
    // An empty text is a prefix of everything and would otherwise pick the first entry.
    if (text.empty())
        return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (SameNoCase(list[i], text, text.size()))
            return static_cast<int>(i);
    return -1;
}
