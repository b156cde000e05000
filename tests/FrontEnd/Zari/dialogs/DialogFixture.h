// The common fixture of the dialog tests: the English texts loaded, message boxes answered, the
// reject warning recorded and a fake server clock.
#pragma once
#include "platform/core/Clock.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/RejectWarning.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class QWidget;

namespace tvltest {

struct DialogFixture : ::testing::Test {
    DialogFixture();
    ~DialogFixture() override;

    // Runs `act` on the modal dialog of type Dlg once it runs; a dialog that never comes up fails
    // the test and the modal run in its way is ended, so nothing waits.
    template <class Dlg>
    static void WhenShown(std::function<void(Dlg*)> act, int tries = 200)
    {
        QTimer::singleShot(tries == 200 ? 0 : 5, [act, tries] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<Dlg*>(w); d && d->isVisible() && d->isModal()) {
                    act(d);
                    return;
                }
            if (tries > 0)
                return WhenShown<Dlg>(act, tries - 1);
            ADD_FAILURE() << "the expected dialog did not come up";
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
    }

    // Saves a picture of the widget (shown first) under the name.
    void Shot(QWidget* w, const std::string& name);

    MessageBoxAnswerer answers{IDOK};
    tvl::FakeClock clock;
    std::vector<RejectWarningCue> cues;
    RejectWarningHook previousHook;
};

} // namespace tvltest
