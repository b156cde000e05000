// The global state's tables and counter, and the log file "Corvath.log" with its daily restart.
#include "FrontEnd/Corvath/FeedGlobal.h"

#include <cstdio>
#include <fstream>

#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "utility/convert/DateTimeText.h"
#include "utility/convert/WallClock.h"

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
    const std::string mapped = tvl::MapPath(path);
    {
        std::ifstream in(mapped, std::ios::binary);
        if (in) {
            // The first line ends with the date MM/DD/YY of the day the log was started.
            char first[512] = {};
            in.getline(first, sizeof first);
            std::string line(first);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::string date = line.size() >= 8 ? line.substr(line.size() - 8) : std::string();
            std::string started = FromDateDisplay(date).substr(0, 8);
            in.close();
            if (started != DateNow()) std::remove(mapped.c_str());
        }
    }
    m_Log.m_bPlainLines = true;
    m_LogOpen = m_Log.Init("Corvath", nullptr, path.c_str());
    if (!m_LogOpen) return false;
    WriteLog(ToDateDisplay(DateNow()));
    WriteLog(std::string(60, '-'));
    return true;
}

void CFeedGlobal::CloseLog() {
    m_LogOpen = false;
}

void CFeedGlobal::AddLogLine(const std::string& text) {
    if (m_CmdLine.Admin && m_LogListSink) m_LogListSink(text);
}

void CFeedGlobal::WriteLine(const std::string& line) {
    // A line is at most 511 characters, as the fixed log buffer of the format allows.
    std::string cut = line.size() > 511 ? line.substr(0, 511) : line;
    AddLogLine(cut);
    m_Log.Write(cut);
    m_Log.Flush();
}

static std::string LogTime() { return ToTimeDisplay(ToDateTimeString(CTime(WallClockNow()))); }

void CFeedGlobal::WriteLog(const std::string& text) {
    if (!m_LogOpen) return;
    WriteLine(Format("[%s] %s", LogTime().c_str(), text.c_str()));
}

void CFeedGlobal::LogDmMessage(corvath::RecordView r) {
    if (!m_LogOpen) return;
    int status = r.I32(corvath::dm::Status);
    if (status == 0 || status == 1 || status == 12 || status == 13) return;
    WriteLine(Format("[%s] DM_MESSAGE: [status=%d] %s %s", LogTime().c_str(), status,
                     r.Text(corvath::dm::Text1, 56).c_str(), r.Text(corvath::dm::Text2, 256).c_str()));
}

void CFeedGlobal::LogDmMessageEx(corvath::RecordView r) {
    if (!m_LogOpen) return;
    WriteLine(Format("[%s] DM_MESSAGE_EX: [status=%d] %s %s %d %d", LogTime().c_str(), r.I32(corvath::dm::Status),
                     r.Text(corvath::dm::Text1, 56).c_str(), r.Text(corvath::dm::Text2, 256).c_str(),
                     r.I32(corvath::dm::Number), r.I32(corvath::dm::Last)));
}
