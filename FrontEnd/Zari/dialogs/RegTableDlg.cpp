// The subscription tables window's widgets: the tree, its three buttons and the four counters,
// placed by hand so that a resize grows the tree and carries the rest along.
#include "FrontEnd/Zari/dialogs/RegTableDlg.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "platform/ui/CtrlId.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

namespace tvl::dialogs {

namespace {

// The constructor creates the controls at fixed positions, records that layout as the baseline for
// resizing and then loads the tree through the filler callback. Refresh runs the callback again,
// while the counters keep the texts they were given at construction. The expand button's text is
// the only record of the expansion state: OnExpandAll flips it and FillTree reads it back.
// Resizing works from the recorded baseline, so RecordLayout has to run after the last hand
// placement.
constexpr unsigned kIdsExpandAll = 3694, kIdsCollapseAll = 3695;

// Recurses depth first. The QTreeWidgetItem constructor appends the new item to its parent, which
// then owns it, so the input order is kept and nothing is deleted here.
void AddNodes(QTreeWidgetItem* parent, const std::vector<RegTreeNode>& nodes)
{
    for (const RegTreeNode& n : nodes)
        AddNodes(new QTreeWidgetItem(parent, {Q(n.text)}), n.children);
}

QLabel* Counter(QWidget* parent, int id, const std::string& text)
{
    QLabel* l = TextLabel(parent, id, Q(text));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

} // namespace

CRegistrationTableDlg::CRegistrationTableDlg(QWidget* owner, Filler fill, const RegCountTexts& counts)
    : QDialog(owner, Qt::Window), m_fill(std::move(fill))
{
    SetCtrlId(this, 131);
    // Closing deletes the object, so it must be created with new and its pointer not used after
    // the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Subscriptions"));
    m_tree = new QTreeWidget(this);
    SetCtrlId(m_tree, 1000);
    m_tree->setHeaderHidden(true);
    m_tree->setGeometry(8, 8, 504, 300);

    // Buttons on the left of the bottom band, the counters with their captions to their right.
    m_expand = Button(this, 1016, ResText(kIdsCollapseAll));
    QPushButton* close = Button(this, 1014, QStringLiteral("Close"));
    QPushButton* refresh = Button(this, 1017, QStringLiteral("Refresh"));
    // Without auto-default none of the three buttons reacts to Enter on behalf of the dialog.
    m_expand->setAutoDefault(false);
    close->setAutoDefault(false);
    refresh->setAutoDefault(false);
    m_expand->setGeometry(8, 318, 100, 26);
    refresh->setGeometry(8, 350, 100, 26);
    close->setGeometry(8, 382, 100, 26);
    // The value member only refers to the caller's strings, which is enough because the labels are
    // filled before the constructor returns.
    const struct {
        int caption, counter;
        const char* text;
        const std::string& value;
    } rows[] = {{2076, 2318, "Current:", counts.current},
                {2320, 2319, "Average:", counts.average},
                {1038, 2321, "Quotes:", counts.symbols},
                {1039, 2323, "Others:", counts.moreSymbols}};
    int y = 318;
    for (const auto& r : rows) {
        TextLabel(this, r.caption, QString::fromLatin1(r.text))->setGeometry(124, y, 80, 20);
        Counter(this, r.counter, r.value)->setGeometry(208, y, 180, 20);
        y += 23;
    }
    connect(m_expand, &QPushButton::clicked, this, &CRegistrationTableDlg::OnExpandAll);
    connect(close, &QPushButton::clicked, this, &CRegistrationTableDlg::reject);
    connect(refresh, &QPushButton::clicked, this, &CRegistrationTableDlg::FillTree);
    resize(520, 420);
    RecordLayout();
    FillTree();
}

void CRegistrationTableDlg::RecordLayout()
{
    // Must follow the constructor's resize call, as this size is the zero point for every later
    // width and height change.
    m_client = size();
    const QRect t = m_tree->geometry();
    m_treeRect = {t.x(), t.y(), t.width(), t.height()};
    // A control whose id is missing from this list would stay where it is when the window is
    // resized.
    for (int id : {1016, 1014, 1017, 2076, 2318, 2320, 2319, 1038, 1039, 2321, 2323})
        if (QWidget* w = FindCtrl(this, id)) {
            const QRect g = w->geometry();
            m_controls.push_back({w, {g.x(), g.y(), g.width(), g.height()}});
        }
    m_bRecorded = true;
}

void CRegistrationTableDlg::FillTree()
{
    m_tree->clear();
    // An empty filler leaves the tree empty.
    const std::vector<RegTreeNode> roots = m_fill ? m_fill() : std::vector<RegTreeNode>{};
    for (const RegTreeNode& r : roots)
        AddNodes(new QTreeWidgetItem(m_tree, {Q(r.text)}), r.children);
    // New items start collapsed, so the state shown by the button is applied again: any text but
    // the expand text means expanded.
    SetExpanded(m_expand->text() != ResText(kIdsExpandAll));
}

void CRegistrationTableDlg::SetExpanded(bool expand)
{
    // Only two levels are switched. Items below them keep their own state, so expanding shows the
    // message types but not the subscribers under them.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_tree->topLevelItem(i);
        top->setExpanded(expand);
        for (int c = 0; c < top->childCount(); ++c)
            top->child(c)->setExpanded(expand);
    }
}

void CRegistrationTableDlg::OnExpandAll()
{
    // The decision is taken from the old text, so it has to come before setText.
    const bool expand = ExpandAllIsNext(m_expand->text().toStdString(), ResTextStd(kIdsExpandAll));
    m_expand->setText(ResText(expand ? kIdsCollapseAll : kIdsExpandAll));
    SetExpanded(expand);
}

void CRegistrationTableDlg::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Until the layout is recorded there is no baseline to measure a change against.
    if (!m_bRecorded)
        return;
    // The change is taken from the recorded size, not the previous one, so rounding does not add
    // up over many resizes. Going from 520x420 to 620x500 gives 100 and 80: the tree becomes
    // 604x380 and the button at (8, 318) moves to (58, 398).
    const int dw = width() - m_client.width(), dh = height() - m_client.height();
    const RegRect t = GrownTreeRect(m_treeRect, dw, dh);
    m_tree->setGeometry(t.x, t.y, t.w, t.h);
    for (const Placed& p : m_controls) {
        const RegRect r = MovedControlRect(p.rect, dw, dh);
        p.control->setGeometry(r.x, r.y, r.w, r.h);
    }
    update();
}

} // namespace tvl::dialogs
