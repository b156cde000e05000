// Safe filling of the places of a language-library text.
#include "FrontEnd/Zari/cache/ResText.h"

#include <cctype>

namespace tvl::cache {

std::string FormatResText(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Skip flags, width, precision and length up to the conversion letter.
        std::size_t j = i + 1;
        while (j < format.size() && !std::isalpha(static_cast<unsigned char>(format[j])))
            ++j;
        while (j < format.size() && std::string("hlLqjzt").find(format[j]) != std::string::npos)
            ++j;
        if (next < args.size())
            out += args[next];
        ++next;
        i = j < format.size() ? j : format.size() - 1;
    }
    return out;
}

} // namespace tvl::cache
