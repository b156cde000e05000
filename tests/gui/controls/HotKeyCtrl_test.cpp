// The key-capture control driven with QTest keys: keys with modifiers, Esc and Space captured with
// only the modifiers they keep, Tab captured only when asked, clearing with Backspace.
#include "gui/controls/HotKeyCtrl.h"
#include "platform/ui/VirtualKeys.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The tests send keys to the capture control and read back the key code and modifier bits it
// holds. The fixture's dialog gives Esc something to close and its line edit gives Tab somewhere
// to go, so a key that is not captured would show. One control serves a whole test, each captured
// key replacing the one before.
struct Fixture {
    QDialog dialog;
    CHotKeyCtrl* ctrl = new CHotKeyCtrl;
    QLineEdit* next = new QLineEdit;
    Fixture()
    {
        auto* l = new QVBoxLayout(&dialog);
        l->addWidget(ctrl);
        l->addWidget(next);
        dialog.show();
        ctrl->setFocus();
        QApplication::setActiveWindow(&dialog);
    }
};

TEST(HotKeyCtrl, CapturesKeysWithTheirModifiers)
{
    Fixture f;
    // The bits expected can be fewer than the modifiers sent: Esc with Shift and Alt keeps only
    // Shift. Keypad 5 has a code of its own, 0x65 and not '5' (0x35), and the keypad flag adds no
    // bit.
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int vk;
        unsigned bits;
    } cases[] = {
        {Qt::Key_F3, Qt::NoModifier, 0x72, 0},
        {Qt::Key_X, Qt::AltModifier, 'X', HOTKEYF_ALT},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, 'A', HOTKEYF_CONTROL | HOTKEYF_SHIFT},
        {Qt::Key_Escape, Qt::NoModifier, 0x1B, 0},
        {Qt::Key_Escape, Qt::ShiftModifier | Qt::AltModifier, 0x1B, HOTKEYF_SHIFT},
        {Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier, 0x20, HOTKEYF_CONTROL},
        {Qt::Key_5, Qt::KeypadModifier, 0x65, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vk);
        QTest::keyClick(f.ctrl, c.key, c.mods);
        EXPECT_EQ(f.ctrl->GetKey(), c.vk);
        EXPECT_EQ(f.ctrl->GetModifiers(), c.bits);
    }
    EXPECT_TRUE(f.dialog.isVisible()); // Esc did not close the dialog
    QTest::keyClick(f.ctrl, Qt::Key_Backspace);
    EXPECT_EQ(f.ctrl->GetKey(), 0);
    EXPECT_EQ(f.ctrl->GetModifiers(), 0u);
}

TEST(HotKeyCtrl, TabMovesOnUnlessCaptured)
{
    Fixture f;
    f.ctrl->SetHotKey('Q', HOTKEYF_ALT);
    // An uncaptured Tab must leave the stored key alone; once captured, it replaces Q and drops
    // the Alt bit too.
    QTest::keyClick(f.ctrl, Qt::Key_Tab);
    EXPECT_EQ(f.ctrl->GetKey(), 'Q');
    f.ctrl->SetCaptureTab(true);
    QTest::keyClick(f.ctrl, Qt::Key_Tab);
    EXPECT_EQ(f.ctrl->GetKey(), 0x09);
    EXPECT_EQ(f.ctrl->GetModifiers(), 0u);
}

} // namespace
