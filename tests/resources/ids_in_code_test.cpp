// Every text id that the programs' code asks the language libraries for by number has its text in the
// English table and so, by the comparison of the three, in Portuguese and Chinese: a missing one
// showed an English fallback or an empty label in the other languages.
#include "resources/KelresGen/StringTable.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lookups by number the code uses: the library's own and the windows' helpers around it, each
// taking the id as its first argument.
const std::regex& LookupCall()
{
    static const std::regex re(
        R"(\b(LoadResString|Res|ResText|ResString|GuiResText|ResTextStd|FormatResText|ServiceRes|TasRes|SheetRes|)"
        R"(RssRes|DlgRes|ResStd|NewsRes|AoeRes|HkText|AlertText|MarketText|MenuText|SheetText|host_\.Text)\s*\(\s*([0-9]{2,5})\s*[,)])");
    return re;
}

} // namespace

TEST(IdsInCode, FindsTheLookupsAndNotLookalikes)
{
    const std::string code = "a(LoadResString(2709)); Res(155, \"x\"); tvl::ResText(3524,y); setResolution(300);"
                             " RestoreArgs(107, r); appendRes(12, 3); Res(a.id); host_.Text(3545); m.Text(1023);";
    std::set<int> ids;
    for (std::sregex_iterator it(code.begin(), code.end(), LookupCall()), end; it != end; ++it)
        ids.insert(std::stoi((*it)[2].str()));
    EXPECT_EQ(ids, (std::set<int>{155, 2709, 3524, 3545}));
}

TEST(IdsInCode, EveryIdTheCodeLooksUpHasItsEnglishText)
{
    const fs::path root = TVL_SOURCE_DIR;
    std::vector<kelres::StringEntry> entries;
    std::vector<kelres::TableError> errors;
    ASSERT_TRUE(kelres::ParseStringTable(ReadAll(root / "resources/Kelres_ENG/strings.tsv"), entries, errors));
    std::set<unsigned> english;
    for (const auto& e : entries)
        english.insert(e.id);

    std::map<unsigned, std::string> missing; // id -> the first place that asks for it
    int files = 0;
    for (const char* top : {"FrontEnd", "addons", "gui", "platform"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h"))
                continue;
            ++files;
            std::istringstream code(ReadAll(entry.path()));
            for (std::string line; std::getline(code, line);) {
                if (line.find("Res") == std::string::npos && line.find("Text") == std::string::npos)
                    continue; // the expression is slow: only lines that may hold a lookup
                for (std::sregex_iterator it(line.begin(), line.end(), LookupCall()), end; it != end; ++it) {
                    const auto id = static_cast<unsigned>(std::stoul((*it)[2].str()));
                    if (!english.count(id))
                        missing.emplace(id, fs::relative(entry.path(), root).string());
                }
            }
        }
    }
    EXPECT_GT(files, 100);
    for (const auto& [id, where] : missing)
        ADD_FAILURE() << "string " << id << ", asked for in " << where << ", is not in the language tables";
}
