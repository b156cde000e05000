// The pump's quote object over the workstation's automation service: one quote object from each Start
// to the next Stop, its properties set and SendQuote called for each changed row, and the
// workstation's shutdown (its event, or its service leaving the bus) as a signal.
#pragma once
#include "addons/Sheetcast/core/QuoteSink.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>

class QDBusServiceWatcher;

namespace tvl::automation {
class TVLQuote;
}

namespace tvl::sheetcast {

class BusQuoteSink : public QObject, public QuoteSink {
    Q_OBJECT
public:
    explicit BusQuoteSink(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~BusQuoteSink() override;

    bool Create(SinkFault* fault) override;
    void Release() override;
    bool Made() const override { return quote_ != nullptr && !releaseWanted_; }
    bool Send(const QuoteRow& row, const std::string& callerKey, int* result, SinkFault* fault) override;
    // The quote object's path while it is made.
    QString Path() const;

Q_SIGNALS:
    void OnTVLShutdown();

private:
    QDBusConnection bus_;
    std::unique_ptr<automation::TVLQuote> quote_;
    QDBusServiceWatcher* watcher_ = nullptr;
    // A call is waiting for its answer; a release asked for meanwhile waits for it to return.
    bool calling_ = false;
    bool releaseWanted_ = false;
};

// The caller key of the quote calls, as the workstation's own settings give it.
std::string QuoteCallerKey();

} // namespace tvl::sheetcast
