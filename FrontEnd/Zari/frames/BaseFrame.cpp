// The window base: caption, icons, flags, snapping and the window commands.
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include "FrontEnd/Zari/frames/CaptionRules.h"
#include "FrontEnd/Zari/frames/FrameIcons.h"
#include "FrontEnd/Zari/frames/FrameKinds.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/LinkCursor.h"
#include "FrontEnd/Zari/frames/DialogInterfaces.h"
#include "FrontEnd/Zari/frames/SnapRules.h"
#include "FrontEnd/Zari/frames/WindowIds.h"
#include "FrontEnd/Zari/frames/WindowMenu.h"
#include "FrontEnd/Zari/frames/WindowMenuRules.h"
#include "gui/controls/KeyUtil.h"
#include "gui/controls/StatusBar.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoops.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowMessage.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QMenu>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

using tvl::frames::CFrameList;
using tvl::frames::GetFrameList;
using tvl::frames::SnapRect;

namespace {
// Gives the program's windows their shared behaviour: caption and icon, docking to one another,
// link groups, window commands and saved places. State common to all windows, such as the linking
// mode and the link target, lives in the frame list, and the methods check for its absence before
// using it. Moves and resizes reach OnWindowMoved, which either carries a docked group along or
// starts a timer whose end looks for a window to dock to. Commands enter through OnFrameCommand,
// and system commands are queued from there. Activation passes from event() to OnActivate, helped
// by two file-wide variables that tell where it came from.
constexpr unsigned kIdsTestPrefix = 2636;
constexpr unsigned kIdsDemoPrefix = 2606;
// The height of a title bar, as far as a restored window must show of it to be taken.
constexpr int kTitleBarProbe = 30;

// Which window was active before an activation, and whether the activation came from another
// application (Qt reports neither with the activation itself).
QPointer<QWidget> g_LastDeactivated;
// Starts as true, so the first activation of the run counts as coming from outside.
bool g_FromOutside = true;
} // namespace

CBaseFrame::CBaseFrame(QWidget* parent) : QMainWindow(parent)
{
    m_nRegKind = RegKindWindow;
    // The identity lasts as long as the window: FromIdentity looks it up, and the destructor gives
    // it back.
    m_nIdentity = tvl::frames::WindowIds().Acquire(this);
    m_FocusIcon = tvl::frames::LoadResIcon(tvl::frames::kFocusIconId);
    m_pMoveLoopTimer = new QTimer(this);
    m_pMoveLoopTimer->setSingleShot(true);
    m_pMoveLoopTimer->setInterval(kMoveLoopPauseMs);
    connect(m_pMoveLoopTimer, &QTimer::timeout, this, [this] { OnMoveLoopEnded(); });
    // A window closed while a dialog or menu runs its loop under it (an exit, a signal, the
    // server's close) goes once that loop has returned, never from inside it.
    tvl::ui::HoldDeletionUnderModalLoops(this);
    // One watcher serves all windows, so the static flag keeps later constructors from connecting
    // again. The connection belongs to the application and not to this window, because it has to
    // outlive the first window made.
    static bool watching = false;
    if (!watching && qApp) {
        watching = true;
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState s) {
            if (s != Qt::ApplicationActive)
                g_FromOutside = true;
        });
    }
}

CBaseFrame::~CBaseFrame()
{
    // The window kinds take themselves out of the lists; a window that did not is taken out here, so
    // no list ever holds a destroyed window.
    if (CFrameList* list = GetFrameList())
        list->RemoveFrame(this);
    tvl::frames::WindowIds().Release(m_nIdentity);
}

CBaseFrame* CBaseFrame::FromIdentity(std::uint32_t identity)
{
    // The cast is not checked at run time, so identities may be acquired only for objects of this
    // class, as the constructor does.
    return static_cast<CBaseFrame*>(tvl::frames::WindowIds().Find(identity));
}

void CBaseFrame::SetWindowKind(int kind)
{
    m_nWindowKind = kind;
    const int icon = tvl::frames::IconIdForKind(kind);
    m_SmallIcon = tvl::frames::LoadResIcon(icon);
    m_LargeIcon = m_SmallIcon;
    UpdateIcon();
    // Alt+Space opens the window menu of the kinds that have one (the main window has its own menus).
    const bool hasMenu = !tvl::frames::BaseWindowMenu(kind).empty();
    // The shortcut follows the kind: it is made once, kept when the window changes to another kind
    // with a menu, and deleted when the new kind has none.
    if (hasMenu && !m_pMenuShortcut) {
        m_pMenuShortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), this);
        m_pMenuShortcut->setContext(Qt::WindowShortcut);
        connect(m_pMenuShortcut, &QShortcut::activated, this, [this] { ShowWindowMenu(mapToGlobal(QPoint(0, 0))); });
    } else if (!hasMenu && m_pMenuShortcut) {
        delete m_pMenuShortcut.data();
    }
}

void CBaseFrame::ShowWindowMenu(const QPoint& global)
{
    // The menu is rebuilt at each opening for the present kind. The old one goes first, or menus
    // would pile up as children of the window.
    if (m_pWindowMenu)
        delete m_pWindowMenu.data();
    if (tvl::frames::BaseWindowMenu(m_nWindowKind).empty())
        return;
    m_pWindowMenu = new QMenu(this);
    m_pWindowMenu->setObjectName("baseWindowMenu");
    tvl::frames::AddBaseWindowMenu(m_pWindowMenu, this);
    // popup() returns while the menu is still open, so the menu must be kept in a member and
    // cannot be a local object.
    m_pWindowMenu->popup(global);
}

void CBaseFrame::OnPeriodicTimer(int seconds)
{
    // Only these nine periods have a handler; a call with another number of seconds does nothing.
    switch (seconds) {
    case 1: OnTimer1s(); break;
    case 2: OnTimer2s(); break;
    case 5: OnTimer5s(); break;
    case 10: OnTimer10s(); break;
    case 15: OnTimer15s(); break;
    case 20: OnTimer20s(); break;
    case 30: OnTimer30s(); break;
    case 60: OnTimer60s(); break;
    case 300: OnTimer300s(); break;
    default: break;
    }
}

// ---- caption, icon, flags ----

void CBaseFrame::SetCaption(const std::string& text)
{
    m_strTitle = text;
    UpdateCaption();
}

void CBaseFrame::UpdateCaption()
{
    tvl::frames::CaptionParts parts;
    parts.LinkGroup = m_nLinkGroup;
    // Without a frame list the trader name and the two modes keep the defaults of CaptionParts,
    // and the caption is still built.
    if (CFrameList* list = GetFrameList()) {
        parts.TraderName = list->Host().TraderName();
        parts.TestMode = list->Host().TestCaptionMode();
        parts.DemoMode = list->Host().DemoCaptionMode();
    }
    std::string kindName;
    if (CFrameList* list = GetFrameList())
        kindName = list->Host().WindowKindName(m_nWindowKind);
    parts.TestPrefix = LoadResString(kIdsTestPrefix);
    parts.DemoPrefix = LoadResString(kIdsDemoPrefix);
    // The stored title is both input and output, so each call works on the text the last one left.
    // BuildCaption therefore has to cope with its own earlier result, or its additions would pile
    // up at each change of link group.
    m_strTitle = tvl::frames::BuildCaption(m_strTitle, parts);
    // The kind name goes only into the text shown and is not written back to the stored title.
    setWindowTitle(QString::fromStdString(tvl::frames::ShownCaption(m_strTitle, kindName)));
}

void CBaseFrame::SetLinkGroup(int group)
{
    m_nLinkGroup = group;
    UpdateCaption();
}

void CBaseFrame::SetTopmost()
{
    // Qt hides a window when its flags change, so place and visibility are noted first and put
    // back afterwards. Without the show() a visible window would vanish.
    const QRect geometry = this->geometry();
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, m_bTopmost);
    setGeometry(geometry);
    if (visible)
        show();
}

void CBaseFrame::SetIconId(int id)
{
    m_SmallIcon = tvl::frames::LoadResIcon(id);
    m_LargeIcon = m_SmallIcon;
    UpdateIcon();
}

// The focus icon wins over the window's own. An icon set while the focus flag is on is only
// stored, and it appears once the flag is cleared.
void CBaseFrame::UpdateIcon() { setWindowIcon(m_bFocusWnd ? m_FocusIcon : m_SmallIcon); }

void CBaseFrame::ClearFocusWindow()
{
    m_bFocusWnd = false;
    UpdateIcon();
}

void CBaseFrame::OnStartLinking(const std::string& text1, const std::string& text2)
{
    CFrameList* list = GetFrameList();
    if (!list)
        return;
    // The texts are kept in the list because OnActivate hands them to windows that join the group
    // later.
    list->m_strLinkText1 = text1;
    list->m_strLinkText2 = text2;
    if (m_bLinkPending)
        SetLinkGroup(list->m_nLinkingGroup);
}

void CBaseFrame::CancelLinking()
{
    if (CFrameList* list = GetFrameList())
        list->StopLinking();
    unsetCursor();
    m_bLinkCursorShown = false;
}

void CBaseFrame::SetLinkTarget(bool on)
{
    m_bFollowAll = on;
    CFrameList* list = GetFrameList();
    if (!list)
        return;
    if (on) {
        list->m_pFollowAllWnd = this;
        list->ClearFollowAll(this);
    } else if (list->m_pFollowAllWnd == this) {
        // Only the present target clears the pointer, so switching the flag off in another window
        // leaves the target alone.
        list->m_pFollowAllWnd = nullptr;
    }
}

void CBaseFrame::UpdateLinkCursor()
{
    const CFrameList* list = GetFrameList();
    // A missing frame list counts as no linking, so a cursor set earlier is taken back.
    const bool linking = m_bTakesLinkCursor && list && list->m_bLinkingMode;
    // The cursor is touched only when the state changes, so this method can be called again and
    // again at little cost.
    if (linking == m_bLinkCursorShown)
        return;
    m_bLinkCursorShown = linking;
    if (linking)
        setCursor(tvl::frames::LinkingCursor());
    else
        unsetCursor();
}

void CBaseFrame::ActivateAndFlash()
{
    if (CFrameList* list = GetFrameList())
        list->Host().ActivateFrame(this);
    else
        ReallySetForegroundWindow(this);
    // Stopping the timer first starts the wait afresh when the window is activated twice in a row.
    // Half a second later event() catches the timer and runs OnLinkCycleTimer.
    KillTimer(this, kFlashTimer);
    SetTimer(this, kFlashTimer, 500);
}

// ---- snapping ----

SnapRect CBaseFrame::ScreenRect() const
{
    const QRect r = frameGeometry();
    // Right and bottom lie one past the last pixel, unlike QRect::right() and bottom(). A frame at
    // x 100 with width 300 gives 400, where QRect::right() would give 399.
    return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

int CBaseFrame::GetFreeSnapGroup() const
{
    // Takes in the group of every open frame, this window's own and the 0 of undocked windows
    // included; duplicates are left in.
    std::vector<int> used;
    if (CFrameList* list = GetFrameList())
        for (const CBaseFrame* f : list->Host().OpenFrames())
            if (f)
                used.push_back(f->m_nSnapGroup);
    return tvl::frames::FreeSnapGroup(used);
}

bool CBaseFrame::TrySnapTo(CBaseFrame* parent, const SnapRect& r)
{
    // Only a window marked as snap parent can be docked to, and never the window itself. The null
    // check lets Resnap pass on whatever the host returns.
    if (!parent || parent == this || !parent->m_bSnapParent)
        return false;
    const SnapRect q = parent->ScreenRect();
    const int side = tvl::frames::SnapSideFor(r, q);
    if (side == tvl::frames::SnapNone)
        return false;
    // Side and group are stored before the window moves: AlignToSnapParent reads the side, and
    // MoveSnapGroup later finds the window by its group.
    m_nSnapSide = side;
    m_nSnapGroup = parent->m_nSnapGroup;
    AlignToSnapParent(q);
    return true;
}

void CBaseFrame::AlignToSnapParent(const SnapRect& q)
{
    const QRect own = frameGeometry();
    tvl::frames::SnapPoint at;
    if (!tvl::frames::SnapPosition(m_nSnapSide, own.width(), own.height(), q, at))
        return;
    // Noted before move(), because moveEvent compares against it. Otherwise docking would look
    // like a move by the trader and start the search for a parent again.
    m_ExpectedPos = QPoint(at.x, at.y);
    move(at.x, at.y);
    // The window is shown and raised without taking the activation from the window the trader is
    // dragging.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    raise();
}

void CBaseFrame::Resnap()
{
    // The window leaves its old group before the search, so one dropped away from every parent
    // stays undocked.
    m_nSnapGroup = 0;
    m_nSnapSide = 0;
    // Measured once, so that every candidate is compared with the place where the trader left the
    // window.
    const SnapRect r = ScreenRect();
    CFrameList* list = GetFrameList();
    if (!list)
        return;
    const std::vector<CBaseFrame*> frames = list->Host().OpenFrames();
    for (CBaseFrame* f : frames)
        if (TrySnapTo(f, r))
            return;
    // The main window is tried last; an open frame that fits wins, and among those the first in
    // the list.
    TrySnapTo(list->Host().MainFrame(), r);
}

void CBaseFrame::MoveSnapGroup()
{
    CFrameList* list = GetFrameList();
    if (!list || m_nSnapGroup == 0)
        return;
    const SnapRect q = ScreenRect();
    // A copy of the list is walked, since aligning shows and raises windows and must not disturb
    // the loop.
    const std::vector<CBaseFrame*> frames = list->Host().OpenFrames();
    for (CBaseFrame* f : frames)
        if (f && f != this && f->m_nSnapGroup == m_nSnapGroup)
            f->AlignToSnapParent(q);
    if (CBaseFrame* main = list->Host().MainFrame(); main && main != this && main->m_nSnapGroup == m_nSnapGroup)
        main->AlignToSnapParent(q);
}

void CBaseFrame::OnMoveLoopEnded()
{
    // Stopping here also covers a call made before the timer has run out, so the search is not
    // repeated by a later timeout.
    m_pMoveLoopTimer->stop();
    if (!m_bSnapParent)
        Resnap();
}

bool CBaseFrame::IsMoveLoopPending() const { return m_pMoveLoopTimer->isActive(); }

void CBaseFrame::OnWindowMoved()
{
    // A parent takes its group along at each step of the move.
    if (m_bSnapParent) {
        MoveSnapGroup();
        return;
    }
    // Starting again resets the pause, so a window looks for a parent only after kMoveLoopPauseMs
    // without a further move or resize.
    m_pMoveLoopTimer->start();
}

void CBaseFrame::moveEvent(QMoveEvent* e)
{
    QMainWindow::moveEvent(e);
    // A move this window made itself to dock is not the trader's move.
    if (frameGeometry().topLeft() == m_ExpectedPos) {
        // The expected place is good for one move only. It is reset to a point far off any screen,
        // so that a later move by the trader to the same spot counts as his own.
        m_ExpectedPos = QPoint(-100000, -100000);
        return;
    }
    // A move made while the window is hidden, such as placing it before it is shown, does not
    // start docking.
    if (isVisible())
        OnWindowMoved();
}

void CBaseFrame::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Show events come again after each hide, and the correction is to be measured at the first
    // one only.
    if (!m_bCreated) {
        m_bCreated = true;
        ComputeSizeCorrection();
    }
}

void CBaseFrame::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // A resize shifts the edges others are docked to, so it is handled as a move.
    if (isVisible())
        OnWindowMoved();
}

void CBaseFrame::RequestSize(int width, int height)
{
    // A zero or negative size is ignored and leaves an earlier request in force.
    if (width > 0 && height > 0) {
        m_bRequestedSize = true;
        m_nRequestedWidth = width;
        m_nRequestedHeight = height;
        resize(width, height);
    }
}

void CBaseFrame::ComputeSizeCorrection()
{
    if (!m_bRequestedSize)
        return;
    const QRect r = frameGeometry();
    // The correction is the requested size less the frame's size. A request for 400 by 300 that
    // ends in a frame of 408 by 338 gives -8 and -38.
    m_nWidthCorrection = m_nRequestedWidth - r.width();
    m_nHeightCorrection = m_nRequestedHeight - r.height();
}

// ---- commands ----

void CBaseFrame::PostSystemCommand(unsigned id)
{
    // The command is queued, so a close does not run inside the menu or handler that asked for it.
    // The window may be gone by then, which the guarded pointer shows.
    QPointer<CBaseFrame> self(this);
    QMetaObject::invokeMethod(this, [self, id] {
        if (!self)
            return;
        switch (id) {
        case SC_SIZE:
            // There is no window handle until the native window exists, and then nothing is done.
            // The resize takes hold of the bottom right corner.
            if (QWindow* w = self->windowHandle())
                w->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
            break;
        case SC_MOVE:
            if (QWindow* w = self->windowHandle())
                w->startSystemMove();
            break;
        case SC_MINIMIZE: self->showMinimized(); break;
        case SC_MAXIMIZE: self->showMaximized(); break;
        case SC_CLOSE: self->close(); break;
        case SC_RESTORE: self->showNormal(); break;
        default: break;
        }
    }, Qt::QueuedConnection);
}

bool CBaseFrame::OnFrameCommand(unsigned id)
{
    // True means that the command belongs here, even when there was no frame list to act on; false
    // is returned only for an id not listed below.
    CFrameList* list = GetFrameList();
    switch (id) {
    case ID_MINIMIZE_ALL:
        if (list)
            list->MinimizeAllWindows();
        return true;
    case ID_RESTORE_ALL:
        if (list)
            list->RestoreAllWindows(this);
        return true;
    case ID_TITLE_BAR: {
        // The flag change hides the window here too, so place and visibility are restored as in
        // SetTopmost.
        const QRect geometry = this->geometry();
        const bool visible = isVisible();
        setWindowFlag(Qt::FramelessWindowHint, !windowFlags().testFlag(Qt::FramelessWindowHint));
        setGeometry(geometry);
        if (visible)
            show();
        return true;
    }
    case SC_SIZE: case SC_MOVE: case SC_MINIMIZE: case SC_MAXIMIZE: case SC_CLOSE: case SC_RESTORE:
        PostSystemCommand(id);
        return true;
    case ID_CLOSE_WINDOW:
        PostSystemCommand(SC_CLOSE);
        return true;
    case ID_TOPMOST:
        // The flag is turned over first because SetTopmost applies the member as it stands.
        m_bTopmost = !m_bTopmost;
        SetTopmost();
        return true;
    case ID_FOLLOW_ALL:
        SetLinkTarget(!m_bFollowAll);
        return true;
    case ID_SNAP_PARENT:
        m_bSnapParent = !m_bSnapParent;
        // A new parent opens a group of its own. One that gives up the role falls back to group 0,
        // which MoveSnapGroup leaves alone.
        m_nSnapGroup = m_bSnapParent ? GetFreeSnapGroup() : 0;
        m_nSnapSide = 0;
        return true;
    case ID_FOCUS_WINDOW:
        m_bFocusWnd = !m_bFocusWnd;
        if (m_bFocusWnd && list)
            list->ClaimFocusWindow(nullptr, this);
        UpdateIcon();
        return true;
    case ID_TAB_STOP:
        m_bTabStop = !m_bTabStop;
        return true;
    case ID_START_LINKING:
        // Any linking under way ends first; this window then joins the new group at once.
        if (!list)
            return true;
        if (list->m_bLinkingMode)
            list->StopLinking();
        // Must be set before linking starts, since OnStartLinking lets a window join at once only
        // when it finds this flag.
        m_bLinkPending = true;
        list->StartLinking(LinkSymbol(), std::string());
        return true;
    case ID_CANCEL_LINKING:
        CancelLinking();
        return true;
    case ID_ADD_TO_GROUP: {
        tvl::frames::IAddToGroupDlgFactory* factory = tvl::frames::AddToGroupDlgFactory();
        if (!factory || !list)
            return true;
        std::unique_ptr<tvl::frames::IAddToGroupDlg> dlg = factory->Create(this);
        // Text that is not a number is read as 0, which has the same effect as leaving the group.
        if (dlg && list->DoModal(dlg->Dialog(), 0, true) == IDOK)
            SetLinkGroup(std::atoi(dlg->GroupText().c_str()));
        return true;
    }
    case ID_LEAVE_GROUP:
        SetLinkGroup(0);
        return true;
    default:
        return false;
    }
}

bool CBaseFrame::IsCommandChecked(unsigned id) const
{
    switch (id) {
    // The item stands for the title bar being shown, so it is checked when the frameless flag is
    // absent.
    case ID_TITLE_BAR: return !windowFlags().testFlag(Qt::FramelessWindowHint);
    case ID_TOPMOST: return m_bTopmost;
    case ID_FOLLOW_ALL: return m_bFollowAll;
    case ID_SNAP_PARENT: return m_bSnapParent;
    case ID_FOCUS_WINDOW: return m_bFocusWnd;
    case ID_TAB_STOP: return m_bTabStop;
    default: return false;
    }
}

bool CBaseFrame::IsCommandEnabled(unsigned id) const
{
    CFrameList* list = GetFrameList();
    // Start and cancel exclude each other. Without a frame list, start stays enabled but
    // OnFrameCommand does nothing for it.
    const bool linking = list && list->m_bLinkingMode;
    switch (id) {
    case ID_START_LINKING: return !linking;
    case ID_CANCEL_LINKING: return linking;
    case ID_LEAVE_GROUP: return m_nLinkGroup > 0;
    default: return true;
    }
}

// ---- status bar, activation ----

void CBaseFrame::AttachStatusBar(CTvlStatusBar* bar)
{
    m_pStatusBar = bar;
    // A double click on the new-mail pane opens the messenger (the main window's command 32782).
    if (bar)
        connect(bar, &CTvlStatusBar::doubleClicked, this, [this, bar](QPoint at) {
            // The list is looked up at the click and not when the bar is attached, as it may have
            // changed in between.
            CFrameList* list = GetFrameList();
            if (m_nMailPane != -1 && bar->GetPaneAtPoint(at) == m_nMailPane && list && list->Host().MainFrame())
                PostMessage(list->Host().MainFrame(), WM_COMMAND, ID_OPEN_MAIL, 0);
        });
}

void CBaseFrame::UpdateMailPane()
{
    // A pane number of -1 means that the window has no mail pane.
    if (m_nMailPane == -1 || !m_pStatusBar)
        return;
    CFrameList* list = GetFrameList();
    const bool phase = list && list->m_bBlinkPhase;
    const QIcon wanted = list ? list->Host().MailIcon(phase) : QIcon();
    // The icon's key stands for the whole state of the pane: colours and text change only together
    // with the icon, and an unchanged pane is not repainted.
    if (m_pStatusBar->GetPaneIcon(m_nMailPane).cacheKey() == wanted.cacheKey())
        return;
    m_pStatusBar->SetPaneIcon(m_nMailPane, wanted);
    m_pStatusBar->SetBkgrndColor(m_nMailPane, phase ? 0xC67200 : 0x2D2D2D);
    m_pStatusBar->SetTextColor(m_nMailPane, phase ? 0xFFFFFF : 0xE6E6E6);
    m_pStatusBar->SetPaneText(m_nMailPane, phase ? QStringLiteral("M") : QString());
    m_pStatusBar->repaint();
}

void CBaseFrame::OnActivate(int state, QWidget* other)
{
    CFrameList* list = GetFrameList();
    if (!list)
        return;
    // While linking is under way, every window the trader activates joins the new group.
    if (state != 0 && list->m_bLinkingMode && list->m_nLinkingGroup > 0 && m_nLinkGroup != list->m_nLinkingGroup) {
        // The condition leaves out windows already in the group, so the texts are handed over once
        // and not at each activation.
        SetLinkGroup(list->m_nLinkingGroup);
        OnLinkingActivated(list->m_strLinkText1, list->m_strLinkText2);
    } else if (state != 0 && !list->m_bLinkingMode && list->m_pFollowAllWnd && list->m_pFollowAllWnd != this &&
               list->Host().StartupRestored()) {
        // Outside linking the designated link target takes the symbol of the window activated.
        if (const std::string symbol = LinkTargetSymbol(); !symbol.empty())
            list->m_pFollowAllWnd->SetLinkedSymbol(symbol, "", -1, 0, 0.0, 0);
    }
    // event() passes state 1 for its activations, so the click case is for callers that pass 2
    // themselves.
    const bool byClick = state == 2;
    // Activations during the restoring of windows at startup are left out, as they are not the
    // trader coming back to the program.
    const bool fromOutside = state == 1 && other == nullptr && list->Host().StartupRestored();
    if ((byClick || fromOutside) && list->Host().BringToFront())
        list->RestoreAllWindows(this);
}

void CBaseFrame::OnLinkCycleTimer()
{
    const std::string symbol = LinkSymbol();
    // Checked when the timer fires, because the trader may have gone on to another window in the
    // half second since. A window without a group or symbol has nothing to pass on.
    if (!isActiveWindow() || GetLinkGroup() <= 0 || symbol.empty())
        return;
    if (CFrameList* list = GetFrameList())
        list->BroadcastLinkedSymbol(symbol, "", GetLinkGroup(), nullptr, this, 0, 0.0, 0);
}

bool CBaseFrame::event(QEvent* e)
{
    // Timer 11 runs once: killed as it fires.
    if (e->type() == WindowMessageEvent::TypeFor(WM_TIMER)) {
        // Other timers are not consumed here and go on to the base class.
        const WindowMessageEvent* m = WindowMessageEvent::From(e);
        if (m && m->wParam() == kFlashTimer) {
            KillTimer(this, kFlashTimer);
            OnLinkCycleTimer();
            return true;
        }
    }
    switch (e->type()) {
    case QEvent::WindowActivate: {
        // The flag is used up by this activation, so the next one inside the program names the
        // window left before it. If that window has been destroyed, the guarded pointer gives
        // null.
        QWidget* other = g_FromOutside ? nullptr : g_LastDeactivated.data();
        g_FromOutside = false;
        OnActivate(1, other);
        break;
    }
    case QEvent::WindowDeactivate:
        g_LastDeactivated = this;
        break;
    default:
        break;
    }
    return QMainWindow::event(e);
}

void CBaseFrame::FrameRectInto(int pos[4]) const
{
    // The order is left, top, right, bottom. The array size in the signature is not enforced, so
    // the caller must provide room for four numbers.
    const tvl::frames::WindowPlace p = WindowPlaceNow();
    pos[0] = p.left;
    pos[1] = p.top;
    pos[2] = p.right;
    pos[3] = p.bottom;
}

tvl::frames::WindowPlace CBaseFrame::WindowPlaceNow() const
{
    // In Qt x() and y() give the corner of the frame, but width() and height() the inner size. The
    // saved place mixes the two on purpose of restoring: PlaceWindow uses resize() and move(),
    // which take the same pair.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return tvl::frames::SavedPlace(x(), y(), width(), height());
    // The normal place is kept as the inner rectangle; the frame stands off it by the decorations.
    const QRect normal = normalGeometry();
    // With decorations of 8 and 38 pixels, an inner corner at 208, 238 is saved as 200, 200.
    const QPoint decoration = geometry().topLeft() - frameGeometry().topLeft();
    return tvl::frames::SavedPlace(normal.x() - decoration.x(), normal.y() - decoration.y(), normal.width(),
                                   normal.height());
}

void CBaseFrame::PlaceWindow(const tvl::frames::WindowPlace& saved, bool moveToo)
{
    // The size is restored in either case; without moveToo the window stays where it is.
    resize(saved.Width(), saved.Height());
    if (!moveToo)
        return;
    // The title bar on a screen, where the trader can take the window.
    std::vector<tvl::frames::WindowPlace> screens;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect a = s->availableGeometry();
        // Right and bottom are again one past the last pixel, as in ScreenRect.
        screens.push_back({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
    }
    const tvl::frames::WindowPlace place = tvl::frames::KeepTitleBarOnScreen(saved, screens, kTitleBarProbe);
    // Shown but not yet framed by the window manager, a move would put the inside where the frame
    // belongs, and the window would come back higher by its title bar at every start: the inside
    // goes where the decorations of the main window, framed long since, put it.
    const QWidget* framed = GetFrameList() ? GetFrameList()->Host().MainFrame() : nullptr;
    // Equal corners of frame and inside show that the window has no decorations yet.
    if (isVisible() && frameGeometry().topLeft() == geometry().topLeft() && framed && framed != this &&
        framed->isVisible()) {
        const QPoint decoration = framed->geometry().topLeft() - framed->frameGeometry().topLeft();
        if (!decoration.isNull()) {
            // Reverses the sum in WindowPlaceNow: a saved corner of 200, 200 with decorations of 8
            // and 38 puts the inside at 208, 238. If the main window has no decorations to
            // measure, the plain move below is used.
            setGeometry(QRect(QPoint(place.left, place.top) + decoration, size()));
            return;
        }
    }
    move(place.left, place.top);
}

void CBaseFrame::changeEvent(QEvent* e)
{
    // The place is saved as the window leaves its normal state.
    if (LeavesNormalState(e))
        SaveWindowPos();
    QMainWindow::changeEvent(e);
}

bool CBaseFrame::LeavesNormalState(QEvent* e) const
{
    // Qt has already set the new state when this event arrives, so the old one must come from the
    // event. Going from maximized to minimized does not count, since the old state was not the
    // normal one.
    return e->type() == QEvent::WindowStateChange &&
           static_cast<QWindowStateChangeEvent*>(e)->oldState() == Qt::WindowNoState &&
           (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}
