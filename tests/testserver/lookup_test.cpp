// Symbol lookup: a search by the start of the symbol or by a part of the name, answered with the
// matching symbols and their names in symbol order; an empty search finds nothing.
#include <gtest/gtest.h>

#include <vector>

#include "msg/marketdata/symbol/SymMsgs.h"
#include "tests/testserver/ServerFixture.h"

using tvltest::ServerTest;
using tvltest::TestClient;

namespace {

using LookupTest = ServerTest;

TEST_F(LookupTest, SearchesBySymbolOrNameFindTheMatchingSymbols) {
    const struct {
        const char* text;
        char type;
        std::vector<std::string> want;
    } cases[] = {
        {"IB", 'S', {"IBM"}},
        {"i", 'S', {"IBM", "INTC"}},
        {"msft synth", 'C', {"MSFT"}},
        {"ZZZ", 'S', {}},
        {"", 'S', {}},
    };
    TestClient q;
    OpenQcs(q);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        CSymLookupRqstMsg rq;
        rq.Text = k.text;
        rq.Type = k.type;
        rq.SourceThreadId = 8;
        ASSERT_TRUE(q.Send(rq));
        auto reply = TestClient::As<CSymLookupRplyMsg>(q.ReceiveType(MsgTypes::SymLookupRplyMsg));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->DestThreadId, 8);
        EXPECT_EQ(reply->Text, k.text);
        std::vector<std::string> got;
        for (CSymItem* item = reply->GetFirstSymItem(); item != nullptr; item = reply->GetNextSymItem()) {
            got.push_back(item->Sym);
            EXPECT_FALSE(item->CompanyName.empty());
        }
        EXPECT_EQ(got, k.want);
    }
}

}  // namespace
