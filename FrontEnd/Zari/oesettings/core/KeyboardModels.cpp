// The keyboard and quick-keys pages' tables and rules.
#include "FrontEnd/Zari/oesettings/core/KeyboardModels.h"

#include "FrontEnd/Zari/oesettings/core/Increments.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"

namespace {
using S = CGlobalSettings;
// Holds the values of two settings pages between the store and the controls. The keyboard page is
// a table of fields handled by the shared form model, to which this code adds the enabling rules
// and the reading of the two quantity combos. The quick-keys page keeps its own arrays instead:
// prices stay as texts while they are edited and become numbers only on saving. Saving the quick
// keys updates the settings object and the global file together.
constexpr const char* kMisc = "OES-Misc";
constexpr const char* kGen = "OES-General";

std::vector<OesField> KeyboardFields()
{
    return {
        Chk(1493, kMisc, "TransmitKey", &S::TransmitKey, true, "Transmit key"),
        Chk(1498, kMisc, "EnterXmit", &S::EnterXmit, false, "Enter transmits"),
        Chk(1284, kMisc, "EnterXmitSymbol", &S::EnterXmitSymbol, false, "Enter transmits in the symbol field"),
        Chk(1285, kMisc, "NumPadQty", &S::NumPadQty, false, "Number pad quantities"),
        Chk(1295, kMisc, "QuickOeQty", &S::QuickOeQty, false, "Quick order-entry quantities"),
        Chk(1297, kMisc, "AlphaSym", &S::AlphaSym, false, "Letters start a symbol"),
        Num(1356, kGen, "QtyInc", &S::QtyInc, 100, "Quantity increment"),
        Num(1357, kGen, "OptQtyInc", &S::OptQtyInc, 1, "Option quantity increment"),
        Dbl(1348, kGen, "PriceInc", &S::PriceInc, 0.01, "Price increment"),
        Dbl(1349, kGen, "PriceIncLR", &S::PriceIncLR, 0, "Left/right"),
        Dbl(1350, kGen, "PriceIncShift", &S::PriceIncShift, 0, "Shift"),
        Dbl(1352, kGen, "PriceIncLRShift", &S::PriceIncLRShift, 0, "Shift left/right"),
        Dbl(1351, kGen, "OptPriceInc", &S::OptPriceInc, 0.05, "Option price increment"),
        Dbl(1353, kGen, "OptPriceIncLR", &S::OptPriceIncLR, 0, "Option left/right"),
        Dbl(1354, kGen, "OptPriceIncShift", &S::OptPriceIncShift, 0, "Option shift"),
        Dbl(1355, kGen, "OptPriceIncLRShift", &S::OptPriceIncLRShift, 0, "Option shift left/right"),
    };
}
} // namespace

COesKeyboardModel::COesKeyboardModel() : COesFormModel(KeyboardFields()) {}

const std::vector<int>& COesKeyboardModel::PriceIncCtrls()
{
    // The four equity ids come first, then the four option ids. The ids are not in ascending
    // order: 1352 belongs to the first group and 1351 opens the second.
    static const std::vector<int> ids = {1348, 1349, 1350, 1352, 1351, 1353, 1354, 1355};
    return ids;
}

bool COesKeyboardModel::Enabled(int ctrl) const
{
    // Each of these two boxes refines another one and can be used only while that one is ticked.
    if (ctrl == 1284)
        return Check(1498);
    if (ctrl == 1295)
        return Check(1285);
    return true;
}

OesCheckFailure COesKeyboardModel::TakeQtyTexts(const std::string& qtyInc, const std::string& optQtyInc)
{
    // Only the entry of text 3576 stands for -1; a typed negative number is refused.
    const std::pair<int, const std::string*> combos[] = {{1356, &qtyInc}, {1357, &optQtyInc}};
    for (const auto& [ctrl, text] : combos) {
        const int v = incs::QtyIncValue(*text);
        // Stored before the check, so a refused value stays in the model. The first refusal also
        // ends the loop, leaving 1357 untouched when 1356 fails.
        SetInt(ctrl, v);
        // A typed "-1" converts to the same number as the entry, so the texts must be compared to
        // tell them apart. Zero passes.
        if (v < 0 && *text != incs::QtyIncText(-1))
            return {4594, 4535, ctrl};
    }
    return {};
}

void COesQuickKeysModel::LoadFrom(const CGlobalSettings& s)
{
    for (int i = 0; i < 4; ++i) {
        // A stored 0 becomes exactly "0", the text that Shown turns into an empty field.
        PriceText[i] = Format("%.12lg", s.m_aPriceIncs[i]);
        Qty[i] = s.m_aQtyIncs[i];
    }
}

void COesQuickKeysModel::SetDefaults()
{
    PriceText[0] = Format("%.2f", 0.01);
    // Empty prices are saved as 0, since LeadingNumber finds no number in them.
    PriceText[1] = PriceText[2] = PriceText[3] = "";
    Qty[0] = 100;
    Qty[1] = Qty[2] = Qty[3] = 0;
}

std::string COesQuickKeysModel::Shown(int i) const
{
    // Only the exact text "0" is hidden; "0.0" is still shown.
    return PriceText[i] == "0" ? std::string() : PriceText[i];
}

void COesQuickKeysModel::SaveTo(CGlobalSettings& s) const
{
    double prices[4];
    int qtys[4];
    for (int i = 0; i < 4; ++i) {
        // A text picked from the increment entries may carry a fraction, as in "0.25 (1/4)", and
        // only the number before it is kept.
        prices[i] = incs::LeadingNumber(PriceText[i]);
        qtys[i] = Qty[i];
        s.m_aPriceIncs[i] = prices[i];
        s.m_aQtyIncs[i] = qtys[i];
    }
    WritePrivateProfileString("OES-QuickKeys", "PriceIncs", incs::FormatPriceIncs(prices).c_str(),
                              tvl::settings::kGlobalIni);
    WritePrivateProfileString("OES-QuickKeys", "QtyIncs", incs::FormatQtyIncs(qtys).c_str(),
                              tvl::settings::kGlobalIni);
}
