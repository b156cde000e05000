// The contra file and keys and the two default records of trade maintenance.
#include "FrontEnd/Zari/tradefiles/ContraLists.h"
#include "platform/core/Profile.h"
#include "platform/core/Utf16.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::maintenance;

// Loads the list from a file in two-field form, then in one-field form, then from a missing file,
// and last from the settings key. Each step changes only the profile values it needs, so the
// earlier ones still apply.
TEST(ContraLists, TheFileIsUpperCasedAndSplitBounded) {
    tvltest::TempWorkDir dir;
    const std::string longLine(256, 'x');
    const std::string longName = "c," + std::string(128, 'n');
    // The last literal is split before "a" because a hex escape takes in every hex digit that
    // follows, and "a" is one.
    const std::string text = "abc, Alpha Broker\r\n\r\n  gs,Goldie\nnocomma\n" + longLine + "\n" + longName +
                             "\nzz,Alpha Broker\nso,Soci\xc3\xa9t\xc3\xa9 \xc3\xa7" "a\n";
    // The file starts with the UTF-16 little-endian mark. The explicit length of 2 gives exactly
    // those two bytes.
    const auto file = dir.write("contra.txt", std::string("\xFF\xFE", 2) + tvl::Utf8ToUtf16Le(text));
    const std::string last = (dir.path() / "last.ini").string();
    WritePrivateProfileString("TradeMaint", "LoadContra", "1", last.c_str());
    WritePrivateProfileString("TradeMaint", "ContraFile", file.string().c_str(), last.c_str());
    ContraList two = LoadContraList(last, (dir.path() / "global.ini").string());
    EXPECT_EQ(two.names, (std::vector<std::string>{"ALPHA BROKER", "GOLDIE", "SOCI\xc3\x89T\xc3\x89 \xc3\x87" "A"}))
        << "no comma, a line over 255 and a name over 127 characters are skipped; accented letters are upper-cased";
    // ALPHA BROKER stands twice in the file, first with abc and later with zz. The name is listed
    // once, at its first place, but sends the later code.
    EXPECT_EQ(ContraToSend(two, "ALPHA BROKER", "OLD"), "ZZ") << "a later line replaces the code";
    // In two-field form, a name not on the list has no code, so the old value is kept.
    EXPECT_EQ(ContraToSend(two, "TYPED", "OLD"), "OLD");

    WritePrivateProfileString("TradeMaint", "FileOneField", "1", last.c_str());
    const ContraList one = LoadContraList(last, "");
    ASSERT_FALSE(one.names.empty());
    EXPECT_EQ(one.names[0], "ABC, ALPHA BROKER");
    // In one-field form, the typed text is itself what is sent, even when it is not on the list.
    EXPECT_EQ(ContraToSend(one, "XYZ CLEARING", "OLD"), "XYZ CLEARING");

    WritePrivateProfileString("TradeMaint", "ContraFile", (dir.path() / "missing.txt").string().c_str(), last.c_str());
    EXPECT_TRUE(LoadContraList(last, "").names.empty()) << "a missing file leaves the list empty";
    WritePrivateProfileString("TradeMaint", "LoadContra", "0", last.c_str());
    const std::string global = (dir.path() / "global.ini").string();
    // With the file switched off, the names come from this key; blanks around them are trimmed and
    // the empty places dropped.
    WritePrivateProfileString("TradeMaint", "Contra", "C1, C2,,C3,", global.c_str());
    EXPECT_EQ(LoadContraList(last, global).names, (std::vector<std::string>{"C1", "C2", "C3"}));
}

TEST(ContraLists, UsedTextsMoveToTopAndTheListsStayBounded) {
    std::vector<std::string> list = {"A", "B", "C"};
    MoveToTop(list, "C");
    // An empty text is ignored and adds no blank entry at the top.
    MoveToTop(list, "");
    EXPECT_EQ(list, (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(JoinContraList({"C1"}), "C1,");
    EXPECT_EQ(JoinContraList({}), "");
    std::vector<std::string> full;
    // Fills the list with E0 to E499, exactly its limit, so adding one more has to push out E499.
    for (int i = 0; i < 500; ++i)
        full.push_back("E" + std::to_string(i));
    MoveToTop(full, "NEW");
    EXPECT_EQ(full.size(), 500u);
    EXPECT_EQ(full.front(), "NEW");
    EXPECT_EQ(full.back(), "E498") << "the oldest entry is dropped";
}

TEST(ContraLists, DefaultRecordsRoundTrip) {
    const ContraParts carded{"C1", "F1", "", "A1"};
    // An empty part is written as a blank, so the later parts keep their places between the
    // commas.
    EXPECT_EQ(WriteContraParts(carded), "C1,F1, ,A1");
    EXPECT_EQ(ReadContraParts("C1,F1, ,A1"), carded) << "a saved blank comes back empty";
    EXPECT_EQ(ReadContraParts("C1").firm, "");
    // Sixty characters are cut to 51 on reading.
    EXPECT_EQ(ReadContraParts(std::string(60, 'q')).contra.size(), 51u);
    // Names the offending part by its place counted from 1: "F,1" is the second.
    EXPECT_EQ(ContraPartWithComma({"C1", "F,1", "", ""}), 2);

    OtherDefaults d;
    d.action = 0, d.acct = "ACC1", d.seqNo = 7, d.side = 2, d.qty = 300, d.sym = "MSFT", d.price = "10,5";
    d.dest = "NSDQ", d.assetClass = "Equity", d.orderDate = "20260105";
    std::string record;
    int bad = -1;
    ASSERT_TRUE(WriteOtherDefaults(d, record, bad));
    // The price has to lose its comma because the comma separates the fields; "10,5" would
    // otherwise fill two places and shift everything after it.
    EXPECT_EQ(record.substr(0, 37), "0,ACC1, ,7,2,300,MSFT,10.5,NSDQ,0, , ") << "a typed decimal comma is written as a point";
    const OtherDefaults back = ReadOtherDefaults(record);
    EXPECT_EQ(back.acct, "ACC1");
    EXPECT_EQ(back.station, "") << "an empty station comes back empty";
    EXPECT_EQ(back.side, 2);
    EXPECT_EQ(back.qty, 300);
    EXPECT_EQ(back.price, "10.5");
    EXPECT_EQ(back.dest, "NSDQ");
    EXPECT_EQ(back.assetClass, "Equity");
    EXPECT_EQ(back.settCurrency, "");
    // Unlike the price, a comma in the acronym cannot be rewritten, so the whole record is refused
    // and the field's place is reported.
    d.acronym = "A,B";
    EXPECT_FALSE(WriteOtherDefaults(d, record, bad));
    EXPECT_EQ(bad, 17) << "the acronym's place is named";
}
