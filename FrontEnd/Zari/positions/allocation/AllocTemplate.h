// Allocation templates without widgets: the entries of a template file, its lines in the file's
// format, and the allocation lines a template gives one trade row.
#pragma once
#include "FrontEnd/Zari/records/TsSummaryRow.h"
#include "FrontEnd/Zari/positions/allocation/AllocationModel.h"

#include <string>
#include <vector>

namespace tvl::positions {

// One entry of a template: a percentage of each trade row or a quantity, for an account.
struct CAllocRow {
    double value = 0;           // tag 2
    std::string acct;           // tag 1; empty (or text 6378): the trade row's own account
    std::string commName;       // tag 3
    std::string boAcct;         // tag 4
    double commRate = 0;        // tag 6
    std::string commTypeText;   // tag 7; not empty: commission by rate
    bool marker = false;        // tag 8
};

struct AllocTemplate {
    bool percent = true;   // applied as percentages: the mode line's mark is '1', or there is none
    bool modeLine = false; // the file began with "bQtyPercent="
    char modeMark = 0;     // the character after "bQtyPercent="; the editor shows quantities only for '0'
    std::vector<CAllocRow> entries;
};

// One entry as a file line; the own-account and none texts are left out.
std::string FormatAllocRow(CAllocRow row, const AllocTexts& texts);
CAllocRow ParseAllocRow(const std::string& line);
std::vector<std::string> FormatTemplate(const AllocTemplate& t, const AllocTexts& texts);
// Empty lines are skipped; only the first other line may be the mode line.
AllocTemplate ParseTemplate(const std::vector<std::string>& lines);
bool ReadTemplateFile(const std::string& path, AllocTemplate& out);
bool WriteTemplateFile(const std::string& path, const AllocTemplate& t, const AllocTexts& texts);

// The editor's helpers: the short type text of a list cell and back, the values' total, the
// value a new entry starts with, and the entry dialog's checks (3964, 4453, 6359, 6360, 6361).
std::string ShortTypeText(const std::string& longText, const AllocTexts& texts);
std::string LongTypeText(const std::string& shortText, const AllocTexts& texts);
double TemplateTotal(const std::vector<CAllocRow>& rows);
double NewEntryValue(bool percent, const std::vector<CAllocRow>& rows);
int CheckTemplateEntry(const CAllocRow& row, bool byRate, int* focusCtrl = nullptr);

// The lines of a template for one row; true when they add up to the row's quantity.
bool TemplateLinesForRow(const AllocTemplate& t, const CTsSummaryRow& row, const std::string& dest,
                         const CAllocationModel& model, std::vector<CTradeAllocItem>& out);
// Replaces the model's lines by the template's lines for every trade row.
void ApplyTemplate(CAllocationModel& model, const AllocTemplate& t, const std::string& dest);

} // namespace tvl::positions
