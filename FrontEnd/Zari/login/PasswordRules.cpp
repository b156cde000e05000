// The password rule and the password dialogs' checks, in the order the dialogs apply them.
#include "FrontEnd/Zari/login/PasswordRules.h"

#include <cctype>

namespace tvl::login {
namespace {

// Decides whether typed passwords may be accepted and, if not, which warning appears and which
// control gets the focus. Both checks stop at the first failure and return its verdict; a default
// verdict, with text 0, means acceptance. They work on trimmed copies, so what they accept is the
// trimmed password and not the raw field text.
constexpr unsigned kIdsNoNewPassword = 3665, kIdsPasswordCaption = 3666, kIdsNoConfirm = 3667,
                   kIdsRuleBroken = 3668, kIdsMismatch = 3669, kIdsSeparator = 7341, kIdsOldWrong = 7383,
                   kIdsOldCaption = 6592;

// The cast matters: std::isspace is undefined for a negative char other than EOF, and bytes above
// 127 can be negative.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

} // namespace

std::string TrimText(std::string_view text)
{
    std::size_t b = 0, e = text.size();
    // Text of nothing but white space moves b up to e and comes out empty.
    while (b < e && IsSpace(text[b]))
        ++b;
    while (e > b && IsSpace(text[e - 1]))
        --e;
    return std::string(text.substr(b, e - b));
}

bool HasWireSeparator(std::string_view text) { return text.find_first_of("=~") != std::string_view::npos; }

bool IsValidNewPassword(std::string_view password)
{
    if (password.size() < 8 || HasWireSeparator(password))
        return false;
    bool letter = false, digit = false;
    for (char c : password) {
        const auto u = static_cast<unsigned char>(c);
        letter = letter || std::isalpha(u);
        digit = digit || std::isdigit(u);
    }
    return letter && digit;
}

PasswordVerdict CheckNewPassword(std::string_view newPassword, std::string_view confirm)
{
    const std::string pw = TrimText(newPassword);
    if (pw.empty())
        return {kIdsNoNewPassword, kIdsPasswordCaption, kIdcNewPassword};
    const std::string again = TrimText(confirm);
    if (again.empty())
        return {kIdsNoConfirm, kIdsPasswordCaption, kIdcConfirm};
    // Both fields are filled by now; a pair that breaks the rule and also differs gets the rule
    // warning.
    if (!IsValidNewPassword(pw))
        return {kIdsRuleBroken, kIdsPasswordCaption, kIdcNewPassword};
    if (pw != again)
        return {kIdsMismatch, kIdsPasswordCaption, kIdcConfirm};
    return {};
}

PasswordVerdict CheckEditPassword(std::string_view oldPassword, std::string_view currentPassword,
                                  std::string_view newPassword, std::string_view confirm, bool strictRule)
{
    if (TrimText(oldPassword) != currentPassword)
        return {kIdsOldWrong, kIdsOldCaption, kIdcOldPassword};
    const std::string pw = TrimText(newPassword);
    if (pw.empty())
        return {kIdsNoNewPassword, kIdsPasswordCaption, kIdcNewPassword};
    const std::string again = TrimText(confirm);
    if (again.empty())
        return {kIdsNoConfirm, kIdsPasswordCaption, kIdcConfirm};
    // Without the strict rule "abc" passes and "a=b" gets the separator warning; with it both get
    // the rule warning.
    if (strictRule ? !IsValidNewPassword(pw) : HasWireSeparator(pw))
        return {strictRule ? kIdsRuleBroken : kIdsSeparator, kIdsPasswordCaption, kIdcNewPassword};
    if (pw != again)
        return {kIdsMismatch, kIdsPasswordCaption, kIdcConfirm};
    return {};
}

} // namespace tvl::login
