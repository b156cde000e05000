// The quote connection thread: its poll loop (100 ms, a stop ends it at once), connect completion,
// flushing, reading, and the hand-over to the received-message queue with a wake-up only when it was empty.
#include "FrontEnd/Zari/comms/SocketThread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "FrontEnd/Zari/comms/BaseSocket.h"
#include "FrontEnd/Zari/comms/CompressionSwitch.h"
#include "FrontEnd/Zari/comms/ConnectionLog.h"
#include "FrontEnd/Zari/comms/MsgToFrame.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "msg/base/BaseMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/net/Socket.h"
#include "utility/socket/ListenSocket.h"

using namespace tvl::comms;

namespace {
constexpr int kPollTimeoutMs = 100;
// While the received queue is full the worker looks again this often for room.
constexpr int kFullPollMs = 5;
}

CSocketThread::CSocketThread(QObject* owner, CReceivedMsgQueue& queue)
    : m_ComputerName(tvl::net::ComputerName().substr(0, 256)), m_pOwner(owner), m_Queue(queue),
      m_StopFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

CSocketThread::~CSocketThread() {
    RequestStop();
    if (m_Thread.joinable()) m_Thread.join();
    m_pSocket.reset();
    if (m_StopFd >= 0) ::close(m_StopFd);
}

void CSocketThread::RequestStop() {
    if (m_bStop.exchange(true)) return;
    // A worker that has just found the flag clear and is about to wait is past that test only while
    // it holds the lock: taking it once orders the flag before its wait, so the notify reaches it.
    { std::lock_guard guard(m_Lock); }
    m_Wake.notify_all();
    if (m_StopFd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_StopFd, &one, sizeof one);
    }
}

void CSocketThread::Post(unsigned msg, std::intptr_t lParam) {
    PostMessage(m_pOwner.data(), msg, reinterpret_cast<WPARAM>(this), lParam);
}

// The state and the ping time are atomic: the UI thread reads them without waiting for a worker
// that holds the connection lock across a long receive.
SocketStates CSocketThread::GetState() { return m_State; }

void CSocketThread::SetState(SocketStates state) { m_State = state; }

void CSocketThread::StartWorker() {
    if (m_bRunning) return;
    if (m_Thread.joinable()) m_Thread.join();  // a worker that ended after a failure
    m_bRunning = true;
    m_Thread = std::thread([this] { ThreadProc(); });
}

bool CSocketThread::Connect(const std::string& host, int port) {
    StartWorker();
    std::lock_guard guard(m_Lock);
    if (m_pSocket) return true;
    m_pSocket = std::make_unique<CBaseSocket>(this);
    m_State = SocketStates::ConnectPending;
    m_Host = host;
    m_Port = port;
    if (!m_pSocket->Connect(host, port)) {
        m_State = SocketStates::Bad;
        m_pSocket.reset();
        return false;
    }
    m_Wake.notify_all();
    return true;
}

bool CSocketThread::Attach(int listenFd) {
    return AttachWith([listenFd](CBaseSocket& s, tvl::net::Endpoint& peer) { return s.Accept(listenFd, &peer); });
}

bool CSocketThread::Attach(CListenSocket& listener) {
    // The worker polls the socket itself: there are no notifications to ask for.
    struct Target : CAcceptTarget {
        CBaseSocket& s;
        tvl::net::Endpoint& peer;
        Target(CBaseSocket& sock, tvl::net::Endpoint& p) : s(sock), peer(p) {}
        bool AttachAccepted(int fd) override { return s.AttachAccepted(fd, &peer); }
        bool AsyncSelect(long) override { return true; }
    };
    return AttachWith([&listener](CBaseSocket& s, tvl::net::Endpoint& peer) {
        Target target(s, peer);
        return listener.Accept(target) != 0;
    });
}

bool CSocketThread::AttachWith(const std::function<bool(CBaseSocket&, tvl::net::Endpoint&)>& accept) {
    StartWorker();
    std::lock_guard guard(m_Lock);
    if (m_pSocket) return true;
    m_pSocket = std::make_unique<CBaseSocket>(this);
    m_State = SocketStates::ConnectPending;
    tvl::net::Endpoint peer;
    if (!accept(*m_pSocket, peer)) {
        m_State = SocketStates::Bad;
        m_pSocket.reset();
        return false;
    }
    m_Host = peer.address;
    m_Port = peer.port;
    m_Wake.notify_all();
    return true;
}

bool CSocketThread::SendBytes(const char* bytes, int len) {
    // Only the socket's own send lock is taken: the socket object lives until the owner's thread
    // replaces it, and that is the thread calling here.
    if (!m_pSocket || m_State == SocketStates::Bad) return false;
    if (m_pSocket->Send(bytes, len)) return true;
    if (m_State.exchange(SocketStates::Bad) != SocketStates::Bad) Post(kMsgError, 0);
    return false;
}

bool CSocketThread::Send(CBaseMsg& msg) {
    if (msg.MsgType == kPingMsgType && m_nAnswerDeadlineMs.load() > 0 &&
        (m_State == SocketStates::Connected || m_State == SocketStates::Ok)) {
        std::int64_t none = 0;
        m_PingSentNs.compare_exchange_strong(none, std::chrono::steady_clock::now().time_since_epoch().count());
    }
    return SendAsFrame(msg, [this](std::string_view frame) { return SendBytes(frame.data(), static_cast<int>(frame.size())); });
}

bool CSocketThread::SendRaw(const char* bytes, int len) { return SendBytes(bytes, len); }

void CSocketThread::SetSourceInfo(CBaseMsg& msg) const {
    msg.SourceHostName = m_ComputerName;
    msg.SourceIp = m_LocalIp;
    msg.SourcePort = m_LocalPort;
    if (msg.SourceThreadId == 0) msg.SourceThreadId = static_cast<int>(::syscall(SYS_gettid));
}

std::int64_t CSocketThread::GetLastRecvTime() { return m_pSocket ? m_pSocket->m_LastPingTime.load() : 0; }

void CSocketThread::SetFirstMessageGate(FirstMsgGate gate) {
    std::lock_guard guard(m_Lock);
    m_FirstMsgGate = std::move(gate);
}

bool CSocketThread::PassFirstMessageGate(const CBaseMsg& msg) {
    if (!m_FirstMsgGate) return true;
    FirstMsgGate gate = std::move(m_FirstMsgGate);
    m_FirstMsgGate = nullptr;
    return gate(msg);
}

void CSocketThread::QueueReceived(std::unique_ptr<CBaseMsg> msg, std::int64_t arrivedNs) {
    // Called with the connection lock held: connection lock, then the queue's locks.
    CArrivalDecoder::Appended appended;
    if (m_Arrival.Queue(m_Queue, std::move(msg), this, arrivedNs, &appended) == 1) Post(kMsgReceived, 0);
    if (appended.frame) {
        ++m_LoadAtMost.frames;
        m_LoadAtMost.bytes += appended.bytes;
    }
}

bool CSocketThread::ReceiveQueueFull() const {
    // Asked before every frame cut: the queue's load is read only once the upper bound of it
    // reaches a bound, so the answer is the same as from the load itself.
    if (m_LoadAtMost.known && m_LoadAtMost.frames < m_MaxQueuedFrames && m_LoadAtMost.bytes < m_MaxQueuedBytes)
        return false;
    const CReceivedMsgQueue::Load load = m_Queue.Queued(this);
    m_LoadAtMost = {true, load.frames, load.bytes};
    return load.frames >= m_MaxQueuedFrames || load.bytes >= m_MaxQueuedBytes;
}

bool CSocketThread::CheckReceiveQueue(bool& readable) {
    readable = true;
    // The episode ends once the UI has taken the queue down to half its bound; looked at before
    // held-back input refills it, or a backlog worked through at the bound would never end one.
    const CReceivedMsgQueue::Load before = m_Queue.Queued(this);
    m_LoadAtMost = {true, before.frames, before.bytes};
    if (m_FullSinceMs >= 0 && before.frames <= m_MaxQueuedFrames / 2 && before.bytes <= m_MaxQueuedBytes / 2) {
        ConnectionLog(Format("Quote connection %s:%d: receive queue has room again, reading resumed",
                             m_Host.c_str(), m_Port));
        m_FullSinceMs = -1;
    }
    bool full = ReceiveQueueFull();
    if (!full && m_pSocket->HeldBack()) {
        if (m_pSocket->Resume() != CBaseSocket::RecvResult::Ok) {
            m_State = SocketStates::Bad;
            Post(kMsgError, 0);
            return false;
        }
        full = m_pSocket->HeldBack() || ReceiveQueueFull();
    }
    if (!full) return true;
    const CReceivedMsgQueue::Load load = m_Queue.Queued(this);
    readable = false;
    if (m_FullSinceMs < 0) {
        m_FullSinceMs = tvl::CurrentClock().MonotonicMs();
        ConnectionLog(Format("Quote connection %s:%d: receive queue full (%zu messages, %zu bytes), reading stopped",
                             m_Host.c_str(), m_Port, load.frames, load.bytes));
    }
    return true;
}

bool CSocketThread::Stalled(std::chrono::steady_clock::time_point now) {
    const int answer = m_nAnswerDeadlineMs.load();
    const std::int64_t pinged = m_PingSentNs.load();
    if (answer > 0 && pinged != 0 &&
        now.time_since_epoch().count() - pinged >
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::milliseconds(answer)).count()) {
        m_StallText = Format("no answer to a ping within %d ms", answer);
        m_State = SocketStates::Bad;
        Post(kMsgClosed, 0);
        return true;
    }
    const int deadline = m_nFrameDeadlineMs.load();
    if (deadline <= 0 || !m_pSocket->HoldsPartialFrame() || now - m_LastByte < std::chrono::milliseconds(deadline))
        return false;
    m_StallText = Format("a frame not whole has had no byte for %d ms", deadline);
    m_State = SocketStates::Bad;
    Post(kMsgClosed, 0);
    return true;
}

void CSocketThread::ThreadProc() {
    m_LastByte = std::chrono::steady_clock::now();
    while (!m_bStop) {
        pollfd p{-1, 0, 0};
        bool pending = false;
        bool readable = true;
        {
            std::unique_lock guard(m_Lock);
            if (m_pSocket && m_State != SocketStates::Bad) {
                pending = m_State == SocketStates::ConnectPending;
                if (!pending && !CheckReceiveQueue(readable)) continue;
                // Only time spent reading counts: a frame that waits while the queue is full waits
                // for the UI, not for the peer.
                const auto now = std::chrono::steady_clock::now();
                if (!readable) {
                    m_LastByte = now;
                    m_PingSentNs = 0;
                }
                if (!pending && Stalled(now)) continue;
                p.fd = m_pSocket->Fd();
                // While reading is stopped the peer's close is still watched for: a server that gives
                // up a reader that fell behind must be seen now, not after the UI has worked through
                // the stale backlog.
                p.events = readable ? POLLIN : POLLRDHUP;
                if (pending || m_pSocket->HasQueuedData()) p.events |= POLLOUT;
            } else {
                // Nothing to watch: wait for a connect or the stop flag.
                m_Wake.wait_for(guard, std::chrono::milliseconds(kPollTimeoutMs), [this] {
                    return m_bStop.load() || (m_pSocket && m_State != SocketStates::Bad);
                });
                continue;
            }
        }
        // The stop descriptor beside the socket: RequestStop ends the poll at once.
        pollfd fds[2] = {p, {m_StopFd, POLLIN, 0}};
        int rc = ::poll(fds, m_StopFd >= 0 ? 2 : 1, readable ? kPollTimeoutMs : kFullPollMs);
        p.revents = fds[0].revents;
        if (rc < 0 && errno == EINTR) continue;
        if (rc < 0) {
            std::lock_guard guard(m_Lock);
            m_State = SocketStates::Bad;
            m_bRunning = false;
            Post(kMsgError, 0);
            return;
        }
        if (rc == 0 || m_bStop) continue;

        if (pending) {
            if (!(p.revents & (POLLOUT | POLLERR | POLLHUP))) continue;
            std::lock_guard guard(m_Lock);
            if (m_State != SocketStates::ConnectPending || !m_pSocket) continue;
            if (m_pSocket->Socket().PendingError() != 0) {
                m_State = SocketStates::Bad;
                Post(kMsgConnected, -1);
                continue;
            }
            m_State = SocketStates::Connected;
            tvl::net::Endpoint local;
            if (m_pSocket->Socket().LocalEndpoint(local)) {
                m_LocalIp = local.address;
                m_LocalPort = local.port;
            }
            Post(kMsgConnected, 0);
            continue;
        }
        if (p.revents & POLLOUT) {
            std::lock_guard guard(m_Lock);
            if (m_pSocket && m_State != SocketStates::Bad && !m_pSocket->SendQueuedData()) {
                m_State = SocketStates::Bad;
                m_bRunning = false;
                Post(kMsgError, 0);
                return;
            }
        }
        if (!readable && (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            std::lock_guard guard(m_Lock);
            if (!m_pSocket || m_State == SocketStates::Bad) continue;
            ConnectionLog(Format("Quote connection %s:%d lost while its receive queue was full", m_Host.c_str(),
                                 m_Port));
            m_State = SocketStates::Bad;
            Post(kMsgClosed, 0);
            continue;
        }
        if (readable && (p.revents & (POLLIN | POLLHUP | POLLERR))) {
            std::lock_guard guard(m_Lock);
            if (!m_pSocket || m_State == SocketStates::Bad) continue;
            m_LastByte = std::chrono::steady_clock::now();
            m_PingSentNs = 0;
            CBaseSocket::RecvResult r = m_pSocket->Receive();
            if (r == CBaseSocket::RecvResult::Ok) continue;
            m_State = SocketStates::Bad;
            if (r == CBaseSocket::RecvResult::Closed) {
                Post(kMsgClosed, 0);
            } else {
                Post(kMsgError, 0);
                if (r == CBaseSocket::RecvResult::ReadError) {
                    m_bRunning = false;
                    return;
                }
            }
        }
    }
    m_bRunning = false;
}
