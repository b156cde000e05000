// What the market information windows put on the clipboard and into a drag, and take from a drop:
// tab-separated lines of the shown columns, the dragged symbols as one coded payload, and the
// symbol a dropped payload names. Free of Qt.
#pragma once
#include <string>
#include <vector>

namespace tvl::marketinfo {

// One line per row: the texts of the shown display positions, every one after the first display
// position behind a tab (a hidden first position leaves a leading tab), lines joined by "\r\n".
// `shown[p]` tells whether display position p is shown; each row holds the texts by position.
std::string BuildCopyLines(const std::vector<std::vector<std::string>>& rows, const std::vector<bool>& shown);

// The imbalance monitor's drag: each symbol in the first and in the second list of one payload.
std::string ImbMonDragText(const std::vector<std::string>& symbols);
// The market status window's drag: each symbol in the first list.
std::string MdxDragText(const std::vector<std::string>& symbols);

// A dropped payload: the first entries of its first and second lists, and the symbol it names
// (the second list's first entry when not empty, else the first list's).
struct DroppedSymbol {
    std::string First, Second, Symbol;
};
DroppedSymbol DecodeDrop(const std::string& payload);

} // namespace tvl::marketinfo
