// The order bar's second row kept without its controls: the boxes' entries and choices, the date and
// the broker text.
#include "FrontEnd/Zari/level2/model/L2SecondRow.h"

#include <algorithm>

namespace tvl::level2 {

std::string CL2BoxState::Text() const {
    if (editable_)
        return edit_;
    return index_ >= 0 ? items_[static_cast<std::size_t>(index_)] : std::string();
}

void CL2BoxState::Clear() {
    items_.clear();
    index_ = -1;
    edit_.clear();
}

// The test of index_ keeps the automatic choice to a box with nothing chosen, as Clear leaves it.
// In an editable box SetIndex also copies that first entry into the text.
void CL2BoxState::Add(const std::string& item) {
    items_.push_back(item);
    if (items_.size() == 1 && index_ < 0)
        SetIndex(0);
}

void CL2BoxState::SetIndex(int i) {
    index_ = i >= 0 && i < static_cast<int>(items_.size()) ? i : -1;
    if (editable_)
        edit_ = index_ >= 0 ? items_[static_cast<std::size_t>(index_)] : std::string();
}

void CL2BoxState::SetEditText(const std::string& text) {
    if (editable_)
        edit_ = text;
}

int CL2BoxState::Find(const std::string& text) const {
    const auto it = std::find(items_.begin(), items_.end(), text);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// The shown text is taken first because Clear and Add both change it. The last step then undoes
// the choice Add made: a fixed box showing "B" gets index 1 from {"A", "B"} and -1 from {"A",
// "C"}. An editable box gets its text back, while its index stays on the first entry.
void CL2BoxState::SetList(const std::vector<std::string>& items) {
    const std::string shown = Text();
    Clear();
    for (const std::string& i : items)
        Add(i);
    if (editable_)
        SetEditText(shown);
    else
        SetIndex(Find(shown));
}

CL2BoxState* L2SecondRow::Box(L2Ctl ctl) {
    switch (ctl) {
    case L2Ctl::Display: return &display;
    case L2Ctl::Commission: return &commission;
    case L2Ctl::Trader: return &trader;
    case L2Ctl::Currency: return &currency;
    default: return nullptr;
    }
}

} // namespace tvl::level2
