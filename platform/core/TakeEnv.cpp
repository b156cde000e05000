// Reading and wiping a secret from the environment. unsetenv alone only drops the pointer: the
// "NAME=value" bytes of the start-up block stay readable in /proc/<pid>/environ.
#include "platform/core/TakeEnv.h"

#include <cstdlib>
#include <cstring>

namespace tvl {

std::optional<std::string> TakeEnv(const char* name)
{
    char* value = std::getenv(name);
    if (!value)
        return std::nullopt;
    std::string copy = value;
    // The value stands right after "NAME=" in the same string.
    const std::size_t nameLen = std::strlen(name);
    char* entry = value - nameLen - 1;
    const bool whole = std::strncmp(entry, name, nameLen) == 0 && entry[nameLen] == '=';
    ::unsetenv(name);
    if (whole)
        std::memset(entry, 0, nameLen + 1 + copy.size());
    else
        std::memset(value, 0, copy.size());
    return copy;
}

} // namespace tvl
