// The tagged-field reader of the algo records.
#include "FrontEnd/Zari/records/TagFieldReader.h"

namespace tvl::algo {

// Checks the digits, the "=" and the closing "~" in turn, and fills the outputs only when the
// whole field has passed.
int ReadTagField(std::string_view text, int& tag, std::string& value, std::size_t maxLen)
{
    tag = 0;
    value.clear();
    if (text.empty())
        return 0;
    std::size_t i = 0;
    int t = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        t = t * 10 + (text[i] - '0');
        ++i;
    }
    if (i == 0 || i > 6 || i >= text.size() || text[i] != '=')
        return -1;
    const std::size_t start = i + 1;
    const std::size_t end = text.find('~', start);
    if (end == std::string_view::npos || end == start || end - start > maxLen)
        return -1;
    tag = t;
    value.assign(text.substr(start, end - start));
    // For "21=093000~" the "~" is at index 9, so 10 characters are consumed.
    return static_cast<int>(end + 1);
}

} // namespace tvl::algo
