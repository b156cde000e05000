// The links dialog: the tree on the left, "Refresh", a disabled "Clear All Links" and "Close".
#include "FrontEnd/TvlDde/LinkDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "FrontEnd/TvlDde/LinkTree.h"
#include "platform/ui/CtrlId.h"

namespace {
// Walks the nodes depth first, creating each item under its parent so that the tree widget owns
// it. setExpanded works only on an item already in a tree, which holds here because FillTree puts
// the root item in the tree before calling this.
void AddNodes(QTreeWidgetItem* parent, const std::vector<tvldde::LinkTreeNode>& nodes) {
    for (const auto& n : nodes) {
        auto* item = new QTreeWidgetItem(parent, QStringList{QString::fromStdString(n.text)});
        AddNodes(item, n.children);
        if (n.expanded) item->setExpanded(true);
    }
}
}  // namespace

// Keeps a reference to the caller's vector, not a copy, so the vector must outlive the dialog.
// OnAdminLinks meets this by running the dialog on its own stack over the engine's list.
CLinkDialog::CLinkDialog(const std::vector<std::unique_ptr<tvldde::CLinks>>& conversations, QWidget* parent)
    : QDialog(parent), conversations_(conversations) {
    setWindowTitle("Links");
    setProperty("dialogId", 130);
    resize(356, 600);
    auto* row = new QHBoxLayout(this);
    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    tree_->setDragEnabled(false);
    SetCtrlId(tree_, 1000);
    row->addWidget(tree_, 2);
    auto* buttons = new QVBoxLayout;
    row->addLayout(buttons, 1);
    auto* refresh = new QPushButton("Refresh", this);
    SetCtrlId(refresh, 3);
    auto* clear = new QPushButton("Clear All Links", this);
    SetCtrlId(clear, 1002);
    clear->setEnabled(false);
    auto* close = new QPushButton("Close", this);
    SetCtrlId(close, 2);
    for (QPushButton* b : {refresh, clear, close}) buttons->addWidget(b);
    buttons->addStretch();
    connect(refresh, &QPushButton::clicked, this, &CLinkDialog::FillTree);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    FillTree();
}

void CLinkDialog::FillTree() {
    // Clearing deletes the old items, so a refresh also loses the branches the user had opened and
    // the selection. Only the "Linked Items" level starts expanded again, as BuildLinkTree marks
    // it.
    tree_->clear();
    for (const auto& root : tvldde::BuildLinkTree(conversations_)) {
        auto* item = new QTreeWidgetItem(tree_, QStringList{QString::fromStdString(root.text)});
        AddNodes(item, root.children);
    }
}
