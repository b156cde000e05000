// The carded trade entry without widgets: the checks and fields of its request, the UTF-16LE list
// files, the list editor's refusals, the acronym order, the keypads and the settings section.
#include "FrontEnd/Zari/level1/cardedte/core/CteEntry.h"
#include "FrontEnd/Zari/level1/cardedte/core/CteListFile.h"
#include "FrontEnd/Zari/level1/cardedte/core/CteListModel.h"
#include "FrontEnd/Zari/level1/cardedte/core/CteSettings.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A card that passes every check, which the tests below copy and then alter. Its quantity and
// price are written so that parsing shows: "12x" counts as 12, and ".5" as 0.5.
CCteCard Card()
{
    CCteCard c;
    c.Side = "SLD SHRT";
    c.Qty = "12x";
    c.Symbol = "IBM";
    c.Price = ".5";
    c.Contra = "GS/JOE";
    c.Acronym = "ABC";
    c.Acct = "ACC1";
    return c;
}

TEST(CteRequest, FieldsOfTheAddRequest)
{
    CTradeMaintRqstMsg m;
    cte::BuildRequest(Card(), "20261227061500", "DOT", 'E', m);
    EXPECT_EQ(m.Action, 'A');
    // The side text becomes a one-letter code: "SLD SHRT" gives 'T' and, further down, "BOT CVR"
    // gives 'C'. An unknown text does not stop the build, it comes out as '?'.
    EXPECT_EQ(m.Side, 'T');
    EXPECT_EQ(m.Qty, 12);
    EXPECT_EQ(m.Sym, "IBM");
    EXPECT_DOUBLE_EQ(m.ExecPrice, 0.5);
    // The card has one price, and it fills both the execution and the limit price.
    EXPECT_DOUBLE_EQ(m.LmtPrice, 0.5);
    EXPECT_EQ(m.PriceType, 5);
    EXPECT_EQ(m.Tif, 'D');
    // The contra is cut at the slash and each half is written twice, so "GS/JOE" fills four
    // places. An empty half becomes a single space in both of its places, which keeps the count at
    // four. Text without a slash passes through as it is.
    EXPECT_EQ(m.Contra, "GS,GS,JOE,JOE");
    EXPECT_EQ(m.Acronym, "ABC");
    EXPECT_EQ(m.Flags, 0x1800);
    EXPECT_EQ(m.Source, 'T');
    EXPECT_EQ(m.Dest, "DOT");
    EXPECT_EQ(m.OrderTime, "20261227061500");
    EXPECT_EQ(m.TradeTime, m.OrderTime);
    EXPECT_TRUE(m.ClearFlag);

    CCteCard buy = Card();
    buy.Side = "BOT CVR";
    cte::BuildRequest(buy, "", "DOT", 'E', m);
    EXPECT_EQ(m.Side, 'C');
    buy.Side = "XYZ";
    cte::BuildRequest(buy, "", "DOT", 'E', m);
    EXPECT_EQ(m.Side, '?');

    EXPECT_EQ(cte::FormatContra("/JOE"), " , ,JOE,JOE");
    EXPECT_EQ(cte::FormatContra("GS/"), "GS,GS, , ");
    EXPECT_EQ(cte::FormatContra("MS"), "MS");
}

TEST(CteRequest, ChecksInOrder)
{
    // Each row spoils one field of a fresh valid card, so the message and the field to focus can
    // come from that field alone. The lambdas capture nothing, which lets them convert to plain
    // function pointers. A price of 1e-10 is above zero and still refused with the same message as
    // "0".
    struct Case {
        void (*change)(CCteCard&);
        int message;
        CteField field;
    } cases[] = {
        {[](CCteCard& c) { c.Side.clear(); }, 4421, CteField::Side},
        {[](CCteCard& c) { c.Qty = "0"; }, 4423, CteField::Qty},
        {[](CCteCard& c) { c.Qty = "-5"; }, 4423, CteField::Qty},
        {[](CCteCard& c) { c.Qty = "abc"; }, 4423, CteField::Qty},
        {[](CCteCard& c) { c.Symbol.clear(); }, 4422, CteField::Symbol},
        {[](CCteCard& c) { c.Price = "0"; }, 4425, CteField::Price},
        {[](CCteCard& c) { c.Price = "1e-10"; }, 4425, CteField::Price},
        {[](CCteCard& c) { c.Price = "abc"; }, 4425, CteField::Price},
        {[](CCteCard& c) { c.Acct.clear(); }, 4426, CteField::Acct},
        {[](CCteCard&) {}, 0, CteField::Side},
    };
    for (const Case& c : cases) {
        CCteCard card = Card();
        c.change(card);
        const CCteCheck r = cte::CheckCard(card);
        EXPECT_EQ(r.MessageId, c.message);
        // Message 0 means that the card passed. The field has no meaning then, so the one in the
        // last row is not compared.
        if (r.MessageId)
            EXPECT_EQ(r.Field, c.field);
    }
}

TEST(CteLists, FileRoundTripBomAndBadLines)
{
    tvltest::TempWorkDir dir;
    const std::string path = (dir.path() / "list.dat").string();
    // Under mask 022 a newly created file would normally be readable by group and others. The
    // permission check below can therefore pass only if WriteList narrows the rights itself. The
    // mask belongs to the whole process, so the old one is put back after the write.
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(cte::WriteList(path, {{"IBM", true}, {"Ünï", false}}));
    ::umask(mask);
    EXPECT_EQ((std::filesystem::status(path).permissions() & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)), std::filesystem::perms::none) << "the list is readable by others";
    const std::string bytes = dir.read("list.dat");
    ASSERT_GE(bytes.size(), 6u);
    // The length is given because the bytes contain zeros, at which a plain literal would end. FF
    // FE is the UTF-16LE mark, and each letter follows with its low byte first.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\xFF\xFEI\0B\0", 6));
    // The literal is split after the first \0 because "\01" would be read as one octal escape. The
    // eight bytes are the comma, the 1 of a ticked entry, CR and LF, two bytes each.
    EXPECT_NE(bytes.find(std::string(",\0" "1\0\r\0\n\0", 8)), std::string::npos);
    const auto back = cte::ReadList(path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Name, "IBM");
    EXPECT_TRUE(back[0].Favourite);
    EXPECT_EQ(back[1].Name, "Ünï");
    EXPECT_FALSE(back[1].Favourite);

    // Without a mark the text is UTF-16LE; blank lines, lines without a number and names that
    // start with a comma are skipped; a name holding a comma keeps its part before it.
    std::string raw;
    // A zero byte after each character turns this text into UTF-16LE. That works because all of
    // its characters are ASCII.
    for (char c : std::string("MSFT,0\r\n\r\nNOFLAG\r\nA,B,1\r\n,1\r\nGS,7\n"))
        raw += c, raw += '\0';
    dir.write("raw.dat", raw);
    const auto r = cte::ReadList((dir.path() / "raw.dat").string());
    // Of the six lines only MSFT and GS give entries; "A,B,1" gives none. The flag 7 of GS reads
    // as ticked, so a favourite need not be marked by exactly 1.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Name, "MSFT");
    EXPECT_EQ(r[1].Name, "GS");
    EXPECT_TRUE(r[1].Favourite);
    // A missing file reads as an empty list, so a caller cannot tell the two apart. Writing does
    // report failure, here because the folders of the path do not exist.
    EXPECT_TRUE(cte::ReadList((dir.path() / "missing.dat").string()).empty());
    EXPECT_FALSE(cte::WriteList((dir.path() / "no" / "such" / "dir.dat").string(), {}));
}

TEST(CteLists, EditorRefusals)
{
    CCteListModel m;
    // Adding trims the blanks around a name but keeps its case. The comparison with existing names
    // ignores case, so "IBM" is then a duplicate of "ibm".
    EXPECT_EQ(m.Add("  ibm "), CCteListModel::AddResult::Added);
    EXPECT_EQ(m.Entries[0].Name, "ibm");
    EXPECT_EQ(m.Add("IBM"), CCteListModel::AddResult::Duplicate);
    EXPECT_EQ(m.Add("   "), CCteListModel::AddResult::Nothing);
    EXPECT_FALSE(m.CanAdd("  "));
    // In the list file a comma separates the name from its flag, so a name may not hold one.
    EXPECT_EQ(m.Add("A,B"), CCteListModel::AddResult::HasComma);
    EXPECT_EQ(m.Entries.size(), 1u);
    EXPECT_FALSE(m.CanDelete());
    // Deleting acts on the selected row and is not offered while none is selected. Removing the
    // sole entry leaves nothing to clear.
    m.Selected = 0;
    m.Delete();
    EXPECT_FALSE(m.CanClear());
}

TEST(CteAcronyms, MostRecentFirstAndTheKeyRoundTrips)
{
    // Empty pieces are dropped: the double comma and the trailing one add no names, which leaves
    // X, Y, ABC and Z.
    std::vector<std::string> list = cte::SplitAcronyms("X,Y,ABC,,Z,");
    ASSERT_EQ(list.size(), 4u);
    cte::MoveToTop(list, "ABC");
    // Joining puts a comma after each name, the last included. Splitting discards the empty piece
    // behind it, so the stored key reads back as the same list.
    EXPECT_EQ(cte::JoinAcronyms(list), "ABC,X,Y,Z,");
    EXPECT_EQ(cte::SplitAcronyms(cte::JoinAcronyms(list)), list);
    cte::MoveToTop(list, "");
    EXPECT_EQ(list.size(), 4u);
}

TEST(CteKeypads, ZerosAndPointNeedText)
{
    EXPECT_EQ(cte::QtyKeypad(1177, ""), "");
    EXPECT_EQ(cte::QtyKeypad(1179, ""), "");
    // A keypad function takes the button's id and the present text and returns the new text. This
    // button appends three zeros, but leaves an empty quantity empty, as the line above shows.
    EXPECT_EQ(cte::QtyKeypad(1179, "5"), "5000");
    EXPECT_EQ(cte::QtyKeypad(1168, "1"), "17");
    EXPECT_EQ(cte::QtyKeypad(1176, ""), "3");
    // 1022 takes off the last character, and 1127 clears the text.
    EXPECT_EQ(cte::QtyKeypad(1022, "12"), "1");
    EXPECT_EQ(cte::QtyKeypad(1127, "12"), "");
    EXPECT_EQ(cte::PriceKeypad(1187, ""), "");
    EXPECT_EQ(cte::PriceKeypad(1180, ""), ".");
    // A second decimal point is ignored, while a point on empty text is accepted and starts the
    // price.
    EXPECT_EQ(cte::PriceKeypad(1180, "1.5"), "1.5");
    EXPECT_EQ(cte::PriceKeypad(1193, "1."), "1.3");
    EXPECT_EQ(cte::PriceKeypad(1186, ""), "6");
}

TEST(CteSettingsSection, TemplateSectionsAreFixedNames)
{
    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "w.ini").string();
    CCteWindowSettings s;
    s.Section = "CardedTe-2";
    s.DefQty = "100";
    s.Acronyms = {"ABC", "X"};
    s.Topmost = 1;
    // With the first flag true, a save for CardedTe-2 is refused. The same flag is accepted for
    // CardedTe-1 below, and DefQty then stands in CardedTe-0.
    EXPECT_FALSE(cte::SaveSettings(s, file.c_str(), true, true, false, false));
    EXPECT_TRUE(cte::SaveSettings(s, file.c_str(), false, true, false, false));
    EXPECT_EQ(GetPrivateProfileString("CardedTe-2", "Acronym", "", file.c_str()), "ABC,X,");
    EXPECT_EQ(GetPrivateProfileString("CardedTe-2", "ControlBars", "", file.c_str()), "1,0,0,0");
    s.Section = "CardedTe-1";
    EXPECT_TRUE(cte::SaveSettings(s, file.c_str(), true, true, false, false));
    EXPECT_EQ(GetPrivateProfileString("CardedTe-0", "DefQty", "", file.c_str()), "100");
    // The default "-" tells a key that is absent from one that is empty. Topmost is 1 in the saved
    // settings, yet it is not written to the template.
    EXPECT_EQ(GetPrivateProfileString("CardedTe-0", "Topmost", "-", file.c_str()), "-");
    CCteWindowSettings r;
    // The section has to be set before loading, since it selects what is read.
    r.Section = "CardedTe-2";
    cte::LoadSettings(r, file.c_str());
    EXPECT_EQ(r.DefQty, "100");
    EXPECT_EQ(r.Acronyms, s.Acronyms);
    EXPECT_EQ(r.Topmost, 1);
    EXPECT_EQ(r.WindowPosCount, 4);
    // The key is put into the template by hand to show that loading ignores it there as well.
    WritePrivateProfileString("CardedTe-0", "Topmost", "1", file.c_str());
    CCteWindowSettings t;
    cte::LoadSettings(t, file.c_str());
    EXPECT_EQ(t.Topmost, 0) << "the template section holds no frame switches";
}

} // namespace
