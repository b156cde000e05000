// The messenger's rules without a window: recipient kinds by station type, the inbox entry of a
// message, the message built from the bar with its checks, and the settings section.
#include "FrontEnd/Zari/maintenance/mail/MailRules.h"
#include "FrontEnd/Zari/maintenance/mail/MailSettings.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::mail;

// Stands in for the string table InboxEntry reads through its last argument. An id outside the
// list gives "?", which would show up in the compared text. The "Station (" text has no closing
// bracket, so InboxEntry must add it after the name.
std::string MailTextOf(unsigned id)
{
    switch (id) {
    case 6206: return " to ";
    case 6207: return "All";
    case 6208: return "Station (";
    case 6209: return "Everyone";
    case 6210: return "Manager";
    case 6211: return "Supervisor";
    default: return "?";
    }
}

struct EntryCase {
    const char* time;
    const char* from;
    char type;
    bool newLine;
    const char* expected;
};

TEST(MailRules, InboxEntriesByTimeSenderAndRecipientKind)
{
    // The last six digits of a 14-digit time are the clock, so 20261228093015 shows 09:30:15.
    // Eight digits are a date alone: the time stays empty and both blanks around it remain. The
    // ">> " mark appears when the sender is not bob. Type 0 reads as a station, the unknown 'Q' as
    // All.
    const EntryCase cases[] = {
        {"093015", "alice", 'T', false, ">> 09:30:15 - alice to Station (bob):  hi\r\n\r\n"},
        {"20261228093015", "alice", '*', false, ">> 09:30:15 - alice to Everyone:  hi\r\n\r\n"},
        {"20261228", "alice", 'M', false, ">>  - alice to Manager:  hi\r\n\r\n"},
        {"093015", "bob", 'S', false, "09:30:15 - bob to Supervisor:  hi\r\n\r\n"},
        {"093015", "bob", 0, true, "09:30:15 - bob to Station (bob):  \r\nhi\r\n\r\n"},
        {"093015", "bob", 'Q', false, "09:30:15 - bob to All:  hi\r\n\r\n"},
    };
    for (const EntryCase& t : cases)
        EXPECT_EQ(InboxEntry(t.time, t.from, t.type, "bob", "hi", "bob", t.newLine, MailTextOf), t.expected)
            << t.time << " " << t.from << " " << t.type;
}

TEST(MailRules, KindsByStationTypeAndTheirLetters)
{
    // The vectors are compared in order, so Everyone has to come first for 'M'. A station type of
    // 0 gets the same single kind as a trader.
    EXPECT_EQ(KindsFor('T'), (std::vector<unsigned>{kKindTrader}));
    EXPECT_EQ(KindsFor(0), (std::vector<unsigned>{kKindTrader}));
    EXPECT_EQ(KindsFor('M'), (std::vector<unsigned>{kKindEveryone, kKindManager, kKindSupervisor, kKindTrader}));
    EXPECT_EQ(KindLetter(kKindEveryone), '*');
    EXPECT_EQ(KindLetter(kKindSupervisor), 'S');
    EXPECT_EQ(KindLetter(1), 0);
}

TEST(MailRules, TheMessageOfTheBarAndWhyOneCannotGo)
{
    // One message object serves all the calls below, so a field left over from an earlier build
    // would be seen.
    CNewMailMsg m;
    EXPECT_EQ(BuildNewMail(0, "bob", "hi", "alice", m), SendProblem::NoKind);
    EXPECT_EQ(BuildNewMail(kKindTrader, "", "hi", "alice", m), SendProblem::NoRecipient);
    // The empty recipient passes here because the kind is not a trader, and the check goes on to
    // the text.
    EXPECT_EQ(BuildNewMail(kKindEveryone, "", "", "alice", m), SendProblem::NoText);
    EXPECT_EQ(ProblemText(SendProblem::NoRecipient), 6217u);

    // The pair \r\n becomes one blank, not two.
    ASSERT_EQ(BuildNewMail(kKindTrader, "bob", "a~b\r\nc", "alice", m), SendProblem::None);
    EXPECT_EQ(m.Text, "a b c") << "the field separator and line breaks travel as blanks";
    EXPECT_EQ(m.StationType, 'T');
    EXPECT_EQ(m.StationList, (std::vector<std::string>{"bob"}));
    EXPECT_EQ(m.OriginPid, "alice");
    // The build before left bob in StationList, so this one has to empty it.
    ASSERT_EQ(BuildNewMail(kKindEveryone, "bob", "x", "alice", m), SendProblem::None);
    EXPECT_TRUE(m.StationList.empty()) << "only a trader is named";

    std::string longText;
    // 300 characters make 600 bytes; the limit counts characters, so 250 of them keep 500 bytes.
    for (int i = 0; i < 300; ++i)
        longText += "\xc3\xa9"; // two bytes each
    ASSERT_EQ(BuildNewMail(kKindTrader, "bob", longText, "alice", m), SendProblem::None);
    EXPECT_EQ(m.Text.size(), 500u) << "250 characters, none cut in half";

    const CMailListRqstMsg r = BuildMailListRequest("bob", 250);
    EXPECT_EQ(r.RqstType, '>');
    EXPECT_EQ(r.RecordCnt, 250);
    EXPECT_EQ(r.RecordId, 250);
}

TEST(MailSettingsSection, DefaultsPanesAndWhatEachSaveWrites)
{
    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "last.ini").string();
    MailSettings s;
    s.Load(file, false);
    EXPECT_TRUE(s.clearMsg);
    EXPECT_FALSE(s.enterSends);
    EXPECT_EQ(s.inBack, MailRgb(45, 45, 45));
    EXPECT_EQ(s.inBox.width, 200);
    EXPECT_EQ(s.outBox.height, 150);
    s.enterSends = true;
    s.windowPos = MailRect{0, 0, 400, 300};
    s.SaveFrame(file);
    EXPECT_EQ(GetPrivateProfileString(kMailSection, "EnterSends", "<none>", file.c_str()), "<none>")
        << "closing keeps the place and bars, not the options";
    EXPECT_EQ(GetPrivateProfileString(kMailSection, "InBoxSize", "", file.c_str()), "200 150");
    s.SaveAll(file);
    // Starting from a fresh object, enterSends can only become true from the file.
    s = MailSettings{};
    s.Load(file, false);
    EXPECT_TRUE(s.enterSends);
    s.SetDefaults();
    EXPECT_FALSE(s.enterSends);
}

} // namespace
