// Spread orders: one order carrying its legs. Each leg becomes an order record of its own under the
// TempId the client's check order holds and is announced with one update; the legs fill whole at
// their quotes once the net price meets the spread's limit, and rest together until then.
#include "testserver/ServerImpl.h"

namespace tvl::testserver {

void TestServer::Impl::OnSpreadOrder(Conn& c, const COrderMsg& rq) {
    std::string acct = rq.Acct;
    const UserProfile* profile = users.Profile(c.user);
    if (acct.empty() && profile != nullptr && !profile->Accounts.empty())
        acct = profile->Accounts.front().Name;
    if (!MaySee(c, acct)) {
        Reject(c, rq, MsgReasons::Create, MsgRejectReasons::InvalidAcct, "Account not permitted.");
        return;
    }
    if (rq.Qty <= 0 || rq.LegList.GetCount() > 13 || orders.size() + static_cast<std::size_t>(rq.LegList.GetCount()) > kMaxOrders) {
        Reject(c, rq, MsgReasons::Create, MsgRejectReasons::CannotCreate, "Spread order not accepted.");
        return;
    }
    for (int i = 0; i < rq.LegList.GetCount(); ++i) {
        const COrderLegItem* leg = rq.LegList.At(static_cast<std::size_t>(i));
        if (leg->LegSym.empty() || leg->LegRatioQty < 1 || (leg->LegSide != 'B' && leg->LegSide != 'S' && leg->LegSide != 'T')) {
            Reject(c, rq, MsgReasons::Create, MsgRejectReasons::CannotCreate, "Invalid spread leg.");
            return;
        }
    }
    RestingSpread spread;
    for (int i = 0; i < rq.LegList.GetCount(); ++i) {
        const COrderLegItem* leg = rq.LegList.At(static_cast<std::size_t>(i));
        OrderRecord o;
        o.RecordId = nextRecordId++;
        o.Instrument = leg->LegInstrument == 'E' ? 'E' : 'O';
        o.User = c.user;
        o.Acct = acct;
        o.Sym = leg->LegSym;
        o.ClOrdId = "TS" + std::to_string(o.RecordId);
        o.ExchOrderId = "X" + std::to_string(o.RecordId);
        o.TempId = leg->LegTempId;
        o.Dest = rq.Dest;
        o.OrderTime = TimeText("%Y%m%d%H%M%S");
        o.Side = leg->LegSide;
        o.Tif = rq.Tif;
        // A leg is worked under the spread's own price: its type and its net limit and stop.
        o.PriceType = rq.PriceType != 0 ? rq.PriceType : static_cast<int>(PriceTypes::Mkt);
        o.LmtPrice = rq.LmtPrice;
        o.StpPrice = rq.StpPrice;
        o.Qty = o.LvsQty = rq.Qty * leg->LegRatioQty;
        o.Status = static_cast<int>(OrderStatus::New);
        auto& stored = orders.emplace(o.RecordId, std::move(o)).first->second;
        SendUpdate(stored, 'A', nullptr);
        SendLog(stored, "Spread leg accepted: " + std::to_string(stored.Qty) + " " + stored.Sym + " of " + rq.Sym);
        SpreadLeg l;
        l.RecordId = stored.RecordId;
        l.Sym = stored.Sym;
        l.Instrument = stored.Instrument;
        l.Buy = leg->LegSide == 'B';
        l.Ratio = leg->LegRatioQty;
        l.Bid = leg->BidPrice;
        l.Ask = leg->AskPrice;
        l.Last = leg->LastPrice;
        spread.Legs.push_back(l);
    }
    // Only a limit spread waits for its price; the other kinds fill at the legs' quotes at once.
    const bool limited = rq.PriceType == static_cast<int>(PriceTypes::Lmt);
    spread.Limit = rq.LmtPrice;
    if (!FillSpreadIfPriced(spread, limited) && !spread.Legs.empty()) {
        for (const SpreadLeg& l : spread.Legs)
            if (auto it = orders.find(l.RecordId); it != orders.end())
                SendLog(it->second, "Spread resting: its legs' net price is beyond the limit " +
                                        FormatPrice(spread.Limit) + ".");
        restingSpreads[spread.Legs.front().RecordId] = std::move(spread);
    }
}

void TestServer::Impl::SpreadLegQuote(const SpreadLeg& leg, double& bid, double& ask, double& last) {
    bid = leg.Bid;
    ask = leg.Ask;
    last = leg.Last;
    const SyntheticQuote* own = nullptr;
    SyntheticQuote priced;
    SeriesTerms terms;
    const std::string& sym = leg.Sym;
    const bool dotted = sym.size() > 2 && sym.compare(sym.size() - 2, 2, ".O") == 0;
    if (leg.Instrument == 'O' && ParseSeries(dotted ? sym.substr(0, sym.size() - 2) : sym, terms)) {
        // Priced as the series' pushed quotes are: from its underlying's walk.
        if (const SyntheticQuote* u = feed.Find(terms.root)) {
            SyntheticQuote walk = *u;
            walk.Sym = sym;
            priced = PricedSeries(walk, terms);
            own = &priced;
        }
    } else if (leg.Instrument == 'E') {
        own = feed.Find(sym);
    }
    if (own == nullptr)
        return;
    bid = own->BidPrice;
    ask = own->AskPrice;
    last = own->LastPrice;
}

bool TestServer::Impl::FillSpreadIfPriced(const RestingSpread& s, bool limited) {
    // The net as the workstation prices a spread: each leg at the side it trades (a buy at the ask,
    // a sell at the bid) times its ratio, a stock leg in shares against the options' 100.
    bool options = false;
    for (const SpreadLeg& l : s.Legs)
        options = options || l.Instrument != 'E';
    std::vector<double> prices;
    double net = 0.0;
    for (const SpreadLeg& l : s.Legs) {
        double bid = 0.0, ask = 0.0, last = 0.0;
        SpreadLegQuote(l, bid, ask, last);
        double price = l.Buy ? ask : bid;
        if (price <= 0)
            price = last > 0 ? last : 0.01;
        prices.push_back(price);
        const double weight = options && l.Instrument == 'E' ? 0.01 : 1.0;
        net += (l.Buy ? 1.0 : -1.0) * l.Ratio * weight * price;
    }
    if (limited && net - s.Limit > 1e-9)
        return false;
    for (std::size_t i = 0; i < s.Legs.size(); ++i) {
        auto it = orders.find(s.Legs[i].RecordId);
        if (it != orders.end() && it->second.LvsQty > 0)
            ApplyFills({Fill{it->second.RecordId, it->second.LvsQty, prices[i]}}, nullptr);
    }
    return true;
}

void TestServer::Impl::WorkRestingSpreads() {
    for (auto it = restingSpreads.begin(); it != restingSpreads.end();)
        it = FillSpreadIfPriced(it->second, true) ? restingSpreads.erase(it) : std::next(it);
}

bool TestServer::Impl::LeaveRestingSpread(int recordId) {
    for (auto it = restingSpreads.begin(); it != restingSpreads.end(); ++it)
        for (const SpreadLeg& l : it->second.Legs)
            if (l.RecordId == recordId) {
                // The other legs stay open until they are cancelled too; none of them fills alone.
                RestingSpread rest = std::move(it->second);
                restingSpreads.erase(it);
                for (const SpreadLeg& other : rest.Legs)
                    if (other.RecordId != recordId)
                        brokenSpreadLegs.insert(other.RecordId);
                return true;
            }
    return brokenSpreadLegs.erase(recordId) != 0;
}

} // namespace tvl::testserver
