// CLinkDialog, "Links": the spreadsheets' conversations and their linked items as a tree (the tree
// itself is built by BuildLinkTree), refreshed on demand.
#pragma once
#include <QDialog>
#include <memory>
#include <vector>

#include "FrontEnd/TvlDde/Links.h"

class QTreeWidget;

class CLinkDialog : public QDialog {
    Q_OBJECT
public:
    CLinkDialog(const std::vector<std::unique_ptr<tvldde::CLinks>>& conversations, QWidget* parent = nullptr);
    void FillTree();
    QTreeWidget* Tree() const { return tree_; }

private:
    const std::vector<std::unique_ptr<tvldde::CLinks>>& conversations_;
    QTreeWidget* tree_ = nullptr;
};
