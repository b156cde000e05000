// The rules of the basket and line dialogs: the thirteen list columns of a line, the texts an
// empty field shows and is stored as, the checks of a new basket's name, and the line dialog's
// enables.
#pragma once
#include "FrontEnd/Zari/basket/Template.h"

#include <string>
#include <vector>

namespace tvl::basket {

inline constexpr int kLineColumns = 13;
// Header text ids of the basket dialog's line list (the last column is titled "O/C"). The price
// type and display columns take the words of their own fields ("Price Type", "Display"): the limit
// price's and second quantity's ids would read otherwise over them.
inline constexpr int kLineHeaders[kLineColumns] = {2619, 2723, 2729, 2724, 2728, 2781, 4542,
                                                   2783, 2739, 2784, 2785, 2743, 0};
std::string& LineField(CTemplateItem& line, int column);
const std::string& LineField(const CTemplateItem& line, int column);

// What the list shows of an empty field: the default text (columns 1 to 8), "0" (9) or the
// display default (11); symbol, broker and open/close as they are.
std::string LineCellText(const CTemplateItem& line, int column, const std::string& defaultText,
                         const std::string& displayDefault);

// 0 when a new basket may take the name, else the text id of the refusal: empty (2790), not a
// file name or holding '~' (61902), open in the window (2758), its file exists (2791).
int RefuseNewBasketName(const std::string& name, bool open, bool fileExists);
// Whether a text would break the '~'-separated line it is stored in.
bool BreaksLine(const std::string& text);

struct BasketTexts {
    std::string name, kind, symbol, multiplier, percent, divisor;
};
// Fills the basket from the dialog: the texts with their defaults for empty ones, and the lines
// in list order with their fields as shown (rows' desk marks kept).
void ApplyBasketTexts(CTemplate& basket, const BasketTexts& texts, const std::vector<CTemplateItem>& rows,
                      const std::string& defaultKind, const std::string& defaultText, const std::string& displayDefault);

// The basket dialog's spin buttons: the multiplier by 0.01 and never below 0, the percent by 1
// and kept within 1 to 100; both written "%.9lg".
std::string StepMultiplierText(const std::string& text, bool up);
std::string StepPercentText(const std::string& text, bool up);

// The line list's header sort: a click sorts ascending, a second click on the same column
// descending. Rows compare by their fields (not as shown): quantity and display as whole
// numbers, index shares as a real number, the rest by character code.
struct LineSortState {
    int Column = -1;
    bool Ascending = false;
    void Click(int column)
    {
        Ascending = column != Column || !Ascending;
        Column = column;
    }
};
bool LineRowBefore(const CTemplateItem& a, const CTemplateItem& b, int column);
// Rows in the stored order (none: as they are); equal rows keep theirs.
void SortLineRows(std::vector<CTemplateItem>& rows, const LineSortState& sort);

// Which side a side text is, by the first side word it holds: 1 buy, 2 sell, 3 short, 0 none.
int LineSideKind(const std::string& side, const std::string& buy, const std::string& sell, const std::string& shortSell);

// The line dialog's order type follows the destination and the price; its second price the
// order type.
bool LineOrderTypeEnabled(const std::string& dest, const std::string& price, const std::string& defaultText,
                          char decimalSeparator = '.');
bool LineSecondPriceEnabled(const std::string& dest, const std::string& orderType, const std::string& defaultText,
                            const std::vector<std::string>& secondPriceTypes);

} // namespace tvl::basket
