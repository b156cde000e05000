// The algo window's desk orders without widgets: the dropped "_TVL~" text, the record kept per
// dropped order, the desk bar's list, the quantity a desk order presets and the desk checks of a send.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A desk order as the cache holds it.
struct AlgoDeskFacts {
    int RecordId = 0;
    char Side = 0;
    char Instrument = 'E';
    int Qty = 0, Leaves = 0;
    std::string Symbol, PriceText, Dest, Acct;
};

// What a drop keeps of one desk order: the desk's own choices for the child orders.
struct AlgoDeskRecord {
    bool Flag = false;  // the desk's no-forward mark: the child carries bit 0x100
    std::string Acct, Tif, Price, Dest;
};

struct AlgoDeskDrop {
    std::string Side, Symbol, Price;
    int Qty = 0;
    std::string Acct;
    int RecordId = 0;
    int Flag = 0;
    std::string Tif, Dest;
};

inline constexpr std::size_t kAlgoDeskFieldMax = 51;
inline constexpr const char* kAlgoUseGlobalDefault = "<Use Global Default>";

bool IsAlgoDeskDrop(const std::string& text);
// The first desk record of the text (up to its "|"): nine "~"-ended fields, numbers whole decimals.
// None when a field is missing, empty, not a number where one belongs, or longer than a desk field
// can be (the drop is refused whole rather than cut).
std::optional<AlgoDeskDrop> ParseAlgoDeskDrop(const std::string& text);
AlgoDeskRecord AlgoDeskRecordOf(const AlgoDeskDrop& drop);

// "%s %d (%d) %s %s %s %s - %d": side, quantity, leaves, symbol, price, destination, account, record id.
std::string AlgoDeskEntryText(const AlgoDeskFacts& order, const std::string& sideText);

class CAlgoDeskList {
public:
    using Lookup = std::function<std::optional<AlgoDeskFacts>(int recordId)>;
    enum Outcome { kNothing, kMissing, kNotEquity, kChosen, kLostSelected };

    CAlgoDeskList(Lookup lookup, std::function<std::string(char)> sideText);

    // Lists the desk order (or selects its entry when listed) and makes it the chosen one.
    // kMissing and kNotEquity: the warning boxes, the list unchanged.
    Outcome Add(int recordId);
    // The combo's selection changed to index.
    Outcome Select(int index);
    // An order update: an entry with leaves left is written again in its place and the selection
    // kept on the same order; one without leaves goes, and kLostSelected when it was the chosen one.
    Outcome OnUpdate(int recordId, int leaves);
    // The desk link went off: the chosen order is forgotten, the entries stay.
    void Forget();

    struct Entry {
        std::string Text;
        int RecordId = 0;
    };
    const std::vector<Entry>& Entries() const { return m_Entries; }
    bool Lists(int recordId) const { return IndexOf(recordId) >= 0; }
    int Selection() const { return m_nSel; }
    int ChosenRecordId() const { return m_nChosen; }

private:
    int IndexOf(int recordId) const;

    Lookup m_Lookup;
    std::function<std::string(char)> m_SideText;
    std::vector<Entry> m_Entries;
    int m_nSel = -1;
    int m_nChosen = 0;
};

// The quantity a selected desk order presets: by the desk quantity setting its leaves (1), its
// quantity less its child orders' (2), else the window's default; a result below 1 or above the
// leaves is the leaves.
int AlgoDeskQuantity(int setting, const AlgoDeskFacts& order, int childQty, int defaultQty);

// The destination a selected desk order presets: the record's, or for none the window's default,
// or for a default of "*" the application's destination for the symbol.
std::string AlgoDeskDestination(const AlgoDeskRecord& record, const std::string& windowDefault,
                                const std::string& applicationDefault);

// The desk checks of a send under the desk link: a message (empty: the order may go) and what the
// order then carries.
struct AlgoDeskLink {
    std::string Message;
    int ParentRecordId = 0;
    unsigned FlagBits = 0;  // 0x1000000, with 0x100 for a no-forward record
};
AlgoDeskLink CheckAlgoDeskLink(const AlgoDeskFacts* chosen, const AlgoDeskRecord* record, const std::string& symbol,
                               char side);
