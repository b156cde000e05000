// A bridge engine on the scripted service with a recording link: messages from Zari go in as
// frames, and every frame sent to Zari is kept and can be decoded; log lines are kept too.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Brindlow/BridgeEngine.h"
#include "FrontEnd/Brindlow/ScriptedInfoLink.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "tests/support/FakeZari.h"

namespace brindlowtest {

using brindlow::infolink::CInfoValue;
using brindlow::infolink::FieldMap;

using tvl::test::Decode;

// The hooks set in the constructor capture this, so a Bridge has to stay where it was built. Tests
// drive it through FromZari and the service's Raise calls, then read frames and lines.
struct Bridge {
    brindlow::CBridgeContext ctx;
    brindlow::CTvCmdLineInfo cmd;
    brindlow::infolink::CScriptedInfoLink service;
    std::unique_ptr<brindlow::CBridgeEngine> engine;
    std::vector<std::string> frames;
    std::vector<std::string> lines;
    bool exited = false;

    Bridge() {
        ctx.log.Open(::testing::TempDir() + "brindlow_handlers.log");
        // Keeps only what follows the first "] ", so tests can compare log lines without the
        // prefix.
        ctx.log.ListSink = [this](const std::string& l) { lines.push_back(l.substr(l.find("] ") + 2)); };
        ctx.SendBytes = [this](const char* b, int n, bool) {
            frames.emplace_back(b, static_cast<std::size_t>(n));
            return true;
        };
        service.autoConnect = false;
        engine = std::make_unique<brindlow::CBridgeEngine>(ctx, cmd);
        engine->PostExit = [this] { exited = true; };
        engine->ConnectSunGard(&service);
        // Drops what connecting logged, so a test can expect an empty or an exact list of lines.
        lines.clear();
    }

    // Hands one message to the engine as the link would: decoded from its frame.
    void FromZari(CBaseMsg& m) {
        // A failed ASSERT in here leaves only this helper; the calling test runs on with the
        // failure recorded.
        std::string text;
        ASSERT_TRUE(m.TvlEncode(text));
        if (text[0] == ' ') {
            ASSERT_TRUE(m.TvlFinalEncode(text));
        }
        auto b = std::make_unique<CBaseMsg>();
        ASSERT_TRUE(BaseMsgFromFrame(text, *b));
        // The fixture gives up ownership of the decoded message with this call.
        engine->OnBaseMessage(b.release());
    }

    // With start false both flags are off and the request is a stop. The requester travels as
    // thread id and request id, which the reply brings back as DestThreadId and RqstId.
    void Request(const std::vector<std::string>& symbols, int level, bool start = true, int requester = 0) {
        CQuoteRqstMsg rq;
        rq.Level = level;
        rq.Registering = start;
        rq.SnapQuote = start;
        rq.SourceThreadId = requester;
        rq.RqstId = requester;
        for (const auto& s : symbols) rq.AddSym(s, "");
        FromZari(rq);
    }

    // These decoders give null for an index past the last frame, so check the count or the pointer
    // before using the result.
    std::unique_ptr<CQuoteRplyMsg> Reply(std::size_t i) { return i < frames.size() ? Decode<CQuoteRplyMsg>(frames[i]) : nullptr; }
    std::unique_ptr<CQuoteMsg> Update(std::size_t i) { return i < frames.size() ? Decode<CQuoteMsg>(frames[i]) : nullptr; }
    std::unique_ptr<CChartRplyMsg> Chart(std::size_t i) { return i < frames.size() ? Decode<CChartRplyMsg>(frames[i]) : nullptr; }

    // Counts calls that begin with the prefix, so "IFactory" covers every factory call, whatever
    // its name.
    int CallCount(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : service.calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }
};

}  // namespace brindlowtest
