// The leveraged funds the order server lists after every login (type 174), with the margin
// percent and multiplier of each, and the few symbols the market-status lists mark as restricted.
#include "testserver/ServerImpl.h"

#include <algorithm>

#include "msg/marketdata/symbol/SymMsgs.h"

namespace tvl::testserver {

namespace {

struct Fund {
    const char* sym;
    double multi;    // leverage of the fund's own margin
    int pct;         // a fixed margin percent instead, when 1 or more
    double multiPm;  // the same under portfolio margin
    int pctPm;
};

// Three-times funds at their multiplier; one fund at a fixed percent.
constexpr Fund kFunds[] = {
    {"SPXL", 3.0, 0, 2.0, 0},
    {"SQQQ", 3.0, 0, 2.0, 0},
    {"TQQQ", 3.0, 0, 2.0, 0},
    {"UPRO", 0.0, 90, 0.0, 60},
};


} // namespace

void TestServer::Impl::SendLeveragedEtfs(Conn& c) {
    CSymInfoRplyMsg etfs;
    etfs.MsgType = static_cast<int>(MsgTypes::LeveragedEtfMsg);
    for (const Fund& f : kFunds) {
        auto* item = new CSymItem;
        item->Sym = f.sym;
        item->Category = "L";
        item->MarginMulti = f.multi;
        item->MarginPct = f.pct;
        item->MarginMultiPm = f.multiPm;
        item->MarginPctPm = f.pctPm;
        etfs.AddSymItem(item);
    }
    Send(c, etfs);
}

const std::vector<std::string>& TestServer::Impl::RestrictedSymbols() {
    static const std::vector<std::string> restricted{"SQQQ", "GME"};
    return restricted;
}

int TestServer::Impl::ShortRestrictionOf(const std::string& sym) {
    const auto& r = RestrictedSymbols();
    return std::find(r.begin(), r.end(), sym) != r.end() ? 2 : 1;
}

} // namespace tvl::testserver
