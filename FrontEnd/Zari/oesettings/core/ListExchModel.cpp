// The listing-exchange grid's rules.
#include "FrontEnd/Zari/oesettings/core/ListExchModel.h"

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "gui/format/NumberFormat.h"

#include <algorithm>
#include <cctype>

namespace {
// Runs the listing-exchange grid on rows of display text taken from the record table. The
// constructor copies and sorts the records, the edit methods change only the rows, and Leave
// builds a fresh set of records from them, keyed by exchange and instrument code as in "ABC_E".
// Rows named "*" are the defaults, and the rules for editing, deleting and choices all turn on
// that name. Row arguments are positions in the current sort order.
std::string Key(const std::string& exch, char code)
{
    return exch + "_" + code;
}
} // namespace

const std::vector<int>& CListExchModel::HeadingIds()
{
    static const std::vector<int> ids = {4595, 4593, 2728, 4596};
    return ids;
}

CListExchModel::CListExchModel(const ListExchRecords& table)
{
    // Entries without a record are skipped, so each row has values to show.
    for (const auto& [key, rec] : table)
        if (rec)
            m_rows.push_back({rec->ListExch, InstrumentText(rec->Instrument), rec->Dest, rec->CoverDest});
    Sort(0);
}

void CListExchModel::Sort(int column)
{
    // A stable sort keeps the previous order among equal rows, so sorting by exchange and then by
    // instrument leaves the exchanges ordered within each instrument.
    std::stable_sort(m_rows.begin(), m_rows.end(), [column](const Row& a, const Row& b) {
        switch (column) {
        // The comparison is by character code, which puts "*" ahead of letters and digits.
        case 0: return a.exch != b.exch ? a.exch < b.exch : a.instrument < b.instrument;
        case 1: return a.instrument < b.instrument;
        case 2: return a.dest < b.dest;
        default: return a.cover < b.cover;
        }
    });
}

bool CListExchModel::Editable(int row, int col) const
{
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    if (col == 1)
        return false;
    if (col == 0)
        return r.exch != "*";
    // Rows with instrument code 'S' have no editable cover destination.
    if (col == 3)
        return InstrumentCode(r.instrument) != 'S';
    return true;
}

std::vector<std::string> CListExchModel::Choices(int row, const DestRecords& dests) const
{
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    char code = InstrumentCode(r.instrument);
    // Code 'S' is offered the destinations of 'O'.
    if (code == 'S')
        code = 'O';
    std::vector<std::string> out = DestChoices(dests, code == 0 ? '?' : code);
    // A blank entry lets the user empty the cell; Leave trims it to an empty text.
    out.push_back(" ");
    if (r.exch != "*")
        out.push_back("*");
    return out;
}

bool CListExchModel::CanAdd() const
{
    if (m_rows.empty())
        return true;
    // Only the last row is examined, so a new row must get a name before another can follow it.
    const Row& last = m_rows.back();
    return !tvlgui::Trim(last.exch).empty() && InstrumentCode(last.instrument) != 0;
}

void CListExchModel::Add()
{
    m_rows.push_back({"", InstrumentText('E'), "", ""});
}

void CListExchModel::Delete(int row)
{
    // CanDelete also checks the range, so an index such as -1 does nothing.
    if (CanDelete(row))
        m_rows.erase(m_rows.begin() + row);
}

void CListExchModel::DeleteAll()
{
    // Every row but the four defaults, wherever the sort has put them.
    std::erase_if(m_rows, [](const Row& r) { return r.exch != "*"; });
}

void CListExchModel::SetExch(int row, const std::string& text)
{
    std::string up = text;
    for (char& c : up)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The cast to unsigned char above matters because toupper is undefined for negative char
    // values.
    m_rows[static_cast<std::size_t>(row)].exch = up;
}

bool CListExchModel::Duplicate(int row) const
{
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    const std::string name = tvlgui::Trim(r.exch);
    const char code = InstrumentCode(r.instrument);
    // An unfinished row is never reported as a duplicate.
    if (name.empty() || code == 0)
        return false;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (static_cast<int>(i) != row && tvlgui::Trim(m_rows[i].exch) == name &&
            InstrumentCode(m_rows[i].instrument) == code)
            return true;
    return false;
}

void CListExchModel::Leave(ListExchRecords& out) const
{
    out.clear();
    for (const Row& r : m_rows) {
        const std::string name = tvlgui::Trim(r.exch);
        const char code = InstrumentCode(r.instrument);
        // When two rows share a key the upper one is kept, so the current sort order decides which
        // destinations survive.
        if (name.empty() || code == 0 || out.Contains(Key(name, code)))
            continue;
        auto rec = std::make_unique<CListExchInfo>();
        rec->ListExch = name;
        rec->Instrument = code;
        // The blank entry clears a cell.
        rec->Dest = tvlgui::Trim(r.dest);
        rec->CoverDest = tvlgui::Trim(r.cover);
        out.Set(Key(name, code), std::move(rec));
    }
}
