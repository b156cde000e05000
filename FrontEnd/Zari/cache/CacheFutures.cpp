// The futures tables of the cache: the listed contracts with their year texts and each root's
// symbol item, rebuilt from the quote servers' futures symbol lists after every login.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/FuturesQuoteTerms.h"
#include "msg/marketdata/symbol/SymMsgs.h"

namespace {

constexpr const char* kMonthCodes = "FGHJKMNQUVXZ";

// The contract's part before a market suffix ("FESXZ15" of "FESXZ15.EX").
std::string Body(const std::string& contract) { return contract.substr(0, contract.find('.')); }

// The year digits after the month code, when the rest of `body` from `at` is a month code and
// one or two digits.
std::string YearDigits(const std::string& body, std::size_t at) {
    if (at >= body.size() || std::strchr(kMonthCodes, body[at]) == nullptr)
        return {};
    const std::string digits = body.substr(at + 1);
    if (digits.empty() || digits.size() > 2)
        return {};
    for (char ch : digits)
        if (!std::isdigit(static_cast<unsigned char>(ch)))
            return {};
    return digits;
}

// A one-digit year is the nearest year from last year on that ends in it.
std::string TwoDigitYear(const std::string& digits) {
    if (digits.size() == 2)
        return digits;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    const int thisYear = tm.tm_year + 1900;
    int year = thisYear - 1 - (thisYear - 1) % 10 + (digits[0] - '0');
    if (year < thisYear - 1)
        year += 10;
    char text[8];
    std::snprintf(text, sizeof text, "%02d", year % 100);
    return text;
}

} // namespace

void CBaseCache::ClearFuturesTables() {
    m_mapFutureRoots.clear();
    m_mapFutureSymItems.clear();
}

std::string CBaseCache::FuturesRootOf(const std::string& contract, const std::vector<std::string>& roots) {
    const std::string body = Body(contract);
    const std::string suffix = contract.substr(body.size());
    std::string best;
    for (const std::string& root : roots) {
        const std::string rootBody = Body(root);
        if (rootBody.size() > best.size() && body.compare(0, rootBody.size(), rootBody) == 0 &&
            !YearDigits(body, rootBody.size()).empty())
            best = rootBody;
    }
    if (best.empty()) {
        // Not among the listed roots: the month code and year digits come off.
        std::size_t end = body.size();
        while (end > 0 && std::isdigit(static_cast<unsigned char>(body[end - 1])))
            --end;
        if (end < 2 || end + 2 < body.size() || YearDigits(body, end - 1).empty())
            return {};
        best = body.substr(0, end - 1);
    }
    return best + suffix;
}

void CBaseCache::StoreFuturesSymbols(const CFuturesSymListRplyMsg& reply) {
    for (const auto& item : reply.SymItemList) {
        if (!item || item->Sym.empty())
            continue;
        const std::string root = FuturesRootOf(item->Sym, reply.SymList);
        if (root.empty())
            continue;
        const std::string body = Body(item->Sym);
        m_mapFutureRoots.Set(item->Sym, TwoDigitYear(YearDigits(body, Body(root).size())));
        m_mapFutureSymItems.Set(root, std::make_unique<CSymItem>(*item));
    }
    // Contracts quoted before their product was known take its multiplier and name now.
    for (auto& [key, record] : m_mapQuotes)
        if (record && record->Instrument == 'F')
            tvl::cache::ApplyFuturesTerms(*record, *this, host_);
}
