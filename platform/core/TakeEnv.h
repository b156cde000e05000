// Secrets handed to a process in its environment (a password, a one-time token): read once, then
// removed and their bytes wiped, so neither a child nor /proc/<pid>/environ shows them afterwards.
#pragma once
#include <optional>
#include <string>

namespace tvl {

// The variable's value, or nothing when it is not set; afterwards it is gone from the process.
std::optional<std::string> TakeEnv(const char* name);

} // namespace tvl
