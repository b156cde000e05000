// The destination and strategy names and the two tables: strategies per destination key and the
// parameters per key and strategy.
#include "FrontEnd/Zari/aoe/names/AoeNames.h"

#include <algorithm>
#include <initializer_list>

namespace tvl::aoe {

namespace {

// Answers which strategies a destination key offers and which parameters each one opens, from
// constant tables searched in order. Table entries are text ids or fixed words, and both are
// turned into text before comparing, so callers pass wire names and not ids. StrategiesOf and
// StrategyDestinations read the strategy lists and RuleOf reads the rules. The two tables are
// separate, so a strategy added to a list gets its parameters only through a rule row of its own.
struct NameRow {
    int id;
    const char* name;
};
// Chosen once: the test server's destinations and its strategy checks use the same words.
constexpr NameRow kNames[] = {
    {4826, "KESTREL"},  {4827, "MERIDIAN"}, {4831, "ALDER"},      {4839, "BIRCH"},   {4871, "CYPRESS"},
    {4894, "DELTAX"},   {4898, "ELMWOOD"},  {4901, "FIRCREST"},   {4904, "GROVE"},   {4829, "ARRIVE"},
    {4833, "BLOCKSEEKER"}, {4838, "CLOSER"}, {4843, "ARRIVAL"},   {4844, "DARK"},    {4845, "SEEK"},
    {4846, "SNIPER"},   {4847, "OPENING"},  {4848, "SCALE"},      {4849, "ICEBERG"}, {4850, "BLOCK"},
    {4851, "HIDDEN"},   {4852, "TRACK"},    {4853, "SURGE"},      {4854, "FLOAT"},   {4855, "PARTICIPATE"},
    {4882, "TARGET"},   {4883, "INLINE"},   {4884, "PATIENT"},    {4885, "ROUTER"},  {4886, "WVOL"},
    {4895, "SWEEP"},    {4900, "STEADY"},   {4902, "NIGHT"},      {4903, "FUSION"},  {4906, "STEALTH"},
    {4907, "ADAPTIVE"}, {6543, "CLOSING"},
};

// A table entry is a text id or, for a fixed word, 0 with the word.
struct Name {
    int id = 0;
    const char* word = nullptr;
    // Neither constructor is explicit, so a braced table row can mix ids such as 4843 with words
    // such as "VWAP".
    Name(int i) : id(i) {}
    Name(const char* w) : word(w) {}
    // A word wins over the id. An id that kNames lacks gives an empty text.
    std::string_view Text() const { return word ? std::string_view(word) : AlgoName(id); }
};

// Every key in a row shares the row's whole strategy list.
struct ListRow {
    std::vector<Name> keys, strategies;
};
// Built on the first call and kept for the rest of the run. Row order matters to StrategiesOf,
// which stops at the first row holding the key, and strategy order is the order it returns.
const std::vector<ListRow>& Lists()
{
    static const std::vector<ListRow> rows{
        {{4826}, {"VWAP", "TWAP", 4843, 4844, 4845, 4846, 4907, 6543, 4847, 4848, 4849, 4851, 4850}},
        {{4827}, {"VWAP", "TWAP", 4852, 4853, 4854, 4855}},
        {{4904}, {"VWAP", "TWAP", 4883, "POV", 4884, 4885, 4906}},
        {{4839}, {4829, "POV", "VWAP", "QMOC", 4882, 4838}},
        {{4831, 4898, 4901}, {4829, "POV", "VWAP", "QMOC", 4882, 4838, 4902}},
        {{4894}, {"VWAP", 4900, 4895, "TWAP"}},
        {{4871, "DTTX"}, {"VWAP", "TWAP", 4903}},
        {{"BAML"},
         {"INSTINCT", "GETDONE", 4833, "VWAP", "TWAP", "POV", "IS", "QMOC", 4886, "SMA", "CUSTOM1", "CUSTOM2",
          "CUSTOM3", "CUSTOM4"}},
    };
    return rows;
}

// One rule for every pairing of the row's keys with its strategies. The rule's braces fill
// StrategyRule by position: parameter bits, risk options, peg list, forced risk. That is why
// GETDONE writes false for the peg list to reach the last one.
struct RuleRow {
    std::vector<Name> keys, strategies;
    StrategyRule rule;
};
const std::vector<RuleRow>& Rules()
{
    // Shorthands for the common bit sets: SE is 1 + 2 = 3, and SEM adds 16 for 19.
    constexpr std::uint64_t SE = PStart | PEnd, SEM = PStart | PEnd | PMaxVol;
    // Keys with identical rules, written once for the five rows that use them.
    const std::vector<Name> brokers{4831, 4839, 4898, 4901};
    static const std::vector<RuleRow> rows{
        {{4826}, {"VWAP", "TWAP"}, {SEM}},
        {{4826}, {4843}, {SEM | PAggression}},
        {{4826}, {4844, 4846, 4851}, {PStart | PDisplay}},
        {{4826}, {4845}, {PStart | PDisplay | PAggression}},
        {{4826}, {4847}, {PStart | PMaxVol | PAggression}},
        {{4826}, {4848, 4907}, {SEM | PMinVol | PAggression}},
        {{4826}, {4849}, {SEM | PDisplay | PMinVol | PAggression}},
        {{4826}, {4850}, {SEM | PDisplay | PAggression | PMinQty}},
        {{4826}, {6543}, {PStart | PMaxVol}},
        {{4827}, {"VWAP", "TWAP", 4852}, {SEM | PDuration}},
        {{4827}, {4853}, {SEM | PAggression | PDuration}},
        {{4827}, {4854}, {SE | PAggression}},
        {{4827}, {4855}, {PStart | PMaxVol}},
        {brokers, {"VWAP", 4882}, {SEM | PRisk, 'A'}},
        {brokers, {4829}, {SEM | PRisk, 'B'}},
        {brokers, {4838}, {PStart | PMaxVol | PRisk, 'B'}},
        {brokers, {"QMOC"}, {PMaxVol | PRisk, 'A'}},
        {brokers, {"POV"}, {PStart | PTargetVol | PRisk, 'A'}},
        {{4871, "DTTX"}, {"VWAP", "TWAP"}, {SEM}},
        {{4871, "DTTX"},
         {4903},
         {SEM | PDuration | PIgnoreSize | PTargetPrice | PReactPrice | PMoo | PMoc | POpportunistic | PTakeLiquidity |
          PSizeLow}},
        {{4894}, {"VWAP", "TWAP", 4900}, {SEM | PDisplay}},
        {{4894}, {4895}, {PDisplay}},
        {{4904}, {"VWAP", "TWAP"}, {SEM | PMaxHighDev | PExecPriceLmt | PAvgPriceLmt | PMoo | PMoc}},
        {{4904}, {"POV"}, {SEM | PMinVol | PTargetVol | PExecPriceLmt | PAvgPriceLmt | PMoo | PMoc}},
        {{4904}, {4883}, {SEM | PTargetVol | PExecPriceLmt | PMoo | PMoc}},
        {{4904},
         {4884},
         {SE | PAggression | PExecPriceLmt | PAvgPriceLmt | PMoo | PMoc | POpportunistic | PTakeLiquidity | PSizeLow |
          PSizeMax}},
        {{4904}, {4885}, {PAggression | PSorPreference | PMoo | PMoc}},
        {{4904}, {4906}, {SE | PAggression | PExecPriceLmt | PAvgPriceLmt | PMoo | PMoc | POpportunistic | PTakeLiquidity}},
        {{"BAML"}, {"VWAP", "TWAP", 4886}, {SEM | PUser}},
        {{"BAML"}, {"QMOC"}, {PStart | PUser | PMoc | PRisk, 'A'}},
        {{"BAML"}, {"POV"}, {SE | PUser | PTargetVol}},
        {{"BAML"}, {"IS"}, {SEM | PMinVol | PUser | PRisk, 'A'}},
        {{"BAML"}, {"SMA"}, {PDisplay | PUser | PInstruction | PPegDiff | PDiscretion, 0, true}},
        {{"BAML"}, {"INSTINCT"}, {SE | PUser | PRisk, 'A'}},
        {{"BAML"}, {"GETDONE"}, {SE | PUser | PRisk, 'A', false, true}},
        {{"BAML"}, {"CUSTOM1", "CUSTOM2", "CUSTOM3", "CUSTOM4"}, {SEM | PUser | PRisk, 'A'}},
        {{"BAML"}, {4833}, {SE | PUser}},
    };
    return rows;
}

// Compares whole texts with case, so "kestrel" does not match "KESTREL". Empty text is turned away
// first, as it would otherwise equal an entry whose id has no name.
bool Holds(const std::vector<Name>& names, std::string_view text)
{
    return !text.empty() && std::any_of(names.begin(), names.end(), [&](const Name& n) { return n.Text() == text; });
}

} // namespace

// The view points at a string literal, so it stays valid for the whole run and callers may keep
// it.
std::string_view AlgoName(int id)
{
    for (const NameRow& r : kNames)
        if (r.id == id)
            return r.name;
    return {};
}

// Either key of a shared row gives the same list: "CYPRESS" and "DTTX" both return VWAP, TWAP,
// FUSION.
std::vector<std::string> StrategiesOf(std::string_view destKey)
{
    std::vector<std::string> out;
    for (const ListRow& row : Lists())
        if (Holds(row.keys, destKey)) {
            for (const Name& s : row.strategies)
                out.emplace_back(s.Text());
            break;
        }
    return out;
}

StrategyRule RuleOf(std::string_view destKey, std::string_view strategy)
{
    // A key spans several rows, so a row that matches the key but not the strategy is passed over
    // and the search goes on. The first row matching both wins: "KESTREL" with "SNIPER" gives
    // PStart | PDisplay, 1 + 4 = 5.
    for (const RuleRow& row : Rules())
        if (Holds(row.keys, destKey) && Holds(row.strategies, strategy))
            return row.rule;
    return {};
}

std::vector<std::string> StrategyDestinations()
{
    std::vector<std::string> out;
    // One entry a key, not a row: the row of 4831, 4898 and 4901 adds ALDER, ELMWOOD and FIRCREST.
    // Nothing removes duplicates, so a key belongs in one row only.
    for (const ListRow& row : Lists())
        for (const Name& k : row.keys)
            out.emplace_back(k.Text());
    return out;
}

} // namespace tvl::aoe
