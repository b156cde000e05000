// The station's limit on the number of different symbols quoted at once: symbols of a quote request
// beyond it are refused, recent requests count for 10 seconds.
#include "FrontEnd/Zari/core/GlobalCore.h"

#include "msg/control/GeneralMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/ResFormat.h"

namespace {

// Symbols in use are the host's standing subscriptions plus those admitted in the last few
// seconds. Both entry points do nothing unless the feature bit is set; they first prune the two
// sets and then ask AdmitSymbol. A list request drops its refused entries and shows a message box,
// while a single symbol is answered with true and a relayed notice.
constexpr int kRecentSeconds = 10;
constexpr int kIdsSymbolsRefused = 6593;
constexpr int kIdsSymbolLimitCaption = 6594;
constexpr int kIdsSymbolLimitNotice = 6089;
constexpr int kSymbolLimitCode = 90001;
constexpr int kNotificationLogKind = 143;

std::int64_t NowSeconds() { return static_cast<std::int64_t>(tvl::CurrentClock().WallTime()); }

} // namespace

void CGlobalCore::PruneRecentSymbols() {
    host_.CollectStandingQuoteSymbols(m_SubscribedSymbols);
    const std::int64_t now = NowSeconds();
    for (auto it = m_mapRecentSymbols.begin(); it != m_mapRecentSymbols.end();) {
        // A recent symbol that has become a standing one must go, or AdmitSymbol would count it
        // twice against the limit.
        if (m_SubscribedSymbols.count(it->first) != 0 || now - it->second >= kRecentSeconds)
            it = m_mapRecentSymbols.erase(it);
        else
            ++it;
    }
}

// Symbols already in use pass even when the limit is reached, and asking again restarts a recent
// symbol's time. Only a new one needs room. Call PruneRecentSymbols first, so that expired entries
// do not take up places.
bool CGlobalCore::AdmitSymbol(const std::string& symbol, std::int64_t now, bool& added) {
    added = false;
    if (m_SubscribedSymbols.count(symbol) != 0)
        return true;
    auto it = m_mapRecentSymbols.find(symbol);
    if (it != m_mapRecentSymbols.end()) {
        it->second = now;
        return true;
    }
    const int limit = IsLiteMode() ? m_StationCfg.SymbolLimitLite : m_StationCfg.SymbolLimit;
    const std::size_t inUse = m_SubscribedSymbols.size() + m_mapRecentSymbols.size();
    if (static_cast<long long>(inUse) < limit) {
        m_mapRecentSymbols[symbol] = now;
        added = true;
        return true;
    }
    return false;
}

void CGlobalCore::CheckSymbolLimit(CQuoteRqstMsg& request, const void* owner) {
    if (!HasFeatureBit27())
        return;
    PruneRecentSymbols();
    const std::int64_t now = NowSeconds();
    int addedCount = 0;
    int refused = 0;
    std::vector<std::string> kept;
    kept.reserve(request.SymList.size());
    for (const std::string& entry : request.SymList) {
        // The limit counts the part before '@', but the kept entry retains its full text.
        const std::string symbol = entry.substr(0, entry.find('@'));
        bool added = false;
        if (AdmitSymbol(symbol, now, added)) {
            kept.push_back(entry);
            addedCount += added ? 1 : 0;
        } else {
            ++refused;
        }
    }
    if (refused == 0)
        return;
    request.SymList = std::move(kept);
    // With room for two and five new symbols, the numbers are 2 and 5. Symbols already in use
    // appear in neither.
    const std::string text =
        tvl::FormatResText(host_.LoadResString(kIdsSymbolsRefused),
                           {std::to_string(addedCount), std::to_string(addedCount + refused)});
    host_.MessageBox(owner, text, host_.LoadResString(kIdsSymbolLimitCaption), tvl::shell::CoreBoxIcon::Exclamation);
}

bool CGlobalCore::IsOverSymbolLimit(const std::string& symbol) {
    if (!HasFeatureBit27())
        return false;
    PruneRecentSymbols();
    bool added = false;
    // This is more than a query: a new symbol that fits is recorded as recent and takes a place.
    if (AdmitSymbol(symbol, NowSeconds(), added))
        return false;
    CGeneralMsg notice;
    notice.Action = kSymbolLimitCode;
    notice.Value = host_.LoadResString(kIdsSymbolLimitNotice);
    host_.RelayToKind(notice, kNotificationLogKind);
    return true;
}
