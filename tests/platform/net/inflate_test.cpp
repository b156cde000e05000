// The connection's inflate stream: pieces of a sync-flushed deflate stream, small output areas,
// and input that is no deflate stream.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "platform/net/InflateStream.h"

using tvl::net::InflateStream;

namespace {
// Deflates each part and sync-flushes after it, as a server does at message boundaries.
std::string Deflate(const std::vector<std::string>& parts) {
    // Zeroed allocator fields make zlib use its own default memory functions.
    z_stream zs{};
    deflateInit(&zs, Z_DEFAULT_COMPRESSION);
    std::string out;
    for (const auto& p : parts) {
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p.data()));
        zs.avail_in = static_cast<uInt>(p.size());
        // A full buffer may mean that more output is pending, so deflate is called again with the
        // input pointer where it stopped. Space left over means the part and its flush are
        // complete.
        do {
            unsigned char buf[4096];
            zs.next_out = buf;
            zs.avail_out = sizeof buf;
            deflate(&zs, Z_SYNC_FLUSH);
            out.append(reinterpret_cast<char*>(buf), sizeof buf - zs.avail_out);
        } while (zs.avail_out == 0);
    }
    deflateEnd(&zs);
    return out;
}
}  // namespace

TEST(InflateStream, ByteByByteAndSmallOutput) {
    std::string text(50000, 'x');
    // Every seventh byte gets a letter, such as 'h' at 7 and 'c' at 28 (28 % 26 = 2), so lost or
    // reordered output shows up in the comparison.
    for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
    std::string z = Deflate({text.substr(0, 20000), text.substr(20000)});
    InflateStream s;
    ASSERT_TRUE(s.Valid());
    std::string got;
    std::size_t pos = 0;
    while (pos < z.size()) {
        std::size_t piece = std::min<std::size_t>(3, z.size() - pos);
        std::size_t used = 0;
        // Taking in the whole piece is not enough to stop: three compressed bytes can expand to
        // more than the 100 bytes of out. The loop ends only when the input is used up and the
        // last call left room in out.
        do {
            std::uint8_t out[100];
            // Input not consumed by the last call is offered again from pos + used.
            auto step = s.Inflate(reinterpret_cast<const std::uint8_t*>(z.data() + pos + used), piece - used, out, sizeof out);
            ASSERT_FALSE(step.failed()) << step.status;
            used += step.consumed;
            got.append(reinterpret_cast<char*>(out), step.produced);
            if (step.produced < sizeof out && used == piece) break;
        } while (true);
        pos += piece;
    }
    EXPECT_EQ(got, text);
}

TEST(InflateStream, GarbageFails) {
    InflateStream s;
    const std::uint8_t junk[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x12};
    std::uint8_t out[64];
    EXPECT_TRUE(s.Inflate(junk, sizeof junk, out, sizeof out).failed());
}
