// The quote connection's socket: set-up, receive with optional stream inflation, frame cutting and
// the send queue. Receiving runs under the connection's lock, sending under the socket's send lock.
#include "FrontEnd/Zari/comms/BaseSocket.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "FrontEnd/Zari/comms/ArrivalStamp.h"
#include "FrontEnd/Zari/comms/CompressionSwitch.h"
#include "FrontEnd/Zari/comms/FrameHeader.h"
#include "FrontEnd/Zari/comms/MsgToFrame.h"
#include "FrontEnd/Zari/comms/SocketThread.h"
#include "msg/base/BaseMsg.h"
#include "platform/net/Resolve.h"

using namespace tvl::comms;

CBaseSocket::CBaseSocket(CSocketThread* owner)
    : m_LastPingTime(std::time(nullptr)), m_pOwner(owner), m_pFrameBuf(new char[kFrameBufSize]) {}

CBaseSocket::~CBaseSocket() {
    m_Socket.ShutdownSend();
    m_Socket.Close();
}

bool CBaseSocket::SetUp() {
    return m_Socket.SetNoDelay(true) && m_Socket.SetReceiveBuffer(0x100000) && m_Socket.SetSendBuffer(0x10000) &&
           m_Socket.SetNonBlocking(true);
}

bool CBaseSocket::Connect(const std::string& host, int port) {
    if (!m_Socket.CreateTcp() || !SetUp()) return false;
    auto addr = tvl::net::ResolveIpv4(host, port);
    return addr && m_Socket.StartConnect(*addr);
}

bool CBaseSocket::Accept(int listenFd, tvl::net::Endpoint* peer) {
    m_Socket = tvl::net::Socket::Accept(listenFd, peer);
    return m_Socket.Valid() && SetUp();
}

bool CBaseSocket::AttachAccepted(int fd, tvl::net::Endpoint* peer) {
    if (fd < 0) return false;
    m_Socket = tvl::net::Socket(fd);
    if (!SetUp()) {
        m_Socket.Release();
        return false;
    }
    if (peer) m_Socket.PeerEndpoint(*peer);
    return true;
}

CBaseSocket::RecvResult CBaseSocket::Receive() {
    tvl::net::IoResult r;
    if (!m_bCompress) {
        r = m_Socket.Read(m_pFrameBuf.get() + m_nHeld, static_cast<std::size_t>(kFrameBufSize - m_nHeld));
    } else {
        std::size_t old = m_Compressed.size();
        m_Compressed.resize(old + kCompressedReadSize);
        r = m_Socket.Read(m_Compressed.data() + old, kCompressedReadSize);
        m_Compressed.resize(old + static_cast<std::size_t>(std::max(r.n, 0L)));
    }
    if (r.n < 0 && r.wouldBlock) return RecvResult::Ok;
    if (r.n == 0) return RecvResult::Closed;
    if (r.n < 0) return RecvResult::ReadError;
    if (!m_bCompress) {
        m_nHeld += static_cast<int>(r.n);
        return ProcessMsg();
    }
    return InflateHeld();
}

CBaseSocket::RecvResult CBaseSocket::Resume() {
    m_bHeldBack = false;
    return m_bCompress ? InflateHeld() : ProcessMsg();
}

CBaseSocket::RecvResult CBaseSocket::InflateHeld() {
    for (;;) {
        const std::size_t room = static_cast<std::size_t>(kFrameBufSize - m_nHeld);
        auto step = m_Inflate.Inflate(m_Compressed.data(), m_Compressed.size(),
                                      reinterpret_cast<std::uint8_t*>(m_pFrameBuf.get() + m_nHeld), room);
        m_Compressed.erase(m_Compressed.begin(), m_Compressed.begin() + static_cast<std::ptrdiff_t>(step.consumed));
        if (step.failed()) return RecvResult::Failed;
        m_nHeld += static_cast<int>(step.produced);
        RecvResult r = ProcessMsg();
        if (r != RecvResult::Ok) return r;
        // The queue is full: the rest stays deflated until the UI has taken some out.
        if (m_bHeldBack) return RecvResult::Ok;
        // The buffer was full (input held back earlier): its frames are out now, so inflate on, or
        // what the inflater still holds would wait for the next read. A full buffer that cutting
        // could not empty cannot happen (a frame is smaller than the buffer); refuse it all the same.
        if (room == 0) {
            if (m_nHeld >= kFrameBufSize) return RecvResult::Failed;
            continue;
        }
        // A full buffer means the inflater may hold more output: go on once the frames are out.
        if (step.produced < room) return RecvResult::Ok;
    }
}

CBaseSocket::RecvResult CBaseSocket::ProcessMsg() {
    int pos = 0;
    // One stamp for every frame cut here, taken before the first one's decode (so that the decodes
    // count in what it measures); a clock read per frame told nothing more.
    std::int64_t arrived = -1;
    while (pos < m_nHeld) {
        if (m_pOwner->ReceiveQueueFull()) {
            // Nothing more is cut (or read) until the UI has taken messages out.
            m_bHeldBack = true;
            break;
        }
        const char* frame = m_pFrameBuf.get() + pos;
        FrameHeader h = PeekFrame(frame, static_cast<std::size_t>(m_nHeld - pos));
        if (h.status == FrameStatus::HeaderError) return RecvResult::Failed;
        if (h.status == FrameStatus::NeedMore) break;
        std::unique_ptr<CBaseMsg> msg =
            m_pOwner->ReadFrame(std::string_view(frame, static_cast<std::size_t>(h.frameLen)), h.msgType);
        if (!msg)
            return RecvResult::Failed;
        pos += h.frameLen;
        // A gated connection that does not identify itself first is dropped before anything else.
        if (!m_pOwner->PassFirstMessageGate(*msg)) return RecvResult::Failed;

        if (h.msgType == kPingMsgType) {
            m_LastPingTime = std::time(nullptr);
            if (!Send(frame, h.frameLen)) return RecvResult::Failed;
        } else if (h.msgType == kCompressionMsgType) {
            if (CompressionSwitchesOn(*msg) && !m_bCompress) {
                // What follows the switch in this read is already deflated.
                m_bCompress = true;
                m_Compressed.insert(m_Compressed.begin(), m_pFrameBuf.get() + pos, m_pFrameBuf.get() + m_nHeld);
                m_nHeld = 0;
                return m_Compressed.empty() ? RecvResult::Ok : InflateHeld();
            }
            continue;
        }
        if (arrived < 0) arrived = ArrivalNowNs();
        m_pOwner->QueueReceived(std::move(msg), arrived);
    }
    if (pos > 0) {
        std::memmove(m_pFrameBuf.get(), m_pFrameBuf.get() + pos, static_cast<std::size_t>(m_nHeld - pos));
        m_nHeld -= pos;
    }
    return RecvResult::Ok;
}

bool CBaseSocket::Send(CBaseMsg& msg) {
    return SendAsFrame(msg, [this](std::string_view frame) { return Send(frame.data(), static_cast<int>(frame.size())); });
}

bool CBaseSocket::Send(const char* bytes, int len) {
    if (!bytes) return false;
    std::size_t n = len < 1 ? std::strlen(bytes) : static_cast<std::size_t>(len);
    std::lock_guard guard(m_SendLock);
    std::size_t done = 0;
    if (m_SendQueue.Empty()) {
        while (done < n) {
            tvl::net::IoResult r = m_Socket.Write(bytes + done, n - done);
            if (r.n > 0) {
                done += static_cast<std::size_t>(r.n);
                continue;
            }
            if (!r.wouldBlock) return false;
            break;
        }
        if (done == n) return true;
    }
    return QueueMsgLocked(bytes + done, n - done);
}

bool CBaseSocket::QueueMsg(const char* bytes, std::size_t len) {
    std::lock_guard guard(m_SendLock);
    return QueueMsgLocked(bytes, len);
}

bool CBaseSocket::HasQueuedData() const {
    std::lock_guard guard(m_SendLock);
    return !m_SendQueue.Empty();
}

std::size_t CBaseSocket::QueuedBuffers() const {
    std::lock_guard guard(m_SendLock);
    return m_SendQueue.Count();
}

bool CBaseSocket::QueueMsgLocked(const char* bytes, std::size_t len) {
    // Over the limit the server has stopped reading; refusing makes that a failure of the connection.
    if (m_SendQueue.Count() > kSendQueueLimit) return false;
    try {
        m_SendQueue.Append(bytes, len);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool CBaseSocket::SendQueuedData() {
    std::lock_guard guard(m_SendLock);
    while (CTvlSendBuf* head = m_SendQueue.Head()) {
        while (head->Unsent() > 0) {
            tvl::net::IoResult r = m_Socket.Write(head->SendPtr(), head->Unsent());
            if (r.n > 0) {
                head->Sent += static_cast<std::size_t>(r.n);
                continue;
            }
            if (r.wouldBlock) return true;
            m_SendQueue.PopHead();
            return false;
        }
        m_SendQueue.PopHead();
    }
    return true;
}
