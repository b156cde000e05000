// Overwriting a text that held a secret (a password, a token, the frame that carried them) before
// its memory is given back, so the secret does not linger in freed memory or a core file.
#pragma once
#include <string>

namespace tvl::msg {

// Sets every byte of s to zero through a volatile pointer (the writes are not optimised away),
// then empties it.
void WipeText(std::string& s) noexcept;

} // namespace tvl::msg
