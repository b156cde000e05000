// The shared combo's list helpers: multi-destination list names added once, a recent value moved
// to the top, and a list widened over its entries without being built for it.
#include "gui/controls/ComboFit.h"
#include "gui/controls/EditCombos.h"
#include "gui/skin/ComboPopups.h"

#include <QAbstractItemView>
#include <QTest>
#include <gtest/gtest.h>

namespace {
QStringList Items(const QComboBox& c)
{
    QStringList l;
    for (int i = 0; i < c.count(); ++i)
        l << c.itemText(i);
    return l;
}
} // namespace

TEST(ComboLists, MultiListNamesAreAddedOnceAndExactly)
{
    CTvlCombo combo;
    combo.addItem("[Fast]");
    combo.AddMultiListNames({"[Arca]", "[Fast]", "[fast]"});
    EXPECT_EQ(Items(combo), (QStringList{"[Fast]", "[Arca]", "[fast]"}));
}

TEST(ComboLists, PutTextFirstKeepsOneCopyOnTopAndSelectsIt)
{
    CTvlCombo combo;
    combo.addItems({"A", "B", "C"});
    combo.PutTextFirst("C");
    EXPECT_EQ(Items(combo), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(combo.currentIndex(), 0);
    combo.PutTextFirst("D");
    EXPECT_EQ(Items(combo), (QStringList{"D", "C", "A", "B"}));
    combo.setCurrentIndex(2);
    combo.PutTextFirst("");
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.currentIndex(), 2);
}

// Widening a list that is not built does not build it (a styled pop-up window most boxes never
// open): the list is widened over every entry it was given when it is first opened, and once built
// it is widened at once.
TEST(ComboLists, AListIsWidenedOverItsEntriesWhenFirstOpenedNotBuiltForIt)
{
    QWidget window;
    auto* box = new QComboBox(&window);
    const QString wide = QStringLiteral("A DESTINATION NAME MUCH WIDER THAN ITS BOX");
    box->addItems({wide, QStringLiteral("B")});
    tvlgui::WidenListToEntries(box);
    box->clear();
    box->addItems({QStringLiteral("C"), QStringLiteral("D")});  // the list never narrows
    tvlgui::WidenListToEntries(box);
    EXPECT_FALSE(tvlgui::HasPopupList(box));
    window.resize(200, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(tvlgui::HasPopupList(box)) << "shown, not opened";
    box->showPopup();
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->isVisible(); }));
    const int needed = list->fontMetrics().horizontalAdvance(wide);
    EXPECT_GE(list->minimumWidth(), needed);
    EXPECT_GE(list->width(), needed) << "the open list shows the widest entry it was given whole";
    box->hidePopup();
    const QString wider = wide + wide;
    box->addItem(wider);
    tvlgui::WidenListToEntries(box);
    EXPECT_GE(list->minimumWidth(), list->fontMetrics().horizontalAdvance(wider));
}
