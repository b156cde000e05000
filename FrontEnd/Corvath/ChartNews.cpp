// Replies made ahead and filled as the service's data arrives: time and sales, intraday and history
// charts (with today's bar from the level 1 stream), option chains, headlines and stories.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "FrontEnd/Corvath/FeedEngine.h"
#include "platform/core/Format.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"

namespace corvath {
namespace {
// Drops the fraction, so 1234.9 becomes 1234. NaN, infinities and magnitudes of 2e9 or more give
// 0, because casting a double outside int's range is undefined behaviour.
int ToInt(double v) { return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int>(v) : 0; }
// Puts an item at the front of a message's list (the list type only appends).
template <class T> void PrependItem(tvl::msg::ItemList<T>& list, T* item) {
    // Existing items are copied behind the new one, so A, B with C in front becomes C, A, B. A
    // pointer taken from the list beforehand refers to the old object and not to its copy. The
    // caller gives up ownership of item.
    tvl::msg::ItemList<T> front;
    front.Add(item);
    for (const auto& p : list) front.Add(std::make_unique<T>(*p));
    list = std::move(front);
}
}  // namespace

// Adds one bundle of ticks to the reply waiting under its request id. Several bundles may fill the
// same reply, which is sent and removed once the flags mark the end.
void CFeedEngine::OnTickData(RecordView d) {
    // Leaving before SetCurrentSymbol keeps these bundles from changing current_ or logging a
    // missing reply.
    if (d.Text(tick::Symbol, 36) == "$TSDAYS") return;
    SetCurrentSymbol(d.Text(tick::Symbol, 36));
    const std::int64_t id = d.I64(tick::RequestId);
    auto it = g_.m_TickReplies.find(id);
    if (it == g_.m_TickReplies.end()) {
        g_.WriteLog(Format("ERROR: Unable to find tick rply [%d]", static_cast<int>(id)));
    } else {
        const int count = d.I32(tick::Count);
        const std::size_t bytes = d.U32(tick::Bytes);
        RecordView recs = d.Sub(tick::kHeader, bytes);
        // The record layout is recognised by size alone: 3 records in 120 bytes are 40 bytes each,
        // in 288 bytes 96 each. Any other total gives 0 and the bundle is refused below, so the
        // loop cannot step past the block.
        std::size_t size = count > 0 && bytes == static_cast<std::size_t>(count) * 40   ? 40
                           : count > 0 && bytes == static_cast<std::size_t>(count) * 96 ? 96
                                                                                         : 0;
        if (recs.size() == 0 || count <= 0) {
            g_.WriteLog(Format("ERROR: Tick bundle empty [%d]", static_cast<int>(id)));
        } else if (size == 0 || recs.size() < bytes) {
            g_.WriteLog("ERROR: Failed getting tick data");
        } else {
            const bool big = size == 96;
            for (int i = 0; i < count; ++i) {
                RecordView t = recs.Sub(static_cast<std::size_t>(i) * size, size);
                auto* q = new CQuoteItem;
                q->QuoteEntitlement0 = 127;
                q->Sym = current_;
                q->Market = '*';
                q->Instrument = GetInstrumentCode(current_);
                q->QuoteType = GetSecurityTypeCode(current_);
                std::string when = TimeText(t.I32(0), true);
                // Bit 0 of byte 4 separates trades from quotes. The 96-byte layout holds the same
                // fields further in, the first price at 24 instead of 8. Quote sizes are
                // multiplied by 100, 3 becoming 300, while a trade's size is taken as it is.
                if (t.U8(4) & 1) {
                    q->LastPrice = t.F64(big ? 24 : 8);
                    q->SetPriceFlag(0);
                    q->LastSize = t.I32(big ? 32 : 16);
                    q->LastExch = static_cast<char>(t.U8(big ? 40 : 24));
                    q->UpdateTime = when;
                } else {
                    q->BidPrice = t.F64(big ? 24 : 8);
                    q->SetPriceFlag(1);
                    q->AskPrice = t.F64(big ? 32 : 16);
                    q->SetPriceFlag(2);
                    q->BidSize = t.I32(big ? 40 : 24) * 100;
                    q->AskSize = t.I32(big ? 44 : 28) * 100;
                    q->BidExch = static_cast<char>(t.U8(big ? 48 : 32));
                    q->AskExch = static_cast<char>(t.U8(big ? 52 : 36));
                    q->BidTime = q->AskTime = when;
                }
                it->second->AddQuoteItem(q);
            }
        }
    }
    const std::uint32_t flags = d.U32(tick::Flags);
    // This check also runs after a refused bundle, so the final part still releases the reply with
    // whatever it has gathered. A part that carries both flags does not finish it.
    if ((flags & tick::kLastPart) && !(flags & tick::kMoreParts)) {
        auto r = g_.m_TickReplies.find(id);
        if (r == g_.m_TickReplies.end()) {
            g_.WriteLog(Format("ERROR: Unable to find Tick rply [%d]", static_cast<int>(id)));
            return;
        }
        // Ownership leaves the map before the entry is erased, since erasing it would otherwise
        // destroy the reply that Send needs.
        std::unique_ptr<CQuoteRplyMsg> reply = std::move(r->second);
        g_.m_TickReplies.erase(r);
        Send(*reply);
    }
}

// Follows the same path as OnTickData, but into m_ChartReplies. Bars have one fixed size, so count
// times kBarSize must match the byte total exactly.
void CFeedEngine::OnBarData(RecordView d) {
    if (d.Text(tick::Symbol, 36) == "$TSDAYS") return;
    SetCurrentSymbol(d.Text(tick::Symbol, 36));
    const std::int64_t id = d.I64(tick::RequestId);
    auto it = g_.m_ChartReplies.find(id);
    if (it == g_.m_ChartReplies.end()) {
        g_.WriteLog(Format("ERROR: Unable to find bar rply [%d]", static_cast<int>(id)));
    } else {
        const int count = d.I32(tick::Count);
        const std::size_t bytes = d.U32(tick::Bytes);
        RecordView recs = d.Sub(tick::kHeader, bytes);
        if (recs.size() == 0 || count <= 0) {
            g_.WriteLog(Format("ERROR: Bar bundle empty [%d]", static_cast<int>(id)));
        } else if (bytes != static_cast<std::size_t>(count) * tick::kBarSize || recs.size() < bytes) {
            g_.WriteLog("ERROR: Failed getting bar data");
        } else {
            for (int i = 0; i < count; ++i) {
                RecordView b = recs.Sub(static_cast<std::size_t>(i) * tick::kBarSize, tick::kBarSize);
                auto* c = new CChartItem;
                c->Open = b.F64(16);
                c->High = b.F64(24);
                c->Low = b.F64(32);
                c->Close = b.F64(40);
                c->Volume = b.I32(48);
                c->Time = TimeText(b.I32(0), false);
                // Only the first and last bar of a bundle carry a date, put in front of the time;
                // the bars between hold the time alone.
                if (i == 0 || i == count - 1) c->Time = DateNow() + c->Time;
                it->second->AddChartItem(c);
            }
        }
    }
    const std::uint32_t flags = d.U32(tick::Flags);
    if ((flags & tick::kLastPart) && !(flags & tick::kMoreParts)) {
        auto r = g_.m_ChartReplies.find(id);
        if (r == g_.m_ChartReplies.end()) {
            g_.WriteLog(Format("ERROR: Unable to find Bar rply [%d]", static_cast<int>(id)));
            return;
        }
        std::unique_ptr<CChartRplyMsg> reply = std::move(r->second);
        g_.m_ChartReplies.erase(r);
        Send(*reply);
    }
}

// Fills a stored chart reply but does not send it. The reply stays in m_ChartReplies under the
// same id until CompleteTodayBar adds the current figures and sends it.
void CFeedEngine::OnHistoryBars(RecordView d) {
    const int count = d.I32(hist::Count);
    if (d.size() <= hist::Records || count <= 0) {
        g_.WriteLog("ERROR: Failed getting history bar data");
        return;
    }
    const std::int64_t id = d.I64(hist::RequestId);
    auto it = g_.m_ChartReplies.find(id);
    if (it == g_.m_ChartReplies.end()) {
        g_.WriteLog(Format("ERROR: Unable to find history bar rply [%d]", static_cast<int>(id)));
        return;
    }
    // Only records that lie wholly inside the message are read.
    const std::size_t avail = (d.size() - hist::Records) / hist::kRecord;
    // The division drops a partial record at the end: a count of 100 with room for 98 and a half
    // records reads 98.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), avail);
    auto& items = it->second->ChartItemList;
    for (std::size_t i = 0; i < n; ++i) {
        RecordView h = d.Sub(hist::Records + i * hist::kRecord, hist::kRecord);
        auto c = std::make_unique<CChartItem>();
        c->Open = h.F64(8);
        c->High = h.F64(16);
        c->Low = h.F64(24);
        c->Close = h.F64(32);
        c->Volume = ToInt(h.F64(40));
        c->Time = Format("%d", h.I32(0));
        // Prepending reverses the order of arrival. CompleteTodayBar takes the first item as the
        // latest bar, so appending here would make it work on the wrong end of the chart.
        PrependItem(items, c.release());
    }
    if (d.I32(hist::EndMarker) != 0) RequestLevel1(d.Text(hist::Symbol, 156), "", true, id, nullptr);
}

// Finishes a history chart from a level 1 record: either a new bar goes in front or the newest
// stored bar is updated, then the reply is sent and removed.
void CFeedEngine::CompleteTodayBar(RecordView r, std::int64_t id) {
    auto it = g_.m_ChartReplies.find(id);
    if (it == g_.m_ChartReplies.end()) {
        g_.WriteLog("ERROR: Unable to find history bar rply");
        return;
    }
    CChartRplyMsg& reply = *it->second;
    CChartItem* first = reply.GetFirstChartItem();
    if (!first) return;
    const std::string today = DateNow();
    const std::string d = first->Time.substr(0, 8);
    bool fresh = false;
    // Decides whether today falls outside the newest bar's period: another day for 5, at least
    // seven days later for 6, another month for 7, another year for 8. For 6, a bar dated six days
    // back is updated and one seven days back gets a successor. Other values leave fresh false.
    switch (reply.Granularity) {
    case 5: fresh = d != today; break;
    case 6: fresh = (ToDateCTime(today).GetTime() - ToDateCTime(d).GetTime()) / 86400 >= 7; break;
    case 7: fresh = d.substr(4, 2) != today.substr(4, 2); break;
    case 8: fresh = d.substr(0, 4) != today.substr(0, 4); break;
    default: break;
    }
    // One format byte scales all four prices: with 2 in its low four bits, 12345 becomes 123.45.
    const std::uint8_t fmt = r.U8(l1::Format);
    const double high = ConvertPrice(r.I32(l1::High), fmt), low = ConvertPrice(r.I32(l1::Low), fmt);
    const double open = ConvertPrice(r.I32(l1::Open), fmt), last = ConvertPrice(r.I32(l1::Last), fmt);
    const int volume = r.I32(l1::Volume);
    if (fresh) {
        auto* c = new CChartItem;
        c->High = high;
        c->Low = low;
        c->Open = open;
        c->Close = last;
        c->Volume = volume;
        c->Time = today;
        PrependItem(reply.ChartItemList, c);
    } else {
        // The stored open is kept, because the period began before today; high and low only widen,
        // and the close moves to the last price.
        if (high >= first->High) first->High = high;
        if (low <= first->Low) first->Low = low;
        first->Close = last;
        first->Volume += volume;
    }
    std::unique_ptr<CChartRplyMsg> out = std::move(it->second);
    g_.m_ChartReplies.erase(it);
    Send(*out);
}

// Turns text entries of the form number|value into option quotes on the stored chain reply. A null
// list is logged and leaves the reply in place.
void CFeedEngine::AddChainEntries(const std::string& symbol, int n, const std::vector<std::string>* list) {
    const std::string key = Format("%s [B100|R%06d]", symbol.c_str(), n);
    auto it = g_.m_ChainReplies.find(key);
    if (it == g_.m_ChainReplies.end()) {
        g_.WriteLog(Format("ERROR: Unable to find chain rply [%d]", n));
        return;
    }
    if (!list) {
        g_.WriteLog(Format("ERROR: Chain bundle empty [%d]", n));
        return;
    }
    for (const std::string& entry : *list) {
        char root[24] = {}, option[64] = {}, f497[64] = {}, two[3] = {}, rest[64] = {};
        double strike = 0.0;
        // Each width is one less than its buffer, leaving room for the terminator. The value after
        // 122 is split, so ABCDEF gives AB in two and CDEF in rest, and Maturity joins them again.
        int got = std::sscanf(entry.c_str(), "345|O:%23s %63[^|]|497|%63[^|]|123|%lf|122|%2s%63[^|]", root, option,
                              f497, &strike, two, rest);
        // Four conversions mean that root, option, f497 and strike were all read; an entry that
        // stops earlier is skipped without ending the loop.
        if (got < 4) continue;
        auto* q = new CQuoteItem;
        q->Instrument = 'O';
        q->QuoteType = 'O';
        q->Market = 'O';
        q->QuoteEntitlement0 = 127;
        // The second character of the 497 value is used. If the value has only one character, this
        // reads the terminator and gives 0.
        q->PutCall = f497[0] ? f497[1] : 0;
        q->Sym = FormatBaseOptionSymbol(q->PutCall, strike, rest, root);
        q->Maturity = Format("%s%s", two, rest);
        q->StrikePrice = strike;
        q->QuoteFlags[0] |= 0x40;
        it->second->AddQuoteItem(q);
    }
}

// The number in the key comes from m_ChainNumber and not from the notice, padded to six digits, so
// 42 is written as R000042.
void CFeedEngine::SendChainReply(RecordView notice) {
    const std::string key = Format("%s[B100|R%06d]", notice.Text(dm::Text1, 56).c_str(), g_.m_ChainNumber);
    auto it = g_.m_ChainReplies.find(key);
    if (it == g_.m_ChainReplies.end()) {
        g_.WriteLog(Format("ERROR: Unable to find chain rply [%s]", key.c_str()));
        return;
    }
    std::unique_ptr<CQuoteRplyMsg> reply = std::move(it->second);
    g_.m_ChainReplies.erase(it);
    Send(*reply);
}

void CFeedEngine::OnHeadlines(RecordView d, std::size_t count) {
    if (count == 0) {
        g_.WriteLog("ERROR: Failed getting headline data");
        return;
    }
    // A generic lambda, so that list items and stand-alone messages, which are different types,
    // are filled by the same code.
    auto fill = [](RecordView h, auto& o) {
        o.QuoteEntitlement0 = 127;
        o.Service = h.Text(news::Service, 20);
        std::int32_t t = h.I32(news::Time);
        o.Date = DateText(t);
        o.Time = o.Date + TimeText(t, true);
        // The high part is padded to five digits and the low part is not: 12 and 3456 give
        // 000123456.
        o.SeqNo = Format("%05d%ld", static_cast<int>(h.I16(news::StoryHigh)), static_cast<long>(h.I32(news::StoryLow)));
        o.Key.push_back(h.Text(news::Symbol, 240));
        o.Text = h.Text(news::Text, 121);
        ReplaceAll(o.Text, "~", " ");
        ReplaceAll(o.Text, "=", " ");
        o.QuoteType = 0;
        o.Hot = false;
    };
    const std::int64_t id = d.I32(news::RequestId);
    // A nonzero id belongs to a stored request, whose reply is only filled here and goes out
    // through SendHeadlineReply. With id 0 there is no reply to fill, and each headline is sent as
    // its own message.
    if (id != 0) {
        auto it = g_.m_HeadlineReplies.find(id);
        if (it == g_.m_HeadlineReplies.end()) {
            g_.WriteLog(Format("ERROR: Unable to find headline rply [%d]", static_cast<int>(id)));
            return;
        }
        // The item count is read again on each pass, so the requested number also holds across
        // several bundles; headlines beyond it are dropped.
        for (std::size_t i = 0; i < count && it->second->GetItemCount() < it->second->RqstRecordCnt; ++i) {
            auto* item = new CNewsHeadlineItem;
            fill(d.Sub(i * news::kHeadline, news::kHeadline), *item);
            PrependItem(it->second->ItemList, item);
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        CNewsHeadlineMsg m;
        m.Compressed = false;
        fill(d.Sub(i * news::kHeadline, news::kHeadline), m);
        Send(m);
    }
}

void CFeedEngine::SendHeadlineReply(std::int64_t id) {
    auto it = g_.m_HeadlineReplies.find(id);
    if (it == g_.m_HeadlineReplies.end()) {
        g_.WriteLog(Format("ERROR: Unable to find Headline rply [%d]", static_cast<int>(id)));
        return;
    }
    std::unique_ptr<CNewsHeadlineRplyMsg> reply = std::move(it->second);
    g_.m_HeadlineReplies.erase(it);
    Send(*reply);
}

// Completes the stored story reply from a file whose path the message names, then sends and
// removes it.
void CFeedEngine::OnStoryReady(RecordView d) {
    const std::int64_t id = d.I32(news::StoryRequestId);
    auto it = g_.m_StoryReplies.find(id);
    if (it == g_.m_StoryReplies.end()) {
        g_.WriteLog(Format("ERROR: Unable to find Story rply [%d]", static_cast<int>(id)));
        return;
    }
    CNewsStoryRplyMsg& reply = *it->second;
    reply.Time = DateTimeNow();
    reply.NewsSource.clear();
    reply.OrigSource.clear();
    reply.TempPerm = 0;
    reply.Flags = 0;
    const std::string path = d.Text(news::StoryPath, 140);
    std::ifstream in(path);
    // A file that cannot be opened is only logged; the reply still goes out, so the request is
    // answered without the story's text.
    if (!in) {
        g_.WriteLog(Format("ERROR: Unable to open Story [%s]", path.c_str()));
    } else {
        std::ostringstream all;
        all << in.rdbuf();
        reply.Text = all.str();
    }
    // The reference reply stays valid through this move, because only ownership of the object
    // changes hands, not its address.
    std::unique_ptr<CNewsStoryRplyMsg> out = std::move(it->second);
    g_.m_StoryReplies.erase(it);
    Send(*out);
}

}  // namespace corvath
