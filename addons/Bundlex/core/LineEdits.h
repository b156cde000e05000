// The rules of the stock-line dialogs without their widgets: the symbol boxes' case, the modifier
// steps, "Edit Stock", "Add Stock", "Save As" and the modifier of "Modify Basket".
#pragma once
#include "addons/Bundlex/core/BasketDb.h"
#include "addons/Bundlex/core/StockList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvl::bundlex {

// A typed letter: upper case, lower case while Shift, Ctrl or Alt is held.
char SymbolCase(char typed, bool modifierHeld);
// The modifier after a step of 0.01 up (+1) or down (-1): a result below 0.01 in size is 0, the
// text is the shortest decimal of 15 digits; a text that is no number steps from 0 to "0".
std::string DialogModStep(const std::string& text, int dir);
inline constexpr std::size_t kMaxSymbol = 10, kMaxDest = 15;

// What a dialog tells when it refuses its input; it stays open then.
struct Refusal {
    std::string text, title;
};

// "Edit Stock": the line as it was when the dialog opened.
struct EditStockInput {
    std::int32_t m_nSelBasketNum = -1;
    std::string m_strOrigSym;
    std::int32_t m_nOrigQty = 0;
    std::string m_strOrigDest;
    double m_fOrigMod = 0;
    std::string m_strOrigTif;
};
struct EditStockTyped {
    std::string sym, qty, dest, mod, tif;
};
// The time-in-force list of the line dialog, in its order.
const std::vector<std::string>& EditTifChoices();
// The opening line's texts for the dialog: quantity and modifier as text.
EditStockTyped EditStockOpening(const EditStockInput& in);
struct EditStockOutcome {
    std::optional<Refusal> refused;
    bool reloadStored = false; // a stored basket's row was written: reload the list, select the line again
    bool recalc = false;       // a working list's line changed: recompute the basket
};
// OK on line (0-based) of the list. Refuses an empty symbol, a quantity or modifier that is no
// number, a symbol or destination longer than the database keeps.
EditStockOutcome ApplyEditStock(const EditStockInput& in, EditStockTyped typed, int line, StockList& list, BasketDb& db,
                                QuoteRegistry& quotes);

// "Add Stock": the quantity box's text after a change; the last valid quantity follows a text that
// converts, a text that does not is put back.
struct QuantityBox {
    std::string text;
    std::int32_t lastValid = 0;
    bool putBack = false;
};
QuantityBox AddStockQuantity(const std::string& typed, std::int32_t lastValid);
struct AddStockOutcome {
    std::optional<Refusal> refused;
    bool reloadStored = false;
    bool recalc = false;
};
AddStockOutcome ApplyAddStock(const std::string& sym, const std::string& qtyText, std::int32_t lastValid,
                              const std::string& dest, std::int32_t basketNum, StockList& list, BasketDb& db,
                              QuoteRegistry& quotes);

// "Save As": the lines' "Tot. Qty" stored under a new name and button; the new basket's number.
struct SaveAsOutcome {
    std::optional<Refusal> refused;
    std::int32_t basketNum = -1;
};
SaveAsOutcome ApplySaveAs(const std::string& name, const std::string& button, const StockRows& rows, BasketDb& db);

// The modifier of "Modify Basket" and "Modify Order".
struct ModifierBox {
    double modifier = 0;
    std::string text = "0";
    std::string type = "Market";
    bool Enabled() const { return type != "Market"; }
    void Typed(const std::string& t);
    void Step(int dir);
};

inline constexpr const char* kTextEnterSymbol = "Please enter symbol.";
inline constexpr const char* kTitleSymbol = "Symbol";
inline constexpr const char* kTextNeedBothNames = "You must enter both a basket name and a button name.";
inline constexpr const char* kTextNameInUse = "The basket name or button name you have entered is already in use.";
// Texts of this program (ids 63650 on).
inline constexpr const char* kTextQtyNotNumber = "The quantity must be a whole number.";
inline constexpr const char* kTitleQuantity = "Quantity";
inline constexpr const char* kTextModNotNumber = "The modifier must be a number.";
inline constexpr const char* kTitleModifier = "Modifier";
inline constexpr const char* kTextSymbolTooLong = "A symbol may hold at most 10 characters.";
inline constexpr const char* kTextDestTooLong = "A destination may hold at most 15 characters.";
inline constexpr const char* kTitleDestination = "Destination";
inline constexpr const char* kTextAskRemoveAll = "Do you want to remove every line of the stored basket ";
inline constexpr const char* kTextAskRemoveBasket = "Do you want to remove the basket ";
inline constexpr const char* kTextBasketNotRemoved = "The basket could not be removed; nothing was deleted. ";
inline constexpr const char* kTextTotQtyNotNumber = "This line's total quantity is not a whole number: ";

} // namespace tvl::bundlex
