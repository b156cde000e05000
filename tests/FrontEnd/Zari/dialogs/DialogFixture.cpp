// Dialog test fixture.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ServerClock.h"
#include "platform/ui/ResourceText.h"
#include "utility/convert/CTime.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QWidget>

namespace tvltest {

DialogFixture::DialogFixture()
{
    // The loaded language outlives a single fixture, so it is opened only when another one is in
    // force.
    if (LoadedLanguageCode() != "ENG") {
        EXPECT_TRUE(OpenResourceLibrary("ENG"));
    }
    clock.SetWall(static_cast<std::time_t>(FromLocalFields(2026, 12, 27, 10, 0, 0)));
    tvl::dialogs::SetServerClock(&clock, 0, 0);
    // The hook captures this fixture, so the destructor must put the previous one back before cues
    // goes away.
    previousHook = SetRejectWarningHook([this](const RejectWarningCue& c) { cues.push_back(c); });
}

DialogFixture::~DialogFixture()
{
    SetRejectWarningHook(previousHook);
    // Withdraws the pointer to the clock member before that member is destroyed.
    tvl::dialogs::SetServerClock(nullptr, 0, 0);
    tvl::dialogs::SetConfirmOwner(nullptr);
}

void DialogFixture::Shot(QWidget* w, const std::string& name)
{
    w->show();
    // Lets the pending show and paint events run before the picture is taken.
    QApplication::processEvents();
    EXPECT_FALSE(SaveScreenshot(w, name).empty());
}

} // namespace tvltest
