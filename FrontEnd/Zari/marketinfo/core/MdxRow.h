// CMdxRow: one line of the market status window, filled from an imbalance record of the cache,
// and the three texts it shows (category code, description, side text), composed once per fill
// by its market and category bits from the language's texts.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class CAlert2Msg;
class CMdxInfo;

namespace tvl::marketinfo {

// The item fields a status line shows or composes its texts from.
struct MdxItem {
    int PriceFormat = 14;
    int ItemNumber = 0;
    std::string Symbol;
    std::string FirstCodes, SecondCodes; // '1'-'3' and 'A'-'E' add texts
    int StatusCode = 0;
    char ReasonChar = 0;
    char FirstFlag = 0, SecondFlag = 0;
    double IndicationHigh = 0.0, IndicationLow = 0.0;
    int BuyQty = 0, SellQty = 0;
    std::string DesignationTime; // HHMMSS
    int ImbalanceKind = 0;
    std::string Time; // HH:MM:SS, or empty
    std::string HaltReasonCode;
    char Direction = 0, CrossType = 0;
    double ClearingPrice = 0.0, ReferencePrice = 0.0;
    int PairedQty = 0;
    // First byte: bits 0-1 regulatory side, 2-4 halt state, 5 indication, 6 designation. Second:
    // bit 4 as the alert carries it, bit 5 security information, bits 6-7 intraday side.
    std::uint8_t Category[2] = {0, 0};

    int RegulatorySide() const { return Category[0] & 3; }
    int HaltState() const { return (Category[0] >> 2) & 7; }
    bool Indication() const { return (Category[0] & 0x20) != 0; }
    bool Designation() const { return (Category[0] & 0x40) != 0; }
    bool SecurityInfo() const { return (Category[1] & 0x20) != 0; }
    int IntradaySide() const { return (Category[1] >> 6) & 3; }
};

// The language's texts by id and the program's volume form, as the composition takes them.
struct MdxTexts {
    std::function<std::string(unsigned id)> text;
    std::function<std::string(int volume)> volume;
};

class CMdxRow {
public:
    // A blank line.
    CMdxRow() { Clear(); }

    void Clear();
    // A line from a live alert (types 90, 167, 181, 190, 193) and the market its type names.
    void SetFromAlert(const CAlert2Msg& alert, bool nasdaq, bool bovespa, bool tmx, bool arca, const MdxTexts& texts);
    // A line from the cache's record: kind 1 imbalance, 2 indication, 3 halt.
    void SetFromInfo(const CMdxInfo& info, int kind, const MdxTexts& texts);
    void BuildText(const MdxTexts& texts);

    MdxItem Item;
    bool Nasdaq = false, Bovespa = false, Tmx = false, Arca = false;
    int ShortRestriction = 0;
    std::string Description, SideText, CategoryCode, MarketCode;
};

} // namespace tvl::marketinfo
