// The desk bar's list without widgets: one entry per desk order the window works on, the chosen
// one, and what a selection or an order update asks of the window.
#pragma once
#include <string>
#include <vector>

namespace tvl::level2 {

// A desk order as the shell's desk-order map holds it.
struct L2DeskOrderFacts {
    int recordId = 0;
    char side = 0;
    char instrument = 'E';
    int quantity = 0, leaves = 0;
    std::string symbol, priceText, dest, acct;
    // What the order entry takes from it when it loads the order.
    std::string broker, commission, trader, currency;
};

// The shell's desk orders by record id; the pointer lives until the next cache rebuild.
class IL2DeskOrders {
public:
    virtual ~IL2DeskOrders() = default;
    virtual const L2DeskOrderFacts* FindByRecordId(int recordId) const = 0;
};

// "%s %d (%d) %s %s %s %s - %d" of an order, with the side's text.
std::string DeskEntryText(const L2DeskOrderFacts& order, const std::string& sideText);

class CL2DeskModel {
public:
    struct Entry {
        std::string text;
        int recordId = 0;
    };
    // What the window does after a selection.
    enum Outcome { kNothing, kMissing, kNotEquity, kChangeSymbol, kLoadEntry, kLostSelected };

    CL2DeskModel(const IL2DeskOrders* orders, std::string (*sideText)(char));

    // Selects the entry of the record id (adding it when new) and makes it the chosen order.
    // kMissing and kNotEquity: the warning boxes, nothing changes.
    Outcome Select(int recordId, const std::string& viewSymbol);
    // The combo's selection changed to index.
    Outcome OnSelectionChange(int index, const std::string& viewSymbol);
    // An order update: the entry is rebuilt while leaves remain, else removed; kLostSelected when
    // the removed entry was the selected one (the window forgets it and empties the symbol box).
    Outcome OnOrderUpdate(int recordId, int leaves);
    // The bar is hidden: the chosen order is forgotten.
    void Forget();

    const std::vector<Entry>& Entries() const { return entries_; }
    int Selection() const { return selection_; }
    int ChosenRecordId() const { return chosen_; }
    const L2DeskOrderFacts* Chosen() const;

private:
    int IndexOf(int recordId) const;

    const IL2DeskOrders* orders_;
    std::string (*sideText_)(char);
    std::vector<Entry> entries_;
    int selection_ = -1;
    int chosen_ = 0;  // the record id, kept across cache rebuilds
};

} // namespace tvl::level2
