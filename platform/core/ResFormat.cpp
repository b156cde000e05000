// Place filling for language-library texts.
#include "platform/core/ResFormat.h"

#include <cstring>

namespace tvl {

// Copies format in one pass and puts the next argument, as it stands, where a conversion ends:
// "%5d of %s" with "3" and "9" gives "3 of 9".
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
        std::size_t j = i + 1;
        while (j < format.size() && std::strchr("-+ #0123456789.lhLqjzt", format[j]))
            ++j;
        // A '%' with only flags or digits up to the end of the text is dropped and uses no
        // argument.
        if (j < format.size()) {
            if (next < args.size())
                out += args[next];
            ++next;
        }
        i = j;
    }
    return out;
}

} // namespace tvl
