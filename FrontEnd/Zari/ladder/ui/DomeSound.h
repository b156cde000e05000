// The ladder's trade sound: a sound file played without waiting, or the warning beep when no file
// is set or the platform cannot play one.
#pragma once
#include <string>

namespace tvl::ladder {

// Returns true when the file was handed to the sound player, false when it beeped instead.
bool PlayTradeWav(const std::string& file);

} // namespace tvl::ladder
