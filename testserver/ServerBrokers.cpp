// The book of brokers on the quote servers: every print of a ".BR" symbol names a buying and a
// selling broker, and a 177 request is answered (178) with the tape's prints summed by broker.
#include "testserver/ServerImpl.h"

#include <cstdio>
#include <ctime>
#include <map>

namespace tvl::testserver {

namespace {

// The market's brokers by code; a print's pair follows from its record id, so the snapshot and the
// live prints agree.
constexpr const char* kBrokers[] = {"3", "8", "9", "10", "27", "45", "72"};
constexpr std::size_t kBrokerCount = sizeof kBrokers / sizeof kBrokers[0];
// The symbols a broker request walks.
constexpr const char* kBrokerSymbols[] = {"PETR4.BR", "VALE3.BR", "ITUB4.BR"};

struct Side {
    int Count = 0;
    long long Volume = 0;
    double Value = 0.0;
};
struct Sum {
    Side Buy, Sell;
};

int SecondsOfDayNow()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
}

std::string Money(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

CQuoteItem* ItemOfSum(const std::string& sym, const std::string& code, const Sum& s)
{
    auto* item = new CQuoteItem;
    item->Sym = sym;
    item->BidBrokerName = code; // the row's broker
    item->TicketsBot = s.Buy.Count;
    item->TicketsSld = s.Sell.Count;
    item->BidBrokerCode = Money(s.Buy.Value);
    item->AskBrokerCode = Money(s.Sell.Value);
    item->BidPrice = s.Buy.Volume > 0 ? s.Buy.Value / static_cast<double>(s.Buy.Volume) : 0.0;
    item->AskPrice = s.Sell.Volume > 0 ? s.Sell.Value / static_cast<double>(s.Sell.Volume) : 0.0;
    item->SetPriceFlag(1);
    item->SetPriceFlag(2);
    item->BidSize = static_cast<int>(s.Buy.Volume);
    item->AskSize = static_cast<int>(s.Sell.Volume);
    item->Flags = 6;
    return item;
}

} // namespace

bool TestServer::Impl::IsBrokerSymbol(const std::string& sym)
{
    return sym.size() > 3 && sym.compare(sym.size() - 3, 3, ".BR") == 0;
}

std::pair<std::string, std::string> TestServer::Impl::PrintBrokers(std::uint64_t seq)
{
    return {kBrokers[seq % kBrokerCount], kBrokers[(seq / kBrokerCount + 2 * seq) % kBrokerCount]};
}

bool TestServer::Impl::SeesBrokers(const Conn& c) const { return InGoodTillRegion(c); }

bool TestServer::Impl::OnBookOfBrokersRqst(Conn& c, CBaseMsg& base)
{
    CQuoteRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CQuoteRplyMsg reply;
    reply.MsgType = static_cast<std::int32_t>(MsgTypes::BookOfBrokersRplyMsg);
    reply.GetDestFromSource(&rq);
    CopyRequest(reply, rq);
    reply.Object = rq.Object;
    // The symbol or the broker code, without the source the workstation adds ("PETR4.BR@*").
    std::string key = rq.SymList.empty() ? std::string() : rq.SymList.front();
    key = key.substr(0, key.find('@'));
    const auto sumOf = [&](const std::string& sym, std::map<std::string, Sum>& sums) {
        const SyntheticQuote* q = QuoteFor(c, sym);
        if (q == nullptr)
            return;
        tape.Ensure(sym, q->LastPrice, SecondsOfDayNow());
        for (const TapeRecord& r : tape.Newest(sym, TasTape::kMaxRecords, true)) {
            const auto [buyer, seller] = PrintBrokers(r.Seq);
            for (const auto& [code, side] : {std::pair{buyer, &Sum::Buy}, std::pair{seller, &Sum::Sell}}) {
                Side& s = sums[code].*side;
                ++s.Count;
                s.Volume += r.Size;
                s.Value += r.Size * r.Price;
            }
        }
    };
    if (SeesBrokers(c) && !key.empty()) {
        if ((rq.SpecialInst & 64) != 0) {
            // One broker's symbols.
            for (const char* sym : kBrokerSymbols) {
                std::map<std::string, Sum> sums;
                sumOf(sym, sums);
                if (auto it = sums.find(key); it != sums.end())
                    reply.AddQuoteItem(ItemOfSum(sym, key, it->second));
            }
        } else if (IsBrokerSymbol(key) && KnownSymbol(key)) {
            std::map<std::string, Sum> sums;
            sumOf(key, sums);
            for (const auto& [code, s] : sums)
                reply.AddQuoteItem(ItemOfSum(key, code, s));
        }
    }
    reply.SpecialInst |= CQuoteRplyMsg::kLongItemBlocks;
    Send(c, reply);
    return true;
}

} // namespace tvl::testserver
