// Zari's end of a satellite's link for the satellites' tests: a listener on 127.0.0.1 and the
// accepted connection, read frame by frame while the Qt event loop runs, and the typed decode of a frame.
#pragma once
#include <memory>
#include <string>

#include "msg/base/BaseMsg.h"

namespace tvl::test {

struct FakeZari {
    int listenFd = -1, fd = -1, port = 0;
    std::string buf;
    FakeZari();
    ~FakeZari();
    FakeZari(const FakeZari&) = delete;
    FakeZari& operator=(const FakeZari&) = delete;
    void Accept();
    // The next whole frame, pumping the program's events meanwhile; empty after the time-out.
    std::string NextFrame(int ms = 3000);
    // Sends a message as the program would; false when it does not encode.
    bool SendMsg(CBaseMsg& m);
};

// A frame decoded as its typed class; null when it does not decode.
template <class T> std::unique_ptr<T> Decode(const std::string& frame) {
    CBaseMsg b;
    if (!BaseMsgFromFrame(frame, b))
        return nullptr;
    auto t = std::make_unique<T>(&b);
    if (!t->TvlDecode(nullptr))
        return nullptr;
    return t;
}

} // namespace tvl::test
