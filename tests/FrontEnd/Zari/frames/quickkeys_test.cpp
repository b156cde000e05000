// Quick keys of an order-entry window, driven by Qt key events.
#include "FrameFixture.h"

#include "FrontEnd/Zari/frames/QuickKeys.h"
#include "gui/controls/PriceEdit.h"
#include "platform/ui/ResourceText.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

using namespace tvltest;
using tvl::frames::CQuickKeys;
using tvl::frames::QuickKeyContext;

namespace {
// Puts the quantity, price and destination controls of one order-entry window in front of a
// CQuickKeys. Keys go straight to HandleQuickKey, so focus and Qt's event dispatch play no part,
// and results are read back from the controls. The line edit and combo box are Qt children of the
// window, which deletes them.
struct QuickKeysTest : FrameFixture {
    TestFrame* window = nullptr;
    QLineEdit* qty = nullptr;
    CPriceEdit* price = nullptr;
    QComboBox* dest = nullptr;
    CQuickKeys keys;

    void SetUp() override
    {
        window = &Open("oe", 101);
        qty = new QLineEdit(window);
        price = new CPriceEdit(window);
        dest = new QComboBox(window);
        // The entries carry the names of the map loaded next, so a letter has something to select:
        // B maps to BATS.
        dest->addItems({"ARCA", "BATS", "NSDQ"});
        keys.LoadDestMap("A_ARCA,B_BATS,N_NSDQ");
        keys.m_Halve = [](int q, bool) { return q / 2; };
        // The result is dropped on purpose: what opening the window logged must not be counted
        // among a test's own entries.
        Take();
    }

    // Returns whether the key was taken. The event lives only for this call and has no native scan
    // code, so NumLock is decided as for a synthesized key. A negative position is a short one.
    bool Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool autoRepeat = false, int position = 0)
    {
        QKeyEvent e(QEvent::KeyPress, key, mods, QString(), autoRepeat);
        QuickKeyContext ctx;
        ctx.Key = &e;
        ctx.Quantity = qty;
        ctx.Price = price;
        ctx.Window = window;
        ctx.ShortcutCombo = dest;
        ctx.Position = position;
        return keys.HandleQuickKey(ctx);
    }
};
} // namespace

TEST_F(QuickKeysTest, DigitsGivePresetQuantitiesByScheme)
{
    struct Case {
        int units;
        bool shiftThousands;
        int key;
        Qt::KeyboardModifiers mods;
        const char* qty;
    } cases[] = {
        {0, true, Qt::Key_PageDown, Qt::ShiftModifier | Qt::KeypadModifier, "3000"}, // Shift + keypad 3
        {0, true, Qt::Key_3, Qt::KeypadModifier, "300"},                             // keypad 3 alone
        {0, false, Qt::Key_0, Qt::NoModifier, "1000"},
        {1, false, Qt::Key_5, Qt::NoModifier, "5000"},
        {1, true, Qt::Key_5, Qt::ShiftModifier, "500"},
        {1, false, Qt::Key_5, Qt::ShiftModifier, "5000"},
        {2, true, Qt::Key_Insert, Qt::KeypadModifier, "10000"},
    };
    // The settings object is shared by all rows, so each row sets both fields. Clearing the text
    // keeps a key that does nothing from passing on the quantity of the row before.
    for (const auto& c : cases) {
        keys.m_Settings.QtyUnits = c.units;
        keys.m_Settings.ShiftThousands = c.shiftThousands;
        qty->clear();
        EXPECT_TRUE(Press(c.key, c.mods));
        EXPECT_EQ(qty->text().toStdString(), c.qty) << c.units << "/" << c.key;
    }
    // The navigation block's own Page Down is not a quantity.
    qty->setText("7");
    // The last row left ShiftThousands on and its Insert was accepted, so the missing keypad flag
    // alone turns this key down.
    EXPECT_FALSE(Press(Qt::Key_PageDown, Qt::ShiftModifier));
    EXPECT_EQ(qty->text(), "7");
}

TEST_F(QuickKeysTest, ExactQuantityTypedWithCtrl)
{
    keys.m_Settings.ExactQty = true;
    qty->setText("400");
    // Pressing Ctrl itself empties the field, which is why 400 was put there. The digits then
    // append as typed, "1", "12", "125", where presets would have replaced each other.
    Press(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(qty->text().isEmpty());
    for (int k : {Qt::Key_1, Qt::Key_2, Qt::Key_5})
        Press(k, Qt::ControlModifier);
    EXPECT_EQ(qty->text(), "125");
}

TEST_F(QuickKeysTest, PositionLettersPriceKeywordAndDestinations)
{
    EXPECT_TRUE(Press(Qt::Key_C, Qt::NoModifier, false, -300));
    EXPECT_EQ(qty->text(), "300");
    // The steps build on each other: H replaces the 300 with 300 / 2 = 150, and K then extends
    // that text to 1500.
    Press(Qt::Key_H, Qt::NoModifier, false, -300);
    EXPECT_EQ(qty->text(), "150");
    Press(Qt::Key_K);
    EXPECT_EQ(qty->text(), "1500");
    Press(Qt::Key_M);
    // M writes a resource text, so the expected value is loaded by its number and not spelled out.
    EXPECT_EQ(price->text().toStdString(), LoadResString(2879));
    Press(Qt::Key_B);
    EXPECT_EQ(dest->currentText(), "BATS");
    EXPECT_EQ(keys.NextQuickDestination("NSDQ"), "ARCA");
    EXPECT_EQ(keys.PrevQuickDestination("ARCA"), "NSDQ");
}

TEST_F(QuickKeysTest, EnterTransmitsOnceAndArrowsAskTheWindow)
{
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    Press(Qt::Key_Enter, Qt::KeypadModifier, true); // auto-repeat
    Press(Qt::Key_Return);                          // main Enter without EnterXmit
    Press(Qt::Key_Return, Qt::ControlModifier, true);
    // The whole log is compared, so four presses must leave exactly one entry. The last press
    // shows that Ctrl does not let a repeat through.
    EXPECT_EQ(Take(), Log{"oe:Transmit"});
    price->setText("10.00");
    EXPECT_FALSE(Press(Qt::Key_Up));
    EXPECT_EQ(price->text(), "10.00");
    window->m_bOrderEntry = true;
    EXPECT_TRUE(Press(Qt::Key_Up));
    // Only a change is checked, so the test does not depend on the size of a price step.
    EXPECT_NE(price->text(), "10.00");
}

// NumLock comes from the X11 key state where a keyboard sent the key; a synthesized key or another
// platform leaves the window's own flag to decide.
TEST(QuickKeysNumLock, ReadFromTheX11KeyStateOfARealKey)
{
    // Bit 0x10 is NumLock and 0x01 Shift, so 0x11 still reads as on. False and nullopt differ:
    // false is a known "off", while nullopt means the state can't be read, even when the bit is
    // set, as with scan code 0.
    const struct {
        bool x11;
        unsigned scan, mods;
        std::optional<bool> want;
    } cases[] = {
        {true, 89, 0x10, true},       // keypad key with NumLock
        {true, 89, 0x11, true},       // with Shift as well
        {true, 89, 0x00, false},      // NumLock off, nothing else held
        {true, 89, 0x01, false},      // Shift only
        {true, 0, 0x10, std::nullopt}, // synthesized
        {false, 89, 0x10, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tvl::frames::NumLockOfNativeModifiers(c.x11, c.scan, c.mods), c.want) << c.scan << "/" << c.mods;
}
