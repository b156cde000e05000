// The main window: its status icon and log list, the link to Zari (connect, identify with the
// token, the messages handed to the engine, the logout) and the exit command.
#include "FrontEnd/Brindlow/MainFrame.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>

#include "msg/control/LogoutMsg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowMessage.h"

namespace brindlow {

namespace {
// The status icons: a lamp in the colour of the state.
QPixmap IconPixmap(int id) {
    QPixmap p(16, 16);
    // A new QPixmap has undefined contents, so it is cleared before the lamp is drawn.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Any id other than the up and connecting ones shows red.
    const QColor c = id == kIconUp ? QColor(0, 170, 0) : id == kIconConnecting ? QColor(230, 190, 0) : QColor(200, 0, 0);
    g.setBrush(c);
    g.setPen(c.darker());
    g.drawEllipse(1, 1, 14, 14);
    return p;
}
}  // namespace

// Wires the engine and the context to this window through callbacks that capture this. The engine
// is built before they are set, and the view before the hooks that draw on it.
CMainFrame::CMainFrame(CBridgeContext& ctx, CTvCmdLineInfo& cmdLine, QWidget* parent)
    : QMainWindow(parent), ctx_(ctx), cmd_(cmdLine), engine_(ctx, cmdLine) {
    setWindowTitle("Brindlow");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    BuildView();
    // Without a link this returns false, so a sender can call it at any time between connects.
    ctx_.SendBytes = [this](const char* bytes, int n, bool report) { return link_ && link_->Send(bytes, n, report); };
    engine_.SetStatusIcon = [this](int id) { SetStatusIcon(id); };
    engine_.HasLink = [this] { return link_ != nullptr; };
    engine_.ConnectToZari = [this](const std::string& host, int port) { return ConnectToBase(host, port); };
    engine_.LinkIdentified = [this] {
        // The second half of the handshake: OnBaseConnected sets Connected, and the engine raises
        // it to Ok through this hook.
        if (link_) link_->State = SocketStates::Ok;
    };
    // The exit travels as a message to event(), the same route a lost link takes.
    engine_.PostExit = [this] { PostMessage(this, kExitCommand); };
    engine_.ShowMessage = [this](const std::string& text, const std::string& caption, bool error) {
        XMessageBox(this, text, caption, MB_OK | (error ? MB_ICONERROR : 0u));
    };
    // New lines go in at row 0, so the latest is on top. Without Admin the hidden list is not
    // filled.
    ctx_.log.ListSink = [this](const std::string& line) {
        if (cmd_.Admin && list_) list_->insertItem(0, QString::fromStdString(line));
    };
}

// The context is only referenced here and may outlive the window, so both of its hooks that
// capture this are cleared. The list hook goes first, because the steps below may still log. The
// logout needs the link and so precedes its reset, and the engine shuts down with the link already
// gone.
CMainFrame::~CMainFrame() {
    ctx_.log.ListSink = nullptr;
    if (link_) {
        CLogoutMsg logout;
        link_->Send(logout, false);
        link_.reset();
    }
    ctx_.SendBytes = nullptr;
    engine_.Shutdown();
}

// Widgets are owned by their Qt parents; the members are plain pointers into that tree. The list
// is created with or without Admin, and only its visibility differs.
void CMainFrame::BuildView() {
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    auto* label = new QLabel("Quote Server:", central);
    iconLabel_ = new QLabel(central);
    iconLabel_->setProperty("ctrlId", 1001);
    iconLabel_->setFixedSize(16, 16);
    auto* status = new QHBoxLayout;
    status->addWidget(label);
    status->addWidget(iconLabel_);
    status->addStretch(1);
    grid->addLayout(status, 0, 0);
    list_ = new QListWidget(central);
    list_->setProperty("ctrlId", 1000);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setMinimumSize(480, 260);
    grid->addWidget(list_, 1, 0);
    // Without Admin only the label and the icon show: the list is cut away.
    list_->setVisible(cmd_.Admin);
    setCentralWidget(central);
    // Ties the window to its layout's size hint, so it shrinks to the label and icon when the list
    // is hidden and cannot be resized by the user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Has to come after iconLabel_ is created, or only the id would be recorded and no lamp drawn.
    SetStatusIcon(kIconDown);
}

void CMainFrame::SetStatusIcon(int id) {
    icon_ = id;
    if (iconLabel_) {
        iconLabel_->setPixmap(IconPixmap(id));
        // repaint draws at once instead of waiting for the event loop, so the colour shows even
        // when the caller goes on with work that keeps the loop from running.
        iconLabel_->repaint();
    }
}

// Assigning the result drops any earlier link, even when the new one cannot be opened.
bool CMainFrame::ConnectToBase(const std::string& host, int port) {
    link_ = tvl::satellite::OpenLink(this, host, port, [this](CDataSocket* s, CBaseMsg* m) { OnBaseMessage(s, m); });
    if (!link_) return false;
    // Called directly with error 0, so the identification is sent before this method returns.
    // OnBaseConnected compares against link_, which is why link_ is assigned first.
    OnBaseConnected(link_.get(), 0);
    return link_ != nullptr;
}

// Reached directly from ConnectToBase and through kMsgConnected. The pointer in a message may
// belong to a link that was replaced, so it is compared with link_ before anything is read through
// it.
void CMainFrame::OnBaseConnected(CDataSocket* s, int error) {
    if (error != 0 || s != link_.get()) {
        // Only a late report of a link that is gone can land here; the current one stays.
        if (s == link_.get()) link_.reset();
        return;
    }
    s->Socket().SetSendBuffer(65536);
    s->Socket().SetReceiveBuffer(65536);
    s->PeerHostName = s->PeerIp;
    s->PeerHostPort = s->PeerPort;
    s->State = SocketStates::Connected;
    // The one-time token Zari gave this process: Zari closes a link whose first message lacks it.
    tvl::satellite::SendIdentify(*s, cmd_.m_strPid, kProcessType, token_);
}

// Both the callback given to OpenLink and kMsgReceived end here; the engine gets the message
// without the socket.
void CMainFrame::OnBaseMessage(CDataSocket*, CBaseMsg* msg) { engine_.OnBaseMessage(msg); }

// Losing the link ends the program: there is no reconnect here, only the exit command.
void CMainFrame::OnBaseClosed() { PostMessage(this, kExitCommand); }

// Socket notifications arrive as wrapped window messages; all other events go on to Qt. A wrapped
// message with an unknown number is swallowed, since it too returns true.
bool CMainFrame::event(QEvent* e) {
    const WindowMessageEvent* wm = WindowMessageEvent::From(e);
    if (!wm) return QMainWindow::event(e);
    const unsigned m = wm->message();
    if (m == tvl::comms::kMsgConnected) {
        OnBaseConnected(reinterpret_cast<CDataSocket*>(wm->wParam()), static_cast<int>(wm->lParam()));
    } else if (m == tvl::comms::kMsgReceived) {
        OnBaseMessage(reinterpret_cast<CDataSocket*>(wm->wParam()), reinterpret_cast<CBaseMsg*>(wm->lParam()));
    } else if (m == tvl::comms::kMsgClosed || m == tvl::comms::kMsgError) {
        // The comparison keeps a close or error report from an already replaced link from ending
        // the program.
        if (link_ && reinterpret_cast<CDataSocket*>(wm->wParam()) == link_.get()) OnBaseClosed();
    } else if (m == kExitCommand) {
        close();
        // Leaves the event loop explicitly, so the exit doesn't depend on whether Qt counts this
        // as the last open window.
        QApplication::quit();
    }
    return true;
}

}  // namespace brindlow
