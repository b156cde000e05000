// The spread definitions' rules without widgets: the formula text of a definition, the lines of
// ".\$TvlSpreads.dat" (UTF-16LE with a byte-order mark, numbers always with a point), and the list's edits.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace tvl::dialogs {

inline constexpr const char* kSpreadsFile = ".\\$TvlSpreads.dat";

struct CSpreadDef {
    std::string m_strName, m_strSymbol1, m_strSymbol2;
    int m_nLegOp1 = 2, m_nLegOp2 = 2, m_nSpreadOp = 0, m_nPriceField1 = 0, m_nPriceField2 = 0, m_nFinalOp = 2;
    double m_dConstant = 0, m_dFactor1 = 1, m_dFactor2 = 1;
    bool operator==(const CSpreadDef&) const = default;
};

// Text of a price field index (last, bid, ask, high, low, open, previous close); "" otherwise.
std::string PriceFieldText(int index);
// "[(<AAA Last>) - (<BBB Last>)]" with the leg and final operations, as the list shows it.
std::string FormatSpreadFormula(const CSpreadDef& d);

// The list's name and formula columns for a usable width w (the client width less a vertical
// scroll bar): w/4, and three quarters with what the quarters leave over.
std::array<int, 2> SpreadColumnWidths(int usableWidth);

// The longest text field the file's readers take (bytes of UTF-8); a spread name is cut to it, at a
// character's start, so that a name built of two long symbols still reads back as a spread.
inline constexpr std::size_t kMaxSpreadText = 50;
std::string FitSpreadName(const std::string& name);

// A name, symbol or other text field cannot hold a comma (it separates the fields).
bool IsValidSpreadText(const std::string& s);

// One file line (without its line end) and back; false for a line that does not hold twelve fields.
std::string SpreadLine(const CSpreadDef& d);
bool ParseSpreadLine(const std::string& line, CSpreadDef& d);
std::vector<CSpreadDef> ParseSpreads(const std::string& fileBytes);
std::string EncodeSpreads(const std::vector<CSpreadDef>& rows);
bool ReadSpreadFile(const std::string& path, std::vector<CSpreadDef>& rows);
bool WriteSpreadFile(const std::string& path, const std::vector<CSpreadDef>& rows);

class CSpreadList {
public:
    std::vector<CSpreadDef> rows;
    bool HasSpread(const std::string& name) const;
    // Appends a definition at the end; a name already listed stays, and the trader has agreed to
    // a second definition under it. False for a text that cannot stand in the file.
    bool Add(const CSpreadDef& d);
};

} // namespace tvl::dialogs

namespace tvl::dialogs {

struct SpreadProblem {
    int textId = 0; // 0: the definition is complete
    int ctrlId = 0; // the control the focus goes to
};
// The editor's checks of OK in their order (name, symbols, the five choices, zero factors and constant).
SpreadProblem CheckSpreadDef(const CSpreadDef& d);

} // namespace tvl::dialogs
