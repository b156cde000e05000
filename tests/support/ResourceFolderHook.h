// Points the language-library search of a test program at the build's library folder, named by
// TVL_BINARY_DIR; a program that does not link the resource texts skips it.
#pragma once
#include <cstdlib>
#include <string>

void SetResourceTestFolder(const std::string& folder) __attribute__((weak));

inline void UseBuildResourceFolder() {
    const char* binary = std::getenv("TVL_BINARY_DIR");
    if (SetResourceTestFolder && binary && *binary)
        SetResourceTestFolder(std::string(binary) + "/bin");
}
