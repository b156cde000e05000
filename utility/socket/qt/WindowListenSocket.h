// CWindowListenSocket: a listener of the UI thread whose notices reach its owner window as the
// window messages WM_APP+5 (accept) and WM_APP+6 (error), sent with the listener as the first parameter.
#pragma once
#include "utility/socket/ListenSocket.h"

#include <QObject>
#include <QPointer>

class QSocketNotifier;

class CWindowListenSocket : public QObject, public CListenSocket, private CListenSocketOwner {
    Q_OBJECT
public:
    // The owner window may be null: the notices then reach nobody and a connection stays waiting.
    explicit CWindowListenSocket(QObject* ownerWindow = nullptr);
    ~CWindowListenSocket() override;

    // Listens and starts watching the socket on this thread.
    bool Listen(int backlog = kDefaultBacklog);
    // Stops watching for waiting connections for ms milliseconds, so a connection that cannot be
    // accepted now (the descriptor limit reached) does not keep the thread busy announcing it.
    void PauseWatch(int ms);

private:
    void OnListenAccept(CListenSocket* listener) override;
    void OnListenError(CListenSocket* listener) override;
    void OnReadable();

    QPointer<QObject> m_owner;
    QSocketNotifier* m_pNotifier = nullptr;
    bool m_bPaused = false;
};
