// The quote servers: registration, snapshots, level 1 and 2 streams, books, imbalance lists, alerts, news and
// bars.
#include "testserver/ServerImpl.h"
#include "testserver/ChartHistory.h"
#include "msg/marketdata/symbol/SymMsgs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdio>
#include <set>

namespace tvl::testserver {

void TestServer::Impl::SendRegistration(Conn& c) {
    CRegisterMsg reg;
    reg.Registering = true;
    for (const std::string& object : RegionObjects(c.region))
        reg.AddObject(object, false);
    reg.AddMsgType(MsgTypes::QuoteMsg);
    reg.AddMsgType(MsgTypes::QuoteRplyMsg);
    Send(c, reg);
}

bool TestServer::Impl::SplitKey(const std::string& entry, char market, std::string& sym, char& source) {
    const std::size_t at = entry.find('@');
    if (at == std::string::npos) {
        sym = entry;
        source = market != 0 ? market : '*';
    } else {
        if (at + 2 != entry.size())
            return false;
        sym = entry.substr(0, at);
        source = entry[at + 1];
    }
    // An international key names its source before the market suffix as well ("PETR4.t.BR@t");
    // a class joined to the symbol that way comes with any source ("PETR4.$.BR@*": the option
    // list of "PETR4.BR").
    const std::size_t n = sym.size();
    if (n > 5 && sym[n - 5] == '.' && sym[n - 3] == '.' && sym[n - 4] != '.' &&
        (source == sym[n - 4] || source == '*' || at == std::string::npos)) {
        source = sym[n - 4];
        sym.erase(n - 5, 2);
    }
    return !sym.empty() && source != 0;
}

bool TestServer::Impl::KnownSymbol(const std::string& sym) {
    return QuoteFeed::ValidSymbol(sym) && (std::isupper(static_cast<unsigned char>(sym[0])) || sym[0] == '$' || sym[0] == '^');
}

bool TestServer::Impl::IsDepthSource(char source) { return source == '2' || source == '^'; }

void TestServer::Impl::FillFuturesLevel(CQuoteItem& item, const SyntheticQuote& q, int level) {
    // Level n lies n ticks outside the inside, on the contract's tick (a cent for any other
    // symbol) as a ladder's rows are; the sizes grow with the distance.
    item.Instrument = 'F';
    item.Sym = q.Sym;
    item.Market = '2';
    item.QuoteType = '2';
    item.AuxInt6 = level;
    const double tick = FuturesTick(q.Sym) > 0 ? FuturesTick(q.Sym) : 0.01;
    const double bid = std::floor(q.BidPrice / tick + 1e-9) * tick;
    const double ask = std::max(bid + tick, std::ceil(q.AskPrice / tick - 1e-9) * tick);
    item.BidPrice = std::round((bid - tick * level) * 1e6) / 1e6;
    item.AskPrice = std::round((ask + tick * level) * 1e6) / 1e6;
    item.BidSize = 5 + 3 * level + static_cast<int>(q.Updates % 4);
    item.AskSize = 6 + 3 * level + static_cast<int>((q.Updates + 2) % 4);
    item.UpdateTime = TimeText("%H%M%S");
    item.SetPriceFlag(1);
    item.SetPriceFlag(2);
}

void TestServer::Impl::SendFuturesLevels(const SyntheticQuote& q, const std::set<int>& ids) {
    CQuoteMsg m;
    for (int level = 0; level < kFuturesLevels; ++level) {
        CQuoteItem item;
        FillFuturesLevel(item, q, level);
        m.Clear();
        m.Object.clear();
        m.Instrument = 'F';
        m.Sym = q.Sym;
        m.Market = '2';
        m.QuoteType = '2';
        m.Level = 2;
        m.AuxInt6 = level;
        m.BidPrice = item.BidPrice;
        m.BidSize = item.BidSize;
        m.AskPrice = item.AskPrice;
        m.AskSize = item.AskSize;
        m.UpdateTime = item.UpdateTime;
        m.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
        // The level number travels only in the compact form; the text form would file every
        // level as the inside.
        std::string frame;
        if (m.TvlEncode2(frame) == 0)
            continue;
        for (int id : ids)
            if (auto it = conns.find(id); it != conns.end())
                SendText(*it->second, frame);
    }
}

void TestServer::Impl::AddReferenceValues(CQuoteItem& item, const SyntheticQuote& q) {
    item.CompanyName = CompanyNameOf(q.Sym);
    item.ClosePrice = q.OpenPrice;
    item._52WeekHigh = std::round(q.OpenPrice * 130.0) / 100.0;
    item._52WeekLow = std::round(q.OpenPrice * 70.0) / 100.0;
    item.Eps = std::round(q.OpenPrice * 5.0) / 100.0;
    item.SharesOutstanding = 250000000;
    item.Beta = 1.1;
    item.DivAmt = std::round(q.OpenPrice * 0.5) / 100.0;
    item.DivFreq = 4;
    item.ExDivDate = DayText(30);
    item.AvgVolume = 2500000;
    item.AuxText3 = ListingDateOf(q.Sym);  // the IPO date
    item.AuxDouble8 = ServerVolatilityOf(q.Sym);  // the server's volatility
    item.SetPriceFlag(6);  // close
    item.SetPriceFlag(8);  // the 52-week high and low are given
    item.SetPriceFlag(9);
}

std::string TestServer::Impl::ListingDateOf(const std::string& sym) {
    const std::string root = sym.substr(0, sym.find_first_of(" ._"));
    unsigned sum = 0;
    for (unsigned char ch : root)
        sum = sum * 31 + ch;
    char text[16];
    std::snprintf(text, sizeof text, "%04u%02u%02u", 1970 + sum % 50, 1 + sum % 12, 1 + sum % 28);
    return text;
}

double TestServer::Impl::ServerVolatilityOf(const std::string& sym) {
    const std::string root = sym.substr(0, sym.find_first_of(" ._"));
    unsigned sum = 0;
    for (unsigned char ch : root)
        sum = sum * 31 + ch;
    return 0.20 + static_cast<double>(sum % 30) / 100.0;
}

int TestServer::Impl::TradingStateOf(const std::string& sym) { return sym.rfind("RSTR", 0) == 0 ? 3 : 0; }

void TestServer::Impl::AddOptionTerms(CQuoteItem& item, const SyntheticQuote& q) {
    item.Instrument = 'O';
    item.SetUnderlying(q.Sym.substr(0, q.Sym.find_first_of(" ._")));
    item.Maturity = DayText(30);
    item.StrikePrice = std::round(q.LastPrice);
    item.PutCall = 'C';
    item.AuxDouble8 = ServerVolatilityOf(q.Sym);  // the underlying's server volatility
    item.SetSharesPerContract(100);
}

bool TestServer::Impl::ParseSeries(const std::string& sym, SeriesTerms& out) {
    // The tail: six digits of the expiry, the kind, eight digits of the strike.
    constexpr std::size_t kTail = 15;
    if (sym.size() <= kTail)
        return false;
    const std::string tail = sym.substr(sym.size() - kTail);
    auto digits = [&](std::size_t from, std::size_t n) {
        for (std::size_t i = from; i < from + n; ++i)
            if (!std::isdigit(static_cast<unsigned char>(tail[i])))
                return false;
        return true;
    };
    if (!digits(0, 6) || (tail[6] != 'C' && tail[6] != 'P') || !digits(7, 8))
        return false;
    std::string root = sym.substr(0, sym.size() - kTail);
    if (!root.empty() && root.back() == ' ')
        root.pop_back();
    if (root.empty() || root.size() > 6 ||
        !std::all_of(root.begin(), root.end(), [](unsigned char ch) { return std::isupper(ch) != 0; }))
        return false;
    out.root = root;
    out.maturity = "20" + tail.substr(0, 6);
    out.putCall = tail[6];
    out.strike = std::stol(tail.substr(7)) / 1000.0;
    return true;
}

double TestServer::Impl::SeriesMid(double under, double strike, char putCall, int daysLeft) {
    const double intrinsic = std::max(0.0, putCall == 'C' ? under - strike : strike - under);
    // Time value grows with the months left and shrinks away from the money.
    const double months = std::max(1, daysLeft) / 30.4375;
    const double time = std::max(0.05, under * 0.02 * months - std::abs(under - strike) * 0.1);
    return std::round((intrinsic + time) * 100.0) / 100.0;
}

int TestServer::Impl::DaysTo(const std::string& yyyymmdd) {
    std::tm t{};
    if (yyyymmdd.size() != 8 || std::sscanf(yyyymmdd.c_str(), "%4d%2d%2d", &t.tm_year, &t.tm_mon, &t.tm_mday) != 3)
        return 0;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    const std::time_t at = std::mktime(&t);
    if (at == -1)
        return 0;
    return static_cast<int>(std::floor(std::difftime(at, std::time(nullptr)) / 86400.0)) + 1;
}

SyntheticQuote TestServer::Impl::PricedSeries(const SyntheticQuote& q, const SeriesTerms& terms) {
    SyntheticQuote s = q;
    const SyntheticQuote* u = feed.Get(terms.root, true);
    if (u == nullptr || u->LastPrice <= 0)
        return s;
    // Intrinsic value and a time value that grows with the days left, as the option lists price
    // their series.
    const double under = u->LastPrice;
    const double mid = SeriesMid(under, terms.strike, terms.putCall, DaysTo(terms.maturity));
    s.BidPrice = std::max(0.01, mid - 0.05);
    s.AskPrice = mid + 0.05;
    s.LastPrice = mid;
    // The walk's tick, range, sizes and volume are the underlying's: the series keeps its own.
    SeriesMarks spare;  // past the cap a series is priced without memory
    auto found = seriesMarks.find(s.Sym);
    if (found == seriesMarks.end() && seriesMarks.size() < QuoteFeed::kMaxSymbols)
        found = seriesMarks.emplace(s.Sym, SeriesMarks{}).first;
    SeriesMarks& m = found == seriesMarks.end() ? spare : found->second;
    const std::uint64_t draw = (std::hash<std::string>{}(s.Sym) ^ (q.Updates * 0x9E3779B97F4A7C15ull)) >> 7;
    if (m.last <= 0.0) {
        m.open = m.high = m.low = mid;
        m.tick = '*';
        m.lastSize = 1 + static_cast<int>(draw % 10);
        m.volume = 10 * (1 + static_cast<int>(draw % 50));
    } else if (mid != m.last) {
        m.tick = mid > m.last ? 'U' : 'D';
        m.high = std::max(m.high, mid);
        m.low = std::min(m.low, mid);
        // A new price prints a trade of a few contracts.
        m.lastSize = 1 + static_cast<int>(draw % 10);
        m.volume += m.lastSize;
    }
    if (m.bidSize == 0 || q.Updates != m.sizedAt) {
        m.bidSize = 1 + static_cast<int>((draw >> 8) % 50);
        m.askSize = 1 + static_cast<int>((draw >> 16) % 50);
        m.sizedAt = q.Updates;
    }
    m.last = mid;
    s.BidSize = m.bidSize;
    s.AskSize = m.askSize;
    s.LastSize = m.lastSize;
    s.CumVolume = m.volume;
    s.LastTick = m.tick;
    s.OpenPrice = m.open;
    s.HighPrice = m.high;
    s.LowPrice = m.low;
    return s;
}

std::string TestServer::Impl::Key(const std::string& sym, char source) { return sym + '@' + source; }

void TestServer::Impl::AddQuoteSub(Conn& c, const std::string& sym, char source) {
    const std::string key = Key(sym, source);
    if (c.quoteKeys.count(key) != 0 || c.quoteKeys.size() >= kMaxKeysPerConnection)
        return;
    c.quoteKeys.insert(key);
    quoteSubs[sym][source].insert(c.id);
}

void TestServer::Impl::RemoveQuoteSub(Conn& c, const std::string& key, bool eraseKey) {
    const std::size_t at = key.find('@');
    if (at == std::string::npos || at + 2 != key.size())
        return;
    const std::string sym = key.substr(0, at);
    auto it = quoteSubs.find(sym);
    if (it != quoteSubs.end()) {
        auto src = it->second.find(key[at + 1]);
        if (src != it->second.end()) {
            src->second.erase(c.id);
            if (src->second.empty())
                it->second.erase(src);
        }
        if (it->second.empty())
            quoteSubs.erase(it);
    }
    if (eraseKey)
        c.quoteKeys.erase(key);
}

int TestServer::Impl::PriceCodeOf(const std::string& sym) {
    // A currency pair's prices travel with all their decimals (code 10 + decimals); the rest in the
    // default form, which holds cents and a contract's ticks.
    return QuoteFeed::IsCurrencyPair(sym) ? 10 + QuoteFeed::DecimalsOf(sym) : 14;
}

char TestServer::Impl::InstrumentOfSymbol(const std::string& sym) {
    if (FuturesTick(sym) > 0)
        return 'F';
    return QuoteFeed::IsCurrencyPair(sym) ? 'X' : 'E';
}

namespace {
// A contract trades on its tick: the feed's walk in cents is laid onto the contract's grid (bid
// down, ask up, the other prices to the nearest tick); other symbols keep their cents.
SyntheticQuote OnTick(const SyntheticQuote& q, double tick) {
    if (tick <= 0)
        return q;
    SyntheticQuote t = q;
    auto nearest = [tick](double p) { return p > 0 ? std::round(std::round(p / tick) * tick * 1e6) / 1e6 : p; };
    t.BidPrice = std::round(std::floor(q.BidPrice / tick + 1e-9) * tick * 1e6) / 1e6;
    t.AskPrice = std::round(std::max(t.BidPrice + tick, std::ceil(q.AskPrice / tick - 1e-9) * tick) * 1e6) / 1e6;
    t.LastPrice = nearest(q.LastPrice);
    t.OpenPrice = nearest(q.OpenPrice);
    t.HighPrice = nearest(q.HighPrice);
    t.LowPrice = nearest(q.LowPrice);
    return t;
}

// The trading unit of a Hong Kong (500) or mainland China (100) symbol; 0 elsewhere.
int BoardLotOf(const std::string& sym) {
    auto endsWith = [&](const char* suffix) {
        const std::size_t n = std::strlen(suffix);
        return sym.size() > n && sym.compare(sym.size() - n, n, suffix) == 0;
    };
    return endsWith(".HK") ? 500 : endsWith(".SH") || endsWith(".SZ") ? 100 : 0;
}

// A made-up CUSIP of an equity symbol: six issuer characters from the symbol (padded with '0'),
// issue "10" and the standard check digit, so each symbol keeps one.
std::string CusipOf(const std::string& sym) {
    std::string c;
    for (char ch : sym)
        if (std::isalnum(static_cast<unsigned char>(ch)) && c.size() < 6)
            c += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    c.resize(6, '0');
    c += "10";
    int sum = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const char ch = c[i];
        int v = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : ch - 'A' + 10;
        if (i % 2 == 1)
            v *= 2;
        sum += v / 10 + v % 10;
    }
    return c + static_cast<char>('0' + (10 - sum % 10) % 10);
}

// The BATS book's prices travel with 2 decimals (price code 12), every other book's with 4.
int BookPriceCode(const std::string& origin) { return origin == "BAB" ? 12 : 14; }
}  // namespace

void TestServer::Impl::FillItem(CQuoteItem& item, const SyntheticQuote& quote, char source) const {
    const SyntheticQuote q = OnTick(quote, FuturesTick(quote.Sym));
    item.Instrument = InstrumentOfSymbol(q.Sym);
    item.PriceDisplay = PriceCodeOf(q.Sym);
    item.Sym = q.Sym;
    item.Market = source;
    item.QuoteEntitlement0 = options.QuoteEntitlementOf(q.Sym);
    // Every equity lists on "N", the market whose imbalance and status lists this server keeps: a
    // composite quote's windows find the symbol's market record by it.
    if (item.Instrument == 'E') {
        item.ListingExch = "N";
        item.Cusip = CusipOf(q.Sym);
        item.AuxInt1 = TradingStateOf(q.Sym);  // the trading state, when the server gives one
    }
    // Hong Kong and mainland China trade in board lots: the item names the symbol's.
    if (item.Instrument == 'E' && BoardLotOf(q.Sym) > 0)
        item.SetBoardLot(BoardLotOf(q.Sym));
    item.QuoteType = 'S';
    item.LastPrice = q.LastPrice;
    item.LastSize = q.LastSize;
    item.LastTick = q.LastTick;
    item.BidPrice = q.BidPrice;
    item.BidSize = q.BidSize;
    item.AskPrice = q.AskPrice;
    item.AskSize = q.AskSize;
    item.OpenPrice = q.OpenPrice;
    item.HighPrice = q.HighPrice;
    item.LowPrice = q.LowPrice;
    item.CumVolume = q.CumVolume;
    item.UpdateTime = TimeText("%H%M%S");
    for (int bit = 0; bit <= 5; ++bit)
        item.SetPriceFlag(bit);
}

void TestServer::Impl::FillQuote(CQuoteMsg& m, const SyntheticQuote& quote, char source) const {
    const SyntheticQuote q = OnTick(quote, FuturesTick(quote.Sym));
    m.Clear();
    m.Object.clear();
    m.Instrument = InstrumentOfSymbol(q.Sym);
    m.PriceDisplay = PriceCodeOf(q.Sym);
    m.Sym = q.Sym;
    m.Market = source;
    m.QuoteEntitlement0 = options.QuoteEntitlementOf(q.Sym);
    m.QuoteType = 'S';
    m.Level = 1;
    m.LastPrice = q.LastPrice;
    m.LastSize = q.LastSize;
    m.LastTick = q.LastTick;
    m.BidPrice = q.BidPrice;
    m.BidSize = q.BidSize;
    m.AskPrice = q.AskPrice;
    m.AskSize = q.AskSize;
    m.OpenPrice = q.OpenPrice;
    m.HighPrice = q.HighPrice;
    m.LowPrice = q.LowPrice;
    m.CumVolume = q.CumVolume;
    m.UpdateTime = TimeText("%H%M%S");
    m.AuxInt11 = TradingStateOf(q.Sym);
    m.PriceFlags = CQuoteMsg::kLast | CQuoteMsg::kBid | CQuoteMsg::kAsk | CQuoteMsg::kOpen | CQuoteMsg::kHigh |
                   CQuoteMsg::kLow;
}

void TestServer::Impl::CopyRequest(CQuoteRplyMsg& reply, const CQuoteRqstMsg& rq) {
    reply.Object = rq.Object;
    reply.RqstId = rq.RqstId;
    reply.Market = rq.Market;
    reply.Level = rq.Level;
    reply.Registering = rq.Registering;
    reply.SnapQuote = rq.SnapQuote;
    reply.TimeSalesType = rq.TimeSalesType;
    reply.RecordCnt = rq.RecordCnt;
    reply.Time = rq.Time;
    reply.RqstType = rq.RqstType;
    reply.RqstFields = rq.RqstFields;
    reply.SpecialInst = rq.SpecialInst;
    reply.Registration = rq.Registration;
}

void TestServer::Impl::AddDepthItems(CQuoteRplyMsg& reply, const SyntheticQuote& q, char source) {
    if (const double tick = FuturesTick(q.Sym); tick > 0) {
        AddFuturesDepth(reply, q, tick);
        return;
    }
    for (const MakerQuote& m : MakersNearInside(q, options.seed, source == '^')) {
        auto* item = new CQuoteItem;
        item->Instrument = source == '^' ? 'O' : 'E';
        item->Sym = q.Sym;
        item->Market = source;
        item->QuoteType = '2';
        item->Exch = m.Maker;
        if (source == '^')
            item->BidExch = item->AskExch = OptionExchangeCode(m.Maker);
        item->BidPrice = m.BidPrice;
        item->BidSize = m.BidSize;
        item->AskPrice = m.AskPrice;
        item->AskSize = m.AskSize;
        item->UpdateTime = TimeText("%H%M%S");
        item->SetPriceFlag(1);
        item->SetPriceFlag(2);
        reply.AddQuoteItem(item);
    }
}

void TestServer::Impl::SendUndecodableQuote(Conn& c) {
    std::string body = "3=BADFRAME~12=1~5=a";
    body.push_back('\0');
    body += "b~";
    char head[32];
    std::snprintf(head, sizeof head, "1=%06zu~2=%04d~", body.size(), static_cast<int>(MsgTypes::QuoteMsg));
    SendText(c, head + body);
}

const SyntheticQuote* TestServer::Impl::QuoteFor(Conn& c, const std::string& sym) {
    if (const SyntheticQuote* known = feed.Find(sym))
        return known;
    if (c.newSymbols >= kMaxNewSymbolsPerConnection)
        return nullptr;
    const SyntheticQuote* q = feed.Get(sym);
    if (q != nullptr)
        ++c.newSymbols;
    return q;
}

bool TestServer::Impl::OnQuoteRqst(Conn& c, CBaseMsg& base) {
    CQuoteRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    const bool subscribe = rq.Registering;
    const bool answer = rq.Registering || rq.SnapQuote;
    CQuoteRplyMsg reply;  // level 1
    std::vector<std::unique_ptr<CQuoteRplyMsg>> depthReplies;  // level 2, one per symbol: each book whole
    CQuoteRplyMsg bad;    // the symbols this feed does not know
    std::vector<std::unique_ptr<CQuoteRplyMsg>> optionLists;
    for (std::string entry = rq.GetFirstSym(); !entry.empty(); entry = rq.GetNextSym()) {
        std::string sym;
        char source = 0;
        if (!SplitKey(entry, rq.Market, sym, source))
            continue;
        // A trader entitled to the extended book (or a level-2 request with the full participant list)
        // asks for an equity's depth under 'r': the same makers' depth and participants, kept and
        // streamed under the depth key the reply's level gives it.
        if (rq.Level == 2 && source == 'r')
            source = '2';
        // The price ladder's depth service answers with numbered levels, kept apart from the makers'
        // depth of the same key.
        const bool futuresLevels = rq.Object == "-CMEFL2-" && source == '2';
        if (futuresLevels)
            source = kFuturesLevelSource;
        if (source == '&' || source == 't') {
            OnTasEntry(c, rq, sym, source, answer);
            continue;
        }
        // Ticks of other kinds have no stream here.
        if (std::strchr("r", source) != nullptr)
            continue;
        // A series the feed walks itself (named with a blank) takes the common path with its
        // books by exchange; other series forms are priced from their terms.
        if (!KnownSymbol(sym) && OnSeriesEntry(c, sym, source, answer, subscribe, reply))
            continue;
        if (!answer) {
            RemoveQuoteSub(c, Key(sym, source), true);
            continue;
        }
        // The test symbol of a broken feed: one frame the client cannot read, on this connection.
        if (sym == "BADFRAME") {
            SendUndecodableQuote(c);
            continue;
        }
        if (reply.GetQuoteItemCount() + bad.GetQuoteItemCount() + static_cast<int>(depthReplies.size()) >=
            static_cast<int>(kMaxKeysPerConnection))
            break;  // one reply stays well inside a frame
        if (!KnownSymbol(sym)) {
            auto* item = new CQuoteItem;
            item->Sym = sym;
            item->Market = source;
            bad.AddQuoteItem(item);
            continue;
        }
        const SyntheticQuote* q = QuoteFor(c, sym);
        if (q == nullptr)
            continue;
        if (rq.SpecialInst & 0x2) {
            // An option list: the options of the underlying, one reply for each underlying, a few
            // underlyings a request.
            if (optionLists.size() >= kMaxOptionListsPerRequest)
                continue;
            auto list = std::make_unique<CQuoteRplyMsg>();
            AddOptionList(*list, *q);
            if (source == '$')
                AddChainExpiries(*list, *q);
            optionLists.push_back(std::move(list));
            continue;
        }
        if (subscribe)
            AddQuoteSub(c, sym, source);
        if (futuresLevels) {
            auto one = std::make_unique<CQuoteRplyMsg>();
            for (int level = 0; level < kFuturesLevels; ++level) {
                auto* item = new CQuoteItem;
                FillFuturesLevel(*item, *q, level);
                one->AddQuoteItem(item);
            }
            depthReplies.push_back(std::move(one));
            continue;
        }
        if (IsDepthSource(source) || rq.Level == 2) {
            auto one = std::make_unique<CQuoteRplyMsg>();
            if (source == '^') {
                // A series' book by exchange names its underlying.
                const SyntheticQuote priced = OptionBookQuote(*q, &one->Underlying);
                AddDepthItems(*one, priced, source);
                depthReplies.push_back(std::move(one));
                continue;
            }
            AddDepthItems(*one, *q, IsDepthSource(source) ? source : '2');
            depthReplies.push_back(std::move(one));
            continue;
        }
        auto* item = new CQuoteItem;
        // A workstation asks for an option by its cache symbol, the root with ".O" appended.
        const bool optionSymbol = sym.size() > 2 && sym.compare(sym.size() - 2, 2, ".O") == 0;
        const bool option = c.region == kOptionsRegion || source == 'O' || optionSymbol;
        SeriesTerms series;
        const bool named = option && ParseSeries(optionSymbol ? sym.substr(0, sym.size() - 2) : sym, series);
        const SyntheticQuote priced = named ? PricedSeries(*q, series) : *q;
        FillItem(*item, priced, source);
        // A symbol with a headline among the latest ones is marked as having news.
        for (const auto& h : headlines)
            if (std::find(h.Key.begin(), h.Key.end(), priced.Sym) != h.Key.end()) {
                item->SetNewsFlag(true);
                break;
            }
        if (rq.FundamentalData != 0)
            AddReferenceValues(*item, priced);
        if (option)
            AddOptionTerms(*item, priced);
        if (named) {
            // The series' own terms, not the walk's.
            item->SetUnderlying(series.root);
            item->Maturity = series.maturity;
            item->StrikePrice = series.strike;
            item->PutCall = series.putCall;
        }
        reply.AddQuoteItem(item);
    }
    if (!answer)
        return true;
    if (reply.GetQuoteItemCount() > 0) {
        reply.GetDestFromSource(&rq);
        CopyRequest(reply, rq);
        reply.Level = 1;
        Send(c, reply);
    }
    for (auto& list : optionLists) {
        list->GetDestFromSource(&rq);
        CopyRequest(*list, rq);
        list->Level = 1;
        Send(c, *list);
    }
    for (auto& d : depthReplies) {
        d->GetDestFromSource(&rq);
        CopyRequest(*d, rq);
        d->Level = 2;
        Send(c, *d);
    }
    if (bad.GetQuoteItemCount() > 0) {
        bad.GetDestFromSource(&rq);
        CopyRequest(bad, rq);
        bad.AddRejectReason(MsgRejectReasons::InvalidSym);
        Send(c, bad);
    }
    return true;
}

void TestServer::Impl::SendDepthQuotes(const SyntheticQuote& q, char source, const std::set<int>& ids) {
    if (const double tick = FuturesTick(q.Sym); tick > 0) {
        // A contract's book goes out whole with each step: the ladder redraws its levels from it.
        CQuoteRplyMsg book;
        AddFuturesDepth(book, q, tick);
        book.Level = 2;
        std::string text;
        if (book.TvlEncode(text))
            for (int id : ids)
                if (auto it = conns.find(id); it != conns.end())
                    SendText(*it->second, text);
        return;
    }
    CQuoteMsg m;
    for (const MakerQuote& mk : MakersNearInside(q, options.seed, source == '^')) {
        m.Clear();
        m.Object.clear();
        m.Instrument = source == '^' ? 'O' : 'E';
        m.Sym = q.Sym;
        m.Market = source;
        m.QuoteType = '2';
        m.Level = 2;
        m.Exch = mk.Maker;
        if (source == '^') {
            m.BidExch = m.AskExch = OptionExchangeCode(mk.Maker);
            m.Object = Key(q.Sym, '^');  // the key the series' book was subscribed under
        }
        m.BidPrice = mk.BidPrice;
        m.BidSize = mk.BidSize;
        m.AskPrice = mk.AskPrice;
        m.AskSize = mk.AskSize;
        m.UpdateTime = TimeText("%H%M%S");
        m.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
        std::string text;
        if (!m.TvlEncode(text))
            continue;
        for (int id : ids)
            if (auto it = conns.find(id); it != conns.end())
                SendText(*it->second, text);
    }
}

void TestServer::Impl::SendQuote(const SyntheticQuote& walk, char source, const std::set<int>& ids) {
    // A series quoted as an option moves with its underlying.
    SeriesTerms series;
    const std::string& sym = walk.Sym;
    const bool dotted = sym.size() > 2 && sym.compare(sym.size() - 2, 2, ".O") == 0;
    const bool named = (source == 'O' || dotted) && ParseSeries(dotted ? sym.substr(0, sym.size() - 2) : sym, series);
    const SyntheticQuote q = named ? PricedSeries(walk, series) : walk;
    if (IsDepthSource(source)) {
        SendDepthQuotes(source == '^' ? OptionBookQuote(walk, nullptr) : q, source, ids);
        return;
    }
    std::string text;
    if (options.compact) {
        // The compact second quote form, keyed by the symbol and its source.
        CQuoteItem item;
        FillItem(item, q, source);
        CQuote2Msg q2(&item);
        q2.QuoteInstrument = item.Instrument;
        q2.Object = Key(q.Sym, source);
        // The last trade, bid and ask changed with this step.
        for (int bit : {0, 5, 6})
            q2.UpdateFlags[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(1u << (bit % 8));
        if (q2.TvlEncode2(text) == 0)
            return;
    } else {
        CQuoteMsg msg;
        FillQuote(msg, q, source);
        if (!msg.TvlEncode(text))
            return;
        if (options.floodSeconds > 0) {
            // What a timed flood's end line reports: the last values sent of the key.
            char line[128];
            std::snprintf(line, sizeof line, "%.4f %.4f %.4f", msg.BidPrice, msg.AskPrice, msg.LastPrice);
            floodLastSent[Key(q.Sym, source)] = line;
        }
    }
    std::uint64_t sent = 0;
    for (int id : ids)
        if (auto it = conns.find(id); it != conns.end() && !it->second->dead && !it->second->closing) {
            SendText(*it->second, text);
            ++sent;
        }
    if (options.floodSeconds > 0 && !options.compact)
        floodSentCount[Key(q.Sym, source)] += sent;
}

void TestServer::Impl::Tick() {
    // After a timed flood the quotes stay where the flood left them.
    if (floodOver)
        return;
    feed.StepAll();
    RefreshIndications();
    for (auto& [sym, sources] : quoteSubs) {
        const SyntheticQuote* q = feed.Find(sym);
        if (q == nullptr)
            continue;
        for (auto& [source, ids] : sources) {
            if (source == kFuturesLevelSource) {
                SendFuturesLevels(*q, ids);
                continue;
            }
            if (source == '&' || source == 't')
                continue; // the tape's own records (StepTapes)
            SendQuote(*q, source, ids);
        }
    }
    PushSeries();
    StepTapes();
    MarketEvents();
    ScanForHits();
    PushTopTens();
    for (auto& [id, c] : conns)
        if (c->role == Role::Qcs && !c->books.empty())
            SendBookUpdates(*c);
    for (const std::string& sym : feed.Symbols())
        if (const SyntheticQuote* q = TradingQuote(feed.Find(sym))) {
            ApplyFills(engine.OnQuote(*q), q);
            if (!waiting.empty())
                TriggerStops(*q);
        }
    if (!restingSpreads.empty())
        WorkRestingSpreads();
    StepStrategyOrders();
    // The close: at 16:00 local time once a day, or when a test asks for it.
    const std::string hhmm = TimeText("%H%M");
    if (closeRequested.exchange(false) || (options.closeByClock && hhmm == "1600" && lastCloseDay != DayText(0))) {
        if (hhmm == "1600")
            lastCloseDay = DayText(0);
        RunClose();
    }
}

bool TestServer::Impl::OnMdxList(Conn& c, CBaseMsg& base, MsgTypes replyType) {
    CMdxListRqst2Msg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CMdxListRply2Msg reply;
    reply.MsgType = static_cast<int>(replyType);
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Selector = rq.Selector;
    reply.Source = replyType == MsgTypes::BovespaMdxListRplyMsg ? "BR" : replyType == MsgTypes::TmxMdxListRplyMsg ? "TO"
                   : replyType == MsgTypes::ArcaMdxListRplyMsg  ? "P"
                   : replyType == MsgTypes::NasdaqMdxListRplyMsg ? "Q"
                                                                 : "N";
    std::vector<std::string> syms = rq.SymList;
    if (syms.empty()) {
        // Every symbol of the feed, and the restricted ones whether traded yet or not.
        syms = feed.Symbols();
        for (const std::string& r : RestrictedSymbols())
            if (std::find(syms.begin(), syms.end(), r) == syms.end())
                syms.push_back(r);
    }
    for (const std::string& sym : syms) {
        if (reply.GetMdxItemCount() >= static_cast<int>(kMaxPageItems))
            break;
        if (!KnownSymbol(sym))
            continue;
        const SyntheticQuote* q = feed.Get(sym);
        if (q == nullptr)
            continue;
        auto* item = new CMdx2Item;
        FillImbalance(*item, *q);
        item->AlertTypes = 0x21;  // buy-side imbalance with indication prices
        item->Code20 = 'B';
        item->Code21 = 'C';
        item->Value24 = 10000 + static_cast<int>(q->Updates % 50) * 100;  // paired
        item->Price22 = q->LastPrice;  // clearing
        item->Price23 = q->LastPrice;  // reference
        reply.AddMdxItem(item);
    }
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnQcsRegister(Conn& c, CBaseMsg& base) {
    CRegisterMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    for (const std::string& object : rq.RegisterObjects) {
        if (object != "-ALERT-" && object != "-NEWS-")
            continue;
        for (MsgTypes t : rq.RegisterMsgTypes) {
            const int type = static_cast<int>(t);
            if (rq.Registering) {
                if (c.registrationCount < kMaxRegistrations && c.registrations[object].insert(type).second)
                    ++c.registrationCount;
            } else if (auto it = c.registrations.find(object); it != c.registrations.end() && it->second.erase(type)) {
                --c.registrationCount;
            }
        }
    }
    return true;
}

const SyntheticQuote* TestServer::Impl::NextFeedSymbol(std::size_t& cursor) {
    const auto syms = feed.Symbols();
    if (syms.empty())
        return nullptr;
    return feed.Find(syms[cursor++ % syms.size()]);
}

CAlert2Msg TestServer::Impl::MarketAlert(std::size_t step, const SyntheticQuote& q, const std::string& time) {
    CAlert2Msg a;
    a.MsgType = static_cast<int>(MsgTypes::Alert2Msg);
    a.Object = "-ALERT-";
    a.Sym = q.Sym;
    a.Source = "N";
    a.Time17 = time;
    a.Value1 = static_cast<int>(step % 100000);
    a.Value9 = ShortRestrictionOf(q.Sym);
    return a;
}

CAlert2Msg TestServer::Impl::StatusEvent(std::size_t step, const SyntheticQuote& q, const std::string& time) {
    CAlert2Msg a = MarketAlert(step, q, time);
    switch (step % 9) {
    // AMEX's buy and sell imbalances come with their clearing and reference prices, as NYSE's do.
    case 0: a.Source = "A", a.AlertTypes[0] = 0x01, a.Value12 = 2500, a.Price26 = a.Price27 = q.LastPrice, a.PriceFlags = 0x18; break;
    case 1: a.Source = "A", a.AlertTypes[0] = 0x02, a.Value13 = 1800, a.Price26 = a.Price27 = q.LastPrice, a.PriceFlags = 0x18; break;
    case 2: a.Source = "A", a.AlertTypes[0] = 0x03; break;                    // AMEX none
    case 3: a.AlertTypes[0] = 1 << 2, a.Code6 = 'N'; break;                   // halted, news pending
    case 4: a.AlertTypes[0] = 2 << 2; break;                                  // resumed
    case 5: break;                                                            // indication (IndicationEvent)
    case 6: a.AlertTypes[0] = 0x40, a.Time14 = time; break;                   // designation
    case 7: a.AlertTypes[0] = 0x20 << 8, a.Value5 = 501; break;               // security information
    default: a.AlertTypes[0] = 0x40 << 8, a.Value12 = 700, a.Value16 = 1; break; // intraday buy
    }
    return a;
}

namespace {
// The width of an indication's range beyond the quote at the time it is sent, and how near the
// quote may come to its ends before it is sent again, in price steps. One step of the walk moves
// the ask at most two steps under the bid before it (and the bid as far over the ask), so a range
// kept two steps clear of the quote is never crossed by the next quote, whichever the books take first.
constexpr int kIndicationWidth = 12;
constexpr int kIndicationClearance = 2;

double PriceStep(const std::string& sym) { return std::pow(10.0, -QuoteFeed::DecimalsOf(sym)); }

void Centre(TestServer::Impl::Indication& ind, const SyntheticQuote& q) {
    const double step = PriceStep(q.Sym);
    ind.low = std::max(step, q.BidPrice - kIndicationWidth * step);
    ind.high = q.AskPrice + kIndicationWidth * step;
}
}  // namespace

const TestServer::Impl::Indication& TestServer::Impl::IndicationOf(const SyntheticQuote& q) {
    Indication& ind = indications[q.Sym];
    if (ind.high <= 0)
        Centre(ind, q);
    return ind;
}

CAlert2Msg TestServer::Impl::IndicationEvent(const SyntheticQuote& q, const std::string& time) {
    CAlert2Msg a = MarketAlert(statusStep, q, time);
    Indication& ind = indications[q.Sym];
    Centre(ind, q);
    ind.sentTick = eventTicks;
    a.AlertTypes[0] = 0x20, a.Value5 = 5, a.Price8 = ind.high, a.Price10 = ind.low, a.PriceFlags = 0x03;
    return a;
}

int TestServer::Impl::TicksPerSecond() const { return std::max(1, 1000 / std::max(10, options.tickMs)); }

void TestServer::Impl::RefreshIndications() {
    if (indications.empty())
        return;
    std::vector<CAlert2Msg> out;
    for (const auto& [sym, ind] : indications) {
        const SyntheticQuote* q = feed.Find(sym);
        if (q == nullptr)
            continue;
        const double clear = (kIndicationClearance - 0.5) * PriceStep(sym);
        const bool lowNear = ind.low > q->BidPrice - clear && ind.low > PriceStep(sym) * 1.5;
        const bool crossed = (ind.low > q->BidPrice && ind.low > PriceStep(sym) * 1.5) || ind.high < q->AskPrice;
        // An exchange sends its indication again when the market reaches it, not on every step that
        // nears it: a range near the quote waits a second since it was sent, one the quote crossed goes
        // at once (before the quote itself, so no book ever stands across it).
        if (crossed || ((lowNear || ind.high < q->AskPrice + clear) && eventTicks >= ind.sentTick + static_cast<std::uint64_t>(TicksPerSecond())))
            out.push_back(IndicationEvent(*q, TimeText("%H%M%S")));
    }
    for (CAlert2Msg& a : out)
        SendToRegistered("-ALERT-", MsgTypes::Alert2Msg, a);
}

void TestServer::Impl::SendToRegistered(const std::string& object, MsgTypes type, CBaseMsg& m) {
    std::string text;
    if (!m.TvlEncode(text))
        return;
    for (auto& [id, c] : conns)
        if (c->role == Role::Qcs && c->loggedIn && Registered(*c, object, type))
            SendText(*c, text);
}

void TestServer::Impl::MarketEvents() {
    ++eventTicks;
    const int ticksPerSecond = TicksPerSecond();
    if (eventTicks % static_cast<std::uint64_t>(2 * ticksPerSecond) == 0) {
        if (const SyntheticQuote* q = NextFeedSymbol(alertCursor)) {
            // The alert and its twins of the other markets, each to the links that asked for it.
            static const std::pair<MsgTypes, const char*> kKinds[] = {
                {MsgTypes::Alert2Msg, "N"},      {MsgTypes::NasdaqAlertMsg, "Q"}, {MsgTypes::BovespaAlertMsg, "BR"},
                {MsgTypes::TmxAlertMsg, "TO"},   {MsgTypes::ArcaAlertMsg, "P"},
            };
            for (const auto& [type, source] : kKinds) {
                CAlert2Msg a;
                a.MsgType = static_cast<int>(type);
                a.Object = "-ALERT-";
                FillImbalance(a, *q);
                // A buy imbalance with indication prices; Nasdaq states its own (a buy) in the second
                // byte's side bits as well, which is what its status lines read.
                a.AlertTypes[0] = type == MsgTypes::NasdaqAlertMsg ? 0x4021u : 0x21u;
                a.Code24 = 'B';
                a.Code25 = 'C';
                a.Source = source;
                a.Value28 = 10000 + static_cast<int>(q->Updates % 50) * 100;  // paired
                a.Price26 = q->LastPrice;  // clearing
                a.Price27 = q->LastPrice;  // reference
                a.PriceFlags = 0x1B;
                SendToRegistered("-ALERT-", type, a);
            }
        }
        // The indication takes its symbols in turn by a cursor of its own, so each symbol of the feed
        // has one in its turn whatever the number of symbols.
        const bool indication = statusStep % 9 == 5;
        if (const SyntheticQuote* q = NextFeedSymbol(indication ? indicationCursor : statusCursor)) {
            CAlert2Msg e = indication ? IndicationEvent(*q, TimeText("%H%M%S"))
                                      : StatusEvent(statusStep, *q, TimeText("%H%M%S"));
            SendToRegistered("-ALERT-", MsgTypes::Alert2Msg, e);
        }
        ++statusStep;
    }
    // One headline a second, well inside the bound of ten.
    static_assert(kNewsPerSecond >= 1);
    if (eventTicks % static_cast<std::uint64_t>(ticksPerSecond) == 0) {
        if (const SyntheticQuote* q = NextFeedSymbol(newsCursor)) {
            CNewsHeadlineMsg n;
            n.Object = "-NEWS-";
            n.Service = "TVN";
            n.Date = DayText(0);
            n.Time = TimeText("%H%M%S");
            n.SeqNo = std::to_string(++newsSeq);
            n.Key = {q->Sym};
            n.Text = q->Sym + (q->LastTick == 'D' ? " slips" : " edges up") + " in synthetic trading";
            SendToRegistered("-NEWS-", MsgTypes::NewsHeadlineMsg, n);
            RememberHeadline(n);
        }
    }
}

void TestServer::Impl::RememberHeadline(const CNewsHeadlineMsg& n) {
    auto& h = headlines.emplace_back();
    static_cast<tvl::msg::news::NewsHeadlineData&>(h) = n;
    if (headlines.size() > 100)
        headlines.pop_front();
}

bool TestServer::Impl::OnHeadlines(Conn& c, CBaseMsg& base) {
    CNewsHeadlineRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CNewsHeadlineRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    static_cast<tvl::msg::news::NewsQueryData&>(reply) = rq;
    const std::size_t most = rq.RqstRecordCnt > 0 ? std::min<std::size_t>(100, static_cast<std::size_t>(rq.RqstRecordCnt)) : 100;
    for (const auto& h : headlines) {
        if (static_cast<std::size_t>(reply.GetItemCount()) >= most)
            break;
        if (!rq.Key.empty() && std::find(h.Key.begin(), h.Key.end(), rq.Key) == h.Key.end())
            continue;
        auto* item = new CNewsHeadlineItem;
        static_cast<tvl::msg::news::NewsHeadlineData&>(*item) = h;
        reply.AddItem(item);
    }
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnChart(Conn& c, CBaseMsg& base) {
    CChartRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CChartRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    static_cast<tvl::msg::chart::ChartQueryData&>(reply) = rq;
    const std::string sym = rq.Sym.substr(0, rq.Sym.find('@'));
    reply.Sym = rq.Sym;
    reply.Time = TimeText("%Y%m%d%H%M%S");
    const SyntheticQuote* q = KnownSymbol(sym) ? QuoteFor(c, sym) : nullptr;
    if (q == nullptr) {
        reply.AddRejectReason(MsgRejectReasons::InvalidSym);
        Send(c, reply);
        return true;
    }
    const std::size_t bars = std::min<std::size_t>(kMaxChartBars, rq.MinItems > 0 ? static_cast<std::size_t>(rq.MinItems) : 100);
    // Bars of the asked length: Granularity 5, 6 and 7 are days, weeks and months, anything else
    // Interval minutes; a page back ("<" or "-") ends a minute before the EndTime it names.
    BarUnit unit = BarUnit::Minutes;
    switch (rq.Granularity) {
    case 5: unit = BarUnit::Days; break;
    case 6: unit = BarUnit::Weeks; break;
    case 7: unit = BarUnit::Months; break;
    default: break;
    }
    const int minutes = rq.Interval > 0 && rq.Interval <= 1440 ? rq.Interval : 1;
    const std::time_t now = std::time(nullptr);
    std::time_t before = now;
    const bool page = rq.RqstType == '<' || rq.RqstType == '-';
    // A page ends before the bar whose Id (its 14-digit time) the request carries back, or else at
    // the minute its EndTime names.
    const auto readTime = [](const std::string& text, std::time_t& at) {
        std::tm t{};
        if (text.size() < 12 || std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d", &t.tm_year, &t.tm_mon, &t.tm_mday,
                                            &t.tm_hour, &t.tm_min) != 5)
            return false;
        t.tm_year -= 1900;
        t.tm_mon -= 1;
        t.tm_isdst = -1;
        at = std::mktime(&t);
        return at != -1;
    };
    if (page) {
        std::time_t at = 0;
        if (readTime(rq.Id, at))
            before = at;
        else if (readTime(rq.EndTime, at))
            before = at + 60;
    }
    // The history is the quote's own day and the days before it, the same for every bar length.
    ChartHistory history(*q, options.seed, now);
    std::vector<CChartItem> series;
    for (const HistoryBar& h : history.Bars(unit, minutes, bars, before)) {
        CChartItem& b = series.emplace_back();
        b.Open = h.open;
        b.High = h.high;
        b.Low = h.low;
        b.Close = h.close;
        b.Volume = static_cast<int>(std::min<long long>(h.volume, 2000000000LL));
        std::tm tm{};
        localtime_r(&h.start, &tm);
        char buf[16];
        std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
        // The bar's Id is its full time. The packed bar record carries six digit pairs (the
        // seconds of a 14-digit time would overwrite its minutes), so the time goes to the minute.
        b.BarText = buf;
        b.Time = std::string(buf, 12);
    }
    for (const CChartItem& b : series)
        reply.AddChartItem(new CChartItem(b));
    Send(c, reply);
    return true;
}

std::string TestServer::Impl::BookKey(const std::string& sym, const std::string& origin, int displayType) {
    return sym + "@" + origin + "-" + std::to_string(displayType);
}

void TestServer::Impl::FillBook(CBookRplyMsg& reply, const SyntheticQuote& q, const std::string& origin, int displayType) {
    reply.PriceDisplay = BookPriceCode(origin);
    int n = 0;
    for (const MakerQuote& m : MakersNearInside(q, options.seed, false)) {
        if (static_cast<std::size_t>(n) >= kMaxBookLevels)
            break;
        for (const bool bid : {true, false}) {
            auto* item = new CBookItem;
            item->Side = bid ? 'B' : 'S';
            item->Price = bid ? m.BidPrice : m.AskPrice;
            item->Size = bid ? m.BidSize : m.AskSize;
            item->Time = TimeText("%H%M%S");
            item->MarketMakerId = displayType == 0 ? origin : m.Maker;
            if (displayType == 0)
                item->EntryId = origin + std::to_string(++n);
            reply.AddBookItem(item);
        }
        if (displayType != 0)
            ++n;
    }
}

bool TestServer::Impl::OnBookRqst(Conn& c, CBaseMsg& base, bool snapshotForm) {
    CBookRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    const std::string key = BookKey(rq.Sym, rq.Origin, rq.DisplayType);
    const int updateType = static_cast<int>(snapshotForm ? MsgTypes::BookSnapUpdateMsg : MsgTypes::BookUpdateMsg);
    if (rq.Registering == 0) {
        c.books.erase({key, updateType});
        return true;
    }
    CBookRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Origin = rq.Origin;
    reply.Sym = rq.Sym;
    reply.DisplayType = rq.DisplayType;
    const SyntheticQuote* q = KnownSymbol(rq.Sym) ? QuoteFor(c, rq.Sym) : nullptr;
    if (q == nullptr) {
        reply.AddRejectReason(MsgRejectReasons::InvalidSym);
        Send(c, reply);
        return true;
    }
    if (IsBmfOptionBook(rq.Origin))
        FillBmfOptionBook(reply, *q);
    else
        FillBook(reply, *q, rq.Origin, rq.DisplayType);
    Send(c, reply);
    if (rq.Registering == 1 && c.books.size() < kMaxKeysPerConnection) {
        auto& b = c.books[{key, updateType}] = {rq.Sym, rq.Origin, rq.DisplayType, {}};
        // The lines start where the snapshot put them, so the first move deletes the snapshot's level.
        // Numbered as FillBook numbers them: a one-origin book's entries one per side.
        int n = 0;
        for (const MakerQuote& m : MakersNearInside(*q, options.seed, false)) {
            if (static_cast<std::size_t>(n) >= kMaxBookLevels)
                break;
            for (const bool bid : {true, false}) {
                const std::string line = b.displayType == 0 ? b.origin + std::to_string(++n) : m.Maker;
                b.lastPrice[line][bid ? 0 : 1] = bid ? m.BidPrice : m.AskPrice;
            }
            if (b.displayType != 0)
                ++n;
        }
    }
    return true;
}

void TestServer::Impl::SendBookUpdates(Conn& c) {
    // Every line of the book follows the walk, not only the inside: lines left at their first
    // prices would soon stand above the other side's inside, a crossed book no market shows. The
    // levels the lines left go first, then every line at its price now, so a book keyed by price
    // that loses a level another line still holds gets it back in the same pass.
    for (auto& [k, b] : c.books) {
        const SyntheticQuote* q = feed.Find(b.sym);
        if (q == nullptr)
            continue;
        if (IsBmfOptionBook(b.origin)) {
            SendBmfOptionBook(c, k.first, k.second, b, *q);
            continue;
        }
        const auto makers = MakersNearInside(*q, options.seed, false);
        const std::string time = TimeText("%H%M%S");
        std::vector<CBookUpdateMsg> gone, now;
        int n = 0;
        for (const MakerQuote& m : makers) {
            if (static_cast<std::size_t>(n) >= kMaxBookLevels)
                break;
            const std::string maker = b.displayType == 0 ? b.origin : m.Maker;
            for (const bool bid : {true, false}) {
                // The lines as FillBook numbers them: a one-origin book's entries one per side.
                const std::string entry = b.displayType == 0 ? b.origin + std::to_string(++n) : std::string();
                std::array<double, 2>& last = b.lastPrice[b.displayType == 0 ? entry : maker];
                CBookUpdateMsg u;
                u.MsgType = k.second;
                u.Object = k.first;
                u.Action = 'C';
                u.Sym = b.sym;
                u.Side = bid ? 'B' : 'S';
                u.Price = bid ? m.BidPrice : m.AskPrice;
                u.PriceDisplay = BookPriceCode(b.origin);
                u.Size = bid ? m.BidSize : m.AskSize;
                u.Time = time;
                u.MarketMakerId = maker;
                u.EntryId = entry;
                const std::size_t i = bid ? 0 : 1;
                if (last[i] > 0 && last[i] != u.Price) {
                    CBookUpdateMsg d = u;
                    d.Action = 'D';
                    d.Price = last[i];
                    d.Size = 0;
                    gone.push_back(std::move(d));
                }
                last[i] = u.Price;
                now.push_back(std::move(u));
            }
            if (b.displayType != 0)
                ++n;
        }
        for (CBookUpdateMsg& u : gone)
            Send(c, u);
        for (CBookUpdateMsg& u : now)
            Send(c, u);
    }
}

}  // namespace tvl::testserver
