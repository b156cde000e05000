// The Level 1 window's order settings dialog opened by command 32920 and driven with QTest: a
// failing check keeps it open with its warning and focus, OK stores into the window, Cancel after
// a reset changes nothing.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/OeSettingsDlg.h"
#include "platform/ui/MessageBox.h"
#include "tests/FrontEnd/Zari/level1/core/L1Fakes.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// These tests run the order settings dialog without a modal loop. The frame's command handler
// passes the dialog to the fixture's RunModal, which calls the test's own drive function; that
// function shows the dialog, works its controls by numeric id and returns its result. Only then
// does OnCommand return, so the checks after it see what the window's settings hold. The id lookup
// takes the first match, and gives null when no widget has the id or the match is not a W.
template <class W = QWidget>
W* Ctrl(QWidget* root, int id)
{
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->property("ctrlId").toInt() == id)
            return qobject_cast<W*>(w);
    return nullptr;
}

struct OeSettingsFixture : ::testing::Test {
    // The frame gets raw pointers to these three fakes, so they are declared before it and
    // destroyed after it.
    l1test::FakeContext ctx;
    l1test::FakeHost app;
    l1test::FakeGate gate;
    std::vector<std::string> boxes;
    MessageBoxHook previous;
    std::unique_ptr<CLevelOneFrame> frame;
    // Set this before sending the command: calling an empty std::function throws
    // std::bad_function_call.
    std::function<int(QDialog*)> drive;

    void SetUp() override
    {
        // The hook records each text and answers IDOK at once, so a warning can't block the test
        // waiting for a click.
        previous = SetMessageBoxHook([this](const MessageBoxRequest& r) {
            boxes.push_back(r.text);
            return IDOK;
        });
        CL1FrameServices s;
        s.Gate = &gate;
        s.Context = &ctx;
        s.App = &app;
        s.MarketCode = 'L';
        s.AccountNames = [] { return std::vector<std::string>{"ACC1", "ACC2"}; };
        s.DestinationNames = [] { return std::vector<std::string>{"NSDQ", "ARCA"}; };
        // Capturing this means drive is looked up at call time, so a test can assign it after
        // SetUp has built the frame.
        s.RunModal = [this](QDialog* d) { return drive(d); };
        s.GlobalDefaults.QtyToOpen = 500;
        s.GlobalDefaults.QtyToClose = 50;
        s.GlobalDefaults.FlatPrice = "Flat";
        s.GlobalDefaults.BuyPrice = "(Ask)";
        s.GlobalDefaults.SellPrice = "(Bid)";
        frame = std::make_unique<CLevelOneFrame>(s, nullptr);
        frame->show();
    }
    void TearDown() override { SetMessageBoxHook(previous); }
};

TEST_F(OeSettingsFixture, ChecksThenStoresIntoTheWindow)
{
    frame->Settings().Defaults.QtyToClose = 0;
    drive = [this](QDialog* d) {
        d->show();
        auto* dlg = static_cast<COeSettingsDlg*>(d);
        auto* ok = Ctrl<QPushButton>(d, 1);
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible()) << "a fixed close quantity of 0 keeps the dialog open";
        EXPECT_EQ(boxes.size(), 1u);
        auto* close = Ctrl<QLineEdit>(d, 1246);
        // focusWidget gives the dialog's own focus child, even if the window is not active.
        EXPECT_EQ(d->focusWidget(), close) << "the focus goes to the failing field";
        close->clear();
        QTest::keyClicks(close, "300");
        auto* buy = Ctrl<QComboBox>(d, 501);
        buy->setEditText("(Bid) + .05");
        auto* stop = Ctrl<QComboBox>(d, 1258);
        EXPECT_TRUE(stop->isEnabled());
        EXPECT_EQ(stop->count(), 1) << "market code L lists no STP";
        Ctrl<QComboBox>(d, 1162)->setEditText("ARCA");
        tvltest::SaveScreenshot(d, "level1_order_settings");
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        (void)dlg;
        return d->result();
    };
    frame->OnCommand(32920);
    const CL1OrderOptions& o = frame->Settings().Defaults;
    // The typed 300 is stored negated, as -300.
    EXPECT_EQ(o.QtyToClose, -300);
    // The one text "(Bid) + .05" is split into a base price and an increment of 0.05.
    EXPECT_EQ(o.BuyPrice, "(Bid)");
    EXPECT_DOUBLE_EQ(o.BuyInc, 0.05);
    EXPECT_EQ(o.DefDest, "ARCA");
}

TEST_F(OeSettingsFixture, ResetThenCancelChangesNothing)
{
    // 700 differs from the global 500, so a reset that leaked past Cancel would show.
    frame->Settings().Defaults.QtyToOpen = 700;
    drive = [](QDialog* d) {
        d->show();
        QTest::mouseClick(Ctrl<QPushButton>(d, 1278), Qt::LeftButton);
        EXPECT_EQ(Ctrl<QLineEdit>(d, 1243)->text(), "500") << "the global defaults";
        QTest::mouseClick(Ctrl<QPushButton>(d, 2), Qt::LeftButton);
        return d->result();
    };
    frame->OnCommand(32920);
    EXPECT_EQ(frame->Settings().Defaults.QtyToOpen, 700);
}

} // namespace
