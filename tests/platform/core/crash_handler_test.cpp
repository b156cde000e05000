// A program that crashes on purpose leaves "<program>_<n>.dmp": signal, address and a backtrace.
#include "platform/core/CrashHandler.h"

#include "HelperProcess.h"
#include "tests/support/TempWorkDir.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

int RunCrash(const std::string& folder, const std::string& how, const char* number = nullptr) {
    std::vector<std::string> args = {"crash", folder, "Base", how};
    if (number)
        args.push_back(number);
    // A sanitizer in the helper would report the fault itself after us; let the default action end it.
    auto child = tvl::StartProcess(coretest::HelperPath(), args,
                                   {{"ASAN_OPTIONS", "handle_segv=0:handle_abort=0"}});
    EXPECT_TRUE(child.ok()) << child.error;
    auto status = tvl::WaitProcess(child.pid, 60000);
    EXPECT_TRUE(status.has_value());
    return status.value_or(0);
}

} // namespace

TEST(CrashHandler, SegfaultLeavesATextReport) {
    tvltest::TempWorkDir dir;
    int status = RunCrash(dir.path().string(), "segv");
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << status; // it still dies of it
    std::string report = dir.read("Base_1.dmp");
    ASSERT_FALSE(report.empty());
    EXPECT_NE(report.find("Crash report of Base"), std::string::npos) << report;
    EXPECT_NE(report.find("Signal: 11 (SIGSEGV)"), std::string::npos) << report;
    EXPECT_NE(report.find("Address: 0x"), std::string::npos);
    std::string address = dir.read("address.txt");
    ASSERT_FALSE(address.empty());
    EXPECT_NE(report.find("Address: " + address + "\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Backtrace:\n"), std::string::npos);
    EXPECT_NE(report.find("platform_core_test_helper"), std::string::npos) << report;
    EXPECT_NE(report.find("End of report"), std::string::npos);
}

TEST(CrashHandler, AbortIsReportedAndStillEndsTheProcess) {
    tvltest::TempWorkDir dir;
    int status = RunCrash(".", "abort"); // "." is the child's working folder, the same as ours
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;
    std::string report = dir.read("Base_1.dmp");
    EXPECT_NE(report.find("Signal: 6 (SIGABRT)"), std::string::npos) << report;
}

TEST(CrashHandler, NumberRuleCanBeReplaced) {
    tvltest::TempWorkDir dir;
    RunCrash(".", "abort", "7");
    EXPECT_NE(dir.read("Base_7.dmp").find("SIGABRT"), std::string::npos);
    RunCrash(".", "abort", "0"); // the rule says no more reports
    size_t files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        files += e.path().extension() == ".dmp";
    EXPECT_EQ(files, 1u);
}

// Each run numbers its reports from 1: a second run that crashes in the same folder takes the next
// free number and leaves the first run's report as it was.
TEST(CrashHandler, ASecondRunKeepsTheFirstRunsReport) {
    tvltest::TempWorkDir dir;
    RunCrash(".", "abort");
    const std::string first = dir.read("Base_1.dmp");
    ASSERT_NE(first.find("SIGABRT"), std::string::npos);
    RunCrash(".", "segv");
    EXPECT_EQ(dir.read("Base_1.dmp"), first) << "the second run wrote over the first run's report";
    EXPECT_NE(dir.read("Base_2.dmp").find("SIGSEGV"), std::string::npos);
}

TEST(CrashHandler, RefusesAFolderNameTooLongToPrepare) {
    EXPECT_FALSE(tvl::InstallCrashHandler("x", std::string(5000, 'a')));
}
