// The algo strategy defaults of the cache: the built-in pairs with their default parameter texts,
// each replaced by the trader's saved text of [AlgoOE] when there is one.
#include "FrontEnd/Zari/cache/BaseCache.h"

namespace {

// One built-in pair. The text is a run of number=value fields, each closed by "~", the form that
// CAlgoStrat::Decode is given. The pointers refer to string literals, so a row owns nothing and
// can sit in a constexpr table.
struct AlgoDefaultRow {
    // First half of the key, joined to the strategy by AlgoKey.
    const char* dest;
    // Second half of the key. It may contain a space, which stays in the key as it is.
    const char* strategy;
    // Fallback text, used when [AlgoOE] has no value for the pair.
    const char* text;
};

// Built in the order of this table.
constexpr AlgoDefaultRow kAlgoDefaults[] = {
    {"BAML", "INSTINCT", "21=093000~22=160000~63=3~77=On Open~82=Regular~"},
    {"BAML", "GETDONE", "21=093000~22=160000~63=Medium~77=On Open~82=Regular~"},
    {"BAML", "BLOCKSEEKER", "21=093000~22=160000~24=Standard~82=Regular~"},
    {"BAML", "SMA", "80=1~81=SMART~82=Regular~"},
    {"BAML", "IS", "21=093000~22=160000~63=Medium~75=Neutral~77=On Open~82=Regular~"},
    {"BAML", "VWAP", "21=093000~22=160000~63=Medium~77=On Open~82=Regular~"},
    {"BAML", "TWAP", "21=093000~22=160000~63=Medium~77=On Open~82=Regular~"},
    {"BAML", "POV", "21=093000~22=160000~63=Medium~77=On Open~82=Regular~"},
    {"BAML", "QMOC", "21=093000~63=Standard~77=Close Included~82=Regular~"},
    {"BAML", "CUSTOM1", "21=093000~22=160000~82=Regular~"},
    {"BAML", "CUSTOM2", "21=093000~22=160000~82=Regular~"},
    {"BAML", "CUSTOM3", "21=093000~22=160000~82=Regular~"},
    {"BAML", "CUSTOM4", "21=093000~22=160000~82=Regular~"},
    {"CITADEL", "VWAP", "21=093000~22=160000~"},
    {"CITADEL", "TWAP", "21=093000~22=160000~"},
    {"CITADEL", "POV", "21=093000~22=160000~44=10~85=1~"},
    {"CITADEL", "ARRIVAL", "21=093000~22=160000~63=Moderate~"},
    {"CITADEL", "SMART", "21=093000~22=160000~63=Super Aggressive~"},
    {"CLEARPOOL", "VWAP", "21=093000~22=160000~8=-1~"},
    {"CLEARPOOL", "TWAP", "21=093000~22=160000~8=-1~"},
    {"CLEARPOOL", "POV", "21=093000~22=160000~8=-1~"},
    {"CLEARPOOL", "SOR", "21=093000~22=160000~8=-1~"},
    {"CLEARPOOL", "DARKAGG", "21=093000~22=160000~8=-1~"},
    {"CLEARPOOL", "AP", "21=093000~22=160000~8=-1~"},
    {"CLEARPOOL", "AUCTION", "21=093000~22=160000~8=-1~"},
    {"ITG", "VWAP", "21=093000~22=160000~91=In Line~53=Optimal~54=Optimal~96=Disabled~97=Arrival~98=%~"},
    {"ITG", "TWAP", "21=093000~22=160000~91=In Line~53=Optimal~54=Optimal~96=Disabled~97=Arrival~98=%~"},
    {"ITG", "VOL PARTICIPATION", "21=093000~22=160000~44=15~91=In Line~53=Optimal~96=Disabled~97=Arrival~98=%~"},
    {"ITG", "SLIMIT", "21=093000~22=160000~63=Medium~91=On~96=Disabled~97=Arrival~98=%~"},
    {"ITG", "CUSTOM", "21=093000~22=160000~"},
    {"ITG", "RAIDER", "21=093000~22=160000~63=Medium~53=Optimal~96=Disabled~97=Arrival~98=%~"},
    {"ITG", "POSIT MKTPLACE", "21=093000~22=160000~76=P~38=100~96=Disabled~97=Arrival~98=%~"},
    {"ITG", "ACTIVE", "21=093000~22=160000~63=Medium~53=Optimal~93=1~94=$~96=Disabled~97=Arrival~98=%~"},
    {"ITG", "ALLOCATOR", "21=093000~22=160000~"},
    {"ITG", "CLOSE", "21=093000~96=Disabled~97=Arrival~98=%~"},
    {"ITG", "OPEN", "22=160000~96=Disabled~97=Arrival~98=%~"},
    {"ITG", "DYNAMIC IS", "21=093000~22=160000~63=Medium~101=Today~102=Min total risk~103=Disabled~104=0.05~105=0.05~"},
    {"LIME", "CLOSE", "21=093000~22=160000~53=N~54=N~"},
    {"LIME", "DARKSWEEP", "21=093000~22=160000~53=N~54=N~"},
    {"LIME", "FLOAT", "21=093000~22=160000~53=N~54=N~"},
    {"LIME", "IS", "21=093000~22=160000~53=N~54=N~"},
    {"LIME", "JUICE", "21=093000~22=160000~53=N~54=N~"},
    {"LIME", "POV", "21=093000~22=160000~53=N~54=N~"},
    {"LIME", "SCALEPOV", "21=093000~22=160000~53=N~54=N~"},
    {"LIME", "SORT", "21=093000~22=160000~53=N~54=N~"},
    {"LIME", "TWAP", "21=093000~22=160000~53=N~54=N~"},
    {"LIME", "VWAP", "21=093000~22=160000~53=N~54=N~"},
    {"WEDBUSH", "CLOSE", "21=093000~22=160000~53=N~54=N~"},
    {"WEDBUSH", "DARKSWEEP", "21=093000~22=160000~53=N~54=N~"},
    {"WEDBUSH", "FLOAT", "21=093000~22=160000~53=N~54=N~"},
    {"WEDBUSH", "IS", "21=093000~22=160000~53=N~54=N~"},
    {"WEDBUSH", "JUICE", "21=093000~22=160000~53=N~54=N~"},
    {"WEDBUSH", "POV", "21=093000~22=160000~53=N~54=N~"},
    {"WEDBUSH", "SCALEPOV", "21=093000~22=160000~53=N~54=N~"},
    {"WEDBUSH", "SORT", "21=093000~22=160000~53=N~54=N~"},
    {"WEDBUSH", "TWAP", "21=093000~22=160000~53=N~54=N~"},
    {"WEDBUSH", "VWAP", "21=093000~22=160000~53=N~54=N~"},
};

// The saved value is read into a buffer of 1,024 characters.
constexpr std::size_t kMaxSavedText = 1023;

// Joins the pair with an underscore, so "X" and "Y" give "X_Y". The same key addresses the record
// in the map and the saved value in [AlgoOE]. Both the load and the save must go through here, or
// a text saved under one key would not be found at the next build. Changing the format would also
// orphan the texts already saved.
std::string AlgoKey(const std::string& dest, const std::string& strategy) { return dest + "_" + strategy; }

} // namespace

// Rebuilds the set from the table and the saved settings. A pair outside the table gets no record
// here, even when [AlgoOE] holds a text for it; GetAlgoStrat makes an empty one when it is first
// asked for.
void CBaseCache::BuildAlgoDefaults()
{
    // Clearing comes first so that the build starts from an empty set. Pointers handed out earlier
    // by GetAlgoStrat must not be used across this call.
    ClearAlgoStrats();
    for (const auto& row : kAlgoDefaults)
        AddAlgoDefault(row.dest, row.strategy, row.text);
}

// Loads one pair: the host returns the saved text or the default, the text is cut to the limit,
// decoded into a new record and stored under the pair's key.
void CBaseCache::AddAlgoDefault(const std::string& dest, const std::string& strategy, const std::string& defaultText)
{
    const std::string key = AlgoKey(dest, strategy);
    std::string text = host_.GetGlobalSetting("AlgoOE", key, defaultText);
    // The limit leaves one of the 1,024 characters for the terminator. A text of 1,100 characters
    // keeps its first 1,023, while one of exactly 1,023 is left whole. The cut applies to the
    // default as well as to a saved text.
    if (text.size() > kMaxSavedText)
        text.resize(kMaxSavedText);
    // The record is decoded before it enters the map, so the map does not hold a half-filled one.
    // Ownership passes to the map with the move.
    auto record = std::make_unique<CAlgoStrat>();
    record->Decode(text);
    m_mapAlgoStrats.Set(key, std::move(record));
}

// Looks up the record of a pair and creates it on a miss, so asking for an unknown pair changes
// the map. The cache keeps ownership; the caller may edit the record through the pointer and then
// call SaveAlgoStrat for the same pair.
CAlgoStrat* CBaseCache::GetAlgoStrat(const std::string& dest, const std::string& strategy)
{
    const std::string key = AlgoKey(dest, strategy);
    if (auto* found = m_mapAlgoStrats.Find(key))
        return found->get();
    // The new record is empty: neither a default nor a saved text is read for it. It stays in the
    // map, so a second call for the pair returns this same record with the edits made to it.
    return m_mapAlgoStrats.Set(key, std::make_unique<CAlgoStrat>()).get();
}

// Writes the pair's current record back to [AlgoOE], where the next BuildAlgoDefaults picks it up
// if the pair is in the table. Unlike GetAlgoStrat it creates nothing: a pair without a record
// gives false and leaves the setting untouched.
bool CBaseCache::SaveAlgoStrat(const std::string& dest, const std::string& strategy)
{
    auto* found = m_mapAlgoStrats.Find(AlgoKey(dest, strategy));
    if (found == nullptr || !*found)
        return false;
    // The text is encoded from the record as it stands now. The true that follows means the value
    // was handed to the host, not that the write was confirmed.
    host_.WriteGlobalSetting("AlgoOE", AlgoKey(dest, strategy), (*found)->Encode());
    return true;
}
