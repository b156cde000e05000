// Texts across the UNO bridge: the office's UTF-16 strings to and from the program's UTF-8.
// Included only by the bridge's own sources (it needs the office's SDK headers).
#pragma once
#include <rtl/ustring.hxx>

#include <string>

namespace tvl::sheetcast {

inline std::string Utf8(const rtl::OUString& s) { return std::string(s.toUtf8().getStr()); }
inline rtl::OUString Ou(const std::string& s) {
    return rtl::OStringToOUString(rtl::OString(s.data(), static_cast<sal_Int32>(s.size())), RTL_TEXTENCODING_UTF8);
}

} // namespace tvl::sheetcast
