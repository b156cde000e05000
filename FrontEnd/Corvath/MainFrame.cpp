// The main window: its lights and log list, the handling of the service's window messages, and
// the link to Zari (connect, identify with the token, dispatch of Zari's requests, logout).
#include "FrontEnd/Corvath/MainFrame.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include "msg/control/LogoutMsg.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowMessage.h"

using namespace corvath;

namespace {
const char* const kLabels[kConnCount] = {"Data Manager:", "Level II Server:", "Tick Server:",
                                         "Int'l Tick Server:", "History Server:", "News Server:"};
const int kLightIds[kConnCount] = {1005, 1007, 1006, 1011, 1009, 1010};
}  // namespace

CMainFrame::CMainFrame(CFeedGlobal& global, CDataService& api, QWidget* parent)
    : QMainWindow(parent), g_(global), engine_(global, api) {
    setWindowTitle("Corvath");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    lights_.fill(Light::Red);
    BuildView();
    engine_.SendToZari = [this](CBaseMsg& m) { return link_ && link_->Send(m, true); };
    engine_.ConnectToZari = [this] {
        const std::string host = g_.m_CmdLine.m_strServerIP;
        const int port = g_.m_CmdLine.m_nServerPort;
        g_.WriteLog(Format("Connecting to Qor(%s:%d)", host.c_str(), port));
        if (!ConnectToBase(host, port))
            XMessageBox(this, Format("Data socket cannot connect to Zari:\nIp=%s, Port=%d", host.c_str(), port),
                        "Corvath", MB_OK | MB_ICONERROR);
    };
    engine_.SetStatusLight = [this](Conn c, Light l) { SetStatusLight(c, l); };
    engine_.PostExit = [this] { PostMessage(this, kExitCommand); };
    engine_.ShowMessage = [this](const std::string& text, unsigned style) { XMessageBox(this, text, "Corvath", style); };
    engine_.Notify = [this](unsigned wm) { PostMessage(this, wm); };
    g_.m_LogListSink = [this](const std::string& line) {
        if (list_) list_->insertItem(0, QString::fromStdString(line));
    };
}

CMainFrame::~CMainFrame() {
    g_.m_LogListSink = nullptr;
    engine_.CloseConnections();
    if (link_) {
        // A closed link is marked Bad and sends nothing.
        CLogoutMsg logout;
        std::string text;
        if (logout.TvlEncode(text) && (text.empty() || text[0] != ' ' || logout.TvlFinalEncode(text)))
            link_->Send(text.data(), static_cast<int>(text.size()), false);
        link_.reset();
    }
}

void CMainFrame::BuildView() {
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    for (int c = 0; c < kConnCount; ++c) {
        auto* label = new QLabel(kLabels[c], central);
        label->setProperty("ctrlId", 1012 + c);
        auto* light = new QLabel(central);
        light->setProperty("ctrlId", kLightIds[c]);
        light->setFixedSize(14, 14);
        grid->addWidget(label, c, 0);
        grid->addWidget(light, c, 1);
        lightLabels_[c] = light;
        SetStatusLight(static_cast<Conn>(c), Light::Red);
    }
    list_ = new QListWidget(central);
    list_->setProperty("ctrlId", 1002);
    list_->setMinimumWidth(450);
    grid->addWidget(list_, 0, 2, kConnCount, 1);
    // Without Admin only the labels and lights show.
    list_->setVisible(g_.m_CmdLine.Admin);
    setCentralWidget(central);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CMainFrame::SetStatusLight(Conn c, Light l) {
    lights_[c] = l;
    QPixmap p(12, 12);
    p.fill(l == Light::Green ? Qt::green : l == Light::Yellow ? Qt::yellow : Qt::red);
    if (lightLabels_[c]) {
        lightLabels_[c]->setPixmap(p);
        lightLabels_[c]->repaint();
    }
}

bool CMainFrame::ConnectToBase(const std::string& host, int port) {
    link_.reset();  // the old link goes without a logout
    link_ = tvl::satellite::OpenLink(this, host, port, [this](CDataSocket* sock, CBaseMsg* m) { OnSocketMessage(sock, m); });
    if (!link_) return false;
    OnSocketConnected(link_.get(), 0);
    return link_ != nullptr;
}

void CMainFrame::OnSocketConnected(CDataSocket* s, int error) {
    if (error == 0 && s == link_.get()) {
        g_.WriteLog(Format("Connected to Qor(%s:%d)", g_.m_CmdLine.m_strServerIP.c_str(), g_.m_CmdLine.m_nServerPort));
        s->Socket().SetReceiveBuffer(65536);
        s->Socket().SetSendBuffer(65536);
        s->PeerHostName = s->PeerIp;
        s->PeerHostPort = s->PeerPort;
        s->State = SocketStates::Connected;
        setWindowTitle(QString::fromStdString(g_.m_CmdLine.m_strPid.empty() ? "Corvath"
                                                                            : g_.m_CmdLine.m_strPid + " - Corvath"));
        // The one-time token Zari gave this process: Zari closes a link whose first message lacks it.
        tvl::satellite::SendIdentify(*s, g_.m_CmdLine.m_strPid, 157, token_);
        return;
    }
    XMessageBox(this, Format("Data socket cannot connect to Zari:\nIp=%s, Port=%d", s->PeerHostName.c_str(),
                             s->PeerHostPort),
                "Corvath", MB_OK | MB_ICONERROR);
    if (s == link_.get()) link_.reset();
}

void CMainFrame::OnSocketMessage(CDataSocket* s, CBaseMsg* msg) {
    std::unique_ptr<CBaseMsg> own(msg);
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::IdentifyMsg: s->State = SocketStates::Ok; break;
    case MsgTypes::QuoteRqstMsg: engine_.OnQuoteRequest(msg); break;
    case MsgTypes::GeneralMsg: engine_.OnGeneralMessage(msg); break;
    case MsgTypes::BookRqstMsg: engine_.OnBookRequest(msg); break;
    case MsgTypes::ChartRqstMsg: engine_.OnChartRequest(msg); break;
    case MsgTypes::NewsStoryRqstMsg: engine_.OnStoryRequest(msg); break;
    case MsgTypes::NewsHeadlineRqstMsg: engine_.OnHeadlineRequest(msg); break;
    default: break;
    }
}

void CMainFrame::OnSocketClosed() { PostMessage(this, kExitCommand); }

bool CMainFrame::event(QEvent* e) {
    const WindowMessageEvent* wm = WindowMessageEvent::From(e);
    if (!wm) return QMainWindow::event(e);
    const unsigned m = wm->message();
    if (m >= kConnMessage[L1] && m <= kConnMessage[News]) {
        engine_.OnConnectionMessage(m);
    } else if (m == tvl::comms::kMsgConnected) {
        OnSocketConnected(reinterpret_cast<CDataSocket*>(wm->wParam()), static_cast<int>(wm->lParam()));
    } else if (m == tvl::comms::kMsgReceived) {
        OnSocketMessage(reinterpret_cast<CDataSocket*>(wm->wParam()), reinterpret_cast<CBaseMsg*>(wm->lParam()));
    } else if (m == tvl::comms::kMsgClosed || m == tvl::comms::kMsgError) {
        if (link_ && reinterpret_cast<CDataSocket*>(wm->wParam()) == link_.get()) OnSocketClosed();
    } else if (m == kExitCommand) {
        close();
        QApplication::quit();
    }
    return true;
}
