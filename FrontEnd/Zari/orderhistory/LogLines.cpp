// The order history's line list: entry point, sort, cell texts, colours and copy text.
#include "FrontEnd/Zari/orderhistory/LogLines.h"

#include "utility/convert/DateTimeText.h"

#include <algorithm>

namespace tvl::orderhistory {

namespace {
// An 8- or 14-digit stamp whose date part is a date (year from 1900, month 1-12, day 1-31).
bool ReadableDate(const std::string& t)
{
    // The digit test must come before the conversions below, since std::stoi throws on text that
    // does not start with a number.
    if ((t.size() != 8 && t.size() != 14) || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // A range check, not a calendar: month 13 is refused, but day 31 passes in every month.
    const int year = std::stoi(t.substr(0, 4)), month = std::stoi(t.substr(4, 2)), day = std::stoi(t.substr(6, 2));
    return year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The first max characters of a UTF-8 text, cut where a character begins.
void KeepCharacters(std::string& text, std::size_t max)
{
    // Bytes of the form 10xxxxxx continue a character, so only the others are counted. The cut
    // falls at the start of character max + 1: with max 2, "aéb" (four bytes) is cut at index 3
    // and keeps "aé".
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == max) {
            text.resize(i);
            return;
        }
}
} // namespace

LineColor LineColorOf(const CLogItem& item)
{
    // The order of the tests is the precedence: a flagged line takes the flag colour even when it
    // is also of type 'B' or a trade line.
    if (item.Flags & 1)
        return LineColor::Flagged;
    if (item.Type == 'B')
        return LineColor::TypeB;
    // The side colours a line only for this type and subtype; an unlisted side falls through to
    // the plain text colour.
    if (item.Type == 'T' && item.SubType == 'N') {
        switch (item.Side) {
        case 'B': case 'M': return LineColor::Buy;
        case 'P': case 'S': return LineColor::Sell;
        case 'E': case 'T': return LineColor::ShortSell;
        default: break;
        }
    }
    return LineColor::Text;
}

Rgb ThemeColor(int theme, LineColor kind)
{
    struct Row {
        LineColor kind;
        Rgb light, dark;
    };
    static const Row kRows[] = {
        {LineColor::Text, {0, 0, 0}, {230, 230, 230}},       {LineColor::Buy, {0, 0, 255}, {88, 184, 254}},
        {LineColor::Sell, {255, 0, 0}, {255, 72, 72}},       {LineColor::ShortSell, {192, 0, 192}, {255, 80, 255}},
        {LineColor::TypeB, {128, 128, 0}, {255, 255, 64}},   {LineColor::Flagged, {228, 114, 0}, {255, 169, 83}},
    };
    // Each LineColor value needs a row above; a kind without one would come out black in both
    // themes.
    for (const Row& r : kRows)
        if (r.kind == kind)
            return theme == 1 ? r.light : r.dark;
    return {};
}

Rgb ThemeBackground(int theme) { return theme == 1 ? Rgb{255, 255, 255} : Rgb{24, 24, 24}; }

int CompareLogItems(const CLogItem& a, const CLogItem& b, int column, bool ascending)
{
    if (column != kTimeCol)
        return 0;
    int result = a.Time.compare(b.Time);
    // std::string::compare promises only a sign, so the result is brought to -1, 0 or 1 before it
    // may be negated. The times compare as text, which follows the clock only when the stamps have
    // the same form.
    result = result < 0 ? -1 : result > 0 ? 1 : 0;
    // Equal times fall back to the record id: ids 5 and 9 give -1 ascending and 1 descending, so 9
    // then stands above 5.
    if (result == 0)
        result = a.RecordId < b.RecordId ? -1 : a.RecordId > b.RecordId ? 1 : 0;
    return ascending ? result : -result;
}

std::size_t CLogLines::Add(CLogItem item, bool append)
{
    // The size is in bytes and the limit in characters. A text within 255 bytes cannot exceed it;
    // a longer one is counted and may still be kept whole.
    if (item.LogMsg.size() > kMaxLogText)
        KeepCharacters(item.LogMsg, kMaxLogText);
    if (Ascending || append) {
        m_Lines.push_back(std::move(item));
        return m_Lines.size() - 1;
    }
    // Inserting at the top moves every line down by one, so row numbers taken earlier no longer
    // fit.
    m_Lines.insert(m_Lines.begin(), std::move(item));
    return 0;
}

void CLogLines::Replace(const std::vector<const CLogItem*>& items)
{
    // The list is emptied before the items are copied, so the pointers must not refer to lines of
    // this list.
    m_Lines.clear();
    for (const CLogItem* i : items)
        if (i && !i->LogMsg.empty())
            Add(*i);
    Sort();
}

void CLogLines::SortByTime()
{
    Ascending = !Ascending;
    Sort();
}

void CLogLines::Sort()
{
    // The direction is inside the comparison, so lines equal in time and id keep their order
    // either way.
    std::stable_sort(m_Lines.begin(), m_Lines.end(), [this](const CLogItem& a, const CLogItem& b) {
        return CompareLogItems(a, b, kTimeCol, Ascending) < 0;
    });
}

int CLogLines::ColumnKind(int column) const
{
    // The last column moves with OriginShown: column 2 is the empty one (-1) while three columns
    // are shown, and the station column while six are.
    if (column < 0 || column >= ColumnCount() - 1)
        return -1;
    return column; // time, message, then the origin columns in their order
}

std::string CLogLines::Cell(std::size_t row, int column) const
{
    if (row >= m_Lines.size())
        return {};
    const CLogItem& i = m_Lines[row];
    switch (ColumnKind(column)) {
    case kTimeCol: {
        if (!ShowDate)
            return ::ToTimeDisplay(i.Time);
        // A stamp that carries a date nobody can read is shown as it came, not as a bare time.
        if ((i.Time.size() == 8 || i.Time.size() == 14) && !ReadableDate(i.Time))
            return i.Time;
        const std::string date = DateDisplay ? DateDisplay(i.Time) : ::ToDateDisplay(i.Time);
        return date + " " + ::ToTimeDisplay(i.Time);
    }
    case kMsgCol: return i.LogMsg;
    case kStationCol: return i.OriginPid;
    case kHostCol: return i.OriginHostName;
    case kIpCol: return i.OriginIp;
    default: return {};
    }
}

std::string CLogLines::SelectionText(const std::vector<std::size_t>& rows) const
{
    std::string out;
    bool first = true;
    for (std::size_t row : rows) {
        if (row >= m_Lines.size())
            continue;
        // A flag rather than the loop position decides on the separator, so a skipped first row
        // leaves no blank line at the top.
        if (!first)
            out += "\r\n";
        first = false;
        // The empty last column is included, so each line ends in a tab: time, tab, message, tab
        // when the origin columns are hidden.
        for (int c = 0; c < ColumnCount(); ++c) {
            if (c > 0)
                out += '\t';
            out += Cell(row, c);
        }
    }
    return out;
}

} // namespace tvl::orderhistory
