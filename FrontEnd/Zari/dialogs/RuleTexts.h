// The texts of the order-rule notices without a widget: the exposure notice's heading, explanation,
// label, caption and amounts from its switches; the position-rule message and caption; the open
// sell explanation.
#pragma once
#include "FrontEnd/Zari/dialogs/OrderAttribModel.h"

#include <string>

class COrderMsg;

namespace tvl::dialogs {

inline constexpr unsigned kIdsPosRuleMessage = 3314, kIdsPosRuleCaption = 3315, kIdsOpenSellCaption = 3682,
                          kIdsOpenSellExplain = 3683;

struct ExposureSwitches {
    bool SymbolLimit = false;
    bool KindA = false;
    bool KindB = false;
    bool AltWording = false;
};

// Empty texts stand for "the template's own text stays"; the amounts are always filled.
struct ExposureTexts {
    std::string Heading, Explanation, Label, Caption;
    std::string Amount, Limit;
};
ExposureTexts BuildExposureTexts(char instrument, const ExposureSwitches& s, double amount, double limit,
                                 const TextFn& text);

struct PosRuleTexts {
    std::string Message, Caption, OrderLine;
};
// The message and caption for a rule family name (resource text 2821 or 2822) and the order line
// (destination, account).
PosRuleTexts BuildPosRuleTexts(const COrderMsg& order, const std::string& familyName, const TextFn& text);

// The open sell notice with its explanation switch: caption 3682 and 3683 with symbol and account.
struct OpenSellTexts {
    std::string Caption, Explanation;
};
OpenSellTexts BuildOpenSellTexts(const COrderMsg& order, bool explain, const TextFn& text);

} // namespace tvl::dialogs
