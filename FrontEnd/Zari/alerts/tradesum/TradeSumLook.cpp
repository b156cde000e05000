// The trade summary's colours, flags and bars read from and written to its settings section, and
// the small rules its settings dialog and drawing follow.
#include "FrontEnd/Zari/alerts/tradesum/TradeSumLook.h"

#include "gui/format/ProfileValues.h"
#include "platform/core/Profile.h"

#include <cstdio>
#include <cstdlib>

namespace tvl::tradesum {

namespace {
// The entries stand in the order of TsColourIndex, because Defaults, Read and Write use one index
// for both this table and Colours. A key moved here alone would load its colour into another slot.
constexpr TsColourKey kKeys[kColourCount] = {
    {"SkinFirstColor", "24 24 24"},      {"SkinSecondColor", "12 12 12"},  {"SkinThirdColor", "12 12 12"},
    {"SkinBuyTextColor", "88 184 254"},  {"SkinSellTextColor", "255 72 72"}, {"SkinShortTextColor", "255 80 255"},
    {"SkinTotalTextColor", "230 230 230"}, {"SkinGridColor", "45 45 45"}};

// Packs the three numbers with red in the lowest byte: "88 184 254" gives 0x00FEB858. Each number
// is cut to its low 8 bits, so 256 counts as 0.
TsColour ParseColour(const char* text) {
    int rgb[3] = {0, 0, 0};
    std::sscanf(text, "%d %d %d", &rgb[0], &rgb[1], &rgb[2]);
    return static_cast<TsColour>(rgb[0] & 0xFF) | static_cast<TsColour>(rgb[1] & 0xFF) << 8 |
           static_cast<TsColour>(rgb[2] & 0xFF) << 16;
}
} // namespace

const TsColourKey* ColourKeys() { return kKeys; }

// Only the colours are set here; the flags and the decimals already have their defaults from the
// member initialisers.
TsLook TsLook::Defaults() {
    TsLook look;
    for (int i = 0; i < kColourCount; ++i)
        look.Colours[i] = ParseColour(kKeys[i].Default);
    return look;
}

void TsLook::Read(const std::string& section, const std::string& file) {
    const char* s = section.c_str();
    const char* f = file.c_str();
    char buffer[80];
    for (int i = 0; i < kColourCount; ++i)
        Colours[i] = GetPrivateProfileColor(s, kKeys[i].Key, kKeys[i].Default, buffer, sizeof buffer, f);
    GridLines = GetPrivateProfileBool(s, "SkinGridLines", 1, f);
    TotalDecimals = GetPrivateProfileBool(s, "TotalDecimals", 1, f);
    AvgDecimals = GetPrivateProfileInt(s, "AvgDecimals", 4, f);
    SameExpFile = GetPrivateProfileBool(s, "SameExpFile", 0, f);
    RestoreFilter = GetPrivateProfileBool(s, "RestoreFilter", 0, f);
}

void TsLook::Write(const std::string& section, const std::string& file) const {
    const char* s = section.c_str();
    const char* f = file.c_str();
    for (int i = 0; i < kColourCount; ++i)
        WritePrivateProfileColor(s, kKeys[i].Key, Colours[i], f);
    WritePrivateProfileIntGui(s, "SkinGridLines", GridLines ? 1 : 0, f);
    WritePrivateProfileIntGui(s, "TotalDecimals", TotalDecimals ? 1 : 0, f);
    WritePrivateProfileIntGui(s, "AvgDecimals", AvgDecimals, f);
    WritePrivateProfileIntGui(s, "SameExpFile", SameExpFile ? 1 : 0, f);
    WritePrivateProfileIntGui(s, "RestoreFilter", RestoreFilter ? 1 : 0, f);
}

TsRowPaint PaintOfRow(const TsLook& look, int index, const std::string& label, const std::string (&labels)[4]) {
    TsRowPaint p;
    const auto& c = look.Colours;
    // Rows alternate by index: 0 and 2 take the first colour, 1 and 3 the second. The total label
    // replaces this background below.
    p.Back = index % 2 ? c[kSecond] : c[kFirst];
    const TsColour text[3] = {c[kBuyText], c[kSellText], c[kShortText]};
    for (int i = 0; i < 4; ++i) {
        if (label != labels[i])
            continue;
        p.HasText = true;
        if (i < 3) {
            p.Text = text[i];
        } else {
            p.Back = c[kThird];
            p.Text = c[kTotalText];
        }
        // The first equal label decides, so if two labels hold the same text the earlier one's
        // colour is used.
        break;
    }
    return p;
}

TsBars TsBars::Parse(const std::string& text) {
    int v[4] = {0, 0, 0, 0};
    // sscanf stops at the first piece that does not match and the rest stay 0: "1,1" shows the
    // caption and the menu and hides the status bar.
    std::sscanf(text.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]);
    TsBars b;
    b.Caption = v[0] != 0, b.Menu = v[1] != 0, b.Status = v[3] != 0;
    return b;
}

std::string TsBars::Text() const {
    char buf[32];
    // The third number is written as 0 and Parse skips it, so this text reads back to the same
    // three flags.
    std::snprintf(buf, sizeof buf, "%d,%d,0,%d", Caption ? 1 : 0, Menu ? 1 : 0, Status ? 1 : 0);
    return buf;
}

void ApplyColumnChecks(std::vector<int>& widths, const std::vector<bool>& shown) {
    // The shorter list ends the loop, and widths without a box stay as they are. Boxes off, on, on
    // over the widths 60, 0, 85 give 0, 70, 85.
    for (std::size_t i = 0; i < widths.size() && i < shown.size(); ++i) {
        if (!shown[i])
            widths[i] = 0;
        else if (widths[i] == 0)
            widths[i] = 70;
    }
}

// atoi stops at the first character that is not part of a number, so "3x" gives 3. The range is
// not limited here; OrderCells clamps the value when it prints.
int AvgDecimalsOfText(const std::string& text) { return std::atoi(text.c_str()); }

} // namespace tvl::tradesum
