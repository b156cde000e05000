// Quote frames through a loopback socket: the whole road of CSocketThread (poll, read, cut, message,
// queue) measured against reading the same bytes and only finding the frame boundaries.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdio>
#include <string>
#include <thread>

#include "FrontEnd/Zari/comms/FrameHeader.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "FrontEnd/Zari/comms/SocketThread.h"
#include "platform/net/Resolve.h"
#include "platform/net/Socket.h"

namespace {

// Both benchmarks count up to this number before they end a round, so QuoteFrames has to build
// exactly this many frames; with fewer, the queue loop would never finish.
constexpr int kFrames = 20000;

// A quote-sized text frame: routing section and a few price fields.
std::string QuoteFrames() {
    std::string all;
    for (int i = 0; i < kFrames; ++i) {
        // The longest body is 57 characters (i = 19999), well inside the buffer, so n is the true
        // length. It serves twice: as the length written in the header and as the count to append.
        char body[160];
        int n = std::snprintf(body, sizeof body, "3=SYM%d~12=1~45=%d.25~46=%d.50~47=100~48=200~49=%d~", i % 500,
                              100 + i % 50, 100 + i % 50, i);
        // Sixteen characters plus the terminator: a 57-character body gives 1=000057~2=0013~. The
        // zero-padded widths keep that size fixed, which the append of 16 bytes relies on.
        char head[17];
        std::snprintf(head, sizeof head, "%d=%06d~%d=%04d~", 1, n, 2, 13);
        all.append(head, 16).append(body, static_cast<std::size_t>(n));
    }
    return all;
}

struct Loopback {
    tvl::net::Socket listener;
    int port = 0;
    Loopback() {
        listener.CreateTcp();
        // The port is left zero, so bind picks a free one; LocalEndpoint then reads it back for
        // the client to connect to.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener.Fd(), reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener.Fd(), 4);
        tvl::net::Endpoint e;
        listener.LocalEndpoint(e);
        port = e.port;
    }
    tvl::net::Socket Accept() { return tvl::net::Socket::Accept(listener.Fd(), nullptr); }
};

// A write may take only part of the bytes, so done moves on by what was taken. A would-block
// result is retried at once; any other result without bytes ends the call early.
void WriteAll(tvl::net::Socket& s, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        auto r = s.Write(bytes.data() + done, bytes.size() - done);
        if (r.n > 0) done += static_cast<std::size_t>(r.n);
        else if (!r.wouldBlock) return;
    }
}

void BM_SocketThreadIntoQueue(benchmark::State& state) {
    const std::string bytes = QuoteFrames();
    Loopback lb;
    // Declared before the connection that fills it, so it is destroyed after it.
    CReceivedMsgQueue queue;
    CSocketThread conn(nullptr, queue);
    conn.Connect("127.0.0.1", lb.port);
    tvl::net::Socket server = lb.Accept();
    while (conn.GetState() != SocketStates::Connected) std::this_thread::yield();
    for (auto _ : state) {
        // Writing has its own thread so that sending and taking overlap: a batch is about 1.44
        // million bytes.
        std::thread writer([&] { WriteAll(server, bytes); });
        int got = 0;
        while (got < kFrames) {
            if (auto p = queue.TakeHead()) {
                benchmark::DoNotOptimize(p->Msg->MsgType);
                ++got;
            } else {
                std::this_thread::yield();
            }
        }
        writer.join();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
// Wall time is used because much of the work happens outside the benchmark's own thread.
BENCHMARK(BM_SocketThreadIntoQueue)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PlainReadLoop(benchmark::State& state) {
    const std::string bytes = QuoteFrames();
    Loopback lb;
    tvl::net::Socket client;
    client.CreateTcp();
    client.StartConnect(*tvl::net::ResolveIpv4("127.0.0.1", lb.port));
    tvl::net::Socket server = lb.Accept();
    std::string buf(1 << 20, '\0');
    for (auto _ : state) {
        std::thread writer([&] { WriteAll(server, bytes); });
        int frames = 0;
        std::size_t held = 0;
        while (frames < kFrames) {
            auto r = client.Read(buf.data() + held, buf.size() - held);
            if (r.n <= 0) break;
            held += static_cast<std::size_t>(r.n);
            std::size_t pos = 0;
            for (;;) {
                auto h = tvl::comms::PeekFrame(buf.data() + pos, held - pos);
                if (h.status != tvl::comms::FrameStatus::Ready) break;
                pos += static_cast<std::size_t>(h.frameLen);
                ++frames;
            }
            // The cut-off frame at the end moves to the front, so the next read continues it. With
            // 100 bytes held and one 67-byte frame cut, 33 bytes move and the next read lands at
            // offset 33. The ranges can overlap, hence memmove.
            std::memmove(buf.data(), buf.data() + pos, held - pos);
            held -= pos;
        }
        writer.join();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainReadLoop)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
