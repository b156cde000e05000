// The log of sliced orders entered: $SpandleLog.txt in the working folder, one quoted line per
// entry, stamped "YYYYDDMMHHMMSS" (the day before the month), opened and closed for every line.
#pragma once
#include <ctime>
#include <string>
#include <string_view>

namespace tvl::spandler {

// The stamp of a local time: year, day, month, hour, minutes, seconds.
std::string LogStamp(const std::tm& local);

// Appends "\"<stamp>~<text>\"\r\n" to the log (created when missing); throws AddonError when the
// file cannot be opened or written, so the caller's handler reports it.
void WriteLog(std::string_view text, const std::tm& local);
void WriteLog(std::string_view text);

std::string OrderLogPath();

} // namespace tvl::spandler
