// BundlexLiveStart: Bundlex's first start from its own start-up, against Zari and TvlTestServer
// started as programs, its window shown; and the count of wire lines that hold a part.
#pragma once
#include "addons/Bundlex/ui/BundlexStart.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/LiveWorkstation.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class BundlexLiveStart : public ::testing::Test {
protected:
    // The workstation up and Bundlex's window shown; a test ends at a failure.
    void SetUp() override
    {
        std::string why;
        ASSERT_TRUE(live.Start(&why)) << why;
        w = tvl::bundlex::StartBundlex();
        ASSERT_NE(w, nullptr) << answers.LastText();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    tvltest::LiveWorkstation live;
    MessageBoxAnswerer answers{IDOK};
    std::unique_ptr<tvl::bundlex::frmMain> w;
};

// How many of lines hold part.
inline int CountLinesWith(const std::vector<std::string>& lines, const std::string& part)
{
    int n = 0;
    for (const auto& l : lines)
        n += l.find(part) != std::string::npos;
    return n;
}
