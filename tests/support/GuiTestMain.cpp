// GoogleTest main of the GUI test programs: one QApplication on the offscreen platform for the
// whole program, so widgets can be built, driven with QTest and grabbed without a display.
#include <QApplication>
#include <cstdlib>
#include "tests/support/ResourceFolderHook.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    UseBuildResourceFolder();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
