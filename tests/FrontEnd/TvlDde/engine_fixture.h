// The engine tests' fixture: a DDE engine whose host records what it posts, subscribes and
// requests, with conversations opened as the service would open them.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/TvlDde/DdeEngine.h"

// Lets a test call the engine directly and check what it calls back. The host callbacks only
// append to vectors or bump counters. Posted messages are not delivered, so a test hands them to
// OnMessage itself.
struct EngineFixture : ::testing::Test {
    EngineFixture() {
        tvldde::EngineHost h;
        h.PostAdvise = [this](const std::string& t, const std::string& i) {
            posts.push_back(t + "|" + i);
            return true;
        };
        h.SubscribeQuote = [this](const std::string& s, bool r) { subs.push_back((r ? "+" : "-") + s); };
        h.RequestQuotes = [this](std::vector<std::string>& s) {
            quoteRqsts.push_back(s);
            // The list comes by reference and is emptied once copied, so the caller sees its
            // symbols as taken.
            s.clear();
        };
        h.RequestMdxLists = [this](std::vector<std::string>& s) {
            mdxRqsts.push_back(s);
            s.clear();
        };
        h.RequestPositions = [this] { ++positionRqsts; };
        h.PostMessage = [this](int m) { messages.push_back(m); };
        h.PumpEvents = [this] {
            ++pumps;
            // A test sets onPump to bring in a reply or disconnect while a record request waits.
            if (onPump) onPump();
        };
        h.Log = [this](const std::string& line) { logs.push_back(line); };
        engine = std::make_unique<tvldde::CDdeEngine>(h);
    }
    tvl::dde::Conv Open(const std::string& topic) {
        const tvl::dde::Conv c = next++;
        // A refused topic still uses up a number, and the conversation returned is never
        // confirmed.
        if (engine->OnConnect(topic)) engine->OnConnectConfirm(c, topic);
        return c;
    }
    // The value a link shows in text form now.
    std::string Text(tvl::dde::Conv c, const std::string& topic, const std::string& item) {
        auto v = engine->OnAdviseRequest(c, topic, item, tvl::dde::kCfText);
        // The marker tells a missing value from an empty one.
        return v ? *v : "<none>";
    }
    int PostsOf(const std::string& topicItem) const {
        int n = 0;
        // Whole strings are compared, so "Q|IBM,1" does not count "Q|IBM,14".
        for (const auto& p : posts) n += p == topicItem;
        return n;
    }
    std::unique_ptr<tvldde::CDdeEngine> engine;
    std::vector<std::string> posts, subs, logs;
    std::vector<std::vector<std::string>> quoteRqsts, mdxRqsts;
    int positionRqsts = 0, pumps = 0;
    std::vector<int> messages;
    std::function<void()> onPump;
    tvl::dde::Conv next = 1;
};
