// The market-data handlers: quotes and compact quotes into the quote records and their keys,
// satellites' quote requests, books by entitlement, alerts, depth lists, news and scanner results.
#include <string>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/StationCfg.h"
#include "FrontEnd/Zari/dispatch/BookSnapshot.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"

namespace tvl::dispatch {

namespace {

char LastChar(const std::string& s) { return s.empty() ? 0 : s.back(); }

std::string Key(const std::string& sym, char source) { return sym + "@" + source; }

// The compact quote as an ordinary one of the given kind (1 quote, 2 level 2 top quote): the kind
// is the quote's level, and its type the one a decoded quote of that level has.
void Quote2ToQuote(const CQuote2Msg& c, CQuoteMsg& q, int kind) {
    q.Instrument = c.QuoteInstrument;
    q.Level = kind;
    q.QuoteType = kind == 2 ? '2' : c.QuoteInstrument == 'O' ? 'O' : 'S';
    q.QuoteEntitlement0 = c.QuoteEntitlement0;
    q.Sym = c.Sym;
    q.LastExch = c.LastExch.empty() ? 0 : c.LastExch[0];
    q.LastPrice = c.LastPrice;
    q.LastSize = c.LastSize;
    q.LastTradeSide = c.LastTradeSide;
    q.BidExch = c.BidExch.empty() ? 0 : c.BidExch[0];
    q.BidPrice = c.BidPrice;
    q.BidSize = c.BidSize;
    q.AskExch = c.AskExch.empty() ? 0 : c.AskExch[0];
    q.AskPrice = c.AskPrice;
    q.AskSize = c.AskSize;
    q.Exch = c.Exch;
    q.CumVolume = c.CumVolume;
    q.TradedValue = c.TradedValue;
    q.StateDigit = c.StateDigit;
    q.UpdateTime = c.UpdateTime;
    q.PriceDisplay = c.PriceDisplay;
    q.AuxShort2 = c.AuxShort2;
    q.AuxInt2 = c.AuxInt2;
    q.ListingExch = c.ListingExch;
    if (c.BidPrice >= 0)
        q.PriceFlags |= CQuoteMsg::kBid;
    if (c.AskPrice >= 0)
        q.PriceFlags |= CQuoteMsg::kAsk;
}

} // namespace

bool CMsgHandler::IsEntitled(int code) {
    bool a = true, b = true;
    m_Host.StationCfg().IsPermitted(code, a, b);
    return a;
}

void CMsgHandler::ProcessQuote(CQuoteMsg& quote) {
    const bool entitled = IsEntitled(quote.QuoteEntitlement0);
    CQuoteItem* record = nullptr;
    const char source = LastChar(quote.Object);
    if (quote.Level == 2) {
        if (entitled)
            m_Host.ApplyDepthQuote(quote);
    } else if (source != 't' && source != '&') {
        record = m_Host.FindQuoteRecord(quote.Sym, source);
        if (record != nullptr)
            m_Host.UpdateQuoteRecord(*record, quote, entitled);
    }
    if (entitled)
        m_Host.QueueMarketEvent(IDispatchHost::MarketEvent::Quote, quote);
    m_Host.DistributeMsg(quote, record);
}

void CMsgHandler::OnQuoteMsg(CBaseMsg& msg, void*, bool) { ProcessQuote(static_cast<CQuoteMsg&>(msg)); }

void CMsgHandler::OnQuote2Msg(CBaseMsg& msg, void*, bool) {
    auto& c = static_cast<CQuote2Msg&>(msg);
    const bool option = c.QuoteInstrument == 'O';
    const std::uint8_t f1 = c.UpdateFlags[0], f2 = c.UpdateFlags[1], f3 = c.UpdateFlags[2];
    const char kind = LastChar(c.Object);
    auto make = [&](int quoteKind, char source) {
        CQuoteMsg q;
        Quote2ToQuote(c, q, quoteKind);
        q.Object = Key(c.Sym, option ? 'O' : source);
        return q;
    };
    auto distribute = [&](CQuoteMsg& q) { m_Host.DistributeMsg(q, nullptr); };
    auto topQuote = [&] {
        CQuoteMsg q = make(2, '2');
        q.Object = Key(c.Sym, option ? '^' : '2');
        distribute(q);
    };
    // The composite and the regional part of a bid, ask or trade change, through the quote step.
    auto parts = [&](bool trade) {
        if (f1 & 0x60) {
            CQuoteMsg q = make(1, '*');
            if (trade)
                q.PriceFlags |= CQuoteMsg::kLast;
            ProcessQuote(q);
        }
        if (f2 & 0xC0) {
            const char exch = c.Exch.empty() ? '*' : c.Exch[0];
            CQuoteMsg q = make(1, exch);
            q.Market = exch;
            if (trade)
                q.PriceFlags |= CQuoteMsg::kLast;
            ProcessQuote(q);
        }
    };
    switch (kind) {
    case '2':
        topQuote();
        break;
    case 'b':
    case 'e': {
        parts(false);
        CQuoteMsg tick = make(1, '&');
        tick.LastTradeSide = (f1 & 0x60) == 0x60 ? 'X' : (f1 & 0x20) ? 'B' : (f1 & 0x40) ? 'A' : 0;
        distribute(tick);
        if (!(f3 & 0x10))
            topQuote();
        break;
    }
    case 'x': {
        parts(true);
        CQuoteMsg tick = make(1, '&');
        tick.PriceFlags |= CQuoteMsg::kLast;
        distribute(tick);
        CQuoteMsg trade = make(1, 't');
        trade.PriceFlags |= CQuoteMsg::kLast;
        distribute(trade);
        break;
    }
    default:
        break;
    }
}

void CMsgHandler::OnQuoteRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto& r = static_cast<CQuoteRplyMsg&>(msg);
    if (r.Level == 1 && r.TimeSalesType != 'T' && r.TimeSalesType != 'Q')
        m_Host.StoreQuoteReply(r, connection);
    if (r.DestThreadId == 0)
        return;
    // An option list's records (bit 0x2) were made by the store above, without a subscription.
    constexpr int kNoRegistration = 0x8;
    const Requester who = m_Host.RouteReply(r);
    if (!(r.Registering || r.Registration == 1) || (r.SpecialInst & kNoRegistration) || !who.Found())
        return;
    // The requester watches what the reply answered: the stream of each item (a depth reply's
    // first item only) follows the snapshot under the item's key.
    for (CQuoteItem* item = r.GetFirstQuoteItem(); item != nullptr; item = r.GetNextQuoteItem()) {
        const bool option = item->Instrument == 'O';
        char source = item->Market;
        if (r.Level == 2)
            source = option ? '^' : '2';
        else if (item->Market == 'Q')
            source = '&';
        else if (item->Market == 'T')
            source = 't';
        else if (option)
            source = 'O';
        if (source == 0)
            source = '*';
        const std::string key = Key(item->Sym, source);
        if (who.Satellite != nullptr) {
            m_Host.Register(key, static_cast<int>(MsgTypes::QuoteMsg), who.Satellite);
        } else {
            m_Host.RegisterWindowKey(key, static_cast<int>(MsgTypes::QuoteMsg), who.Window);
            if (source == '2' && item->Instrument == 'F')
                m_Host.RegisterWindowKey(key, static_cast<int>(MsgTypes::L2QuoteSnapUpdateMsg), who.Window);
        }
        if (who.Main) {
            if (r.Level == 2)
                m_Host.StoreDepthReply(r);
            m_Host.OnQuoteKeyReady(option ? Key(item->Sym, 'O') : key);
        }
        if (r.Level == 2)
            break;
    }
    if (who.Satellite == nullptr)
        m_Host.RequestQuotes(who.Window, r);
}

void CMsgHandler::OnBookRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* r = dynamic_cast<CBookRplyMsg*>(&msg);
    if (r == nullptr)
        return DefaultBranch(msg, connection);
    if (r->DestThreadId == 0)
        return;
    const Requester who = m_Host.RouteReply(*r);
    if (!IsEntitled(r->QuoteEntitlement0))
        return;
    if (who.Main) {
        m_Host.StoreBookReply(*r, r->DisplayType == 0);
        m_Host.OnQuoteKeyReady(m_Host.IsOptionSymbol(r->Sym) ? Key(r->Sym, 'O') : r->Sym);
    }
}

void CMsgHandler::OnQuoteRqstMsg(CBaseMsg& msg, void* connection, bool) {
    auto& rqst = static_cast<CQuoteRqstMsg&>(msg);
    if (rqst.Registering || rqst.SnapQuote) {
        if (!m_Host.CheckSymbolLimit(rqst, connection))
            return;
        if (rqst.RqstId == -999) {
            // Answered from the cache's records; nothing goes upstream.
            rqst.RqstId = 0;
            CQuoteRplyMsg reply;
            reply.Object = rqst.Object;
            for (const std::string& entry : rqst.SymList) {
                const auto at = entry.find('@');
                const std::string sym = entry.substr(0, at);
                const char source = at == std::string::npos || at + 1 >= entry.size() ? '*' : entry[at + 1];
                if (CQuoteItem* record = m_Host.FindQuoteRecord(sym, source)) {
                    reply.AddQuoteItem(new CQuoteItem(record));
                    m_Host.Register(Key(sym, source), 13, connection);
                }
            }
            m_Host.SendOn(connection, reply);
            return;
        }
    } else {
        std::vector<std::string> kept;
        bool removed = false;
        for (const std::string& entry : rqst.SymList) {
            const auto at = entry.find('@');
            if (at == std::string::npos)
                continue;
            if (!m_Host.Deregister(entry, 13, connection) || m_Host.WindowsHold(entry) || m_Host.AutomationHolds(entry))
                continue;
            kept.push_back(entry);
            if ((rqst.Level == 1 || entry.find("@2") != std::string::npos) && rqst.TimeSalesType != 'T' &&
                rqst.TimeSalesType != 'Q') {
                const char source = at + 1 < entry.size() ? entry[at + 1] : '*';
                removed = m_Host.ReleaseQuoteRecord(entry.substr(0, at), source) || removed;
            }
        }
        rqst.SymList = kept;
        if (removed)
            m_Host.BroadcastQuoteStateChanged();
    }
    if (rqst.SymList.empty())
        return;
    SendQuoteRequestUpstream(rqst);
}

void CMsgHandler::SendQuoteRequestUpstream(CQuoteRqstMsg& rqst) {
    // Forex, futures, options and the rest go to their own quote objects, an international
    // market's symbols to that market's own.
    auto inserted = [](const std::string& o, const std::string& fixed, const std::string& part) {
        if (o.empty() || o == "-QUOTES-" || o == "-MDQUOTES-")
            return fixed;
        if (part == ".FUT" && (o.find("-BMFBFL") != std::string::npos || o.find("-CMEFL") != std::string::npos))
            return o;
        return o.substr(0, o.size() - 1) + part + o.back();
    };
    struct Split {
        std::string object;
        std::vector<std::string> syms;
    };
    Split forex{"-MDQUOTES.FOR-", {}}, futures{inserted(rqst.Object, "-MDQUOTES.FUT-", ".FUT"), {}},
        options{inserted(rqst.Object, "-MDQUOTES.OPT-", ".OPT"), {}}, rest{rqst.Object, {}};
    std::vector<Split> markets; // by market suffix and class, in the order they first appear
    auto market = [&](const Split& base, const std::string& suffix) -> Split& {
        const std::string object = inserted(base.object, "-MDQUOTES" + suffix + "-", suffix);
        for (Split& m : markets)
            if (m.object == object)
                return m;
        return markets.emplace_back(Split{object, {}});
    };
    for (const std::string& entry : rqst.SymList) {
        const std::size_t at = entry.find('@');
        const std::string sym = entry.substr(0, at);
        // The option form: the options source code, or a request for options.
        const bool option = rqst.Instrument == 'O' || (at != std::string::npos && entry.substr(at + 1) == "O") ||
                            m_Host.IsOptionSymbol(sym);
        if (sym.size() > 3 && m_Host.IsInternationalSymbol(sym)) {
            const std::string suffix = sym.substr(sym.size() - 3);
            market(option ? options : m_Host.IsFuturesSymbol(sym) ? futures : rest, suffix).syms.push_back(entry);
        } else if (m_Host.IsCurrencyPairSymbol(sym)) {
            forex.syms.push_back(entry);
        } else if (m_Host.IsFuturesSymbol(sym)) {
            futures.syms.push_back(entry);
        } else if (option) {
            options.syms.push_back(entry);
        } else {
            rest.syms.push_back(entry);
        }
    }
    const std::string original = rqst.Object;
    std::vector<Split*> parts = {&forex, &futures, &options, &rest};
    for (Split& m : markets)
        parts.push_back(&m);
    for (Split* s : parts) {
        if (s->syms.empty())
            continue;
        rqst.Object = s->object;
        rqst.SymList = s->syms;
        m_Host.FlushQuoteRequest(rqst);
    }
    rqst.Object = original;
}

void CMsgHandler::OnQuoteStatusMsg(CBaseMsg& msg, void*, bool) { m_Host.RelayToClientsAndWindows(msg, nullptr); }

void CMsgHandler::OnBookUpdateMsg(CBaseMsg& msg, void*, bool) {
    auto& u = static_cast<CBookUpdateMsg&>(msg);
    if (!IsEntitled(u.QuoteEntitlement0))
        return;
    const auto dash = u.Object.rfind('-');
    const bool depthOne = dash != std::string::npos && u.Object.substr(dash + 1) == "1";
    if (depthOne)
        m_Host.ApplyBookUpdate(u);
    m_Host.QueueMarketEvent(IDispatchHost::MarketEvent::Book, u);
    m_Host.DistributeMsg(u, nullptr);
}

void CMsgHandler::OnBookSnapUpdateMsg(CBaseMsg& msg, void*, bool) {
    auto* u = dynamic_cast<CBookRplyMsg*>(&msg);
    if (u != nullptr && !IsEntitled(u->QuoteEntitlement0))
        return;
    // Automation hears a snapshot as the two book updates of its best bid and ask.
    if (u != nullptr && m_Host.AutomationWatchesBook(u->Sym, u->Origin)) {
        CBookUpdateMsg bid, ask;
        const int filled = SplitBookSnapshot(*u, bid, ask);
        if (filled & kSnapshotBid)
            m_Host.QueueMarketEvent(IDispatchHost::MarketEvent::Book, bid);
        if (filled & kSnapshotAsk)
            m_Host.QueueMarketEvent(IDispatchHost::MarketEvent::Book, ask);
    }
    m_Host.DistributeMsg(msg, nullptr);
}

void CMsgHandler::OnNewsHeadlineMsg(CBaseMsg& msg, void*, bool) {
    auto& n = static_cast<CNewsHeadlineMsg&>(msg);
    if (IsEntitled(static_cast<int>(n.QuoteEntitlement0)))
        m_Host.QueueMarketEvent(IDispatchHost::MarketEvent::News, n);
    m_Host.DistributeMsg(n, nullptr);
}

void CMsgHandler::OnAlertMsg(CBaseMsg& msg, void*, bool) {
    auto& a = static_cast<CAlert2Msg&>(msg);
    m_Host.StoreMarketAlert(a);
    if (IsEntitled(a.QuoteEntitlement0)) {
        if (a.MsgType == 90)
            m_Host.CheckScannerAlerts(a);
        // The automation clients' filters decide what they hear, never what is recorded.
        const CBaseCache* cache = m_Host.Cache();
        if (cache == nullptr || cache->PassesAlertFilter(a))
            m_Host.QueueMarketEvent(IDispatchHost::MarketEvent::Alert, a);
    }
    m_Host.DistributeMsg(a, nullptr);
}

void CMsgHandler::OnMdxListRplyMsg(CBaseMsg& msg, void*, bool) {
    m_Host.StoreMdxList(msg);
    if (msg.DestThreadId == 0) {
        m_Host.BroadcastMdxUpdate(msg.Object);
        return;
    }
    m_Host.RouteMsg(msg);
}

void CMsgHandler::OnMdxListRqstMsg(CBaseMsg& msg, void*, bool) {
    m_Host.SendToQuoteServerOf(msg.Object, msg, msg.SourceThreadId, true);
}

void CMsgHandler::OnChartRqstMsg(CBaseMsg& msg, void* connection, bool) {
    if (dynamic_cast<CChartRqstMsg*>(&msg) == nullptr)
        return DefaultBranch(msg, connection);
    m_Host.RequestChart(msg);
}

void CMsgHandler::OnChartRplyMsg(CBaseMsg& msg, void*, bool) {
    constexpr int kAlwaysEntitled = 127;
    if (auto* reply = dynamic_cast<CChartRplyMsg*>(&msg); reply && reply->QuoteEntitlement0 != kAlwaysEntitled)
        m_Host.StoreChartEntitlement(reply->Sym, reply->QuoteEntitlement0);
    if (msg.DestThreadId != 0)
        m_Host.RouteMsg(msg);
}

void CMsgHandler::OnTopTenMsg(CBaseMsg& msg, void*, bool) { m_Host.DistributeMsg(msg, nullptr); }

void CMsgHandler::OnScannerMsg(CBaseMsg& msg, void*, bool) {
    auto* s = dynamic_cast<CScannerMsg*>(&msg);
    if (s != nullptr && !IsEntitled(s->QuoteEntitlement0))
        return;
    m_Host.QueueMarketEvent(IDispatchHost::MarketEvent::Scanner, msg);
    m_Host.DistributeMsg(msg, nullptr);
}

void CMsgHandler::OnSymLookupRplyMsg(CBaseMsg& msg, void*, bool) { m_Host.ShowSymbolLookupReply(msg); }

void CMsgHandler::OnFuturesSymListRqstMsg(CBaseMsg& msg, void*, bool fromQuote) {
    if (fromQuote)
        m_Host.RouteMsg(msg);
}

} // namespace tvl::dispatch
