// CEpItem: one EP record (symbol, price, four texts and a number) in its binary form: a 16-bit
// total length, a 2-byte presence bitmap and the present values.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

class CEpItem {
public:
    std::string EpSym;
    double EpPrice = 0.0;
    std::string EpText1;
    std::string EpText2;
    std::string EpText3;
    std::string EpText4;
    std::int32_t EpValue = 0;

    CEpItem() = default;
    CEpItem(const CEpItem&) = default;
    CEpItem& operator=(const CEpItem&) = default;
    virtual ~CEpItem() = default;

    void Clear() { *this = CEpItem(); }
    // Appends the record, its price packed with priceDisplay; returns the bytes appended. Texts
    // longer than 255 characters travel as their first 255.
    int TvlEncode(std::string& out, int priceDisplay) const;
    // Reads one record from the start of bytes (which may run on past it); returns the record's
    // length field, or -1 when that length is shorter than its header, runs past the data, or is
    // too short for the values its bitmap announces.
    int TvlDecode(std::string_view bytes, int priceDisplay);
};
