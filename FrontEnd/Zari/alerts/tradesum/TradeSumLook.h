// The trade summary's look and options as its settings section keeps them: eight colours, grid
// lines, decimals, export and filter flags, the bars shown, and the rules of the settings dialog.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::tradesum {

using TsColour = std::uint32_t; // 0x00BBGGRR, as the settings files keep colours

// The colours in the dialog's and the settings file's order.
enum TsColourIndex { kFirst, kSecond, kThird, kBuyText, kSellText, kShortText, kTotalText, kGrid, kColourCount };

struct TsLook {
    std::array<TsColour, kColourCount> Colours{};
    bool GridLines = true, TotalDecimals = true, SameExpFile = false, RestoreFilter = false;
    int AvgDecimals = 4;

    // The colours the dialog's default entries and a new window use.
    static TsLook Defaults();
    // Missing keys keep the defaults; a colour with missing numbers has 0 in them.
    void Read(const std::string& section, const std::string& file);
    void Write(const std::string& section, const std::string& file) const;
};

// The keys and default texts of the eight colours, in the dialog's order.
struct TsColourKey {
    const char* Key;
    const char* Default;
};
const TsColourKey* ColourKeys(); // kColourCount entries

// How one row is drawn: its background by its position, its text by its side label (labels of
// buy, sell, short and the all-total row in that order); the total row also takes the third colour.
struct TsRowPaint {
    TsColour Back = 0;
    bool HasText = false;
    TsColour Text = 0;
};
TsRowPaint PaintOfRow(const TsLook& look, int index, const std::string& label, const std::string (&labels)[4]);

// Caption, menu and status bar from "%d,%d,%d,%d" (the third ignored); unread numbers hide their bar.
struct TsBars {
    bool Caption = true, Menu = true, Status = true;
    static TsBars Parse(const std::string& text);
    std::string Text() const;
};

// The settings dialog's column boxes applied to the widths: an unchecked column gets width 0, a
// checked one at 0 gets 70, the others keep theirs.
void ApplyColumnChecks(std::vector<int>& widths, const std::vector<bool>& shown);
// The average decimals typed into the dialog's box; text that is not a number gives 0.
int AvgDecimalsOfText(const std::string& text);

} // namespace tvl::tradesum
