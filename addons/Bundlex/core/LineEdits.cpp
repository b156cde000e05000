// Input that the database could not keep, or that is no number, is refused with a message before
// anything changes, so a dialog never stores a made-up value or reports a refused write as done.
#include "addons/Bundlex/core/LineEdits.h"

#include "addons/Bundlex/core/BasketCalc.h"
#include "addons/shared/AddonError.h"
#include "addons/shared/VbText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tvl::bundlex {

namespace {

// Strips spaces only, so tabs and other white space stay. Text made of nothing but spaces gives an
// empty string; without that early return, substr would be called with npos and throw.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The cast to unsigned char is needed because toupper has undefined behaviour for a negative char.
std::string Upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The value as its 15-digit text reads, so 0.02 - 0.01 is 0.01 and not a hair below.
double Fifteen(double v) { return addons::Val(addons::ShortestDecimal(v)); }

double Stepped(double v, int dir) {
    double r = Fifteen(v + 0.01 * dir);
    if (std::fabs(r) < 0.01)
        r = 0;
    return r;
}

// The limits are inclusive: 10 characters of symbol pass and 11 are refused. When both texts are
// too long, only the symbol is reported.
std::optional<Refusal> LengthRefusal(const std::string& sym, const std::string& dest) {
    if (sym.size() > kMaxSymbol)
        return Refusal{kTextSymbolTooLong, kTitleSymbol};
    if (dest.size() > kMaxDest)
        return Refusal{kTextDestTooLong, kTitleDestination};
    return std::nullopt;
}

} // namespace

char SymbolCase(char typed, bool modifierHeld) {
    const auto c = static_cast<unsigned char>(typed);
    return static_cast<char>(modifierHeld ? std::tolower(c) : std::toupper(c));
}

// Text that does not parse gives "0" in either direction, without the step being applied. Repeated
// steps down from "0.02" give "0.01", then "0", then "-0.01".
std::string DialogModStep(const std::string& text, int dir) {
    const auto v = addons::StrictNumber(text, BasketLocale());
    if (!v)
        return "0";
    return addons::ShortestDecimal(Stepped(*v, dir));
}

// The list is static, so the returned reference stays valid after the call and the vector is built
// once.
const std::vector<std::string>& EditTifChoices() {
    static const std::vector<std::string> tifs = {"AEX", "CHXP", "DAY", "GTC", "GTX", "FOK",
                                                  "IOC", "OPG", "OS",   "NOW", "EXT"};
    return tifs;
}

// The values are matched by position with the fields of EditStockTyped (symbol, quantity,
// destination, modifier, time in force), so reordering that struct means reordering this list.
EditStockTyped EditStockOpening(const EditStockInput& in) {
    return {in.m_strOrigSym, std::to_string(in.m_nOrigQty), in.m_strOrigDest, addons::ShortestDecimal(in.m_fOrigMod),
            in.m_strOrigTif};
}

// Checks the typed texts first, then either edits the line of a working list or writes the stored
// basket's row, and sets the modifier and time in force last. The typed texts are taken by value
// because blank ones are replaced on the way.
EditStockOutcome ApplyEditStock(const EditStockInput& in, EditStockTyped typed, int line, StockList& list, BasketDb& db,
                                QuoteRegistry& quotes) {
    EditStockOutcome out;
    // A line outside the list returns the default outcome: no refusal, nothing to reload or
    // recompute. The check must precede the indexing of list.rows below.
    if (line < 0 || line >= static_cast<int>(list.rows.size()))
        return out;
    if (typed.sym.empty()) {
        out.refused = Refusal{kTextEnterSymbol, kTitleSymbol};
        return out;
    }
    // A blank quantity or modifier counts as 0 and has to be filled in before the number checks,
    // which would otherwise see empty text.
    if (typed.qty.empty())
        typed.qty = "0";
    if (typed.mod.empty())
        typed.mod = "0";
    const auto qty = addons::StrictLong(typed.qty, BasketLocale());
    if (!qty) {
        out.refused = Refusal{kTextQtyNotNumber, kTitleQuantity};
        return out;
    }
    if (!addons::StrictNumber(typed.mod, BasketLocale())) {
        out.refused = Refusal{kTextModNotNumber, kTitleModifier};
        return out;
    }
    // Assigns and tests in one go: a filled optional is both the refusal to report and the reason
    // to stop.
    if ((out.refused = LengthRefusal(typed.sym, typed.dest)))
        return out;
    StockRow& row = list.rows[line];
    const std::int32_t position = line + 1;
    // When only the modifier or time in force differs, this whole block is skipped: the prices,
    // quote entries and database row stay as they are.
    if (typed.dest != in.m_strOrigDest || typed.sym != in.m_strOrigSym || *qty != in.m_nOrigQty) {
        for (int c : {kColBid, kColAsk, kColLast})
            row.cells[c] = "0";
        // This loop relies on the column constants from kColVolume to kColClose being consecutive.
        for (int c = kColVolume; c <= kColClose; ++c)
            row.cells[c] = "0";
        // The old symbol must be read before the cell is overwritten, because it is the key under
        // which this line's quote entry is filed.
        const std::string current = Trim(row.cells[kColSymbol]);
        std::int32_t recId = 0;
        // Uses find and not operator[], which would add an empty group for a symbol that has none.
        // recId stays 0 when no entry belongs to this row.
        const auto group = list.g_cQuoteRows.find(current);
        if (group != list.g_cQuoteRows.end())
            for (const Quote& q : group->second)
                if (q.m_nRow == position)
                    recId = q.m_nRecId;
        // A basket number of -1 means a working list, which is edited in place; other numbers go
        // to the database.
        if (in.m_nSelBasketNum == -1) {
            if (group != list.g_cQuoteRows.end()) {
                auto& entries = group->second;
                // Erasing the key together with its last entry keeps empty groups out of the map.
                // In a larger group only the entries of this row go, since other lines may hold
                // the same symbol. The iterator is not used again after the erase.
                if (entries.size() == 1)
                    list.g_cQuoteRows.erase(group);
                else
                    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                                 [&](const Quote& q) { return q.m_nRow == position; }),
                                  entries.end());
            }
            const std::string sym = Trim(typed.sym);
            Quote q;
            q.m_nRow = position;
            // The fresh quote carries nothing but its row, so no price of the old symbol is
            // carried over. It is filed under the trimmed symbol, the same form the look-up above
            // uses.
            list.g_cQuoteRows[sym].push_back(q);
            row.cells[kColSymbol] = typed.sym;
            row.cells[kColBsktQty] = typed.qty;
            row.cells[kColDest] = typed.dest;
            // The key is made from symbol and position, so it has to be rebuilt when the symbol
            // changes.
            row.key = LineKey(sym, position);
            quotes.RegisterQuote(sym);
            out.recalc = true;
        } else {
            // The symbol, quantity and destination cells are not written on this path;
            // reloadStored tells the caller to read them back from the database. A database error
            // returns before the modifier and time in force are set.
            try {
                db.UpdateDetail(in.m_nSelBasketNum, recId, in.m_strOrigSym, in.m_nOrigQty, in.m_strOrigDest, typed.sym,
                                *qty, typed.dest, typed.sym != in.m_strOrigSym);
            } catch (const addons::AddonError& e) {
                out.refused = Refusal{e.Text(), "Database Error."};
                return out;
            }
            out.reloadStored = true;
        }
    }
    row.cells[kColMod] = typed.mod;
    row.cells[kColTif] = typed.tif;
    return out;
}

// Emptying the box is allowed and keeps the last valid number. With 100 as the last valid
// quantity, typing "12x" gives back the text "100" with putBack set, while "250" makes 250 the new
// last valid one.
QuantityBox AddStockQuantity(const std::string& typed, std::int32_t lastValid) {
    if (typed.empty())
        return {typed, lastValid, false};
    if (const auto v = addons::StrictLong(typed, BasketLocale()))
        return {typed, *v, false};
    return {std::to_string(lastValid), lastValid, true};
}

// A working list gets the line appended at once, while a stored basket gets a database row and
// asks for a reload.
AddStockOutcome ApplyAddStock(const std::string& sym, const std::string& qtyText, std::int32_t lastValid,
                              const std::string& dest, std::int32_t basketNum, StockList& list, BasketDb& db,
                              QuoteRegistry& quotes) {
    AddStockOutcome out;
    if (sym.empty()) {
        out.refused = Refusal{kTextEnterSymbol, kTitleSymbol};
        return out;
    }
    const std::string qty = qtyText.empty() ? "0" : qtyText;
    // AddStockQuantity keeps the old number when the box is emptied, so it is reset here. Without
    // this, typing 100 and then clearing the box would store 100 instead of 0.
    if (qtyText.empty())
        lastValid = 0;
    if ((out.refused = LengthRefusal(Trim(sym), dest)))
        return out;
    if (basketNum == -1) {
        // With four rows present this is 5, the position counted from 1 of the line about to be
        // added.
        list.g_nNextRow = static_cast<std::int32_t>(list.rows.size()) + 1;
        list.AddLine(sym, qty, Upper(dest), quotes);
        StockRow& row = list.rows.back();
        row.cells[kColMod] = "0";
        row.cells[kColTif] = "DAY";
        row.checked = true;
        out.recalc = true;
        return out;
    }
    try {
        db.InsertDetail(basketNum, sym, lastValid, dest);
    } catch (const addons::AddonError& e) {
        out.refused = Refusal{e.Text(), "Database Error."};
        return out;
    }
    out.reloadStored = true;
    return out;
}

// Every line is converted before SaveAsBasket is called, so a bad total in the last row still
// leaves nothing written. The basket number stays -1 on each refusal.
SaveAsOutcome ApplySaveAs(const std::string& name, const std::string& button, const StockRows& rows, BasketDb& db) {
    SaveAsOutcome out;
    if (name.empty() || button.empty()) {
        out.refused = Refusal{kTextNeedBothNames, ""};
        return out;
    }
    try {
        if (db.NameOrButtonInUse(name, button)) {
            out.refused = Refusal{kTextNameInUse, ""};
            return out;
        }
        std::vector<BasketDb::SavedLine> lines;
        for (const StockRow& r : rows) {
            const auto total = addons::StrictNumber(r.cells[kColTotQty], BasketLocale());
            // Two conversions have to succeed: the text to a number, then that number to a whole
            // quantity. The first row that fails ends the save and puts its symbol in the message.
            const auto qty = total ? addons::ToLong(*total) : std::nullopt;
            if (!qty) {
                out.refused = Refusal{kTextTotQtyNotNumber + r.cells[kColSymbol], ""};
                return out;
            }
            lines.push_back({r.cells[kColSymbol], r.cells[kColDest], *qty});
        }
        out.basketNum = db.SaveAsBasket(name, button, lines);
    } catch (const addons::AddonError& e) {
        out.refused = Refusal{e.Text(), "Database Error."};
    }
    return out;
}

// The text follows each change, but the number moves only when the text parses. After "1.5" and
// then "1.5x" the modifier is still 1.5, and a step up from there gives 1.51.
void ModifierBox::Typed(const std::string& t) {
    text = t;
    if (const auto v = addons::StrictNumber(t, BasketLocale()))
        modifier = *v;
}

void ModifierBox::Step(int dir) {
    text = addons::ShortestDecimal(Stepped(modifier, dir));
    // The number is read back from the text just shown, so the two cannot drift apart over many
    // steps.
    modifier = addons::Val(text);
}

} // namespace tvl::bundlex
