// Sheetcast.ini, section "SHC": the sheet and rows the pump reads, the main window's place, and the
// name of the local pipe the spreadsheet listens on; and the dated lines of ShcErrorLog.txt.
#pragma once
#include "addons/Sheetcast/core/QuoteRow.h"

#include <optional>
#include <string>

namespace tvl::sheetcast {

// The spreadsheet's pipe when the file names none; the trader's spreadsheet is started listening on it.
// A first start names one of the user's own instead (see EnsurePipeName).
inline constexpr const char* kDefaultPipe = "tarvelle-sheetcast";

struct ShcSettings {
    std::string sheet = "Quotes";
    int firstRow = 2;
    int lastRow = 101;
    std::string pipe = kDefaultPipe;
};

// The window's place and size in 1/1440 inch; a part the file does not give stays unset.
struct ShcWindowPlace {
    std::optional<double> left, top, width, height;
};

// The settings file in the working folder ("Sheetcast.ini").
std::string SettingsPath();
std::string ErrorLogPath();

// Reads every key, each on its own: a missing or bad key leaves its default. A "Pipe" of anything
// but letters, digits, '.', '-' and '_' is not taken (it would change the link's address).
ShcSettings ReadSettingsFromIni(const std::string& path, ShcWindowPlace* place);
// Writes "Sheet", "FirstRow", "LastRow", then the window's four keys only when all four are above 0.
// The pipe is only ever read. Failed writes are ignored.
void SaveSettings(const std::string& path, const ShcSettings& s, double left, double top, double width, double height);

// Whether a pipe name may go into the spreadsheet's address.
bool IsPlainPipeName(const std::string& name);

// The pipe the file names; when it names none, a new one that no other user can guess
// ("tarvelle-sheetcast-" and 16 random hex digits), written to the file for the spreadsheet's
// start (tools/sheetcast-calc.sh) to read. A pipe at a known name lets another user bind it first.
std::string EnsurePipeName(const std::string& path);

// The rows the pump reads for these settings: first to last, at most the row table's 1001 rows; none
// when the first row is below 1 or above the last.
struct BlockRows {
    int first = 0, last = 0;
};
std::optional<BlockRows> ReadableRows(const ShcSettings& s);

// The dialog's row texts checked: the first and last row as whole numbers, the first at least 1, the
// last not above it and at most 1001 rows. The text of the refusal when they are not.
std::optional<std::string> CheckRowTexts(const std::string& first, const std::string& last, int* firstRow, int* lastRow);

// Appends one line to the error log: a double quote, the date and time, a blank, the text, a double
// quote, CR LF. The file is opened, written and closed for each line.
void AppendErrorLog(const std::string& path, const std::string& dateTime, const std::string& text);

} // namespace tvl::sheetcast
