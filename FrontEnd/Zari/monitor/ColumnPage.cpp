// The settings sheet's column page rules.
#include "FrontEnd/Zari/monitor/ColumnPage.h"

#include <algorithm>
#include <cctype>

namespace tvl::monitor {
namespace {
// The position in this table decides where an unticked column appears on the page. An id that the
// catalogue does not define, or whose gate is closed, is skipped, so an entry here alone does not
// make a column visible.
const int kOrderOffer[] = {1,   8,   5,   6,   7,   9,   18,  15,  16,  17,  2,   26,  225, 226, 27,  228, 22,  3,
                           4,   24,  25,  222, 23,  10,  11,  12,  13,  14,  19,  20,  21,  28,  29,  30,  31,  32,
                           33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  200,
                           201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218,
                           219, 220, 221, 223, 224, 227, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238};
const int kTradeOffer[] = {74, 50, 51, 52, 53, 54, 55, 56, 61, 57, 79, 109, 110, 58, 59, 76, 77,  107, 80,  78,  83,  75,
                           60, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 81,  82,  72, 73, 84, 85,  86,  87,  88,  89,  90,
                           91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 108, 111, 112, 113, 114};

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts keep negative char values away from tolower, where they would be undefined.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

std::vector<ColumnPageItem> ColumnPageItems(const ColumnLayout& layout, bool orderColumns, const MonitorGates& gates,
                                            const IMonitorTexts& texts) {
    auto find = orderColumns ? FindOrderColumn : FindTradeColumn;
    std::vector<ColumnPageItem> items;
    for (const CTvlColumn& c : layout) {
        // A negative id marks an unset layout entry, such as entry 0, and is passed over without a
        // lookup.
        const ColumnDef* def = c.Id >= 0 ? find(c.Id) : nullptr;
        if (def == nullptr || !gates.Open(def->gate))
            continue;
        items.push_back({HeaderText(*def, texts), c.Id, c.Width, true});
    }
    const int* offer = orderColumns ? kOrderOffer : kTradeOffer;
    const std::size_t n = orderColumns ? std::size(kOrderOffer) : std::size(kTradeOffer);
    for (std::size_t i = 0; i < n; ++i) {
        const ColumnDef* def = find(offer[i]);
        if (def == nullptr || !gates.Open(def->gate))
            continue;
        const std::string header = HeaderText(*def, texts);
        // Already listed: the same column, or one with the same (non-empty) heading. Headings that
        // the language library leaves empty would otherwise hide every column but the first.
        const bool present = std::any_of(items.begin(), items.end(), [&](const ColumnPageItem& it) {
            // The test also runs against items added earlier in this loop, so of two offered
            // columns with the same heading the one earlier in the table is listed.
            return it.id == offer[i] || (!header.empty() && SameText(it.header, header));
        });
        if (!present)
            items.push_back({header, offer[i], 70, false});
    }
    return items;
}

// The order of the items becomes the order of the columns. Ticked items beyond the layout's size
// are dropped: a layout of 4 entries takes the first three, in entries 1 to 3.
void LayoutFromItems(const std::vector<ColumnPageItem>& items, ColumnLayout& layout) {
    for (auto& c : layout)
        c.Reset();
    std::size_t at = 1;
    for (const ColumnPageItem& it : items)
        if (it.ticked && at < layout.size())
            layout[at++].Set(it.id, it.width);
}

// Both order lists, and any value other than 2 or 3, get the same order layout. Ids and widths are
// parallel lists, so adding an id means raising the width count too.
void DefaultPageLayout(int which, ColumnLayout& layout) {
    switch (which) {
    case 2: CSingleMonitorModel::SetLayout(layout, {50, 51, 52, 53, 54, 55, 56}, std::vector<int>(7, 70)); break;
    case 3: CSingleMonitorModel::SetLayout(layout, {74, 50, 51, 52, 53, 54, 55, 56}, std::vector<int>(8, 70)); break;
    default: CSingleMonitorModel::SetLayout(layout, {1, 8, 5, 6, 7, 9, 18, 15, 16, 17}, std::vector<int>(10, 70)); break;
    }
}

} // namespace tvl::monitor
