// The rules of the basket and line dialogs: the thirteen list columns of a line, the texts an
// empty field shows and is stored as, the checks of a new basket's name, and the line dialog's
// enables.
#pragma once
#include "FrontEnd/Zari/basket/Template.h"

#include <string>
#include <vector>

namespace tvl::basket {

inline constexpr int kLineColumns = 13;
// Header text ids of the basket dialog's line list (the last column is titled "O/C").
inline constexpr int kLineHeaders[kLineColumns] = {2619, 2723, 2729, 2724, 2728, 2781, 2782,
                                                   2783, 2739, 2784, 2785, 4543, 0};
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

// The line dialog's order type follows the destination and the price; its second price the
// order type.
bool LineOrderTypeEnabled(const std::string& dest, const std::string& price, const std::string& defaultText,
                          char decimalSeparator = '.');
bool LineSecondPriceEnabled(const std::string& dest, const std::string& orderType, const std::string& defaultText,
                            const std::vector<std::string>& secondPriceTypes);

} // namespace tvl::basket
