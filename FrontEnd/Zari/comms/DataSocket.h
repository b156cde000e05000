// CDataSocket: the framed message connection of the UI thread. It cuts the received byte stream into
// messages for its owner, echoes pings, queues what the socket cannot take at once, and can run TLS.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "utility/enums/SocketStates.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "FrontEnd/Zari/comms/ConnectionMessages.h"
#include "FrontEnd/Zari/comms/SendQueue.h"
#include "platform/net/Socket.h"
#include "platform/net/Tls.h"
#include "utility/registry/RegConnection.h"
#include "utility/socket/DataSocketUserData.h"
#include "utility/socket/ListenSocket.h"

class CBaseMsg;
class QSocketNotifier;
class QTimer;

// A subscriber of the registry (it sends what is distributed to it) and a target a listener can hand
// an accepted connection to.
class CDataSocket : public QObject, public CRegConnection, public CAcceptTarget {
    Q_OBJECT
public:
    // Callbacks that, when set, are called instead of posting the window message. The message
    // callback owns the message it is given.
    using MsgCallback = std::function<void(CDataSocket*, CBaseMsg*)>;
    using TextCallback = std::function<void(CDataSocket*, const char*)>;
    using WritableCallback = std::function<void(CDataSocket*, int)>;

    static constexpr int kRecvBufSize = 0x100000;
    static constexpr int kMaxHeld = kRecvBufSize - 1;  // room for a terminating zero byte
    static constexpr std::size_t kDefaultSendQueueLimit = 320;

    CDataSocket(QObject* owner, bool notifySend = false, bool echoPing = false);
    ~CDataSocket() override;

    // A new non-blocking stream socket (the platform's Create).
    bool Create();
    // Takes over an accepted connection and arms its notifications.
    bool Attach(tvl::net::Socket accepted);
    // A listener's Accept hands the accepted descriptor over here; notifications wait for
    // AsyncSelect. False (the descriptor stays the caller's) when this object already has a socket.
    bool AttachAccepted(int fd) override;
    // Watches the events of the mask (read 1, write 2, close 32); 0 stops every notification.
    bool AsyncSelect(long events) override;
    // Starts a non-blocking connect; OnConnect posts the result. False when it failed at once.
    bool Connect(const std::string& host, int port);
    // Connects and waits at most timeoutMs; the socket ends non-blocking with notifications armed.
    bool SyncConnect(const std::string& host, int port, int timeoutMs = tvl::comms::kConnectTimeoutMs);

    bool Send(CBaseMsg& msg, bool report = true);
    // len < 1: up to the terminating zero byte. False when nothing could be sent or queued.
    bool Send(const char* bytes, int len, bool report = true) override;
    bool QueueMsg(const char* bytes, std::size_t len);
    bool SendQueuedData();

    // Makes the connected socket a TLS client; the handshake verifies the certificate chain and the
    // host and takes at most timeoutMs. Without a context one is made from DefaultTlsSettings().
    // A failure leaves the connection Bad: nothing is ever sent on it in the clear.
    bool StartSsl(std::shared_ptr<tvl::net::TlsContext> ctx = nullptr,
                  int timeoutMs = tvl::comms::kConnectTimeoutMs);
    // The same without waiting: the handshake is stepped from the socket's notifications, what is
    // sent meanwhile is queued until the peer is verified, and a failure or the deadline (timeoutMs
    // from the call, the context's making included) reports the connection's error (the reason in
    // LastSslErrorText). False when TLS cannot even begin.
    bool BeginSsl(std::shared_ptr<tvl::net::TlsContext> ctx = nullptr,
                  int timeoutMs = tvl::comms::kConnectTimeoutMs);
    bool SslHandshaking() const { return m_pSsl && !m_bSslDone; }
    void FreeSsl();
    bool SslActive() const { return static_cast<bool>(m_pSsl); }

    // Deadlines for a peer that stops answering: a frame begun and not whole may go no longer than
    // frameMs without a byte, and a ping sent with Send(CBaseMsg&) must be followed by a byte from
    // the peer within answerMs.
    // Either one missed reports the connection's error, as a broken connection does, with the
    // reason in StallText. 0 leaves that deadline off (the default).
    void SetStallDeadlines(int frameMs, int answerMs);
    const std::string& StallText() const { return m_StallText; }

    void SetSourceInfo(CBaseMsg& msg) const;
    void NotifyPing(bool on) { m_bNotifyPing = on; }
    static int GetThreadId();

    tvl::net::Socket& Socket() { return m_Socket; }
    std::size_t SendQueueCount() const { return m_SendQueue.Count(); }
    // Why the last TLS start failed, for the log.
    const std::string& LastSslErrorText() const { return m_SslErrorText; }

    MsgCallback OnMsgCallback;
    // When set, each frame is read straight into a new object of its type's class (makeOfType; null:
    // a bare message) and decoded there (decodeInPlace), so the message handed on is already of its
    // class. A body that does not decode goes on bare with its frame, for the dispatch to decode and
    // report. A peer still behind its first-message gate is always handed bare messages.
    struct ReceiveClasses {
        CBaseMsg* (*makeOfType)(int msgType) = nullptr;
        bool (*decodeInPlace)(CBaseMsg& msg) = nullptr;
    };
    ReceiveClasses ReceiveAsClasses;
    // When set, the first message received is shown to it before anything else happens to it; a
    // refusal closes the connection at once (nothing more is read or handed on) and reports it
    // closed. The gate is used once.
    using FirstMsgGate = std::function<bool(const CBaseMsg&)>;
    FirstMsgGate FirstMessageGate;
    // Bounds for a peer that has not yet shown who it is: its first frame must arrive within
    // timeoutMs and be at most maxBytes long, or the connection is refused as by the gate.
    void LimitFirstMessage(int timeoutMs, int maxBytes);
    // Closes a connection whose gate is still waiting, as a refusal (its place is needed).
    void DropUnidentified();
    TextCallback OnCloseCallback;
    TextCallback OnErrorCallback;
    WritableCallback OnWritableCallback;

    // The peer as its identify message names it (kept for the session handlers).
    std::string Pid;
    int ProcessType = 0;
    int ThreadId = 0;
    std::string LocalHostName;
    std::string LocalIp;
    int LocalPort = 0;
    std::string PeerIp;
    int PeerPort = 0;
    std::string PeerHostName;
    std::string PeerHostIp;
    int PeerHostPort = 0;
    SocketStates State = SocketStates::Unknown;
    // The session's mark that the peer accepted this side's login on this connection.
    bool LoginAccepted = false;
    std::int64_t LastRecvTime = 0;
    bool TrackRecvTime = true;
    std::size_t SendQueueLimit = kDefaultSendQueueLimit;
    int MsgsSent = 0;
    int FramesReceived = 0;
    int LastSslError = 0;
    // Data of the connection's user, deleted with the connection.
    std::unique_ptr<CDataSocketUserData> UserData;

protected:
    virtual void OnReceive();
    virtual void OnSend();
    virtual void OnConnect(int error);
    virtual void OnClose(int error);
    virtual void OnSendFlushed() {}
    virtual void OnSendWouldBlock() {}

    bool ProcessMsg();
    // False (the connection is closed) when the first-message gate refuses msg.
    bool PassFirstMessageGate(const CBaseMsg& msg);
    // Closes a connection the gate did not let in (refused, too slow or too large) and reports it.
    void RefuseFirstMessage(const char* text);

private:
    // Arms read, write and close notifications; ApplyEvents arms those of the current mask.
    void Arm();
    void ApplyEvents();
    void Disarm();
    void UpdateWriteNotifier();
    void RecordEndpoints();
    void ReceivePlain();
    // Moves the bytes not yet cut to the start of the buffer.
    void CompactRecvBuf();
    void ReceiveSsl();
    // The shared start of StartSsl and BeginSsl: the context and the connection object.
    bool CreateSsl(std::shared_ptr<tvl::net::TlsContext> ctx);
    // One step of a handshake begun by BeginSsl, from a notification.
    void ContinueHandshake();
    void FailSsl(const std::string& reason);
    // Arms the frame deadline while a frame is begun and not whole, and stops it once none is.
    void WatchPartialFrame();
    void Stalled(const std::string& text);
    bool SendPlain(const char* bytes, std::size_t len, bool report);
    bool SendSsl(const char* bytes, std::size_t len, bool report);
    bool SendQueuedDataSsl();
    // Sets Bad and tells the owner once.
    void Fail(const char* text);
    void PostClosed(const char* text);
    void Post(unsigned msg, std::intptr_t lParam);

    QPointer<QObject> m_pOwner;
    bool m_bNotifySend;
    bool m_bEchoPing;
    bool m_bNotifyPing = false;
    bool m_bConnecting = false;
    long m_lEvents = 0;
    std::string m_ConnectHost;
    tvl::net::Socket m_Socket;
    QSocketNotifier* m_pReadNotifier = nullptr;
    QSocketNotifier* m_pWriteNotifier = nullptr;
    CSendQueue m_SendQueue;
    std::unique_ptr<char[]> m_pRecvBuf;
    int m_nHeld = 0;
    int m_nStart = 0;  // first byte of m_pRecvBuf not yet cut into a frame
    int m_nMissing = 0;
    std::shared_ptr<tvl::net::TlsContext> m_pSslCtx;
    std::unique_ptr<tvl::net::TlsConnection> m_pSsl;
    bool m_bSslDone = false;
    bool m_bHandshakeWantsWrite = false;
    QTimer* m_pHandshakeTimer = nullptr;
    int m_nFirstFrameLimit = 0;  // 0: no bound
    int m_nFrameDeadlineMs = 0;
    int m_nAnswerDeadlineMs = 0;
    QTimer* m_pFrameTimer = nullptr;
    QTimer* m_pAnswerTimer = nullptr;
    std::string m_StallText;
    std::string m_SslErrorText;
    // Dropped by the destructor: a hand-over that deleted the connection is seen through it.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
