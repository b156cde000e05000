// The tree property sheet: pages by tree path, the empty-page text on nodes without a page, a page
// that refuses to be left keeping the selection, and OK asking the active page first.
#include "gui/controls/TreePropSheet.h"
#include "tests/support/Screenshot.h"

#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class Page : public CTreePropPage {
public:
    explicit Page(const QString& caption) : CTreePropPage(caption)
    {
        auto* l = new QVBoxLayout(this);
        l->addWidget(new QLabel(caption));
    }
    void OnInitDialog() override { ++inits; }
    bool OnKillActive() override
    {
        ++kills;
        return allowLeave;
    }
    void OnUpdateControls() override { ++updates; }
    bool allowLeave = true;
    int inits = 0, kills = 0, updates = 0;
};

TEST(TreePropSheet, PagesNodesAndValidation)
{
    CTreePropSheet sheet(QStringLiteral("Settings"));
    sheet.SetEmptyPageText(QStringLiteral("Please select a subcategory."));
    auto* general = new Page(QStringLiteral("General"));
    auto* hotkeys = new Page(QStringLiteral("Order Entry::Hotkeys"));
    sheet.AddPage(general);
    sheet.AddPage(hotkeys);
    sheet.show();
    EXPECT_EQ(sheet.GetActivePage(), general);
    EXPECT_EQ(general->inits, 1);
    EXPECT_EQ(sheet.GetPageCount(), 2);

    ASSERT_TRUE(sheet.SelectNode(QStringLiteral("Order Entry")));
    EXPECT_EQ(sheet.GetActivePage(), nullptr); // a node without a page
    EXPECT_EQ(sheet.EmptyPageText(), QStringLiteral("Please select a subcategory."));
    EXPECT_EQ(general->kills, 1);

    ASSERT_TRUE(sheet.SetActivePage(hotkeys));
    hotkeys->allowLeave = false;
    EXPECT_FALSE(sheet.SetActivePage(general));
    EXPECT_EQ(sheet.GetActivePage(), hotkeys);
    sheet.OnKickIdle();
    EXPECT_GE(hotkeys->updates, 2);
    tvltest::SaveScreenshot(&sheet, "tree_prop_sheet");

    sheet.OnOK();
    EXPECT_TRUE(sheet.isVisible()); // the active page refused
    hotkeys->allowLeave = true;
    sheet.OnOK();
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(general->inits, 1); // shown once, initialised once
}

} // namespace

namespace {

// The tree shows the translated names while the pages are still found by their captions' names.
TEST(TreePropSheet, NodesShowTheirNamesTranslated)
{
    CTreePropSheet sheet(QStringLiteral("Settings"));
    sheet.SetNodeNames([](const QString& name) {
        return name == QStringLiteral("Order Entry") ? QStringLiteral("Entrada de Ordens")
               : name == QStringLiteral("Hotkeys")   ? QStringLiteral("Teclas de Atalho")
                                                     : QString();
    });
    auto* general = new Page(QStringLiteral("General"));
    auto* hotkeys = new Page(QStringLiteral("Order Entry::Hotkeys"));
    sheet.AddPage(general);
    sheet.AddPage(hotkeys);
    QTreeWidget* tree = sheet.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("General")); // no translation: its name
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Entrada de Ordens"));
    ASSERT_EQ(tree->topLevelItem(1)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("Teclas de Atalho"));
    sheet.show();
    ASSERT_TRUE(sheet.SelectNode(QStringLiteral("Order Entry::Hotkeys")));
    EXPECT_EQ(sheet.GetActivePage(), hotkeys);
}

} // namespace
