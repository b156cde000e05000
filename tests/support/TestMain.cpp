// GoogleTest main of the non-GUI test programs.
#include "tests/support/ResourceFolderHook.h"
#include "tests/support/RunTests.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    UseBuildResourceFolder();
    ::testing::InitGoogleTest(&argc, argv);
    return tvltest::RunTests();
}
