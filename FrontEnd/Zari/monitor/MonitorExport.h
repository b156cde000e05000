// What the monitor's selection actions write: the tab-separated copy, the comma-separated export
// (UTF-16, quoted where a field needs it), the basket lines of the selected orders and the drag
// text of the selected symbols. Plain C++; the window puts the results on the clipboard or a drag.
#pragma once
#include <functional>
#include <string>
#include <vector>

class CTmOrderRow;

namespace tvl::monitor {

class IMonitorTexts;

// The columns as the header shows them: logical indexes in display order, with heading, width
// and column id per logical index.
struct ExportColumns {
    std::vector<int> order;
    std::vector<std::string> headers;
    std::vector<int> widths;
    std::vector<int> ids;
};
using CellTextFn = std::function<std::string(int item, int column)>;
// Called with the position (0 to 100000) after each line; false stops the export.
using ProgressFn = std::function<bool(int position)>;

// The progress range's step for a list of that many items: never 0, never above the range.
int ProgressStep(int items);

// Heading line and one line per selected item, cells tab-separated, lines "\r\n"-separated; a
// column of width 0 is left out of the rows as of the heading, so cells stay under their heads.
// Empty when nothing is selected.
std::string CopySelectionText(const ExportColumns& cols, const std::vector<int>& selected, const CellTextFn& cell);

// One field of the comma export: as it is, or in double quotes (inner quotes doubled) when it
// holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);
// The selected items as comma-separated lines in UTF-16 (no byte-order mark, no terminating NUL);
// the cancel column is left out on the order lists; the last item of the list ends without a line
// break. False when the file cannot be written.
bool WriteCommaExport(const std::string& path, const ExportColumns& cols, const std::vector<int>& selected,
                      int listItems, bool orderList, const CellTextFn& cell, const ProgressFn& progress = {});

// The basket line of one order row (empty for a row without record).
std::string BasketLine(const CTmOrderRow& row, const IMonitorTexts& texts);
// The basket lines in a UTF-16 text file with its byte-order mark.
bool WriteBasketExport(const std::string& path, const std::vector<const CTmOrderRow*>& rows, const IMonitorTexts& texts,
                       const ProgressFn& progress = {}, int listItems = 0);

// "1=<cache symbol>~2=<underlying or symbol>~" per symbol; the whole text, however long.
struct DragSymbol {
    std::string cacheSymbol, underlying, symbol;
};
std::string DragText(const std::vector<DragSymbol>& symbols);

// UTF-8 to UTF-16 little-endian bytes.
std::string Utf16Le(const std::string& utf8);

// The export dialogs' filter list as the language tables hold it ("Name (*.a)|*.a|All (*.*)|*.*||")
// in the save dialog's form ("Name (*.a);;All (*.*)").
std::string SaveDialogFilter(const std::string& filterList);
// The chosen path with the default extension (".txt") added when its file name has none.
std::string WithDefaultExtension(const std::string& path, const std::string& ext);

} // namespace tvl::monitor
