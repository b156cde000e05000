// CBaseSocket: the plain non-blocking socket of one quote connection, with its send queue, frame
// buffer and inflate stream. Receiving runs with the owning connection's lock held; sending takes only
// the socket's own short send lock, so that the UI thread never waits behind a busy worker.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "FrontEnd/Zari/comms/SendQueue.h"
#include "platform/net/InflateStream.h"
#include "platform/net/Socket.h"

class CBaseMsg;
class CSocketThread;

class CBaseSocket {
public:
    static constexpr int kFrameBufSize = 0x100000;
    static constexpr std::size_t kCompressedReadSize = 10240;
    static constexpr std::size_t kSendQueueLimit = 200;

    // What a receive did. Failed: the connection is Bad and not yet reported; Closed and ReadError
    // likewise, for the peer closing and a platform read error.
    enum class RecvResult { Ok, Closed, ReadError, Failed };

    explicit CBaseSocket(CSocketThread* owner);
    virtual ~CBaseSocket();

    bool Connect(const std::string& host, int port);
    bool Accept(int listenFd, tvl::net::Endpoint* peer);
    // Takes over a descriptor a listener accepted; false leaves it to the caller.
    bool AttachAccepted(int fd, tvl::net::Endpoint* peer);
    RecvResult Receive();
    // Cuts (and inflates) what was held back while the received queue was full, without reading.
    RecvResult Resume();
    // Input is waiting here because the received queue was full.
    bool HeldBack() const { return m_bHeldBack; }
    // Bytes of a frame that is not yet whole are held, waiting for the peer (not for the UI).
    bool HoldsPartialFrame() const { return !m_bHeldBack && (m_nHeld > 0 || !m_Compressed.empty()); }
    // Sends or queues; false when the socket failed or the queue is over its limit.
    bool Send(CBaseMsg& msg);
    bool Send(const char* bytes, int len);
    bool QueueMsg(const char* bytes, std::size_t len);
    bool SendQueuedData();

    int Fd() const { return m_Socket.Fd(); }
    bool HasQueuedData() const;
    std::size_t QueuedBuffers() const;
    bool CompressionOn() const { return m_bCompress; }
    tvl::net::Socket& Socket() { return m_Socket; }

    std::atomic<std::int64_t> m_LastPingTime;

private:
    bool SetUp();
    RecvResult ProcessMsg();
    RecvResult InflateHeld();
    bool QueueMsgLocked(const char* bytes, std::size_t len);

    CSocketThread* m_pOwner;
    tvl::net::Socket m_Socket;
    mutable std::mutex m_SendLock;  // the send queue and the writes; held only for one send
    CSendQueue m_SendQueue;
    bool m_bCompress = false;
    tvl::net::InflateStream m_Inflate;
    std::vector<std::uint8_t> m_Compressed;  // compressed input not yet inflated
    std::unique_ptr<char[]> m_pFrameBuf;
    int m_nHeld = 0;
    bool m_bHeldBack = false;
};
