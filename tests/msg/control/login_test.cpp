// The login, login status, logout and ping messages: golden frames, default Objects, the read
// rules, 32-bit entitlement words, the unbracketed status rows and the wiping of a login frame.
#include <gtest/gtest.h>

#include "msg/control/LoginMsg.h"
#include "msg/control/LoginStatusMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/PingMsg.h"
#include "msg/control/WipeText.h"
#include "tests/msg/support/FrameText.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using tvltest::BodyOf;

TEST(LoginMsg, RoundTripsEveryField) {
    tvltest::ExpectMessageRoundTrip<CLoginMsg>();
    tvltest::ExpectItemRoundTrip<CLoginServerItem>();
}

TEST(LoginMsg, EmptyObjectBecomesTheStationKey) {
    CLoginMsg m;
    m.Pid = "T01";
    m.Password = "pw";
    // Field 1 counts the bytes that follow the type field 2. Here they are 8 for 3=T01-S~, 6 for
    // 690=1~, 5 for 12=1~, 7 for 13=T01~ and 6 for 14=pw~, which makes 32.
    EXPECT_EQ(tvltest::Encode(m), "1=000032~2=0002~3=T01-S~690=1~12=1~13=T01~14=pw~");
    EXPECT_EQ(m.Object, "T01-S");
    // An Object set by the caller wins: the station key is made up only when the field is empty.
    CLoginMsg kept;
    kept.Object = "X";
    kept.Pid = "T01";
    tvltest::Encode(kept);
    EXPECT_EQ(kept.Object, "X");
}

TEST(LoginMsg, FlagsAndEntitlementWords) {
    CLoginMsg m;
    m.Object = "O";
    m.AllowAcctMaint = true;
    m.Chart = true;
    // Both values lie above 2147483647, the largest signed 32-bit number, so a signed conversion
    // on either the writing or the reading side would show up here.
    m.QuoteEntitlement0 = 4294967295u;
    m.QuoteEntitlement3 = 2147483648u;
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(BodyOf(frame), "240=1~211=1~261=4294967295~264=2147483648~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CLoginMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->QuoteEntitlement0, 0xFFFFFFFFu);
    EXPECT_EQ(got->QuoteEntitlement3, 0x80000000u);
    EXPECT_TRUE(got->AllowAcctMaint);

    // Presence flags read true whatever the value; AllowAcctMaint only for exactly "1".
    got = tvltest::DecodeFrame<CLoginMsg>(tvltest::TextFrame(2, "12=1~240=0~298=0~246=x~404=0~211=Y~241=QX~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->Chart);
    EXPECT_TRUE(got->SuperUser);
    EXPECT_TRUE(got->IniDataXch);
    EXPECT_TRUE(got->ReplaceLogin);
    EXPECT_FALSE(got->AllowAcctMaint);
    // The value sent was QX; a single-character field keeps the first character and ignores the
    // rest.
    EXPECT_EQ(got->QuoteProvider, 'Q');
}

TEST(LoginMsg, ServerItemsAndTheirFailure) {
    CLoginMsg m;
    m.Object = "O";
    auto* item = new CLoginServerItem;
    item->Station = "T01";
    item->Ip = "10.0.0.1";
    item->Port = 9000;
    item->RecordId = 7;
    m.ServerList.Add(item);
    std::string frame = tvltest::Encode(m);
    // Unlike the login status rows, server items are bracketed, by 25=39~ and 26=39~.
    EXPECT_EQ(BodyOf(frame), "25=39~34=T01~612=10.0.0.1~613=9000~70=7~26=39~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CLoginMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->ServerList.GetCount(), 1);
    EXPECT_EQ(got->ServerList.At(0)->Port, 9000);
    EXPECT_EQ(got->ServerList.At(0)->RecordId, 7);
    // A malformed field inside an item: false at once, the item dropped, later fields unread.
    got = tvltest::DecodeFrame<CLoginMsg>(tvltest::TextFrame(2, "12=1~13=A~25=39~34=~26=39~268=5~"), &ok);
    EXPECT_FALSE(ok);
    // Pid stood before the broken item and keeps its value, while 268=5~ stood after it and
    // Version stays 0. A failed decode thus leaves a partly filled message.
    EXPECT_EQ(got->Pid, "A");
    EXPECT_EQ(got->ServerList.GetCount(), 0);
    EXPECT_EQ(got->Version, 0);
    // Clear empties everything.
    CLoginServerItem copy(item);
    EXPECT_EQ(copy.Ip, "10.0.0.1");
    // The copy above was made while item was still in the list; after Clear the pointer must not
    // be relied on.
    m.Clear();
    EXPECT_EQ(m.ServerList.GetCount(), 0);
}

TEST(LoginMsg, DecodedFrameWithCredentialsIsDropped) {
    CLoginMsg m;
    m.Pid = "T01";
    m.Password = "s3cret";
    m.SsoPayload = "tok";
    bool ok = false;
    auto got = tvltest::DecodeFrame<CLoginMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->Password, "s3cret");
    EXPECT_EQ(got->SsoPayload, "tok");
    // The password and token live on in their own fields, but the frame text that also contained
    // them is not kept with the message.
    EXPECT_FALSE(got->RawMsg.has_value());
    // A failed decode drops it too.
    got = tvltest::DecodeFrame<CLoginMsg>(tvltest::TextFrame(2, "12=1~14=pw~13=~"), &ok);
    // The password field comes before the empty 13=~ that fails the decode, so the frame already
    // held a credential when reading stopped.
    EXPECT_FALSE(ok);
    EXPECT_FALSE(got->RawMsg.has_value());
}

// The wipe zeroes every byte the text held (its buffer stays allocated after clear, so the bytes
// can be read back), for a frame-sized text and a short one kept inline.
TEST(LoginMsg, WipeZeroesEveryByteOfTheText) {
    for (std::size_t n : {std::size_t{3}, std::size_t{15}, std::size_t{257}}) {
        std::string s(n, 'p');
        // The address is taken before the wipe, because the string no longer gives access to its
        // old bytes once it is empty.
        const char* bytes = s.data();
        tvl::msg::WipeText(s);
        EXPECT_TRUE(s.empty());
        // Reading through the old pointer makes sense only if the string kept its buffer, so the
        // test stops here if the address has changed.
        ASSERT_EQ(s.data(), bytes);
        // Clearing a string by itself needs to put a terminator only at index 0. The bytes from
        // index 1 on prove that the text was overwritten and not merely cut to length zero.
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_EQ(bytes[i], '\0') << n << " at " << i;
    }
}

// Sets only the station and the login flag; the other fields keep their defaults and so stay out
// of the expected text.
CLoginStatusItem Row(const char* station, bool in) {
    CLoginStatusItem r;
    r.Station = station;
    r.LoggedIn = in;
    return r;
}

TEST(LoginStatusMsg, RowsTravelWithoutMarkers) {
    CLoginStatusMsg m;
    auto* a = new CLoginStatusItem(Row("T01", true));
    a->Version = 5;
    a->CsIp = "1.2.3.4";
    a->QcsPort = 77;
    a->Brand = "B";
    m.StatusList.Add(a);
    m.StatusList.Add(new CLoginStatusItem(Row("T02", false)));
    std::string frame = tvltest::Encode(m);
    // The default Object comes from the first row's station, as this message has no sender field
    // of its own in the test.
    EXPECT_EQ(m.Object, "T01-S");
    // Each 34 starts a new row, so the station must be written first in its row. The flags 297 and
    // 295 are written even when they are 0, whereas the second row's unset version, address, port
    // and brand are left out.
    EXPECT_EQ(BodyOf(frame), "297=0~34=T01~295=1~268=5~315=1.2.3.4~320=77~624=B~34=T02~295=0~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CLoginStatusMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->StatusList.GetCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(tvltest::FieldsEqual(*m.StatusList.At(i), *got->StatusList.At(i))) << i;
    EXPECT_FALSE(got->Reconcile);
}

TEST(LoginStatusMsg, FieldsBeforeTheFirstStationAreIgnored) {
    bool ok = false;
    auto got = tvltest::DecodeFrame<CLoginStatusMsg>(
        tvltest::TextFrame(97, "12=1~295=1~268=9~27=3~297=1x~34=S1~15=8~"), &ok);
    ASSERT_TRUE(ok);
    // Message-level fields are accepted before any row exists, and 1x still reads as true.
    EXPECT_TRUE(got->Reconcile);
    EXPECT_TRUE(got->IsReason(MsgReasons::Create));
    ASSERT_EQ(got->StatusList.GetCount(), 1);
    // The early 295=1~ and 268=9~ had no row to go to and are not saved up for S1, which therefore
    // shows its defaults. Only 15=8~, coming after the station, lands in the row.
    EXPECT_FALSE(got->StatusList.At(0)->LoggedIn);
    EXPECT_EQ(got->StatusList.At(0)->Version, 0);
    EXPECT_EQ(got->StatusList.At(0)->ProcessType, 8);
    got->Clear();
    EXPECT_FALSE(got->Reconcile);
    EXPECT_EQ(got->StatusList.GetCount(), 0);
}

// Without its 34 the second row would begin at 295=1~, and a reader would take that as part of the
// T01 row. The encoder therefore returns false for the whole message and leaves the output string
// as it was.
TEST(LoginStatusMsg, RowWithoutStationIsRefusedNotSentUnreadable) {
    CLoginStatusMsg m;
    m.Object = "O";
    m.StatusList.Add(new CLoginStatusItem(Row("T01", true)));
    m.StatusList.Add(new CLoginStatusItem(Row("", true)));
    std::string out = "untouched";
    EXPECT_FALSE(m.TvlEncode(out));
    EXPECT_EQ(out, "untouched");
    // Without rows the table is the flag alone, and no Object is made up.
    CLoginStatusMsg empty;
    empty.Reconcile = true;
    // The length 17 is 6 for 690=1~, 5 for 12=1~ and 6 for 297=1~. There is no field 3, since
    // Object stayed empty.
    EXPECT_EQ(tvltest::Encode(empty), "1=000017~2=0097~690=1~12=1~297=1~");
}

TEST(LogoutMsg, GoldenFramesAndDecodeFromTheStart) {
    CLogoutMsg m;
    // Reason 0 and an empty station are not written, which leaves 690=1~ and 12=1~, 11 bytes.
    EXPECT_EQ(tvltest::Encode(m), "1=000011~2=0004~690=1~12=1~");
    m.LogoutReason = 3;
    m.Station = "T01";
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(BodyOf(frame), "616=3~34=T01~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CLogoutMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->LogoutReason, 3);
    EXPECT_EQ(got->Station, "T01");
    CLogoutMsg copy(*got);
    EXPECT_EQ(copy.Station, "T01");
    tvltest::ExpectMessageRoundTrip<CLogoutMsg>();
}

TEST(PingMsg, IsTheBareHeaderWhateverItsRouting) {
    CPingMsg p;
    p.Object = "X";
    p.SourceIp = "1.2.3.4";
    p.AddReason(MsgReasons::Create);
    // Object, source address and reason are all set above, yet none is sent: the length is 0 and
    // the frame ends after the type field.
    EXPECT_EQ(tvltest::Encode(p), "1=000000~2=0001~");
    bool ok = false;
    // The bare header alone must decode successfully, although it lacks the 12=1~ that the other
    // frames here carry.
    auto got = tvltest::DecodeFrame<CPingMsg>("1=000000~2=0001~", &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(got->MsgType, 1);
}

} // namespace
