// Passwords the program must remember, encrypted with a per-user key (AES-256-GCM) that lives in a
// file only the user can read, so an INI file never holds such a value in the clear.
#pragma once
#include <string>
#include <string_view>

namespace tvl::settings {

// $XDG_CONFIG_HOME/tarvelle/key, or $HOME/.config/tarvelle/key when XDG_CONFIG_HOME is not an
// absolute path; empty when HOME is not set either (the store then refuses to work).
std::string SecretKeyPath();

// True when the stored text has the protected form that ProtectSecret writes ("tvs1:" and hex).
bool IsProtectedSecret(std::string_view stored);

// Encrypts clear with the user's key (created on first use, mode 0600 in a 0700 folder) and gives
// the text to store. False, with the reason in error, when the key cannot be had or OpenSSL fails.
bool ProtectSecret(std::string_view clear, std::string& stored, std::string* error = nullptr);

// Decrypts a protected text. False (clear emptied) when the text is not of the protected form, was
// changed or cut, was made with another key, or the key file cannot be read or is open to others.
bool UnprotectSecret(std::string_view stored, std::string& clear, std::string* error = nullptr);

} // namespace tvl::settings
