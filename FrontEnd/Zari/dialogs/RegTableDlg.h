// The subscription tables window of the main window (command 32810): a modeless snapshot of who
// receives which market data, refreshed on request, with the quote rates and symbol counts.
#pragma once
#include "FrontEnd/Zari/dialogs/RegTableRules.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tvl::dialogs {

class CRegistrationTableDlg : public QDialog {
    Q_OBJECT
public:
    using Filler = std::function<std::vector<RegTreeNode>()>;
    // A top-level window of its own, deleted when closed or with its owner.
    CRegistrationTableDlg(QWidget* owner, Filler fill, const RegCountTexts& counts);

    // Builds the tree again from the tables as they stand now (the counters stay).
    void FillTree();
    // Collapses every root and its children, or expands them, by the button's text.
    void OnExpandAll();

    // Enter does not close the window; Escape and the close button destroy it.
    void accept() override {}

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Placed {
        QWidget* control;
        RegRect rect;
    };
    void RecordLayout();
    void SetExpanded(bool expand);

    Filler m_fill;
    QTreeWidget* m_tree;
    QPushButton* m_expand;
    bool m_bRecorded = false;
    QSize m_client;
    RegRect m_treeRect;
    std::vector<Placed> m_controls;
};

} // namespace tvl::dialogs
