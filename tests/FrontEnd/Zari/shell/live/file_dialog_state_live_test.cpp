// A file dialog of Zari's own menus, opened and cancelled as a trader would in Zari's start-up
// against the test server: the dialog's remembered folders go to the test program's own
// configuration folder, never into the real ~/.config.
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
using FileDialogStateLive = tvltest::LiveZariTest;
} // namespace

TEST_F(FileDialogStateLive, ACancelledLayoutDialogLeavesTheRealConfigurationAlone)
{
    const QString home = QDir::homePath();
    const QString realConf = home + "/.config/QtProject.conf";
    const QDateTime realBefore = QFileInfo(realConf).lastModified();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_FALSE(config.startsWith(home + "/")) << "the file dialogs would remember into " << config.toStdString();

    bool seen = false;
    std::function<void()> poll = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(20, poll);
            return;
        }
        seen = true;
        dialog->reject();
    };
    QTimer::singleShot(0, poll);
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32826)); // File, Open Layout
    EXPECT_TRUE(seen) << "no file dialog came up";

    EXPECT_TRUE(QFileInfo::exists(config + "/QtProject.conf")) << "the dialog kept no state in " << config.toStdString();
    EXPECT_EQ(QFileInfo(realConf).lastModified(), realBefore) << realConf.toStdString() << " was written";
}
