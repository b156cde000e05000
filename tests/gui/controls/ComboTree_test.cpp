// The tree combo box: items by path with missing levels made, data and text, selection by path,
// sorting, and the drop-down where a branch opens in place and only a leaf is picked.
#include "gui/controls/ComboTree.h"

#include "gui/skin/ComboPopups.h"
#include "gui/skin/StyleSheet.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(ComboTree, AddsByPathCreatingMissingLevelsAndSelectsByPath) {
    ComboTree box;
    QStandardItem* leaf = box.AddItem("US|CME|Gold");
    ASSERT_NE(leaf, nullptr);
    QStandardItem* cme = box.ItemOfPath("US|CME");
    ASSERT_NE(cme, nullptr) << "the missing levels were not made";
    EXPECT_EQ(box.AddItem("US|CME"), cme) << "an existing path made a second item";
    EXPECT_EQ(box.AddItem("US|CME|Gold"), leaf);
    EXPECT_EQ(box.Model()->rowCount(), 1);
    EXPECT_EQ(ComboTree::PathOf(leaf), "US|CME|Gold");
    EXPECT_TRUE(ComboTree::ItemHasChildren(cme));
    EXPECT_FALSE(ComboTree::ItemHasChildren(leaf));
    EXPECT_FALSE(ComboTree::ItemHasChildren(nullptr));

    // Empty paths and empty levels make nothing; a missing level finds nothing.
    for (const char* bad : {"", "|", "US||Gold", "US|CME|"}) {
        EXPECT_EQ(box.AddItem(bad), nullptr) << bad;
        EXPECT_EQ(box.ItemOfPath(bad), nullptr) << bad;
    }
    EXPECT_EQ(box.ItemOfPath("US|CBOT|Gold"), nullptr);
    EXPECT_EQ(box.ItemOfPath("US|CME|Gold|X"), nullptr);

    ComboTree::SetItemDataText(leaf, "GCZ6");
    EXPECT_EQ(ComboTree::GetItemDataText(leaf), "GCZ6");
    EXPECT_EQ(ComboTree::GetItemDataText(cme), "");
    ComboTree::SetItemText(leaf, "Gold Dec");
    EXPECT_EQ(ComboTree::GetItemText(leaf), "Gold Dec");
    EXPECT_EQ(box.ItemOfPath("US|CME|Gold Dec"), leaf) << "a renamed item is found by its new path";

    EXPECT_TRUE(box.SelectPath("US|CME|Gold Dec"));
    EXPECT_EQ(box.SelectedPath(), "US|CME|Gold Dec");
    EXPECT_EQ(box.ShownText().toStdString(), "US - CME - Gold Dec");
    EXPECT_FALSE(box.SelectPath("US|CME|Silver"));
    EXPECT_EQ(box.SelectedPath(), "US|CME|Gold Dec") << "a failed select dropped the selection";

    box.DeleteAllItems();
    EXPECT_EQ(box.Model()->rowCount(), 0);
    EXPECT_EQ(box.SelectedPath(), "");
    EXPECT_TRUE(box.ShownText().isEmpty());
}

TEST(ComboTree, SortsOneLevelByTextKeepingEqualTextsInOrder) {
    ComboTree box;
    for (const char* p : {"b", "B|x", "a|z", "a|y", "c"})
        box.AddItem(p);
    ComboTree::SetItemDataText(box.ItemOfPath("a|z"), "first z");
    box.SortChildren(nullptr);
    std::string top;
    for (int r = 0; r < box.Model()->rowCount(); ++r)
        top += box.Model()->item(r)->text().toStdString();
    EXPECT_EQ(top, "Babc") << "byte order puts capitals first";
    QStandardItem* a = box.ItemOfPath("a");
    EXPECT_EQ(a->child(0)->text(), "z") << "sorting the top level reordered a lower one";
    box.SortChildren(a);
    EXPECT_EQ(a->child(0)->text(), "y");
    EXPECT_EQ(ComboTree::GetItemDataText(box.ItemOfPath("a|z")), "first z") << "sorting lost an item's data";
}

TEST(ComboTree, ABranchOpensInPlaceAndOnlyALeafIsPicked) {
    ComboTree box;
    box.resize(260, 24);
    for (const char* p : {"US|CME|Gold", "US|CME|Silver", "US|CBOT|Corn", "EU|Eurex|Bund"})
        ComboTree::SetItemDataText(box.AddItem(p), std::string(p).substr(std::string(p).rfind('|') + 1));
    box.show();
    QSignalSpy picked(&box, &ComboTree::itemPicked);
    int filled = 0;
    box.beforePopup = [&] { ++filled; };

    QTest::mouseClick(&box, Qt::LeftButton);
    QTreeView* tree = box.Tree();
    ASSERT_TRUE(tree->isVisible()) << "the list did not open";
    EXPECT_EQ(filled, 1);

    // A click on a branch's row opens it and leaves the list open; Enter on a branch does the same.
    const QModelIndex us = box.ItemOfPath("US")->index();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(us).center());
    EXPECT_TRUE(tree->isExpanded(us));
    ASSERT_TRUE(tree->isVisible()) << "a branch closed the list";
    tree->setCurrentIndex(box.ItemOfPath("US|CME")->index());
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(tree->isExpanded(box.ItemOfPath("US|CME")->index()));
    ASSERT_TRUE(tree->isVisible());
    EXPECT_EQ(picked.count(), 0) << "a branch was picked";
    QApplication::processEvents();
    tvltest::SaveScreenshot(tree, "combo_tree_open_branch");

    // A click on a leaf picks it, closes the list and shows its path.
    const QModelIndex silver = box.ItemOfPath("US|CME|Silver")->index();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(silver).center());
    EXPECT_FALSE(tree->isVisible()) << "picking a leaf left the list open";
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toString(), "Silver");
    EXPECT_EQ(picked.at(0).at(1).toString(), "US|CME|Silver");
    EXPECT_EQ(box.ShownText(), "US - CME - Silver");

    // The list opens again on the picked item; Enter on a leaf picks it.
    QTest::mouseClick(&box, Qt::LeftButton);
    ASSERT_TRUE(tree->isVisible());
    EXPECT_EQ(tree->currentIndex(), silver);
    tree->setCurrentIndex(box.ItemOfPath("US|CME|Gold")->index());
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_FALSE(tree->isVisible());
    ASSERT_EQ(picked.count(), 2);
    EXPECT_EQ(box.SelectedPath(), "US|CME|Gold");
}

// The tree and the pop-up around it are built when the list is first opened. Until then a box
// shown in a window, plain or under the skin's sheet, holds neither, and is as large as a box with
// the tree's size policy (room for twelve characters and an icon); the list then opens with the
// branches opened and the item picked before, and the box keeps its size.
TEST(ComboTree, TheListIsBuiltAtItsFirstOpeningWithTheSizeAndStateGivenBefore) {
    for (const bool skinned : {false, true}) {
        SCOPED_TRACE(skinned ? "under the skin's sheet" : "plain");
        qApp->setStyleSheet(skinned ? TvlGrayStyleSheet() : QString());
        QWidget window;
        auto* lay = new QVBoxLayout(&window);
        auto* box = new ComboTree(&window);
        auto* like = new QComboBox(&window);  // Qt's own box with the tree's size policy
        like->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        like->setMinimumContentsLength(12);
        lay->addWidget(box);
        lay->addWidget(like);
        lay->addStretch();
        for (const char* p : {"US|CME|Gold", "US|CME|Silver", "US|CBOT|Corn", "EU|Eurex|Bund"})
            box->AddItem(p);
        box->Expand(box->ItemOfPath("US"));
        box->Expand(box->ItemOfPath("US|CME"));
        box->Expand(box->ItemOfPath("US|CME"), false);  // opened and closed again
        ASSERT_TRUE(box->SelectPath("US|CBOT|Corn"));
        window.resize(300, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(box->findChild<QTreeView*>(), nullptr) << "the tree was built with the box";
        EXPECT_FALSE(tvlgui::HasPopupList(box)) << "the pop-up was built with the box";
        EXPECT_EQ(box->sizeHint(), like->sizeHint());
        EXPECT_EQ(box->minimumSizeHint(), like->minimumSizeHint());
        EXPECT_EQ(box->size(), like->size());
        const QSize size = box->size();

        QTest::mouseClick(box, Qt::LeftButton);
        QTreeView* tree = box->Tree();
        ASSERT_TRUE(tree->isVisible()) << "the list did not open";
        EXPECT_TRUE(tree->isExpanded(box->ItemOfPath("US")->index()));
        EXPECT_FALSE(tree->isExpanded(box->ItemOfPath("US|CME")->index()));
        EXPECT_FALSE(tree->isExpanded(box->ItemOfPath("EU")->index()));
        const QModelIndex corn = box->ItemOfPath("US|CBOT|Corn")->index();
        EXPECT_EQ(tree->currentIndex(), corn);
        EXPECT_EQ(box->currentIndex(), corn.row()) << "the box's own current item is not the picked one";
        EXPECT_FALSE(box->rootModelIndex().isValid());
        box->hidePopup();
        QApplication::processEvents();
        EXPECT_EQ(box->size(), size);
        EXPECT_EQ(box->sizeHint(), like->sizeHint());
        EXPECT_EQ(box->ShownText(), "US - CBOT - Corn");
    }
    qApp->setStyleSheet(QString());
}

} // namespace
