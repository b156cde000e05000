// The "%s" filling of the row formats (the formats come from the language library at run time).
#include "FrontEnd/Zari/desk/loe/model/LoeTexts.h"

namespace tvl::loe {

std::string FillFormat(const std::string& fmt, const std::string& a, const std::string& b)
{
    std::string out;
    int used = 0;
    for (std::size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] == '%' && i + 1 < fmt.size() && fmt[i + 1] == 's') {
            out += used == 0 ? a : used == 1 ? b : std::string();
            ++used;
            ++i;
        } else {
            out += fmt[i];
        }
    }
    return out;
}

} // namespace tvl::loe
