// CScriptedInfoLink: the InfoLink service played from a script, for tests and for running the bridge
// without an outside service: quote records by field id, order books, bar series; every call is
// recorded (the password never), and tests can raise any event of any object.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FrontEnd/Brindlow/InfoLink.h"

namespace brindlow::infolink {

class CScriptedInfoLink;
using FieldMap = std::map<int, CInfoValue>;

// The part every scripted object shares: its symbol, tag, subscribers and closed state.
template <class Sink> class ScriptedObject {
public:
    explicit ScriptedObject(CScriptedInfoLink& link) : link_(link) {}
    Cookie AdviseSink(Sink* sink);
    void UnadviseSink(Cookie cookie) { sinks_.erase(cookie); }
    template <class F> void ForEachSink(F&& f) {
        auto copy = sinks_;
        for (auto& [c, s] : copy) f(s);
    }
    std::string symbol;
    CInfoValue tag;
    bool closed = false;
    std::size_t SinkCount() const { return sinks_.size(); }

protected:
    CScriptedInfoLink& link_;
    std::map<Cookie, Sink*> sinks_;
};

class CScriptedQuote : public IQuote, public ScriptedObject<IQuoteEvents>,
                       public std::enable_shared_from_this<CScriptedQuote> {
public:
    using ScriptedObject::ScriptedObject;
    void Close() override;
    void SetTag(const CInfoValue& t) override { tag = t; }
    CInfoValue Tag() const override { return tag; }
    void SetSymbol(const std::string& s) override;
    bool Monitor() override;
    bool StopMonitor() override;
    CInfoValue GetValue(int field) override;
    CInfoValue GetDate(int field) override;
    std::vector<int> GetChangedFields(int which) override;
    Cookie Advise(IQuoteEvents* sink) override { return AdviseSink(sink); }
    void Unadvise(Cookie c) override { UnadviseSink(c); }

    // Test control: the record, the image, an update of some fields, an error.
    FieldMap fields;
    bool monitoring = false;
    void RaiseImage();
    void RaiseUpdate(const std::vector<int>& changed, const FieldMap& values);
    void RaiseError(long code, const std::string& text);

private:
    std::vector<int> changed_;
};

class CScriptedOrderBook : public IOrderBook, public ScriptedObject<IOrderBookEvents>,
                           public std::enable_shared_from_this<CScriptedOrderBook> {
public:
    using ScriptedObject::ScriptedObject;
    void Close() override;
    void SetTag(const CInfoValue& t) override { tag = t; }
    CInfoValue Tag() const override { return tag; }
    void SetSymbol(const std::string& s) override;
    std::string Symbol() const override { return symbol; }
    bool Monitor() override;
    bool StopMonitor() override;
    long RowCount() override;
    void SetMode(int m) override;
    CInfoValue GetValue(long row, int field) override;
    Cookie Advise(IOrderBookEvents* sink) override { return AdviseSink(sink); }
    void Unadvise(Cookie c) override { UnadviseSink(c); }

    std::vector<FieldMap> rows;
    int mode = -1;
    bool monitoring = false;
    void RaiseImage();
    // kind: "add", "update", "delete"; a move names both rows.
    void RaiseRow(const std::string& kind, long row);
    void RaiseMove(long from, long to);
};

class CScriptedChart : public IChart, public ScriptedObject<IChartEvents>,
                       public std::enable_shared_from_this<CScriptedChart> {
public:
    using ScriptedObject::ScriptedObject;
    void Close() override;
    void SetTag(const CInfoValue& t) override { tag = t; }
    CInfoValue Tag() const override { return tag; }
    void SetSymbol(const std::string& s) override;
    std::string Symbol() const override { return symbol; }
    void SetInterval(int minutes) override;
    int Interval() const override { return interval; }
    void SetBarCount(int count) override;
    std::vector<CInfoValue> GetSeries(int field) override;
    bool Snapshot() override;
    Cookie Advise(IChartEvents* sink) override { return AdviseSink(sink); }
    void Unadvise(Cookie c) override { UnadviseSink(c); }

    std::map<int, std::vector<CInfoValue>> series;
    int interval = 0;
    int barCount = 0;
    void RaiseHistory();
};

class CScriptedInfoLink : public IInfoLink {
public:
    CScriptedInfoLink();
    ~CScriptedInfoLink() override;

    std::shared_ptr<IConnection> Connection() override;
    std::shared_ptr<IFactory> Factory() override;

    // The script, by service symbol. A quote symbol without a record gets a made-up one.
    std::map<std::string, FieldMap> quotes;
    std::map<std::string, std::vector<FieldMap>> books;
    std::map<std::string, std::map<int, std::vector<CInfoValue>>> bars;

    // Connect reports the service up (502) by itself (the default).
    bool autoConnect = true;
    // Monitor and Snapshot bring their image and history by themselves (the default).
    bool autoAnswer = true;
    // Calls by name ("IQuote::Monitor" ...) that answer false, and calls that fail outright.
    std::set<std::string> answerFalse;
    std::set<std::string> failing;

    // Every call as one line, the password never.
    std::vector<std::string> calls;
    // Whether Connect was handed a password, and which (for the test that it reached the service).
    std::string passwordGiven;

    // Events raised by the service itself wait here until Pump, or go to Defer when it is set
    // (the program hands them to its event loop).
    std::function<void(std::function<void()>)> Defer;
    void Post(std::function<void()> event);
    // Delivers the waiting events, those they cause included; returns how many ran.
    int Pump();

    // Raises a status event of the connection on every subscriber.
    void RaiseStatus(long code, const std::string& text, bool asError = false);

    // The newest object made for a service symbol (null when none).
    std::shared_ptr<CScriptedQuote> QuoteFor(const std::string& symbol) const;
    std::shared_ptr<CScriptedOrderBook> BookFor(const std::string& symbol) const;
    std::shared_ptr<CScriptedChart> ChartFor(const std::string& symbol) const;
    // Objects made and not yet closed.
    int OpenObjects() const;

    // For the objects: records a call, applies the failing and false answers.
    bool Call(const std::string& name, const std::string& args);
    Cookie NextCookie() { return ++cookie_; }
    // Made-up quote record of a symbol the script does not know.
    static FieldMap MadeUpQuote(const std::string& symbol);

private:
    friend class ScriptedConnection;
    friend class ScriptedFactory;
    std::shared_ptr<IConnection> connection_;
    std::shared_ptr<IFactory> factory_;
    std::map<Cookie, IConnectionEvents*> connectionSinks_;
    std::vector<std::shared_ptr<CScriptedQuote>> quoteObjects_;
    std::vector<std::shared_ptr<CScriptedOrderBook>> bookObjects_;
    std::vector<std::shared_ptr<CScriptedChart>> chartObjects_;
    std::deque<std::function<void()>> queue_;
    Cookie cookie_ = 0;
};

template <class Sink> Cookie ScriptedObject<Sink>::AdviseSink(Sink* sink) {
    const Cookie c = link_.NextCookie();
    sinks_[c] = sink;
    return c;
}

}  // namespace brindlow::infolink
