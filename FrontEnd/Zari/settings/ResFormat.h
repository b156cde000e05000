// Fills the place holder of a user text from the language library with the platform's place filler,
// so a text with other '%' sequences can never read stray arguments.
#pragma once
#include <string>

#include "platform/core/ResFormat.h"

namespace tvl::settings {

// The text with its "%s" place filled by arg ("%%" becomes '%').
inline std::string FillPlaceholder(const std::string& text, const std::string& arg) {
    return tvl::FormatResText(text, {arg});
}

} // namespace tvl::settings
