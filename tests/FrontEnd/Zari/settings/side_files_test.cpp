// The side files of the settings store: fee records and their fixed keys, the conversion from the
// older fee keys, interest rates, listing-exchange defaults and the destination file's order rules.
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FrontEnd/Zari/cache/TextFile.h"
#include "msg/dest/PropDestMsgs.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

namespace {

using tvltest::Utf16File;

// The record comes from the store's own Encode, so a test doesn't depend on the text layout. A
// failed Encode is noted as a test failure but doesn't stop the test, and rates past the second
// keep the defaults of CPsFee.
std::string FeeLine(const std::string& key, double r1, double r2 = 0)
{
    CPsFee fee;
    fee.Key = key;
    fee.Rate[0] = r1;
    fee.Rate[1] = r2;
    std::string line;
    EXPECT_TRUE(fee.Encode(line));
    return line;
}

std::string DestLine(const std::string& dest, char instrument)
{
    CPropDestItemEx item;
    item.Dest = dest;
    item.Instrument = instrument;
    std::string line;
    EXPECT_TRUE(item.Encode(line));
    return line;
}

class SideFiles : public ::testing::Test {
protected:
    tvltest::SettingsDir home;
    tvltest::FakeSettingsHost host;
    // Declared after host because it is built from it: members are constructed in this order and
    // destroyed in reverse, so the store never outlives its host.
    CGlobalSettings s{host};

    std::vector<std::string> Lines(const std::string& name)
    {
        return tvl::cache::DecodeTextLines(home.dir.read(name));
    }
    // Gives the host's records in their stored order, such as "ARCA/E", so that one comparison
    // checks both content and sorting.
    std::vector<std::string> Dests()
    {
        std::vector<std::string> out;
        for (const auto& item : host.propDests)
            out.push_back(item->Dest + "/" + item->Instrument);
        return out;
    }
};

TEST_F(SideFiles, FeeFileFillsTheFixedMembersAndTheMap)
{
    home.dir.write("$TvlFees.dat", Utf16File({FeeLine("SecFee", 0.5), FeeLine("EquityComm", 0.005, 1.9), "",
                                              FeeLine("ARCA", 0.001), FeeLine("ARCA", 0.002), FeeLine("*", 0.009)}));
    s.LoadFees();
    // A rate of 0.5 must read as on; cut to an integer first, it would be 0 and read as off.
    EXPECT_TRUE(s.SecFee);
    EXPECT_DOUBLE_EQ(s.EquityComm, 0.005);
    // The second rate, 1.9, is cut to 1 and not rounded to 2.
    EXPECT_EQ(s.EquityCommBasis, 1);
    // Of the six lines, two go to fixed members, the blank one is skipped and the two ARCA records
    // share one entry, where the later rate wins. That leaves ARCA and "*".
    ASSERT_EQ(s.m_mapFees.size(), 2u);
    EXPECT_DOUBLE_EQ(s.FindFee("ARCA")->Rate[0], 0.002);
    // EDGX has no record of its own, so the lookup falls back to "*"; once ClearFees has removed
    // that too, it gives null.
    EXPECT_DOUBLE_EQ(s.FindFee("EDGX")->Rate[0], 0.009);
    s.ClearFees();
    EXPECT_EQ(s.FindFee("EDGX"), nullptr);
}

TEST_F(SideFiles, SavingFeesWritesUtf16AndTheFiveFixedRecords)
{
    s.SecRate = 22.1;
    s.SaveFees();
    // Read as raw bytes, since decoded lines would no longer show the byte order mark or the
    // two-byte line ends.
    const std::string bytes = home.dir.read("$TvlFees.dat");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    // The length of 4 is needed: without it the string would end at the first zero byte and the
    // search would be for "\r" alone.
    EXPECT_NE(bytes.find(std::string("\r\0\n\0", 4)), std::string::npos);
    const auto lines = Lines("$TvlFees.dat");
    ASSERT_EQ(lines.size(), 5u);
    CGlobalSettings again(host);
    again.LoadFees();
    EXPECT_DOUBLE_EQ(again.SecRate, 22.1);
    EXPECT_TRUE(again.m_mapFees.empty());
}

TEST_F(SideFiles, FeeFileIsMadeOnceFromTheOlderKeys)
{
    home.dir.write("$TvlLast.ini", "[PositionSummary-0]\nCommRates=ARCA,0.001,0,0,0,0~NYSE,0.002,0,0,0,0\n"
                                   "SecFee=1\nFutureComm=2.5\n");
    s.ConvertFeeSettings();
    s.LoadFees();
    // Only the ARCA entry, which is closed by "~", is converted; the NYSE entry at the end of the
    // value has no "~" and is left out.
    EXPECT_EQ(s.m_mapFees.size(), 1u);
    EXPECT_NE(s.FindFee("ARCA"), nullptr);
    EXPECT_TRUE(s.SecFee);
    EXPECT_DOUBLE_EQ(s.SecRate, 15.3);
    EXPECT_DOUBLE_EQ(s.FutureComm, 2.5);

    home.dir.write("$TvlLast.ini", "[PositionSummary-0]\nCommRates=EDGX,1,0,0,0,0~\n");
    s.ConvertFeeSettings(); // the file exists: nothing changes
    s.LoadFees();
    // Neither key has a record, so both lookups give null. A converted EDGX entry would make them
    // differ.
    EXPECT_EQ(s.FindFee("EDGX"), s.FindFee("*"));
}

TEST_F(SideFiles, FailedWriteIsReportedAndKeepsTheTables)
{
    // A directory under the file's name makes the write fail on any platform, without changing
    // permissions.
    std::filesystem::create_directory(home.dir.path() / "$TvlFees.dat");
    s.SecRate = 1;
    s.SaveFees();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].caption, "R2923");
    EXPECT_EQ(host.boxes[0].icon, tvl::settings::BoxIcon::Error);
    EXPECT_DOUBLE_EQ(s.SecRate, 1);
}

TEST_F(SideFiles, InterestRatesSkipLinesWithoutARate)
{
    home.dir.write("$TvlIntRates.dat", Utf16File({"202603,0.0525", "no comma", "202604,x", "202605,0.06"}));
    // Set before loading to show that the load replaces the table: "old" is gone from the two
    // entries counted below.
    host.rates.Set("old", 1.0);
    s.LoadInterestRates();
    ASSERT_EQ(host.rates.size(), 2u);
    EXPECT_DOUBLE_EQ(*host.rates.Find("202603"), 0.0525);
    // A comma in the name would split the line in the wrong place when read back, so saving leaves
    // this entry out. The others are written with four decimals, 0.06 as 0.0600.
    host.rates.Set("bad,name", 0.1);
    s.SaveInterestRates();
    EXPECT_EQ(Lines("$TvlIntRates.dat"), (std::vector<std::string>{"202603,0.0525", "202605,0.0600"}));
}

TEST_F(SideFiles, ListingExchangesGetWildcardsForEveryClass)
{
    CListExchInfo n, t;
    n.ListExch = "N";
    n.Instrument = 'E';
    n.Dest = "NYSE";
    t.ListExch = "T";
    t.Instrument = 'E';
    std::string ln, lt;
    ASSERT_TRUE(n.Encode(ln) && t.Encode(lt));
    home.dir.write("$TvlListExchInfo.dat", Utf16File({ln, lt}));
    s.LoadListExchInfo();
    // The two records of the file plus one wildcard for each of the five instrument classes.
    EXPECT_EQ(host.listExch.size(), 7u);
    for (const char* key : {"N_E", "T_E", "*_E", "*_F", "*_O", "*_X", "*_S"})
        EXPECT_TRUE(host.listExch.Contains(key)) << key;
}

TEST_F(SideFiles, MissingListingExchangeFileIsMadeFromTheOlderKeys)
{
    home.dir.write("$TvlLast.ini", "[OES-General]\nListDest=ARCA\nOtcDestCvr=EDGX\n");
    s.LoadListExchInfo();
    EXPECT_EQ((*host.listExch.Find("N_E"))->Dest, "ARCA");
    EXPECT_EQ((*host.listExch.Find("N_E"))->CoverDest, "NYSE");
    EXPECT_EQ((*host.listExch.Find("T_E"))->CoverDest, "EDGX");
    EXPECT_EQ(Lines("$TvlListExchInfo.dat").size(), 2u);
}

TEST_F(SideFiles, DestinationFileOrderAndMerge)
{
    CPropDestListRplyMsg reply;
    for (auto [dest, cls] : {std::pair{"ARCA", 'E'}, {"ARCA", 'O'}, {"NYSE", 'E'}}) {
        auto item = std::make_unique<CPropDestItem>();
        item->Dest = dest;
        item->Instrument = cls;
        reply.PropDestList.Add(std::move(item));
    }
    const std::vector<std::string> records = {DestLine("NYSE", 'E'), DestLine("ARCA", 'O'), DestLine("GONE", 'E'),
                                              DestLine("ARCA", 'E'), DestLine("*", 'E')};
    // without the marker: sorted by destination, then by instrument text; unlisted ones dropped
    home.dir.write("$TvlDestInfo.dat", Utf16File(records));
    // True is returned for a file without the marker, as for a missing one; a file with the marker
    // gives false. GONE is dropped because the reply doesn't list it, while "*" stays although the
    // reply doesn't list it either.
    EXPECT_TRUE(s.LoadDestInfo(reply));
    EXPECT_EQ(Dests(), (std::vector<std::string>{"*/E", "ARCA/E", "ARCA/O", "NYSE/E"}));

    // what SaveDestInfo writes keeps its order on reading
    host.propDests.clear();
    std::vector<std::string> marked = {"*SelectDests"};
    marked.insert(marked.end(), records.begin(), records.end());
    home.dir.write("$TvlDestInfo.dat", Utf16File(marked));
    EXPECT_FALSE(s.LoadDestInfo(reply));
    EXPECT_EQ(Dests(), (std::vector<std::string>{"*/E", "NYSE/E", "ARCA/O", "ARCA/E"}));
    s.SaveDestInfo();
    const auto saved = Lines("$TvlDestInfo.dat");
    // The marker and the four records that were kept; GONE doesn't return to the file.
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_EQ(saved[0], "*SelectDests");
}

TEST_F(SideFiles, MissingDestinationFileIsCreatedWithItsMarker)
{
    CPropDestListRplyMsg reply;
    EXPECT_TRUE(s.LoadDestInfo(reply));
    EXPECT_EQ(Lines("$TvlDestInfo.dat"), (std::vector<std::string>{"*SelectDests"}));
}

TEST_F(SideFiles, OlderEcnKeysFillTheDestinationRecords)
{
    home.dir.write("$TvlLast.ini", "[OES-Ecn]\nArcaDisplay=2\nArcaMaxFloor=300\nArcaSweep=1\nArcaPegType=\n"
                                   "NyseDisplay=1\nNyseMaxFloor=200\nNyseMinQty=100\n"
                                   "[OES-Foe]\nDefAcct=F1\n[OES-General]\nListAcct=A\nOtcAcct=A\nTif=GTC\n");
    // The records must exist before the call, which fills them in place. Dest stays unset, so the
    // Arca and Nyse keys find their records by RealDest.
    for (auto [real, cls] : {std::pair{"R2949", 'E'}, {"R2956", 'E'}, {"*", 'E'}, {"*", 'F'}}) {
        auto item = std::make_unique<CPropDestItemEx>();
        item->RealDest = real;
        item->Instrument = cls;
        host.propDests.push_back(std::move(item));
    }
    s.DefaultDestInfo();
    const auto& arca = *host.propDests[0];
    EXPECT_EQ(arca.DefDisplay, 0); // Display 2 hides the floor
    EXPECT_TRUE(arca.Work);
    EXPECT_EQ(arca.PegType, 'R');
    EXPECT_EQ(arca.PegPriceText, "R2701");
    // With a display of 1 the floor of 200 is taken over, unlike the 300 above.
    EXPECT_EQ(host.propDests[1]->DefDisplay, 200);
    EXPECT_EQ(host.propDests[1]->DefMinQty, 100);
    EXPECT_EQ(host.propDests[2]->DefAcct, "A");
    EXPECT_EQ(host.propDests[2]->DefTif, "GTC");
    EXPECT_EQ(host.propDests[3]->DefAcct, "F1");
    // The futures record takes its account from OES-Foe, and the GTC of OES-General doesn't reach
    // it.
    EXPECT_EQ(host.propDests[3]->DefTif, "DAY");
}

} // namespace
