// The layouts bar's buttons, its stored list, its popup and the file choice.
#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"

#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/windows/LayoutFileDialog.h"
#include "FrontEnd/Zari/shell/windows/LayoutOrderDlg.h"
#include "gui/controls/TvlButton.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>

namespace tvl::windows {

namespace {
// Keeps a row of buttons in step with the slots of the model and runs the popup that edits them.
// Loading fills just the model; BuildButtons then creates the widgets and must run again whenever
// slots are added, removed or reordered. Each button carries its slot as a control id, which the
// change and remove commands turn back into a slot. A right click first selects the button under
// the pointer, and the popup's entries then act on that selection.
constexpr const char* kGlobalIni = ".\\$TvlGlobal.ini";
constexpr const char* kKey = "LayoutButtons";
constexpr int kBarHeight = 24;
} // namespace

CLayoutsBar::CLayoutsBar(QWidget* parent) : QWidget(parent)
{
    setObjectName("layoutsBar");
    SetCtrlId(this, kBarCtrlId);
    setFixedHeight(kBarHeight);
    setMinimumWidth(CLayoutsBarModel::kButtonStep * 3);
}

// Deletes the buttons while the members still exist; as child widgets they would otherwise live
// until the QWidget destructor, after the model is gone.
CLayoutsBar::~CLayoutsBar() { DestroyButtons(); }

void CLayoutsBar::LoadButtons()
{
    // A missing key yields an empty text, which clears the slots. The widgets are not touched, so
    // BuildButtons has to follow.
    m_Model.LoadFromText(GetPrivateProfileString("", kKey, "", kGlobalIni));
}

void CLayoutsBar::SaveButtons()
{
    WritePrivateProfileString("", kKey, m_Model.SaveToText().c_str(), kGlobalIni);
}

void CLayoutsBar::DestroyButtons()
{
    m_pSelected = nullptr;
    for (auto& b : m_Buttons) {
        delete b;
        // Free slots must read as null, because Button, HitTest and the order dialog test for it.
        b = nullptr;
    }
}

void CLayoutsBar::BuildButtons()
{
    DestroyButtons();
    const int h = height();
    // Slot and position differ once a slot is free: with slots 0 and 2 used, the buttons stand at
    // x 0 and 101 but keep commands 1868 and 1870.
    for (const auto& [slot, x] : m_Model.ButtonPlaces()) {
        auto* b = new CTvlButton(QString::fromStdString(CLayoutsBarModel::Caption(m_Model.Path(slot))), this);
        const int command = CLayoutsBarModel::SlotToCommand(slot);
        SetCtrlId(b, command);
        b->setGeometry(x, 1, CLayoutsBarModel::kButtonWidth, h - 1);
        b->setFont(font());
        // Mouse events go to the button first; the filter lets the bar see a right click made on
        // it.
        b->installEventFilter(this);
        // The path is looked up at the press, not stored here, so ChangeButton can replace it
        // without reconnecting.
        connect(b, &QPushButton::clicked, this, [this, command] {
            const int n = CLayoutsBarModel::CommandToSlot(command);
            emit layoutCommand(command, QString::fromStdString(m_Model.Path(n)));
        });
        // Qt does not show a child by itself when it is added to a parent already visible.
        b->show();
        m_Buttons[static_cast<size_t>(slot)] = b;
    }
}

std::string CLayoutsBar::DefaultChooseFile(const std::string& initial)
{
    return ChooseLayoutFile(this, LayoutFileUse::Open, initial);
}

void CLayoutsBar::Warn(const std::string& text)
{
    XMessageBox(this, text, AppTitle ? AppTitle() : std::string(), MB_OK | MB_ICONWARNING);
}

void CLayoutsBar::AddButton()
{
    const std::string path = ChooseFile ? ChooseFile(".\\Layouts\\.lyt") : DefaultChooseFile(".\\Layouts\\.lyt");
    if (path.empty())
        return;
    switch (m_Model.Add(path)) {
    case CLayoutsBarModel::AddResult::Full:
        Warn("Maximum number of layout buttons added.");
        return;
    case CLayoutsBarModel::AddResult::Refused:
        // The stored list separates paths with ','; such a path would split into two buttons.
        Warn("A layout button cannot use a file whose path holds a comma:\n" + path);
        return;
    case CLayoutsBarModel::AddResult::Added:
        BuildButtons();
        return;
    }
}

void CLayoutsBar::ChangeButton()
{
    if (!m_pSelected)
        return;
    const int n = CLayoutsBarModel::CommandToSlot(GetCtrlId(m_pSelected));
    // A control id outside the slot commands comes back as -1, and Path would throw on it.
    if (n < 0)
        return;
    const std::string current = m_Model.Path(n);
    const std::string path = ChooseFile ? ChooseFile(current) : DefaultChooseFile(current);
    if (path.empty())
        return;
    if (!m_Model.Change(n, path)) {
        Warn("A layout button cannot use a file whose path holds a comma:\n" + path);
        return;
    }
    // Slot, position and command stay the same, so a new caption is enough and the button need not
    // be rebuilt.
    m_pSelected->setText(QFileInfo(QString::fromStdString(path)).completeBaseName());
}

void CLayoutsBar::RemoveButton()
{
    if (!m_pSelected)
        return;
    // The other paths keep their slots and commands; the rebuild just moves their buttons left
    // over the gap and drops the selection.
    m_Model.Remove(CLayoutsBarModel::CommandToSlot(GetCtrlId(m_pSelected)));
    BuildButtons();
}

void CLayoutsBar::OrderButtons()
{
    CLayoutOrderDlg dialog(*this);
    // The result is not needed, because the dialog's accept has already reordered the model and
    // rebuilt the buttons.
    if (auto* frames = tvl::frames::GetFrameList())
        frames->DoModal(&dialog, 0, true);
    else
        dialog.exec();
}

bool CLayoutsBar::OnCommand(int id)
{
    switch (id) {
    case ID_ADD: AddButton(); return true;
    case ID_CHANGE: ChangeButton(); return true;
    case ID_REMOVE: RemoveButton(); return true;
    case ID_ORDER: OrderButtons(); return true;
    // False tells the caller that the id is not one of the bar's commands.
    default: return false;
    }
}

bool CLayoutsBar::IsCommandEnabled(int id) const
{
    switch (id) {
    // FirstEmptySlot returns kSlots when the bar is full, so adding is off at twelve buttons.
    case ID_ADD: return FirstEmptySlot() < CLayoutsBarModel::kSlots;
    case ID_CHANGE:
    case ID_REMOVE: return m_pSelected != nullptr;
    case ID_ORDER: return FirstEmptySlot() > 0;
    default: return false;
    }
}

void CLayoutsBar::HitTest(const QPoint& globalPos)
{
    // Cleared first, so a click beside the buttons, or in the one-pixel gap between two, leaves
    // nothing selected.
    m_pSelected = nullptr;
    for (CTvlButton* b : m_Buttons)
        if (b && QRect(b->mapToGlobal(QPoint(0, 0)), b->size()).contains(globalPos))
            m_pSelected = b;
}

QMenu* CLayoutsBar::BuildPopup(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const std::pair<int, const char*> entries[] = {
        {ID_ADD, "Add Layout Button..."}, {ID_CHANGE, "Change Layout Button..."},
        {ID_REMOVE, "Remove Layout Button"}, {ID_ORDER, "Order Layout Buttons..."}};
    for (const auto& [id, text] : entries) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setData(id);
        // The state is fixed when the menu is built, so HitTest has to run before this for change
        // and remove to follow the click.
        a->setEnabled(IsCommandEnabled(id));
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    }
    return menu;
}

void CLayoutsBar::ShowPopup(const QPoint& globalPos)
{
    HitTest(globalPos);
    QMenu* menu = BuildPopup(window());
    menu->exec(globalPos);
    // exec returns only once the menu has closed, so the menu can be deleted here.
    delete menu;
}

bool CLayoutsBar::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::RightButton) {
            ShowPopup(me->globalPosition().toPoint());
            // The release stops here; passed on, it could reach the bar's own handler and open the
            // popup a second time. Left releases go through, so clicks still work.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void CLayoutsBar::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    // The menu key has no release of its own: the popup opens at the bar.
    if (e->reason() == QContextMenuEvent::Keyboard)
        ShowPopup(mapToGlobal(rect().center()));
}

void CLayoutsBar::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        ShowPopup(e->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(e);
}

} // namespace tvl::windows
