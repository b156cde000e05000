// The fundamental data window without its widgets: its eleven lines of label and value texts, the
// quote request it sends, which cells a pushed quote touches, and its "FunData-%d" settings.
#pragma once
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

class CQuoteInfo;
class CQuoteRqstMsg;

namespace tvl::quotelists {

inline constexpr int kFunRows = 11, kFunColumns = 6;

// The resource id of a label cell (columns 1 and 3); 0 for the two literal labels of row 10.
int FunDataLabelId(int row, int column);
std::string FunDataLabel(int row, int column, const std::function<std::string(int)>& resText);
// The resource id of a dividend frequency (payments a year); 0 for a number without a text.
int FunDataFrequencyId(int paymentsPerYear);
// An ex-dividend or IPO date: a text of fewer than 8 characters unchanged, else "MM/DD/YYYY".
std::string FunDataDate(const std::string& text);

struct FunDataFormat {
    int decimals = 2;      // the symbol's own price decimals
    int appDecimals = 2;   // the application's default decimals (the change)
    bool tickSign = false;
    bool sizeHundreds = true;
    bool permitted = true, bidAskPermitted = true;
};
// The value text of column 2 or 4 of a row; empty without a record or without the permission it needs.
std::string FunDataValue(const CQuoteInfo* q, int row, int column, const FunDataFormat& f,
                         const std::function<std::string(int)>& resText);
// Last minus previous close (the change cell's colour follows its sign).
double FunDataChange(const CQuoteInfo& q);

// The request of one symbol: its root alone or root '@' class, fundamental data asked for.
void FunDataRequest(CQuoteRqstMsg& rqst, const std::string& root, const std::string& cls, bool subscribe,
                    bool specialInstruction);
// The rows of column 4 a pushed quote rebuilds, by its price flags, volume and sizes.
std::set<int> FunDataPushRows(unsigned priceFlags, int volume, int bidSize, int askSize, bool extendedTrade);

// "FunData-%d" keys.
struct CFunDataLook {
    bool ShowSymbolBar = true, ShowHeader = true, ShowTitle = true, ShowMenu = true, ShowStatus = false;
    std::uint32_t BackColor = SwRgb(24, 24, 24), PosColor = SwRgb(64, 255, 64), NegColor = SwRgb(255, 72, 72),
                  TextColor = SwRgb(180, 180, 180), ValueColor = SwRgb(230, 230, 230), GridColor = SwRgb(45, 45, 45);
    bool GridLines = true;
    std::array<int, 5> Columns{0, 1, 2, 3, 4};
    std::array<int, 5> Widths{-1, -1, -1, -1, -1};
    std::string Font = kSwDefaultFont;
    std::string Symbol;
    int LinkGroup = 0;
    bool Topmost = false, Tabstop = false;

    static int DefaultWidth(int column);
    int Width(int column) const { return Widths[column] < 0 ? DefaultWidth(column) : Widths[column]; }
    void Load(const std::string& file, const std::string& section);
    // The own section (display, window and column keys) or, as the template, only from "FunData-1".
    void Save(const std::string& file, const std::string& section, bool asTemplate) const;
};

} // namespace tvl::quotelists
