// The order bar's second row as the window's rules fill, read and clear it before it is first shown:
// each box's entries and what it shows, the expiry date and whether it is on, the broker text.
#pragma once
#include <string>
#include <vector>

#include "FrontEnd/Zari/level2/model/L2EntryForm.h"

namespace tvl::level2 {

// A drop-down box's entries and what it shows, kept as the toolkit's box keeps them: the first entry
// added to an empty box is shown; an editable box shows its own text, which a chosen entry replaces
// and a cleared box empties; a box that is not editable shows its chosen entry or nothing.
class CL2BoxState {
public:
    explicit CL2BoxState(bool editable = false) : editable_(editable) {}
    bool Editable() const { return editable_; }
    const std::vector<std::string>& Items() const { return items_; }
    int Index() const { return index_; }
    std::string Text() const;
    void Clear();
    void Add(const std::string& item);
    // Chooses entry i (none when out of range); an editable box's text becomes the entry's.
    void SetIndex(int i);
    // An editable box's own text; a box that is not editable has none.
    void SetEditText(const std::string& text);
    // The first entry of exactly that text, or -1.
    int Find(const std::string& text) const;
    // The entries replaced, what was shown kept: chosen again when listed, an editable box's text kept.
    void SetList(const std::vector<std::string>& items);

private:
    bool editable_;
    std::vector<std::string> items_;
    int index_ = -1;
    std::string edit_;
};

struct L2SecondRow {
    CL2BoxState display{true}, commission, trader, currency;
    bool currencyEnabled = true;
    std::string date;  // "yyyyMMdd"
    bool dateEnabled = true;
    std::string broker;

    // The box of ctl (display, commission, trader, currency), or null.
    CL2BoxState* Box(L2Ctl ctl);
    const CL2BoxState* Box(L2Ctl ctl) const { return const_cast<L2SecondRow*>(this)->Box(ctl); }
};

} // namespace tvl::level2
