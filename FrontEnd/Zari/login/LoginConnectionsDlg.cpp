// The server choice dialog: six lists over the choice model, the mode combo, and the checks of OK.
#include "FrontEnd/Zari/login/LoginConnectionsDlg.h"

#include "FrontEnd/Zari/login/DialogParts.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

using tvl::login::CServerChoiceModel;

namespace {
// Shows the servers of each group in its own list and lets the trader mark one by hand or have the
// model choose. The model holds the rows, marks and mode; the dialog passes each action to it and
// then redraws from it through ShowGroup. A row selection goes through OnRowPicked, which also
// turns the combo to manual, while choosing automatic lets the model choose again for all groups.
// OnOK saves only after the model's Validate finds nothing to warn about.
constexpr unsigned kIdsAddress = 3731, kIdsPort = 6666, kIdsRoundTrip = 7326, kIdsAutomatic = 7327,
                   kIdsManual = 7328, kIdsWarningCaption = 7332;
// Indexed by the model's group number, so the order must follow that numbering and there must be a
// title for each group.
const char* const kGroupTitles[] = {"CS", "NA", "LA", "ASIA", "EUROPE", "OPT"};

QString Res(unsigned id) { return QString::fromStdString(LoadResString(id)); }
} // namespace

// The lists are built first, then the model is filled, and only then are the groups shown, because
// ShowGroup needs both the list pointers and the rows.
CLoginConnectionsDlg::CLoginConnectionsDlg(const std::vector<tvl::login::ServerEntry>& servers,
                                           const tvl::login::HostResolver& resolve, QWidget* parent)
    : QDialog(parent), m_pMode(new QComboBox(this))
{
    setWindowTitle(Res(kIdsWarningCaption));
    auto* grid = new QGridLayout;
    for (int g = 0; g < CServerChoiceModel::GroupCount; ++g) {
        auto* box = new QGroupBox(QString::fromLatin1(kGroupTitles[g]), this);
        auto* list = new QTreeWidget(box);
        SetCtrlId(list, CServerChoiceModel::ListCtrlId(g));
        list->setColumnCount(4);
        list->setHeaderLabels({QString(), Res(kIdsAddress), Res(kIdsPort), Res(kIdsRoundTrip)});
        list->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        list->headerItem()->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        list->setRootIsDecorated(false);
        list->header()->setStretchLastSection(false);
        // Without a minimum of 0 the header would not let SizeColumns shrink column 0 to nothing.
        list->header()->setMinimumSectionSize(0);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setMinimumSize(300, 110);
        // A row selected by mouse or keyboard becomes the choice; the selection itself is then
        // removed, so only the mark shows.
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, g, list] {
            const auto selected = list->selectedItems();
            if (!selected.isEmpty())
                OnRowPicked(g, list->indexOfTopLevelItem(selected.front()));
        });
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(list);
        // Two boxes to a grid row: group 3 goes to row 1, column 1, and group 4 to row 2, column
        // 0.
        grid->addWidget(box, g / 2, g % 2);
        m_Lists[g] = list;
    }
    SetCtrlId(m_pMode, kIdcMode);
    m_pMode->addItem(Res(kIdsAutomatic));
    m_pMode->addItem(Res(kIdsManual));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_pMode);
    connect(tvl::login::AddOkCancel(this, layout), &QPushButton::clicked, this, &CLoginConnectionsDlg::OnOK);

    m_Model.OpenWithSettings(servers, resolve);
    // The combo entries were added in the order automatic, manual, so that their index can serve
    // directly as the model's mode.
    m_pMode->setCurrentIndex(m_Model.Mode());
    for (int g = 0; g < CServerChoiceModel::GroupCount; ++g)
        ShowGroup(g);
    // activated fires only for a choice by the user, not for setCurrentIndex, so the switch to
    // manual in OnRowPicked does not come back through OnModeChanged.
    connect(m_pMode, qOverload<int>(&QComboBox::activated), this, &CLoginConnectionsDlg::OnModeChanged);
    SizeColumns();
}

void CLoginConnectionsDlg::ShowGroup(int group)
{
    QTreeWidget* list = m_Lists[group];
    // Clearing a list or its selection can emit itemSelectionChanged again; while this flag is set
    // OnRowPicked ignores such signals.
    m_bShowing = true;
    const auto& rows = m_Model.Rows(group);
    // Rows are rebuilt only when their number changes; otherwise updated in place, so that a pick
    // handled inside the list's own selection signal never deletes the item being selected.
    if (list->topLevelItemCount() != static_cast<int>(rows.size())) {
        list->clear();
        for (std::size_t r = 0; r < rows.size(); ++r)
            new QTreeWidgetItem(list);
    }
    const QPalette pal = palette();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& row = rows[r];
        QTreeWidgetItem* item = list->topLevelItem(static_cast<int>(r));
        item->setText(0, row.Marked ? QStringLiteral("*") : QString());
        item->setText(1, QString::fromStdString(row.Address));
        item->setText(2, QString::fromStdString(row.Port));
        item->setText(3, QString::number(row.RoundTrip));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // The mark is carried by the row's colours, since column 0 has no width. Unmarked rows are
        // painted too, because items are reused and would keep an earlier highlight.
        for (int c = 0; c < 4; ++c) {
            item->setBackground(c, row.Marked ? pal.highlight() : pal.base());
            item->setForeground(c, row.Marked ? pal.highlightedText() : pal.text());
        }
    }
    // With the selection gone, picking the same row again counts as a change and is reported once
    // more.
    list->clearSelection();
    m_bShowing = false;
}

void CLoginConnectionsDlg::SizeColumns()
{
    const int scroll = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (QTreeWidget* list : m_Lists) {
        // The lists' client width less a vertical scroll bar, whether or not one shows.
        const int w = list->width() - 2 * list->frameWidth() - scroll;
        list->setColumnWidth(0, 0);
        list->setColumnWidth(2, w / 4);
        list->setColumnWidth(3, w / 4);
        // Column 1 takes what the two quarters leave, rounding included: for w = 283 the widths
        // are 70, 70 and 143, which add up to 283.
        list->setColumnWidth(1, w - 2 * (w / 4));
    }
}

void CLoginConnectionsDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    SizeColumns();
}

// The layout has given the lists their real widths by the time the dialog is shown, so the sizes
// set in the constructor are worked out again.
void CLoginConnectionsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    SizeColumns();
}

void CLoginConnectionsDlg::OnModeChanged(int index)
{
    m_Model.SetMode(index);
    // Manual mode needs no redraw here; automatic may move the mark in any group, so all lists are
    // shown anew.
    if (index == CServerChoiceModel::ModeAutomatic) {
        m_Model.ChooseAutomatically();
        for (int g = 0; g < CServerChoiceModel::GroupCount; ++g)
            ShowGroup(g);
    }
}

void CLoginConnectionsDlg::OnRowPicked(int group, int row)
{
    if (m_bShowing || row < 0)
        return;
    m_Model.PickRow(group, row);
    m_pMode->setCurrentIndex(CServerChoiceModel::ModeManual);
    ShowGroup(group);
}

void CLoginConnectionsDlg::OnOK()
{
    // The combo has the last word on the mode, so it is handed over before the rules are checked.
    m_Model.SetMode(m_pMode->currentIndex());
    int focus = 0;
    // Zero means nothing to warn about; otherwise the value is the text id of the warning, and
    // focus has received the id of the control to go to.
    if (const unsigned warning = m_Model.Validate(focus)) {
        tvl::login::WarnAndFocus(this, warning, kIdsWarningCaption, FindCtrl(this, focus));
        return;
    }
    m_Model.Save();
    accept();
}
