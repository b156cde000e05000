// The desk bar's entries follow the desk orders: rebuilt on every update, dropped when filled.
#include "FrontEnd/Zari/level2/model/L2DeskOrders.h"

#include <cstdio>

namespace tvl::level2 {

std::string DeskEntryText(const L2DeskOrderFacts& o, const std::string& sideText) {
    const std::string parts[] = {sideText, std::to_string(o.quantity), "(" + std::to_string(o.leaves) + ")",
                                 o.symbol, o.priceText, o.dest, o.acct};
    std::string out;
    for (const auto& p : parts)
        out += p + " ";
    // The loop ends every part with a space, so the last one is cut before the dash goes on. Empty
    // fields keep their space: a blank account gives two spaces before the dash.
    out.pop_back();
    return out + " - " + std::to_string(o.recordId);
}

CL2DeskModel::CL2DeskModel(const IL2DeskOrders* orders, std::string (*sideText)(char))
    : orders_(orders), sideText_(sideText) {}

int CL2DeskModel::IndexOf(int recordId) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].recordId == recordId)
            return static_cast<int>(i);
    return -1;
}

// The order is looked up afresh on each call, because a pointer from the map lives only until the
// next cache rebuild while the record id outlasts it. Record id 0 means no chosen order.
const L2DeskOrderFacts* CL2DeskModel::Chosen() const {
    return chosen_ != 0 && orders_ != nullptr ? orders_->FindByRecordId(chosen_) : nullptr;
}

CL2DeskModel::Outcome CL2DeskModel::Select(int recordId, const std::string& viewSymbol) {
    const L2DeskOrderFacts* o = orders_ != nullptr ? orders_->FindByRecordId(recordId) : nullptr;
    if (o == nullptr)
        return kMissing;
    if (o->instrument != 'E')
        return kNotEquity;
    // An order already listed keeps its entry and its text; only a new one is appended, so
    // repeated selects make no duplicates.
    int i = IndexOf(recordId);
    if (i < 0) {
        entries_.push_back({DeskEntryText(*o, sideText_ != nullptr ? sideText_(o->side) : std::string()), recordId});
        i = static_cast<int>(entries_.size()) - 1;
    }
    selection_ = i;
    chosen_ = recordId;
    return o->symbol != viewSymbol ? kChangeSymbol : kLoadEntry;
}

CL2DeskModel::Outcome CL2DeskModel::OnSelectionChange(int index, const std::string& viewSymbol) {
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return kNothing;
    // Selection and chosen id are stored before the lookup, since Chosen() reads chosen_. They
    // stay set even when the order is gone from the map and kNothing is returned.
    selection_ = index;
    chosen_ = entries_[static_cast<std::size_t>(index)].recordId;
    const L2DeskOrderFacts* o = Chosen();
    if (o == nullptr)
        return kNothing;
    return o->symbol == viewSymbol ? kLoadEntry : kChangeSymbol;
}

CL2DeskModel::Outcome CL2DeskModel::OnOrderUpdate(int recordId, int leaves) {
    const int i = IndexOf(recordId);
    if (i < 0)
        return kNothing;
    const int remembered = selection_;
    entries_.erase(entries_.begin() + i);
    const L2DeskOrderFacts* o = orders_ != nullptr ? orders_->FindByRecordId(recordId) : nullptr;
    if (leaves > 0 && o != nullptr) {
        // The entry goes back in its own place, so the remembered selection still names the same order.
        entries_.insert(entries_.begin() + i,
                        {DeskEntryText(*o, sideText_ != nullptr ? sideText_(o->side) : std::string()), recordId});
        selection_ = remembered;
        return kNothing;
    }
    if (remembered == i) {
        selection_ = -1;
        chosen_ = 0;
        return kLostSelected;
    }
    // Entries behind the removed one move up by one: with entry 1 removed, selection 3 becomes 2.
    // A selection of -1 is below every valid index and stays.
    if (remembered > i)
        selection_ = remembered - 1;
    return kNothing;
}

// The entries stay in the list, so a later OnSelectionChange can choose one of them again.
void CL2DeskModel::Forget() {
    chosen_ = 0;
    selection_ = -1;
}

} // namespace tvl::level2
