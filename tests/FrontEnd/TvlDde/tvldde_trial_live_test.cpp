// The spreadsheet link as a new user tries it: Zari against the test server starts TvlDde, and a
// spreadsheet's linked cells go on following the quote server after it went down and came back.
#include "tests/FrontEnd/TvlDde/support/LiveSheet.h"
#include "tests/support/PumpUntil.h"

#include <QDBusConnection>
#include <gtest/gtest.h>

#include <map>
#include <vector>

using tvltest::PumpUntil;
using TvlDdeTrial = tvltest::SheetLinkTest;

namespace {

std::size_t TrialLogins(const tvltest::LiveWorkstation& live) {
    const std::string log = live.ZariLog();
    std::size_t n = 0;
    for (auto at = log.find("Logged in to DBS"); at != std::string::npos; at = log.find("Logged in to DBS", at + 1))
        ++n;
    return n;
}

} // namespace

TEST_F(TvlDdeTrial, LinkedCellsFollowTheQuoteServerAgainAfterItCameBack) {
    tvltest::LiveSheet sheet("trial-sheet");
    auto& cells = sheet.cells;
    ASSERT_TRUE(sheet.ConnectQuotes()) << sheet.LastError();
    // Text links subscribe their symbols at once.
    for (const char* item : {"IBM,1", "IBM,12", "MSFT,2"})
        ASSERT_TRUE(sheet.Advise("Q", item, tvl::dde::kCfText, true)) << item << sheet.LastError();
    ASSERT_TRUE(PumpUntil([&] { return cells["IBM,12"].size() >= 2 && cells["MSFT,2"].size() >= 2; }, 20000))
        << "the linked cells do not follow the quote server";

    // The quote server goes down and comes back; Zari logs in again.
    ASSERT_TRUE(live.server.KillAndRestart());
    ASSERT_TRUE(PumpUntil([&] { return TrialLogins(live) >= 2; }, 30000)) << live.ZariLog();
    const std::size_t ibm = cells["IBM,12"].size(), msft = cells["MSFT,2"].size();
    EXPECT_TRUE(PumpUntil([&] { return cells["IBM,12"].size() >= ibm + 2 && cells["MSFT,2"].size() >= msft + 2; }, 20000))
        << "the cells kept their values from before the quote server went down: IBM,12 "
        << cells["IBM,12"].size() - ibm << " new, MSFT,2 " << cells["MSFT,2"].size() - msft << " new" << live.ZariOutput().toStdString();
}

// A symbol the quote server does not know is refused; the spreadsheet gets no quote for it, not a
// record of zeros that a macro would take for prices.
TEST_F(TvlDdeTrial, AnUnknownSymbolGetsNoRecordOfZeros) {
    tvltest::LiveSheet sheet("trial-sheet-unknown");
    auto& cells = sheet.cells;
    ASSERT_TRUE(sheet.ConnectQuotes()) << sheet.LastError();
    const auto unknown = sheet.Request("Q", "~,1ZZ");
    EXPECT_FALSE(unknown.has_value()) << *unknown;
    // A known symbol's record still comes, and names that symbol.
    const auto known = sheet.Request("Q", "~,IBM");
    ASSERT_TRUE(known.has_value()) << sheet.LastError();
    EXPECT_EQ(known->rfind("IBM,", 0), 0u) << *known;
    EXPECT_GT(std::stod(known->substr(4)), 0.0) << *known;
    ASSERT_TRUE(sheet.Advise("Q", "1ZZ,1", tvl::dde::kCfText, true));
    ASSERT_TRUE(sheet.Advise("Q", "IBM,1", tvl::dde::kCfText, true));
    ASSERT_TRUE(PumpUntil([&] { return cells.count("IBM,1") > 0; }, 10000));
    EXPECT_EQ(cells.count("1ZZ,1"), 0u) << cells["1ZZ,1"].front();
}

// A large company's reference values as a sheet links them: the capitalisation is shares times
// price (the test server gives 250 million shares), not a 32-bit limit, and without a traded value
// from the feed there is no average price of 0.
TEST_F(TvlDdeTrial, ALargeCompanysCapitalisationAndNoAverageOfZero) {
    tvltest::LiveSheet sheet("trial-sheet-cap");
    auto& cells = sheet.cells;
    ASSERT_TRUE(sheet.ConnectQuotes()) << sheet.LastError();
    for (const char* item : {"IBM,24", "IBM,25", "IBM,32", "IBM,1", "IBM,12"})
        ASSERT_TRUE(sheet.Advise("Q", item, tvl::dde::kCfText, true)) << item << sheet.LastError();
    ASSERT_TRUE(PumpUntil([&] { return cells.count("IBM,25") && cells.count("IBM,1") && cells["IBM,12"].size() >= 2; }, 20000));
    const double shares = std::stod(cells["IBM,24"].back()), cap = std::stod(cells["IBM,25"].back());
    const double last = std::stod(cells["IBM,1"].front());
    EXPECT_EQ(shares, 250000000.0);
    // The capitalisation follows the price, within the walk's few cents.
    EXPECT_NEAR(cap / shares, last, 1.0) << cells["IBM,25"].back();
    EXPECT_EQ(cells.count("IBM,32"), 0u) << "average price " << cells["IBM,32"].back();
}
