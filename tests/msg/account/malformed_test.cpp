// Malformed frames of the account family: empty values, over-long values, over-long tags and text
// that ends inside a field make the decoders fail, keeping what was read before.
#include <gtest/gtest.h>

#include "msg/account/AcctMsgs.h"
#include "msg/account/Comm.h"
#include "msg/account/Position.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

TEST(Malformed, PositionMessageFieldRules) {
    struct Case {
        std::string body;
        bool ok;
    } cases[] = {
        {"54=A1~29=~", false},
        {"54=A1~29=" + std::string(1024, 'S') + "~", true},
        {"54=A1~29=" + std::string(1025, 'S') + "~", false},
        {"54=A1~1000029=X~", false},
        {"54=A1~000029=X~", true},
        {"54=A1~2a=X~", false},
        {"54=A1~29=IBM", false},
        {"54=A1~=X~", false},
    };
    for (const auto& c : cases) {
        bool ok = !c.ok;
        auto got = tvltest::DecodeFrame<CPositionMsg>(tvltest::TextFrame(35, "12=1~" + c.body), &ok);
        EXPECT_EQ(ok, c.ok) << c.body.substr(0, 40);
        EXPECT_EQ(got->Acct, "A1");
    }
}

TEST(Malformed, ItemsReportMinusOne) {
    CPositionItem p;
    EXPECT_EQ(p.TvlDecode("29=IBM~152=~"), -1);
    EXPECT_EQ(p.TvlDecode(nullptr), -1);
    CAcctItem a;
    EXPECT_EQ(a.TvlDecode(("32=" + std::string(1025, 'd') + "~").c_str()), -1);
    CCommItem c;
    EXPECT_EQ(c.TvlDecode("339=X~1234567=1~"), -1);
}

TEST(Malformed, CompressedBodyThatDoesNotInflate) {
    std::string frame = "1=000000~2=0049~267=0000000010~266=1~690=1~12=1~not deflate";
    std::string len = std::to_string(frame.size() - 16);
    frame.replace(8 - len.size(), len.size(), len);
    bool ok = true;
    auto got = tvltest::DecodeFrame<CAcctRplyMsg>(frame, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(got->GetAcctCount(), 0);
}

TEST(EncodeRefusals, ValuesThatCannotTravel) {
    CPositionMsg m;
    m.Acct = "A~1";
    std::string out = "unchanged";
    EXPECT_FALSE(m.TvlEncode(out));
    EXPECT_EQ(out, "unchanged");
}

} // namespace
