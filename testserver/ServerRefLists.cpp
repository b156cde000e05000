// The order server's reference lists: a few destinations per instrument class with the "*" record of
// each class (and a desk station's desk venue), the plain destination names, the risk limits of the user's futures accounts, and the
// optional log of every order received.
#include "testserver/ServerImpl.h"

#include "msg/dest/DestListMsgs.h"
#include "msg/dest/PropDestMsgs.h"
#include "msg/account/Risk.h"

namespace tvl::testserver {

namespace {

struct DestRow {
    const char* dest;
    char instrument;
    char type;
    const char* description;
    const char* currency;
};

// Invented venues; kind 'A' marks a strategy destination, "*" the defaults of its class.
constexpr DestRow kDests[] = {
    {"*", 'E', 0, "Equity defaults", ""},
    {"BLUE", 'E', 'M', "Blue equity book", "USD"},
    {"CEDAR", 'E', 'M', "Cedar equity book", "USD"},
    {"DUNE", 'E', 'E', "Dune exchange", "USD"},
    // the route of the listing exchange "N" that a station's settings name by default
    {"NYSE", 'E', 'E', "Listing exchange N", "USD"},
    {"TRAIL", 'E', 'A', "Trailing strategy", "USD"},
    // the brokers of the algo order window, each a strategy destination
    {"BAML", 'E', 'A', "BAML algorithms", "USD"},
    {"CITADEL", 'E', 'A', "CITADEL algorithms", "USD"},
    {"CLEARPOOL", 'E', 'A', "CLEARPOOL algorithms", "USD"},
    {"ITG", 'E', 'A', "ITG algorithms", "USD"},
    {"LIME", 'E', 'A', "LIME algorithms", "USD"},
    {"WEDBUSH", 'E', 'A', "WEDBUSH algorithms", "USD"},
    {"*", 'O', 0, "Option defaults", ""},
    {"OPAL", 'O', 'E', "Opal option floor", "USD"},
    {"ORCA", 'O', 'E', "Orca option book", "CAD"},
    {"*", 'F', 0, "Futures defaults", ""},
    {"FERN", 'F', 'E', "Fern futures", "USD"},
    {"FJORD", 'F', 'E', "Fjord futures", "USD"},
    // the brokers that answer short-sale locates
    {"*", 'B', 0, "Locate defaults", ""},
    {"LOCBRK", 'B', 'M', "Locate broker", "USD"},
};

} // namespace

bool IsAlgoBrokerDest(const std::string& dest)
{
    for (const DestRow& row : kDests)
        if (row.type == 'A' && dest == row.dest)
            return true;
    return false;
}

namespace {
constexpr const char* kBulletDests[] = {"BULLETA", "BULLETB"};

// The exchange type the workstation marks with execution instruction 6 on automation orders.
constexpr const char* kMarkedExchangeDest = "DUNE";
constexpr const char* kMarkedExchangeType = "ARCAEQ";
// The venue a station of the good-till region (region bit 0x8) also sees, and its real destination.
constexpr DestRow kRegionDest = {"SERRA", 'E', 'E', "Serra exchange", "BRL"};
constexpr const char* kRegionRealDest = "BVMF";
// The venue of a desk station's trading desk; its real destination marks it as a desk.
constexpr DestRow kDeskDest = {TestServer::Impl::kDeskVenue, 'E', 'M', "Harbor trading desk", "USD"};

} // namespace

bool TestServer::Impl::InGoodTillRegion(const Conn& c) const {
    const UserProfile* p = users.Profile(c.user);
    return p != nullptr && (p->RegionFlags & 0x8u) != 0;
}

bool TestServer::Impl::OnPropDestList(Conn& c, CBaseMsg& base) {
    CPropDestListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CPropDestListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Station = rq.Station;
    for (const DestRow& row : kDests) {
        auto item = std::make_unique<CPropDestItem>();
        item->Dest = row.dest;
        item->Instrument = row.instrument;
        item->Type = row.type;
        item->Description = row.description;
        item->RealDest = row.dest;
        item->Currency = row.currency;
        if (std::string(row.dest) == kMarkedExchangeDest)
            item->DestType = kMarkedExchangeType;
        reply.PropDestList.Add(std::move(item));
    }
    AddStrategyDests(reply);
    if (InGoodTillRegion(c)) {
        auto item = std::make_unique<CPropDestItem>();
        item->Dest = kRegionDest.dest;
        item->Instrument = kRegionDest.instrument;
        item->Type = kRegionDest.type;
        item->Description = kRegionDest.description;
        item->RealDest = kRegionRealDest;
        item->Currency = kRegionDest.currency;
        reply.PropDestList.Add(std::move(item));
    }
    // The desk works equity and option orders alike.
    if (const UserProfile* p = users.Profile(c.user); p != nullptr && p->Desk)
        for (char instrument : {kDeskDest.instrument, 'O'}) {
            auto item = std::make_unique<CPropDestItem>();
            item->Dest = kDeskDest.dest;
            item->Instrument = instrument;
            item->Type = kDeskDest.type;
            item->Description = kDeskDest.description;
            item->RealDest = "DESK";
            item->Currency = kDeskDest.currency;
            reply.PropDestList.Add(std::move(item));
        }
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnDestList(Conn& c, CBaseMsg& base) {
    CDestListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CDestListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    reply.Station = rq.Station;
    for (const DestRow& row : kDests)
        if (std::string(row.dest) != "*" && row.type != 'A')
            reply.AddDest(row.dest);
    if (InGoodTillRegion(c))
        reply.AddDest(kRegionDest.dest);
    for (const char* b : kBulletDests)
        reply.BulletDestList.push_back(b);
    Send(c, reply);
    return true;
}

bool TestServer::Impl::OnRiskList(Conn& c, CBaseMsg& base) {
    CRiskListRqstMsg rq(&base);
    if (!rq.TvlDecode(nullptr))
        return false;
    CRiskListRplyMsg reply;
    reply.GetDestFromSource(&rq);
    reply.Object = rq.Object;
    // Every futures product of each futures account, within generous limits.
    if (const UserProfile* p = users.Profile(c.user))
        for (const AccountProfile& a : p->Accounts) {
            // An equity account may hold one order's value to a tenth of its buying power.
            if (a.ValueLimited && a.Type != 'F') {
                auto item = std::make_unique<CRiskItem>();
                item->Acct = a.Name;
                item->Product = "*";
                item->Type = 'E';
                item->QtyLmt = item->PosLmt = item->OpenOrderLmt = -1;
                item->PositionCostLmt = -1;
                item->DollarLmt = (a.BuyingPower > 0 ? a.BuyingPower : 1000000.0) / 10;
                reply.RiskList.Add(std::move(item));
            }
            if (a.Type != 'F')
                continue;
            auto item = std::make_unique<CRiskItem>();
            item->Acct = a.Name;
            item->Product = "*";
            item->Type = 'F';
            item->QtyLmt = 500;
            item->PosLmt = 2000;
            item->OpenOrderLmt = 100;
            reply.RiskList.Add(std::move(item));
        }
    Send(c, reply);
    return true;
}

void TestServer::Impl::LogOrder(COrderMsg& order) {
    if (options.orderLog.empty())
        return;
    std::string text;
    if (!order.TvlEncode(text))
        return;
    if (FILE* f = std::fopen(options.orderLog.c_str(), "a")) {
        std::fprintf(f, "%s\n", text.c_str());
        std::fclose(f);
    }
}

} // namespace tvl::testserver
