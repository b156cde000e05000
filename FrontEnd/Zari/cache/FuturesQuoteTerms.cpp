// A contract is worth its product's point value a point, so positions, account totals and the
// gate's order values multiply by it; its description names the product, month and year.
#include "FrontEnd/Zari/cache/FuturesQuoteTerms.h"

#include <cctype>
#include <cstring>
#include <string>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/CacheHost.h"
#include "msg/marketdata/symbol/SymItem.h"
#include "platform/core/Format.h"

namespace tvl::cache {

namespace {

constexpr const char* kMonthCodes = "FGHJKMNQUVXZ";

bool IsMonthCode(char c) { return c != 0 && std::strchr(kMonthCodes, c) != nullptr; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The month name of a futures month code (3068 January ... 3079 December); 2886 for any other.
int MonthResource(char code) {
    const char* at = IsMonthCode(code) ? std::strchr(kMonthCodes, code) : nullptr;
    return at != nullptr ? 3068 + static_cast<int>(at - kMonthCodes) : 2886;
}

// A symbol of a foreign market ends in a dot and the market's two capitals.
bool IsInternational(const std::string& s) {
    const std::size_t n = s.size();
    return n > 3 && s[n - 3] == '.' && std::isupper(static_cast<unsigned char>(s[n - 2])) &&
           std::isupper(static_cast<unsigned char>(s[n - 1]));
}

// "ESZ25H26": two contracts' month codes, each with two year digits.
bool IsCalendarSpread(const std::string& cut) {
    const std::size_t n = cut.size();
    return n >= 7 && IsMonthCode(cut[n - 6]) && IsDigit(cut[n - 5]) && IsDigit(cut[n - 4]) &&
           IsMonthCode(cut[n - 3]) && IsDigit(cut[n - 2]) && IsDigit(cut[n - 1]);
}

} // namespace

void ApplyFuturesTerms(CQuoteInfo& record, const CBaseCache& cache, const ICacheHost& host) {
    std::string root;
    if (record.Instrument != 'F' || !host.GetFuturesRoot(record.Sym, root))
        return;
    const auto* slot = cache.m_mapFutureSymItems.Find(root);
    if (slot == nullptr || !*slot)
        return;
    const CSymItem& product = **slot;
    if (product.PointValue > 0)
        record.ContractMultiplier = product.PointValue;
    const std::string* year = cache.m_mapFutureRoots.Find(record.Sym);
    if (year == nullptr)
        return;
    const std::string cut = record.Sym.substr(0, record.Sym.find('.'));
    const std::size_t n = cut.size();
    const auto month = [&](std::size_t fromEnd) {
        return host.LoadResString(MonthResource(n >= fromEnd ? cut[n - fromEnd] : 0));
    };
    if (IsCalendarSpread(cut))
        record.Description = Format("%s (%s-%s, %s-%s)", product.CompanyName.c_str(), month(6).c_str(),
                                    year->c_str(), month(3).c_str(), cut.substr(n - 2).c_str());
    else
        record.Description = Format("%s (%s-%s)", product.CompanyName.c_str(),
                                    month(IsInternational(record.Sym) ? 3 : 2).c_str(), year->c_str());
}

} // namespace tvl::cache
