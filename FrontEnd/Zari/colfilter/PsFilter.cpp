// Column types and row tests of the position summary and options risk filters.
#include "FrontEnd/Zari/colfilter/PsFilter.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace tvl::monitor {
namespace {

// Tests rows of two windows against their column conditions and tells the dialogs what condition
// and value list a key can have. Each MatchesRow gives AllMatch a lambda answering 1, 0 or -1 per
// key, then both stores the verdict on the row and returns it. FilterOnCell works the other way,
// turning one cell into the stored condition of its column.
bool In(int key, std::initializer_list<int> keys) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

// Every condition the row's value matches, stopping at the first that fails.
template <class Test>
bool AllMatch(const tvl::cache::OrderedMap<int, std::unique_ptr<CFilterItem>>& conditions, Test test) {
    // Starts true, so a row passes when there are no conditions or when each one belongs to an
    // untested key.
    bool result = true;
    for (const auto& [key, cond] : conditions) {
        int outcome = test(key, *cond);
        if (outcome < 0)
            continue;  // a key the window does not test never restricts
        result = outcome != 0;
        if (!result)
            break;
    }
    return result;
}

} // namespace

int CPsFilter::GetColumnType(int key) const {
    if (In(key, {0, 1, 14, 58, 61, 89}))
        return 3;
    if (In(key, {38, 57, 60, 64, 78, 79, 80}))
        return 2;
    if (key == 42 || key >= 90 || key < 0)
        return 0;
    return 1;
}

int CPsFilter::GetListKind(int key) const {
    switch (key) {
    case 1: return 1;
    case 14: return 2;
    case 89: return 5;
    case 61: return 6;
    default: return 0;
    }
}

bool CPsFilter::MatchesRow(IFilterRow& row) {
    if (!row.HasRecord()) {
        row.SetPasses(false);
        return false;
    }
    if (row.IsExempt() || conditions_.empty()) {
        row.SetPasses(true);
        return true;
    }
    const bool gateA = owner_.GateA();
    const bool result = AllMatch(conditions_, [&](int key, const CFilterItem& cond) -> int {
        if (key < 0 || key == 29 || key == 30 || key == 42 || key >= 90)
            return -1;
        if (In(key, {0, 1, 38, 61, 64, 78, 79, 58, 60, 57}))
            return cond.Matches(row.CellText(key), 0.0, key == 0 || key == 58) ? 1 : 0;
        // These keys also need Gate A: without it a condition on one of them fails the row, it is
        // not skipped.
        if (In(key, {14, 80, 89}))
            return cond.Matches(row.CellText(key), 0.0, false) && gateA ? 1 : 0;
        // A key is its column number minus one, hence key + 1. Key 50 tests a difference instead:
        // sort values 120 in column 13 and 100 in column 47 give 20.
        const double number = key == 50 ? row.SortValue(13) - row.SortValue(47) : row.SortValue(key + 1);
        return cond.Matches(std::string(), number, false) ? 1 : 0;
    });
    row.SetPasses(result);
    return result;
}

void CPsFilter::FilterOnCell(int key, const std::string& text, double value) {
    if (text.empty())
        return;
    CFilterItem* item = Find(key);
    if (item == nullptr) {
        StoreNew(key, std::make_unique<CFilterItem>());
        item = Find(key);
    } else {
        // An existing condition is emptied first, so values of the earlier filter do not stay
        // beside the new one.
        item->Clear();
    }
    item->m_nKind = GetColumnType(key);
    item->m_strPattern = text;
    if (item->m_nKind == 1)
        item->m_dNumber = value;
    else if (item->m_nKind == 3)
        item->AddValue(text);
    Modified = true;
    RewriteHeading(key);
    owner_.RebuildList();
}

int COrFilter::GetColumnType(int key) const {
    if (key == 0 || key == 1)
        return 3;
    if (key >= 2 && key <= 12)
        return 1;
    return 0;
}

bool COrFilter::MatchesRow(IFilterRow& row) {
    if (!row.HasRecord()) {
        row.SetPasses(false);
        return false;
    }
    // Keys outside 0 to 12 are ignored. Here a key is the sort column itself, so SortValue takes
    // it without the offset of CPsFilter.
    const bool result = AllMatch(conditions_, [&](int key, const CFilterItem& cond) -> int {
        if (key < 0 || key > 12)
            return -1;
        if (key == 0 || key == 1)
            return cond.Matches(row.CellText(key), 0.0, key == 0) ? 1 : 0;
        return cond.Matches(std::string(), row.SortValue(key), false) ? 1 : 0;
    });
    row.SetPasses(result);
    return result;
}

} // namespace tvl::monitor
