// Opening and closing the six service connections, and the message pump that drains each
// connection's queue and hands every message on by its kind.
#include <algorithm>

#include "FrontEnd/Corvath/FeedEngine.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageBox.h"

namespace corvath {
namespace {

struct ConnInfo {
    const char* name;
    int serviceBits;
    std::uint32_t flags;
};
constexpr ConnInfo kConn[kConnCount] = {
    {"L1", 1, 0x81000000u}, {"L2", 16, 32}, {"Tick", 2, 0}, {"InterTick", 32, 0}, {"History", 4, 0}, {"News", 8, 0}};

// The service's host pattern: a setting of this implementation, fixed here.
constexpr const char* kHostPattern = "*";

}  // namespace

CFeedEngine::CFeedEngine(CFeedGlobal& global, CDataService& api) : g_(global), api_(api) {}

bool CFeedEngine::Send(CBaseMsg& m) { return SendToZari && SendToZari(m); }

void CFeedEngine::SetLight(Conn c, Light l) {
    if (SetStatusLight) SetStatusLight(c, l);
}

void CFeedEngine::InitialiseApi() {
    // The application's name as the service expects it: a grave accent and "Sample".
    int installed = 0;
    int r = api_.Initialise("`Sample", kRequiredBuild, installed);
    if (r != 0) {
        if (ShowMessage) ShowMessage("Unable to initialize DBCAPI!", MB_OK);
    } else if (installed < kRequiredBuild) {
        if (ShowMessage)
            ShowMessage(Format("This application requires DBCAPI.DLL build %d or greate.\n", kRequiredBuild), MB_OK);
    }
}

void CFeedEngine::OpenEsignalConnections() {
    g_.OpenLog(g_.m_LogPath);
    g_.WriteLog(Format("Opening data service connections for user %s", g_.m_CmdLine.Username.c_str()));
    for (Conn c : {L2, Tick, InterTick, History, News}) OpenConnection(c);
}

void CFeedEngine::OpenConnection(Conn c) {
    std::int32_t h = 0;
    const std::string password = g_.m_CmdLine.m_strPassword;
    int r = api_.OpenConnection(kHostPattern, g_.m_CmdLine.Username, password, kConn[c].serviceBits, h, Notify,
                                kConnMessage[c], kConn[c].flags);
    if (r != 0) {
        g_.WriteLog(Format("ERROR: %s DbcOpenConnection failed(%d)!", kConn[c].name, r));
        h = 0;
    }
    handles_[c] = h;
}

void CFeedEngine::OpenL1Connection() {
    if (handles_[L1] != 0) return;
    OpenConnection(L1);
}

void CFeedEngine::CloseConnections() {
    for (int c = L1; c < kConnCount; ++c) {
        if (handles_[c] != 0) {
            api_.CloseConnection(handles_[c]);
            handles_[c] = 0;
        }
    }
}

void CFeedEngine::OnConnectionMessage(unsigned wm) {
    for (int c = L1; c < kConnCount; ++c)
        if (kConnMessage[c] == wm) Drain(static_cast<Conn>(c));
}

void CFeedEngine::Drain(Conn c) {
    std::size_t capacity = 32768;
    const bool tickForm = c == Tick || c == InterTick;
    for (;;) {
        DataMessage m;
        std::size_t needed = 0;
        int r = api_.GetMessageEx(handles_[c], m, capacity, needed, tickForm);
        if (r == 0) {
            HandleMessage(c, m);
            continue;
        }
        if (r == kQueueEmpty) return;
        if (r == kBufferTooSmall && needed > capacity) {
            capacity = needed;
            continue;
        }
        g_.WriteLog(Format("ERROR: %s DbcGetMessageEx ....... [iRet=%d]", kConn[c].name, r));
        return;
    }
}

void CFeedEngine::HandleMessage(Conn c, DataMessage& m) {
    const char* name = kConn[c].name;
    RecordView data(m.data);
    switch (m.kind) {
    case kind::Connect:
        if (m.status == 0) {
            g_.WriteLog(Format("Connection to %s server established ....... [status=%d]", name, m.status));
            SetLight(c, Light::Green);
        } else {
            g_.WriteLog(Format("ERROR: %s NOTIFY_CONNECT ....... [iStatus=%d]", name, m.status));
            SetLight(c, Light::Red);
        }
        if (c == L1) {
            if (m.status == 0) {
                std::string cmd = Format("%d,%d,%s,%d,%d", 101, 59, "ROSCOMMAND_DEFAULT", 60, 36886);
                int r = api_.AddDMSymbol(handles_[L1], cmd, eREQUEST);
                if (r != 0) g_.WriteLog(Format("ERROR: DbcAddDMSymbol (eREQUEST) failed(%d)", r));
            }
            for (const char* s : {"ROSCOMMAND_TP", "ROSCOMMAND_NP", "ROSCOMMAND_HP", "ROSCOMMAND_OP"})
                api_.AddDMSymbol(handles_[L1], s, eADVISE);
            if (ConnectToZari) ConnectToZari();
        } else if (++counter_ == 5) {
            OpenL1Connection();
        }
        return;
    case kind::Lost:
        g_.WriteLog(Format("ERROR: Connection to %s server lost ....... [status=%d]", name, m.status));
        SetLight(c, Light::Red);
        return;
    case kind::Yellow:
        SetLight(c, Light::Yellow);
        return;
    default:
        break;
    }
    if (c != L1) {
        const char* tag = nullptr;
        switch (m.kind) {
        case kind::Level1: tag = "IL"; break;
        case kind::FieldList: tag = "LRT"; break;
        case kind::DmMessage: tag = "DM_MESSAGE"; break;
        case kind::DmMessageEx: tag = "DM_MESSAGE_EX"; break;
        default: break;
        }
        if (tag) {
            g_.WriteLog(Format("%s-%s", name, tag));
            return;
        }
    }
    switch (c) {
    case L1:
        switch (m.kind) {
        case kind::Level1: OnLevel1Record(0, nullptr, m.symbol, data, nullptr); return;
        case kind::FieldList: ReadLevel1FieldList(data); return;
        case kind::DmMessage:
            // A notice too short for its fields is skipped.
            if (data.size() < dm::kMinSize) return;
            g_.LogDmMessage(data);
            if (int st = data.I32(dm::Status); st == 4 || st == 10) SendChainReply(data);
            return;
        case kind::DmMessageEx:
            if (data.size() >= dm::kMinExSize) g_.LogDmMessageEx(data);
            return;
        default: break;
        }
        break;
    case L2:
        switch (m.kind) {
        case kind::Depth200: case kind::Depth204: case kind::Depth206: return;
        case kind::Orders: case kind::PriceLevels: case kind::MakerQuotes: case kind::Makers:
            OnDepth(m.kind, data);
            return;
        default: break;
        }
        break;
    case Tick:
    case InterTick:
        switch (m.kind) {
        case kind::Tick6: case kind::Tick7: case kind::Tick76: return;
        // The records follow the 348-byte header; the bridge reads them there.
        case kind::TickData: OnTickData(data); return;
        case kind::BarData: OnBarData(data); return;
        default: break;
        }
        break;
    case History:
        switch (m.kind) {
        case kind::Hist38: case kind::Hist69: return;
        case kind::HistoryBars: OnHistoryBars(data); return;
        default: break;
        }
        g_.WriteLog(Format("ERROR: Unknown message type %d on the History connection", m.kind));
        return;
    case News:
        switch (m.kind) {
        case kind::Entitlements: g_.WriteLog("News-ENTITLEMENTS"); return;
        case kind::StoryReady: OnStoryReady(data); return;
        case kind::Headlines: OnHeadlines(data, data.size() / news::kHeadline); return;
        case kind::Headline32: case kind::Headline33: return;
        case kind::HeadlinesDone: SendHeadlineReply(data.I32(news::RequestId)); return;
        default: break;
        }
        break;
    default:
        break;
    }
    g_.WriteLog(Format("ERROR: Unknown %s message type %d", name, m.kind));
}

}  // namespace corvath
