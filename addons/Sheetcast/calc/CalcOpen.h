// Opening workbooks in a Calc already running on Sheetcast's pipe, through the UNO bridge: the
// office started without windows ends when handed a workbook on its command line.
#pragma once
#include <string>
#include <vector>

namespace tvl::sheetcast {

// Waits up to waitSeconds for the office to answer on the pipe, then opens each file in it (the
// last one opened is the active workbook Sheetcast attaches to). False with the reason at the
// first file that does not open, or when the office never answered.
bool OpenWorkbooks(const std::string& pipe, const std::vector<std::string>& files, int waitSeconds, std::string* why);

} // namespace tvl::sheetcast
