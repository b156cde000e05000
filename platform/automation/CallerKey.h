// The caller key of the maintenance requests and pushed quotes: one per user, made at first use in
// a file only that user can read, which the workstation and the add-ons read alike.
#pragma once
#include <string>

namespace tvl::automation {

// $XDG_CONFIG_HOME/tarvelle/caller-key ($HOME/.config when unset); empty without either.
std::string CallerKeyPath();
// The key: setting [Automation] CallerKey of the settings file when one is stored there (kept as
// it is), else the per-user file's, which is made (mode 0600, a random key) when missing. Empty,
// with the reason, when there is neither and the file cannot be made or is not the user's own.
std::string ReadCallerKey(const std::string& settingsFile, std::string* error = nullptr);

} // namespace tvl::automation
