// CLegInfo: one leg of a saved spread with its spread's fields, in the two text layouts of the
// spread list: a file line (layout 1) and an entry of the "SpreadList" setting (layout 2).
#pragma once
#include <string>

namespace tvl::optchain::spreads {

class CLegInfo {
public:
    virtual ~CLegInfo() = default;

    int SpreadNo = 0;
    char16_t Side = 0;
    int Qty = 0;
    int SpreadType = 0;
    std::string Name, Underlying, Account, Destination, Tif, Price, PriceQualifier, StopPrice;
    char16_t LegSide = 0;
    char16_t LegOpenClose = 0;
    int LegRatio = 0;
    std::string LegSymbol;
    int LegKind = 0; // 0 option leg, 1 stock leg, 2 stock leg switched off

    void Clear() { *this = CLegInfo(); }
    // Every field followed by the separator (layout 2 then "~").
    std::string FormatLine(char sep) const;
    std::string FormatRecord(char sep) const;
    // Fields not in the text keep their values: callers Clear first.
    void ParseLine(const std::string& text, char sep);
    void ParseRecord(const std::string& text, char sep);
    // False when a text field holds the separator: written, it would shift every later field.
    bool FieldsFit(char sep) const;
    // The first character of the [General] Delimiter setting, ',' when it is empty.
    static char Separator(const std::string& delimiterSetting)
    {
        return delimiterSetting.empty() ? ',' : delimiterSetting[0];
    }
};

} // namespace tvl::optchain::spreads
