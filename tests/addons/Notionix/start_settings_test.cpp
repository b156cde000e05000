// The desk's start command line, ntx.ini and the account files at start, the order sequence that
// two processes share, and the order the window's fields make.
#include "addons/Notionix/core/NtxSettings.h"
#include "addons/Notionix/core/OrderTicket.h"
#include "addons/Notionix/core/StartParams.h"

#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace tvl::notionix;

// The side code becomes the window's word on the way in: T is read as SSHRT. BuildOrder turns that
// word back into T for the order, so the two tables must agree.
TEST(NotionixStartParams, DeskCommandLineOneArgumentPerSwitch) {
    const StartParams p = ParseStartParams({"/Side:T", "/Symbol:XYZ", "/Amount:25000.0000", "/Acct:C1", "/RecID:4711",
                                            "/CommName:RETAIL", "/Rate:0.005000", "/MinAmt:1.000000"});
    EXPECT_EQ(p.side, "SSHRT");
    EXPECT_EQ(p.symbol, "XYZ");
    EXPECT_DOUBLE_EQ(p.amount, 25000);
    EXPECT_EQ(p.account, "C1");
    EXPECT_EQ(p.recordId, 4711);
    EXPECT_TRUE(p.hasRecordId);
    EXPECT_EQ(p.commName, "RETAIL");
    EXPECT_FLOAT_EQ(p.rate, 0.005f);
    EXPECT_FLOAT_EQ(p.minAmt, 1.0f);
    // The whole line may also come as a single argument and must split into the same switches. The
    // caption drops the amount's decimals: 25000.0000 reads $25000.
    EXPECT_EQ(WindowCaption(ParseStartParams({"/Side:B /Symbol:XYZ /Amount:25000.0000 /Acct:C1 /RecID:4711"})),
              "Notionix - BUY $25000 XYZ Acct=C1 Ord ID =4711");
}

// A slash starts the next switch even inside a value, so ABC/B leaves the symbol ABC. A missing
// RecID also reads as 0, which is why hasRecordId has to be asked first.
TEST(NotionixStartParams, ValueWithSlashIsCutAndMissingSwitchesStayEmpty) {
    const StartParams p = ParseStartParams({"/Symbol:ABC/B", "/Side:S"});
    EXPECT_EQ(p.symbol, "ABC");
    EXPECT_EQ(p.side, "SELL");
    EXPECT_FALSE(p.hasRecordId);
    EXPECT_EQ(p.recordId, 0);
    EXPECT_EQ(p.account, "");
    // When a switch is repeated, the last one wins.
    EXPECT_EQ(ParseStartParams({"/Symbol:A", "/Symbol:B"}).symbol, "B");
    // An id beyond 32 bits names no order: no id, so no fill goes to record 0.
    const StartParams huge = ParseStartParams({"/RecID:99999999999"});
    EXPECT_FALSE(huge.hasRecordId);
    EXPECT_EQ(huge.recordId, 0);
}

TEST(NotionixSettings, FirstStartWithoutIniAndTheNextDay) {
    tvltest::TempWorkDir dir;
    NtxIni ini = LoadIni("12/29/2026");
    EXPECT_EQ(ini.seqNum, 1);
    EXPECT_EQ(ini.secFee, "41.80");  // a sell window can start
    EXPECT_FALSE(ini.buyMethod);
    EXPECT_FALSE(ini.sideEnabled);
    EXPECT_FALSE(ini.arcaNow);
    // The test wrote no ini before this, so LoadIni itself stored the day it was given.
    EXPECT_NE(dir.read("ntx.ini").find("CurDate=12/29/2026"), std::string::npos);

    dir.write("ntx.ini", "[Sequence]\nCurDate=12/29/2026\nSeqNum=41\n[Fees]\nSEC=22.9\nDefaultComm=0.02\n"
                         "DefaultMinComm=x\n[Quantity]\nCalcMethod=1\n[Order]\nNOW=1\nConvNyOdd=0\n"
                         "[EnabledFields]\nSide=1\n[ExecAcct]\nDefault=EX1\n");
    ini = LoadIni("12/29/2026");
    EXPECT_EQ(ini.seqNum, 41);
    EXPECT_EQ(ini.secFee, "22.9");
    EXPECT_EQ(ini.defaultComm, "0.02");
    EXPECT_FALSE(ini.defaultMinComm);
    // The file has CalcMethod but no SellCalcMethod, so only the buy method holds a value;
    // likewise the x given as DefaultMinComm counts as no default.
    EXPECT_EQ(ini.buyMethod, 1);
    EXPECT_FALSE(ini.sellMethod);
    EXPECT_EQ(ini.arcaNow, true);
    EXPECT_EQ(ini.nyToDay, false);
    EXPECT_TRUE(ini.sideEnabled);
    EXPECT_EQ(ini.defaultExecAcct, "EX1");
    // The stored day decides the number: the same day keeps 41, another day starts again at 1.
    EXPECT_EQ(LoadIni("12/30/2026").seqNum, 1);
}

TEST(NotionixSettings, SequenceWrapsAndTwoProcessesNeverShareANumber) {
    tvltest::TempWorkDir dir;
    dir.write("ntx.ini", "[Sequence]\nCurDate=D\nSeqNum=9999\n");
    // The stored number is the one handed out next. 9999 is the last, and 1 follows it. The day
    // matches the stored D, so the restart comes from the wrap and not from a new date.
    EXPECT_EQ(TakeSequence("D"), 9999);
    EXPECT_EQ(TakeSequence("D"), 1);
    EXPECT_EQ(TakeSequence("D"), 2);

    // The children start from 3 and take 80 numbers, up to 82, far from the wrap. A repeat can
    // therefore only mean that both took the same number.
    constexpr int kEach = 40;
    int fds[2][2];
    pid_t kids[2];
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(pipe(fds[k]), 0);
        kids[k] = fork();
        ASSERT_GE(kids[k], 0);
        if (kids[k] == 0) {
            for (int i = 0; i < kEach; ++i) {
                const int n = TakeSequence("D");
                // Forty ints fit in a pipe's buffer, so neither child waits for the parent to read
                // and the two really compete.
                if (write(fds[k][1], &n, sizeof n) != sizeof n)
                    _exit(2);
            }
            // _exit skips destructors and exit handlers, so a child does not tear down the
            // parent's work directory or run the remaining tests.
            _exit(0);
        }
        // The parent must drop its write end or the read loop below would not see the end of the
        // data. Doing it before the next fork also keeps the second child from inheriting it.
        close(fds[k][1]);
    }
    std::set<int> seen;
    for (int k = 0; k < 2; ++k) {
        int n = 0;
        while (read(fds[k][0], &n, sizeof n) == sizeof n)
            EXPECT_TRUE(seen.insert(n).second) << "number " << n << " taken twice";
        int status = 0;
        waitpid(kids[k], &status, 0);
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    // The size also shows that no number was lost on the way.
    EXPECT_EQ(seen.size(), 2u * kEach);
}

TEST(NotionixSettings, CommissionScheduleAndExecutionAccounts) {
    tvltest::TempWorkDir dir;
    CommFields none = ReadComm("C1", "0", "0");
    EXPECT_FALSE(none.set);
    EXPECT_NE(none.error.find("There was a problem reading the commission schedule file."), std::string::npos);

    dir.write("ntx_accounts.txt", "A1,0.01,5\r\nC1,0.004,2.5\r\nC2,1,1\r\n");
    CommFields c1 = ReadComm("C1", "0", "0");
    EXPECT_EQ(c1.comm, "0.004");
    EXPECT_EQ(c1.min, "2.5");
    CommFields other = ReadComm("c1", "0.02", "0");  // case-sensitive: the defaults stand
    EXPECT_EQ(other.comm, "0.02");
    dir.write("ntx_accounts.txt", "A1,0.01,5\r\n\r\nC1,0.004,2.5\r\n");  // an empty line ends the reading
    EXPECT_EQ(ReadComm("C1", "9", "9").comm, "9");

    dir.write("ntx_exec_accounts.txt", " EX1 \r\n\r\nEX2\r\n");
    std::string err;
    EXPECT_EQ(ReadExecAccts(&err), (std::vector<std::string>{"EX1", "", "EX2"}));
    // ReadExecAccts keeps the blank line as an empty entry, while ReadExecList leaves it out; both
    // trim the spaces.
    EXPECT_EQ(ReadExecList(), (std::vector<std::string>{"EX1", "EX2"}));
    // An empty minimum still gets its comma, so the line keeps three fields.
    ASSERT_TRUE(WriteCommList({{"ABC1", "0.01", ""}, {"X", "1", "2"}}));
    EXPECT_EQ(dir.read("ntx_accounts.txt"), "ABC1,0.01,\r\nX,1,2\r\n");
    EXPECT_EQ(ReadCommList().size(), 2u);
}

TEST(NotionixOrderTicket, FieldsToTheLimitOrder) {
    bool toDay = false;
    LimitOrder o = BuildOrder({" EX1 ", "XYZ", "200", "SSHRT", "NYSE", "retail", "IOC", "12.3456"}, false, true, &toDay);
    EXPECT_EQ(o.acct, "EX1");
    EXPECT_EQ(o.side, "T");
    EXPECT_EQ(o.qty, 200);
    EXPECT_EQ(o.tif, "D");
    EXPECT_TRUE(toDay);
    EXPECT_EQ(o.priceType, 5);
    // The limit price is rounded to three decimals: 12.3456 becomes 12.346.
    EXPECT_DOUBLE_EQ(o.lmtPrice, 12.346);
    EXPECT_EQ(o.execInst, "");

    o = BuildOrder({"EX1", "XYZ", "2.5", "BUY CVR", "ARCA", "", "IOC", "12.35"}, true, true, &toDay);
    EXPECT_EQ(o.execInst, "1");
    EXPECT_EQ(o.tif, "I");
    // toDay is still true from the first call, so this shows that BuildOrder also clears it.
    EXPECT_FALSE(toDay);
    EXPECT_EQ(o.qty, 2);  // half to even
    EXPECT_EQ(o.side, "C");
    EXPECT_DOUBLE_EQ(o.lmtPrice, 12.35);

    EXPECT_FALSE(CanSend(""));
    EXPECT_FALSE(CanSend("0.9"));
    EXPECT_TRUE(CanSend("1"));
    EXPECT_EQ(ClientOrderId("EX1", "20261229", 7), "NTX-EX1-20261229-7");
}

TEST(NotionixOrderTicket, QuoteRowTexts) {
    EXPECT_EQ(QuotePrice(12.5), "12.50");
    // Prices have two decimals and no zero before the point.
    EXPECT_EQ(QuotePrice(-0.25), "-.25");
    EXPECT_EQ(QuotePrice(0), ".00");
    EXPECT_EQ(QuoteVolume(999), "999");
    EXPECT_EQ(QuoteVolume(1000), "1k");
    // Thousands round half to even: 2.5 gives 2k and 3.5 gives 4k.
    EXPECT_EQ(QuoteVolume(2500), "2k");
    EXPECT_EQ(QuoteVolume(3500), "4k");
    // A name in brackets is replaced by that quote's text; a typed price passes through as it is.
    EXPECT_EQ(ResolvePrice("(Bid)", "12.35", "12.40", "12.38"), "12.35");
    EXPECT_EQ(ResolvePrice("13", "12.35", "12.40", "12.38"), "13");
}
