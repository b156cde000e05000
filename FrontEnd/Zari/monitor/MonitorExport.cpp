// Copy, comma export, basket lines and drag text of the monitor's selection.
#include "FrontEnd/Zari/monitor/MonitorExport.h"
#include "platform/core/SafeOpen.h"

#include <algorithm>
#include <fstream>

#include "FrontEnd/Zari/tradefiles/TemplateItem.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Utf16.h"

namespace tvl::monitor {
namespace {
// The top of the progress scale; both writers clamp their position to it.
constexpr int kRange = 100000;
constexpr std::size_t kMaxColumns = 150;

// Turns the display order into the columns the copy shows. Indexes outside widths and columns of
// width 0 are skipped before the limit counts them. Only widths is checked for bounds, so headers
// must be at least as long.
std::vector<int> Shown(const ExportColumns& cols) {
    std::vector<int> out;
    for (int index : cols.order) {
        if (out.size() >= kMaxColumns)
            break;
        if (index >= 0 && static_cast<std::size_t>(index) < cols.widths.size() && cols.widths[index] > 0)
            out.push_back(index);
    }
    return out;
}

} // namespace

std::string Utf16Le(const std::string& s) { return tvl::Utf8ToUtf16Le(s); }

// Integer division leaves a remainder: 3 items give 33333 and end at 99999. Above 100000 items the
// quotient is 0 and is raised to 1, which is why the writers clamp the position.
int ProgressStep(int items) { return items <= 0 ? kRange : std::max(1, kRange / items); }

std::string CopySelectionText(const ExportColumns& cols, const std::vector<int>& selected, const CellTextFn& cell) {
    if (selected.empty())
        return {};
    const std::vector<int> shown = Shown(cols);
    std::string text;
    for (std::size_t i = 0; i < shown.size(); ++i)
        text += (i == 0 ? "" : "\t") + cols.headers[static_cast<std::size_t>(shown[i])];
    // With no visible column there is no heading, and so no break after it.
    if (!text.empty())
        text += "\r\n";
    for (std::size_t s = 0; s < selected.size(); ++s) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            text += (i == 0 ? "" : "\t") + cell(selected[s], shown[i]);
        // Breaks stand between rows only, so the pasted text ends with the last cell.
        if (s + 1 < selected.size())
            text += "\r\n";
    }
    return text;
}

// The field a"b becomes "a""b", with the outer quotes included. Tabs and spaces alone do not cause
// quoting.
std::string CsvField(const std::string& t) {
    if (t.find_first_of(",\"\r\n") == std::string::npos)
        return t;
    std::string out = "\"";
    for (char c : t) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

bool WriteCommaExport(const std::string& path, const ExportColumns& cols, const std::vector<int>& selected,
                      int listItems, bool orderList, const CellTextFn& cell, const ProgressFn& progress) {
    tvl::EnsureUserFile(path);
    // Binary mode keeps the stream from translating line ends, which would put single bytes
    // between the two-byte units.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    // The step follows the size of the whole list, not of the selection: 10 items picked from 1000
    // move by 100 each and end at 1000.
    const int step = ProgressStep(listItems);
    int position = 0;
    for (int item : selected) {
        std::string line;
        bool first = true;
        // The limit counts positions in the display order, and widths are not consulted, so a
        // column of width 0 is written here though the copy leaves it out.
        for (std::size_t i = 0; i < cols.order.size() && i < kMaxColumns; ++i) {
            const int index = cols.order[i];
            // A column without a known id gets -1 and is still written; the id serves only to spot
            // the cancel column.
            const int id = index >= 0 && static_cast<std::size_t>(index) < cols.ids.size() ? cols.ids[index] : -1;
            if (orderList && id == 28)
                continue;
            line += (first ? "" : ",") + CsvField(cell(item, index));
            first = false;
        }
        // Compares with the last item of the list, not of the selection. Items 0 and 1 of 3 both
        // end with a break, item 2 does not.
        if (item != listItems - 1)
            line += "\r\n";
        const std::string bytes = Utf16Le(line);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        position = std::min(kRange, position + step);
        // Asked after the line is written, so a stopped export keeps the lines so far and still
        // returns true if the writing went well.
        if (progress && !progress(position))
            break;
    }
    // Closing flushes the buffer, so a write error that shows only then is caught by the test
    // below.
    out.close();
    return !out.fail();
}

std::string BasketLine(const CTmOrderRow& row, const IMonitorTexts& texts) {
    if (row.Item == nullptr)
        return {};
    const COrderUpdateItem& o = *row.Item;
    CTemplateItem line;
    line.Symbol = o.Sym;
    line.Side = texts.OrderSideCode(o.Side);
    line.Account = o.Acct;
    line.Destination = o.Dest;
    line.Tif = texts.TifText(o.Tif, 0, 0);
    line.Price = texts.OrderPriceText(o, false);
    line.Qty = Format("%d", o.Qty);
    line.ExecBroker = o.ExecInst;
    line.Display = Format("%d", o.Display);
    return line.FormatLine();
}

bool WriteBasketExport(const std::string& path, const std::vector<const CTmOrderRow*>& rows, const IMonitorTexts& texts,
                       const ProgressFn& progress, int listItems) {
    tvl::EnsureUserFile(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    // Written as raw bytes, not through Utf16Le: FF FE marks little-endian UTF-16 and must come
    // first in the file.
    out.write("\xFF\xFE", 2);
    // Without a list size the number of rows sets the step. Rows without a record are skipped
    // below and do not move the position.
    const int step = ProgressStep(listItems > 0 ? listItems : static_cast<int>(rows.size()));
    int position = 0;
    for (const CTmOrderRow* row : rows) {
        if (row == nullptr || row->Item == nullptr)
            continue;
        std::string line = BasketLine(*row, texts);
        // Text mode of the file's readers: a line ends with CR LF on disk.
        if (!line.empty() && line.back() == '\n')
            line.insert(line.size() - 1, "\r");
        // Converted after the CR is put in, because the test for the final line feed works on
        // single-byte characters.
        const std::string bytes = Utf16Le(line);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        position = std::min(kRange, position + step);
        if (progress && !progress(position))
            break;
    }
    out.close();
    return !out.fail();
}

// A symbol "ABC" with cache symbol "X" and no underlying gives "1=X~2=ABC~". An entry with an
// empty symbol is skipped even if its other fields are set.
std::string DragText(const std::vector<DragSymbol>& symbols) {
    std::string text;
    for (const DragSymbol& s : symbols) {
        if (s.symbol.empty())
            continue;
        text += "1=" + s.cacheSymbol + "~2=" + (s.underlying.empty() ? s.symbol : s.underlying) + "~";
    }
    return text;
}

std::string SaveDialogFilter(const std::string& filterList)
{
    std::string out;
    std::size_t at = 0;
    // Pairs of name and pattern; an empty name ends the list.
    while (at < filterList.size()) {
        const std::size_t nameEnd = filterList.find('|', at);
        // In a list that ends in "||" the scan arrives at the second bar with nothing before it,
        // and that empty name ends the loop.
        if (nameEnd == std::string::npos || nameEnd == at)
            break;
        const std::string name = filterList.substr(at, nameEnd - at);
        const std::size_t patternEnd = filterList.find('|', nameEnd + 1);
        if (!out.empty())
            out += ";;";
        out += name;
        if (patternEnd == std::string::npos)
            break;
        at = patternEnd + 1;
    }
    // Text without a single name and bar yields no pair and is returned as it came.
    return out.empty() ? filterList : out;
}

// Looks for the dot only after the last slash, so "a.b/orders" with "txt" becomes
// "a.b/orders.txt". Any dot in the name counts, so "orders.1" stays as it is.
std::string WithDefaultExtension(const std::string& path, const std::string& ext)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (path.empty() || ext.empty() || name.find('.') != std::string::npos)
        return path;
    return path + (ext.front() == '.' ? ext : "." + ext);
}

} // namespace tvl::monitor
