// The market information windows' symbol files: skipped lines, spreads, roots, long lines, and a
// round trip through a UTF-16 file.
#include "FrontEnd/Zari/marketinfo/core/SymbolFile.h"
#include "tests/support/TempWorkDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace tvl::marketinfo;

// Cuts at the first dot: "BRK.B" gives "BRK". Without a dot, find returns npos and substr keeps
// the whole string.
std::string RootOfSymbolLine(const std::string& s) { return s.substr(0, s.find('.')); }

TEST(MarketSymbolFile, SkipsMarkersSpreadsAndLongTails)
{
    // The text mixes a leading byte-order mark, CRLF and LF line ends, and a last line with no
    // terminator, so one parse covers them all.
    const std::u16string text = u"\xFEFFIBM\r\n~~~\n*comment\n\nBRK.B\nSPRD1\n" +
                                std::u16string(60, u'X') + u"\nMSFT";
    const auto list = ParseSymbolLines(text, &RootOfSymbolLine, [](const std::string& s) { return s == "SPRD1"; });
    // The 60 X's come back cut to 51, and SPRD1 is dropped by the predicate passed above.
    const std::vector<std::string> expected = {"IBM", "BRK", std::string(51, 'X'), "MSFT"};
    EXPECT_EQ(list, expected);
}

TEST(MarketSymbolFile, RoundTrip)
{
    tvltest::TempWorkDir dir;
    const std::string path = (dir.path() / "list.txt").string();
    // A mask of 022 would let group and others read an ordinarily created file, so the permission
    // check below passes if the writer restricts access itself.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WriteSymbolFile(path, {"IBM", "", "MSFT"}));
    ::umask(mask);
    EXPECT_EQ((std::filesystem::status(path).permissions() & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)), std::filesystem::perms::none) << "the list is readable by others";
    EXPECT_EQ(ReadSymbolFile(path, {}), (std::vector<std::string>{"IBM", "MSFT"}));
    EXPECT_TRUE(ReadSymbolFile((dir.path() / "missing.txt").string(), {}).empty());
}

} // namespace
