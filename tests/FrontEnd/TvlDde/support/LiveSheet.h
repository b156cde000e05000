// A spreadsheet linked to the running workstation: Zari started against the test server with its
// spreadsheet link, and a sheet on the session bus that keeps every value each linked cell got.
#pragma once
#include "platform/dde/DdeClient.h"
#include "tests/addons/support/LiveWorkstation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tvltest {

// Starts the workstation with TvlDde and waits until the link serves; false with why.
bool StartWithSheetLink(LiveWorkstation& live, std::string& why);

// The workstation with its spreadsheet link up before each test; a test ends when it did not start.
class SheetLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        ASSERT_TRUE(StartWithSheetLink(live, why)) << why;
    }

    LiveWorkstation live;
};

class LiveSheet : public tvl::dde::DdeClient {
public:
    // connection: the sheet's own bus connection name, one per test.
    explicit LiveSheet(const char* connection);
    // Connects to the quote topic, trying while the link comes up.
    bool ConnectQuotes();
    // The last value item got; empty before the first.
    std::string Last(const std::string& item) const;

    std::map<std::string, std::vector<std::string>> cells;   // each linked item's values, oldest first
};

} // namespace tvltest
