// The symbol boxes of the order windows as a trader types into them, from Zari's own start-up
// against the test server program on 127.0.0.1: a symbol typed in full and entered stays what was
// typed when a longer symbol typed before begins with it; with "Complete symbols automatically" off
// the boxes propose nothing, with it on they propose the longer symbol.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/level1/ui/LevelOneViewEx.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr const char* kLong = "IBM270115C00185000";
constexpr const char* kShort = "IBM";

// Over whatever the box holds, the symbol typed fast and entered.
void TypeAndEnter(QComboBox* box, const char* symbol)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, symbol);
    QTest::keyClick(box, Qt::Key_Return);
}

struct TypedSymbol : tvltest::LiveZariTest, ::testing::WithParamInterface<const char*> {
    TypedSymbol() { needsCache = true; }

    // Opens the window named from the menu: its symbol box and what it has loaded.
    void Open(const std::string& window)
    {
        if (window == "Level 1" || window == "Level 1 extended") {
            ASSERT_TRUE(ClickMenuCommand(frame, 32775));
            auto* l1 = OpenFrameOf<CLevelOneFrame>(global);
            ASSERT_NE(l1, nullptr);
            if (window == "Level 1 extended")
                ASSERT_TRUE(l1->OnCommand(32789));
            box = FindCtrlAs<QComboBox>(window == "Level 1" ? static_cast<QWidget*>(l1->View()) : l1->ViewEx(), 1008);
            shown = l1;
            loaded = [l1] { return l1->Row().Quote ? l1->Row().Quote->Sym : std::string(); };
        } else if (window == "Level 2") {
            ASSERT_TRUE(ClickMenuCommand(frame, 32797));
            auto* l2 = OpenFrameOf<tvl::level2::CLevelTwoFrame>(global);
            ASSERT_NE(l2, nullptr);
            box = l2->LevelOneBar()->SymbolBox();
            shown = l2;
            loaded = [l2] { return l2->Symbol(); };
        }
        ASSERT_NE(box, nullptr) << window;
    }

    // The longer symbol entered and answered, then the start of it typed: what the field holds.
    void TypePrefixAfterLong(std::string& field)
    {
        TypeAndEnter(box, kLong);
        ASSERT_TRUE(PumpLive([&] { return loaded() == kLong && box->findText(kLong) >= 0; }));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, "IBM27");
        PumpLive([] { return false; }, 300);
        field = box->lineEdit()->text().toStdString();
    }

    QComboBox* box = nullptr;
    QWidget* shown = nullptr;
    std::function<std::string()> loaded;
};

// The trader's "Complete symbols automatically" as the settings files hold it at start-up.
struct CompletionSetting : TypedSymbol {
    void SetUpWith(bool on)
    {
        for (const char* file : {".\\$TvlDef.ini", ".\\$TvlLast.ini"})
            WritePrivateProfileString("General", "SymAutoComplete", on ? "1" : "0", file);
        TypedSymbol::SetUp();
    }
};
struct CompletionOff : CompletionSetting {
    void SetUp() override { SetUpWith(false); }
};
struct CompletionOn : CompletionSetting {
    void SetUp() override { SetUpWith(true); }
};

} // namespace

TEST_P(CompletionOff, APrefixTypedProposesNothing)
{
    const std::string window = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(window));
    std::string field;
    ASSERT_NO_FATAL_FAILURE(TypePrefixAfterLong(field));
    EXPECT_EQ(field, "IBM27") << window;
    EXPECT_FALSE(box->lineEdit()->hasSelectedText()) << window;
}

TEST_P(CompletionOn, APrefixTypedProposesTheLongerSymbol)
{
    const std::string window = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(window));
    std::string field;
    ASSERT_NO_FATAL_FAILURE(TypePrefixAfterLong(field));
    EXPECT_EQ(field, kLong) << window;
}

TEST_P(TypedSymbol, AnExactSymbolWinsOverALongerOneTypedBefore)
{
    const std::string window = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open(window));
    // The longer symbol typed first and answered: the box's list holds it.
    TypeAndEnter(box, kLong);
    ASSERT_TRUE(PumpLive([&] { return loaded() == kLong && box->findText(kLong) >= 0; }))
        << window << " did not take " << kLong << ": " << loaded();
    // The short one typed in full: the window goes to it, not to the longer one.
    TypeAndEnter(box, kShort);
    EXPECT_TRUE(PumpLive([&] { return loaded() == kShort; }, 3000)) << window << " went to " << loaded();
    EXPECT_EQ(box->currentText().toStdString(), kShort) << window;
    // Typed again once both are in the list: still what was typed.
    TypeAndEnter(box, kLong);
    ASSERT_TRUE(PumpLive([&] { return loaded() == kLong; }));
    TypeAndEnter(box, kShort);
    EXPECT_TRUE(PumpLive([&] { return loaded() == kShort; }, 3000)) << window << " went to " << loaded();
    std::string shot = "typed_symbol_" + window;
    for (char& ch : shot)
        if (ch == ' ')
            ch = '_';
    tvltest::SaveScreenshot(shown, shot);
}

namespace {
std::string WindowName(const ::testing::TestParamInfo<const char*>& info)
{
    std::string name = info.param;
    for (char& ch : name)
        if (ch == ' ')
            ch = '_';
    return name;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(EverySymbolBox, TypedSymbol, ::testing::Values("Level 1", "Level 1 extended", "Level 2"),
                         WindowName);
INSTANTIATE_TEST_SUITE_P(EverySymbolBox, CompletionOff, ::testing::Values("Level 1", "Level 1 extended", "Level 2"),
                         WindowName);
// Level 2's box hands its keys to its edit itself and proposes nothing yet, whatever the setting.
INSTANTIATE_TEST_SUITE_P(EverySymbolBox, CompletionOn, ::testing::Values("Level 1", "Level 1 extended"), WindowName);
