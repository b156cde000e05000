// Algorithm parameter values between the codes an order carries and the texts the parameter lists
// show; the rules depend on the strategy and the destination, and unknown values pass unchanged.
#include "FrontEnd/Zari/core/TextServices.h"

namespace {

struct ValuePair {
    const char* code;
    const char* text;
};

constexpr ValuePair kQmoc[] = {{"L", "Start Earlier"}, {"M", "Standard"}, {"H", "Start Later"}};
constexpr ValuePair kItg[] = {{"0", "Zero"}, {"2", "Low"}, {"5", "Medium"}, {"8", "High"}, {"15", "Extreme"}};
// The general rule as shown: several codes share one text; the first code of a text is the one
// written back (with GETDONE's own code for "High", below).
constexpr ValuePair kGeneral[] = {{"L", "Low"},           {"M", "Medium"},    {"S", "Medium"},
                                  {"H", "High"},          {"G", "High"},      {"I", "Extreme"},
                                  {"1", "Super Passive"}, {"2", "Passive"},   {"3", "Moderate"},
                                  {"4", "Aggressive"},    {"5", "Super Aggressive"}};

template <std::size_t N>
std::string CodeToText(const ValuePair (&table)[N], const std::string& value) {
    for (const auto& p : table)
        if (value == p.code)
            return p.text;
    return value;
}

template <std::size_t N>
std::string TextToCode(const ValuePair (&table)[N], const std::string& value) {
    for (const auto& p : table)
        if (value == p.text)
            return p.code;
    return value;
}

} // namespace

std::string CGlobalTexts::AlgoParamValueText(const std::string& value, const std::string& strategy,
                                             const std::string& destination) {
    if (strategy == "QMOC")
        return CodeToText(kQmoc, value);
    if (destination == "ITG")
        return CodeToText(kItg, value);
    if (destination == "CLEARPOOL" || destination == "LIME" || destination == "WEDBUSH")
        return value;
    return CodeToText(kGeneral, value);
}

std::string CGlobalTexts::AlgoParamValueCode(const std::string& value, const std::string& strategy,
                                             const std::string& destination) {
    if (strategy == "QMOC")
        return TextToCode(kQmoc, value);
    if (destination == "ITG")
        return TextToCode(kItg, value);
    if (destination == "CLEARPOOL")
        return value;
    if (value == "High")
        return strategy == "GETDONE" ? "G" : "H";
    return TextToCode(kGeneral, value);
}
