// The algo window's desk-order and hotkey-button bars over their Qt-free lists.
#include "FrontEnd/Zari/algo/ui/AlgoBars.h"

#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "gui/format/CodeText.h"
#include "gui/format/ResText.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace {
// Draws the desk-order combo and the hotkey buttons, and hands the user's choice to the Picked and
// Pressed callbacks instead of acting on it. Refresh refills the combo from its list and has to be
// called after the list changes. BuildButtons rebuilds the buttons whole from the loaded slots,
// and a resize repeats that with the table and row height of the last build, so the hotkey table
// has to outlive the bar's use of it.
QString ColourCss(std::uint32_t cr)
{
    // Red is the lowest byte: 0xC46200 gives rgb(0,98,196).
    return QStringLiteral("rgb(%1,%2,%3)").arg(cr & 0xFF).arg((cr >> 8) & 0xFF).arg((cr >> 16) & 0xFF);
}
} // namespace

CAlgoDeskBar::CAlgoDeskBar(CAlgoDeskList::Lookup lookup, QWidget* parent)
    : QWidget(parent), m_List(std::move(lookup), [](char side) { return TvlGuiOrderSideCodeToString(side); })
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 1, 0, 1);
    m_pCombo = new QComboBox(this);
    SetCtrlId(m_pCombo, kCombo);
    m_pCombo->setToolTip(QString::fromStdString(GuiResText(4969, "Desk Orders")));
    m_pCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row->addWidget(m_pCombo, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setStyleSheet("QComboBox { background: rgb(45,45,45); color: rgb(230,230,230); }");
    connect(m_pCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Index -1 means no entry, and m_bFilling marks changes made by Refresh; neither is a pick
        // by the trader.
        if (m_bFilling || index < 0)
            return;
        const CAlgoDeskList::Outcome o = m_List.Select(index);
        if (Picked)
            Picked(o);
    });
}

void CAlgoDeskBar::Refresh()
{
    m_bFilling = true;
    const QSignalBlocker quiet(m_pCombo);
    m_pCombo->clear();
    for (const CAlgoDeskList::Entry& e : m_List.Entries())
        m_pCombo->addItem(QString::fromStdString(e.Text), e.RecordId);
    m_pCombo->setCurrentIndex(m_List.Selection());
    m_bFilling = false;
}

CAlgoHkButtonBar::CAlgoHkButtonBar(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CAlgoHkButtonBar::LoadButtons(const std::string& section, const std::string& file)
{
    ParseAlgoHkButtons(GetPrivateProfileString(section.c_str(), "HkButtons", "", file.c_str()).substr(0, 4095), m_Slots);
    m_nRows = GetPrivateProfileInt(section.c_str(), "NumHkButtonRows", 1, file.c_str());
}

void CAlgoHkButtonBar::SaveButtons(const std::string& section, const std::string& file) const
{
    WritePrivateProfileString(section.c_str(), "HkButtons", FormatAlgoHkButtons(m_Slots).c_str(), file.c_str());
    WritePrivateProfileString(section.c_str(), "NumHkButtonRows", std::to_string(m_nRows).c_str(), file.c_str());
}

void CAlgoHkButtonBar::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A new width shares the buttons out across it again.
    if (m_nRowHeight > 0 && e->size().width() + 1 != m_nWidth && e->size().width() > 10)
        BuildButtons(m_pTable, e->size().width() + 1, m_nRowHeight);
}

void CAlgoHkButtonBar::BuildButtons(const CHotKeyTable* table, int width, int rowHeight)
{
    m_pTable = table;
    m_nRowHeight = rowHeight;
    for (QPushButton*& b : m_Buttons) {
        delete b;
        b = nullptr;
    }
    const AlgoHkLayout layout = LayoutAlgoHkButtons(m_Slots, m_nRows, width, rowHeight);
    // Stored before setFixedHeight, whose resize event compares against it and would otherwise
    // start a second build inside this one.
    m_nWidth = width;
    m_nHeight = layout.Height;
    setFixedHeight(m_nHeight);
    for (const AlgoHkPlace& p : layout.Buttons) {
        const auto& slot = m_Slots[static_cast<std::size_t>(p.Slot)];
        auto* b = new QPushButton(this);
        const int id = kAlgoHkFirstId + p.Slot;
        SetCtrlId(b, id);
        // A null table, or a command without a row in it, still gives a button, only without a
        // caption.
        const CHotKeyRow* row = table ? table->FindByCommand(slot.nCmdId) : nullptr;
        b->setText(row ? QString::fromStdString(row->Name) : QString());
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid rgb(32,32,32); }")
                             .arg(ColourCss(slot.crBack), ColourCss(slot.crText)));
        b->setGeometry(p.Left, p.Top, p.Width, p.Height);
        b->setFocusPolicy(Qt::TabFocus);
        // Pressed is read at the click, so it may be assigned after the buttons are built.
        connect(b, &QPushButton::clicked, this, [this, id] {
            if (Pressed)
                Pressed(id);
        });
        // Qt keeps a child hidden when it is added to a parent already on screen, so each button
        // is shown explicitly.
        b->show();
        m_Buttons[static_cast<std::size_t>(p.Slot)] = b;
    }
    updateGeometry();
}
