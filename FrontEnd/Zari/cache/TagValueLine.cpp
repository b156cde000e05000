// Reading and writing "tag=value~" record lines in the "C" number format.
#include "FrontEnd/Zari/cache/TagValueLine.h"

#include "platform/core/Format.h"

namespace tvl::cache {

void ParseTagValueLine(std::string_view line, const std::function<void(int, std::string_view)>& field) {
    std::size_t pos = 0;
    while (pos < line.size()) {
        int tag = 0;
        std::size_t digits = 0;
        // Six digits keep the tag well inside an int. A seventh is left in place, fails the test
        // for '=' and ends the walk.
        while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9' && digits < 6) {
            tag = tag * 10 + (line[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0 || pos >= line.size() || line[pos] != '=')
            return;
        ++pos;
        // The value may itself hold '='. Without a closing '~' the field is dropped: "1=AB~2=7"
        // reports only tag 1.
        std::size_t end = line.find('~', pos);
        if (end == std::string_view::npos)
            return;
        // The value is a view into line, so a callback that keeps it must copy it.
        field(tag, line.substr(pos, end - pos));
        pos = end + 1;
    }
}

bool IsFieldSafe(std::string_view value) {
    for (char c : value) {
        // Where char is signed, the bytes of non-ASCII UTF-8 text are negative and would be taken
        // for control characters without this cast.
        auto u = static_cast<unsigned char>(c);
        if (c == '~' || u < 0x20 || u == 0x7F)
            return false;
    }
    return true;
}

void TagValueWriter::Text(int tag, const std::string& value) {
    if (value.empty())
        return;
    if (!IsFieldSafe(value)) {
        // Nothing sets this back to true, so one refused field marks the whole line even if later
        // fields are appended.
        ok_ = false;
        return;
    }
    AppendFormat(line_, "%d=%s~", tag, value.c_str());
}

void TagValueWriter::Char(int tag, char value) {
    if (value == 0)
        return;
    if (!IsFieldSafe(std::string_view(&value, 1))) {
        ok_ = false;
        return;
    }
    AppendFormat(line_, "%d=%c~", tag, value);
}

void TagValueWriter::Int(int tag, int value) { AppendFormat(line_, "%d=%d~", tag, value); }

void TagValueWriter::Fixed(int tag, double value, int decimals) {
    // Lifts exact ties: 0.125 to two decimals gives 0.13 where round-half-to-even would give 0.12.
    // From 16 upwards the addition is too small to change a double.
    if (value != 0.0)
        value += 1e-15;
    AppendFormat(line_, "%d=%.*f~", tag, decimals, value);
}

} // namespace tvl::cache
