// The spreadsheet as the quote pump sees it: attach to the running one, the attached workbook's name,
// one sheet by name, and one block of cells read in a single call as numbers, texts, empties or errors.
#pragma once
#include <string>
#include <vector>

namespace tvl::sheetcast {

// One cell of a block as the spreadsheet holds it; an error cell carries its shown text ("#N/A").
struct SheetCell {
    enum class Kind { Empty, Number, Text, Error };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;

    static SheetCell Num(double v) { return {Kind::Number, v, {}}; }
    static SheetCell Str(std::string s) { return {Kind::Text, 0, std::move(s)}; }
    static SheetCell Err(std::string s) { return {Kind::Error, 0, std::move(s)}; }
};

// Rows of the block from its first row down; each row holds the columns asked for (missing ones
// read as empty).
using SheetBlock = std::vector<std::vector<SheetCell>>;

// Why a call failed: the spreadsheet went away (closed, or its link broke), it is busy and refused
// the call for now, or anything else. number and description go into the error report.
struct SheetFault {
    enum class Kind { Lost, Busy, Failed };
    Kind kind = Kind::Failed;
    int number = 0;
    std::string description;
};

// The numbers the report shows for each kind (the spreadsheet's own text goes in the description).
inline constexpr int kSheetLost = 91;
inline constexpr int kSheetBusy = -2147418111;
inline constexpr int kSheetFailed = 1004;

class SheetSource {
public:
    virtual ~SheetSource() = default;
    // Attaches to the running spreadsheet, takes its active workbook and that workbook's sheet of the
    // name; workbook gets the workbook's name. False with the fault when any of them is missing.
    virtual bool Attach(const std::string& sheet, std::string* workbook, SheetFault* fault) = 0;
    // Reads columns A to I of rows first to last (1-based) of the attached sheet in one call.
    virtual bool Read(int first, int last, SheetBlock* block, SheetFault* fault) = 0;
    // Lets the workbook, the sheet and the link go; the spreadsheet itself keeps running.
    virtual void Release() = 0;
};

} // namespace tvl::sheetcast
