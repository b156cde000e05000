// The scripted data service: connection queues, the script's answers to subscriptions and the
// record of calls that tests read.
#include "FrontEnd/Corvath/ScriptedDataService.h"

#include "FrontEnd/Corvath/Records.h"
#include "platform/core/Format.h"
#include "utility/convert/WallClock.h"

#include <algorithm>
#include <ctime>

namespace corvath {

CScriptedDataService::CScriptedDataService() = default;

int CScriptedDataService::Result(const char* name) const {
    auto it = results.find(name);
    return it == results.end() ? 0 : it->second;
}

void CScriptedDataService::Notify(std::int32_t handle) {
    auto it = conns_.find(handle);
    if (it != conns_.end() && it->second.notify) it->second.notify(it->second.windowMessage);
}

int CScriptedDataService::Initialise(const std::string& appName, int requiredBuild, int& build) {
    calls.push_back(Format("Initialise %s %d", appName.c_str(), requiredBuild));
    build = installedBuild;
    return initResult;
}

int CScriptedDataService::OpenConnection(const std::string&, const std::string& user, const std::string& password,
                                         int serviceBits, std::int32_t& handle, NotifyFn notify,
                                         unsigned windowMessage, std::uint32_t flags) {
    calls.push_back(Format("Open %s %d %u 0x%x", user.c_str(), serviceBits, windowMessage, flags));
    passwordsSeen.push_back(password);
    if (int r = Result("OpenConnection"); r != 0) return r;
    handle = nextHandle_++;
    Connection& c = conns_[handle];
    c.serviceBits = serviceBits;
    c.windowMessage = windowMessage;
    c.notify = std::move(notify);
    if (autoConnect) Push(handle, 0, 0, "");
    return 0;
}

int CScriptedDataService::CloseConnection(std::int32_t handle) {
    calls.push_back(Format("Close %d", handle));
    conns_.erase(handle);
    return 0;
}

int CScriptedDataService::GetMessageEx(std::int32_t handle, DataMessage& out, std::size_t capacity,
                                       std::size_t& needed, bool) {
    auto it = conns_.find(handle);
    if (it == conns_.end() || it->second.queue.empty()) return kQueueEmpty;
    DataMessage& front = it->second.queue.front();
    if (front.data.size() > capacity) {
        needed = front.data.size();
        return kBufferTooSmall;
    }
    out = std::move(front);
    it->second.queue.pop_front();
    return 0;
}

void CScriptedDataService::Push(std::int32_t handle, int kind, int status, const std::string& symbol, Bytes data) {
    auto it = conns_.find(handle);
    if (it == conns_.end()) return;
    it->second.queue.push_back(DataMessage{kind, status, symbol.substr(0, 254), std::move(data)});
    Notify(handle);
}

std::int32_t CScriptedDataService::HandleFor(int serviceBits) const {
    for (const auto& [h, c] : conns_)
        if (c.serviceBits == serviceBits) return h;
    return 0;
}

int CScriptedDataService::AddDMSymbol(std::int32_t handle, const std::string& symbol, int mode) {
    calls.push_back(Format("AddDMSymbol %d %s %d", handle, symbol.c_str(), mode));
    if (int r = Result("AddDMSymbol"); r != 0) return r;
    if (autoAnswer && mode == eADVISE && symbol.rfind("ROSCOMMAND_", 0) != 0) {
        auto q = quotes.find(symbol);
        // A made-up quote carries the previous close as a real one does, so that the day's change
        // is not the whole price.
        Bytes rec = q != quotes.end() ? q->second
                                      : Level1Builder(2).Last(100.25).LastSize(100).Bid(100.20, 5).Ask(100.30, 7)
                                            .High(101).Low(99.5).Open(99.75).Close(99.90).Volume(123456).Build();
        Push(handle, 23, 0, symbol, rec);
    }
    return 0;
}

int CScriptedDataService::DeleteDMSymbol(std::int32_t handle, const std::string& symbol) {
    calls.push_back(Format("DeleteDMSymbol %d %s", handle, symbol.c_str()));
    return Result("DeleteDMSymbol");
}

int CScriptedDataService::SubscribeDepthSymbol(std::int32_t handle, const std::string& symbol, std::int64_t key,
                                               int exchange, int bookType) {
    calls.push_back(Format("SubscribeDepthSymbol %d %s %lld %d %d", handle, symbol.c_str(),
                           static_cast<long long>(key), exchange, bookType));
    if (int r = Result("SubscribeDepthSymbol"); r != 0) return r;
    if (autoAnswer) {
        std::int32_t now = static_cast<std::int32_t>(WallClockNow());
        if (key == 3001) {
            Bytes m = BuildDepthHeader(symbol, 2, 1, key);
            AppendMakerQuote(m, "MMA", 10.0, 3, 10.05, 4, now, true, true);
            AppendMakerQuote(m, "MMB", 9.99, 1, 10.06, 2, now, true, true);
            Push(handle, 203, 0, symbol, m);
        } else {
            Bytes m = BuildDepthHeader(symbol, 2, exchange, key);
            AppendMakerEntry(m, "MMA", 10.0, 0, 300, now, 1);
            AppendMakerEntry(m, "MMB", 10.05, 1, 200, now, 1);
            Push(handle, 205, 0, symbol, m);
        }
    }
    return 0;
}

int CScriptedDataService::UnsubscribeDepthSymbol(std::int32_t handle, const std::string& symbol, std::int64_t key) {
    calls.push_back(Format("UnsubscribeDepthSymbol %d %s %lld", handle, symbol.c_str(), static_cast<long long>(key)));
    return Result("UnsubscribeDepthSymbol");
}

int CScriptedDataService::RequestTicDataMx(std::int32_t handle, const std::string& symbol, std::int64_t,
                                           const std::string& params, std::int64_t id) {
    calls.push_back(Format("RequestTicDataMx %d %s %s %lld", handle, symbol.c_str(), params.c_str(),
                           static_cast<long long>(id)));
    if (int r = Result("RequestTicDataMx"); r != 0) return r;
    if (autoAnswer) {
        Bytes recs;
        std::int32_t now = static_cast<std::int32_t>(WallClockNow());
        AppendTradeTick(recs, now, 100.25, 100, 'Q');
        AppendQuoteTick(recs, now, 100.2, 100.3, 5, 7, 'Q', 'P');
        Push(handle, 82, 0, symbol, BuildTickMessage(id, symbol, tick::kLastPart, 2, recs));
    }
    return 0;
}

int CScriptedDataService::RequestBarDataMx(std::int32_t handle, const std::string& symbol, std::int64_t start,
                                           std::int64_t, int minutes, const std::string& params, std::int64_t id) {
    calls.push_back(Format("RequestBarDataMx %d %s %d %s %lld", handle, symbol.c_str(), minutes, params.c_str(),
                           static_cast<long long>(id)));
    if (int r = Result("RequestBarDataMx"); r != 0) return r;
    if (autoAnswer) {
        Bytes recs;
        std::int32_t t = static_cast<std::int32_t>(start) + 9 * 3600 + 1800;
        for (int i = 0; i < 3; ++i) AppendBar(recs, t + i * 60 * std::max(minutes, 1), 100 + i, 101 + i, 99 + i, 100.5 + i, 1000);
        Push(handle, 83, 0, symbol, BuildTickMessage(id, symbol, tick::kLastPart, 3, recs));
    }
    return 0;
}

int CScriptedDataService::RequestHistBarData(std::int32_t handle, const std::string& symbol, int count, int endDate,
                                             int code, std::int64_t id) {
    calls.push_back(Format("RequestHistBarData %d %s %d %d %d %lld", handle, symbol.c_str(), count, endDate, code,
                           static_cast<long long>(id)));
    if (int r = Result("RequestHistBarData"); r != 0) return r;
    // A few made-up days before today, oldest first and marked as the last message; the bridge
    // adds today's bar from the symbol's next level 1 record.
    if (autoAnswer) {
        std::vector<HistoryBar> days;
        const std::time_t now = std::time(nullptr);
        const int n = std::clamp(count, 1, 5);
        for (int back = n; back >= 1; --back) {
            const std::time_t t = now - static_cast<std::time_t>(back) * 86400;
            std::tm local{};
            localtime_r(&t, &local);
            const int date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
            const double base = 99.0 + back * 0.25;
            days.push_back({date, base, base + 1.0, base - 1.0, base + 0.5, 100000.0});
        }
        Push(handle, kind::HistoryBars, 0, symbol, BuildHistoryMessage(id, symbol, true, days));
    }
    return 0;
}

int CScriptedDataService::RequestHeadlines(std::int32_t handle, int kind, const std::vector<std::uint8_t>& filter,
                                           int maxCount, std::int64_t id) {
    calls.push_back(Format("RequestHeadlines %d %d %s %d %lld", handle, kind, RecordView(filter).Text(0, 432).c_str(),
                           maxCount, static_cast<long long>(id)));
    if (int r = Result("RequestHeadlines"); r != 0) return r;
    // The script holds no stories: a request for stored headlines is done at once, with none, so
    // that the bridge answers the window that waits.
    if (autoAnswer && id != 0) {
        Bytes done(news::kHeadline, 0);
        PutI32(done, news::RequestId, id);
        Push(handle, kind::HeadlinesDone, 0, "", std::move(done));
    }
    return 0;
}

int CScriptedDataService::RequestStory(std::int32_t handle, std::int32_t high, std::int32_t low, std::int64_t id) {
    calls.push_back(Format("RequestStory %d %d %d %lld", handle, high, low, static_cast<long long>(id)));
    if (int r = Result("RequestStory"); r != 0) return r;
    // Ready at once, without a file: the bridge answers with an empty story.
    if (autoAnswer) {
        Bytes ready(news::StoryRequestId + 4, 0);
        PutI32(ready, news::StoryRequestId, id);
        Push(handle, kind::StoryReady, 0, "", std::move(ready));
    }
    return 0;
}

}  // namespace corvath
