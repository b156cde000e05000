// Start-up steps that need no window, each on its own so it can be checked alone.
#include "FrontEnd/Zari/shell/StartupSteps.h"

#include "FrontEnd/Zari/shell/TvCmdLineInfo.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/net/Tls.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>

namespace tvl::shell {

namespace {
constexpr const char* kValuesIni = ".\\$TvlValues.ini";
constexpr const char* kSpecialValues = "SpecialValues";
constexpr const char* kGlobalIni = ".\\$TvlGlobal.ini";
} // namespace

std::string ApplyTlsSettings()
{
    // An installation whose servers carry certificates of its own CA names that CA's file; without
    // one the system's trust store verifies them.
    std::string caFile = GetPrivateProfileString("Tls", "CaFile", "", kGlobalIni);
    if (!caFile.empty() && caFile[0] != '/')
        caFile = MapPath(caFile);
    tvl::net::TlsClientSettings settings;
    settings.caFile = caFile;
    tvl::net::SetDefaultTlsSettings(settings);
    return caFile;
}

RegistrationSwitch ScanRegistrationSwitch(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!a || (a[0] != '-' && a[0] != '/'))
            continue;
        if (strcasecmp(a + 1, "UnregServer") == 0)
            return RegistrationSwitch::UnregServer;
        if (strcasecmp(a + 1, "RegServer") == 0)
            return RegistrationSwitch::RegServer;
    }
    return RegistrationSwitch::None;
}

void RewriteSpecialValues(const CTvCmdLineInfo& cmdLine, bool echo)
{
    // The values are "1" or nothing, which read the same in every display language.
    const struct {
        const char* Key;
        bool On;
    } kSwitches[] = {
        {"Admin", cmdLine.m_bAdmin},
        {"Echo", echo},
        {"ListOE", cmdLine.m_bListOE},
        {"SymCode", cmdLine.m_bSymCode},
    };
    for (const auto& s : kSwitches)
        WritePrivateProfileString(kSpecialValues, s.Key, s.On ? "1" : nullptr, kValuesIni);
    for (const char* key : {"Multi", "Scanner", "Orlwen", "Trebask", "DemoLive", "QelQuote"})
        WritePrivateProfileString(kSpecialValues, key, nullptr, kValuesIni);
}

std::string FirstChars(const std::string& text, std::size_t chars)
{
    std::size_t i = 0, n = 0;
    while (i < text.size() && n < chars) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        i += len;
        ++n;
    }
    return text.substr(0, std::min(i, text.size()));
}

UserSeparators ReadSeparatorsOf(const char* localeName)
{
    UserSeparators seps;
    locale_t loc = ::newlocale(LC_ALL_MASK, localeName, static_cast<locale_t>(nullptr));
    if (!loc)
        loc = ::newlocale(LC_NUMERIC_MASK, localeName, static_cast<locale_t>(nullptr));
    if (!loc)
        return seps;
    const char* dec = ::nl_langinfo_l(RADIXCHAR, loc);
    const char* thou = ::nl_langinfo_l(THOUSEP, loc);
    if (dec && *dec)
        seps.Decimal = FirstChars(dec, 4);
    if (thou)
        seps.Thousands = FirstChars(thou, 4);
    ::freelocale(loc);
    return seps;
}

UserSeparators ReadUserSeparators() { return ReadSeparatorsOf(""); }

std::string NumericCharSet(const std::string& decimalSeparator)
{
    return Format("(%s0123456789)", decimalSeparator.c_str());
}

} // namespace tvl::shell
