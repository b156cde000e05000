// The satellites' split and join of an exchange letter; pure text functions.
#include "FrontEnd/Satellite/SymbolSplit.h"

namespace tvl::satellite {
namespace {
// Takes an exchange letter out of a symbol and puts it back, working from the end of the text so
// that earlier dots stay in the root.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
}  // namespace

bool HasMarketSuffix(const std::string& s) {
    const std::size_t n = s.size();
    return n >= 4 && s[n - 3] == '.' && IsUpper(s[n - 2]) && IsUpper(s[n - 1]);
}

bool SplitSymbol(const std::string& s, std::string& root, std::string& exchange) {
    const std::size_t n = s.size();
    const std::size_t p = s.rfind('.');
    // Exactly one character follows the last dot: IBM.N has n 5 and p 3.
    if (p != std::string::npos && p > 0 && n - p == 2 && s[0] != '=') {
        root = s.substr(0, p);
        exchange = s.substr(p + 1, 1);
        return true;
    }
    // In VOD.B.LN, n is 8 and s[3] is the other dot; VOD.LN has none there and stays whole.
    if (HasMarketSuffix(s) && n > 5 && s[n - 5] == '.') {
        root = s.substr(0, n - 5) + s.substr(n - 3);
        exchange = s.substr(n - 4, 1);
        return true;
    }
    root = s;
    exchange = "*";
    return false;
}

std::string AddExchange(const std::string& s, char letter) {
    if (s.empty() || letter == 0 || letter == '*') return s;
    if (HasMarketSuffix(s)) {
        std::string out = s;
        out.insert(out.rfind('.'), std::string(".") + letter);
        return out;
    }
    return s + "." + letter;
}

}  // namespace tvl::satellite
