// The rules of "Add New Basket", the manager's "Add Stock" and "Edit Stock", and "Edit Basket" (the
// divisor editor) without their windows: the checks, the rows written and the core's tables.
#pragma once
#include "addons/Bundlex/core/BundlexCore.h"
#include "addons/Bundlex/dialogs/BasketManager.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvl::bundlex {

inline constexpr const char* kIndexTypes[3] = {"Price Weighted", "Mkt Cap Weighted", "Eql Dlr Weighted"};

// A refusal or failure told to the trader: the text, its title and the box's style.
struct EditorStop {
    std::string text, title;
    unsigned style = 0; // MB_ flags
    bool refused() const { return !text.empty(); }
};

struct NewBasketLine {
    std::string sym, qty, dest;
};

class AddBasketModel {
public:
    std::vector<NewBasketLine> lines;
    // Which box gets the focus after a refusal: 0 none, 1 name, 2 button, 3 quantity, 4 destination,
    // 5 divisor.
    int focus = 0;

    // "&Add": the quantity must be a number, the destination not empty; the line then keeps the
    // symbol and quantity as typed and the destination upper-cased.
    EditorStop AddLine(const std::string& sym, const std::string& qty, const std::string& dest);
    void RemoveAt(int index);
    // "&Save": name and button given, the name not yet stored, the divisor a number; the basket and
    // its lines in one transaction, then its divisor and index type in the core's tables.
    EditorStop Save(BundlexCore& core, const std::string& name, const std::string& button,
                    const std::string& divisor, const std::string& indexType);
};

// The enabled destinations, trimmed: by name (ordered) or as the database returns them.
std::vector<std::string> EnabledDests(const BasketDb& db, bool ordered);

// The manager's "Add Stock": one row with the quantity and index shares as whole numbers (half to
// even); on success shown holds the line the manager shows at once.
EditorStop AddStockRow(BasketDb& db, std::int32_t basketNum, const std::string& sym, std::string qty,
                       const std::string& dest, std::string shares, ManagerStock* shown);

// "Edit Stock": the row of the line's record number rewritten; a row no longer there is told and
// shown stays as it was.
EditorStop EditStockRow(BasketDb& db, std::int32_t basketNum, std::int32_t record, const std::string& sym,
                        std::string qty, const std::string& dest, std::string shares, ManagerStock* shown);

// "Edit Basket" "Save": an empty or zero divisor is 1; any other text must be a number. The basket's
// entries in the divisor and index-type tables are replaced; divisorShown is the line's new text.
EditorStop SaveDivisor(IndexMaps& maps, const std::string& basketName, std::string divisor,
                       const std::string& indexType, std::string* divisorShown);

} // namespace tvl::bundlex
