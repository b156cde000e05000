// The messenger's settings section ("Messenger-0"), free of Qt: options, the four colours, the
// panes' sizes, the bars, the place and the layout keys.
#pragma once
#include "FrontEnd/Zari/utilityframe/FrameKeys.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tvl::mail {

constexpr const char* kMailSection = "Messenger-0";
constexpr std::uint32_t MailRgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

struct MailSize {
    int width = 200, height = 150;
};
using MailRect = tvl::maintenance::FrameRect;

struct MailSettings : tvl::maintenance::FrameKeys {
    bool enterSends = false, clearMsg = true, newLine = false;
    std::uint32_t inBack = MailRgb(45, 45, 45), inText = MailRgb(88, 184, 254);
    std::uint32_t outBack = MailRgb(24, 24, 24), outText = MailRgb(230, 230, 230);
    MailSize inBox, outBox;

    void Load(const std::string& file, bool restore);
    void SaveFrame(const std::string& file) const;
    // The window's place: WindowPos with both panes' sizes, when the window has a place.
    void SavePlaceKeys(const std::string& file) const;
    void SaveAll(const std::string& file) const;
    // The Defaults button: options and colours back to their defaults.
    void SetDefaults();
};

} // namespace tvl::mail
