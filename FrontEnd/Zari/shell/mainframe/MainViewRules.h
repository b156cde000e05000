// What the main window's view shows: its background colour and which background picture, by the
// station's market-data entitlement and the alternate-branding switch.
#pragma once
#include <cstdint>

namespace tvl::shell {

constexpr std::uint32_t kMainViewBackground = 0x343434;
constexpr int kMainPictureWidth = 792, kMainPictureHeight = 348;

// 682 with the market-data entitlement, else 615 with the alternate branding, else 681.
int MainBackgroundPicture(bool marketDataEntitled, bool alternateBranding);
// The entitlement test: bit 0x40000000 of the first word or any of 0xAC0FDF9 of the second.
bool HasMarketDataEntitlement(std::uint32_t first, std::uint32_t second);

} // namespace tvl::shell
