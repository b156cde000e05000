// Helpers of the settings store tests.
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

namespace tvltest {

std::string Utf16File(const std::vector<std::string>& asciiLines)
{
    std::string out = "\xFF\xFE";
    for (const std::string& line : asciiLines)
        for (char c : line + "\r\n") {
            out.push_back(c);
            out.push_back('\0');
        }
    return out;
}

} // namespace tvltest
