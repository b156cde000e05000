// The connection layer's log sink, guarded so that workers and the UI thread may write at once.
#include "FrontEnd/Zari/comms/ConnectionLog.h"

#include <cstdio>
#include <mutex>

namespace tvl::comms {
namespace {
std::mutex g_lock;
ConnectionLogSink& Sink() {
    static ConnectionLogSink sink;
    return sink;
}
}  // namespace

void SetConnectionLog(ConnectionLogSink sink) {
    std::lock_guard guard(g_lock);
    Sink() = std::move(sink);
}

void ConnectionLog(const std::string& line) {
    std::lock_guard guard(g_lock);
    if (Sink())
        Sink()(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace tvl::comms
