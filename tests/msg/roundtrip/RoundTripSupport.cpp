// The registry's storage and the frame escaping the round-trip tests print and read.
#include <cstdio>

#include "tests/msg/roundtrip/RoundTripRegistry.h"

namespace tvlrt {

std::vector<ClassEntry>& Registry() {
    static std::vector<ClassEntry> entries;
    return entries;
}

std::string Escape(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out;
}

} // namespace tvlrt
