// Staged desk orders turned into orders to send.
#include "FrontEnd/Zari/desk/model/DeskStageSend.h"

#include <cstdlib>

namespace tvl::desk {

namespace {
std::string Trim(const std::string& s) {
    // Only blanks and tabs at the ends go; a text made of nothing else becomes empty. For " AB "
    // the first kept position is 1 and the last is 2, which gives a length of 2.
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
} // namespace

bool IsOrderComplete(COrderMsg& o) {
    // The trimmed texts are written back into the order, so the check also settles the symbol and
    // account that are sent, and a blank account counts as missing.
    o.Sym = Trim(o.Sym);
    o.Acct = Trim(o.Acct);
    if (o.Side == 0 || o.Qty <= 0 || o.Sym.empty() || o.Acct.empty() || o.Dest.empty())
        return false;
    // Price type 5 is the one that needs a limit price above zero; other types pass without one.
    return !(o.PriceType == 5 && o.LmtPrice <= 0);
}

bool BuildStagedOrder(const CDeskStageOrder& s, COrderMsg& o, const DeskPriceApplier& apply) {
    auto text = [&s](int tag) {
        const std::string* v = s.Field(tag);
        return v ? *v : std::string();
    };
    auto number = [&](int tag) { return std::atoi(text(tag).c_str()); };
    auto price = [&](int tag) { return std::atof(text(tag).c_str()); };
    auto code = [&](int tag) {
        const std::string v = text(tag);
        return v.empty() ? '\0' : v[0];
    };
    o.Sym = s.Sym;
    // Nothing has been executed yet, so the leaves quantity starts equal to the full quantity.
    o.Qty = o.LvsQty = s.Qty;
    o.Instrument = s.Instrument;
    o.Acct = text(54);
    o.Side = code(58);
    o.LmtPrice = price(62);
    o.StpPrice = price(63);
    o.PriceType = number(64);
    o.Tif = code(66);
    o.Dest = text(68);
    o.CommName = text(339);
    o.BatchId = text(377);
    o.LocateBroker = text(444);
    o.LocateQty = number(567);
    o.LocateTime = text(568);
    o.ParentRecordId = std::atoi(s.Reference.c_str());
    o.ExecBroker = text(122);
    // Without the field the order keeps the display value it came with, since 0 would read as a
    // real quantity.
    if (const std::string* d = s.Field(145))
        o.Display = std::atoi(d->c_str());
    o.OrderFlags = number(323) | kFromStageFlag;
    // Once the desk fields are set, the record's forwarding choice overrides bit 0x100 of the
    // stored flags; before that the stored bit stands.
    if (s.DeskFieldsSet)
        o.OrderFlags = s.NoForward ? (o.OrderFlags | 0x100) : (o.OrderFlags & ~0x100);
    // Runs after the stored terms are copied, so that the price the trader sees replaces them. An
    // empty price text leaves the stored type and prices in force.
    if (apply && s.DeskFieldsSet && !s.PriceText.empty())
        apply(o, s.PriceText, s.PriceTypeText, s.SecondPrice);
    o.ClOrdId.clear();
    o.SetRequestKind(MsgReasons::Create);
    // The order has been filled even when this returns false, so the caller must go by the result
    // before sending.
    return IsOrderComplete(o);
}

} // namespace tvl::desk
