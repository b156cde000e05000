// Fuzz target of the test server's user file: any bytes, read as the INI file of users and
// profiles, either load (every account name fit to travel) or are refused with a reason.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "testserver/UserTable.h"

// The plain mutator: the bytes are a text file, not frames.
extern "C" __attribute__((weak)) std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max);
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max, unsigned) {
    return LLVMFuzzerMutate != nullptr ? LLVMFuzzerMutate(data, size, max) : size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = "/tmp/fuzz_testserver_users_" + std::to_string(::getpid()) + ".ini";
    static const bool removedAtExit = [] {
        std::atexit([] { std::remove(file.c_str()); });
        return true;
    }();
    (void)removedAtExit;
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    tvl::testserver::UserTable users;
    std::string error;
    if (users.Load(file, &error)) {
        for (const std::string& name : users.Names()) {
            const tvl::testserver::UserProfile* p = users.Profile(name);
            if (p == nullptr)
                std::abort();
            for (unsigned char c : name)
                if (c < 0x20 || c == 0x7f || c == '~' || c == '=')
                    std::abort();
            for (const auto& a : p->Accounts)
                if (a.Name.empty() || a.Name.find_first_of("~=\r\n") != std::string::npos)
                    std::abort();
        }
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
