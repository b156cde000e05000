// Tree property sheet: a tree of captions, a stack of pages, OK and Cancel; leaving a page asks it
// first, and a refusal puts the tree selection back.
#include "gui/controls/TreePropSheet.h"

#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Builds the dialog, grows the tree from the pages' caption paths and moves between pages. A tree
// item carries its page's pointer under kPageRole, so a click in the tree, SelectNode and the
// first show all lead to SetActivePage, which asks the page being left, runs the new page's hooks
// and then moves the tree selection to match. While m_reverting is set, OnTreeSelection ignores
// selection changes made by the sheet itself. A timer runs the active page's enabling rules.
constexpr int kPageRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2; // the node's name in the caption paths
}

CTreePropPage::CTreePropPage(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption) {}

CTreePropSheet::CTreePropSheet(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    m_tree = new QTreeWidget;
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumWidth(170);
    m_tree->setMaximumWidth(220);
    m_stack = new QStackedWidget;
    m_empty = new QLabel;
    m_empty->setAlignment(Qt::AlignCenter);
    // Added first, so it is the stack's current widget until a page is activated.
    m_stack->addWidget(m_empty);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    connect(buttons, &QDialogButtonBox::accepted, this, &CTreePropSheet::OnOK);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* top = new QHBoxLayout;
    top->addWidget(m_tree);
    top->addWidget(m_stack, 1);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(top, 1);
    outer->addWidget(buttons);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CTreePropSheet::OnTreeSelection);
    auto* idle = new QTimer(this);
    idle->setInterval(100);
    connect(idle, &QTimer::timeout, this, &CTreePropSheet::OnKickIdle);
    idle->start();
}

void CTreePropSheet::SetEmptyPageText(const QString& text)
{
    m_empty->setText(text);
}

QString CTreePropSheet::EmptyPageText() const
{
    return m_empty->text();
}

CTreePropPage* CTreePropSheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

// Walks down one level per name and compares kNameRole, not the shown text, so translated nodes
// are still found. After "A::B", adding "A::C" finds the node A and creates C alone beneath it.
// With create false the first missing name ends the walk with null and the tree stays unchanged.
QTreeWidgetItem* CTreePropSheet::NodeFor(const QStringList& path, bool create)
{
    QTreeWidgetItem* parent = nullptr;
    for (const QString& name : path) {
        QTreeWidgetItem* found = nullptr;
        const int n = parent ? parent->childCount() : m_tree->topLevelItemCount();
        for (int i = 0; i < n && !found; ++i) {
            QTreeWidgetItem* c = parent ? parent->child(i) : m_tree->topLevelItem(i);
            if (c->data(0, kNameRole).toString() == name)
                found = c;
        }
        if (!found) {
            if (!create)
                return nullptr;
            QString shown = m_names ? m_names(name) : name;
            // A name the translation leaves empty is shown as it is, so no node appears blank.
            if (shown.isEmpty())
                shown = name;
            found = parent ? new QTreeWidgetItem(parent, {shown}) : new QTreeWidgetItem(m_tree, {shown});
            found->setData(0, kNameRole, name);
            found->setExpanded(true);
        }
        parent = found;
    }
    return parent;
}

void CTreePropSheet::AddPage(CTreePropPage* page)
{
    m_pages.push_back(page);
    m_stack->addWidget(page);
    QTreeWidgetItem* node = NodeFor(page->Caption().split(QStringLiteral("::")), true);
    // Nodes created only as parents get no pointer here and so read back as null, which leads to
    // the empty text. Captions need to be unique: a second page with the same path would take over
    // the node's pointer.
    node->setData(0, kPageRole, QVariant::fromValue(static_cast<void*>(page)));
}

void CTreePropSheet::ShowEmpty()
{
    m_stack->setCurrentWidget(m_empty);
    m_active = nullptr;
}

bool CTreePropSheet::SetActivePage(CTreePropPage* page)
{
    if (page == m_active)
        return true;
    // The page being left is asked before anything changes, also when the target is the empty
    // text, so a refusal leaves stack and m_active as they were.
    if (m_active && !m_active->OnKillActive())
        return false;
    if (!page) {
        ShowEmpty();
        return true;
    }
    // Set before the hooks run, so GetActivePage already returns this page inside OnInitDialog and
    // OnSetActive.
    m_active = page;
    if (!page->m_shown) {
        page->m_shown = true;
        page->OnInitDialog();
    }
    page->OnSetActive();
    m_stack->setCurrentWidget(page);
    // Keep the tree in step without asking the page again.
    m_reverting = true;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, kPageRole).value<void*>() == page)
            m_tree->setCurrentItem(*it);
    m_reverting = false;
    // Runs the enabling rules at once; otherwise the page could show stale states until the next
    // 100 ms tick.
    page->OnUpdateControls();
    return true;
}

bool CTreePropSheet::SelectNode(const QString& path)
{
    QTreeWidgetItem* node = NodeFor(path.split(QStringLiteral("::")), false);
    if (!node)
        return false;
    m_tree->setCurrentItem(node);
    return m_tree->currentItem() == node;
}

void CTreePropSheet::OnTreeSelection(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    if (m_reverting || !current)
        return;
    auto* page = static_cast<CTreePropPage*>(current->data(0, kPageRole).value<void*>());
    if (!SetActivePage(page)) {
        m_reverting = true; // the page keeps the focus: put the selection back
        // The tree is still handling the change that raised this signal, so the selection is put
        // back from the event loop. The flag stays set until then, which keeps the restoring
        // change from activating a page again.
        QTimer::singleShot(0, this, [this, previous] {
            m_tree->setCurrentItem(previous);
            m_reverting = false;
        });
    }
}

void CTreePropSheet::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A page activated before the dialog is shown stays; otherwise the first one added opens.
    if (!m_active && !m_pages.empty())
        SetActivePage(m_pages.front());
}

void CTreePropSheet::OnOK()
{
    // Asking the active page is enough: any other page either agreed when it was left or was never
    // shown.
    if (m_active && !m_active->OnKillActive())
        return;
    accept();
}

void CTreePropSheet::OnKickIdle()
{
    if (m_active)
        m_active->OnUpdateControls();
}
