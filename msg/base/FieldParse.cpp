// The text form's field syntax: tag of one to six digits, '=', a non-empty value, '~'. Every decoder
// reads through this parser, and it never looks past the end of the text it is given.
#include "msg/base/BaseMsg.h"
#include "msg/base/FieldReader.h"

#include <cstring>

int CBaseMsg::TvlFieldParse(std::string_view text, int& tag, std::string_view& value, int maxLen) {
    return tvl::msg::ParseFieldAt(text.data(), text.data() + text.size(), tag, value, maxLen);
}

int CBaseMsg::TvlFieldParse(const char* p, MsgTags& tag, std::string& value, int maxLen) {
    tag = static_cast<MsgTags>(0);
    value.clear();
    if (p == nullptr || *p == '\0')
        return 0;
    int t = 0;
    std::string_view v;
    int n = TvlFieldParse(std::string_view(p), t, v, maxLen);
    if (n > 0) {
        tag = static_cast<MsgTags>(t);
        value.assign(v);
    }
    return n;
}

bool CBaseMsg::TvlDecodeObject(std::string_view text, std::string& out, int cut) {
    out.clear();
    if (text.data() == nullptr)
        return false;
    if (cut > 0 && static_cast<std::size_t>(cut) < text.size())
        text = text.substr(0, cut);
    std::size_t at = text.find("~3=");
    if (at == std::string_view::npos)
        return false;
    std::string_view rest = text.substr(at + 3);
    std::size_t end = rest.find_first_of(std::string_view("~\0", 2));
    out.assign(rest.substr(0, end));
    return !out.empty();
}
