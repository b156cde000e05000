// The order history's list of server log lines, free of Qt: where a line enters, the time-column
// sort, the cell texts, the line colour rule and the copy text of selected lines.
#pragma once
#include "msg/log/LogMsgs.h"

#include <functional>
#include <string>
#include <vector>

namespace tvl::orderhistory {

// The list's columns: time, message, the three origin columns (only while shown), the empty last.
enum Column { kTimeCol = 0, kMsgCol = 1, kStationCol = 2, kHostCol = 3, kIpCol = 4 };
// A line keeps the first 255 characters of its server text (UTF-8: a cut never splits one).
constexpr std::size_t kMaxLogText = 255;

// Which of the seven theme colours a line's text takes.
enum class LineColor { Text, Buy, Sell, ShortSell, TypeB, Flagged };
LineColor LineColorOf(const CLogItem& item);

struct Rgb {
    int r = 0, g = 0, b = 0;
};
// The colour of a kind in the light theme (1) or the dark one (any other value); Background too.
Rgb ThemeColor(int theme, LineColor kind);
Rgb ThemeBackground(int theme);

// Earlier, equal or later (negative, 0, positive) by the time text, then the record id; negated
// when the list is not ascending. Only the time column sorts.
int CompareLogItems(const CLogItem& a, const CLogItem& b, int column, bool ascending);

class CLogLines {
public:
    // Newest first (the default sort key 1) puts new lines at the top.
    bool Ascending = false;
    bool OriginShown = false;
    // The order history shows the date before the time; the activity and notification logs the time only.
    bool ShowDate = true;
    // The date part of the time column ("MM/DD/YY" unless the window gives the locale's form).
    std::function<std::string(const std::string&)> DateDisplay;

    // Where the line went (index); the message is cut to its first 255 characters. append puts it
    // at the end whatever the direction (the pages of a log being loaded).
    std::size_t Add(CLogItem item, bool append = false);
    // A reply's lines replace all: items with an empty message are left out; sorted after.
    void Replace(const std::vector<const CLogItem*>& items);
    void Clear() { m_Lines.clear(); }
    // Flips the direction and sorts by the time column.
    void SortByTime();
    void Sort();

    std::size_t Count() const { return m_Lines.size(); }
    const CLogItem& At(std::size_t i) const { return m_Lines[i]; }
    // Columns shown: time, message, the origin three while shown, and the empty last.
    int ColumnCount() const { return OriginShown ? 6 : 3; }
    // The list column's meaning: a Column value, or -1 for the empty last column.
    int ColumnKind(int column) const;
    std::string Cell(std::size_t row, int column) const;
    // The selected lines (list order), every column tab-joined, CR LF between lines.
    std::string SelectionText(const std::vector<std::size_t>& rows) const;

private:
    std::vector<CLogItem> m_Lines;
};

} // namespace tvl::orderhistory
