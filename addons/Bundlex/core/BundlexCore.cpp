// The start's database part and the stored-basket rewrite with its report, so every window that
// changes a stored basket goes through one place.
#include "addons/Bundlex/core/BundlexCore.h"

#include "addons/Bundlex/core/BasketUpgrade.h"
#include "addons/shared/AddonError.h"

namespace tvl::bundlex {

bool BundlexCore::OpenAtStart(BasketMessages& messages) {
    try {
        PrepareDatabase(m_DB, messages);
        return true;
    } catch (const addons::AddonError& e) {
        messages.Show(e.Text(), "Database Error.");
        return false;
    }
}

bool BundlexCore::SaveBasketDetails(const std::vector<StockLine>& lines, int selected, const std::string& newSymbol,
                                    BasketMessages& messages) {
    if (g_nBasketNum == -1)
        return false;
    std::string error;
    if (!m_DB.SaveBasketDetails(g_nBasketNum, lines, selected, newSymbol, &error)) {
        messages.Show(kTextBasketNotSaved + error, "Database Error.");
        return false;
    }
    try {
        FillIndexSharesMap(Maps, m_DB);
    } catch (const addons::AddonError& e) {
        messages.Show(e.Text(), "Database Error.");
    }
    return true;
}

} // namespace tvl::bundlex
