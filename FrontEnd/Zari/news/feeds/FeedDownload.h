// Asynchronous feed downloads: one sink per request in flight, delivering the finished request at
// most once to the window that started it while that window still exists.
#pragma once
#include <QObject>
#include <QNetworkReply>
#include <QPointer>

#include <string>

class QNetworkAccessManager;
class QTimer;

namespace tvl::feeds {

struct FeedResult {
    bool Ok = false;      // a 2xx answer whose whole body arrived
    int Status = 0;       // the HTTP status, 0 when none came
    std::string Body;
    std::string Error;    // why it is not Ok, for the log and the status line
};

// The window side of a download.
class CXMLHTTPEventCallBack {
public:
    virtual ~CXMLHTTPEventCallBack() = default;
    // Called on the UI thread, once per request, never after the window is gone.
    virtual void OnRequestComplete(const FeedResult& result, const std::string& key) = 0;
};

struct FeedLimits {
    int TimeoutMs = 30000;
    qint64 MaxBody = 16 * 1024 * 1024;
    // What the network layer may hold for the sink before the sink reads it: a server faster than
    // the UI thread is slowed to its pace instead of piling the body up in memory.
    qint64 ReadBuffer = 256 * 1024;
};

// The sink of one request; it deletes itself once the request has finished.
class CXMLHTTPEvent : public QObject {
    Q_OBJECT
public:
    CXMLHTTPEvent(QNetworkReply* reply, std::string key, QObject* ownerObject, CXMLHTTPEventCallBack* owner,
                  const FeedLimits& limits);
    ~CXMLHTTPEvent() override;

private:
    void OnHeaders();
    void OnData();
    void OnFinished();
    void Fail(const std::string& why);
    std::string TooLarge() const;

    QPointer<QNetworkReply> m_pReply; // the network access manager may go first
    std::string m_strKey;
    QPointer<QObject> m_pOwnerObject;
    CXMLHTTPEventCallBack* m_pOwner;
    FeedLimits m_Limits;
    QTimer* m_pTimer;
    std::string m_Body;
    std::string m_strFailure;
    bool m_bDone = false;
};

// Starts a GET of url for owner (ownerObject is the same window as a QObject). False, with error
// set, when the address is not http or https; nothing is started then.
bool StartFeedDownload(QNetworkAccessManager& network, QObject& ownerObject, CXMLHTTPEventCallBack& owner,
                       const std::string& url, const std::string& key, const FeedLimits& limits = {},
                       std::string* error = nullptr);

} // namespace tvl::feeds
