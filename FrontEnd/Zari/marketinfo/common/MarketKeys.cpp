// Keys and the link cursor of the market information windows.
#include "FrontEnd/Zari/marketinfo/common/MarketKeys.h"
#include "FrontEnd/Zari/frames/LinkCursor.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/oesettings/core/ActionHotKey.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

namespace tvl::marketinfo {

namespace {

// Filters events of the whole application and acts on those for widgets inside one frame. Pointer
// events only refresh the cursor and pass on; key presses are tried as Esc, then as hotkeys, then
// as window switching, and a taken key goes no further. The linking state is shared through the
// frame list, so it is asked for afresh each time.
bool LinkingUnderWay()
{
    const tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
    return list != nullptr && list->m_bLinkingMode;
}

} // namespace

CMarketKeys::CMarketKeys(CBaseFrame& frame, TableSource table, std::function<void(const CHotKeyRow&)> action)
    : QObject(&frame), m_Frame(frame), m_Table(std::move(table)), m_Action(std::move(action))
{
    // Installed on the application because a filter on the frame alone would miss keys sent to its
    // child widgets.
    qApp->installEventFilter(this);
}

CMarketKeys::~CMarketKeys()
{
    // qApp is null once the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

QCursor CMarketKeys::LinkCursor() { return tvl::frames::LinkingCursor(); }

void CMarketKeys::StartLinking()
{
    m_Frame.OnFrameCommand(CBaseFrame::ID_START_LINKING);
    UpdateCursor();
}

void CMarketKeys::UpdateCursor()
{
    const bool linking = LinkingUnderWay();
    // Pointer moves arrive constantly, so the cursor is touched only when the linking state
    // changes.
    if (linking == m_bLinkCursor)
        return;
    m_bLinkCursor = linking;
    if (linking)
        m_Frame.setCursor(LinkCursor());
    else
        m_Frame.unsetCursor();
}

bool CMarketKeys::RunHotkeyCommand(unsigned command)
{
    const CHotKeyTable* table = m_Table ? m_Table() : nullptr;
    const CHotKeyRow* row = table ? FindActionHotKey(*table, command) : nullptr;
    if (row == nullptr)
        return false;
    if (m_Action)
        m_Action(*row);
    return true;
}

bool CMarketKeys::eventFilter(QObject* watched, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t != QEvent::KeyPress && t != QEvent::Enter && t != QEvent::MouseMove && t != QEvent::HoverMove)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // A dialog opened over the frame is a window of its own, so its keys are left alone.
    if (w == nullptr || w->window() != &m_Frame)
        return false;
    if (t != QEvent::KeyPress) {
        UpdateCursor();
        return false;
    }
    auto* k = static_cast<QKeyEvent*>(e);
    // Outside linking, Esc falls through and can still serve as a hotkey.
    if (k->key() == Qt::Key_Escape && LinkingUnderWay()) {
        m_Frame.CancelLinking();
        m_bLinkCursor = false;
        return true;
    }
    if (const CHotKeyTable* table = m_Table ? m_Table() : nullptr)
        if (const unsigned command = TranslateHotKey(*table, k); command != 0) {
            // The key is consumed even when no action row matches the command. Hotkeys come before
            // the Ctrl keys below, so one set on Ctrl+Right wins over window switching.
            RunHotkeyCommand(command);
            return true;
        }
    const bool ctrl = (k->modifiers() & Qt::ControlModifier) != 0;
    const bool shift = (k->modifiers() & Qt::ShiftModifier) != 0;
    tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
    if (!ctrl || list == nullptr)
        return false;
    if ((k->key() == Qt::Key_Tab && !shift) || k->key() == Qt::Key_Right) {
        list->ActivateNextWindow(nullptr, &m_Frame, 0, false);
        return true;
    }
    // Qt usually reports Shift+Tab as Key_Backtab; the second test covers a plain Tab with Shift
    // held.
    if (k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && shift) || k->key() == Qt::Key_Left) {
        list->ActivatePrevWindow(nullptr, &m_Frame);
        return true;
    }
    return false;
}

} // namespace tvl::marketinfo
