// The field conversions of the message factory and of the outgoing conversion: trimming and the
// split forms of quote keys, chart symbols and the easy-to-borrow value text.
#include "FrontEnd/Zari/factory/Conversions.h"

#include <utility>

namespace tvl::zari::conv {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::size_t FirstSpace(const std::string& s, std::size_t from) {
    for (std::size_t i = from; i < s.size(); ++i)
        if (IsSpace(s[i]))
            return i;
    return s.size();
}

} // namespace

void Trim(std::string& f) {
    std::size_t b = 0;
    while (b < f.size() && IsSpace(f[b]))
        ++b;
    std::size_t e = f.size();
    while (e > b && IsSpace(f[e - 1]))
        --e;
    f = f.substr(b, e - b);
}

void SplitObjectToLocal(std::string& object, const Host& h) {
    std::size_t at = object.find('@');
    if (at == std::string::npos)
        return;
    // Most symbols stay as they are: the object is then left alone, not built again.
    const std::string local = h.ToLocalSymbol(object.substr(0, at));
    if (local.size() == at && object.compare(0, at, local) == 0)
        return;
    object.replace(0, at, local);
}

void SplitObjectAndSymToLocal(std::string& object, std::string& sym, const Host& h) {
    const std::size_t at = object.find('@');
    if (at == std::string::npos || sym.size() != at || object.compare(0, at, sym) != 0) {
        SplitObjectToLocal(object, h);
        Sym(sym, h);
        return;
    }
    std::string local = h.ToLocalSymbol(sym);
    if (local.size() == at && local == sym)
        return;
    object.replace(0, at, local);
    sym = std::move(local);
}

void SplitValue(std::string& value, const Host& h, bool toServer) {
    std::size_t comma = value.find(',');
    if (comma == std::string::npos)
        return;
    std::size_t end = FirstSpace(value, comma + 1);
    std::string second = value.substr(comma + 1, end - comma - 1);
    second = toServer ? h.NormalizeSymbol(second) : h.ToLocalSymbol(second);
    value = value.substr(0, comma) + "," + second;
}

void SplitAtToServer(std::string& sym, const Host& h) {
    std::size_t at = sym.find('@');
    if (at == std::string::npos)
        return;
    std::size_t end = FirstSpace(sym, at + 1);
    sym = h.NormalizeSymbol(sym.substr(0, at)) + "@" + sym.substr(at + 1, end - at - 1);
}

} // namespace tvl::zari::conv
