// The rules behind the spread pane's context menu: enabling by the clicked spread and leg, and the
// leg edits (add, lock, delete) that keep a spread within 12 option legs and one stock leg.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadCommands.h"

namespace tvl::optchain::spreads {

namespace {
// Null for an index out of range, which covers the -1 of a click that hit no spread. LegAt passes
// that null on, so callers can chain the two.
const COcSpread* SpreadAt(const COcSpreadModel& model, int i)
{
    return i >= 0 && i < model.Count() ? &model.Spreads()[static_cast<std::size_t>(i)] : nullptr;
}
const COcLeg* LegAt(const COcSpread* s, int leg)
{
    return s && leg >= 0 && leg < static_cast<int>(s->Legs.size()) ? &s->Legs[static_cast<std::size_t>(leg)] : nullptr;
}
} // namespace

// Each comparison adds 1 or 0. Rows still waiting for an option count as well, so empty legs use
// up the limit.
int LegRows(const COcSpread& s, bool stock)
{
    int n = 0;
    for (const COcLeg& l : s.Legs)
        n += l.Stock == stock;
    return n;
}

bool SpreadCommandEnabled(const COcSpreadModel& model, const SpreadClick& click, std::uint32_t entitlement1, unsigned id)
{
    const COcSpread* s = SpreadAt(model, click.Spread);
    const COcLeg* leg = LegAt(s, click.Leg);
    const bool custom = s && COcSpreadModel::IsCustomSpread(s->Type);
    switch (id) {
    case ID_SPREAD_LOAD:
    case ID_SPREAD_SAVE:
        // Loading and saving depend on the entitlement alone, not on the clicked spread.
        return (entitlement1 & kComplexOptionsBit) != 0;
    case ID_SPREAD_SEND:
    case ID_DELETE_SPREAD:
        return s != nullptr;
    case ID_DELETE_ALL:
        return model.Count() > 0;
    case ID_ADD_OPTION_LEG:
        return custom && s->HasLegs && LegRows(*s, false) < kMaxOptionLegs;
    case ID_ADD_STOCK_LEG:
        return custom && s->HasLegs && LegRows(*s, true) < kMaxStockLegs;
    case ID_LOCK_STOCK_LEG:
        // LegAt gives null when there is no spread, so a leg that is not null also proves that s
        // can be read here.
        return leg && leg->Stock && !COcSpreadModel::IsCoveredCall(s->Type);
    case ID_DELETE_LEG:
        // With two legs one may go; the last one stays. DeleteLeg repeats this test, so it holds
        // for callers other than the menu too.
        return leg && custom && s->Legs.size() >= 2;
    default:
        // Commands without a rule of their own, such as expanding or resetting widths, stay
        // enabled whatever was clicked.
        return true;
    }
}

int AddOptionLeg(COcSpreadModel& model, int spread)
{
    if (!SpreadAt(model, spread) || LegRows(model.Spread(spread), false) >= kMaxOptionLegs)
        return -1;
    COcSpread& s = model.Spread(spread);
    // Option legs stay above the stock leg.
    auto at = s.Legs.begin();
    // Stops at the first stock leg or at the end. With options at 0 and 1 and the stock at 2, the
    // new leg goes to 2 and the stock moves to 3.
    while (at != s.Legs.end() && !at->Stock)
        ++at;
    COcLeg leg;
    leg.Record = std::make_unique<CSwRow>();
    leg.Side = kBuyText;
    leg.Ratio = 1;
    model.ColorLegSide(leg);
    // The position is taken before the insert, which invalidates the iterator.
    const int index = static_cast<int>(at - s.Legs.begin());
    s.Legs.insert(at, std::move(leg));
    s.HasLegs = true;
    // The insert shifts the legs behind it, so the index has to be rebuilt; DeleteLeg does the
    // same after its erase.
    model.RebuildLegIndex();
    return index;
}

int AddStockLeg(COcSpreadModel& model, int spread, const CSwRow* underlyingRow)
{
    if (!SpreadAt(model, spread) || LegRows(model.Spread(spread), true) >= kMaxStockLegs)
        return -1;
    COcSpread& s = model.Spread(spread);
    // The row is made first, then AddLeg fills it at the index returned here.
    const int leg = model.AddLegRow(spread, true, false);
    COcSpreadModel::LegArgs a;
    a.Buy = true;
    a.Ratio = 1;
    // A chain row is used only if it has a quote and its symbol is this spread's underlying. The
    // chain may be showing another underlying than the one the spread was built on.
    if (underlyingRow && underlyingRow->Quote && underlyingRow->Symbol == s.Underlying)
        a.Entry = underlyingRow;
    else
        a.Symbol = s.Underlying;
    a.Account = s.Account;
    model.AddLeg(spread, leg, a);
    return leg;
}

bool ToggleStockLock(COcSpreadModel& model, int spread, int leg)
{
    const COcSpread* s = SpreadAt(model, spread);
    // LegAt also covers a missing spread, so s is not read when either index is wrong.
    if (!LegAt(s, leg) || !s->Legs[static_cast<std::size_t>(leg)].Stock)
        return false;
    COcLeg& l = model.Spread(spread).Legs[static_cast<std::size_t>(leg)];
    l.Locked = !l.Locked;
    model.ColorLegSide(l);
    return true;
}

bool DeleteLeg(COcSpreadModel& model, int spread, int leg)
{
    const COcSpread* s = SpreadAt(model, spread);
    if (!LegAt(s, leg) || !COcSpreadModel::IsCustomSpread(s->Type) || s->Legs.size() < 2)
        return false;
    COcSpread& w = model.Spread(spread);
    w.Legs.erase(w.Legs.begin() + leg);
    model.RebuildLegIndex();
    return true;
}

void SetAllExpanded(COcSpreadModel& model, bool expanded)
{
    // Spreads without legs keep their flag as it is.
    for (int i = 0; i < model.Count(); ++i)
        if (COcSpread& s = model.Spread(i); s.HasLegs)
            s.Expanded = expanded;
}

} // namespace tvl::optchain::spreads
