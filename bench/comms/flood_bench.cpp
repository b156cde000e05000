// Resident memory of a quote connection while its server floods it, plain and compressed, and the
// UI side takes messages out more slowly than they come: the received queue's bound keeps it flat.
// TVL_FLOOD_SECONDS sets how long each flood lasts (60 by default).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "FrontEnd/Zari/comms/SocketThread.h"
#include "platform/net/Socket.h"

namespace {

// The second field of statm is the resident size in pages, and the first is read only to get past
// it. With 4096-byte pages, 25600 resident pages give 100 MB.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Unset, non-numeric, zero and negative values all fall back to 60.
int FloodSeconds() {
    const char* s = std::getenv("TVL_FLOOD_SECONDS");
    const int n = s ? std::atoi(s) : 0;
    return n > 0 ? n : 60;
}

// 64 KB of three-byte compact frames, and the same deflated (a tiny deflated block inflates to a lot).
std::string Block() {
    // The explicit length of 3 keeps the zero byte, which would otherwise end the literal. The
    // loop stops at 21,846 frames, 65,538 bytes, so a block ends on a whole frame and can be
    // repeated back to back.
    std::string b;
    while (b.size() < 65536) b += std::string("2\0\x14", 3);
    return b;
}

// The stream lives on between calls, so successive results form one continuous deflated stream and
// must be sent in order. The sync flush pushes out all of the input, so the receiver can inflate
// this block without waiting for the next.
std::string DeflateBlock(z_stream& zs, const std::string& in) {
    std::string out(deflateBound(&zs, static_cast<uLong>(in.size())) + 64, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_SYNC_FLUSH);
    out.resize(out.size() - zs.avail_out);
    return out;
}

void BM_FloodedQuoteConnection(benchmark::State& state) {
    const bool compressed = state.range(0) != 0;
    tvl::net::Socket listener;
    listener.CreateTcp();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener.Fd(), reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener.Fd(), 1);
    tvl::net::Endpoint e;
    listener.LocalEndpoint(e);
    double startMb = 0, peakMb = 0, endMb = 0;
    long long taken = 0;
    for (auto _ : state) {
        CReceivedMsgQueue queue;
        CSocketThread conn(nullptr, queue);
        conn.Connect("127.0.0.1", e.port);
        tvl::net::Socket server = tvl::net::Socket::Accept(listener.Fd(), nullptr);
        while (conn.GetState() != SocketStates::Connected) std::this_thread::yield();
        // Taken once connected but before the writer starts, so the writer's block and deflate
        // state count as growth.
        startMb = peakMb = ResidentMb();
        std::atomic<bool> stop{false};
        std::thread writer([&] {
            z_stream zs{};
            deflateInit(&zs, Z_BEST_COMPRESSION);
            std::string plain = Block();
            if (compressed) {
                // Sent undeflated, ahead of the first deflated block. The 000011 is the length of
                // the body after the header, 12=1~543=1~, and must change with it.
                const std::string on = "1=000011~2=0170~12=1~543=1~";
                server.Write(on.data(), on.size());
            }
            while (!stop) {
                const std::string bytes = compressed ? DeflateBlock(zs, plain) : plain;
                std::size_t done = 0;
                // stop is checked here too, because a write that keeps blocking would otherwise
                // hold the writer in this loop after the flood ends.
                while (!stop && done < bytes.size()) {
                    auto r = server.Write(bytes.data() + done, bytes.size() - done);
                    if (r.n > 0) done += static_cast<std::size_t>(r.n);
                    else if (!r.wouldBlock) stop = true;
                    else std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
            deflateEnd(&zs);
        });
        // A busy UI: a thousand messages a millisecond at most.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(FloodSeconds());
        while (std::chrono::steady_clock::now() < end) {
            // An empty queue ends the pass early. One plain block holds 21,846 messages, so it
            // takes at least 22 passes to clear.
            for (int i = 0; i < 1000 && queue.TakeHead(); ++i) ++taken;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            peakMb = std::max(peakMb, ResidentMb());
        }
        // Read while the flood is still running, so it shows the settled level under load.
        endMb = ResidentMb();
        // The flag and the shutdown both release the writer; the join must come before the locals
        // it captured by reference go away.
        stop = true;
        server.ShutdownBoth();
        writer.join();
    }
    state.counters["rss_start_mb"] = startMb;
    state.counters["rss_peak_mb"] = peakMb;
    state.counters["rss_end_mb"] = endMb;
    state.counters["messages_taken"] = static_cast<double>(taken);
}
BENCHMARK(BM_FloodedQuoteConnection)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
