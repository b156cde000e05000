// The common fixture of the dialog tests: the English texts loaded, message boxes answered, the
// reject warning recorded and a fake server clock.
#pragma once
#include "platform/core/Clock.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/RejectWarning.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

class QWidget;

namespace tvltest {

struct DialogFixture : ::testing::Test {
    DialogFixture();
    ~DialogFixture() override;

    // Saves a picture of the widget (shown first) under the name.
    void Shot(QWidget* w, const std::string& name);

    MessageBoxAnswerer answers{IDOK};
    tvl::FakeClock clock;
    std::vector<RejectWarningCue> cues;
    RejectWarningHook previousHook;
};

} // namespace tvltest
