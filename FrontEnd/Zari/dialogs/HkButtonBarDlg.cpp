// The hotkey-button bar editor's widgets: a thin layer that shows the model's two lists and turns
// clicks, double-clicks and colour choices into calls on it.
#include "FrontEnd/Zari/dialogs/HkButtonBarDlg.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "FrontEnd/Zari/dialogs/ThemedButtons.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyFile.h"
#include "gui/controls/ColourButton.h"
#include "gui/skin/Skin.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace tvl::dialogs {

// Builds and connects the widgets but leaves the lists empty. The public fields have to be set
// next and Start called after them. The table is held by reference and must outlive the dialog.
CHkButtonBarDlg::CHkButtonBarDlg(QWidget* parent, const CHotKeyTable& table) : QDialog(parent), m_table(table)
{
    SetCtrlId(this, 493);
    m_available = new QListWidget(this);
    SetCtrlId(m_available, 2095);
    m_bar = new QTreeWidget(this);
    SetCtrlId(m_bar, 2098);
    m_bar->setColumnCount(1);
    m_bar->setHeaderLabels({ResText(3643)});
    m_bar->header()->setStretchLastSection(true);
    m_bar->setRootIsDecorated(false);
    m_bar->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The two control ids come back with colourChosen, and OnColourChosen uses them to tell
    // background (1022) from text (1003).
    m_back = new CColourButton(this, 1022);
    m_text = new CColourButton(this, 1003);
    m_up = new CThemedImageButton(this, 1191);
    m_up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_down = new CThemedImageButton(this, 1192);
    m_down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    m_add = Button(this, 1090, QStringLiteral("Add >>"));
    m_remove = Button(this, 1092, QStringLiteral("<< Remove"));
    m_rows = new QComboBox(this);
    SetCtrlId(m_rows, 2282);
    // Item index n stands for n + 1 rows, a shift that Start and the model's Save both rely on.
    for (int i = 1; i <= 6; ++i)
        m_rows->addItem(QString::number(i));
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(box->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(box->button(QDialogButtonBox::Cancel), IDCANCEL);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_available, 0, 0, 6, 1);
    grid->addWidget(m_add, 1, 1);
    grid->addWidget(m_remove, 2, 1);
    grid->addWidget(m_bar, 0, 2, 6, 1);
    grid->addWidget(m_up, 1, 3);
    grid->addWidget(m_down, 2, 3);
    grid->addWidget(m_back, 3, 3);
    grid->addWidget(m_text, 4, 3);
    grid->addWidget(m_rows, 6, 2);
    grid->addWidget(box, 7, 0, 1, 4);

    connect(m_add, &QPushButton::clicked, this, &CHkButtonBarDlg::OnAdd);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &CHkButtonBarDlg::OnAdd);
    connect(m_remove, &QPushButton::clicked, this, &CHkButtonBarDlg::OnRemove);
    connect(m_bar, &QTreeWidget::itemDoubleClicked, this, &CHkButtonBarDlg::OnRemove);
    connect(m_up, &QPushButton::clicked, this, &CHkButtonBarDlg::OnMoveUp);
    connect(m_down, &QPushButton::clicked, this, &CHkButtonBarDlg::OnMoveDown);
    connect(m_back, &CColourButton::colourChosen, this, &CHkButtonBarDlg::OnColourChosen);
    connect(m_text, &CColourButton::colourChosen, this, &CHkButtonBarDlg::OnColourChosen);
    connect(m_available, &QListWidget::currentRowChanged, this, [this] { UpdateUi(); });
    // The colour buttons take over the newly current button's colours, so a later Add starts from
    // them.
    connect(m_bar, &QTreeWidget::currentItemChanged, this, [this] {
        FollowMarkedColours();
        UpdateUi();
    });
    connect(box, &QDialogButtonBox::accepted, this, &CHkButtonBarDlg::accept);
    connect(box, &QDialogButtonBox::rejected, this, &CHkButtonBarDlg::reject);
}

// Reads m_pButtons, m_nRows and both flags, so changing those afterwards does not refresh the
// lists.
void CHkButtonBarDlg::Start(const std::vector<std::string>* hotkeyLines)
{
    // Stands in when the caller gave no array: the model reads kMaxBarButtons entries without a
    // null check.
    static const HkButtonDef kNone[kMaxBarButtons] = {};
    std::vector<std::string> lines;
    if (hotkeyLines)
        lines = *hotkeyLines;
    else
        hk::ReadHotKeyLines(hk::kHotKeyFile, lines); // no file: nothing on offer, the bar still edits
    m_model.Open(m_pButtons ? m_pButtons : kNone, lines, m_table, m_bAlgoOnly);
    // Skin colours 15 for the background and 7 for the text serve as starting value and as
    // default, and a hotkey added before any button is marked gets them.
    for (CColourButton* b : {m_back, m_text}) {
        const std::uint32_t cr = GetSkinColor(b == m_back ? 15 : 7);
        b->SetColour(cr);
        b->SetDefaultColour(cr);
        b->SetDefaultText(ResText(2600));
    }
    // A row count of 3 selects index 2; 0 or 9 is outside 1 to 6 and leaves the box without a
    // selection, which Save later reads as 0 rows.
    m_rows->setCurrentIndex(m_nRows >= 1 && m_nRows <= 6 ? m_nRows - 1 : -1);
    m_rows->setEnabled(!m_bFixedLayout);
    FillLists(-1);
}

// The bar row that is both current and selected, else -1. Qt keeps the two apart: a row can stay
// current after it has been deselected, and it must not count as marked then.
int CHkButtonBarDlg::Mark() const
{
    const QModelIndex i = m_bar->currentIndex();
    return i.isValid() && m_bar->currentItem() && m_bar->currentItem()->isSelected() ? i.row() : -1;
}

// Rebuilds both lists from the model in its order, so a row number in a widget is also the index
// in the model. The handlers pass rows straight on as indices, so sorting or filtering either
// widget would make them act on the wrong entry.
void CHkButtonBarDlg::FillLists(int mark)
{
    // Taken before clear, which loses the current row.
    const int sel = m_available->currentRow();
    m_available->clear();
    for (const HkAvailable& a : m_model.Available()) {
        auto* item = new QListWidgetItem(Q(a.text), m_available);
        item->setData(Qt::UserRole, a.nCmdId);
    }
    // Keeps the same position selected, so repeated adds walk down the offer. If row 4 of 5
    // entries was just taken, 4 remain and the selection moves to row 3.
    if (sel >= 0 && m_available->count() > 0)
        m_available->setCurrentRow(std::min(sel, m_available->count() - 1));
    m_bar->clear();
    for (const HkBarItem& b : m_model.Bar()) {
        auto* item = new QTreeWidgetItem(m_bar, {Q(b.text)});
        item->setData(0, Qt::UserRole, b.def.nCmdId);
        item->setForeground(0, FromColorRef(b.def.crText));
        item->setBackground(0, FromColorRef(b.def.crBack));
    }
    // A mark of -1 or past the end leaves no button marked.
    if (mark >= 0 && mark < m_bar->topLevelItemCount()) {
        m_bar->setCurrentItem(m_bar->topLevelItem(mark));
        m_bar->topLevelItem(mark)->setSelected(true);
    }
    // Needed even after the signals above, as a refill that marks nothing may not raise one once
    // the new rows are in.
    UpdateUi();
}

// The model decides each state. Its checks accept -1 and out-of-range rows, so this can run while
// the lists are being refilled.
void CHkButtonBarDlg::UpdateUi()
{
    const int mark = Mark();
    m_add->setEnabled(m_model.CanAdd(m_available->currentRow()));
    m_remove->setEnabled(m_model.CanEditMarked(mark));
    m_back->setEnabled(m_model.CanEditMarked(mark));
    m_text->setEnabled(m_model.CanEditMarked(mark));
    m_up->setEnabled(m_model.CanMoveUp(mark));
    m_down->setEnabled(m_model.CanMoveDown(mark));
}

// With nothing marked the colour buttons keep what they show. The check also has to come before
// Bar() is indexed.
void CHkButtonBarDlg::FollowMarkedColours()
{
    const int mark = Mark();
    if (!m_model.CanEditMarked(mark))
        return;
    const HkButtonDef& d = m_model.Bar()[mark].def;
    m_back->SetColour(d.crBack);
    m_text->SetColour(d.crText);
}

// A double-click gets here even while the Add button is disabled, for instance with 24 buttons on
// the bar; the model then refuses and nothing is redrawn.
void CHkButtonBarDlg::OnAdd()
{
    if (m_model.Add(m_available->currentRow(), m_back->GetColour(), m_text->GetColour()))
        FillLists(Mark());
}

// The mark stays in place and so lands on the next button. Removing row 2 of 3 gives min(2, 1) =
// 1, the new last row; removing the only one gives -1, no mark.
void CHkButtonBarDlg::OnRemove()
{
    const int mark = Mark();
    if (m_model.Remove(mark))
        FillLists(std::min(mark, int(m_model.Bar().size()) - 1));
}

// The mark moves with the button, so repeated clicks carry it further up.
void CHkButtonBarDlg::OnMoveUp()
{
    if (const int to = m_model.MoveUp(Mark()); to >= 0)
        FillLists(to);
}

void CHkButtonBarDlg::OnMoveDown()
{
    if (const int to = m_model.MoveDown(Mark()); to >= 0)
        FillLists(to);
}

void CHkButtonBarDlg::OnColourChosen(std::uint32_t cr, int ctrlId)
{
    if (ctrlId != 1022 && ctrlId != 1003)
        return;
    const int mark = Mark();
    // The refill repaints the row in its new colour and keeps it marked.
    if (m_model.SetColour(mark, ctrlId == 1022, cr))
        FillLists(mark);
}

void CHkButtonBarDlg::accept()
{
    // Takes the entries when the caller supplied no array, since Save writes all kMaxBarButtons of
    // them.
    HkButtonDef scratch[kMaxBarButtons] = {};
    HkButtonDef* target = m_pButtons ? m_pButtons : scratch;
    int rows = m_nRows;
    // Save refuses before it writes anything, so the caller's entries are still intact while the
    // dialog stays open.
    if (!m_model.Save(target, m_rows->currentIndex(), m_bFixedLayout, rows)) {
        XMessageBox(this, ResTextStd(3644), ResTextStd(3645), MB_OK | MB_ICONWARNING);
        m_available->setFocus();
        return;
    }
    m_nRows = rows;
    QDialog::accept();
}

// The fields must be filled between construction and Start. The entries are written straight into
// buttons by accept, while the row count travels through the dialog and is copied back only on
// IDOK.
int RunHkButtonBarDlg(tvl::frames::CFrameList* frames, QWidget* owner, const CHotKeyTable& table,
                      HkButtonDef* buttons, int& nRows, bool fixedLayout, bool algoOnly)
{
    CHkButtonBarDlg dlg(owner, table);
    dlg.m_pButtons = buttons;
    dlg.m_nRows = nRows;
    dlg.m_bFixedLayout = fixedLayout;
    dlg.m_bAlgoOnly = algoOnly;
    dlg.Start();
    const int result = RunModal(frames, &dlg);
    if (result == IDOK)
        nRows = dlg.m_nRows;
    return result;
}

} // namespace tvl::dialogs
