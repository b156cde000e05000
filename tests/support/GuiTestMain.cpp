// GoogleTest main of the GUI test programs: one QApplication on the offscreen platform for the
// whole program, so widgets can be built, driven with QTest and grabbed without a display.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "tests/support/PrivateRuntime.h"
#include "tests/support/ResourceFolderHook.h"
#include "tests/support/RunTests.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    const tvltest::PrivateRuntimeFolder runtime;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // File dialogs keep their history in the user's configuration folder (QtProject.conf): the
    // program gets a folder of its own, so no test writes into the real one.
    char config[] = "/tmp/tvltest-config-XXXXXX";
    const bool ownConfig = mkdtemp(config) != nullptr;
    if (ownConfig)
        setenv("XDG_CONFIG_HOME", config, 1);
    int result = 0;
    {
        QApplication app(argc, argv);
        UseBuildResourceFolder();
        ::testing::InitGoogleTest(&argc, argv);
        result = tvltest::RunTests();
    }
    if (ownConfig) {
        std::error_code ignored;
        std::filesystem::remove_all(config, ignored);
    }
    return result;
}
