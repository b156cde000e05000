// The destination grid's rules over its working copies.
#include "FrontEnd/Zari/oesettings/core/DestGridModel.h"

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "gui/format/CodeText.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace {
// Backs an editable grid with private copies of the destination records. Cell texts, check marks
// and choices are derived from a record by column number, and edits are written back to the copy.
// Default rows, named "*", accept only account and time in force and do not move. Row numbers
// count hidden rows too, and Take finally hands the reordered records to the caller.
std::string Shortest(double v)
{
    std::string t = Format("%.6f", v);
    // Zeros stop at the decimal point, so 100 goes from "100.000000" to "100." and then "100",
    // while 0.05 becomes "0.05".
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and would otherwise show as "-0".
    return t == "-0" ? "0" : t;
}
} // namespace

// The position in this list is the column number used by the switches below, 0 to 13.
const std::vector<int>& CDestGridModel::HeadingIds()
{
    static const std::vector<int> ids = {2614, 2728, 4593, 3552, 2739, 4584, 4585,
                                         4586, 4587, 4588, 4589, 4590, 4591, 4592};
    return ids;
}

// Copies each record, so edits leave the cache alone. Null entries are dropped, so a row number
// can differ from the cache index.
CDestGridModel::CDestGridModel(const DestRecords& cache)
{
    for (const auto& r : cache)
        if (r)
            m_rows.push_back(std::make_unique<CPropDestItemEx>(*r));
}

bool CDestGridModel::IsDefaultRow(int row) const
{
    return Record(row).Dest == "*";
}

bool CDestGridModel::InUse(int row) const
{
    return Record(row).Switch4;
}

// Records of instrument 'B' stay hidden whatever Hide says, but they keep their place in the rows
// and are returned by Take.
bool CDestGridModel::Visible(int row) const
{
    const CPropDestItemEx& r = Record(row);
    if (r.Instrument == 'B')
        return false;
    return IsDefaultRow(row) || !Hide || r.Switch4;
}

bool CDestGridModel::Editable(int row, int col) const
{
    if (col == 1 || col == 2)
        return false;
    if (IsDefaultRow(row))
        return col == 3 || col == 4;
    // The in-use box stays editable on an unused row, or the row could never be switched on.
    return col == 0 || InUse(row);
}

std::string CDestGridModel::CellText(int row, int col) const
{
    const CPropDestItemEx& r = Record(row);
    const bool star = IsDefaultRow(row);
    switch (col) {
    case 1: return r.Dest;
    case 2: return InstrumentText(r.Instrument);
    case 3: return r.DefAcct;
    case 4: return r.DefTif;
    default: break;
    }
    if (star)
        return {};
    switch (col) {
    // The values 0 and -1 show as words, which SetCellText turns back into the same numbers.
    case 5: return r.DefMinQty == 0 ? HkText(3572) : r.DefMinQty == -1 ? HkText(2913) : Format("%d", r.DefMinQty);
    case 6: return r.DefDisplay == -1 ? HkText(4449) : Format("%d", r.DefDisplay);
    case 8: {
        if (r.PegType == 0)
            return {};
        const std::string t = PegTypeToString(r.PegType);
        return t == HkText(2886) ? std::string() : t;
    }
    case 9: return Shortest(r.DefPegDiff);
    case 10: {
        const std::string t = PriceAndIncToStr(r.PegPriceText, r.PegPriceOffset);
        return t == HkText(2701) ? std::string() : t;
    }
    case 11: return Shortest(r.DefDiscretion);
    default: return {};
    }
}

bool CDestGridModel::Checked(int row, int col) const
{
    const CPropDestItemEx& r = Record(row);
    switch (col) {
    case 0: return r.Switch4;
    case 7: return r.Work;
    case 12: return r.AllDiscretion;
    case 13: return r.Participate;
    default: return false;
    }
}

void CDestGridModel::SetChecked(int row, int col, bool on)
{
    if (IsDefaultRow(row))
        return;
    CPropDestItemEx& r = *m_rows[static_cast<std::size_t>(row)];
    switch (col) {
    case 0: r.Switch4 = on; break;
    case 7: r.Work = on; break;
    case 12: r.AllDiscretion = on; break;
    case 13: r.Participate = on; break;
    default: break;
    }
}

// Checks only the default-row rule; whether the row is in use is tested by Editable, not here.
void CDestGridModel::SetCellText(int row, int col, const std::string& text)
{
    CPropDestItemEx& r = *m_rows[static_cast<std::size_t>(row)];
    switch (col) {
    case 3: r.DefAcct = text; return;
    case 4: r.DefTif = text; return;
    default: break;
    }
    if (IsDefaultRow(row))
        return;
    switch (col) {
    // The words are tested before the text is parsed as a number.
    case 5: r.DefMinQty = text == HkText(3572) ? 0 : text == HkText(2913) ? -1 : tvl::Atoi(text); break;
    case 6: r.DefDisplay = text == HkText(4449) ? -1 : tvl::Atoi(text); break;
    case 8: r.PegType = PegTypeToChar(text); break;
    case 9: r.DefPegDiff = tvl::Atof(text); break;
    case 10: ParsePriceStr(text, r.PegPriceText, r.PegPriceOffset); break;
    case 11: r.DefDiscretion = tvl::Atof(text); break;
    default: break;
    }
}

std::vector<std::string> CDestGridModel::Choices(int row, int col, const std::vector<Account>& accounts,
                                                 int marketCode) const
{
    const CPropDestItemEx& r = Record(row);
    const bool star = IsDefaultRow(row);
    std::vector<std::string> out;
    switch (col) {
    case 3: {
        // Option records offer the accounts of class 'E'; other instruments use their own class.
        const char cls = r.Instrument == 'O' ? 'E' : r.Instrument;
        for (const Account& a : accounts)
            if (a.assetClass == cls)
                out.push_back(a.name);
        out.push_back(" ");
        if (!star)
            out.push_back("*");
        break;
    }
    case 4:
        out.push_back(" ");
        if (!star)
            out.push_back("*");
        if (marketCode == 76)
            out.push_back("DAY");
        else
            for (const char* t : {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK"})
                out.push_back(t);
        break;
    case 5: out = {HkText(3572), HkText(2913)}; break;
    case 6: out = {HkText(4449)}; break;
    case 8: out = {HkText(6538), HkText(6539), HkText(6540), HkText(6541)}; break;
    case 10: out = {"", HkText(2702), HkText(2703), HkText(2704)}; break;
    default: break;
    }
    return out;
}

// Finds the nearest visible, non-default row in direction dir (-1 or +1), or -1 when there is none
// or the row itself cannot move.
int CDestGridModel::Target(int row, int dir) const
{
    if (row < 0 || row >= RowCount() || IsDefaultRow(row))
        return -1;
    for (int i = row + dir; i >= 0 && i < RowCount(); i += dir)
        if (Visible(i) && !IsDefaultRow(i))
            return i;
    return -1;
}

int CDestGridModel::MoveUp(int row)
{
    const int to = Target(row, -1);
    if (to < 0)
        return row;
    // The target lies before the row, so erasing first does not shift it. With rows A, hidden, B,
    // moving B from 2 to 0 gives B, A, hidden.
    auto rec = std::move(m_rows[static_cast<std::size_t>(row)]);
    m_rows.erase(m_rows.begin() + row);
    m_rows.insert(m_rows.begin() + to, std::move(rec));
    return to;
}

int CDestGridModel::MoveDown(int row)
{
    const int to = Target(row, +1);
    if (to < 0)
        return row;
    auto rec = std::move(m_rows[static_cast<std::size_t>(row)]);
    // Inserting behind the target first and then erasing the old slot shifts the record back to
    // the target index. With A, hidden, B, moving A inserts at 3 and ends at 2, giving hidden, B,
    // A.
    m_rows.insert(m_rows.begin() + to + 1, std::move(rec));
    m_rows.erase(m_rows.begin() + row);
    return to;
}

// Ownership passes to the caller, so row numbers must not be used on this model afterwards.
DestRecords CDestGridModel::Take()
{
    return std::move(m_rows);
}
