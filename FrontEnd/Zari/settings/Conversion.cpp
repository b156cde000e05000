// The settings conversion between versions: order-entry quantities and prices (before 2.1.0),
// chart defaults and chart files (up to 3.0.12) and the Level 2 routing key (up to 3.1.0).
#include "FrontEnd/Zari/settings/Conversion.h"

#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "utility/convert/ProfileInt.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <tuple>

using namespace tvl::settings;

namespace {
// Brings settings saved by an earlier version into the present layout, one step for each area. Run
// loads the stored version into the members, stamps the new one into the file and then calls the
// steps, which test the members through Below. Each step reads the old keys, writes their new
// forms and then deletes old keys. The missing-key marker serves as a read default, which shows
// whether a new key has already been saved.
constexpr int kMissing = -999;
constexpr const char* kSpecial = "SpecialValues";

// A text of the language library is searched for only when the library has it: an empty text
// would be found in every value.
bool HasText(const std::string& value, const std::string& text)
{
    return !text.empty() && value.find(text) != std::string::npos;
}
} // namespace

bool CConversion::Below(int major, int minor, int mini) const
{
    // The comparison is strict and goes from left to right: 2.9.99 is below 3.0.0, but 3.0.12 is
    // not below itself.
    return std::tie(m_nMajor, m_nMinor, m_nMini) < std::tie(major, minor, mini);
}

void CConversion::Run()
{
    // The old version has to be read before the new one is written over it. With no version stored
    // it counts as 0.0.0 and every step applies; on the next run 10.12.0 is read and none does.
    m_nMajor = GetPrivateProfileInt(kSpecial, "MajorVersion", 0, kValuesIni);
    m_nMinor = GetPrivateProfileInt(kSpecial, "MinorVersion", 0, kValuesIni);
    m_nMini = GetPrivateProfileInt(kSpecial, "MiniVersion", 0, kValuesIni);
    WritePrivateProfileInt(kSpecial, "MajorVersion", 10, kValuesIni);
    WritePrivateProfileInt(kSpecial, "MinorVersion", 12, kValuesIni);
    WritePrivateProfileInt(kSpecial, "MiniVersion", 0, kValuesIni);
    ConvertOrderEntry();
    ConvertCharts();
    ConvertLevelTwoRouting();
}

void CConversion::ConvertOrderEntry()
{
    // A QtyToOpen already present is kept, and the whole step is then skipped, prices included.
    if (!Below(2, 1, 0) || GetPrivateProfileInt("OES-General", "QtyToOpen", kMissing, kLastIni) != kMissing)
        return;
    const int q = GetPrivateProfileInt("OES-General", "Qty", 1000, kLastIni);
    WritePrivateProfileInt("OES-General", "QtyToOpen", q, kLastIni);
    // Closing is stored as the negative of opening: an old quantity of 1000 gives 1000, -1000 and
    // an increment of 1000.
    WritePrivateProfileInt("OES-General", "QtyToClose", -q, kLastIni);
    WritePrivateProfileInt("OES-General", "QtyToInc", q, kLastIni);
    ConvertPrice("BuyPrice", "BuyInc", "BuyStp", "BuyLimit", true);
    ConvertPrice("SellPrice", "SellInc", "SellStp", "SellLimit", false);
    // A null value deletes the key. This must wait until both ConvertPrice calls are done, since
    // they read the limits.
    WritePrivateProfileString("OES-General", "BuyLimit", nullptr, kLastIni);
    WritePrivateProfileString("OES-General", "SellLimit", nullptr, kLastIni);
}

// The translate flag affects only how the old texts are read; the price is written back through
// WriteText either way.
void CConversion::ConvertPrice(const char* priceKey, const char* incKey, const char* stpKey, const char* limitKey,
                               bool translate)
{
    auto read = [&](const char* key) {
        return translate ? ReadText(host_, "OES-General", key, "", kLastIni, 255)
                         : GetPrivateProfileString("OES-General", key, "", kLastIni);
    };
    const std::string price = read(priceKey);
    if (price.empty())
        return;
    // The first text wins if the price holds both. A price with neither is left as it is.
    if (HasText(price, host_.LoadResString(2879))) {
        WriteText(host_, "OES-General", priceKey, price.c_str(), kLastIni);
        WriteDouble("OES-General", incKey, 0.0, kLastIni);
    } else if (HasText(price, host_.LoadResString(6630))) {
        if (HasText(price, host_.LoadResString(2823)))
            WritePrivateProfileInt("OES-General", stpKey, 1, kLastIni);
        const std::string limit = translate ? ReadText(host_, "OES-General", limitKey, "", kLastIni)
                                            : GetPrivateProfileString("OES-General", limitKey, "", kLastIni);
        // A saved limit replaces the price in parentheses, so "12.5" becomes "(12.5)". Without one
        // the price text stays.
        if (!limit.empty())
            WriteText(host_, "OES-General", priceKey, ("(" + limit + ")").c_str(), kLastIni);
    }
}

void CConversion::ConvertCharts()
{
    // Below leaves out 3.0.12 itself, so it is added here. ConvertChartSection still has to tell
    // it from older versions.
    if (Below(3, 0, 12) || std::tie(m_nMajor, m_nMinor, m_nMini) == std::make_tuple(3, 0, 12)) {
        ConvertChartSection(kLastIni, "Chart-0");
        ConvertChartFiles();
    }
}

void CConversion::ConvertChartSection(const std::string& file, const char* section)
{
    const char* f = file.c_str();
    const int barType = GetPrivateProfileInt(section, "DefaultBarBarType", 0, f);
    int interval = GetPrivateProfileInt(section, "DefaultBarInterval", 0, f);
    int chartType = GetPrivateProfileInt(section, "DefaultChartType", 6, f);
    // Old codes 0, 1 and 2 become 6, 11 and 12. Codes already in the new form pass through, and
    // anything else falls back to 6.
    switch (chartType) {
    case 0: chartType = 6; break;
    case 1: chartType = 11; break;
    case 2: chartType = 12; break;
    case 6: case 11: case 12: break;
    default: chartType = 6; break;
    }
    // Old list positions become interval values, each mapped once: 1 turns into 5 and is not
    // mapped again. Position 4 means 60 before 3.0.12 but 30 in 3.0.12. Values outside 0 to 5 are
    // kept.
    switch (interval) {
    case 0: interval = 1; break;
    case 1: interval = 5; break;
    case 2: interval = 10; break;
    case 3: interval = 15; break;
    case 4: interval = Below(3, 0, 12) ? 60 : 30; break;
    case 5: interval = 60; break;
    default: break;
    }
    WritePrivateProfileInt(section, "ChartType", chartType, f);
    WritePrivateProfileInt(section, "BS_BarType", barType, f);
    WritePrivateProfileInt(section, "BS_Interval", interval, f);
    for (const char* key : {"DefaultChartType", "DefaultBarBarType", "DefaultBarInterval", "DefaultBarToday",
                            "DefaultTickToday", "DefaultDayToday", "DefaultDayInterval", "DefaultDayBarType"})
        WritePrivateProfileString(section, key, nullptr, f);
}

void CConversion::ConvertChartFiles()
{
    // The folder is walked by path; the process's working folder is never changed.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = tvl::MapPath(".\\Charts");
    // Paths are gathered first, so no file is rewritten while the folder is being walked. The
    // error code makes a missing folder give an empty list instead of an exception.
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        // Lowering the extension lets ".CHR" match too. The unsigned char parameter matters
        // because tolower is undefined for negative values.
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".chr" && it->is_regular_file(ec))
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        ConvertChartSection(file.string(), "Chart-X");
}

void CConversion::ConvertLevelTwoRouting()
{
    // Being below 3.1.1 takes in 3.1.0 itself.
    if (!Below(3, 1, 1))
        return;
    // A RouteType already saved is not overwritten. Otherwise RouteToEcn gives 0 when true or
    // absent and -1 when false.
    if (GetPrivateProfileInt("OES-LevelTwo", "RouteType", kMissing, kLastIni) == kMissing) {
        const bool toEcn = ReadBool("OES-Misc", "RouteToEcn", true, kLastIni);
        WritePrivateProfileInt("OES-LevelTwo", "RouteType", toEcn ? 0 : -1, kLastIni);
    }
    WritePrivateProfileString("OES-Misc", "RouteToEcn", nullptr, kLastIni);
    WritePrivateProfileString("OES-LevelTwo", "HyperRouting", nullptr, kLastIni);
}
