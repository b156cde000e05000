// The scripted InfoLink service: connection, factory and the three object kinds answering from the
// script, with the call record and the events that tests raise.
#include "FrontEnd/Brindlow/ScriptedInfoLink.h"

#include <algorithm>

#include "platform/core/Format.h"

namespace brindlow::infolink {

class ScriptedConnection : public IConnection {
public:
    explicit ScriptedConnection(CScriptedInfoLink& l) : link_(l) {}
    bool Connect(const std::string& host, int port, const std::string& user, const std::string& group,
                 const std::string& password) override {
        const bool ok = link_.Call("IConnection::Connect", Format("%s,%d,%s,%s", host.c_str(), port, user.c_str(), group.c_str()));
        link_.passwordGiven = password;
        if (ok && link_.autoConnect) {
            CScriptedInfoLink* l = &link_;
            link_.Post([l] { l->RaiseStatus(502, "Service up"); });
        }
        return ok;
    }
    void Disconnect() override { link_.Call("IConnection::Disconnect", ""); }
    Cookie Advise(IConnectionEvents* sink) override {
        link_.Call("IConnection::Advise", "");
        const Cookie c = link_.NextCookie();
        link_.connectionSinks_[c] = sink;
        return c;
    }
    void Unadvise(Cookie c) override {
        link_.Call("IConnection::Unadvise", "");
        link_.connectionSinks_.erase(c);
    }

private:
    CScriptedInfoLink& link_;
};

class ScriptedFactory : public IFactory {
public:
    explicit ScriptedFactory(CScriptedInfoLink& l) : link_(l) {}
    std::shared_ptr<IQuote> CreateQuote() override {
        link_.Call("IFactory::CreateQuote", "");
        auto q = std::make_shared<CScriptedQuote>(link_);
        link_.quoteObjects_.push_back(q);
        return q;
    }
    std::shared_ptr<IChart> CreateChart() override {
        link_.Call("IFactory::CreateChart", "");
        auto c = std::make_shared<CScriptedChart>(link_);
        link_.chartObjects_.push_back(c);
        return c;
    }
    std::shared_ptr<IOrderBook> CreateOrderBook() override {
        link_.Call("IFactory::CreateOrderBook", "");
        auto b = std::make_shared<CScriptedOrderBook>(link_);
        link_.bookObjects_.push_back(b);
        return b;
    }

private:
    CScriptedInfoLink& link_;
};

// ---- the link

CScriptedInfoLink::CScriptedInfoLink()
    : connection_(std::make_shared<ScriptedConnection>(*this)), factory_(std::make_shared<ScriptedFactory>(*this)) {}

CScriptedInfoLink::~CScriptedInfoLink() = default;

std::shared_ptr<IConnection> CScriptedInfoLink::Connection() { return connection_; }
std::shared_ptr<IFactory> CScriptedInfoLink::Factory() { return factory_; }

bool CScriptedInfoLink::Call(const std::string& name, const std::string& args) {
    calls.push_back(name + "(" + args + ")");
    if (failing.count(name)) throw CInfoLinkError(name.substr(0, name.find(':')), name.substr(name.rfind(':') + 1));
    return answerFalse.count(name) == 0;
}

void CScriptedInfoLink::Post(std::function<void()> event) {
    if (Defer) Defer(std::move(event));
    else queue_.push_back(std::move(event));
}

int CScriptedInfoLink::Pump() {
    int n = 0;
    while (!queue_.empty()) {
        auto e = std::move(queue_.front());
        queue_.pop_front();
        e();
        ++n;
    }
    return n;
}

void CScriptedInfoLink::RaiseStatus(long code, const std::string& text, bool asError) {
    auto copy = connectionSinks_;
    for (auto& [c, s] : copy) {
        if (asError) s->OnError(code, text);
        else s->OnInfo(code, text);
    }
}

template <class T> static std::shared_ptr<T> Newest(const std::vector<std::shared_ptr<T>>& v, const std::string& s) {
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if ((*it)->symbol == s) return *it;
    return nullptr;
}

std::shared_ptr<CScriptedQuote> CScriptedInfoLink::QuoteFor(const std::string& s) const { return Newest(quoteObjects_, s); }
std::shared_ptr<CScriptedOrderBook> CScriptedInfoLink::BookFor(const std::string& s) const { return Newest(bookObjects_, s); }
std::shared_ptr<CScriptedChart> CScriptedInfoLink::ChartFor(const std::string& s) const { return Newest(chartObjects_, s); }

int CScriptedInfoLink::OpenObjects() const {
    int n = 0;
    for (auto& q : quoteObjects_) n += !q->closed;
    for (auto& b : bookObjects_) n += !b->closed;
    for (auto& c : chartObjects_) n += !c->closed;
    return n;
}

FieldMap CScriptedInfoLink::MadeUpQuote(const std::string& symbol) {
    // A plain quote of today, the same for every symbol, so that a demo shows numbers.
    return {
        {1, CInfoValue::Text("20000101100000")}, {2, CInfoValue::Real(100.25)}, {3, CInfoValue::Integer(200)},
        {4, CInfoValue::Real(100.2)},  {5, CInfoValue::Real(100.3)}, {6, CInfoValue::Integer(500)},
        {7, CInfoValue::Integer(700)}, {100, CInfoValue::Integer(10000)}, {300, CInfoValue::Real(101.0)},
        {301, CInfoValue::Real(99.5)}, {302, CInfoValue::Real(99.75)}, {304, CInfoValue::Real(99.9)},
        {400, CInfoValue::Text(symbol)},
    };
}

// ---- quotes

void CScriptedQuote::Close() {
    link_.Call("IMarketData::Close", symbol);
    closed = true;
    monitoring = false;
}

void CScriptedQuote::SetSymbol(const std::string& s) {
    link_.Call("IQuote::Symbol", s);
    symbol = s;
}

bool CScriptedQuote::Monitor() {
    if (!link_.Call("IQuote::Monitor", symbol)) return false;
    monitoring = true;
    auto it = link_.quotes.find(symbol);
    fields = it != link_.quotes.end() ? it->second : CScriptedInfoLink::MadeUpQuote(symbol);
    fields[kSymbolField] = CInfoValue::Text(symbol);
    if (link_.autoAnswer) {
        auto self = shared_from_this();
        link_.Post([self] {
            if (!self->closed && self->monitoring) self->RaiseImage();
        });
    }
    return true;
}

bool CScriptedQuote::StopMonitor() {
    const bool ok = link_.Call("IQuote::StopMonitor", symbol);
    monitoring = false;
    return ok;
}

CInfoValue CScriptedQuote::GetValue(int field) {
    if (link_.failing.count("IQuote::GetValue")) link_.Call("IQuote::GetValue", std::to_string(field));
    auto it = fields.find(field);
    return it == fields.end() ? CInfoValue() : it->second;
}

CInfoValue CScriptedQuote::GetDate(int field) {
    const CInfoValue v = GetValue(field);
    return v.empty() ? v : v.ToDate();
}

std::vector<int> CScriptedQuote::GetChangedFields(int) { return changed_; }

void CScriptedQuote::RaiseImage() {
    auto self = shared_from_this();
    changed_.clear();
    ForEachSink([&](IQuoteEvents* s) { s->OnDataImage(this); });
}

void CScriptedQuote::RaiseUpdate(const std::vector<int>& changed, const FieldMap& values) {
    auto self = shared_from_this();
    for (const auto& [id, v] : values) fields[id] = v;
    changed_ = changed;
    ForEachSink([&](IQuoteEvents* s) { s->OnDataUpdate(this); });
}

void CScriptedQuote::RaiseError(long code, const std::string& text) {
    auto self = shared_from_this();
    ForEachSink([&](IQuoteEvents* s) { s->OnError(code, text, this); });
}

// ---- order books

void CScriptedOrderBook::Close() {
    link_.Call("IMarketData::Close", symbol);
    closed = true;
    monitoring = false;
}

void CScriptedOrderBook::SetSymbol(const std::string& s) {
    link_.Call("IOrderBook::Symbol", s);
    symbol = s;
}

void CScriptedOrderBook::SetMode(int m) {
    link_.Call("IOrderBook::Mode", std::to_string(m));
    mode = m;
}

bool CScriptedOrderBook::Monitor() {
    if (!link_.Call("IOrderBook::Monitor", symbol)) return false;
    monitoring = true;
    if (auto it = link_.books.find(symbol); it != link_.books.end()) rows = it->second;
    if (link_.autoAnswer) {
        auto self = shared_from_this();
        link_.Post([self] {
            if (!self->closed && self->monitoring) self->RaiseImage();
        });
    }
    return true;
}

bool CScriptedOrderBook::StopMonitor() {
    const bool ok = link_.Call("IOrderBook::StopMonitor", symbol);
    monitoring = false;
    return ok;
}

long CScriptedOrderBook::RowCount() { return static_cast<long>(rows.size()); }

CInfoValue CScriptedOrderBook::GetValue(long row, int field) {
    if (row < 0 || row >= static_cast<long>(rows.size())) return {};
    auto it = rows[static_cast<std::size_t>(row)].find(field);
    return it == rows[static_cast<std::size_t>(row)].end() ? CInfoValue() : it->second;
}

void CScriptedOrderBook::RaiseImage() {
    auto self = shared_from_this();
    ForEachSink([&](IOrderBookEvents* s) { s->OnDataImage(this); });
}

void CScriptedOrderBook::RaiseRow(const std::string& kind, long row) {
    auto self = shared_from_this();
    ForEachSink([&](IOrderBookEvents* s) {
        if (kind == "add") s->OnAddRow(this, row);
        else if (kind == "delete") s->OnDeletedRow(this, row);
        else s->OnUpdateRow(this, row);
    });
}

void CScriptedOrderBook::RaiseMove(long from, long to) {
    auto self = shared_from_this();
    ForEachSink([&](IOrderBookEvents* s) { s->OnMoveRow(this, from, to); });
}

// ---- charts

void CScriptedChart::Close() {
    link_.Call("IMarketData::Close", symbol);
    closed = true;
}

void CScriptedChart::SetSymbol(const std::string& s) {
    link_.Call("IChart::Symbol", s);
    symbol = s;
}

void CScriptedChart::SetInterval(int minutes) {
    link_.Call("IChart::Interval", std::to_string(minutes));
    interval = minutes;
}

void CScriptedChart::SetBarCount(int count) {
    link_.Call("IChart::BarCount", std::to_string(count));
    barCount = count;
}

std::vector<CInfoValue> CScriptedChart::GetSeries(int field) {
    auto it = series.find(field);
    return it == series.end() ? std::vector<CInfoValue>() : it->second;
}

bool CScriptedChart::Snapshot() {
    if (!link_.Call("IChart::Snapshot", symbol + "," + std::to_string(interval))) return false;
    if (auto it = link_.bars.find(symbol); it != link_.bars.end()) series = it->second;
    if (link_.autoAnswer) {
        auto self = shared_from_this();
        link_.Post([self] {
            if (!self->closed) self->RaiseHistory();
        });
    }
    return true;
}

void CScriptedChart::RaiseHistory() {
    auto self = shared_from_this();
    ForEachSink([&](IChartEvents* s) { s->OnChartHistory(0, this); });
}

}  // namespace brindlow::infolink
