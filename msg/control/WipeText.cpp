// Zeroing of texts that held secrets (a password, a token, the frame that carried them) before
// they are freed.
#include "msg/control/WipeText.h"

namespace tvl::msg {

void WipeText(std::string& s) noexcept {
    volatile char* p = s.data();
    for (std::size_t i = 0; i < s.size(); ++i)
        p[i] = 0;
    s.clear();
}

} // namespace tvl::msg
