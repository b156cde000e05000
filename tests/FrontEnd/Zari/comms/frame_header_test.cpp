// Frame boundaries in the byte stream: incomplete headers wait, lengths outside the six-digit range
// and unknown first bytes are header errors.
#include <gtest/gtest.h>

#include <string>

#include "FrontEnd/Zari/comms/FrameHeader.h"

using namespace tvl::comms;

// Gives PeekFrame byte strings in both header forms and checks the status, then the length and
// type where the header could be read. frameLen counts the header too: the text form has 16 header
// characters, so 1=000005 gives 16 + 5 = 21, while the form starting with '2' has 3 header bytes,
// so a length byte of 0x02 gives 5.
TEST(PeekFrame, Cases) {
    struct Case {
        std::string bytes;
        FrameStatus status;
        int frameLen;
        int type;
    } cases[] = {
        {"", FrameStatus::NeedMore, 0, 0},
        {"1=000005~2=", FrameStatus::NeedMore, 0, 0},
        {"1=000005~2=0013~abc", FrameStatus::NeedMore, 21, 13},
        {"1=000005~2=0013~abcde", FrameStatus::Ready, 21, 13},
        {"1=000000~2=0001~", FrameStatus::Ready, 16, 1},
        {"1=999999~2=0013~", FrameStatus::NeedMore, 1000015, 13},
        {"1=1000000~2=013~", FrameStatus::HeaderError, 0, 0},
        {"1=-00001~2=0013~", FrameStatus::HeaderError, 0, 0},
        {"1=00000x~2=0013~", FrameStatus::HeaderError, 0, 0},
        {"1=000005~3=0013~", FrameStatus::HeaderError, 0, 0},
        {"1=000005-2=0013~", FrameStatus::HeaderError, 0, 0},
        {"X=000005~2=0013~", FrameStatus::HeaderError, 0, 0},
        // Other spellings of the two fields within the sixteen characters read as numbers too.
        {"1=00005~2=00013~abcde", FrameStatus::Ready, 21, 13},
        {"1=5~2=13~xxxxxxxabcde", FrameStatus::Ready, 21, 13},
        {"1=000005~2=001x~", FrameStatus::HeaderError, 0, 0},
        {"2", FrameStatus::NeedMore, 0, 0},
        {std::string("2\x02\x0d", 3), FrameStatus::NeedMore, 5, 13},
        {std::string("2\x02\x0dxy", 5), FrameStatus::Ready, 5, 13},
        {std::string("2\xff\x0d", 3), FrameStatus::NeedMore, 258, 13},
        {std::string("2\x00\x01", 3), FrameStatus::Ready, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // The explicit size keeps the row with a zero byte whole. The 0xff row expects 3 + 255 =
        // 258, so its length byte must be read as unsigned.
        FrameHeader h = PeekFrame(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(h.status, c.status);
        if (c.status != FrameStatus::HeaderError) {
            EXPECT_EQ(h.frameLen, c.frameLen);
            // A frameLen of 0 marks a header that is still incomplete, so there is no type to
            // compare yet.
            if (c.frameLen) {
                EXPECT_EQ(h.msgType, c.type);
            }
        }
    }
}
