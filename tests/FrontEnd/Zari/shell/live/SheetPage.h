// Reaching a page of a settings sheet as a trader does: a click on each node of the sheet's tree
// (parents opened) until the page of the wanted class is the one showing.
#pragma once
#include "gui/controls/TreePropSheet.h"

#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace tvltest {

// Clicks the sheet's tree nodes, top level and their children in order (only those whose text holds
// `label`, when one is given), until a page of class P shows; that page, or null.
template <class P>
P* ShowSheetPage(CTreePropSheet& sheet, const char* label = nullptr)
{
    QTreeWidget* tree = sheet.Tree();
    std::vector<QTreeWidgetItem*> items;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        tree->expandItem(tree->topLevelItem(i));
        items.push_back(tree->topLevelItem(i));
        for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c)
            items.push_back(tree->topLevelItem(i)->child(c));
    }
    for (QTreeWidgetItem* item : items) {
        if (label != nullptr && !item->text(0).contains(QString::fromUtf8(label), Qt::CaseInsensitive))
            continue;
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        if (auto* page = dynamic_cast<P*>(sheet.GetActivePage()))
            return page;
    }
    return nullptr;
}

} // namespace tvltest
