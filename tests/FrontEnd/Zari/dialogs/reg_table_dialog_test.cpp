// The subscription tables window: the tree as its filler gives it, the expand-or-collapse button's
// turns, a refresh, a resize carrying the controls along, Enter kept and Escape destroying it.
#include "DialogFixture.h"

#include "FrontEnd/Zari/dialogs/RegTableDlg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace tvl::dialogs;

namespace {

using RegTableDialog = tvltest::DialogFixture;

std::vector<RegTreeNode> Tree(int fills)
{
    return {{"Sockets", {}},
            {"Frames", {{"IBM@E", {{"QuoteMsg", {{"Price Ladder", {}}}}}}, {"MSFT@E", {}}}},
            {"Spreads", {}},
            {"ActiveX", {}},
            {"QCS", {{"fill " + std::to_string(fills), {}}}}};
}

TEST_F(RegTableDialog, ShowsTheTreeTogglesRefreshesAndFollowsAResize)
{
    int fills = 0;
    QPointer<CRegistrationTableDlg> dlg = new CRegistrationTableDlg(nullptr, [&] { return Tree(++fills); },
                                                                    {"10 quotes/s", "20 quotes/s", "40 symbols", "3 (+ 0) symbols"});
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    auto* tree = FindCtrlAs<QTreeWidget>(dlg, 1000);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "Frames");
    EXPECT_EQ(tree->topLevelItem(1)->child(0)->child(0)->child(0)->text(0), "Price Ladder");
    EXPECT_EQ(FindCtrlAs<QLabel>(dlg, 2318)->text(), "10 quotes/s");
    EXPECT_EQ(FindCtrlAs<QLabel>(dlg, 2323)->text(), "3 (+ 0) symbols");
    Shot(dlg, "registration_table");

    // First press collapses (the button then offers to expand), the second expands again.
    auto* toggle = FindCtrlAs<QPushButton>(dlg, 1016);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(toggle->text().toStdString(), LoadResString(3694));
    EXPECT_FALSE(tree->topLevelItem(1)->isExpanded());
    EXPECT_FALSE(tree->topLevelItem(1)->child(0)->isExpanded());
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(toggle->text().toStdString(), LoadResString(3695));
    EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
    EXPECT_TRUE(tree->topLevelItem(1)->child(0)->isExpanded());

    // A refresh builds the tree again; the counters stay as they were.
    QTest::mouseClick(FindCtrlAs<QPushButton>(dlg, 1017), Qt::LeftButton);
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(tree->topLevelItem(4)->child(0)->text(0), "fill 2");

    // Widening by 100: the tree widens by 100, buttons and counters move right by 50.
    const QRect treeBefore = tree->geometry();
    const QRect counterBefore = FindCtrl(dlg, 2321)->geometry();
    const QRect closeBefore = FindCtrl(dlg, 1014)->geometry();
    dlg->resize(dlg->width() + 100, dlg->height() + 30);
    EXPECT_EQ(tree->geometry(), treeBefore.adjusted(0, 0, 100, 30));
    EXPECT_EQ(FindCtrl(dlg, 2321)->geometry(), counterBefore.translated(50, 30));
    EXPECT_EQ(FindCtrl(dlg, 1014)->geometry(), closeBefore.translated(50, 30));

    // Enter keeps it open; Escape destroys it.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(dlg && dlg->isVisible());
    QTest::keyClick(dlg, Qt::Key_Escape);
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull()) << "Escape did not destroy the window";
}

} // namespace
