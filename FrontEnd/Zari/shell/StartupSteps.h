// The window-free steps of starting the workstation: the automation registration switches, the
// [SpecialValues] rewrite, the user's number separators and the numeric character set.
#pragma once
#include <string>

class CTvCmdLineInfo;

namespace tvl::shell {

enum class RegistrationSwitch { None, RegServer, UnregServer };
// The first argument that, after a "-" or "/", is "RegServer" or "UnregServer" (ignoring case).
RegistrationSwitch ScanRegistrationSwitch(int argc, const char* const* argv);

// Rewrites [SpecialValues] of ".\$TvlValues.ini": "Admin", "Echo", "ListOE" and "SymCode" are "1"
// when their switch is set and removed otherwise; the keys the server grants at login are removed.
void RewriteSpecialValues(const CTvCmdLineInfo& cmdLine, bool echo);

// The user's decimal and thousands separators (at most 4 characters each), read from the user's
// locale without changing the process locale, so numbers on the wire stay locale-free.
struct UserSeparators {
    std::string Decimal = ".";
    std::string Thousands = ",";
};
UserSeparators ReadUserSeparators();
// Reads [Tls] CaFile of .\$TvlGlobal.ini (a path below the working folder unless absolute) and makes
// it the trust anchors of every TLS connection; returns the file used, empty for the system store.
std::string ApplyTlsSettings();
// The same from a locale name ("" is the user's default; an unknown name gives "." and ",").
UserSeparators ReadSeparatorsOf(const char* localeName);

// "(%s0123456789)" with the decimal separator: the characters the numeric inputs accept.
std::string NumericCharSet(const std::string& decimalSeparator);

// Cuts a UTF-8 text to at most `chars` characters.
std::string FirstChars(const std::string& text, std::size_t chars);

} // namespace tvl::shell
