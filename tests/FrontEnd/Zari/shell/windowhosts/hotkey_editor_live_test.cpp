// The hotkey editor as a trader meets it in Zari's own session against the test server program on
// 127.0.0.1: the hotkeys page names its mode and override boxes; the add dialog's order-type box and
// stop price box carry their own captions through the order types; a price keyword takes its offset
// from the arrows; the new hotkey sends from a Level 2 window after OK, on the wire.
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeyDialogs.h"
#include "FrontEnd/Zari/oesettings/ui/HotkeysPage.h"
#include "FrontEnd/Zari/oesettings/ui/OeSettingsSheet.h"
#include "gui/controls/PriceSpinCombo.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/live/SheetPage.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using tvltest::PumpLive;

struct HotkeyEditorLive : tvltest::LiveZariTest {
    void SetUp() override
    {
        server.orderLog = (dir.path() / "orders.log").string();
        UseStationHotKeys(hk::EncodeHotKeyText("* editor\n24=1~25=0~1=11003~2=118~3=0~4=18~5=0~13=3~14=0~9=0~21=Reserve~\n"));
        needsCache = true;
        LiveZariTest::SetUp();
        answers.SetDefault(IDYES);
    }
};

// The caption standing left of a control in the dialog's grid (its text, or the shown label's text
// when the caption holds several labels).
std::string CaptionOf(QWidget* dlg, QWidget* control)
{
    auto* grid = dlg->findChild<QGridLayout*>();
    if (!grid)
        return "<no grid>";
    int at = grid->indexOf(control);
    if (at < 0 && control->parentWidget())
        at = grid->indexOf(control->parentWidget());
    if (at < 0)
        return "<not in the grid>";
    int row = 0, col = 0, rs = 0, cs = 0;
    grid->getItemPosition(at, &row, &col, &rs, &cs);
    QLayoutItem* item = grid->itemAtPosition(row, col - 1);
    QWidget* w = item ? item->widget() : nullptr;
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().toStdString();
    if (w)
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible())
                return l->text().toStdString();
    return "<none>";
}

} // namespace

TEST_F(HotkeyEditorLive, TheEditorsBoxesSayWhatTheyHoldAndANewHotkeySends)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);

    tvltest::RunModalCommand<COeSettingsSheet>(frame, 32807, [&](COeSettingsSheet& sheet) {
        CHotkeysPage* page = tvltest::ShowSheetPage<CHotkeysPage>(sheet, "Hotkey");
        ASSERT_NE(page, nullptr) << "no hotkeys page in the sheet's tree";
        // The mode and override boxes have their captions; the override offers the three keys.
        auto* mode = FindCtrlAs<QComboBox>(page, 1418);
        auto* override = FindCtrlAs<QComboBox>(page, 1420);
        ASSERT_TRUE(mode && override);
        bool modeLabel = false, overrideLabel = false;
        for (QLabel* l : page->findChildren<QLabel*>()) {
            modeLabel = modeLabel || (l->text() == "Hotkey mode:" && l->isVisible() && l->x() < mode->x());
            overrideLabel = overrideLabel || (l->text() == "Override key:" && l->isVisible() && l->x() < override->x());
        }
        EXPECT_TRUE(modeLabel) << "the mode box has no caption";
        EXPECT_TRUE(overrideLabel) << "the override box has no caption";
        QStringList keys;
        for (int i = 0; i < override->count(); ++i)
            keys << override->itemText(i);
        EXPECT_EQ(keys, QStringList({"Ctrl", "Shift", "Alt"}));
        EXPECT_EQ(mode->currentText(), "Load") << "mode 2: a hotkey's own key loads, the override sends";
        tvltest::SaveScreenshot(&sheet, "hotkey_editor_page");

        bool added = false;
        tvltest::WhenUp([] { return QApplication::activeModalWidget(); }, [&](QWidget* w) {
            auto* dlg = qobject_cast<CAddEditHotkeyDlg*>(w);
            ASSERT_NE(dlg, nullptr) << w->metaObject()->className();
            (void)QTest::qWaitForWindowExposed(dlg);
            auto* type = FindCtrlAs<QComboBox>(dlg, 1282);
            auto* limit = FindCtrlAs<CPriceSpinCombo>(dlg, 1178);
            auto* stop = FindCtrlAs<CPriceSpinCombo>(dlg, 502);
            ASSERT_TRUE(type && limit && stop);
            QLineEdit* limitEdit = limit->GetCombo()->lineEdit();
            EXPECT_EQ(CaptionOf(dlg, type), "Order Type");
            EXPECT_EQ(CaptionOf(dlg, stop), "Stop Price");
            EXPECT_EQ(CaptionOf(dlg, limit), "Limit Price");

            // A limit price with digits offers the order types; each stop type names the stop box.
            limitEdit->setFocus();
            limitEdit->selectAll();
            QTest::keyClicks(limitEdit, "25.10");
            type->setCurrentIndex(type->findText("STP LMT"));
            emit type->activated(type->currentIndex());
            EXPECT_TRUE(stop->isEnabled());
            EXPECT_EQ(CaptionOf(dlg, stop), "Stop Price");
            if (const int trail = type->findText("T-STP"); trail >= 0) {
                type->setCurrentIndex(trail);
                emit type->activated(trail);
                EXPECT_EQ(CaptionOf(dlg, stop), "Trail Amount");
                tvltest::SaveScreenshot(dlg, "hotkey_editor_trailing");
            }
            // The pegged keyword: the stop box holds the peg's offset.
            limitEdit->setFocus();
            QTest::keyClick(limitEdit, Qt::Key_P);
            EXPECT_EQ(limitEdit->text(), "PEG");
            EXPECT_EQ(CaptionOf(dlg, limit), "Peg Price");
            EXPECT_EQ(CaptionOf(dlg, stop), "Peg Offset");
            tvltest::SaveScreenshot(dlg, "hotkey_editor_pegged");

            // Price keywords are typed by their letter and take their offset from the arrows.
            QTest::keyClick(limitEdit, Qt::Key_B);
            EXPECT_EQ(limitEdit->text(), "(Bid)");
            QTest::keyClick(limitEdit, Qt::Key_Down);
            QTest::keyClick(limitEdit, Qt::Key_Down);
            EXPECT_EQ(limitEdit->text(), "(Bid) - .02");
            EXPECT_EQ(CaptionOf(dlg, stop), "Stop Price");
            tvltest::TypeInto(FindCtrl(dlg, 1529), "100");
            QWidget* key = FindCtrl(dlg, 1377);
            key->setFocus();
            QTest::keyClick(key, Qt::Key_F5);
            tvltest::SaveScreenshot(dlg, "hotkey_editor_filled");
            const int before = page->ListCtrl()->topLevelItemCount();
            QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, IDOK), Qt::LeftButton);
            added = page->ListCtrl()->topLevelItemCount() == before + 1;
            dlg->reject();
        });
        QTest::mouseClick(FindCtrlAs<QPushButton>(page, 1090), Qt::LeftButton);
        EXPECT_TRUE(added) << "the add dialog added no row; last box: " << answers.LastText();
        answers.SetDefault(IDNO);
        QTest::mouseClick(FindCtrlAs<QPushButton>(&sheet, IDOK), Qt::LeftButton);
    });
    answers.SetDefault(IDYES);

    const CHotKeyRow* row = nullptr;
    for (const auto& r : global.HotKeyTable().Rows())
        if (r && r->VirtualKey == 116)
            row = r.get();
    ASSERT_NE(row, nullptr) << "no F5 row in the table after OK";
    EXPECT_EQ(row->LimitBase, "(Bid)");
    EXPECT_NEAR(row->LimitOffset, -0.02, 1e-9);

    // Ctrl (the override) with F5 sends the row's order from the Level 2 window.
    const std::size_t start = tvltest::LoggedOrders(server.orderLog).size();
    l2->activateWindow();
    QWidget* qty = FindCtrl(l2, 1307);
    qty->setFocus();
    QTest::keyClick(qty, Qt::Key_F5, Qt::ControlModifier);
    ASSERT_TRUE(PumpLive([&] { return tvltest::LoggedOrders(server.orderLog).size() > start; }))
        << "Ctrl+F5 sent nothing; last box: " << answers.LastText();
    const std::string sent = tvltest::LoggedOrders(server.orderLog).back();
    EXPECT_NE(sent.find("MSFT"), std::string::npos) << sent;
    EXPECT_NE(sent.find("~60=100~"), std::string::npos) << sent;
    tvltest::SaveScreenshot(l2, "hotkey_editor_sent");
}
