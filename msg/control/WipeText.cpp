// Zeroing of texts that held secrets (a password, a token, the frame that carried them) before
// they are freed.
#include "msg/control/WipeText.h"

#include <string.h>

namespace tvl::msg {

void WipeText(std::string& s) noexcept {
    // explicit_bzero is a memset the compiler may not drop as a dead store: a whole frame is
    // zeroed at memset speed, where a volatile byte loop took a store per byte.
    if (!s.empty())
        explicit_bzero(s.data(), s.size());
    s.clear();
}

} // namespace tvl::msg
