// The program's own definition of the event loop's constructor (found before Qt's by every library),
// which sleeps when asked and then runs Qt's. Kept free of Qt's headers, which declare the same name.
#include "tests/platform/bus/LoopStartHold.h"

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
std::atomic<int> g_holdMs{0};
std::atomic<int> g_taken{0};
using Constructor = void (*)(void* self, void* parent);
} // namespace

extern "C" void TvlHeldEventLoopConstructor(void* self, void* parent) __asm__("_ZN10QEventLoopC1EP7QObject");

extern "C" void TvlHeldEventLoopConstructor(void* self, void* parent) {
    static const auto qt = reinterpret_cast<Constructor>(dlsym(RTLD_NEXT, "_ZN10QEventLoopC1EP7QObject"));
    if (const int ms = g_holdMs.exchange(0); ms > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ++g_taken;
    }
    qt(self, parent);
}

namespace tvltest {

void HoldNextEventLoop(int ms) { g_holdMs = ms; }
int EventLoopHoldsTaken() { return g_taken; }

} // namespace tvltest
