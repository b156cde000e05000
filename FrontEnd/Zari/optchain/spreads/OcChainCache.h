// The spread pane's own chain cache: each underlying's series from a chain reply of request id -4,
// the legs' expiry and strike choices made from them, and legs resolved again by their edited
// expiry, strike and call/put or by a dropped option symbol.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CQuoteInfo;
class CQuoteRplyMsg;
class CQuoteRqstMsg;

namespace tvl::optchain::spreads {

// The request id of the spread pane's chain and leg requests.
constexpr int kSpreadRqstId = -4;
// A chain request not answered within this time may be sent again.
constexpr std::int64_t kChainRetryMs = 10000;

struct CachedSeries {
    std::string Symbol;     // as the reply lists it
    char Class = 0;
    double Strike = 0.0;
    char PutCall = 0;
    std::string Underlying;
    std::string ExpiryText; // "%b %d, %y"
    std::string ExpiryDate; // YYYYMMDD
    std::string StrikeText; // "22.50", or "22.50 (ROOT)" for an adjusted series
};

// What the cache needs of the program.
struct ChainCacheHost {
    std::function<std::string(const std::string& root, char cls)> JoinSymbol;
    std::function<std::string(const std::string& symbol)> OptionRoot;
};

class COcChainCache {
public:
    explicit COcChainCache(ChainCacheHost host) : m_Host(std::move(host)) {}

    // True when the chain of the underlying is to be requested now: not cached, and not asked for
    // within the retry time. Marks it asked for.
    bool TakeRequest(const std::string& underlying, std::int64_t nowMs);
    // Stores a chain reply's series; false when the underlying is cached already or the reply
    // names none.
    bool Store(CQuoteRplyMsg& reply);
    const std::vector<CachedSeries>* Find(const std::string& underlying) const;

    // The series' strike text (the root follows when it is not the underlying's).
    std::string StrikeText(double strike, const std::string& symbol, const std::string& underlying) const;
    std::string FullSymbol(const CachedSeries& s) const;

private:
    ChainCacheHost m_Host;
    std::map<std::string, std::vector<CachedSeries>> m_Chains;
    std::map<std::string, std::int64_t> m_Asked;
};

struct LegChoices {
    std::vector<std::string> Expiries; // "%b %d, %y", in date order
    std::vector<std::string> Strikes;  // in numeric order, for the leg's expiry
    bool StrikeFound = false;
};
LegChoices BuildLegChoices(const std::vector<CachedSeries>& chain, const std::string& expiryText, const std::string& strikeText);

// Fills the choices of one leg (-1: every option leg) from the cache; false when the chain is not
// cached (the caller asks for it). A strike no longer offered is emptied.
bool FillLegChoices(COcSpreadModel& model, int spread, int leg, const COcChainCache& cache);
// The edited leg loses its quote and is marked unresolved; the series that matches its expiry,
// strike and call/put becomes its symbol (none: empty symbols). The full symbol to request, or
// empty.
std::string ResolveEditedLeg(COcSpreadModel& model, int spread, int leg, const COcChainCache& cache);
// A dropped option symbol of that underlying becomes the leg; the full symbol to request, or empty.
std::string SetLegSymbol(COcSpreadModel& model, int spread, int leg, const std::string& option,
                         const std::string& underlying, const COcChainCache& cache);

// A drag text dropped on a leg: an option symbol of the spread's underlying (the second text)
// becomes the leg, cut at its first "."; the full symbol to request, or empty when nothing changed.
std::string DropOnLeg(COcSpreadModel& model, int spread, int leg, const std::string& dragText, const COcChainCache& cache);

// The chain request of the spread pane: the underlying with type "$", a snapshot without updates.
void FillChainRequest(CQuoteRqstMsg& rqst, const std::string& underlying);
// Legs without a quote find theirs in the cache by full symbol; an option that expired before
// today (YYYYMMDD) resolves nothing. Option legs take their expiry, strike and call/put from the
// record and refresh their open/close (a loaded list's text stays with `keepOc`). True when a leg
// was resolved.
bool ResolveLegQuotes(COcSpreadModel& model, const std::function<CQuoteInfo*(const std::string&)>& find,
                      const std::string& today, const COcChainCache& cache, bool keepOc = false);

} // namespace tvl::optchain::spreads
