// The new-password rule and the default feature words.
#include "testserver/LoginRules.h"

#include <algorithm>
#include <cctype>

namespace tvl::testserver {

// Stateless login checks and defaults: a password passes on length, forbidden separators and
// character classes, while the feature words start with all bits set and lose five.
bool IsValidNewPassword(const std::string& password) {
    if (password.size() < 8 || password.find_first_of("=~") != std::string::npos)
        return false;
    // Taking unsigned char matters: isalpha and isdigit are undefined for negative values.
    const bool letter = std::any_of(password.begin(), password.end(), [](unsigned char c) { return std::isalpha(c); });
    const bool digit = std::any_of(password.begin(), password.end(), [](unsigned char c) { return std::isdigit(c); });
    return letter && digit;
}

std::array<std::uint32_t, 8> AllFeatures() {
    std::array<std::uint32_t, 8> f{};
    f.fill(0xFFFFFFFFu);
    f[0] &= ~(1u << 27);
    f[1] &= ~0x800000u;
    f[2] &= ~(1u << 5);
    f[3] &= ~((1u << 9) | (1u << 1));
    return f;
}

}  // namespace tvl::testserver
