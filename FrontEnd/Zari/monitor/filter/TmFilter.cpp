// The monitor filter's column tables, twin mirroring and row tests.
#include "FrontEnd/Zari/monitor/filter/TmFilter.h"

#include <algorithm>
#include <initializer_list>

#include "FrontEnd/Zari/colfilter/MonitorData.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "msg/account/AcctItem.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace tvl::monitor {
namespace {

// Keeps a monitor condition under two column ids, one for the order list and one for the trade
// list, so that one filter serves both. Adding, setting and removing keep the pair in step through
// GetTwinColumn. The row tests walk the stored conditions, ask OrderFilterValue or
// TradeFilterValue for the row's value under that id, and stop at the first mismatch. An id that
// the asked function does not know is skipped, which is what lets ids of both lists share one map.
bool In(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
bool InRange(int id, int lo, int hi) { return id >= lo && id <= hi; }

// Up to {48, 91} the order column stands first, from {93, 203} on the trade column does, so the
// position in a pair does not tell the list. The search takes the first hit on either side; an id
// must stand in one pair only.
constexpr std::pair<int, int> kTwins[] = {
    {1, 82},    {2, 57},    {3, 58},    {4, 59},    {5, 52},    {6, 53},    {7, 60},    {8, 51},
    {9, 61},    {11, 62},   {12, 63},   {13, 64},   {14, 65},   {15, 55},   {16, 56},   {20, 71},
    {21, 72},   {22, 75},   {23, 69},   {24, 76},   {25, 77},   {26, 79},   {27, 81},   {31, 86},
    {32, 87},   {33, 90},   {42, 89},   {48, 91},   {93, 203},  {94, 204},  {95, 205},  {96, 206},
    {97, 207},  {98, 208},  {99, 209},  {100, 211}, {101, 212}, {102, 213}, {104, 214}, {105, 215},
    {106, 216}, {107, 222}, {109, 225}, {110, 226}, {112, 227},
};

} // namespace

int CTmFilter::GetTwinColumn(int id) {
    for (const auto& [a, b] : kTwins) {
        if (a == id)
            return b;
        if (b == id)
            return a;
    }
    return -1;
}

int CTmFilter::GetColumnType(int id) const {
    if (In(id, {3, 6, 7, 10, 18, 19, 21, 29, 30, 43, 44, 45, 46, 48, 49, 53, 54, 58, 60, 72, 73, 85, 91, 95, 103,
                106, 114, 200, 205, 216, 219, 220, 223}) ||
        InRange(id, 36, 41) || InRange(id, 230, 234))
        return 1;
    if (In(id, {2, 4, 32, 33, 42, 47, 57, 59, 80, 87, 89, 90, 104, 105, 107, 108, 110, 111, 113, 203, 204, 206, 208,
                209, 217, 218, 221, 222, 224, 226}) ||
        InRange(id, 22, 25) || InRange(id, 66, 69) || InRange(id, 75, 77) || InRange(id, 92, 94) ||
        InRange(id, 96, 102) || InRange(id, 211, 215) || InRange(id, 235, 237))
        return 2;
    if (In(id, {5, 8, 11, 15, 16, 17, 26, 31, 51, 52, 55, 56, 62, 79, 86, 88, 109, 112, 207, 225, 227}))
        return 3;
    if (In(id, {27, 74, 81, 228}))
        return 4;
    if (In(id, {1, 34, 35, 50, 82, 210}))
        return 5;
    if (In(id, {12, 13, 14, 63, 64, 65, 70, 78, 83, 229, 238}))
        return 6;
    if (In(id, {20, 71}))
        return 7;
    if (In(id, {9, 61}))
        return 8;
    return 0;
}

// Twin columns give the same kind, except the side columns: 5 gives 6 and its twin 52 gives 5.
int CTmFilter::GetListKind(int id) const {
    switch (id) {
    case 5: return 6;
    case 11: case 62: return 4;
    case 15: case 55: return 1;
    case 16: case 56: return 3;
    case 17: return 7;
    case 26: case 79: return 2;
    case 31: case 86: return 8;
    case 52: return 5;
    case 88: return 9;
    case 109: case 225: return 10;
    case 112: case 227: return 12;
    default: return 0;
    }
}

bool CTmFilter::IsSymbolColumn(int id) const { return In(id, {8, 207, 51, 97}); }

CFilterItem* CTmFilter::AddCondition(int id, std::unique_ptr<CFilterItem> item) {
    if (!item)
        return nullptr;
    const int twin = GetTwinColumn(id);
    // The item has been moved away here, so the twin's copy is made from the stored one. A null
    // result therefore has two meanings: no item was given, or it was stored and has no twin.
    const CFilterItem& stored = *conditions_.Set(id, std::move(item));
    if (twin < 0 || twin == id)
        return nullptr;
    return conditions_.Set(twin, std::make_unique<CFilterItem>(stored)).get();
}

void CTmFilter::SetCondition(int id, const CFilterItem& item) {
    for (int key : {id, GetTwinColumn(id)}) {
        if (key < 0)
            continue;
        // An existing item is assigned in place, so pointers to it stay good. Id 5 writes 5 and
        // 52; id 10 has no twin and writes only itself.
        if (CFilterItem* stored = Find(key))
            *stored = item;
        else
            conditions_.Set(key, std::make_unique<CFilterItem>(item));
    }
}

void CTmFilter::Remove(int key) {
    conditions_.Remove(key);
    const int twin = GetTwinColumn(key);
    if (twin >= 0) {
        conditions_.Remove(twin);
        // The heading is rewritten after the twin's condition is gone; the key's own heading is
        // not touched here.
        RewriteHeading(twin);
    }
}

template <class ValueOf>
bool CTmFilter::Visit(bool start, ValueOf valueOf) {
    bool result = start;
    if (!start)
        return false;
    const bool gateA = owner_.GateA();
    for (auto& [key, cond] : conditions_) {
        const FilterValue v = valueOf(key);
        if (!v.known)
            continue;
        // A gated value fails while gate A is closed, even when its text matches, so a condition
        // on such a column then rejects the row.
        result = cond->Matches(v.text, v.number, v.caseSensitive) && (!v.gateA || gateA);
        if (!result)
            break;
    }
    return result;
}

bool CTmFilter::MatchesOrder(CTmOrderRow& row) {
    bool result = row.Item != nullptr;
    // A leg order with a record passes without its conditions being tested.
    if (result && !IsLegOrder(*row.Item))
        result = Visit(result, [&](int id) { return OrderFilterValue(row, id, texts_); });
    row.Shown = result;
    return result;
}

bool CTmFilter::MatchesTrade(CTmTradeRow& row) {
    const bool result = Visit(row.Item != nullptr, [&](int id) { return TradeFilterValue(row, id, texts_); });
    row.Shown = result;
    return result;
}

bool CTmFilter::MatchesTradeUpdate(const CTradeUpdateMsg& update, char cls) {
    CTradeUpdateItem item;
    static_cast<tvl::msg::trades::TradeUpdateData&>(item) = update;
    item.Instrument = cls;
    CTmTradeRow row;
    row.Item = &item;
    // The cast comes first so that the product is formed in double: 200 at 10.5 gives 2100.
    row.Amount = static_cast<double>(update.Qty) * update.ExecPrice;
    if (const CAcctItem* acct = data_ != nullptr ? data_->FindAccount(update.Acct) : nullptr) {
        row.GroupId = acct->GroupId;
        row.BoGroupId = acct->BoGroupId;
    }
    return Visit(true, [&](int id) {
        // The temporary row has no BoAcct filled in, so a condition on 108 is left out instead of
        // being tested against an unset text.
        if (id == 108 || id == 84)
            return FilterValue{};
        return TradeFilterValue(row, id, texts_);
    });
}

} // namespace tvl::monitor
