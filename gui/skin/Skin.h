// Colours and fonts of the two looks from one place: the skinned build's dark palette and the
// classic build's system colours, by Windows system-colour index (COLOR_WINDOW = 5 ...).
#pragma once
#include <QColor>
#include <QFont>
#include <cstdint>

// System colour indices used by the controls.
enum SkinColorIndex : int {
    kColorWindow = 5,
    kColorMenuText = 7,
    kColorWindowText = 8,
    kColorHighlight = 13,
    kColorBtnFace = 15,
    kColorBtnShadow = 16,
    kColorGrayText = 17,
    kColorBtnText = 18,
    kColorBtnHighlight = 20,
    kColor3dLight = 22,
};

// The skinned look (Zari) or the classic one (ClassicBase, the libraries); classic by default.
void SetSkinned(bool skinned);
bool IsSkinned();

// 0x00BBGGRR, as kept in settings and messages.
std::uint32_t GetSkinColor(int sysColorIndex);
QColor SkinQColor(int sysColorIndex);

// COLORREF <-> QColor.
inline QColor ColorRefToQColor(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
inline std::uint32_t QColorToColorRef(const QColor& c)
{
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}
inline constexpr std::uint32_t Rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

// The fixed colours of the dark controls (backgrounds, text, separators, selection).
namespace SkinPalette {
inline constexpr std::uint32_t Background = Rgb(45, 45, 45);
inline constexpr std::uint32_t Text = Rgb(230, 230, 230);
inline constexpr std::uint32_t Separator = Rgb(30, 30, 30);
inline constexpr std::uint32_t Selection = Rgb(0, 114, 198);
inline constexpr std::uint32_t Window = Rgb(24, 24, 24);
inline constexpr std::uint32_t Light = Rgb(60, 60, 60);
} // namespace SkinPalette

// The pane font of bars (9-point "Segoe UI", falling back to the system's sans font), bold or not.
QFont SkinFont(bool bold = false);
