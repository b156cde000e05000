// CDeskStageOrder: a client order staged at the desk, one "tag=value~" line of the desk file and of
// the stage pane's drag text; the record keeps the order's fields by wire tag and the desk's own.
#pragma once
#include <map>
#include <optional>
#include <string>

class CDeskStageOrder {
public:
    static constexpr int kTagSelected = 10000, kTagReference = 10001, kTagStageId = 10002;
    static constexpr int kTagSym = 29, kTagQty = 60, kTagInstrument = 308;

    int StageId = 0;
    bool Selected = false;    // a mark carried through the text; the desk never sets it
    std::string Reference;    // record id of the client order it came from ("0" or empty: none)
    std::string Sym;
    int Qty = 0;
    char Instrument = 'E';

    // Reads a line. The order's fields are kept by tag, but not the header tags nor a parent id
    // under the order's own tag 378. False when the reading stopped at a
    // malformed field (an empty value, a tag of more than six digits); what came before stays.
    bool Decode(const std::string& line);
    // The three desk tags are always written, also at 0. False when a field cannot stand in a
    // line (the record is then left out).
    bool Encode(std::string& line) const;

    // A field kept by its order tag; null when the record does not hold it. Flags read as exactly
    // "1" are kept only when true; the cover flag is kept as "1" whenever it was present.
    const std::string* Field(int tag) const
    {
        const auto it = other_.find(tag);
        return it == other_.end() ? nullptr : &it->second;
    }
    void SetField(int tag, const std::string& value);

    // Whether a record keeps an order tag it reads.
    static bool IsKeptTag(int tag);

    // The desk's own fields, never written in the line: the price description the stage pane shows
    // and edits, and the no-forward flag (bit 0x100 of the order's flags when it is sent).
    // DeskFieldsSet is false for a record read from a line until the desk fills them.
    bool DeskFieldsSet = false;
    bool NoForward = false;
    double SecondPrice = 0.0;
    std::string PriceText, PriceTypeText;

    // The record as it was made or read in this run; the stage pane marks every cell edited since.
    struct Values {
        std::map<int, std::string> Fields;
        std::string Sym;
        int Qty = 0;
        bool NoForward = false;
        double SecondPrice = 0.0;
        std::string PriceText, PriceTypeText;
    };
    std::optional<Values> Snapshot;
    void TakeSnapshot() { Snapshot = Values{other_, Sym, Qty, NoForward, SecondPrice, PriceText, PriceTypeText}; }

private:
    std::map<int, std::string> other_;
};
