// Checks the three delivered language libraries against each other: every English id exists in the
// Portuguese and Chinese libraries, with the same printf placeholders in the same order, and the
// headings the windows take from them are there.
#include "resources/KelresApi.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"

#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct Library {
    std::map<unsigned, std::string> texts;
    std::string error;
};

Library Load(const std::string& code) {
    Library lib;
    const char* binary = std::getenv("TVL_BINARY_DIR");
    std::string path = std::string(binary ? binary : ".") + "/bin/libKelres_" + code + ".so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        lib.error = dlerror();
        return lib;
    }
    auto text = reinterpret_cast<const char* (*)(unsigned)>(dlsym(handle, TVL_RES_STRING_SYMBOL));
    auto count = reinterpret_cast<unsigned (*)()>(dlsym(handle, TVL_RES_COUNT_SYMBOL));
    auto idAt = reinterpret_cast<unsigned (*)(unsigned)>(dlsym(handle, TVL_RES_ID_AT_SYMBOL));
    if (!text || !count || !idAt) {
        lib.error = path + " lacks an export";
    } else {
        for (unsigned i = 0, n = count(); i < n; ++i) {
            unsigned id = idAt(i);
            const char* t = text(id);
            lib.texts[id] = t ? t : "";
        }
        if (idAt(count()) != 0 || text(0) != nullptr)
            lib.error = path + ": lookups past the end do not answer 'none'";
    }
    dlclose(handle);
    return lib;
}

// The printf conversions of a text in order ("%s", "%d", "%.2f", "%%" ...), which a translation must
// keep so that the same arguments format it. A '%' followed by a blank is a literal percent sign of a
// title ("% Change"): the formats of this system never use the blank flag.
std::vector<std::string> Placeholders(const std::string& text) {
    static const std::string kFlags = "-+#0123456789.*hlLqjzt";
    static const std::string kConversions = "diouxXeEfFgGaAcspn%";
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        std::size_t j = i + 1;
        while (j < text.size() && kFlags.find(text[j]) != std::string::npos)
            ++j;
        if (j < text.size() && kConversions.find(text[j]) != std::string::npos) {
            out.push_back(text.substr(i, j - i + 1));
            i = j;
        }
    }
    return out;
}

class Languages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* code : {"ENG", "POR", "CHI"})
            libs[code] = Load(code);
    }
    static inline std::map<std::string, Library> libs;
};

} // namespace

TEST(Placeholders, FindsConversionsInOrder) {
    EXPECT_EQ(Placeholders("a %s b %d%% %.2f %-10s %lld"),
              (std::vector<std::string>{"%s", "%d", "%%", "%.2f", "%-10s", "%lld"}));
    EXPECT_TRUE(Placeholders("% Change").empty());
    EXPECT_TRUE(Placeholders("Top % Losers, Last %").empty());
}

TEST_F(Languages, AllThreeLoadAndEnglishIsNotEmpty) {
    for (const auto& [code, lib] : libs)
        EXPECT_TRUE(lib.error.empty()) << code << ": " << lib.error;
    EXPECT_FALSE(libs["ENG"].texts.empty());
    for (const auto& [id, text] : libs["ENG"].texts)
        EXPECT_FALSE(text.empty()) << "English string " << id << " is empty";
}

TEST_F(Languages, EveryEnglishIdIsTranslatedWithTheSamePlaceholders) {
    const Library& eng = libs["ENG"];
    for (const char* code : {"POR", "CHI"}) {
        const Library& other = libs[code];
        for (const auto& [id, text] : eng.texts) {
            auto it = other.texts.find(id);
            if (it == other.texts.end()) {
                ADD_FAILURE() << code << " lacks string " << id;
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << code << " string " << id << " is empty";
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << code << " string " << id;
        }
        for (const auto& [id, text] : other.texts)
            EXPECT_TRUE(eng.texts.count(id)) << code << " has string " << id << " that English lacks";
    }
}

// Texts that one list offers side by side are told apart, and found again, by their wording alone:
// two equal entries would make one of the choices unreachable.
TEST_F(Languages, TextsOfferedSideBySideDiffer) {
    std::vector<std::vector<unsigned>> lists = {
        {6101, 2709, 2710, 2711, 2906, 2907, 2908, 3232, 3230, 6103},  // the order hotkey's sides
        {4603, 4604}, {6295, 4606}, {2821, 2822}, {2913, 2914, 2915},
        {6538, 6539, 6540, 6541},                                      // the peg types
        {4674, 4675, 4676, 4677, 4678, 4679, 4680, 4681, 4682, 4683},  // the aggression levels
        {2702, 2703, 2704, 2705, 2706, 2707, 2697, 2698, 2699, 2700}}; // the price keywords
    std::vector<unsigned> actions;  // the action hotkeys' names in the hotkey list
    for (unsigned id = 6108; id <= 6154; ++id)
        actions.push_back(id);
    actions.insert(actions.end(), {7424, 7449});
    lists.push_back(actions);
    for (const auto& [code, lib] : libs)
        for (const auto& list : lists) {
            std::map<std::string, unsigned> seen;
            for (unsigned id : list) {
                auto it = lib.texts.find(id);
                ASSERT_NE(it, lib.texts.end()) << code << " lacks string " << id;
                auto [prev, fresh] = seen.emplace(it->second, id);
                EXPECT_TRUE(fresh) << code << ": strings " << prev->second << " and " << id << " both read \""
                                   << it->second << "\"";
            }
        }
}

// The labels of the order windows' dialog templates (the order settings of Level 1, the mini window
// and Level 2, the carded trade entry's form and menu, the list editors' buttons) read in every
// language, and the labels of one dialog read apart: without a text a label fell back to English.
TEST_F(Languages, OrderDialogLabelsHaveTextsAndReadApart) {
    const std::vector<unsigned> settings = {1243, 1244, 1245, 1246, 1247, 1248, 1250, 1253, 1254,
                                            1255, 1258, 1259, 1260, 1278, 2260, 2261};
    const std::vector<unsigned> carded = {1008, 1584, 1587, 1592, 1593, 1610, 32802, 33143, 33144};
    const std::vector<unsigned> editors = {1090, 1091, 1092, 1093, 1268, 1645, 1647};
    for (const auto& [code, lib] : libs)
        for (const auto* list : {&settings, &carded, &editors}) {
            std::map<std::string, unsigned> seen;
            for (unsigned id : *list) {
                auto it = lib.texts.find(id);
                ASSERT_NE(it, lib.texts.end()) << code << " lacks label " << id;
                auto [prev, fresh] = seen.emplace(it->second, id);
                EXPECT_TRUE(fresh) << code << ": labels " << prev->second << " and " << id << " both read \""
                                   << it->second << "\"";
            }
        }
}

// Every heading of the monitor's column catalogues that comes from the library has a text there in
// every language: a missing one left the column without a heading.
TEST_F(Languages, EveryMonitorColumnHeadingHasAText) {
    int count = 0;
    const int* ids = tvl::monitor::AllColumnIds(count);
    ASSERT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
        const tvl::monitor::ColumnDef* def = tvl::monitor::FindOrderColumn(ids[i]);
        for (const tvl::monitor::ColumnDef* d : {def, tvl::monitor::FindTradeColumn(ids[i])}) {
            if (d == nullptr || d->header == 0)
                continue;
            for (const auto& [code, lib] : libs)
                EXPECT_TRUE(lib.texts.count(static_cast<unsigned>(d->header)))
                    << code << " lacks the heading " << d->header << " of monitor column " << ids[i];
        }
    }
}

// Ids the order bars take as tool tips name the control they are on (the clear button, the
// destination box, the symbol box in underlying mode): their texts had been other windows' words.
TEST_F(Languages, OrderBarTipsNameTheirControls) {
    const std::map<unsigned, std::map<std::string, std::string>> tips = {
        {3553, {{"ENG", "Clear"}, {"POR", "Limpar"}, {"CHI", "清除"}}},
        {3560, {{"ENG", "Destination"}, {"POR", "Destino"}, {"CHI", "目的地"}}},
        {3830, {{"ENG", "Underlying"}, {"POR", "Ativo-Objeto"}, {"CHI", "标的"}}}};
    for (const auto& [id, byLanguage] : tips)
        for (const auto& [code, text] : byLanguage)
            EXPECT_EQ(libs[code].texts[id], text) << code << " string " << id;
}

// Text 2991 is the first line of both the alert file and the hotkey file: it names neither, so the
// hotkey file no longer opens as an alert file.
TEST_F(Languages, TheSharedFileHeaderNamesNoOneFile) {
    for (const char* code : {"ENG", "POR", "CHI"}) {
        const std::string header = libs[code].texts[2991];
        const std::string alert = libs[code].texts[2661];
        ASSERT_FALSE(alert.empty()) << code;
        EXPECT_EQ(header.rfind("* ", 0), 0u) << code << ": a comment line of both files";
        EXPECT_EQ(header.find(alert), std::string::npos) << code << ": " << header;
    }
}
