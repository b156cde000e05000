// CDeskStageOrder: a client order staged at the desk, one "tag=value~" line of the desk file; the
// cache reads its stage id, desk reference, quantity, symbol and class and keeps every field.
#pragma once
#include <map>
#include <string>

class CDeskStageOrder {
public:
    static constexpr int kTagDesk = 10000, kTagReference = 10001, kTagStageId = 10002;
    static constexpr int kTagSym = 29, kTagQty = 60, kTagInstrument = 308;

    int StageId = 0;
    std::string Reference;
    std::string Sym;
    int Qty = 0;
    char Instrument = 'E';

    // Fills the record from a line; fields it does not read are kept for Encode.
    void Decode(const std::string& line);
    // False when a field cannot stand in a line (the record is then left out).
    bool Encode(std::string& line) const;

    // A field kept by its tag (the order part's wire tags, the desk's own 10000 and up); null when
    // the record does not hold it.
    const std::string* Field(int tag) const
    {
        const auto it = other_.find(tag);
        return it == other_.end() ? nullptr : &it->second;
    }

private:
    std::map<int, std::string> other_;
};
