// CWindowListenSocket: a QSocketNotifier on the listening socket turns readiness into the listener's
// OnAccept; the notices are sent synchronously to the owner window, which belongs to this thread.
#include "utility/socket/qt/WindowListenSocket.h"

#include "platform/ui/WindowMessage.h"

#include <QSocketNotifier>
#include <QTimer>

CWindowListenSocket::CWindowListenSocket(QObject* ownerWindow)
    : CListenSocket(nullptr), m_owner(ownerWindow)
{
    m_pOwner = this;
    SetRearmCallback([this] {
        if (m_pNotifier && !m_bPaused)
            m_pNotifier->setEnabled(true);
    });
}

CWindowListenSocket::~CWindowListenSocket()
{
    delete m_pNotifier;
    m_pNotifier = nullptr;
}

bool CWindowListenSocket::Listen(int backlog)
{
    if (!CListenSocket::Listen(backlog))
        return false;
    delete m_pNotifier;
    m_pNotifier = new QSocketNotifier(GetSocket(), QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, [this] { OnReadable(); });
    return true;
}

void CWindowListenSocket::OnReadable()
{
    // One notice per waiting connection: the watch resumes when the owner calls Accept.
    m_pNotifier->setEnabled(false);
    int error = PendingError();
    // The owner may delete or replace this listener inside its handler.
    QPointer<CWindowListenSocket> alive(this);
    OnAccept(error);
    if (!alive)
        return;
    if (m_pNotifier && !m_bPaused && (error != 0 || IsAcceptArmed()))
        m_pNotifier->setEnabled(true);
}

void CWindowListenSocket::PauseWatch(int ms)
{
    if (!m_pNotifier || m_bPaused)
        return;
    m_bPaused = true;
    m_pNotifier->setEnabled(false);
    QTimer::singleShot(ms, this, [this] {
        m_bPaused = false;
        if (m_pNotifier)
            m_pNotifier->setEnabled(true);
    });
}

void CWindowListenSocket::OnListenAccept(CListenSocket* listener)
{
    SendMessage(m_owner.data(), kListenAcceptMessage, reinterpret_cast<WPARAM>(listener), 0);
}

void CWindowListenSocket::OnListenError(CListenSocket* listener)
{
    SendMessage(m_owner.data(), kListenErrorMessage, reinterpret_cast<WPARAM>(listener), 0);
}
