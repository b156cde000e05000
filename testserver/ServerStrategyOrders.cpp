// Strategy orders on the order server: the strategy destinations with their strategies, the
// refusal of a strategy or parameter the destination does not take, and the slices over the feed.
#include "FrontEnd/Zari/aoe/names/AoeNames.h"
#include "testserver/ServerImpl.h"

namespace tvl::testserver {

namespace {
// Destinations the fixed reference list already holds as strategy venues.
bool InBaseList(const std::string& dest) { return dest == "BAML" || dest == "TRAIL"; }
} // namespace

void TestServer::Impl::AddStrategyDests(CPropDestListRplyMsg& reply) const {
    for (const std::string& name : tvl::aoe::StrategyDestinations()) {
        if (InBaseList(name))
            continue;
        auto item = std::make_unique<CPropDestItem>();
        item->Dest = name;
        item->Instrument = 'E';
        item->Type = 'A';
        item->Description = name + " strategies";
        item->RealDest = name;
        item->Currency = "USD";
        reply.PropDestList.Add(std::move(item));
    }
}

std::string TestServer::Impl::StrategyRefusal(const COrderMsg& rq) const {
    const std::vector<std::string> strategies = tvl::aoe::StrategiesOf(rq.Dest);
    // A broker algorithm order (the algo order window's, same flag) to an algo broker's
    // destination that works no staged strategies is the broker's to judge.
    if (strategies.empty())
        return IsAlgoBrokerDest(rq.Dest) ? std::string() : rq.Dest + " takes no strategy orders.";
    if (std::find(strategies.begin(), strategies.end(), rq.Strategy) == strategies.end())
        return "Strategy " + rq.Strategy + " is not offered by " + rq.Dest + ".";
    auto range = [](int v, int hi) { return v >= 0 && v <= hi; };
    if (!range(rq.MaxPctVolume, 100) || !range(rq.MinPctVolume, 100))
        return "Bad parameter: volume limits must lie between 0 and 100.";
    if (!range(rq.Duration, 1000) || rq.PctPerSlice < 0 || rq.PctPerSlice > 100)
        return "Bad parameter: duration or slice size out of range.";
    for (const std::string* t : {&rq.StartTime, &rq.EndTime})
        if (!t->empty() && (t->size() != 14 || t->find_first_not_of("0123456789") != std::string::npos))
            return "Bad parameter: a start or end time is not a date and time.";
    // A parameter the strategy does not take means the sender's rules and ours disagree.
    const tvl::aoe::StrategyRule rule = tvl::aoe::RuleOf(rq.Dest, rq.Strategy);
    const struct {
        bool set;
        std::uint64_t bit;
        const char* name;
    } params[] = {{rq.Duration != 0, tvl::aoe::PDuration, "Duration"},
                  {rq.MaxPctVolume != 0, tvl::aoe::PMaxVol, "MaxPctVolume"},
                  {rq.MinPctVolume != 0, tvl::aoe::PMinVol, "MinPctVolume"}};
    for (const auto& p : params)
        if (p.set && (rule.Params & p.bit) == 0)
            return std::string("Bad parameter: ") + p.name + " is not a parameter of " + rq.Strategy + " at " + rq.Dest + ".";
    return {};
}

void TestServer::Impl::StepStrategyOrders() {
    const auto now = std::chrono::steady_clock::now();
    const std::string wall = TimeText("%Y%m%d%H%M%S");
    for (auto& [rid, o] : orders) {
        if (!o.Strategy || o.LvsQty <= 0 || o.Status == static_cast<int>(OrderStatus::Canceled) || now < o.NextSlice)
            continue;
        if (!o.Algo.StartTime.empty() && o.Algo.StartTime > wall)
            continue;  // the strategy waits for its start
        const SyntheticQuote* q = feed.Find(o.Sym);
        if (q == nullptr || q->LastPrice <= 0)
            continue;
        const bool buy = o.Side == 'B';
        const double price = buy ? q->AskPrice : q->BidPrice;
        if (price <= 0 || (o.PriceType == 5 && (buy ? price > o.LmtPrice : price < o.LmtPrice)))
            continue;  // a limit the market does not reach waits
        o.NextSlice = now + std::chrono::seconds(1);
        const int pct = o.Algo.MaxPctVolume > 0 ? o.Algo.MaxPctVolume : 25;
        const int slice = std::min(o.LvsQty, std::max(1, (o.Qty * pct + 99) / 100));
        ApplyFills({Fill{rid, slice, price}}, q);
    }
}

void TestServer::Impl::ReplaceStrategyOrder(Conn& c, const COrderMsg& rq, OrderRecord& o) {
    if (o.LvsQty <= 0) {
        Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::OrderClosed, "Order is closed.");
        return;
    }
    const int qty = rq.Qty > 0 ? rq.Qty : o.Qty;
    if (qty <= o.CumExecQty) {
        Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::InvalidQty, "Quantity below what is filled.");
        return;
    }
    // The change is judged as the strategy order it would become.
    COrderMsg probe;
    static_cast<tvl::msg::orders::OrderAlgoData&>(probe) = rq;
    probe.Dest = o.Dest;
    if (rq.Strategy.empty())
        probe.Strategy = o.Algo.Strategy;
    if (const std::string bad = StrategyRefusal(probe); !bad.empty()) {
        Reject(c, rq, MsgReasons::Replace, MsgRejectReasons::InvalidDest, bad.c_str());
        return;
    }
    o.Qty = qty;
    o.LvsQty = qty - o.CumExecQty;
    if (rq.PriceType != 0) {
        o.PriceType = rq.PriceType;
        o.LmtPrice = rq.PriceType == 1 ? 0.0 : rq.LmtPrice;
    }
    KeepAlgoTerms(o, rq);
    if (rq.Strategy.empty())
        o.Algo.Strategy = probe.Strategy;
    if (!rq.ClOrdId.empty())
        o.ClOrdId = rq.ClOrdId;
    const SyntheticQuote* q = feed.Find(o.Sym);
    o.Status = static_cast<int>(OrderStatus::PendingReplace);
    SendUpdate(o, 'C', q);
    o.Status = static_cast<int>(OrderStatus::Replaced);
    SendUpdate(o, 'C', q);
    SendLog(o, ReplacedText(o));
}

} // namespace tvl::testserver
