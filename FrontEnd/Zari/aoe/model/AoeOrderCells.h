// The staged-row cells an order fills the same way whether it is a refused order message staged
// again or an order of the cache shown as a child row: side, names, strategy numbers and aggression.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeColumns.h"
#include "FrontEnd/Zari/aoe/model/AoeRow.h"
#include "FrontEnd/Zari/aoe/model/AoeSend.h"
#include "gui/format/CodeText.h"
#include "platform/core/Format.h"

#include <array>
#include <string>
#include <utility>

namespace tvl::aoe {

template <class Order>
void FillOrderCells(std::array<std::string, kAoeColumns>& t, const Order& o, const CAoeRowContext& ctx)
{
    t[ColSide] = TvlGuiOrderSideCodeToString(o.Side);
    t[ColSym] = o.Sym;
    t[ColDest] = o.Dest;
    t[ColStrategy] = o.Strategy;
    t[ColAcct] = o.Acct;
    t[ColPairId] = o.PairId;
    t[ColUser] = o.User;
    t[ColLocateBroker] = o.LocateBroker;
    t[ColEspPriceType] = o.EspAoePriceType;
    t[ColSor] = o.SorPreference;
    const std::pair<int, int> ints[] = {
        {ColQty, o.Qty}, {ColRefresh, o.RefreshInterval}, {ColPing, o.PingInterval}, {ColMinVol, o.MinPctVolume},
        {ColMaxVol, o.MaxPctVolume}, {ColDisplay, o.Display}, {ColDuration, o.Duration},
        {ColPriceTol, o.PriceTolerance}, {ColIgnSize, o.IgnorePrintsSize}, {ColIgnPct, o.IgnorePrintsPct},
        {ColQtyTolSize, o.QtyToleranceSize}, {ColMktStruct, o.MarketStructure}, {ColOrderCompl, o.OrderCompletion},
        {ColAuction, o.Auction}, {ColQtyTolPct, o.QtyTolerancePct}, {ColSizeLow, o.SizeLow}, {ColSizeMax, o.SizeMax},
        {ColMinQty, o.MinQty},
    };
    for (const auto& [c, v] : ints)
        t[static_cast<std::size_t>(c)] = std::to_string(v);
    t[ColPctSlice] = Format("%.0f", o.PctPerSlice);
    t[ColPremium] = Format("%.2f", o.Premium);
    t[ColCash] = Format("%.2f", o.CashComponent);
    const std::pair<int, double> dbls[] = {
        {ColRatio, o.Ratio}, {ColTilt, o.Tilt}, {ColTargetVol, o.TargetPctVolume}, {ColTargetPrice, o.TargetPrice},
        {ColReactPrice, o.ReactPrice}, {ColMaxHighDev, o.MaxHighPctDeviation}, {ColMaxLowDev, o.MaxLowPctDeviation},
        {ColExecPriceLmt, o.ExecPriceLmt}, {ColAvgPriceLmt, o.AvgPriceLmt}, {ColPegDiff, o.PegDiff},
        {ColDiscretion, o.Discretion},
    };
    for (const auto& [c, v] : dbls)
        t[static_cast<std::size_t>(c)] = Format("%.4f", v);
    // -1 is the message's "no target volume": the cell stays empty, so the edit dialog's range
    // check does not refuse a value the trader never gave.
    if (o.TargetPctVolume < 0)
        t[ColTargetVol].clear();
    t[ColAgg] = AggressionText(o.ExecAggression, ctx);
}

} // namespace tvl::aoe
