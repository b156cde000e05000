// The prepared-order list's "Loe-%d" section: the entry fields record, the rows (each a staged-order
// text with "=" kept as "|"), the columns, and which pass writes what to which section.
#pragma once
#include "FrontEnd/Zari/desk/loe/model/LoeList.h"

#include <array>
#include <string>

namespace tvl::loe {

inline constexpr const char* kLoeTemplate = "Loe-0";

struct CLoeFields {
    std::string Side, Price, Tif, Type, Dest;
    int Qty = 0;
    double Aux = 0.0;
    bool Live = false;
};
// " %s,%d, %s, %s, %s,%lf, %s, %s,%d" in the "C" locale; false when a text holds a "," or a "~",
// which the record cannot carry.
bool FormatFields(const CLoeFields& f, std::string& out);
// Reads the fields in order up to the first that does not parse (the rest keep their values);
// at most 512 characters are looked at, and the texts are trimmed.
void ParseFields(const std::string& text, CLoeFields& f);

// One row's stored text; false when a value holds "|" or "~" (it would read back as other text).
bool EncodeOrderRow(const CStagedOrder& o, std::string& out);
// A stored text back into a cleared record; false when it did not read whole. A destination that
// reads renameFrom comes back as renameTo (the library's texts 4672 and 4673).
bool DecodeOrderRow(const std::string& text, CStagedOrder& o, const std::string& renameFrom = {},
                    const std::string& renameTo = {});

struct CLoeColumn {
    int Id = 0, Width = 0;
};
using CLoeColumns = std::array<CLoeColumn, 4>;
CLoeColumns DefaultColumns();

// Where the settings of a window live: the template in its own file, numbered sections in the
// window settings file.
struct CLoeFiles {
    std::string Settings;  // .\$TvlLast.ini or the loaded layout
    std::string Template;  // .\$TvlDef.ini
    const std::string& Of(const std::string& section) const;
};

bool IsTemplateSection(const std::string& section);
// The section a save pass writes: the template pass writes "Loe-0" only from "Loe-1" (empty: none).
std::string SaveTarget(const std::string& section, bool templatePass);

struct CLoeWindowState {
    int ControlBars[2] = {1, 1};
    bool NotSentBox = false;
    bool Keep = false;
    bool Tabstop = false, Topmost = false, FocusWnd = false, SnapParent = false;
    int SnapGroup = 0, SnapSide = 0;
    CLoeColumns Columns = DefaultColumns();
    CLoeFields Fields;
    std::string Acct;
};

// The full or Keep-only save of one pass; rows go only to numbered sections.
void SaveLoeSection(const CLoeWindowState& s, const CLoeList& list, const std::string& target, const CLoeFiles& files);
// The section's window values (numbered sections only for the frame flags).
void LoadLoeSection(CLoeWindowState& s, const std::string& section, const CLoeFiles& files);
// The rows of a section into the list; returns the number of stored rows that did not read whole
// and were left out.
int LoadLoeOrders(CLoeList& list, const std::string& section, const CLoeFiles& files,
                  const std::string& renameFrom = {}, const std::string& renameTo = {});

} // namespace tvl::loe
