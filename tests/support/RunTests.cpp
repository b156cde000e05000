// RUN_ALL_TESTS with the wait watch started and a skipped program told apart from a passed one.
#include "tests/support/RunTests.h"
#include "tests/support/WaitWatch.h"

#include <gtest/gtest.h>

namespace tvltest {

int RunTests() {
    StartWaitWatch();
    const int result = RUN_ALL_TESTS();
    const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
    if (result == 0 && run.test_to_run_count() > 0 && run.skipped_test_count() == run.test_to_run_count())
        return kSkippedExitCode;
    return result;
}

} // namespace tvltest
