// The general page driven through its controls: quantities by unit, the refused percentage, the
// increment entry, the stop combos following price defaults, and the defaults button.
#include "FrontEnd/Zari/oesettings/ui/GenOesPage.h"
#include "gui/controls/PriceSpinCombo.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/oesettings/ui/UiFixture.h"
#include "tests/support/Screenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Drives a real page without the sheet around it: settings are changed first, Open loads and shows
// them, the test works the controls, and OnKillActive checks the entries and moves them into the
// model. The page is constructed before SetUp runs, so values are given to it only in Open or in
// the test body.
class GenOesPageTest : public hkui::UiTest {
protected:
    void Open()
    {
        // The stop entries are chosen before the values are prepared and the controls filled,
        // since they decide what the stop combos list.
        page.Model().SetStopEntries(1, true);
        page.PrepareValues(settings);
        page.OnInitDialog();
        page.show();
        page.OnUpdateControls();
    }
    template <class W>
    W* Ctrl(int id)
    {
        W* w = FindCtrlAs<W>(&page, id);
        // A missing control is reported with its id, as a null pointer alone would not tell which
        // one it was.
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    CGenOesPage page;
};

TEST_F(GenOesPageTest, QuantityToCloseInPercentIsRefusedAbove100)
{
    // A positive 30 shows as "30" with the first unit, the percentage. 150 is then refused with
    // one box, and 100 is the highest value that passes.
    settings.QtyToClose = 30;
    Open();
    EXPECT_EQ(Ctrl<QLineEdit>(1246)->text(), "30");
    EXPECT_EQ(Ctrl<QComboBox>(1254)->currentIndex(), 0);
    Ctrl<QLineEdit>(1246)->setText("150");
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(BoxesWith(2827), 1);
    EXPECT_EQ(boxes.Boxes().back().caption, LoadResString(4532));
    Ctrl<QLineEdit>(1246)->setText("100");
    EXPECT_TRUE(page.OnKillActive());
    tvltest::SaveScreenshot(&page, "gen_oes_page");
}

TEST_F(GenOesPageTest, IncrementEntryAndTypedZero)
{
    Open();
    auto* inc = Ctrl<QComboBox>(1245);
    EXPECT_EQ(inc->currentText().toStdString(), LoadResString(2819));
    // The entry text stands for -1 and must come back as -1, not be read as a number.
    EXPECT_TRUE(page.OnKillActive());
    EXPECT_EQ(page.Model().QtyToInc, -1);
    inc->setEditText("0");
    EXPECT_FALSE(page.OnKillActive());
    EXPECT_EQ(BoxesWith(2829), 1);
}

TEST_F(GenOesPageTest, StopCombosFollowPriceDefaults)
{
    // The price is emptied before Open because the page takes its values from the settings there.
    settings.BuyPricePre = "";
    Open();
    auto* priceDef = Ctrl<QCheckBox>(1255);
    auto* buyStop = Ctrl<QComboBox>(1258);
    auto* preStop = Ctrl<QComboBox>(1268);
    EXPECT_TRUE(buyStop->isEnabled()); // "(Ask)" is relative
    EXPECT_FALSE(preStop->isEnabled()); // an empty pre-market price
    priceDef->setChecked(false);
    // Enabling is worked out in OnUpdateControls, so the test calls it after changing the box.
    page.OnUpdateControls();
    EXPECT_FALSE(buyStop->isEnabled());
    EXPECT_FALSE(Ctrl<CPriceSpinCombo>(501)->isEnabled());
    EXPECT_FALSE(Ctrl<QCheckBox>(1253)->isEnabled());
    priceDef->setChecked(true);
    page.OnUpdateControls();
    EXPECT_TRUE(buyStop->isEnabled());
}

TEST_F(GenOesPageTest, StoredStopKeepsItsMeaningAtMarketCode76)
{
    settings.BuyStp = 2;  // the server stop
    settings.SellStp = 1; // a plain stop, not listed at code 76
    // Open is not used here, as it would set up the entries for code 1 instead of 76.
    page.Model().SetStopEntries(76, true);
    page.PrepareValues(settings);
    page.OnInitDialog();
    auto* buyStop = Ctrl<QComboBox>(1258);
    EXPECT_EQ(buyStop->count(), 2);
    EXPECT_EQ(buyStop->currentText().toStdString(), LoadResString(2824));
    EXPECT_TRUE(page.OnKillActive());
    EXPECT_EQ(page.Model().StopCode[0], 2);
    // The plain stop cannot be shown in this list, yet leaving the page must keep its code 1 and
    // not replace it with a listed one.
    EXPECT_EQ(page.Model().StopCode[1], 1);
}

TEST_F(GenOesPageTest, DefaultsButton)
{
    settings.QtyToOpen = 300;
    Open();
    QTest::mouseClick(Ctrl<QWidget>(1278), Qt::LeftButton);
    EXPECT_EQ(Ctrl<QLineEdit>(1243)->text(), "1000");
    EXPECT_EQ(Ctrl<QComboBox>(1245)->currentText(), "1000");
    EXPECT_EQ(Ctrl<CPriceSpinCombo>(501)->GetCombo()->currentText().toStdString(), LoadResString(2704));
    // The button fills the controls; the increment in the model, -1 until now, is checked after
    // the page is left.
    EXPECT_TRUE(page.OnKillActive());
    EXPECT_EQ(page.Model().QtyToInc, 1000);
}

TEST_F(GenOesPageTest, AccountByPositionSelectsTheFirstChoice)
{
    Open();
    auto* choice = Ctrl<QComboBox>(1277);
    EXPECT_FALSE(choice->isEnabled());
    // The tick enables the choice at once and selects the first entry, with no call to
    // OnUpdateControls.
    Ctrl<QCheckBox>(1276)->setChecked(true);
    EXPECT_TRUE(choice->isEnabled());
    EXPECT_EQ(choice->currentIndex(), 0);
}

} // namespace
