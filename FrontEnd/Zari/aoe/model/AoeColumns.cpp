// The column table of the staged view.
#include "FrontEnd/Zari/aoe/model/AoeColumns.h"

#include "FrontEnd/Zari/aoe/names/AoeNames.h"

namespace tvl::aoe {

namespace {
using O = CStagedOrder;
using K = CellKind;
// Each helper fills AoeColumn by position (Title, Kind, Right, then the I, D, S and T pointers),
// so the nullptrs stand in for the pointers before its own. Reordering the struct's fields means
// changing these lines too. One pointer is set per column, and Kind says which to follow: Dbl2 and
// Dbl4 both use D and differ in decimals.
AoeColumn I(unsigned t, int O::*m) { return {t, K::Int, true, m}; }
AoeColumn D2(unsigned t, double O::*m) { return {t, K::Dbl2, true, nullptr, m}; }
AoeColumn D4(unsigned t, double O::*m) { return {t, K::Dbl4, true, nullptr, m}; }
AoeColumn S(unsigned t, std::string O::*m) { return {t, K::Text, false, nullptr, nullptr, m}; }
AoeColumn T(unsigned t, CTime O::*m) { return {t, K::Time, false, nullptr, nullptr, nullptr, m}; }

// The locate and price-type columns are headed by words of their own ("Locate Broker", "Price
// Type"), as the desk's stage pane heads the same fields.
const std::array<AoeColumn, kAoeColumns>& Table()
{
    // Entries are found by position, so their order must be that of AoeCol. S(2781, &O::PriceText)
    // is entry 12, for instance, because ColPrice is 12. A column inserted in the enum but not at
    // the same place here would shift each later heading and field by one. A missing last entry
    // would still compile and leave a column with title 0 and no field.
    static const std::array<AoeColumn, kAoeColumns> t{
        AoeColumn{6694, K::Check}, S(2723, &O::SideText), S(2619, &O::Sym), S(3560, &O::Dest), S(3811, &O::Strategy),
        I(2724, &O::Qty), S(4775, &O::ExecAggressionText), I(3820, &O::RefreshInterval), I(3819, &O::PingInterval),
        I(3818, &O::PctPerSlice), I(3816, &O::MinPctVolume), I(3815, &O::MaxPctVolume), S(2781, &O::PriceText),
        S(3552, &O::Acct), I(2743, &O::Display), T(3812, &O::StartTime), T(3813, &O::EndTime), I(3814, &O::Duration),
        D2(3821, &O::Premium), D4(3822, &O::Ratio), D2(3823, &O::CashComponent), S(3824, &O::PairId),
        S(2880, &O::ExecInstText), I(3826, &O::PriceTolerance), I(4778, &O::IgnorePrintsSize),
        I(4779, &O::IgnorePrintsPct), D4(4780, &O::Tilt), I(4781, &O::QtyToleranceSize), I(4782, &O::MarketStructure),
        I(4783, &O::OrderCompletion), I(4784, &O::Auction), D4(4785, &O::TargetPctVolume), D4(4786, &O::TargetPrice),
        S(4725, &O::EspAoePriceType), D4(4726, &O::ReactPrice), I(4727, &O::QtyTolerancePct),
        S(4767, &O::SorPreference), D4(4768, &O::MaxHighPctDeviation), D4(4769, &O::MaxLowPctDeviation),
        D4(4770, &O::ExecPriceLmt), D4(4771, &O::AvgPriceLmt), S(4735, &O::Moo), S(4736, &O::Moc),
        S(4737, &O::OpportunisticTrade), S(4738, &O::TakeLiquidity), I(4739, &O::SizeLow), I(4740, &O::SizeMax),
        S(6100, &O::LocateBroker), T(2747, &O::OrderRcvdTime), S(3841, &O::RiskFactorText), I(6095, &O::LocateQty),
        T(6097, &O::LocateTime), S(4542, &O::PriceTypeText), S(2739, &O::TifText), I(3844, &O::MinQty),
        S(4776, &O::User), D4(4772, &O::PegDiff), D4(4773, &O::Discretion),
    };
    return t;
}
} // namespace

// There is no range check: col must lie in 0 .. kAoeColumns - 1. A -1, such as ColumnOfParam
// returns for no column, would turn into a huge index.
const AoeColumn& ColumnOf(int col) { return Table()[static_cast<std::size_t>(col)]; }

const std::array<int, 44>& ParameterColumns()
{
    // The size is part of the type. If an entry is removed and the 44 is kept, the array ends in a
    // 0, which is ColSel, and the check cell would pass for a parameter cell.
    static const std::array<int, 44> p{
        ColStart, ColDisplay, ColEnd, ColMinVol, ColMaxVol, ColAgg, ColDuration, ColRefresh, ColPing, ColPctSlice,
        ColPremium, ColRatio, ColCash, ColPairId, ColUser, ColPeg, ColPriceTol, ColIgnSize, ColIgnPct, ColTilt,
        ColQtyTolSize, ColMktStruct, ColOrderCompl, ColAuction, ColTargetVol, ColTargetPrice, ColEspPriceType,
        ColReactPrice, ColQtyTolPct, ColSor, ColMaxHighDev, ColMaxLowDev, ColExecPriceLmt, ColAvgPriceLmt, ColPegDiff,
        ColDiscretion, ColMoo, ColMoc, ColOpportunistic, ColTakeLiq, ColSizeLow, ColSizeMax, ColRisk, ColMinQty,
    };
    return p;
}

int ColumnOfParam(std::uint64_t bit)
{
    // The whole value is compared, so a caller passes one bit at a time; a mask joining several is
    // not taken apart. Some parameter columns have no case here, among them ColRefresh, ColPing
    // and ColPctSlice, so no bit leads to them.
    switch (bit) {
    case PStart: return ColStart;
    case PEnd: return ColEnd;
    case PDisplay: return ColDisplay;
    case PMinVol: return ColMinVol;
    case PMaxVol: return ColMaxVol;
    case PAggression: return ColAgg;
    case PDuration: return ColDuration;
    case PMinQty: return ColMinQty;
    case PRisk: return ColRisk;
    case PTargetVol: return ColTargetVol;
    case PIgnoreSize: return ColIgnSize;
    case PTargetPrice: return ColTargetPrice;
    case PReactPrice: return ColReactPrice;
    case PMoo: return ColMoo;
    case PMoc: return ColMoc;
    case POpportunistic: return ColOpportunistic;
    case PTakeLiquidity: return ColTakeLiq;
    case PSizeLow: return ColSizeLow;
    case PSizeMax: return ColSizeMax;
    case PMaxHighDev: return ColMaxHighDev;
    case PExecPriceLmt: return ColExecPriceLmt;
    case PAvgPriceLmt: return ColAvgPriceLmt;
    case PSorPreference: return ColSor;
    case PUser: return ColUser;
    case PInstruction: return ColPeg;
    case PPegDiff: return ColPegDiff;
    case PDiscretion: return ColDiscretion;
    default: return -1;
    }
}

std::array<int, kAoeColumns> DefaultWidths()
{
    // All widths start at 0 and only the columns listed next get one, so a column added to AoeCol
    // has width 0 in a fresh layout until it is listed. The pairs are (AoeCol number, width): {12,
    // 70} makes ColPrice 70 wide.
    std::array<int, kAoeColumns> w{};
    const std::pair<int, int> shown[] = {{0, 24}, {1, 60}, {5, 60}, {2, 60}, {12, 70}, {13, 70}, {3, 70}, {4, 70}};
    for (const auto& [col, width] : shown)
        w[static_cast<std::size_t>(col)] = width;
    return w;
}

} // namespace tvl::aoe
