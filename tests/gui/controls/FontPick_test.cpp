// The font pick run for real, answered by a timer inside its modal loop: with or without the
// effects, a pick kept or cancelled, and a parent that ends while the dialog is open.
#include "gui/controls/FontPick.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs answer on the open font dialog once it is up (polling, as the loop starts under the call).
void WhenOpen(std::function<void(QFontDialog&)> answer)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*d);
        }
    });
    poll->start(10);
}

int VisibleChecks(const QFontDialog& d)
{
    int n = 0;
    for (const QCheckBox* box : d.findChildren<QCheckBox*>())
        n += box->isVisibleTo(&d) ? 1 : 0;
    return n;
}

TEST(FontPick, WithoutEffectsNoUnderlineOrStrikeOutIsOfferedOrKept)
{
    for (const bool effects : {true, false}) {
        QWidget parent;
        QFont f("Sans", 11);
        f.setUnderline(true);
        f.setStrikeOut(true);
        int checks = -1;
        WhenOpen([&](QFontDialog& d) {
            checks = VisibleChecks(d);
            d.accept();
        });
        ASSERT_TRUE(PickFont(&parent, f, effects)) << "effects " << effects;
        EXPECT_EQ(checks > 0, effects) << "effects " << effects << ": " << checks << " check boxes shown";
        EXPECT_EQ(f.underline(), effects);
        EXPECT_EQ(f.strikeOut(), effects);
    }
}

TEST(FontPick, ACancelOrAParentEndedInTheLoopLeavesTheFontAsItWas)
{
    QFont f("Sans", 11);
    const QFont before = f;
    {
        QWidget parent;
        WhenOpen([](QFontDialog& d) { d.reject(); });
        EXPECT_FALSE(PickFont(&parent, f, false));
        EXPECT_EQ(f, before);
    }
    auto* parent = new QWidget;
    QPointer<QWidget> alive = parent;
    // The window ends under the dialog, as a layout switch does: the dialog goes with it, once.
    WhenOpen([parent](QFontDialog&) { delete parent; });
    EXPECT_FALSE(PickFont(parent, f, false));
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(f, before);
}

} // namespace
