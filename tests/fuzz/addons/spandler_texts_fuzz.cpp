// Fuzz target of Spandler's readers of outside text: any bytes read as a desk drop, an option
// symbol, a time of day and a number; the symbol's strike list holds none or six entries.
#include "addons/Spandler/core/DeskDrop.h"
#include "addons/Spandler/core/OptionSymbol.h"
#include "addons/Spandler/core/SpandlerSettings.h"
#include "addons/shared/VbText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)tvl::spandler::ParseDeskDrop(text);
    const auto parts = tvl::spandler::DecodeOptionSymbol(text, 2026, size % 12 + 1);
    if (!parts.StrikeChoices.empty() && parts.StrikeChoices.size() != 6)
        std::abort();
    (void)tvl::spandler::ParseTimeOfDay(text);
    const double v = tvl::addons::Val(text);
    (void)tvl::addons::FormatNumber(v, "#0.00");
    (void)tvl::addons::StrictNumber(text, {',', '.'});
    return 0;
}
