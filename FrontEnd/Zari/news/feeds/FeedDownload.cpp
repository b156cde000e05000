// The sink reads the body as it comes through a bounded read buffer (so neither the network layer
// nor the sink holds more than the cap, however busy the UI thread), cuts a request off at its
// time-out, and hands one result to a window that still exists.
#include "FrontEnd/Zari/news/feeds/FeedDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace tvl::feeds {

CXMLHTTPEvent::CXMLHTTPEvent(QNetworkReply* reply, std::string key, QObject* ownerObject,
                             CXMLHTTPEventCallBack* owner, const FeedLimits& limits)
    : m_pReply(reply), m_strKey(std::move(key)), m_pOwnerObject(ownerObject), m_pOwner(owner), m_Limits(limits),
      m_pTimer(new QTimer(this)) {
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &QTimer::timeout, this, [this] {
        const int ms = m_Limits.TimeoutMs;
        Fail("no answer within " + (ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms"));
    });
    m_pTimer->start(m_Limits.TimeoutMs);
    connect(reply, &QNetworkReply::metaDataChanged, this, &CXMLHTTPEvent::OnHeaders);
    connect(reply, &QNetworkReply::readyRead, this, &CXMLHTTPEvent::OnData);
    connect(reply, &QNetworkReply::finished, this, &CXMLHTTPEvent::OnFinished);
    connect(reply, &QObject::destroyed, this, [this] {
        if (!m_bDone)
            deleteLater();
    });
    // A window that closes takes its requests with it.
    connect(ownerObject, &QObject::destroyed, this, [this] {
        m_pOwner = nullptr;
        Fail("the window closed");
    });
}

CXMLHTTPEvent::~CXMLHTTPEvent() {
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply->deleteLater();
    }
}

std::string CXMLHTTPEvent::TooLarge() const {
    return "the feed is larger than " + std::to_string(m_Limits.MaxBody / (1024 * 1024)) + " MiB";
}

// A body announced larger than the cap is refused before any of it is read.
void CXMLHTTPEvent::OnHeaders() {
    if (!m_pReply || !m_strFailure.empty())
        return;
    bool known = false;
    const qint64 length = m_pReply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > m_Limits.MaxBody)
        Fail(TooLarge());
}

void CXMLHTTPEvent::OnData() {
    if (!m_pReply || !m_strFailure.empty())
        return;
    const QByteArray chunk = m_pReply->readAll();
    if (static_cast<qint64>(m_Body.size()) + chunk.size() > m_Limits.MaxBody) {
        Fail(TooLarge());
        return;
    }
    m_Body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
}

void CXMLHTTPEvent::Fail(const std::string& why) {
    if (m_strFailure.empty())
        m_strFailure = why;
    if (m_pReply)
        m_pReply->abort(); // finishes the request, which delivers the failure
}

void CXMLHTTPEvent::OnFinished() {
    if (m_bDone || !m_pReply)
        return;
    m_bDone = true;
    m_pTimer->stop();
    if (m_strFailure.empty() && m_pReply->isOpen())
        OnData();
    FeedResult result;
    result.Status = m_pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (!m_strFailure.empty())
        result.Error = m_strFailure;
    else if (m_pReply->error() != QNetworkReply::NoError && result.Status == 0)
        result.Error = m_pReply->errorString().toStdString();
    else if (result.Status < 200 || result.Status > 299)
        result.Error = "HTTP status " + std::to_string(result.Status);
    result.Ok = result.Error.empty();
    if (result.Ok)
        result.Body = std::move(m_Body);
    else
        qWarning("feed %s not read: %s", m_strKey.c_str(), result.Error.c_str());
    m_Body.clear();
    m_Body.shrink_to_fit();
    CXMLHTTPEventCallBack* owner = m_pOwnerObject ? m_pOwner : nullptr;
    m_pOwner = nullptr;
    if (owner)
        owner->OnRequestComplete(result, m_strKey);
    deleteLater();
}

bool StartFeedDownload(QNetworkAccessManager& network, QObject& ownerObject, CXMLHTTPEventCallBack& owner,
                       const std::string& url, const std::string& key, const FeedLimits& limits,
                       std::string* error) {
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != "http" && scheme != "https") || address.host().isEmpty()) {
        if (error)
            *error = "not an http or https address: " + url;
        return false;
    }
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    // Set before the request runs: the network layer then reads no further ahead of the sink.
    if (limits.ReadBuffer > 0)
        reply->setReadBufferSize(limits.ReadBuffer);
    new CXMLHTTPEvent(reply, key, &ownerObject, &owner, limits);
    return true;
}

} // namespace tvl::feeds
