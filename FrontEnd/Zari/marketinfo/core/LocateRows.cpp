// The locate monitor's row map and list, its sort, copy lines, cancel choice and entry checks.
#include "FrontEnd/Zari/marketinfo/core/LocateRows.h"

#include <algorithm>
#include <cstdio>

namespace tvl::marketinfo {

namespace {

std::string TrimBlanks(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t\r\n");
    // A text of blanks only must leave here, since the substr below needs a valid start.
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

template <class T>
int Cmp(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

} // namespace

// Default texts let Compare and CellText call these functions without a test. A replacement must
// be callable too, as calling an empty std::function throws.
CLocateRows::CLocateRows()
{
    Texts.Time = [](const std::string& t) { return t; };
    Texts.Status = [](const LocateRecord& r) { return std::to_string(r.Status); };
    Texts.Price = [](double p) {
        char b[32];
        std::snprintf(b, sizeof b, "%.2f", p);
        return std::string(b);
    };
}

std::string CLocateRows::KeyOf(int recordId, const std::string& tempId)
{
    // Record id 17 gives "17" whatever the temporary id is; 0 or a negative id gives the temporary
    // id.
    return recordId > 0 ? std::to_string(recordId) : tempId;
}

void CLocateRows::Clear()
{
    // The map owns the rows and the list only points to them, so the two must be emptied together.
    m_List.clear();
    m_Map.clear();
}

bool CLocateRows::Append(const std::string& acctName, const LocateRecord* record)
{
    if (record == nullptr)
        return false;
    const std::string key = KeyOf(record->RecordId, record->TempId);
    // A key that is listed already keeps its row and its record pointer, even if the record passed
    // here is another one.
    if (m_Map.count(key) != 0)
        return false;
    auto row = std::make_unique<LocateRow>(LocateRow{acctName, record});
    // The pointer is taken before the unique_ptr is moved; the move hands over ownership but
    // leaves the row at its address. The new row is not sorted in, so Resort has to follow a
    // reload.
    m_List.push_back(row.get());
    m_Map.emplace(key, std::move(row));
    return true;
}

CLocateRows::Change CLocateRows::OnUpdate(int recordId, const std::string& tempId, char action,
                                          const LocateRecord* record, const std::string& acctName)
{
    const std::string key = KeyOf(recordId, tempId);
    // Example: a row listed under "T1" gets an update with record id 17. It moves from "T1" to
    // "17" and keeps its place in the list, and the code below then treats it as a known row, also
    // for 'D'.
    if (key != tempId && !tempId.empty()) {
        // A request that received its record id keeps its row.
        if (auto t = m_Map.find(tempId); t != m_Map.end()) {
            // Ownership is taken out before the map entry is erased, or the erase would destroy
            // the row while the list still points to it.
            std::unique_ptr<LocateRow> row = std::move(t->second);
            m_Map.erase(t);
            if (m_Map.count(key) == 0)
                m_Map.emplace(key, std::move(row));
            else
                m_List.erase(std::find(m_List.begin(), m_List.end(), row.get()));
        }
    }
    if (auto it = m_Map.find(key); it != m_Map.end()) {
        if (action == 'D') {
            // The list entry has to go first, because erasing the map entry frees the row and ends
            // the iterator that supplies its address.
            m_List.erase(std::find(m_List.begin(), m_List.end(), it->second.get()));
            m_Map.erase(it);
            return Change::Removed;
        }
        // An update without a record still reports Updated and leaves the former pointer in place.
        // The account name of a known row does not change here.
        if (record != nullptr)
            it->second->Record = record;
        return Change::Updated;
    }
    if (action == 'D' || record == nullptr || acctName.empty())
        return Change::None;
    auto row = std::make_unique<LocateRow>(LocateRow{acctName, record});
    // The new row stays at the top until the next Resort, since nothing is sorted here.
    m_List.insert(m_List.begin(), row.get());
    m_Map.emplace(key, std::move(row));
    return Change::Added;
}

void CLocateRows::DropRecords()
{
    // Rows and keys stay, so Append would refuse the same orders afterwards. Clear has to come
    // before the reload; otherwise a row gets a record again only through OnUpdate.
    for (LocateRow* r : m_List)
        r->Record = nullptr;
}

int CLocateRows::Compare(const LocateRow& a, const LocateRow& b, int column) const
{
    // Rows without a record sort after those with one, and equal to each other.
    if (a.Record == nullptr || b.Record == nullptr)
        return Cmp(a.Record == nullptr, b.Record == nullptr);
    const LocateRecord& x = *a.Record;
    const LocateRecord& y = *b.Record;
    int c = 0;
    switch (column) {
    case 0: c = Cmp(x.OrderTime, y.OrderTime); break;
    // Status sorts by its displayed text and not by its number, so the order depends on the
    // function set in Texts.
    case 1: c = Cmp(Texts.Status(x), Texts.Status(y)); break;
    case 2: c = Cmp(x.Sym, y.Sym); break;
    case 3: c = Cmp(x.Qty, y.Qty); break;
    case 4: c = Cmp(x.OfferQty, y.OfferQty); break;
    case 5: c = Cmp(x.OfferPrice, y.OfferPrice); break;
    case 6: c = Cmp(x.Acct, y.Acct); break;
    case 7: c = Cmp(x.Dest, y.Dest); break;
    case 8: c = Cmp(x.User, y.User); break;
    default: return 0;
    }
    return c != 0 ? c : Cmp(x.RecordId, y.RecordId);
}

void CLocateRows::SortByColumn(int column)
{
    // The flag starts as false, so the first click sorts ascending and the second descending,
    // whichever columns are clicked.
    m_bAscending = !m_bAscending;
    m_nSortColumn = column;
    Resort();
}

void CLocateRows::Resort()
{
    // A negative column stands for no sorting and keeps the list as it was built.
    if (m_nSortColumn < 0)
        return;
    const int column = m_nSortColumn;
    const bool up = m_bAscending;
    std::stable_sort(m_List.begin(), m_List.end(), [&](const LocateRow* a, const LocateRow* b) {
        const int c = Compare(*a, *b, column);
        // Descending reverses the whole comparison, so the tie-break by record id turns round as
        // well and rows without a record come first.
        return up ? c < 0 : c > 0;
    });
}

const LocateRow* CLocateRows::Find(const std::string& key) const
{
    const auto it = m_Map.find(key);
    return it == m_Map.end() ? nullptr : it->second.get();
}

int CLocateRows::IndexOf(const LocateRow* row) const
{
    // Only addresses are compared and the row is not read, so a pointer to a row that is no longer
    // listed gives -1.
    const auto it = std::find(m_List.begin(), m_List.end(), row);
    return it == m_List.end() ? -1 : static_cast<int>(it - m_List.begin());
}

// Ids of 0 or below are never used as keys by KeyOf, so they are answered with null without a
// search.
const LocateRow* CLocateRows::FindRecord(int recordId) const { return recordId > 0 ? Find(std::to_string(recordId)) : nullptr; }

std::string CLocateRows::CellText(const LocateRow& row, int column) const
{
    if (row.Record == nullptr)
        return {};
    const LocateRecord& r = *row.Record;
    switch (column) {
    case 0: return Texts.Time(r.OrderTime);
    case 1: return Texts.Status(r);
    case 2: return r.Sym;
    case 3: return std::to_string(r.Qty);
    case 4: return std::to_string(r.OfferQty);
    case 5: return Texts.Price(r.OfferPrice);
    case 6: return r.Acct;
    case 7: return r.Dest;
    case 8: return r.User;
    default: return {};
    }
}

std::string CLocateRows::CopyText(const std::vector<int>& indices) const
{
    std::string out;
    bool first = true;
    for (int i : indices) {
        // Indices outside the list are skipped, and the separator is added only before a later
        // valid row, so a skipped index leaves no blank line.
        if (i < 0 || static_cast<std::size_t>(i) >= m_List.size())
            continue;
        if (!first)
            out += "\r\n";
        first = false;
        // Every line has nine tabs between its ten cells; a row without a record gives the tabs
        // alone.
        for (int c = 0; c < kColumns; ++c)
            out += (c ? "\t" : "") + CellText(*m_List[static_cast<std::size_t>(i)], c);
    }
    return out;
}

std::int64_t CLocateRows::ExecutedQty() const
{
    std::int64_t sum = 0;
    for (const LocateRow* r : m_List)
        if (r->Record != nullptr)
            sum += r->Record->CumExecQty;
    return sum;
}

std::vector<int> CLocateRows::CancelTargets(const std::vector<int>& indices) const
{
    std::vector<int> ids;
    for (int i : indices) {
        if (i < 0 || static_cast<std::size_t>(i) >= m_List.size())
            continue;
        const LocateRecord* r = m_List[static_cast<std::size_t>(i)]->Record;
        // Each flag test wants one bit set and 0x8 clear. Flags 0x4 and 0x20000 are left out,
        // while 0xC and 0x20008 are kept, because 0x8 lifts both exclusions.
        if (r == nullptr || r->LvsQty <= 0 || (r->OrderFlags & 0xC) == 4 || (r->OrderFlags & 0x20008) == 0x20000)
            continue;
        // Record ids are returned instead of list indices, as a sort or an update during the batch
        // can move rows; FindRecord looks each one up again.
        ids.push_back(r->RecordId);
    }
    return ids;
}

LocateEntryFault CheckLocateEntry(int qty, const std::string& symbol, const std::string& account, bool accountKnown,
                                  bool accountLocates, const std::string& destination)
{
    // The first fault ends the check, so the order decides which message appears. The account must
    // be given before it can be unknown, and known before its locates matter. Entries of blanks
    // only count as empty.
    if (qty <= 0)
        return {2893, 0};
    if (TrimBlanks(symbol).empty())
        return {2664, 1};
    if (TrimBlanks(account).empty())
        return {2904, 2};
    if (!accountKnown)
        return {2895, 2};
    if (!accountLocates)
        return {5076, 2};
    if (TrimBlanks(destination).empty())
        return {2896, 3};
    return {};
}

int LocateLinesPerPage(int printableHeight, int lineHeight)
{
    // A height of 6600 with lines of 100 gives 66 - 11 = 55. A height of 1000 gives 10 - 11 = -1,
    // which is raised to 1, and a line height of 0 never reaches the division.
    return lineHeight <= 0 ? 1 : std::max(1, printableHeight / lineHeight - 11);
}

int LocatePages(int rows, int linesPerPage)
{
    const int per = std::max(1, linesPerPage);
    // With 55 lines per page, 55 rows give 109 / 55 = 1 page and 56 rows give 110 / 55 = 2. No
    // rows give 54 / 55 = 0, raised to one page.
    return std::max(1, (rows + per - 1) / per);
}

} // namespace tvl::marketinfo
