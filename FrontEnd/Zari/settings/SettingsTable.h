// The declaration of every setting of the store once: file, section, key, member, kind and default,
// walked by the load (in this order) and by the writer of single settings.
#pragma once
#include <cstdint>
#include <string>

class CGlobalSettings;

namespace tvl::settings {

enum class SettingKind { Bool, Int, Double, Text, Color, Hook };
enum class SettingFile { Last, Global, Def };

const char* FileName(SettingFile file);

struct SettingDef {
    using S = CGlobalSettings;
    SettingKind kind = SettingKind::Hook;
    SettingFile file = SettingFile::Last;
    const char* section = nullptr;
    const char* key = nullptr;

    // the member (one of them, by kind)
    bool S::*b = nullptr;
    int S::*i = nullptr;
    double S::*d = nullptr;
    std::string S::*t = nullptr;
    std::uint32_t S::*c = nullptr;

    // the default: a constant, a resource text, the value another member has just received, or one
    // computed from the store and the files
    bool defBool = false;
    int defInt = 0;
    double defDouble = 0;
    const char* defText = "";
    int defRes = 0;
    bool S::*sameB = nullptr;
    int S::*sameI = nullptr;
    double S::*sameD = nullptr;
    std::string S::*sameT = nullptr;
    int (*defFn)(const S&) = nullptr;
    bool negativeAsZero = false;
    bool secret = false; // kept protected in the file, never translated

    void (S::*hook)() = nullptr;

    // modifiers used by the table
    SettingDef& Like(bool S::*m) { sameB = m; return *this; }
    SettingDef& Like(int S::*m) { sameI = m; return *this; }
    SettingDef& Like(double S::*m) { sameD = m; return *this; }
    SettingDef& Like(std::string S::*m) { sameT = m; return *this; }
    SettingDef& From(int (*fn)(const S&)) { defFn = fn; return *this; }
    SettingDef& Res(int id) { defRes = id; return *this; }
    SettingDef& NotNegative() { negativeAsZero = true; return *this; }
    SettingDef& Secret() { secret = true; return *this; }
};

} // namespace tvl::settings
