// The InfoLink market-data service as the bridge sees it: a root with the connection and the object
// factory, quote, order-book and chart objects, and the sink interfaces their events are sent to.
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrontEnd/Brindlow/InfoValue.h"

namespace brindlow::infolink {

// Cookie of one event subscription; 0 is never handed out.
using Cookie = std::uint32_t;

// A call into the service that failed. what() names the interface that declares the call.
class CInfoLinkError : public std::runtime_error {
public:
    CInfoLinkError(const std::string& interfaceName, const std::string& call)
        : std::runtime_error(interfaceName + "::" + call + " failed") {}
};

// Status events of the connection: 502 service up; 26, 501 and 503 service down; the rest are the
// service's own and only logged.
class IConnectionEvents {
public:
    virtual ~IConnectionEvents() = default;
    virtual void OnError(long code, const std::string& text) = 0;
    virtual void OnInfo(long code, const std::string& text) = 0;
};

class IConnection {
public:
    virtual ~IConnection() = default;
    // Starts the login; the outcome arrives as status events.
    virtual bool Connect(const std::string& host, int port, const std::string& user, const std::string& group,
                         const std::string& password) = 0;
    virtual void Disconnect() = 0;
    virtual Cookie Advise(IConnectionEvents* sink) = 0;
    virtual void Unadvise(Cookie cookie) = 0;
};

// What every market-data object has: a tag of the caller's and the close that precedes release.
class IMarketData {
public:
    virtual ~IMarketData() = default;
    virtual void Close() = 0;
    virtual void SetTag(const CInfoValue& tag) = 0;
    virtual CInfoValue Tag() const = 0;
};

class IQuote;
class IOrderBook;
class IChart;

class IQuoteEvents {
public:
    virtual ~IQuoteEvents() = default;
    virtual void OnError(long code, const std::string& text, IQuote* source) = 0;
    virtual void OnDataImage(IQuote* quote) = 0;
    virtual void OnDataUpdate(IQuote* quote) = 0;
};

class IQuote : public IMarketData {
public:
    // Field 5051 of a quote holds the service's symbol.
    static constexpr int kSymbolField = 5051;
    virtual void SetSymbol(const std::string& symbol) = 0;
    // False when monitoring cannot start; else one image follows, then updates until StopMonitor.
    virtual bool Monitor() = 0;
    virtual bool StopMonitor() = 0;
    // Empty for a field without value.
    virtual CInfoValue GetValue(int field) = 0;
    // The field as a date: empty without value, an invalid date when it does not convert.
    virtual CInfoValue GetDate(int field) = 0;
    // The ids of the fields the update in hand changed.
    virtual std::vector<int> GetChangedFields(int which) = 0;
    virtual Cookie Advise(IQuoteEvents* sink) = 0;
    virtual void Unadvise(Cookie cookie) = 0;
};

class IOrderBookEvents {
public:
    virtual ~IOrderBookEvents() = default;
    virtual void OnError(long code, const std::string& text, IOrderBook* source) = 0;
    virtual void OnDataImage(IOrderBook* book) = 0;
    virtual void OnAddRow(IOrderBook* book, long row) = 0;
    virtual void OnUpdateRow(IOrderBook* book, long row) = 0;
    virtual void OnDeletedRow(IOrderBook* book, long row) = 0;
    virtual void OnMoveRow(IOrderBook* book, long from, long to) = 0;
};

class IOrderBook : public IMarketData {
public:
    virtual void SetSymbol(const std::string& symbol) = 0;
    virtual std::string Symbol() const = 0;
    virtual bool Monitor() = 0;
    virtual bool StopMonitor() = 0;
    virtual long RowCount() = 0;
    virtual void SetMode(int mode) = 0;
    virtual CInfoValue GetValue(long row, int field) = 0;
    virtual Cookie Advise(IOrderBookEvents* sink) = 0;
    virtual void Unadvise(Cookie cookie) = 0;
};

class IChartEvents {
public:
    virtual ~IChartEvents() = default;
    virtual void OnError(long code, const std::string& text, IChart* source) = 0;
    virtual void OnChartHistory(long unused, IChart* chart) = 0;
    virtual void OnChartUpdate(bool complete, IChart* chart) = 0;
};

class IChart : public IMarketData {
public:
    virtual void SetSymbol(const std::string& symbol) = 0;
    virtual std::string Symbol() const = 0;
    // Bar length in minutes.
    virtual void SetInterval(int minutes) = 0;
    virtual int Interval() const = 0;
    virtual void SetBarCount(int count) = 0;
    // One bar series by field id, element i for bar i.
    virtual std::vector<CInfoValue> GetSeries(int field) = 0;
    // False when it cannot start; else one OnChartHistory follows.
    virtual bool Snapshot() = 0;
    virtual Cookie Advise(IChartEvents* sink) = 0;
    virtual void Unadvise(Cookie cookie) = 0;
};

class IFactory {
public:
    virtual ~IFactory() = default;
    virtual std::shared_ptr<IQuote> CreateQuote() = 0;
    virtual std::shared_ptr<IChart> CreateChart() = 0;
    virtual std::shared_ptr<IOrderBook> CreateOrderBook() = 0;
};

// The one root object of the service.
class IInfoLink {
public:
    virtual ~IInfoLink() = default;
    virtual std::shared_ptr<IConnection> Connection() = 0;
    virtual std::shared_ptr<IFactory> Factory() = 0;
};

}  // namespace brindlow::infolink
