// Symbol rules of the bridge: the 21-row suffix table and the classification of Zari's symbols.
#include "FrontEnd/Brindlow/SymbolMap.h"

#include <cstring>
#include <string_view>

#include "platform/core/Format.h"

namespace brindlow {
namespace {

struct SuffixRow {
    std::string_view zari, service;
};
constexpr SuffixRow kSuffixes[] = {
    {".AX", ".AX"}, {".BB", ".BRU"}, {".FP", ".PA"},  {".GR", ".F"},       {".HK", ".HK"},  {".IE", ".DUB"},
    {".IM", ".MI"}, {".JP", ".T"},   {".LI", ".LIS"}, {".LN", ".L"},       {".MC", "-TPL.MCS"}, {".NA", ".AS"},
    {".NK", ".NIK"}, {".NO", ".OL"}, {".OM", ".OMX"}, {".PL", ".WAS"},     {".SH", ".SH"},  {".SM", ".MAC"},
    {".SW", ".S"},  {".SZ", ".SZ"},  {".VI", ".VIE"},
};

constexpr const char* kMonthLetters = "FGHJKMNQUVXZ";
bool IsMonth(char c) { return c != 0 && std::strchr(kMonthLetters, c) != nullptr; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
std::string BeforeAt(const std::string& s) { return s.substr(0, s.find('@')); }

char Classify(const std::string& symbol, char stock) {
    if (HasMarketSuffix(symbol)) {
        std::string root, exchange;
        SplitSymbol(symbol, root, exchange);
        if (exchange == "O") return 'O';
        return IsFuture(symbol) ? 'F' : stock;
    }
    const std::size_t o = symbol.find(".O");
    if (o != std::string::npos && o > 0) return 'O';
    if (IsForexPair(symbol)) return 'X';
    return IsFuture(symbol) ? 'F' : stock;
}

}  // namespace

std::string MarketCode(const std::string& s) { return HasMarketSuffix(s) ? s.substr(s.size() - 2) : std::string(); }

std::string ServiceSuffix(const std::string& zariSuffix) {
    for (const SuffixRow& r : kSuffixes)
        if (r.zari == zariSuffix) return std::string(r.service);
    return {};
}

void ConvertSuffix(std::string& s) {
    if (s.size() < 3) return;
    const std::string mapped = ServiceSuffix(s.substr(s.size() - 3));
    if (!mapped.empty()) s.replace(s.size() - 3, 3, mapped);
}

bool IsFuture(const std::string& symbol) {
    const std::string p = BeforeAt(symbol);
    const std::size_t n = p.size();
    if (HasMarketSuffix(p)) return n >= 7 && IsMonth(p[n - 6]) && IsDigit(p[n - 5]) && IsDigit(p[n - 4]);
    return n >= 3 && IsMonth(p[n - 2]) && IsDigit(p[n - 1]);
}

bool IsForexPair(const std::string& symbol) {
    const std::string p = BeforeAt(symbol);
    if (p.size() != 7 || p[3] != '/') return false;
    for (std::size_t i = 0; i < 7; ++i)
        if (i != 3 && p[i] >= 'a' && p[i] <= 'z') return false;
    return true;
}

bool IsChinaSuffix(const std::string& s) {
    if (s.size() < 3) return false;
    const std::string last = s.substr(s.size() - 3);
    return last == ".SH" || last == ".SZ";
}

bool IsLevel2Name(const std::string& s) { return !s.empty() && s.find('.') != std::string::npos && s.back() == '2'; }

char InstrumentOf(const std::string& symbol) { return Classify(symbol, 'E'); }
char SecurityTypeOf(const std::string& symbol) { return Classify(symbol, 'S'); }

std::string FormatLevelId(const std::string& marketCode, int level) { return Format("%s_%d", marketCode.c_str(), level); }

}  // namespace brindlow
