// The password rules of the login road, free of Qt: the rule for a new password, and the checks of
// the new-password and change-password dialogs as the warning each input deserves.
#pragma once
#include <string>
#include <string_view>

namespace tvl::login {

// At least 8 characters, neither "=" nor "~" (the separators of the message text form), at least
// one letter and at least one digit.
bool IsValidNewPassword(std::string_view password);
// Whether the text holds "=" or "~".
bool HasWireSeparator(std::string_view text);
// Leading and trailing white space removed.
std::string TrimText(std::string_view text);

// What a dialog does with its input: nothing to say (accept), or a warning text and caption by
// resource id with the control that gets the focus after it.
struct PasswordVerdict {
    unsigned text = 0;
    unsigned caption = 0;
    int focus = 0;
    bool ok() const { return text == 0; }
};

// Control ids shared by the password dialogs.
constexpr int kIdcNewPassword = 1001, kIdcConfirm = 1002, kIdcOldPassword = 2316;

// The new-password dialog (asked for by the server): both fields trimmed, the rule, the match.
PasswordVerdict CheckNewPassword(std::string_view newPassword, std::string_view confirm);
// The change-password dialog: the old password must equal the current one; with the strict rule
// the new one must pass it, otherwise it must only avoid the separators.
PasswordVerdict CheckEditPassword(std::string_view oldPassword, std::string_view currentPassword,
                                  std::string_view newPassword, std::string_view confirm, bool strictRule);

} // namespace tvl::login
