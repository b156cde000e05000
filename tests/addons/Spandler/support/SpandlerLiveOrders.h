// SpandlerLiveOrders: Spandler started from its own start-up, against Zari and TvlTestServer started
// as programs, by a trader whose defaults send to NYSE from the demo margin account; and the typing of an order.
#pragma once
#include "addons/Spandler/ui/frmMain.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/support/LiveWorkstation.h"

#include <gtest/gtest.h>

#include <memory>

class SpandlerLiveOrders : public ::testing::Test {
protected:
    // The workstation up, the defaults written and Spandler's window shown; a test ends at a failure.
    void SetUp() override;

    // A buy of qty XYZ at price typed as a trader types it: the side's key, the symbol in lower case
    // (the field turns it round) and NYSE where no destination came from the defaults.
    void TypeXyzBuy(const char* qty, const char* price);
    // No interval between slices, and their number.
    void TypeAsapSlices(const char* slices);

    tvltest::LiveWorkstation live;
    MessageBoxAnswerer answers{IDOK};
    std::unique_ptr<tvl::spandler::frmMain> w;
};
