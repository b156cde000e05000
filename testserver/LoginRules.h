// The test server's login rules that need no socket: the new-password rule, the feature words a
// profile grants by default, and the texts of the login refusals.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace tvl::testserver {

// At least 8 characters, at least one letter and one digit, and neither "=" nor "~" (the
// separators of the message text form).
bool IsValidNewPassword(const std::string& password);

// Every permission and entitlement, except the bits that restrict or change how the workstation
// works: lite mode (Features3 bit 5), the symbol limit (Features bit 27), the single-instance check
// (Features4 bit 9), the encrypted-port band of a direct order server (Features4 bit 1) and the
// connection-choice dialog (Features2 bit 23).
std::array<std::uint32_t, 8> AllFeatures();

inline constexpr const char* kBadCredentialsText = "Invalid user name or password.";
inline constexpr const char* kDupeLoginText = "This user is already logged in.";
inline constexpr const char* kMustChangeText = "A new password is required.";
// A text field cannot carry "=" or "~" itself, so the text names them.
inline constexpr const char* kPasswordRuleText =
    "The new password needs at least 8 characters, a letter and a digit, and no equals sign or tilde.";

}  // namespace tvl::testserver
