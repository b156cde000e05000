// Fuzz target of the satellite command line: arguments split from any text at blanks must parse into
// the switches without reading past an argument.
#include "gui/cmdline/BaseCmdLineInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"prog"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        char c = static_cast<char>(data[i]);
        if (c == ' ' || c == '\0') {
            words.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    words.push_back(current);
    std::vector<const char*> argv;
    for (const auto& w : words)
        argv.push_back(w.c_str());
    CBaseCmdLineInfo info;
    ParseCommandLine(info, static_cast<int>(argv.size()), argv.data());
    return 0;
}
