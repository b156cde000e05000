// The fixed names the advanced order entry puts on the wire for its strategy destinations and
// strategies (never translated), and the strategy list and parameter table of each destination key.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tvl::aoe {

// The wire name a destination key or strategy is known by through its text id; empty for an id
// that names none.
std::string_view AlgoName(int id);

// The strategies of a destination key in list order (the first table row whose key matches,
// exactly and with case); empty for a key no row names.
std::vector<std::string> StrategiesOf(std::string_view destKey);

// The parameter cells a strategy opens, as bits of AoeParam.
enum AoeParam : std::uint64_t {
    PStart = 1ull << 0, PEnd = 1ull << 1, PDisplay = 1ull << 2, PMinVol = 1ull << 3, PMaxVol = 1ull << 4,
    PAggression = 1ull << 5, PDuration = 1ull << 6, PMinQty = 1ull << 7, PRisk = 1ull << 8,
    PTargetVol = 1ull << 9, PIgnoreSize = 1ull << 10, PTargetPrice = 1ull << 11, PReactPrice = 1ull << 12,
    PMoo = 1ull << 13, PMoc = 1ull << 14, POpportunistic = 1ull << 15, PTakeLiquidity = 1ull << 16,
    PSizeLow = 1ull << 17, PSizeMax = 1ull << 18, PMaxHighDev = 1ull << 19, PExecPriceLmt = 1ull << 20,
    PAvgPriceLmt = 1ull << 21, PSorPreference = 1ull << 22, PUser = 1ull << 23, PInstruction = 1ull << 24,
    PPegDiff = 1ull << 25, PDiscretion = 1ull << 26,
};

// What a strategy of a destination key allows: its parameter bits, the risk options (0 none,
// 'A' low/medium/high, 'B' those and the fourth), the peg list and a risk text it forces.
struct StrategyRule {
    std::uint64_t Params = 0;
    char RiskOptions = 0;
    bool PegOptions = false;
    bool ForceHighRisk = false;
};
// The rule of a key and strategy (exact comparison); none (all zero) for a pair the table lacks.
StrategyRule RuleOf(std::string_view destKey, std::string_view strategy);

// Every destination key with at least one strategy.
std::vector<std::string> StrategyDestinations();

} // namespace tvl::aoe
