// A call that finds the service or the object gone counts as the workstation gone (the pump then
// stops its quotes); any other failure of a call, an unanswered one included, is reported and the
// pump runs on. An end that arrives while a call waits (its loop serves the workstation's shutdown
// and quit signals) is carried out once the call has returned.
#include "addons/Sheetcast/link/BusQuoteSink.h"

#include "platform/automation/MarketProxies.h"
#include "platform/automation/Proxies.h"
#include "platform/automation/CallerKey.h"
#include "platform/automation/Names.h"
#include "platform/core/Profile.h"

#include <QDBusServiceWatcher>

namespace tvl::sheetcast {

using automation::TVLQuote;

namespace {
constexpr int kErrCannotCreate = 429, kErrServerGone = 462, kErrCallFailed = 1004;

bool IsGone(const QString& error) {
    for (const char* name : {"org.freedesktop.DBus.Error.ServiceUnknown", "org.freedesktop.DBus.Error.UnknownObject",
                             "org.freedesktop.DBus.Error.Disconnected",
                             "org.freedesktop.DBus.Error.NameHasNoOwner", "org.freedesktop.DBus.Error.UnknownMethod"})
        if (error.startsWith(QLatin1String(name)))
            return true;
    return false;
}
} // namespace

std::string QuoteCallerKey() { return automation::ReadCallerKey(".\\$TvlGlobal.ini"); }

BusQuoteSink::BusQuoteSink(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {
    watcher_ = new QDBusServiceWatcher(QLatin1String(automation::kServiceName), bus_,
                                       QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (quote_)
            emit OnTVLShutdown();
    });
}

BusQuoteSink::~BusQuoteSink() { Release(); }

bool BusQuoteSink::Create(SinkFault* fault) {
    // A quote's call still waits (Stop, then Start, while it did): its object goes after it.
    if (calling_) {
        *fault = {SinkFault::Kind::Failed, 0, kErrCannotCreate, "the last quote's call is still waiting"};
        return false;
    }
    Release();
    QString why;
    auto quote = automation::MakeProxy<TVLQuote>(bus_, QDBus::BlockWithGui, why);
    if (!quote) {
        *fault = {SinkFault::Kind::Gone, 0, kErrCannotCreate, why.toStdString()};
        return false;
    }
    connect(quote.get(), &TVLQuote::OnTVLShutdown, this, &BusQuoteSink::OnTVLShutdown);
    quote_ = std::move(quote);
    return true;
}

void BusQuoteSink::Release() {
    if (calling_) {
        releaseWanted_ = true;
        return;
    }
    releaseWanted_ = false;
    // Taken first: the call below runs the event loop, and whatever runs meanwhile finds no object.
    std::unique_ptr<automation::TVLQuote> quote = std::move(quote_);
    if (!quote)
        return;
    // The object goes in the workstation too; one already gone there needs nothing more.
    quote->Destroy();
}

QString BusQuoteSink::Path() const { return quote_ ? quote_->Path() : QString(); }

bool BusQuoteSink::Send(const QuoteRow& row, const std::string& callerKey, int* result, SinkFault* fault) {
    if (!Made()) {
        *fault = {SinkFault::Kind::Gone, 113, kErrServerGone, "the quote object was released"};
        return false;
    }
    // The proxy stays while its calls wait; a release asked for meanwhile comes after the last one.
    struct Calling {
        BusQuoteSink& sink;
        explicit Calling(BusQuoteSink& s) : sink(s) { sink.calling_ = true; }
        ~Calling() { sink.calling_ = false; }
    };
    auto ended = [&] {
        *fault = {SinkFault::Kind::Gone, 113, kErrServerGone, "the quote object was let go during the call"};
        Release();
        return false;
    };
    auto failed = [&](int checkpoint) {
        const QString why = quote_->LastError();
        const bool gone = IsGone(why);
        *fault = {gone ? SinkFault::Kind::Gone : SinkFault::Kind::Failed, checkpoint, gone ? kErrServerGone : kErrCallFailed,
                  why.toStdString()};
        return false;
    };
    auto s = [](const std::string& t) { return QVariant(QString::fromStdString(t)); };
    const std::pair<const char*, QVariant> fields[] = {
        {"Sym", s(row.symbol)},           {"Exch", QStringLiteral("*")},     {"BidPrice", row.bidPrice},
        {"BidSize", row.bidSize},         {"AskPrice", row.askPrice},        {"AskSize", row.askSize},
        {"LastPrice", row.lastPrice},     {"DefaultQty", row.defaultQty},    {"DefaultAcct", s(row.defaultAcct)},
        {"DefaultDest", s(row.defaultDest)},
    };
    int code = 0;
    {
        Calling calling(*this);
        for (const auto& [name, value] : fields) {
            const int hr = quote_->SetProperty(QLatin1String(name), value);
            if (releaseWanted_)
                break;
            if (hr < 0)
                return failed(113);
        }
        if (!releaseWanted_ && quote_->SendQuote(QString::fromStdString(callerKey), code) < 0 && !releaseWanted_)
            return failed(109);
    }
    if (releaseWanted_)
        return ended();
    *result = code;
    return true;
}

} // namespace tvl::sheetcast
