// spandle.ini at start: a first start writes the day's counters and the time defaults and still
// reads the later keys; the same day keeps the counters, the next resets them; bad values default.
#include "addons/Spandler/core/GeneralSettings.h"
#include "addons/Spandler/core/OrderLog.h"
#include "addons/Spandler/core/SpandlerSettings.h"

#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::spandler;

// With no file present, the defaults must come back in the result and also stand in spandle.ini.
TEST(SpandlerSettings, FirstStartWritesItsDefaultsAndReadsOn) {
    tvltest::TempWorkDir dir;
    tvl::addons::clsIniFile ini;
    const SpandlerStartSettings s = LoadStartSettings(ini, "12/29/26");
    EXPECT_EQ(s.SeqNum, 1);
    EXPECT_EQ(s.ParentSeqNum, 1);
    // Times are seconds since midnight: 8 * 3600 + 1800 = 30600, written to the file as 8:30:00
    // AM.
    EXPECT_EQ(s.Defaults.StartTime, 8 * 3600 + 1800);
    EXPECT_EQ(s.Defaults.EndTime, 15 * 3600);
    EXPECT_EQ(s.Defaults.Interval, 10);
    EXPECT_TRUE(s.QuotesShown);
    const std::string file = dir.read("spandle.ini");
    for (const char* line : {"CurDate=12/29/26", "SeqNum=1", "ParentSeqNum=1", "StartTime=8:30:00 AM",
                             "EndTime=3:00:00 PM", "Interval=10"})
        EXPECT_NE(file.find(line), std::string::npos) << line << " not in\n" << file;
    // The empty IgnoreTotalQty and Quotes took their defaults; the reading did not stop there.
    EXPECT_FALSE(s.Defaults.IgnoreTotalQty);
    // Each entry is the key, a colon and the text found, so an empty value ends after the blank.
    // Interval is not listed, because its default was written to the file.
    EXPECT_EQ(s.Unreadable, (std::vector<std::string>{"IgnoreTotalQty: ", "Quotes: "}));
}

TEST(SpandlerSettings, CountersLastTheDayAndValuesAreReadStrictly) {
    tvltest::TempWorkDir dir;
    // EndTime is in 24-hour form without seconds and StartTime has AM, so both spellings are read
    // from one file.
    dir.write("spandle.ini", "[Sequence]\nCurDate=12/29/26\nSeqNum=41\nParentSeqNum=7\n"
                             "[Defaults]\nAcct=DEMO1\nStartTime=9:45:00 AM\nEndTime=13:15\nInterval=x5\n"
                             "IgnoreTotalQty=True\nBuyPrice=(Bid)\n[View]\nQuotes=0\n");
    tvl::addons::clsIniFile ini;
    // The date passed equals CurDate, so the stored 41 and 7 come back instead of 1 and 1.
    SpandlerStartSettings s = LoadStartSettings(ini, "12/29/26");
    EXPECT_EQ(s.SeqNum, 41);
    EXPECT_EQ(s.ParentSeqNum, 7);
    EXPECT_EQ(s.Defaults.Acct, "DEMO1");
    EXPECT_EQ(s.Defaults.StartTime, 9 * 3600 + 45 * 60);
    EXPECT_EQ(s.Defaults.EndTime, 13 * 3600 + 15 * 60);
    EXPECT_EQ(s.Defaults.Interval, 10) << "an interval that is no number keeps its default";
    EXPECT_TRUE(s.Defaults.IgnoreTotalQty);
    EXPECT_EQ(s.Defaults.BuyPrice, "(Bid)");
    EXPECT_FALSE(s.QuotesShown);

    // Same file, one day later: both counters restart, and the file must show it too, or the next
    // start would carry on from 41.
    s = LoadStartSettings(ini, "12/30/26");
    EXPECT_EQ(s.SeqNum, 1);
    EXPECT_EQ(s.ParentSeqNum, 1);
    EXPECT_NE(dir.read("spandle.ini").find("SeqNum=1\n"), std::string::npos);
}

TEST(SpandlerSettings, TimesOfDay) {
    // 12 AM is hour 0 and 12:30 PM is 12 * 3600 + 1800 = 45000. A date before the time is ignored,
    // and an hour of 13 with PM is refused, not taken as 24-hour time.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"8:30:00 AM", 30600}, {"12:00:00 AM", 0}, {"12:30 PM", 45000}, {"15:00:30", 54030},
        {"12/29/2026 3:00:00 PM", 54000}, {"", std::nullopt}, {"25:00", std::nullopt}, {"noon", std::nullopt},
        {"13:00 PM", std::nullopt}};
    for (const auto& [text, want] : cases)
        EXPECT_EQ(ParseTimeOfDay(text), want) << text;
}

TEST(OrderLog, LinesAreQuotedStampedDayBeforeMonthAndAppended) {
    tvltest::TempWorkDir dir;
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so tm_mon = 2 is March and appears as 03
    // in the stamp.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 15;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    // Year, day, month, then the time: 2026 15 03 09 05 07. Day 15 cannot be a month, so a swapped
    // order would show.
    EXPECT_EQ(LogStamp(t), "20261503090507");
    WriteLog("BUY 100 IBM", t);
    WriteLog("SELL 5 XYZ", t);
    // Each line is wrapped in quotes, has ~ between stamp and text, and ends in CR LF. The second
    // call must keep the first line.
    EXPECT_EQ(dir.read("$SpandleLog.txt"),
              "\"20261503090507~BUY 100 IBM\"\r\n\"20261503090507~SELL 5 XYZ\"\r\n");
}

TEST(GeneralSettingsDialog, OpeningFillsTheTimesAndOkWritesTheNineKeys) {
    tvltest::TempWorkDir dir;
    tvl::addons::clsIniFile ini;
    GeneralSettings s;
    s.Load(ini);
    EXPECT_EQ(s.StartTime, 8 * 3600 + 1800);
    EXPECT_EQ(s.EndTime, 15 * 3600);
    // Unlike LoadStartSettings, which gives 10, the dialog leaves a missing interval empty; only
    // the two times are filled in.
    EXPECT_EQ(s.Interval, "");
    EXPECT_EQ(s.Acct, "");
    EXPECT_FALSE(s.IgnoreTotalQty);
    const std::string first = dir.read("spandle.ini");
    EXPECT_NE(first.find("StartTime=8:30:00 AM"), std::string::npos) << first;
    EXPECT_NE(first.find("EndTime=3:00:00 PM"), std::string::npos) << first;

    s.Acct = "ACC1";
    // Five seconds past 16:00 shows that seconds survive the round trip: 57605 is written as
    // 4:00:05 PM and read back as 57605.
    s.EndTime = 16 * 3600 + 5;
    s.Interval = "5";
    s.IgnoreTotalQty = true;
    s.Save(ini);
    const std::string file = dir.read("spandle.ini");
    // A true flag is stored as 1, and BuyPrice is written even though it is empty.
    for (const char* line : {"Acct=ACC1", "EndTime=4:00:05 PM", "Interval=5", "IgnoreTotalQty=1", "BuyPrice="})
        EXPECT_NE(file.find(line), std::string::npos) << line << " not in\n" << file;
    // A fresh object, so the values checked can only have come from the file.
    GeneralSettings again;
    again.Load(ini);
    EXPECT_TRUE(again.IgnoreTotalQty);
    EXPECT_EQ(again.EndTime, 16 * 3600 + 5);
    EXPECT_EQ(TimeOfDayAmPm(0), "12:00:00 AM");
}

TEST(GeneralSettingsDialog, AddedNamesAreOfferedByTheDropDownsAndDeletedOnesStay) {
    GeneralSettings s;
    // Accounts come first, destinations second; each list also fills its drop-down's choices.
    s.SetLists({"ACC1", "ACC2"}, {"NYSE"});
    s.AddDestination("NSDQ");
    s.AddAccount("ACC3");
    EXPECT_EQ(s.destinations, (std::vector<std::string>{"NYSE", "NSDQ"}));
    EXPECT_EQ(s.destinationChoices, (std::vector<std::string>{"NYSE", "NSDQ"}));
    EXPECT_EQ(s.accountChoices, (std::vector<std::string>{"ACC1", "ACC2", "ACC3"}));
    // A deleted account leaves the list that OK stores, not the default account's choices.
    GeneralSettings::RemoveAt(s.accounts, 0);
    EXPECT_EQ(s.accounts, (std::vector<std::string>{"ACC2", "ACC3"}));
    // The choices are a separate copy: ACC1 is gone from accounts but can still be picked here.
    EXPECT_EQ(s.accountChoices, (std::vector<std::string>{"ACC1", "ACC2", "ACC3"}));
}
