// The small records of the cache and of the settings store's side files, each kept one per line
// as "tag=value~" fields: symbol information, local account peaks, listing-exchange defaults,
// fees, destinations with the front end's own settings, spread rows and column layouts.
#pragma once
#include <string>
#include <string_view>

#include "msg/dest/PropDestMsgs.h"

// The last order quantity sent for a symbol.
class CSymInfo {
public:
    std::string Symbol;  // tag 1
    int LastQty = 0;     // tag 2

    void Clear() { *this = CSymInfo{}; }
    // False when the symbol cannot stand in a record line.
    bool Encode(std::string& line) const;
    void Decode(std::string_view line);
};

// The day's high-water marks of one account, used by the risk rules.
class CLocalAcctInfo {
public:
    std::string Acct;        // tag 1
    double MaxReal = 0.0;    // tag 2, peak realised profit
    double MaxTotal = 0.0;   // tag 3, peak total profit
    double MaxMargin = 0.0;  // tag 4, peak margin used

    void Clear() { *this = CLocalAcctInfo{}; }
    bool Encode(std::string& line) const;
    void Decode(std::string_view line);
};

// The default destinations for one listing exchange and instrument class.
class CListExchInfo {
public:
    std::string ListExch;    // tag 1
    char Instrument = 0;     // tag 2
    std::string Dest;        // tag 3
    std::string CoverDest;   // tag 4

    void Clear() { *this = CListExchInfo{}; }
    // "%s_%c" of listing exchange and class: the record's key in its map.
    std::string Key() const;
    bool Encode(std::string& line) const;
    void Decode(std::string_view line);
};

// One line of the fee file: a fee key or a destination with five rates.
class CPsFee {
public:
    std::string Key;          // tag 1
    double Rate[5] = {};      // tags 2..6

    virtual ~CPsFee() = default;
    void Clear() { Key.clear(); for (double& r : Rate) r = 0.0; }
    bool Encode(std::string& line) const;
    void Decode(std::string_view line);
};

// A destination of the server's list with the front end's own defaults for it.
class CPropDestItemEx : public CPropDestItem {
public:
    std::string DefAcct = "*";   // tag 3
    std::string DefTif = "*";    // tag 4
    int DefMinQty = 0;           // tag 5; -1 all or none
    int DefDisplay = -1;         // tag 6; negative: the full quantity
    bool Work = false;           // tag 8
    char PegType = 0;            // tag 9
    double DefPegDiff = 0.0;     // tag 10
    std::string PegPriceText;    // tag 11
    double PegPriceOffset = 0.0; // tag 12
    double DefDiscretion = 0.0;  // tag 13
    bool AllDiscretion = false;  // tag 14
    bool Participate = false;    // tag 15
    bool Switch4 = true;         // tag 16

    CPropDestItemEx() = default;
    explicit CPropDestItemEx(const CPropDestItem& received) : CPropDestItem(received) {}
    CPropDestItemEx(const CPropDestItemEx&) = default;
    CPropDestItemEx& operator=(const CPropDestItemEx&) = default;
    ~CPropDestItemEx() override = default;

    bool Encode(std::string& line) const;
    void Decode(std::string_view line);
};

// One user-defined spread of the spread definitions file.
class CSpreadRow {
public:
    int Int[6] = {};        // file columns 6, 4, 5, 7, 8, 9
    double Amount[3] = {};  // file columns 10, 11, 12
    std::string Text2;      // column 2
    std::string Text3;      // column 3
    std::string Name;       // column 1

    virtual ~CSpreadRow() = default;
    void Clear();
    // Finds the first line of ".\$TvlSpreads.dat" named name (exact text).
    bool Load(const std::string& name);
    // Parses one definition line; false unless all twelve fields are there.
    bool ParseLine(std::string_view line);
};

// A column of a window's layout: id and width, -1 and -1 when unset.
class CTvlColumn {
public:
    int Id = -1;
    int Width = -1;

    virtual ~CTvlColumn() = default;
    void Reset() { Id = -1; Width = -1; }
    void Set(int id, int width) { Id = id; Width = width; }
};

namespace tvl::cache {
// Splits a spread definition line "name,leg1,leg2,i,i,i,i,i,i,d,d,d" in the "C" number format;
// false unless all twelve fields are present and the three texts fit in 50 characters.
bool ParseSpreadLine(std::string_view line, std::string& name, std::string& leg1, std::string& leg2,
                     int ints[6], double amounts[3]);
}
