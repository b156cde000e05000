// The order-entry list sections of the settings store: multi-destination and swipe lists, routes,
// price choices, the quick-entry destination map and the tab orders, with their older single keys.
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"
#include "platform/core/ProfileDocument.h"
#include "platform/core/ValueText.h"

#include <array>
#include <initializer_list>

using namespace tvl::settings;
using tvl::CommaTextToList;
using tvl::CommaTextToTokens;
using tvl::ListToCommaText;

namespace {

constexpr const char* kMultiLists = "OES-MultiLists";
constexpr const char* kOptMultiLists = "OES-OptMultiLists";
constexpr const char* kSwipeLists = "OES-SwipeLists";

// Reads "name=value" entries of a section until the first one that lacks a name or a value.
template <class Fn>
void ReadListSection(const char* section, const char* file, Fn&& each)
{
    for (const auto& [name, value] : GetPrivateProfileSection(section, file)) {
        if (name.empty() || value.empty())
            break;
        each(name, value);
    }
}

std::string StripBrackets(const std::string& key)
{
    std::string out;
    for (char c : key)
        if (c != '[' && c != ']')
            out.push_back(c);
    return out;
}

// Rewrites the section from the map. The entries the load never read (from the first one without a
// name or a value on) are kept behind the written ones, so a save never loses what it could not show.
void WriteListSection(const char* section, const CGlobalSettings::ListMap& map, bool bracketed)
{
    std::vector<std::pair<std::string, std::string>> unread;
    bool reading = true;
    for (const auto& [name, value] : GetPrivateProfileSection(section, kGlobalIni)) {
        reading = reading && !name.empty() && !value.empty();
        if (!reading)
            unread.emplace_back(name, value);
    }
    WritePrivateProfileString(section, nullptr, nullptr, kGlobalIni);
    std::vector<std::string> written;
    for (const auto& [key, list] : map) {
        written.push_back(bracketed ? StripBrackets(key) : key);
        WritePrivateProfileString(section, written.back().c_str(), ListToCommaText(list).c_str(), kGlobalIni);
    }
    for (const auto& [name, value] : unread) {
        bool again = false;
        for (const std::string& w : written)
            again = again || tvl::ProfileDocument::SameName(w, name);
        if (!again)
            WritePrivateProfileString(section, name.c_str(), value.c_str(), kGlobalIni);
    }
}

// Walks "key_value," items: u is the first '_', c the first ','; the walk goes on while the text
// holds a comma after its first character.
template <class Fn>
void WalkUnderscoreItems(std::string_view rest, Fn&& each)
{
    for (;;) {
        const auto c = rest.find(',');
        if (c == std::string_view::npos || c == 0)
            break;
        const auto u = rest.find('_');
        const std::string_view key = u == std::string_view::npos ? std::string_view() : rest.substr(0, u);
        const std::size_t from = u == std::string_view::npos ? 0 : u + 1;
        const std::string_view value = from > c ? std::string_view() : rest.substr(from, c - from);
        each(key, value);
        rest.remove_prefix(c + 1);
    }
}

void LoadTabOrder(const char* section, const char* def, int (&pairs)[CGlobalSettings::kTabPairs][2],
                  const std::initializer_list<std::array<int, 3>>& later)
{
    for (auto& p : pairs)
        p[0] = p[1] = -1;
    const std::string text = GetPrivateProfileString(section, "TabOrder", def, kLastIni);
    if (text.empty())
        return;
    int n = 0;
    WalkUnderscoreItems(text, [&](std::string_view id, std::string_view flag) {
        if (n < CGlobalSettings::kTabPairs) {
            pairs[n][0] = tvl::Atoi(id);
            pairs[n][1] = tvl::Atoi(flag);
            ++n;
        }
    });
    // Controls added by later versions get a place when the stored order does not hold them.
    for (const auto& [index, id, flag] : later)
        if (pairs[index][0] < 0) {
            pairs[index][0] = id;
            pairs[index][1] = flag;
        }
}

} // namespace

void CGlobalSettings::LoadMultiLists()
{
    ClearMultiLists();
    ReadListSection(kMultiLists, kGlobalIni, [this](const std::string& name, const std::string& value) {
        m_mapMultiLists.Set("[" + name + "]", CommaTextToList(value));
    });
    if (m_mapMultiLists.empty()) {
        const std::string older = GetPrivateProfileString("OES-General", "MultiDests", "", kLastIni);
        if (!older.empty()) {
            m_mapMultiLists.Set("[MULTI]", CommaTextToList(older));
            WritePrivateProfileString("OES-General", "MultiDests", nullptr, kLastIni);
            m_bMultiListsConverted = true;
        }
    }
    ReadListSection(kOptMultiLists, kGlobalIni, [this](const std::string& name, const std::string& value) {
        m_mapOptMultiLists.Set("[" + name + "]", CommaTextToList(value));
    });
    if (m_mapOptMultiLists.empty()) {
        const std::string older = GetPrivateProfileString("OES-Ooe", "OptMultiDests", "", kLastIni);
        if (!older.empty()) {
            m_mapOptMultiLists.Set("[MULTI]", CommaTextToList(older));
            WritePrivateProfileString("OES-Ooe", "OptMultiDests", nullptr, kLastIni);
            SaveMultiLists();
        }
    }
}

void CGlobalSettings::SaveMultiLists()
{
    WriteListSection(kMultiLists, m_mapMultiLists, true);
    WriteListSection(kOptMultiLists, m_mapOptMultiLists, true);
}

void CGlobalSettings::LoadSwipeLists()
{
    ClearSwipeLists();
    ReadListSection(kSwipeLists, kGlobalIni, [this](const std::string& name, const std::string& value) {
        m_mapSwipeLists.Set(name, CommaTextToList(value));
    });
    if (m_mapSwipeLists.empty()) {
        const std::string older = GetPrivateProfileString("OES-Misc", "SwipeDests", "", kLastIni);
        if (!older.empty()) {
            const std::string name = host_.LoadResString(3397);
            m_mapSwipeLists.Set(name, CommaTextToList(older));
            SaveSwipeLists();
            DefSwipe = name;
        }
    }
    WritePrivateProfileString("OES-Misc", "SwipeDests", nullptr, kLastIni);
    RebuildSwipeDestMaps();
}

void CGlobalSettings::SaveSwipeLists() { WriteListSection(kSwipeLists, m_mapSwipeLists, false); }

void CGlobalSettings::LoadRoutes()
{
    m_mapRoutes.clear();
    ReadListSection("OES-Routes", kLastIni,
                    [this](const std::string& name, const std::string& value) { m_mapRoutes.Set(name, value); });
    m_mapOoeRoutes.clear();
    ReadListSection("OES-OoeRoutes", kLastIni,
                    [this](const std::string& name, const std::string& value) { m_mapOoeRoutes.Set(name, value); });
}

void CGlobalSettings::LoadPriceTypes()
{
    auto fill = [this](StringList& list, std::initializer_list<int> ids, const char* key) {
        list.clear();
        for (int id : ids)
            list.push_back(host_.LoadResString(id));
        const std::string stored = GetPrivateProfileString("OES-PriceTypes", key, "", kLastIni);
        if (!stored.empty())
            list = CommaTextToTokens(stored);
    };
    fill(m_lstPrices, {2702, 2703, 2704, 2879, 3063, 2880, 2705, 2706, 2707, 3065, 3064}, "Prices");
    fill(m_lstPriceTypes, {2823, 2712, 3064, 2824, 2713, 2714}, "Types");
    fill(m_lstTifs, {}, "Tifs");
    if (GetPrivateProfileString("OES-PriceTypes", "Tifs", "", kLastIni).empty())
        m_lstTifs = {"DAY", "OPG", "IOC", "GTC", "GTX", "EXT", "NOW", "FOK", host_.LoadResString(5720)};
}

void CGlobalSettings::SavePriceTypes()
{
    WritePrivateProfileString("OES-PriceTypes", "Prices", ListToCommaText(m_lstPrices).c_str(), kLastIni);
    WritePrivateProfileString("OES-PriceTypes", "Types", ListToCommaText(m_lstPriceTypes).c_str(), kLastIni);
    WritePrivateProfileString("OES-PriceTypes", "Tifs", ListToCommaText(m_lstTifs).c_str(), kLastIni);
}

void CGlobalSettings::LoadQuickOeDestMap()
{
    m_lstQuickOeDests.clear();
    m_mapQuickOeDests.clear();
    const std::string text = GetPrivateProfileString("OES-QuickOE", "DestMap", "", kLastIni);
    WalkUnderscoreItems(text, [this](std::string_view key, std::string_view dest) {
        m_mapQuickOeDests.Set(std::string(key), std::string(dest));
        m_lstQuickOeDests.emplace_back(dest);
    });
}

void CGlobalSettings::LoadLevelOneTabOrder()
{
    LoadTabOrder("OES-LevelOne", "0_1,1_1,2_1,3_1,4_1,5_1,19_1,20_1,7_1,8_1,9_1,10_1,6_1,11_1,12_1,",
                 m_aLevelOneTabOrder, {{13, 19, 0}, {14, 20, 0}, {15, 24, 0}});
}

void CGlobalSettings::LoadLevelTwoTabOrder()
{
    LoadTabOrder("OES-LevelTwo", "2_1,4_1,12_1,3_1,1_1,5_1,9_1,13_1,10_1,14_1,18_1,17_1,16_1,15_1,21_1,19_1,20_1,",
                 m_aLevelTwoTabOrder, {{14, 19, 0}, {15, 20, 0}, {16, 21, 0}, {17, 23, 0}, {18, 24, 0}, {19, 22, 0}});
}

void CGlobalSettings::RebuildSwipeDestMaps()
{
    ClearSwipeDestMaps();
    for (const auto& [name, list] : m_mapSwipeLists)
        AddSwipeDestMap(name, list);
}

void CGlobalSettings::AddSwipeDestMap(const std::string& name, const StringList& list)
{
    auto* slot = m_mapSwipeDestMaps.Find(name);
    if (slot == nullptr)
        slot = &m_mapSwipeDestMaps.Set(name, std::make_unique<StringMap>(31));
    StringMap& map = **slot;
    const char instrument = name.find("_^") != std::string::npos ? 'O' : 'E';
    auto res = [this](int id) { return host_.LoadResString(id); };
    for (const std::string& code : list) {
        const std::string shown = host_.DestDisplayName(code, instrument);
        std::vector<std::string> keys;
        if (shown == res(2949) || shown == res(2950))
            keys = {res(2949), res(3237)};
        else if (shown == "BYXX")
            keys = {"BYX"};
        else if (shown == res(2947))
            keys = {res(2947), res(3234), res(3236), res(2609), res(3392), res(3240), res(2958)};
        else if (shown == res(3393))
            keys = {res(2956), res(3233)};
        else
            keys = {shown};
        for (const std::string& key : keys)
            map.Set(key, code);
    }
}
