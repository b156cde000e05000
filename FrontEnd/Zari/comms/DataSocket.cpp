// The message connection: receive path (plain and TLS), frame cutting, ping echo, sending with the
// send queue, and TLS start bounded by the connect time-out so the UI thread never waits longer.
#include "FrontEnd/Zari/comms/DataSocket.h"

#include <QSocketNotifier>
#include <QTimer>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "FrontEnd/Zari/comms/CompressionSwitch.h"
#include "FrontEnd/Zari/comms/FrameHeader.h"
#include "FrontEnd/Zari/comms/FrameToMsg.h"
#include "FrontEnd/Zari/comms/MsgToFrame.h"
#include "msg/base/BaseMsg.h"
#include "platform/net/Resolve.h"

using namespace tvl::comms;

namespace {
// These texts travel as bare pointers in a posted message's lParam and are read after the poster
// has returned, so they must have static storage.
constexpr char kSendError[] = "Send error";
constexpr char kQueueTooLong[] = "Msg queue too long";
constexpr char kSslSendError[] = "SSL send error";
constexpr char kSendQueuedDataSsl[] = "SendQueuedDataSsl";
constexpr char kReceiveError[] = "Receive error";
constexpr char kSslReadError[] = "SSL read error";
constexpr char kHeaderError[] = "Msg header decode error";
constexpr char kRoutingError[] = "Error decoding routing info";
constexpr char kGateRefused[] = "First message refused";
constexpr char kGateTimedOut[] = "No first message in time";
constexpr char kGateTooLarge[] = "First message too large";
constexpr char kGateDropped[] = "Unidentified connection dropped";
constexpr char kStalled[] = "Peer stalled";
constexpr char kSslHandshakeError[] = "SSL handshake error";
constexpr char kSslClosed[] = "SSL socket closed";
// Matches OpenSSL's SSL_ERROR_SSL, a failure inside the TLS library; the value 6 below is
// SSL_ERROR_ZERO_RETURN, the peer's orderly end of the TLS session.
constexpr int kSslErrorSsl = 1;
constexpr int kSslErrorZeroReturn = 6;
// The event bits of AsyncSelect.
constexpr long kEventRead = 1;
constexpr long kEventWrite = 2;
constexpr long kEventClose = 32;
// 1 | 2 | 32 = 35, the mask Arm sets.
constexpr long kAllEvents = kEventRead | kEventWrite | kEventClose;
}  // namespace

// The object starts without a descriptor. ThreadId records the thread that constructs it, while
// GetThreadId gives whichever thread calls it.
CDataSocket::CDataSocket(QObject* owner, bool notifySend, bool echoPing)
    : m_pOwner(owner), m_bNotifySend(notifySend), m_bEchoPing(echoPing), m_pRecvBuf(new char[kRecvBufSize]) {
    ThreadId = GetThreadId();
}

// FreeSsl comes before ShutdownBoth because the TLS connection works on the same descriptor. The
// frame and answer timers are children of this object, so QObject deletes them.
CDataSocket::~CDataSocket() {
    *m_pAlive = false;
    delete m_pHandshakeTimer;
    m_pHandshakeTimer = nullptr;
    Disarm();
    FreeSsl();
    m_Socket.ShutdownBoth();
    m_SendQueue.Clear();
    UserData.reset();
}

// The kernel's thread id, which on Linux equals the process id for the main thread; it is not the
// pthread handle.
int CDataSocket::GetThreadId() { return static_cast<int>(::syscall(SYS_gettid)); }

bool CDataSocket::Create() {
    // Existing notifiers are bound to the old descriptor, and ApplyEvents makes new ones only when
    // there are none, so they must go before the socket is replaced.
    Disarm();
    if (!m_Socket.CreateTcp()) return false;
    return m_Socket.SetNonBlocking(true);
}

bool CDataSocket::Attach(tvl::net::Socket accepted) {
    Disarm();
    m_Socket = std::move(accepted);
    if (!m_Socket.Valid() || !m_Socket.SetNonBlocking(true)) return false;
    RecordEndpoints();
    Arm();
    return true;
}

// Unlike Attach, this arms nothing: a frame that arrives early stays in the kernel's buffer until
// AsyncSelect is called, which gives the new owner time to set its callbacks and gate.
bool CDataSocket::AttachAccepted(int fd) {
    if (fd < 0 || m_Socket.Valid()) return false;
    m_Socket = tvl::net::Socket(fd);
    if (!m_Socket.SetNonBlocking(true)) {
        // Refused: the listener closes the descriptor itself.
        m_Socket.Release();
        return false;
    }
    RecordEndpoints();
    return true;
}

bool CDataSocket::AsyncSelect(long events) {
    if (!m_Socket.Valid()) return false;
    // The mask is stored even when it is 0. It lasts until the next Arm, which puts all events
    // back.
    m_lEvents = events;
    if (events == 0)
        Disarm();
    else
        ApplyEvents();
    return true;
}

// The outcome arrives later through the write notifier, which calls OnConnect. On an immediate
// false nothing is posted, so the caller must handle that result itself.
bool CDataSocket::Connect(const std::string& host, int port) {
    if (!m_Socket.Valid() && !Create()) return false;
    auto addr = tvl::net::ResolveIpv4(host, port);
    if (!addr || !m_Socket.StartConnect(*addr)) return false;
    // Kept because CreateSsl hands this name to the TLS connection as the host.
    m_ConnectHost = host;
    // Must be set before Arm: while it is true ApplyEvents keeps the read notifier off and the
    // write notifier on, since writability is what marks the end of a connect.
    m_bConnecting = true;
    Arm();
    return true;
}

// Blocks the calling thread in poll. It does not set m_bConnecting, so the result is the return
// value and not a posted message.
bool CDataSocket::SyncConnect(const std::string& host, int port, int timeoutMs) {
    if (!m_Socket.Valid() && !Create()) return false;
    Disarm();
    auto addr = tvl::net::ResolveIpv4(host, port);
    bool ok = addr && m_Socket.StartConnect(*addr);
    if (ok) {
        // Wait for the connect without letting it take longer than the time-out.
        pollfd p{m_Socket.Fd(), POLLOUT, 0};
        int rc;
        do {
            rc = ::poll(&p, 1, timeoutMs);
        } while (rc < 0 && errno == EINTR);
        // A refused connect also makes the socket writable, so a positive poll alone proves
        // nothing; the pending socket error decides. A time-out gives rc 0 and counts as failure.
        ok = rc == 1 && m_Socket.PendingError() == 0;
    }
    if (ok) {
        m_ConnectHost = host;
        RecordEndpoints();
    }
    m_Socket.SetNonBlocking(true);
    Arm();
    return ok;
}

// An endpoint that cannot be read leaves its address and port fields as they were. The computer
// name is cut to its first 128 characters.
void CDataSocket::RecordEndpoints() {
    tvl::net::Endpoint e;
    LocalHostName = tvl::net::ComputerName().substr(0, 128);
    if (m_Socket.LocalEndpoint(e)) {
        LocalIp = e.address;
        LocalPort = e.port;
    }
    if (m_Socket.PeerEndpoint(e)) {
        PeerIp = e.address;
        PeerPort = e.port;
    }
}

// Replaces whatever mask AsyncSelect had set, so a caller that wants fewer events must call
// AsyncSelect again after a connect, an attach or a TLS start.
void CDataSocket::Arm() {
    m_lEvents = kAllEvents;
    ApplyEvents();
}

// Creates both notifiers once per descriptor and afterwards only switches them. The write notifier
// serves three phases in turn: the end of a connect, the steps of a TLS handshake, and then the
// flushing of the send queue.
void CDataSocket::ApplyEvents() {
    if (!m_Socket.Valid()) return;
    if (!m_pReadNotifier) {
        m_pReadNotifier = new QSocketNotifier(m_Socket.Fd(), QSocketNotifier::Read, this);
        connect(m_pReadNotifier, &QSocketNotifier::activated, this, [this] { OnReceive(); });
        m_pWriteNotifier = new QSocketNotifier(m_Socket.Fd(), QSocketNotifier::Write, this);
        connect(m_pWriteNotifier, &QSocketNotifier::activated, this, [this] {
            if (m_bConnecting) {
                // Cleared before OnConnect, because OnConnect calls Arm and the read notifier
                // stays off for as long as this flag is set.
                m_bConnecting = false;
                OnConnect(m_Socket.PendingError());
            } else if (SslHandshaking()) {
                ContinueHandshake();
            } else {
                OnSend();
            }
        });
    }
    // A peer's close shows as readability, so the read notifier serves both read and close.
    m_pReadNotifier->setEnabled(!m_bConnecting && (m_lEvents & (kEventRead | kEventClose)) != 0);
    UpdateWriteNotifier();
}

void CDataSocket::Disarm() {
    // Often called from a notifier's own signal: switch it off now, delete it once that has returned.
    for (QSocketNotifier* n : {m_pReadNotifier, m_pWriteNotifier}) {
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    }
    // With null pointers UpdateWriteNotifier does nothing, and the next ApplyEvents builds a fresh
    // pair for the descriptor held by then.
    m_pReadNotifier = m_pWriteNotifier = nullptr;
}

void CDataSocket::UpdateWriteNotifier() {
    // A level-triggered write notifier is wanted only while there is something to wait for.
    if (m_pWriteNotifier)
        m_pWriteNotifier->setEnabled(State != SocketStates::Bad &&
                                     (m_bConnecting || (SslHandshaking() && m_bHandshakeWantsWrite) ||
                                      (!SslHandshaking() && (m_lEvents & kEventWrite) != 0 && !m_SendQueue.Empty())));
}

// m_pOwner is a QPointer, so an owner that has been destroyed reads as null here and not as a
// dangling pointer.
void CDataSocket::Post(unsigned msg, std::intptr_t lParam) {
    PostMessage(m_pOwner.data(), msg, reinterpret_cast<WPARAM>(this), lParam);
}

// Bad and Disarm come before the report, so a handler that calls Send gets false and no further
// notification can start a second failure. The descriptor itself stays open; only the notifiers
// are dropped.
void CDataSocket::Fail(const char* text) {
    State = SocketStates::Bad;
    Disarm();
    if (OnErrorCallback)
        OnErrorCallback(this, text);
    else
        Post(kMsgError, reinterpret_cast<LPARAM>(text));
}

// The counterpart of Fail for an ended connection: same order, but reported through the close
// callback or message. text is null when a plain connection is simply closed by the peer.
void CDataSocket::PostClosed(const char* text) {
    State = SocketStates::Bad;
    Disarm();
    if (OnCloseCallback)
        OnCloseCallback(this, text);
    else
        Post(kMsgClosed, reinterpret_cast<LPARAM>(text));
}

// The result is posted in both cases. A failed connect drops the notifiers but leaves State alone,
// so the owner learns of it from the error code and not from State.
void CDataSocket::OnConnect(int error) {
    if (error == 0) {
        RecordEndpoints();
        m_Socket.SetLingerZero();
        Arm();
    } else {
        Disarm();
    }
    Post(kMsgConnected, error);
}

void CDataSocket::OnClose(int) { PostClosed(nullptr); }

// The write notifier is on here only while data is queued, so this means the socket can take more
// of the queue.
void CDataSocket::OnSend() {
    if (State == SocketStates::Bad) return;
    if (m_bNotifySend) {
        // The notifier is level triggered and would fire again on every pass of the event loop
        // until the owner acts. A later UpdateWriteNotifier, as in SendQueuedData, switches it on
        // again if data remains.
        if (m_pWriteNotifier) m_pWriteNotifier->setEnabled(false);
        if (OnWritableCallback)
            OnWritableCallback(this, 0);
        else
            Post(kMsgWritable, 0);
        return;
    }
    SendQueuedData();
}

// Runs on readiness, not on data: LastRecvTime also moves for a close or for handshake traffic.
// While the handshake is open, input goes to it and no application data is read.
void CDataSocket::OnReceive() {
    if (State == SocketStates::Bad) return;
    if (TrackRecvTime) LastRecvTime = std::time(nullptr);
    if (SslHandshaking()) {
        ContinueHandshake();
        return;
    }
    if (m_pSsl)
        ReceiveSsl();
    else
        ReceivePlain();
}

// Does one read per notification and cuts whatever became whole. The read size follows what the
// current frame lacks: with 10000 bytes missing it asks for 10000, with none known to be missing
// for 4096, and it stops at the room left below kMaxHeld.
void CDataSocket::ReceivePlain() {
    CompactRecvBuf();
    int want = std::min(std::max(m_nMissing, 4096), kMaxHeld - m_nHeld);
    // Until the peer has shown who it is, no more is read than its first frame may hold.
    if (FirstMessageGate && m_nFirstFrameLimit > 0) want = std::min(want, std::max(1, m_nFirstFrameLimit + 1 - m_nHeld));
    tvl::net::IoResult r = m_Socket.Read(m_pRecvBuf.get() + m_nHeld, static_cast<std::size_t>(want));
    // Zero bytes means the peer closed its side. A partial frame still held is not handed on.
    if (r.n == 0) {
        OnClose(0);
        return;
    }
    if (r.n < 0) {
        if (!r.wouldBlock) Fail(kReceiveError);
        return;
    }
    m_nHeld += static_cast<int>(r.n);
    // The terminating zero lies just past the data; kMaxHeld is one less than the buffer so that
    // it fits even when the buffer is full.
    m_pRecvBuf[m_nHeld] = 0;
    ProcessMsg();
}

// Reads through the TLS layer and sorts the outcome into data, try again, orderly end and error.
// The object may be deleted by a callback inside ProcessMsg, hence the weak pointer taken first.
void CDataSocket::ReceiveSsl() {
    if (!m_bSslDone) return;
    std::weak_ptr<bool> alive = m_pAlive;
    CompactRecvBuf();
    tvl::net::TlsIo io = m_pSsl->Read(m_pRecvBuf.get() + m_nHeld, kMaxHeld - m_nHeld);
    if (io.result > 0) {
        m_nHeld += io.result;
        m_pRecvBuf[m_nHeld] = 0;
        ProcessMsg();
    } else {
        // errno is copied at once, before a later call can overwrite it.
        int sockErr = errno;
        // Only a negative result can be harmless: the TLS layer wants more socket activity, or it
        // reports a library error while the socket merely had nothing to give. A result of 0 ends
        // the connection.
        bool ignore = io.result < 0 && (io.wantsRetry() || (io.sslError == kSslErrorSsl &&
                                                            (sockErr == EAGAIN || sockErr == EWOULDBLOCK)));
        if (!ignore) {
            LastSslError = io.sslError;
            if (io.result == 0 && io.sslError == kSslErrorZeroReturn) {
                PostClosed(kSslClosed);
            } else {
                State = SocketStates::Bad;
                Disarm();
                if (OnErrorCallback) {
                    // This buffer lives only as long as the callback runs. The posted variant is
                    // read later and therefore uses the fixed text without the numbers.
                    char text[80];
                    std::snprintf(text, sizeof text, "SSL read error: %d/%d/%d", io.result, io.sslError, sockErr);
                    OnErrorCallback(this, text);
                } else {
                    Post(kMsgError, reinterpret_cast<LPARAM>(kSslReadError));
                }
            }
            return;
        }
    }
    // Records the TLS layer has already decrypted raise no socket notification: read them next.
    if (!alive.expired() && State != SocketStates::Bad && m_pSsl && m_pSsl->Pending() > 0)
        QTimer::singleShot(0, this, [this] { OnReceive(); });
}

// Cuts every whole frame in the buffer and hands each one on; false means the connection ended or
// the object is gone. Example: with 300 bytes held, frames of 120 and 100 move m_nStart to 120 and
// then 220. If the last 80 bytes begin a frame of 200, m_nMissing becomes 120 and those 80 bytes
// move to the front.
bool CDataSocket::ProcessMsg() {
    // A callback may run an event loop that reads this socket again and cuts frames itself: each
    // frame is consumed (m_nStart moves past it) before its callback runs, and every pass reads the
    // members afresh.
    std::weak_ptr<bool> alive = m_pAlive;
    // Bytes came: the peer answers.
    if (m_pAnswerTimer) m_pAnswerTimer->stop();
    while (m_nStart < m_nHeld && State != SocketStates::Bad) {
        const char* frame = m_pRecvBuf.get() + m_nStart;
        const int avail = m_nHeld - m_nStart;
        FrameHeader h = PeekFrame(frame, static_cast<std::size_t>(avail));
        if (h.status == FrameStatus::HeaderError) {
            Fail(kHeaderError);
            return false;
        }
        // An unidentified peer may not make this side hold a large frame for it.
        if (FirstMessageGate && m_nFirstFrameLimit > 0 &&
            (h.frameLen > m_nFirstFrameLimit || (h.frameLen == 0 && avail > m_nFirstFrameLimit))) {
            // The second case above covers a header whose length cannot be read yet although more
            // than the limit is already held, so an endless header is refused too.
            RefuseFirstMessage(kGateTooLarge);
            return false;
        }
        if (h.status == FrameStatus::NeedMore) {
            // Only a hint for the size of the next read; 0 when the frame's length is not known
            // yet.
            m_nMissing = h.frameLen > 0 ? h.frameLen - avail : 0;
            break;
        }
        m_nMissing = 0;
        // Both functions are needed: an object made by type but not decoded would reach the owner
        // half done. While the gate is set, the message stays bare.
        const bool asClass = ReceiveAsClasses.makeOfType != nullptr && ReceiveAsClasses.decodeInPlace != nullptr &&
                             !FirstMessageGate;
        std::unique_ptr<CBaseMsg> msg(asClass ? ReceiveAsClasses.makeOfType(h.msgType) : nullptr);
        const bool typed = msg != nullptr;
        if (!typed) msg = std::make_unique<CBaseMsg>();
        // The frame is copied out of the receive buffer, so the message does not depend on bytes
        // that a nested read may move.
        if (!MsgFromFrame(std::string(frame, static_cast<std::size_t>(h.frameLen)), *msg)) {
            Fail(kRoutingError);
            return false;
        }
        m_nStart += h.frameLen;
        ++FramesReceived;
        if (FirstMessageGate && !PassFirstMessageGate(*msg)) return false;
        if (h.msgType == kPingMsgType) {
            // Echoes the received bytes as they are. The byte overload of Send does not start the
            // answer timer, so an echo is not mistaken for a ping of this side awaiting its
            // answer.
            if (m_bEchoPing) Send(frame, h.frameLen, true);
            if (!m_bNotifyPing) continue;
        }
        // The body did not decode, so the data moves to a plain CBaseMsg and the half-filled typed
        // object is freed.
        if (typed && !ReceiveAsClasses.decodeInPlace(*msg)) {
            auto bare = std::make_unique<CBaseMsg>();
            bare->TransferData(msg.get());
            msg = std::move(bare);
        }
        if (OnMsgCallback) {
            OnMsgCallback(this, msg.release());
        } else {
            // The owner takes the message when it reads the event; one still queued when the owner
            // or the application goes is freed with its event.
            PostOwnedMessage(m_pOwner.data(), kMsgReceived, reinterpret_cast<WPARAM>(this),
                             reinterpret_cast<LPARAM>(msg.release()),
                             [](LPARAM l) { delete reinterpret_cast<CBaseMsg*>(l); });
        }
        // The alive test must come first: if the callback deleted this object, reading State would
        // touch freed memory.
        if (alive.expired() || State == SocketStates::Bad) return false;
    }
    // Catches a failure the loop left by its own condition, such as a ping echo that could not be
    // sent for the last frame.
    if (State == SocketStates::Bad) return false;
    // Done once after the loop, so that many small frames cost a single move.
    CompactRecvBuf();
    WatchPartialFrame();
    return true;
}

// A negative value counts as 0, which is off. The values are only stored, so a timer already
// running keeps its old length.
void CDataSocket::SetStallDeadlines(int frameMs, int answerMs) {
    m_nFrameDeadlineMs = std::max(0, frameMs);
    m_nAnswerDeadlineMs = std::max(0, answerMs);
}

// Runs after CompactRecvBuf, so any byte still held belongs to an unfinished frame. Starting a
// running QTimer restarts it: with a deadline of 5000 ms and bytes at 0 and 4000 ms, it fires at
// 9000 ms.
void CDataSocket::WatchPartialFrame() {
    if (m_nFrameDeadlineMs <= 0) return;
    if (m_nStart >= m_nHeld) {
        if (m_pFrameTimer) m_pFrameTimer->stop();
        return;
    }
    if (!m_pFrameTimer) {
        m_pFrameTimer = new QTimer(this);
        m_pFrameTimer->setSingleShot(true);
        connect(m_pFrameTimer, &QTimer::timeout, this, [this] {
            if (m_nStart < m_nHeld)
                Stalled("a frame not whole has had no byte for " + std::to_string(m_nFrameDeadlineMs) + " ms");
        });
    }
    // Called once bytes came: the deadline runs from the last of them. A peer whose writes end
    // inside frames while frames complete is alive; only a frame that stops growing has stalled.
    m_pFrameTimer->start(m_nFrameDeadlineMs);
}

void CDataSocket::Stalled(const std::string& text) {
    // Fail does not stop the frame and answer timers, so one may fire on a connection already Bad;
    // this keeps it from being reported twice.
    if (State == SocketStates::Bad) return;
    // Stored before Fail so that the error handler can already read the details through StallText.
    m_StallText = text;
    Fail(kStalled);
}

// Drops the bytes already cut. With 300 held and m_nStart 220, the last 80 move to offset 0. The
// ranges can overlap, which is why it is memmove, and pointers into the buffer are stale
// afterwards.
void CDataSocket::CompactRecvBuf() {
    if (m_nStart == 0) return;
    std::memmove(m_pRecvBuf.get(), m_pRecvBuf.get() + m_nStart, static_cast<std::size_t>(m_nHeld - m_nStart));
    m_nHeld -= m_nStart;
    m_nStart = 0;
    m_pRecvBuf[m_nHeld] = 0;
}

// The gate is moved to a local and the member cleared before the call. The function thus stays
// alive while it runs, and a timer or nested read during it no longer finds a gate to apply.
bool CDataSocket::PassFirstMessageGate(const CBaseMsg& msg) {
    FirstMsgGate gate = std::move(FirstMessageGate);
    FirstMessageGate = nullptr;
    if (gate(msg)) return true;
    RefuseFirstMessage(kGateRefused);
    return false;
}

void CDataSocket::RefuseFirstMessage(const char* text) {
    FirstMessageGate = nullptr;
    // Emptying the buffer makes sure no frame that came with the refused one can still be cut.
    m_nHeld = m_nStart = m_nMissing = 0;
    // Comes before Close because it takes the notifiers off the descriptor while that is still
    // open.
    PostClosed(text);
    m_Socket.Close();
}

void CDataSocket::DropUnidentified() {
    if (FirstMessageGate && State != SocketStates::Bad) RefuseFirstMessage(kGateDropped);
}

// Both bounds count only while FirstMessageGate is set. The timer is not cancelled when the gate
// lets the peer in; it finds the gate empty and does nothing. With this object as its context, it
// also dies with the connection.
void CDataSocket::LimitFirstMessage(int timeoutMs, int maxBytes) {
    m_nFirstFrameLimit = maxBytes;
    QTimer::singleShot(timeoutMs, this, [this] {
        if (FirstMessageGate && State != SocketStates::Bad) RefuseFirstMessage(kGateTimedOut);
    });
}

bool CDataSocket::Send(CBaseMsg& msg, bool report) {
    if (State == SocketStates::Bad) return false;
    // The timer starts before the ping is written, so time spent in the send queue counts as well.
    // Any received bytes stop it in ProcessMsg. With a deadline of 10 s and unanswered pings at 0,
    // 4 and 8 s, it fires at 10 s.
    if (msg.MsgType == kPingMsgType && m_nAnswerDeadlineMs > 0) {
        if (!m_pAnswerTimer) {
            m_pAnswerTimer = new QTimer(this);
            m_pAnswerTimer->setSingleShot(true);
            connect(m_pAnswerTimer, &QTimer::timeout, this, [this] {
                Stalled("no answer to a ping within " + std::to_string(m_nAnswerDeadlineMs) + " ms");
            });
        }
        // Counted from the first ping that is still unanswered.
        if (!m_pAnswerTimer->isActive()) m_pAnswerTimer->start(m_nAnswerDeadlineMs);
    }
    return SendAsFrame(msg, [&](std::string_view frame) {
        const int len = static_cast<int>(frame.size());
        if (msg.MsgType != kLogoutMsgType) return Send(frame.data(), len, report);
        // The logout alone leaves at once, whatever the socket's setting.
        bool noDelay = false;
        // The old setting is read first so that it can be put back after the logout. If it cannot
        // be read, no-delay stays on.
        bool known = m_Socket.GetNoDelay(noDelay);
        m_Socket.SetNoDelay(true);
        bool sent = Send(frame.data(), len, report);
        if (known && State != SocketStates::Bad) m_Socket.SetNoDelay(noDelay);
        return sent;
    });
}

bool CDataSocket::Send(const char* bytes, int len, bool report) {
    // A connection that has failed sends nothing, and says so.
    if (State == SocketStates::Bad || !bytes) return false;
    // Without a length the bytes must end in a zero byte, so a frame that may contain zero bytes
    // has to pass its length.
    std::size_t n = len < 1 ? std::strlen(bytes) : static_cast<std::size_t>(len);
    // The choice depends on the TLS object and not on a finished handshake, so what is sent during
    // the handshake is queued and not written in the clear.
    return m_pSsl ? SendSsl(bytes, n, report) : SendPlain(bytes, n, report);
}

// Writes directly only while nothing is queued; otherwise new bytes would overtake older ones. If
// 600 of 1000 bytes are written before the socket is full, the remaining 400 are queued and the
// result is still true.
bool CDataSocket::SendPlain(const char* bytes, std::size_t len, bool report) {
    std::size_t done = 0;
    if (m_SendQueue.Empty()) {
        while (done < len) {
            tvl::net::IoResult r = m_Socket.Write(bytes + done, len - done);
            if (r.n > 0) {
                done += static_cast<std::size_t>(r.n);
                continue;
            }
            if (r.wouldBlock) {
                OnSendWouldBlock();
                break;
            }
            State = SocketStates::Bad;
            if (report)
                Fail(kSendError);
            else
                Disarm();
            return false;
        }
        if (done == len) {
            ++MsgsSent;
            return true;
        }
    }
    // Part of the frame may already be on the wire, and a stream cut inside a frame is useless to
    // the peer, so a refused queue entry ends the connection.
    if (!QueueMsg(bytes + done, len - done)) {
        Fail(kQueueTooLong);
        return false;
    }
    // Counts the message once it is accepted, even if part of it is still waiting.
    ++MsgsSent;
    UpdateWriteNotifier();
    return true;
}

// Until the handshake is done, or while older data waits, the message goes to the queue. When a
// write must be retried, the whole message is queued from its first byte, because the TLS layer
// expects the same bytes again.
bool CDataSocket::SendSsl(const char* bytes, std::size_t len, bool report) {
    if (m_bSslDone && m_SendQueue.Empty()) {
        tvl::net::TlsIo io = m_pSsl->Write(bytes, static_cast<int>(len));
        if (io.result == static_cast<int>(len)) return true;
        if (!io.wantsRetry()) {
            LastSslError = io.sslError;
            State = SocketStates::Bad;
            Disarm();
            if (report) Post(kMsgError, reinterpret_cast<LPARAM>(kSslSendError));
            return false;
        }
    }
    if (!QueueMsg(bytes, len)) {
        State = SocketStates::Bad;
        Disarm();
        if (report) Post(kMsgError, reinterpret_cast<LPARAM>(kQueueTooLong));
        return false;
    }
    UpdateWriteNotifier();
    return true;
}

// The count is tested before adding: with the default limit of 320, a queue holding 320 still
// accepts and one holding 321 refuses. Running out of memory is also returned as false, and the
// senders then fail the connection.
bool CDataSocket::QueueMsg(const char* bytes, std::size_t len) {
    if (m_SendQueue.Count() > SendQueueLimit) return false;
    try {
        if (m_pSsl && m_SendQueue.Empty()) {
            m_SendQueue.AppendWhole(bytes, len);
            return true;
        }
        // The head buffer may be waiting for a TLS write to be repeated with the same bytes.
        if (m_pSsl && m_SendQueue.Count() == 1) m_SendQueue.StartNewBuffer();
        m_SendQueue.Append(bytes, len);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Resumes where the last call stopped, since Sent stays with the head buffer. A full socket is not
// a failure: it returns true and leaves the write notifier on for the rest.
bool CDataSocket::SendQueuedData() {
    if (State == SocketStates::Bad) return false;
    if (m_pSsl) return SendQueuedDataSsl();
    while (CTvlSendBuf* head = m_SendQueue.Head()) {
        while (head->Unsent() > 0) {
            tvl::net::IoResult r = m_Socket.Write(head->SendPtr(), head->Unsent());
            if (r.n > 0) {
                head->Sent += static_cast<std::size_t>(r.n);
                continue;
            }
            if (r.wouldBlock) {
                OnSendWouldBlock();
                UpdateWriteNotifier();
                return true;
            }
            m_SendQueue.PopHead();
            Fail(kSendError);
            return false;
        }
        m_SendQueue.PopHead();
    }
    // The queue is empty here, so this switches the write notifier off.
    UpdateWriteNotifier();
    OnSendFlushed();
    return true;
}

// Works on whole buffers: each write starts at the buffer's first byte and counts only if all of
// it was taken, so a retry repeats identical data. Before the handshake is done it leaves the
// queue as it is and returns true.
bool CDataSocket::SendQueuedDataSsl() {
    if (!m_bSslDone) return true;
    while (CTvlSendBuf* head = m_SendQueue.Head()) {
        if (head->Stored() == 0) {
            m_SendQueue.PopHead();
            continue;
        }
        tvl::net::TlsIo io = m_pSsl->Write(head->Data.data(), static_cast<int>(head->Stored()));
        if (io.result == static_cast<int>(head->Stored())) {
            m_SendQueue.PopHead();
            continue;
        }
        if (io.result < 0 && io.wantsRetry()) {
            UpdateWriteNotifier();
            return true;
        }
        LastSslError = io.sslError;
        // Read before PopHead, after which head must no longer be used.
        int stored = static_cast<int>(head->Stored());
        m_SendQueue.PopHead();
        State = SocketStates::Bad;
        Disarm();
        if (OnErrorCallback) {
            char text[80];
            std::snprintf(text, sizeof text, "SendQueuedDataSsl: %d/%d/%d", stored, io.result, io.sslError);
            OnErrorCallback(this, text);
        } else {
            Post(kMsgError, reinterpret_cast<LPARAM>(kSendQueuedDataSsl));
        }
        return false;
    }
    UpdateWriteNotifier();
    OnSendFlushed();
    return true;
}

// Prepares TLS without exchanging a byte. A failure is not posted: the caller gets false, and the
// reason is left for LastSslErrorText.
bool CDataSocket::CreateSsl(std::shared_ptr<tvl::net::TlsContext> ctx) {
    m_bSslDone = false;
    m_SslErrorText.clear();
    // Whatever fails from here on, the connection is unusable: a login must never go out in the
    // clear because its TLS could not start (a CA file that does not load, say).
    if (!ctx) ctx = tvl::net::TlsContext::CreateClient(tvl::net::DefaultTlsSettings(), &m_SslErrorText);
    if (!ctx) {
        State = SocketStates::Bad;
        Disarm();
        return false;
    }
    // The local ctx holds its own reference, so passing the context already in use does not lose
    // it when FreeSsl drops the member's.
    FreeSsl();
    m_pSslCtx = ctx;
    // An accepted connection has no connect name, so the peer's address takes its place.
    const std::string& host = m_ConnectHost.empty() ? PeerIp : m_ConnectHost;
    m_pSsl = std::make_unique<tvl::net::TlsConnection>(ctx, m_Socket.Fd(), host);
    if (!m_pSsl->Valid()) {
        m_SslErrorText = "cannot create the TLS connection";
        State = SocketStates::Bad;
        Disarm();
        return false;
    }
    m_Socket.SetNonBlocking(true);
    return true;
}

// The waiting variant. The notifiers are off while Handshake runs, so no event can read or step
// the same TLS object, and they stay off if it fails. Failure is told by the return value only.
bool CDataSocket::StartSsl(std::shared_ptr<tvl::net::TlsContext> ctx, int timeoutMs) {
    if (!CreateSsl(std::move(ctx))) return false;
    // The handshake runs here, but never longer than the connect time-out.
    Disarm();
    if (!m_pSsl->Handshake(timeoutMs, &m_SslErrorText)) {
        State = SocketStates::Bad;
        return false;
    }
    m_bSslDone = true;
    Arm();
    if (!m_SendQueue.Empty()) SendQueuedDataSsl();
    return true;
}

bool CDataSocket::BeginSsl(std::shared_ptr<tvl::net::TlsContext> ctx, int timeoutMs) {
    // The time given counts from this call: making the context (its trust store read and parsed)
    // is part of it, and on a busy machine that alone can take a second or more.
    const auto called = std::chrono::steady_clock::now();
    if (!CreateSsl(std::move(ctx))) return false;
    const long long spent =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - called).count();
    delete m_pHandshakeTimer;
    m_pHandshakeTimer = new QTimer(this);
    m_pHandshakeTimer->setSingleShot(true);
    connect(m_pHandshakeTimer, &QTimer::timeout, this, [this] {
        if (SslHandshaking() && State != SocketStates::Bad) FailSsl("TLS handshake timed out");
    });
    // With 6000 ms allowed and 1500 ms spent on the context, 4500 ms remain. If nothing remains
    // the timer gets 0 and fires on the next pass of the event loop.
    m_pHandshakeTimer->start(static_cast<int>(std::max(0LL, static_cast<long long>(timeoutMs) - spent)));
    m_bHandshakeWantsWrite = true;  // the first step sends the client's hello
    // With the flag above set, this switches on the write notifier, and a writable socket then
    // leads to the first ContinueHandshake.
    Arm();
    return true;
}

// Called from both notifiers, one step each time, until the handshake succeeds, fails or the timer
// ends it.
void CDataSocket::ContinueHandshake() {
    if (State == SocketStates::Bad) return;
    tvl::net::TlsIo io = m_pSsl->HandshakeStep();
    if (io.result == 1) {
        // Set before ApplyEvents and the flush: both test it, and the queue would otherwise stay
        // where it is.
        m_bSslDone = true;
        m_bHandshakeWantsWrite = false;
        if (m_pHandshakeTimer) m_pHandshakeTimer->stop();
        ApplyEvents();
        // What was sent during the handshake leaves now, encrypted.
        if (!m_SendQueue.Empty()) SendQueuedDataSsl();
        return;
    }
    if (!io.wantsRetry()) {
        FailSsl(m_pSsl->FailureText(io));
        return;
    }
    // When the TLS layer waits for the peer instead, the write notifier goes off; a socket that is
    // writable all the time would otherwise keep the event loop spinning.
    m_bHandshakeWantsWrite = io.sslError == 3;  // SSL_ERROR_WANT_WRITE
    UpdateWriteNotifier();
}

// The reason is stored before Fail reports, so the error handler can read it through
// LastSslErrorText.
void CDataSocket::FailSsl(const std::string& reason) {
    m_SslErrorText = reason;
    if (m_pHandshakeTimer) m_pHandshakeTimer->stop();
    m_SendQueue.Clear();  // nothing queued for this peer may leave by another road
    Fail(kSslHandshakeError);
}

// The connection goes before the context it was made from. Afterwards Send would take the plain
// path, which is why CreateSsl sets Bad when it cannot put a new TLS connection in place.
void CDataSocket::FreeSsl() {
    if (m_pSsl) {
        m_pSsl->Shutdown();
        m_pSsl.reset();
    }
    m_pSslCtx.reset();
    m_bSslDone = false;
}

// The local fields are empty or 0 until RecordEndpoints has run. A thread id already in the
// message is kept; otherwise the calling thread's id is filled in.
void CDataSocket::SetSourceInfo(CBaseMsg& msg) const {
    msg.SourceHostName = LocalHostName;
    msg.SourceIp = LocalIp;
    msg.SourcePort = LocalPort;
    if (msg.SourceThreadId == 0) msg.SourceThreadId = GetThreadId();
}
