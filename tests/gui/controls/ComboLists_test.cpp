// The shared combo's list helpers: multi-destination list names added once, and a recent value
// moved to the top.
#include "gui/controls/EditCombos.h"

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
