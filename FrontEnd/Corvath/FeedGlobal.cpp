// The global state's tables and counter, and the log file "Corvath.log" on the satellites' day log.
#include "FrontEnd/Corvath/FeedGlobal.h"

#include "platform/core/Format.h"

CFeedGlobal::CFeedGlobal() : m_SuffixTable(corvath::DefaultSuffixTable()) {
    m_L1Requests.reserve(1201);
    m_L2Requests.reserve(1201);
    m_BookRequests.reserve(1201);
    m_ChainReplies.reserve(331);
    m_TickReplies.reserve(331);
    m_ChartReplies.reserve(331);
    m_TodayBarWaits.reserve(331);
    m_HeadlineReplies.reserve(331);
    m_StoryReplies.reserve(31);
    m_SymbolCache.reserve(10007);
}

CFeedGlobal::~CFeedGlobal() {
    // Requests, replies and book records go with their maps; the log closes last.
    m_L1Requests.clear();
    m_L2Requests.clear();
    m_BookRequests.clear();
    m_ChainReplies.clear();
    m_TickReplies.clear();
    m_ChartReplies.clear();
    m_TodayBarWaits.clear();
    m_HeadlineReplies.clear();
    m_StoryReplies.clear();
    m_PriceLevels.clear();
    m_BookRecords.clear();
    CloseLog();
}

int CFeedGlobal::NextRequestId() {
    ++m_RequestCounter;
    if (m_RequestCounter > 999999 || m_RequestCounter < 1) m_RequestCounter = 1;
    return m_RequestCounter;
}

bool CFeedGlobal::ToBaseSymbol(const std::string& esignal, std::string& out) const {
    auto it = m_SymbolCache.find(esignal);
    if (it != m_SymbolCache.end()) {
        out = it->second;
        return true;
    }
    out = esignal;
    corvath::ToBaseSymbolForm(out);
    return false;
}

bool CFeedGlobal::OpenLog(const std::string& path) {
    m_Log.ListSink = [this](const std::string& line) { AddLogLine(line); };
    return m_Log.Open(path);
}

void CFeedGlobal::CloseLog() { m_Log.Close(); }

void CFeedGlobal::AddLogLine(const std::string& text) {
    if (m_CmdLine.Admin && m_LogListSink) m_LogListSink(text);
}

void CFeedGlobal::WriteLog(const std::string& text) { m_Log.Write(text); }

void CFeedGlobal::LogDmMessage(corvath::RecordView r) {
    if (!LogOpen()) return;
    int status = r.I32(corvath::dm::Status);
    if (status == 0 || status == 1 || status == 12 || status == 13) return;
    m_Log.Write(Format("DM_MESSAGE: [status=%d] %s %s", status, r.Text(corvath::dm::Text1, 56).c_str(),
                       r.Text(corvath::dm::Text2, 256).c_str()));
}

void CFeedGlobal::LogDmMessageEx(corvath::RecordView r) {
    if (!LogOpen()) return;
    m_Log.Write(Format("DM_MESSAGE_EX: [status=%d] %s %s %d %d", r.I32(corvath::dm::Status),
                       r.Text(corvath::dm::Text1, 56).c_str(), r.Text(corvath::dm::Text2, 256).c_str(),
                       r.I32(corvath::dm::Number), r.I32(corvath::dm::Last)));
}
