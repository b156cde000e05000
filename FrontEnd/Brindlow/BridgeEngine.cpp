// The bridge's spine: login to the service, the reaction to its status, the link to Zari made once
// the service is up, the requests routed by symbol, and the orderly shutdown.
#include "FrontEnd/Brindlow/BridgeEngine.h"

#include <memory>

#include "FrontEnd/Brindlow/SymbolMap.h"
#include "msg/control/GeneralMsg.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Format.h"

namespace brindlow {
namespace {

// Markets whose book the service publishes as a level-2 quote record.
bool BookAsQuoteRecord(const std::string& code) {
    static const char* const kCodes[] = {"BB", "FP", "HK", "JP", "LI", "MC", "NA", "OM", "PL", "SH", "SZ"};
    for (const char* c : kCodes)
        if (code == c) return true;
    return false;
}

std::string BeforeAt(const std::string& s) { return s.substr(0, s.find('@')); }

}  // namespace

CBridgeEngine::CBridgeEngine(CBridgeContext& ctx, CTvCmdLineInfo& cmdLine)
    : ctx_(ctx), cmd_(cmdLine), quote_(ctx), chart_(ctx), book_(ctx) {}

CBridgeEngine::~CBridgeEngine() { Shutdown(); }

void CBridgeEngine::ShowIcon(int icon) {
    icon_ = icon;
    if (SetStatusIcon) SetStatusIcon(icon);
}

void CBridgeEngine::ConnectSunGard(infolink::IInfoLink* root) {
    ctx_.root = root;
    if (!root) {
        if (ShowMessage) ShowMessage("InfoLink Atl is not registered", "Error", false);
        return;
    }
    Guarded(ctx_, [&] {
        auto conn = root->Connection();
        if (!conn) throw infolink::CInfoLinkError("IInfoLink", "Connection");
        cookie_ = conn->Advise(this);
        // The password itself never reaches the log.
        ctx_.Log(Format("Opening SunGard connection(%s:%d,%s,%s,%s)", cmd_.SunGardIp.c_str(), cmd_.SunGardPort,
                        cmd_.Username.c_str(), cmd_.UserGroup.c_str(), "********"));
        conn->Connect(cmd_.SunGardIp, cmd_.SunGardPort, cmd_.Username, cmd_.UserGroup, cmd_.m_strPassword);
        ShowIcon(kIconConnecting);
    });
}

void CBridgeEngine::OnConnectionStatus(long code, const std::string& text) {
    ctx_.Log("Connection.OnStatus: " + text);
    if (code == 26 || code == 501 || code == 503) {
        ShowIcon(kIconDown);
        return;
    }
    if (code != 502) return;
    ShowIcon(kIconUp);
    // A link that is up stays: replacing it made Zari start a second bridge.
    if (HasLink && HasLink()) return;
    const std::string& host = cmd_.m_strServerIP;
    const int port = cmd_.m_nServerPort;
    ctx_.Log(Format("Connecting to Qor(%s:%d)", host.c_str(), port));
    if (ConnectToZari && ConnectToZari(host, port)) {
        ctx_.Log(Format("Connected to Qor(%s:%d)", host.c_str(), port));
        return;
    }
    if (ShowMessage)
        ShowMessage(Format("Data socket cannot connect to Zari:\nIp=%s, Port=%d", host.c_str(), port), "Brindlow", true);
}

void CBridgeEngine::OnBaseMessage(CBaseMsg* msg) {
    std::unique_ptr<CBaseMsg> own(msg);
    if (!msg) return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::IdentifyMsg:
        if (LinkIdentified) LinkIdentified();
        break;
    case MsgTypes::QuoteRqstMsg: OnQuoteRequest(msg); break;
    case MsgTypes::GeneralMsg: {
        CGeneralMsg gm(msg);
        if (gm.TvlDecode(nullptr) && (gm.Action == 1 || gm.Action == 8) && PostExit) PostExit();
        break;
    }
    case MsgTypes::ChartRqstMsg: OnChartRequest(msg); break;
    default: break;
    }
}

void CBridgeEngine::OnQuoteRequest(CBaseMsg* msg) {
    CQuoteRqstMsg rq(msg);
    if (!rq.TvlDecode(nullptr)) return;
    const bool start = rq.Registering || rq.SnapQuote;
    for (const std::string& orig : rq.SymList) {
        std::string s = orig;
        for (char& c : s)
            if (c == '@') c = '.';
        std::string root, exchange;
        if (SplitSymbol(s, root, exchange)) {
            s = AddExchange(root, exchange.empty() ? 0 : exchange[0]);
            if (exchange != "*" && !(exchange[0] >= 'A' && exchange[0] <= 'Z')) s = BeforeAt(orig);
        } else {
            s = BeforeAt(orig);
        }
        const std::string base = s;
        if (HasMarketSuffix(root)) ConvertSuffix(s);
        if (rq.Level == 1) {
            quote_.Monitor(s, start, rq, base);
            continue;
        }
        s += "2";
        if (BookAsQuoteRecord(MarketCode(base))) quote_.Monitor(s, start, rq, base);
        else book_.Monitor(s, start, rq, base);
    }
}

void CBridgeEngine::OnChartRequest(CBaseMsg* msg) {
    CChartRqstMsg rq(msg);
    if (!rq.TvlDecode(nullptr)) return;
    std::string s = BeforeAt(rq.Sym);
    const std::string base = s;
    if (HasMarketSuffix(s)) ConvertSuffix(s);
    chart_.Snapshot(s, rq, base);
}

void CBridgeEngine::Shutdown() {
    if (ctx_.root) {
        Guarded(ctx_, [&] {
            if (auto conn = ctx_.root->Connection()) {
                conn->Unadvise(cookie_);
                conn->Disconnect();
            }
        });
        cookie_ = 0;
    }
    book_.DeletePendingRequests();
    book_.CloseAllBooks();
    chart_.CloseAllCharts();
    quote_.CloseAll();
    ctx_.root = nullptr;
}

}  // namespace brindlow
