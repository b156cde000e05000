// Zari logged in as a process of its own against the test server program on 127.0.0.1, the
// password handed over on a descriptor: once the login is sent, its memory holds the password in
// one place only, the session's copy that a new login after a dropped connection uses.
#include "tests/FrontEnd/Zari/shell/live/TestServerProcess.h"
#include "tests/FrontEnd/Zari/shell/live/ZariProcess.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <vector>

namespace {

using tvltest::BinPath;
using tvltest::Clock;

constexpr const char* kPassword = "Qv8-lone-passphrase-Tz4";

// The password's plain copies in the process's readable memory, as UTF-8 and as UTF-16LE (the
// form a Qt text field keeps).
struct Copies {
    int utf8 = 0;
    int utf16 = 0;
};

int Count(const std::string& data, const std::string& needle)
{
    int n = 0;
    for (std::size_t at = data.find(needle); at != std::string::npos; at = data.find(needle, at + 1))
        ++n;
    return n;
}

Copies CopiesIn(pid_t pid)
{
    const std::string utf8 = kPassword;
    std::string utf16;
    for (char c : utf8) {
        utf16 += c;
        utf16 += '\0';
    }
    Copies found;
    FILE* maps = std::fopen(("/proc/" + std::to_string(pid) + "/maps").c_str(), "r");
    const int mem = ::open(("/proc/" + std::to_string(pid) + "/mem").c_str(), O_RDONLY);
    if (!maps || mem < 0) {
        ADD_FAILURE() << "cannot read the memory of process " << pid;
        if (maps)
            std::fclose(maps);
        if (mem >= 0)
            ::close(mem);
        return found;
    }
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        std::uintptr_t lo = 0, hi = 0;
        char perms[8] = {};
        if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %7s", &lo, &hi, perms) != 3 || perms[0] != 'r')
            continue;
        // The sanitizers' shadow and reserve spans are huge and hold no copy of anything.
        if (hi - lo > (std::uintptr_t{1} << 30))
            continue;
        std::string data(hi - lo, '\0');
        const ssize_t got = ::pread(mem, data.data(), data.size(), static_cast<off_t>(lo));
        if (got <= 0)
            continue;
        data.resize(static_cast<std::size_t>(got));
        found.utf8 += Count(data, utf8);
        found.utf16 += Count(data, utf16);
    }
    std::fclose(maps);
    ::close(mem);
    return found;
}

} // namespace

TEST(PasswordMemory, AfterTheLoginTheSessionsCopyIsTheOnlyOne)
{
    tvltest::TempWorkDir dir;
    dir.write("$TvlValues.ini", "[General]\nStartDDE=0\n");
    tvltest::TestServerProcess server;
    server.extraArgs = {"--users",
                        dir.write("users.ini", std::string("[Users]\nbob=") + kPassword + "\n[User.bob]\nAccounts=BOB-1\n")
                            .string()};
    ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);

    int pw[2] = {-1, -1};
    ASSERT_EQ(::pipe(pw), 0);
    const std::string line = std::string(kPassword) + "\n";
    ASSERT_EQ(::write(pw[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    ::close(pw[1]);
    tvltest::ZariProcess zari;
    ASSERT_TRUE(zari.Start({BinPath("Zari"), "/ServerParams", "/Pid:bob", "/Cs:127.0.0.1:" + std::to_string(server.Cs()),
                            "/Qcs:127.0.0.1:" + std::to_string(server.Qcs().at(0)), "/QuoteServerIP:127.0.0.1",
                            "/PasswordFd:" + std::to_string(pw[0])}));
    ::close(pw[0]);

    // Logged in once the day log says so (UTF-16LE; its ASCII is enough here).
    auto logged = [&] {
        const std::string raw = dir.read("$TvlLog.txt");
        std::string text;
        for (std::size_t i = 2; i + 1 < raw.size(); i += 2)
            text += raw[i + 1] == 0 ? raw[i] : '?';
        return text.find("Logged in to DBS") != std::string::npos;
    };
    const auto end = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < end && zari.Running() && !logged())
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(logged()) << "bob was not let in";
    // The start-up that follows the login settles.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_TRUE(zari.Running());

    const Copies copies = CopiesIn(zari.pid);
    EXPECT_EQ(copies.utf8, 1) << "plain copies of the password in Zari's memory";
    EXPECT_EQ(copies.utf16, 0) << "UTF-16 copies of the password in Zari's memory";
}
