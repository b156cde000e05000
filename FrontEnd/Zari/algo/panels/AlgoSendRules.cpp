// The order line's ten checks in the order the trader sees them, then the shown panel's own.
#include "FrontEnd/Zari/algo/panels/AlgoSendRules.h"

#include <cstdlib>

namespace {
// Decides whether an order line may be sent, stopping at the first failure and returning its text
// with the control it concerns. Every field is trimmed before it is tested, and the price, account
// and TIF rules lean on hooks and labels the caller supplies. The leaves arithmetic for a replace
// stands apart and shares no state with the checks.
std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}
} // namespace

AlgoCheck CheckAlgoEntry(const AlgoEntry& e, const AlgoEntryHooks& h, const CAlgoPanelModel* panel,
                         const AlgoOrderFacts& facts)
{
    if (Trim(e.Side).empty())
        return AlgoCheck::FailId(2892, kAlgoSideCtrl);
    if (std::atoll(Trim(e.Qty).c_str()) <= 0)
        return AlgoCheck::FailId(2893, kAlgoQtyCtrl);
    if (Trim(e.Symbol).empty())
        return AlgoCheck::FailId(2664, kAlgoSymbolCtrl);
    const std::string price = Trim(e.Price);
    // A missing hook fails like a rejected price, so a caller that leaves ValidPrice or
    // AccountKnown unset can pass no order.
    if (!h.ValidPrice || !h.ValidPrice(price))
        return AlgoCheck::FailId(2903, kAlgoPriceCtrl);
    const std::string acct = Trim(e.Acct);
    if (acct.empty())
        return AlgoCheck::FailId(2904, kAlgoAcctCtrl);
    if (!h.AccountKnown || !h.AccountKnown(acct))
        return AlgoCheck::FailId(2895, kAlgoAcctCtrl);
    const std::string tif = Trim(e.Tif);
    if (tif.empty())
        return AlgoCheck::FailId(2905, kAlgoTifCtrl);
    if ((price == h.Mkt || price == h.MktClo) && tif == h.Clo)
        return AlgoCheck::Fail("CLO tif not compatible with MKT or MKT CLO.", kAlgoTifCtrl);
    if (Trim(e.Dest).empty())
        return AlgoCheck::FailId(2896, kAlgoDestCtrl);
    if (Trim(e.Strategy).empty())
        return AlgoCheck::Fail("Please select a strategy.", kAlgoStrategyCtrl);
    // The Citadel panel is validated without the order's facts; other panels receive them.
    if (panel)
        return panel->Validate(panel->Class() == AlgoPanelClass::Citadel ? nullptr : &facts);
    return AlgoCheck::Pass();
}

bool AlgoReplaceLeaves(int newQty, int oldQty, int oldLeaves, int& leaves)
{
    // Executed is oldQty - oldLeaves. With 1000 ordered and 400 open, 600 is done: 1500 leaves
    // 900, 600 leaves 0 and passes, 500 gives -100 and false.
    leaves = newQty - (oldQty - oldLeaves);
    return leaves >= 0;
}
