// The import file of staged orders: UTF-8 or UTF-16LE text (by its byte-order mark; UTF-16LE
// without one), one order a line in the basic or extended comma form, read by a bounded parser.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeRow.h"

#include <string>
#include <vector>

namespace tvl::aoe {

struct CAoeImportLine {
    std::string Side, Sym, Price, Dest, Strategy;
    int Qty = 0;
};

struct CAoeImportRead {
    bool Opened = false;
    std::vector<CAoeImportLine> Lines;   // the lines before the first error
    unsigned Error = 0;                  // 4746 (a line that cannot be read) or 4747 (a bad line); 0 none
    int ErrorLine = 0;                   // its number, from 1
};

inline constexpr std::size_t kImportLineMax = 511, kImportSideMax = 15, kImportFieldMax = 51;

// The file's bytes as UTF-8 text.
std::string DecodeImportBytes(const std::string& bytes);
// The lines of a text: side upper-cased and mapped to the window's side texts.
CAoeImportRead ParseImport(const std::string& text, bool extended, const CAoeRowContext& ctx);
CAoeImportRead ReadImportFile(const std::string& path, bool extended, const CAoeRowContext& ctx);
// The side of an import line: 3752, 3753, 3779 and 3782 become 2709, 2710, 2711 and 3232.
std::string MapImportSide(const std::string& side, const CAoeRowContext& ctx);

} // namespace tvl::aoe
