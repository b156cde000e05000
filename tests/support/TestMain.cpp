// GoogleTest main of the non-GUI test programs.
#include "tests/support/PrivateRuntime.h"
#include "tests/support/ResourceFolderHook.h"
#include "tests/support/RunTests.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const tvltest::PrivateRuntimeFolder runtime;
    UseBuildResourceFolder();
    ::testing::InitGoogleTest(&argc, argv);
    return tvltest::RunTests();
}
