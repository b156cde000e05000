// Tests of tools/run-workstation.sh with a stand-in workstation: the working folder lasts from one
// run to the next and is named at start, only the programs' packages are asked for, and without
// a display the script says so in one line and starts nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <set>
#include <string>

#include "tests/support/TempWorkDir.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string SourceDir() {
    const char* dir = std::getenv("TVL_SOURCE_DIR");
    return dir ? dir : ".";
}

std::string BinaryDir() {
    const char* dir = std::getenv("TVL_BINARY_DIR");
    return dir ? dir : ".";
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the script with the environment assignments given (in an otherwise cleaned environment
// that keeps PATH and HOME); output of both streams goes to out.
int RunScript(const std::string& env, const std::string& args, const fs::path& out) {
    const std::string cmd = "env -i PATH=\"$PATH\" HOME=\"$HOME\" " + env + " bash '" + SourceDir() +
                            "/tools/run-workstation.sh' " + args + " >'" + out.string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : 128;
}

// A display that answers: a listening socket on 127.0.0.1 at the X port 6000 + N of a free N, so
// the script's check of the display finds something there without an X server.
class AnsweringDisplay {
public:
    AnsweringDisplay() {
        for (int n = 60; n < 999 && name_.empty(); ++n) {
            fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<uint16_t>(6000 + n));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 8) == 0) {
                name_ = "127.0.0.1:" + std::to_string(n);
            } else {
                ::close(fd_);
                fd_ = -1;
            }
        }
    }
    ~AnsweringDisplay() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    const std::string& Name() const { return name_; }

private:
    int fd_ = -1;
    std::string name_;
};

class RunScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        bin_ = dir_.path() / "bin";
        fs::create_directories(bin_);
        fs::create_symlink(fs::path(BinaryDir()) / "bin" / "TvlTestServer", bin_ / "TvlTestServer");
        // The stand-in notes each run and its switches in the folder it runs in.
        std::ofstream z(bin_ / "Zari");
        z << "#!/bin/sh\necho \"run $*\" >> ran.txt\n";
        z.close();
        fs::permissions(bin_ / "Zari", fs::perms::owner_all);
    }
    tvltest::TempWorkDir dir_;
    fs::path bin_;
    AnsweringDisplay display_;
};

TEST_F(RunScriptTest, TheWorkingFolderLastsAndIsNamedAtStart) {
    const fs::path work = dir_.path() / "work";
    const std::string env = "DISPLAY=" + display_.Name() + " TVL_WORK_DIR='" + work.string() + "'";
    ASSERT_EQ(RunScript(env, "'" + bin_.string() + "'", dir_.path() / "out1.txt"), 0) << Slurp(dir_.path() / "out1.txt");
    const std::string out = Slurp(dir_.path() / "out1.txt");
    EXPECT_NE(out.find("working folder " + fs::canonical(work).string()), std::string::npos) << out;
    std::ofstream(work / "$TvlGlobal.ini", std::ios::app) << "[Mine]\nKept=1\n";
    ASSERT_EQ(RunScript(env, "'" + bin_.string() + "'", dir_.path() / "out2.txt"), 0) << Slurp(dir_.path() / "out2.txt");
    // Both runs worked in the same folder, and what the first left there is still there.
    const std::string ran = Slurp(work / "ran.txt");
    EXPECT_EQ(std::count(ran.begin(), ran.end(), '\n'), 2) << ran;
    EXPECT_NE(ran.find("/ServerParams /Cs:127.0.0.1:"), std::string::npos) << ran;
    EXPECT_NE(Slurp(work / "$TvlGlobal.ini").find("Kept=1"), std::string::npos);
}

TEST_F(RunScriptTest, DirectorModeWritesTheDirectorListAndTheCa) {
    const fs::path work = dir_.path() / "work";
    const std::string env = "DISPLAY=" + display_.Name() + " TVL_RUN_MODE=director TVL_WORK_DIR='" + work.string() + "'";
    // A user table of its own in the working folder: the server must start with it.
    fs::create_directories(work);
    std::ofstream(work / "testserver-users.ini") << "[Users]\nann=pw1\n[User.ann]\nAccounts=ANN-1:M\n";
    ASSERT_EQ(RunScript(env, "'" + bin_.string() + "'", dir_.path() / "out.txt"), 0) << Slurp(dir_.path() / "out.txt");
    EXPECT_EQ(Slurp(work / "ran.txt"), "run \n");  // no server switches: the director list says where
    // UTF-16 with its byte-order mark: "127.0.0.1,190nn" with every character two bytes wide.
    const std::string list = Slurp(work / "$TvlKvdr.dat");
    ASSERT_GE(list.size(), 4u);
    EXPECT_EQ(list.substr(0, 2), std::string("\xFF\xFE"));
    std::string narrow;
    for (std::size_t i = 2; i + 1 < list.size(); i += 2)
        narrow += list[i];
    EXPECT_EQ(narrow.rfind("127.0.0.1,190", 0), 0u) << narrow;
    const int port = std::atoi(narrow.c_str() + 10);
    EXPECT_GE(port, 19000);
    EXPECT_LT(port, 19044);
    EXPECT_NE(Slurp(work / "testserver-ca.pem").find("BEGIN CERTIFICATE"), std::string::npos);
    EXPECT_NE(Slurp(work / "$TvlGlobal.ini").find("CaFile=" + (fs::canonical(work) / "testserver-ca.pem").string()),
              std::string::npos);
}

TEST_F(RunScriptTest, WithoutADisplayOneLineAndNothingStarts) {
    const fs::path work = dir_.path() / "work";
    const fs::path out = dir_.path() / "out.txt";
    EXPECT_EQ(RunScript("TVL_WORK_DIR='" + work.string() + "'", "'" + bin_.string() + "'", out), 1);
    const std::string text = Slurp(out);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("no display"), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(work / "ran.txt"));
    EXPECT_EQ(RunScript("", "--check-display", out), 1);
    EXPECT_EQ(RunScript("DISPLAY=" + display_.Name(), "--check-display", out), 0);
}

TEST_F(RunScriptTest, OnlyThePackagesOfTheProgramsAreInstalled) {
    const fs::path out = dir_.path() / "pk.txt";
    ASSERT_EQ(RunScript("", "--packages", out), 0);
    std::istringstream lines(Slurp(out));
    std::set<std::string> pk;
    for (std::string l; std::getline(lines, l);)
        pk.insert(l);
    for (const char* need : {"cmake", "g++", "qt6-base-dev", "libssl-dev", "libreoffice-dev"})
        EXPECT_EQ(pk.count(need), 1u) << need;
    for (const char* tool : {"libgtest-dev", "libgmock-dev", "libbenchmark-dev", "clang", "libreoffice-calc-nogui"})
        EXPECT_EQ(pk.count(tool), 0u) << tool;
}

}  // namespace
