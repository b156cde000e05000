// Option books by exchange: each exchange's quote of a series carries the exchange's one-letter
// code on both sides, and the series is priced from its underlying's walk. The Brazilian
// exchange's option book lists brokers' entries by slot instead.
#include "testserver/ServerImpl.h"

namespace tvl::testserver {

namespace {
constexpr int kBmfPriceCode = 14;  // the price code of the books in cents
}  // namespace

char TestServer::Impl::OptionExchangeCode(const std::string& name) {
    static const std::pair<const char*, char> kCodes[] = {{"CBOE", 'C'}, {"ISE", 'I'}, {"AMEX", 'A'},
                                                          {"PHLX", 'X'}, {"BOX", 'B'}, {"PCX", 'N'}};
    for (const auto& [n, code] : kCodes)
        if (name == n)
            return code;
    return 0;
}

SyntheticQuote TestServer::Impl::OptionBookQuote(const SyntheticQuote& q, std::string* underlying) {
    SeriesTerms series;
    if (!ParseSeries(q.Sym, series))
        return q;
    if (underlying != nullptr)
        *underlying = series.root;
    return PricedSeries(q, series);
}

std::vector<TestServer::Impl::BmfEntry> TestServer::Impl::BmfOptionEntries(const SyntheticQuote& q, bool bid) {
    static const char* const kBrokers[] = {"3", "8", "9", "27", "45", "72"};
    constexpr int kEntries = 6;
    std::vector<BmfEntry> out;
    const double inside = bid ? q.BidPrice : q.AskPrice;
    for (int i = 0; i < kEntries; ++i) {
        BmfEntry e;
        e.broker = kBrokers[(static_cast<std::size_t>(i) + q.Updates) % (sizeof kBrokers / sizeof kBrokers[0])];
        // Entries pair up on a price: slots 0 and 1 at the inside, 2 and 3 a cent outside, ...
        const double away = 0.01 * (i / 2);
        e.price = std::round((bid ? inside - away : inside + away) * 100.0) / 100.0;
        e.size = 100 * (1 + static_cast<int>((static_cast<std::uint64_t>(i) * 3 + q.Updates) % 5));
        out.push_back(e);
    }
    return out;
}

std::string TestServer::Impl::BmfUnderlying(const std::string& series) {
    return series.size() > 4 ? series.substr(0, 4) + "4.BR" : std::string();
}

void TestServer::Impl::FillBmfOptionBook(CBookRplyMsg& reply, const SyntheticQuote& q) {
    reply.PriceDisplay = kBmfPriceCode;
    reply.Underlying = BmfUnderlying(q.Sym);
    for (const bool bid : {true, false}) {
        int slot = 0;
        for (const BmfEntry& e : BmfOptionEntries(q, bid)) {
            auto* item = new CBookItem;
            item->Side = bid ? 'B' : 'S';
            item->Price = e.price;
            item->Size = e.size;
            item->Time = TimeText("%H%M%S");
            item->MarketMakerId = e.broker;
            item->ExtraNo = slot++;
            reply.AddBookItem(item);
        }
    }
}

void TestServer::Impl::SendBmfOptionBook(Conn& c, const std::string& key, int updateType, const Conn::BookSub& b,
                                         const SyntheticQuote& q) {
    // Each slot changes in place: the book keeps its order, so a slot names the same rank.
    const std::string time = TimeText("%H%M%S");
    for (const bool bid : {true, false}) {
        int slot = 0;
        for (const BmfEntry& e : BmfOptionEntries(q, bid)) {
            CBookUpdateMsg u;
            u.MsgType = updateType;
            u.Object = key;
            u.Action = 'C';
            u.Sym = b.sym;
            u.Side = bid ? 'B' : 'S';
            u.Price = e.price;
            u.PriceDisplay = kBmfPriceCode;
            u.Size = e.size;
            u.Time = time;
            u.MarketMakerId = e.broker;
            u.KeyNo = b.displayType;
            u.ExtraNo = slot++;
            // The broker travels in the body: the Object keeps the book's key the window asked for.
            // Only the compact form carries the slot.
            u.KeyInObject = false;
            std::string frame;
            if (u.TvlEncode2(frame) != 0)
                SendText(c, frame);
        }
    }
}

}  // namespace tvl::testserver
