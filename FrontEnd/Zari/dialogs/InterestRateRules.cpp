// Interest-rate rules: month texts, the ordered working copy and its write-back by stored key.
#include "FrontEnd/Zari/dialogs/InterestRateRules.h"

#include "gui/format/ResText.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tvl::dialogs {

namespace {
// The text ids are not one run (Mar is 6575, Apr is 5726), so a month needs a lookup and cannot be
// added to a base id. Both arrays are indexed by month - 1 and must keep the same order.
constexpr int kMonthIds[12] = {6573, 6574, 6575, 5726, 5727, 5728, 5729, 5730, 5731, 5732, 5733, 5734};
constexpr const char* kMonthEnglish[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool SameNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

long KeyValue(const std::string& key) { return std::strtol(key.c_str(), nullptr, 10); }
} // namespace

std::string MonthName(int month)
{
    if (month < 1 || month > 12)
        return GuiResText(2886, "Unknown");
    return GuiResText(kMonthIds[month - 1], kMonthEnglish[month - 1]);
}

// Compares with the names MonthName gives in the current language, so a name shown by the list can
// be turned back into its number.
int MonthNumber(const std::string& name)
{
    for (int m = 1; m <= 12; ++m)
        if (SameNoCase(name, MonthName(m)))
            return m;
    return 0;
}

std::string FormatMonthKey(const std::string& key)
{
    // "201503" gives month 3 and year "15". A key under six characters gets month 0 and so the
    // 2886 text; one under four also gets an empty year, which keeps substr inside the string.
    const int month = key.size() >= 6 ? std::atoi(key.substr(4, 2).c_str()) : 0;
    const std::string year = key.size() >= 4 ? key.substr(2, 2) : std::string();
    return MonthName(month) + "-" + year;
}

std::array<int, 2> RateColumnWidths(int usableWidth)
{
    const int w = usableWidth > 0 ? usableWidth : 0;
    // A width of 101 gives 51 and 50, which together fill it exactly.
    return {w / 2 + w % 2, w / 2};
}

void CInterestRateList::Fill(const RateTable& table)
{
    rows.clear();
    for (const auto& [key, rate] : table)
        rows.push_back({key, rate * 100});
    SortByMonth();
}

bool CInterestRateList::HasMonth(const std::string& key) const
{
    return std::any_of(rows.begin(), rows.end(), [&](const RateRow& r) { return r.key == key; });
}

void CInterestRateList::Add(const std::string& key, double percent)
{
    rows.push_back({key, percent});
    // The new row may land anywhere in the list, so indexes taken before Add no longer hold.
    SortByMonth();
}

bool CInterestRateList::SetPercent(int index, double percent)
{
    if (index < 0 || index >= int(rows.size()))
        return false;
    rows[index].percent = percent;
    return true;
}

bool CInterestRateList::Delete(int index)
{
    if (index < 0 || index >= int(rows.size()))
        return false;
    rows.erase(rows.begin() + index);
    return true;
}

void CInterestRateList::SortByMonth()
{
    // Keys compare as numbers, and rows with equal numbers keep the order they were added in.
    std::stable_sort(rows.begin(), rows.end(), [](const RateRow& a, const RateRow& b) { return KeyValue(a.key) < KeyValue(b.key); });
}

void CInterestRateList::Save(RateTable& table) const
{
    // Clearing first is what removes deleted months from the table; the loop only enters the rows
    // that remain.
    table.clear();
    for (const RateRow& r : rows)
        table.Set(r.key, r.percent / 100);
}

int CheckRateEntry(const std::string& key, double percent, bool adding, const CInterestRateList& list, bool* focusPicker)
{
    int id = 0;
    bool picker = false;
    // The first failing check wins. Writing the rate test as !(percent > 0) also turns away NaN,
    // which percent <= 0 would let through.
    if (key.empty())
        id = 3578, picker = true;
    else if (!(percent > 0))
        id = 3580;
    else if (adding && list.HasMonth(key))
        id = 3581, picker = true;
    if (focusPicker)
        *focusPicker = picker;
    return id;
}

} // namespace tvl::dialogs
