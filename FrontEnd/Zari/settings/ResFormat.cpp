// One-argument filling of user texts.
#include "FrontEnd/Zari/settings/ResFormat.h"

namespace tvl::settings {

// Copies the text in one pass, turning "%%" into '%' and putting arg at the first "%s"; arg itself
// is never scanned, so '%' signs inside it stay as they are.
std::string FillPlaceholder(const std::string& text, const std::string& arg)
{
    std::string out;
    bool filled = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' as the last character has no partner to look at and is copied unchanged.
        if (text[i] == '%' && i + 1 < text.size()) {
            if (text[i + 1] == '%') {
                out.push_back('%');
                ++i;
                continue;
            }
            // A second "%s" is kept as plain text.
            if (text[i + 1] == 's' && !filled) {
                out += arg;
                filled = true;
                ++i;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

} // namespace tvl::settings
