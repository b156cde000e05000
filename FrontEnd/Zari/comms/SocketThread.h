// CSocketThread: one quote-server or feed connection with a worker thread of its own that polls its
// socket, cuts and inflates frames and hands the messages to the UI thread through the queue.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "utility/enums/SocketStates.h"

#include <QPointer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "FrontEnd/Zari/comms/ArrivalDecoder.h"
#include "FrontEnd/Zari/comms/ConnectionMessages.h"

class CBaseMsg;
class CBaseSocket;
class CListenSocket;
namespace tvl::net {
struct Endpoint;
}
class CReceivedMsgQueue;
class QObject;

class CSocketThread {
public:
    CSocketThread(QObject* owner, CReceivedMsgQueue& queue);
    // Stops the worker (RequestStop) and joins it.
    virtual ~CSocketThread();
    // Tells the worker to end and wakes it at once, out of its poll or its wait, without joining
    // it: an owner ending several connections asks each first, then joins them, so their workers
    // end together.
    void RequestStop();
    CSocketThread(const CSocketThread&) = delete;
    CSocketThread& operator=(const CSocketThread&) = delete;

    bool Connect(const std::string& host, int port);
    // Takes the pending connection of a listening socket.
    bool Attach(int listenFd);
    // The same through the listener's Accept, which lets the listener announce its next waiting
    // connection; a listener's owner uses this form.
    bool Attach(CListenSocket& listener);
    bool Send(CBaseMsg& msg);
    bool SendRaw(const char* bytes, int len);
    void SetSourceInfo(CBaseMsg& msg) const;
    std::int64_t GetLastRecvTime();

    // Bounds of what this connection may have in the received queue. At the bound the worker stops
    // reading until the UI has made room; a busy UI thread never costs the connection.
    void SetReceiveLimits(std::size_t frames, std::size_t bytes) {
        std::lock_guard guard(m_Lock);
        m_MaxQueuedFrames = frames;
        m_MaxQueuedBytes = bytes;
    }
    static constexpr std::size_t kDefaultMaxQueuedFrames = 100000;
    static constexpr std::size_t kDefaultMaxQueuedBytes = 64u << 20;

    // A peer that stops within a frame has gone: once a frame not whole has had no byte for frameMs,
    // the connection is reported closed, as a dropped one is, with the reason in StallText (0: never,
    // the default). StallText is set before the close is posted, and read on the owner's thread.
    void SetFrameDeadline(int frameMs) { m_nFrameDeadlineMs = frameMs > 0 ? frameMs : 0; }
    // The same for a peer gone quiet: a ping sent with Send must be followed by a byte within
    // answerMs (0: never, the default). Time the worker does not read (a full queue) does not count.
    void SetPingAnswerDeadline(int answerMs) { m_nAnswerDeadlineMs = answerMs > 0 ? answerMs : 0; }
    std::string StallText() {
        std::lock_guard guard(m_Lock);
        return m_StallText;
    }

    // Shown the first message the worker cuts, on the worker thread, before it is queued; a refusal
    // fails the connection before anything more is read. Set it before Attach or Connect.
    using FirstMsgGate = std::function<bool(const CBaseMsg&)>;
    void SetFirstMessageGate(FirstMsgGate gate);

    SocketStates GetState();
    void SetState(SocketStates state);
    bool WorkerRunning() const { return m_bRunning; }

    std::string m_ComputerName;
    std::string m_LocalIp;
    int m_LocalPort = 0;
    std::string m_Host;
    int m_Port = 0;
    std::string m_ServerName;
    std::string m_ServerHostName;
    std::string m_ServerIp;

private:
    friend class CBaseSocket;
    void StartWorker();
    // Creates the socket object with accept and takes the peer's address from it.
    bool AttachWith(const std::function<bool(CBaseSocket&, tvl::net::Endpoint&)>& accept);
    void ThreadProc();
    void Post(unsigned msg, std::intptr_t lParam);
    // Called by the socket with the lock held: the message of one cut frame (null when it does
    // not decode), read into a folded quote's object where it can be.
    std::unique_ptr<CBaseMsg> ReadFrame(std::string_view frame, int type) { return m_Arrival.Read(frame, type); }
    // Called by the socket with the lock held: hands one message to the queue, stamped with when
    // the bytes it was cut from were taken in (steady clock, nanoseconds).
    void QueueReceived(std::unique_ptr<CBaseMsg> msg, std::int64_t arrivedNs);
    bool SendBytes(const char* bytes, int len);
    // Called with the lock held: this connection's part of the received queue is at its bound.
    bool ReceiveQueueFull() const;
    // Called with the lock held, before each poll: stops reading while the queue is full, resumes
    // held-back input once it has room. False: nothing to poll for.
    bool CheckReceiveQueue(bool& readable);
    // Called by the socket with the lock held; true once the gate (if any) let the first message by.
    bool PassFirstMessageGate(const CBaseMsg& msg);

    // Set and reset on the owner's thread only; the worker reads it under the lock.
    std::unique_ptr<CBaseSocket> m_pSocket;
    // Atomic: the UI thread reads and sets it without waiting for the lock.
    std::atomic<SocketStates> m_State{SocketStates::Unknown};
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRunning{false};
    std::atomic<int> m_nFrameDeadlineMs{0};
    std::atomic<int> m_nAnswerDeadlineMs{0};
    // When the oldest ping still without a byte after it went (steady clock, ns); 0: none waits.
    std::atomic<std::int64_t> m_PingSentNs{0};
    std::chrono::steady_clock::time_point m_LastByte;  // the worker's: when bytes last came
    std::string m_StallText;                           // under the lock
    // The worker's, under the lock: the frame deadline has passed (logged and reported).
    bool Stalled(std::chrono::steady_clock::time_point now);
    std::thread m_Thread;
    QPointer<QObject> m_pOwner;
    CReceivedMsgQueue& m_Queue;
    std::mutex m_Lock;
    std::condition_variable m_Wake;
    // Polled beside the socket: written once by RequestStop, so a worker in its poll ends now, not
    // when the poll's period runs out. -1 when the descriptor could not be made (then the period).
    int m_StopFd = -1;
    std::size_t m_MaxQueuedFrames = kDefaultMaxQueuedFrames;
    std::size_t m_MaxQueuedBytes = kDefaultMaxQueuedBytes;
    std::int64_t m_FullSinceMs = -1;  // monotonic time the queue was first seen full, -1 when not
    // At least this connection's part of the received queue: what it was when last read (before
    // every poll, and whenever this reaches a bound), plus every frame this worker appended since
    // (nothing else appends for it; the UI only takes out). Below the bounds it answers
    // ReceiveQueueFull without the queue's load lock. The worker's, under the lock.
    mutable struct {
        bool known = false;
        std::size_t frames = 0;
        std::size_t bytes = 0;
    } m_LoadAtMost;
    FirstMsgGate m_FirstMsgGate;
    CArrivalDecoder m_Arrival;  // the worker's, under the lock
};
