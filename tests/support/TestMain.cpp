// GoogleTest main of the non-GUI test programs.
#include "tests/support/ResourceFolderHook.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    UseBuildResourceFolder();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
