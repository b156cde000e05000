// The option exchange table: names come from the language library where one exists, else they are
// the fixed short names the exchanges go by.
#include "FrontEnd/Zari/optoe/core/OptionsOeExchanges.h"

namespace tvl::optoe {

namespace {
struct ExchangeName {
    char code;
    int resId;         // 0: the fixed name below
    const char* fixed;
};
// In the order names are compared (A, B, C, E, H, I, J, M, N, Q, S, T, W, X, Z).
constexpr ExchangeName kNames[] = {
    {'A', 3233, ""},     {'B', 3243, ""},     {'C', 3239, ""},     {'E', 0, "EDGO"}, {'H', 0, "GEM"},
    {'I', 3242, ""},     {'J', 0, "MCRY"},    {'M', 0, "MIAX"},    {'N', 3237, ""},  {'Q', 3236, ""},
    {'S', 0, "MPRL"},    {'T', 0, "NQBX"},    {'W', 0, "C2"},      {'X', 3238, ""},  {'Z', 2960, ""},
};
constexpr const char* kBrazilExchange = "BVMF";

std::string NameOf(const ExchangeName& e, const ResText& res) { return e.resId != 0 ? res(e.resId) : e.fixed; }
} // namespace

int ExchangeFlagIndex(char code)
{
    for (int i = 0; i < kExchangeCount; ++i)
        if (kExchangeCodes[static_cast<std::size_t>(i)] == code)
            return i;
    return -1;
}

std::string ExchangeCodeToName(char code, const ExchangeFlags& flags, bool brazil, const ResText& res)
{
    if (code == 'B' && brazil)
        return kBrazilExchange;
    const int index = ExchangeFlagIndex(code);
    if (index < 0 || !flags[static_cast<std::size_t>(index)])
        return {};
    for (const auto& e : kNames)
        if (e.code == code)
            return NameOf(e, res);
    return {};
}

char ExchangeNameToCode(const std::string& name, const ResText& res)
{
    if (name.empty())
        return 0;
    for (const auto& e : kNames) {
        if (NameOf(e, res) == name)
            return e.code;
        if (e.code == 'B' && name == kBrazilExchange)
            return 'B';
    }
    return 0;
}

} // namespace tvl::optoe
