// The clock window's settings section ("Clock-0"), free of Qt: digital or analogue, seconds, 12 or
// 24 hours, local or server time, colours and font, the bars, the place and the layout keys.
#pragma once
#include "FrontEnd/Zari/utilityframe/FrameKeys.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tvl::clock {

constexpr const char* kClockSection = "Clock-0";
constexpr int kClockKind = 116;

// A colour as settings keep it: 0x00BBGGRR.
constexpr std::uint32_t ClockRgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
constexpr std::uint32_t kClockBack = ClockRgb(24, 24, 24);
constexpr std::uint32_t kClockFore = ClockRgb(88, 184, 254);

// The locale's time format writes hours from 0 to 23 ("H"), not 1 to 12 ("h").
bool LocaleUses24Hours(const std::string& timeFormat);
// Three decimal numbers "r g b"; an empty text is black.
std::uint32_t ParseClockColor(const std::string& text);
std::string FormatClockColor(std::uint32_t c);

using ClockRect = tvl::maintenance::FrameRect;

struct ClockSettings : tvl::maintenance::FrameKeys {
    bool digital = true;
    bool showSecs = true;
    bool hours24 = true;
    bool serverTime = false;
    std::uint32_t backColor = kClockBack;
    std::uint32_t foreColor = kClockFore;
    std::string fontName = "Microsoft Sans Serif";
    int fontSize = 24;   // points
    int fontWeight = 400; // 700 bold
    bool fontItalic = false;

    // The font the settings name: false when the window takes the application's default font
    // (an empty face name or a size of 0 or less).
    bool HasOwnFont() const { return !fontName.empty() && fontSize > 0; }

    // localeHours24: the start when 24Hour was never saved; restore reads the layout keys too.
    void Load(const std::string& file, bool localeHours24, bool restore);
    // The frame's keys (bars, layout keys, place) alone, or all of them.
    void SaveFrame(const std::string& file) const;
    void SaveAll(const std::string& file) const;
};

} // namespace tvl::clock
