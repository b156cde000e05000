// The profile functions behave as the Windows ones: lookup rules, buffer truncation, deletes,
// line-preserving writes, the cache seeing other processes' writes, and malformed files.
#include "platform/core/Profile.h"
#include "platform/core/AtomicFile.h"

#include "tests/support/TempWorkDir.h"

#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace std::string_literals;

namespace {

// The backslash form is the Windows way to name a file in the working folder. File() below reads
// that same file by its bare name.
const char* kIni = ".\\$TvlGlobal.ini";

// Each test gets a new fixture and with it a new temporary working folder, so no settings carry
// over from one test to the next.
class Profile : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    std::string Get(const char* s, const char* k, const char* def = "dflt", const char* file = kIni) {
        return GetPrivateProfileString(s, k, def, file);
    }
    // Reads the bytes on disk, not through the profile functions, so a test can tell what was
    // written from what the cache would answer.
    std::string File() const { return dir.read("$TvlGlobal.ini"); }
};

// The NUL-separated list in buf, as texts.
std::vector<std::string> List(const char* buf, std::uint32_t count) {
    // Only a NUL completes a text, so count must take in the NUL after the last one. The extra NUL
    // that closes the list is left out, or it would add an empty text.
    std::vector<std::string> out;
    std::string cur;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (buf[i] == '\0') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += buf[i];
        }
    }
    return out;
}

} // namespace

TEST_F(Profile, ReadsWithWindowsLookupRules) {
    dir.write("$TvlGlobal.ini", "; comment\n"
                                "[General]\n"
                                "  Language =  1  \n"
                                "Name=first\n"
                                "NAME=second\n"
                                "Quoted=\"  spaced  \"\n"
                                "Single='x'\n"
                                "Half=\"x\n"
                                "Bare\n"
                                "Empty=\n"
                                "[ general ]\n"
                                "Other=hidden\n"
                                "[Colors]\n"
                                "Back=1 2 3\n");
    EXPECT_EQ(Get("General", "Language"), "1");
    EXPECT_EQ(Get("GENERAL", "language"), "1");
    // Blanks around the names asked for are ignored, as are those around names in the file. Of
    // Name and NAME the first one wins.
    EXPECT_EQ(Get(" General ", " Name "), "first");
    EXPECT_EQ(Get("General", "Quoted"), "  spaced  ");
    // A matching pair of quotes is taken off, single or double, and the blanks inside stay. A lone
    // quote, as in the next check, is part of the value.
    EXPECT_EQ(Get("General", "Single"), "x");
    EXPECT_EQ(Get("General", "Half"), "\"x");
    EXPECT_EQ(Get("General", "Bare"), "dflt"); // an entry without '=' reads as missing
    // Unlike the bare entry above, an entry with '=' and nothing after it exists, so the default
    // is not used.
    EXPECT_EQ(Get("General", "Empty"), "");
    EXPECT_EQ(Get("General", "Other"), "dflt"); // the second section of a name is never read
    EXPECT_EQ(Get("General", "Missing", "def  "), "def"); // trailing blanks of a default go
    EXPECT_EQ(Get("General", "Missing", nullptr), "");
    EXPECT_EQ(Get("Nope", "Back"), "dflt");
    EXPECT_EQ(Get("colors", "back"), "1 2 3");

    EXPECT_EQ(GetPrivateProfileInt("General", "Language", 9, kIni), 1);
    // For a number, an empty value counts as missing and gives the default 9, though the text form
    // returns it as empty.
    EXPECT_EQ(GetPrivateProfileInt("General", "Empty", 9, kIni), 9);
    EXPECT_EQ(GetPrivateProfileInt("General", "Missing", -4, kIni), -4);
    // Reading stops at the first character that is not a digit, so "1 2 3" gives 1. In the next
    // check "first" has no leading digits and gives 0, not the default.
    EXPECT_EQ(GetPrivateProfileInt("Colors", "Back", 9, kIni), 1);
    EXPECT_EQ(GetPrivateProfileInt("General", "Name", 9, kIni), 0);

    // The list shows the second section of the name too, with its blanks cut, although lookups do
    // not read its entries.
    EXPECT_EQ(GetPrivateProfileSectionNames(kIni), (std::vector<std::string>{"General", "general", "Colors"}));
    // Listing the keys is looser than looking them up: the duplicate NAME and the entry without
    // '=' are both here.
    EXPECT_EQ(GetPrivateProfileKeys("general", kIni),
              (std::vector<std::string>{"Language", "Name", "NAME", "Quoted", "Single", "Half", "Bare", "Empty"}));
    auto section = GetPrivateProfileSection("Colors", kIni);
    ASSERT_EQ(section.size(), 1u);
    EXPECT_EQ(section[0], std::make_pair("Back"s, "1 2 3"s));
}

TEST_F(Profile, BufferFormsTruncateAsWindowsDoes) {
    dir.write("$TvlGlobal.ini", "[Alpha]\nKey=abcdef\nK2=v\n[Beta]\n[Gamma]\n");
    char buf[80];
    // size counts the closing NUL and the returned count does not. "abcdef" just fits in 7 bytes;
    // with 6 it is cut to "abcde" and 5 is returned.
    struct ValueCase {
        std::uint32_t size;
        std::uint32_t count;
        const char* text;
    } values[] = {{64, 6, "abcdef"}, {7, 6, "abcdef"}, {6, 5, "abcde"}, {2, 1, "a"}, {1, 0, ""}};
    for (const auto& c : values) {
        std::memset(buf, 'X', sizeof buf);
        EXPECT_EQ(GetPrivateProfileString("Alpha", "Key", "", buf, c.size, kIni), c.count) << c.size;
        EXPECT_STREQ(buf, c.text);
        // The buffer was filled with 'X', so the byte just after the allowed size shows whether
        // the call kept within it.
        EXPECT_EQ(buf[c.size], 'X') << "wrote past the buffer";
    }
    // With no room, or no buffer at all, nothing can be stored and the count is 0.
    EXPECT_EQ(GetPrivateProfileString("Alpha", "Key", "", buf, 0, kIni), 0u);
    EXPECT_EQ(GetPrivateProfileString("Alpha", "Key", "", nullptr, 10, kIni), 0u);
    // A default is cut like a value: 5 bytes hold "fall" and its NUL.
    EXPECT_EQ(GetPrivateProfileString("Alpha", "None", "fallback", buf, 5, kIni), 4u);
    EXPECT_STREQ(buf, "fall");

    // Lists: "Alpha\0Beta\0Gamma\0\0" is 18 bytes, 17 counted.
    std::memset(buf, 'X', sizeof buf);
    EXPECT_EQ(GetPrivateProfileSectionNames(buf, 64, kIni), 17u);
    EXPECT_EQ(List(buf, 17), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(buf[17], '\0');
    std::memset(buf, 'X', sizeof buf);
    // A cut list still ends in two NULs, so 10 bytes hold the 8 of "Alpha\0Be" and the closing
    // pair. A caller walking the list therefore finds its end.
    EXPECT_EQ(GetPrivateProfileSectionNames(buf, 10, kIni), 8u); // cut: size - 2
    EXPECT_EQ(std::string(buf, 10), "Alpha\0Be\0\0"s);
    EXPECT_EQ(buf[10], 'X');
    // A null section name asks for the list of sections, with the same count as the call made for
    // that purpose.
    EXPECT_EQ(GetPrivateProfileString(nullptr, nullptr, "", buf, 64, kIni), 17u);

    std::memset(buf, 'X', sizeof buf);
    // A null key asks for the keys of the section: "Key\0K2\0" is 7 bytes, the final NUL not
    // counted.
    EXPECT_EQ(GetPrivateProfileString("Alpha", nullptr, "", buf, 64, kIni), 7u);
    EXPECT_EQ(List(buf, 7), (std::vector<std::string>{"Key", "K2"}));
    EXPECT_EQ(GetPrivateProfileString("Beta", nullptr, "none", buf, 64, kIni), 4u); // no keys: the default
    EXPECT_STREQ(buf, "none");

    std::memset(buf, 'X', sizeof buf);
    // "Key=abcdef\0" is 11 bytes and "K2=v\0" is 5, which makes 16.
    EXPECT_EQ(GetPrivateProfileSection("Alpha", buf, 64, kIni), 16u);
    EXPECT_EQ(List(buf, 16), (std::vector<std::string>{"Key=abcdef", "K2=v"}));
    EXPECT_EQ(GetPrivateProfileSection("Alpha", buf, 8, kIni), 6u);
    EXPECT_EQ(std::string(buf, 8), "Key=ab\0\0"s);
    // Two bytes have room for the closing NULs only, so the list is empty. A missing section below
    // leaves the same two NULs.
    EXPECT_EQ(GetPrivateProfileSection("Alpha", buf, 2, kIni), 0u);
    EXPECT_EQ(std::string(buf, 2), "\0\0"s);
    EXPECT_EQ(GetPrivateProfileSection("Missing", buf, 64, kIni), 0u);
    EXPECT_EQ(std::string(buf, 2), "\0\0"s);
}

TEST_F(Profile, WritesChangeOnlyTheirLine) {
    // The file has a UTF-8 byte order mark, CRLF line ends, a comment, a line without '=' and a
    // blank line, all of which must outlast the edits.
    dir.write("$TvlGlobal.ini", "\xEF\xBB\xBF; keep me\r\n[General]\r\nA = 1\r\nodd line\r\n\r\n[Other]\r\nX=y\r\n");
    // The key is found whatever its case and keeps the file's spelling, but its line is written
    // anew, so "A = 1" becomes "A=2".
    EXPECT_TRUE(WritePrivateProfileString("general", "a", "2", kIni));
    // A new key goes after the last line of its section that is not blank, so the blank line
    // before [Other] stays where it was.
    EXPECT_TRUE(WritePrivateProfileString("General", "New", "n", kIni));
    // A new section goes to the end of the file, and its lines take the CRLF ends the file already
    // uses.
    EXPECT_TRUE(WritePrivateProfileString("Added", "K", "v", kIni));
    EXPECT_EQ(File(), "\xEF\xBB\xBF; keep me\r\n[General]\r\nA=2\r\nodd line\r\nNew=n\r\n\r\n[Other]\r\nX=y\r\n"
                      "[Added]\r\nK=v\r\n");
    EXPECT_EQ(Get("General", "A"), "2");

    EXPECT_TRUE(WritePrivateProfileString("General", "A", nullptr, kIni)); // null value deletes the key
    EXPECT_EQ(Get("General", "A"), "dflt");
    EXPECT_TRUE(WritePrivateProfileString("other", nullptr, nullptr, kIni)); // null key deletes the section
    EXPECT_EQ(File(), "\xEF\xBB\xBF; keep me\r\n[General]\r\nodd line\r\nNew=n\r\n\r\n[Added]\r\nK=v\r\n");
    EXPECT_TRUE(WritePrivateProfileString("Gone", "K", nullptr, kIni)); // nothing to delete is fine
    EXPECT_TRUE(WritePrivateProfileString(nullptr, nullptr, nullptr, kIni)); // flush
    EXPECT_EQ(Get("Added", "K"), "v");
}

TEST_F(Profile, DeletesRemoveEveryDuplicate) {
    dir.write("$TvlGlobal.ini", "[S]\nk=1\nK=2\n[T]\nk=3\n[s]\nk=4\n");
    EXPECT_TRUE(WritePrivateProfileString("S", "k", nullptr, kIni));
    EXPECT_EQ(Get("S", "k"), "dflt");
    // This must take both [S] and [s]. If only the first went, [s] would become the first section
    // of that name and its k=4 would be read.
    EXPECT_TRUE(WritePrivateProfileString("S", nullptr, nullptr, kIni));
    EXPECT_EQ(File(), "[T]\nk=3\n");
    EXPECT_EQ(Get("S", "k"), "dflt");
}

TEST_F(Profile, CreatesFilesAndRefusesWritesThatWouldCorruptThem) {
    EXPECT_TRUE(WritePrivateProfileString("General", "Language", "2", kIni));
    EXPECT_EQ(File(), "[General]\nLanguage=2\n");
    // A write creates a missing file but not a missing folder, so this one fails until the folder
    // is made below.
    EXPECT_TRUE(WritePrivateProfileString("Layouts", "Name", "x", ".\\Layouts\\a.xyz") == false); // no folder
    std::filesystem::create_directory(dir.path() / "Layouts");
    EXPECT_TRUE(WritePrivateProfileString("Layouts", "Name", "x", ".\\Layouts\\a.xyz"));
    EXPECT_EQ(dir.read("Layouts/a.xyz"), "[Layouts]\nName=x\n");

    // Each of these would read back as something else: a ']' or line break ends a header early,
    // '=' splits a key, a leading ';' or '[' turns an entry into a comment or header, and a line
    // break in a value adds lines of its own.
    struct Bad {
        const char* section;
        const char* key;
        const char* value;
    } bad[] = {{nullptr, "k", "v"}, {"a]b", "k", "v"},   {"a\nb", "k", "v"},
               {"S", "", "v"},      {"S", "k=x", "v"},     {"S", "k\nx", "v"},  {"S", ";k", "v"},
               {"S", "[k", "v"},    {"S", "k", "v\n[Evil]\nk=1"}, {"S", "k", "v\r"}};
    for (const auto& b : bad)
        EXPECT_FALSE(WritePrivateProfileString(b.section, b.key, b.value, kIni)) << (b.key ? b.key : "(null)");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", nullptr));
    // The refused writes must leave the file byte for byte as it was, and the next check shows
    // that none left a section in the cache either.
    EXPECT_EQ(File(), "[General]\nLanguage=2\n");
    EXPECT_EQ(GetPrivateProfileSectionNames(kIni), std::vector<std::string>{"General"});
}

TEST_F(Profile, TheEmptySectionNameIsASectionOfItsOwn) {
    dir.write("$TvlGlobal.ini", "orphan=1\n[General]\nLanguage=2\n");
    // An empty section name is written as the header "[]". It does not stand for the lines above
    // the first header.
    EXPECT_TRUE(WritePrivateProfileString("", "LayoutButtons", "a.lyt,,", kIni));
    EXPECT_EQ(File(), "orphan=1\n[General]\nLanguage=2\n[]\nLayoutButtons=a.lyt,,\n");
    EXPECT_EQ(Get("", "LayoutButtons"), "a.lyt,,");
    // A blank name is trimmed to the empty one, so it finds the same section.
    EXPECT_EQ(Get(" ", "LayoutButtons"), "a.lyt,,");
    EXPECT_EQ(Get("", "orphan"), "dflt"); // lines before the first section stay unread
    // The second write must find the "[]" section again and change its line, not add another
    // section.
    EXPECT_TRUE(WritePrivateProfileString("", "LayoutButtons", "b.lyt,", kIni));
    EXPECT_EQ(File(), "orphan=1\n[General]\nLanguage=2\n[]\nLayoutButtons=b.lyt,\n");
}

TEST_F(Profile, MalformedFilesReadAsDefaultsAndKeepTheirOtherLines) {
    std::string longValue(100 * 1024, 'v');
    // The pieces with the s suffix keep their NUL bytes. The last line has no line break, which
    // the write below has to cope with.
    std::string text = "[Broken\n"
                       "orphan=1\n"
                       "[General]\n"
                       "noequals\n"
                       "Long=" + longValue + "\n" +
                       std::string(100 * 1024, 'j') + "\n"
                       "Nul=ab\0cd\n"s +
                       "\0Hidden=1\n"s +
                       "[Tail\0]\n"s +
                       "After=ok\n"
                       "lone\rcr=1\n"
                       "Last=no newline";
    dir.write("$TvlGlobal.ini", text);
    EXPECT_EQ(Get("Broken", "orphan"), "dflt");
    EXPECT_EQ(Get("General", "orphan"), "dflt"); // before the first proper header: no section
    EXPECT_EQ(Get("General", "Long"), longValue);
    EXPECT_EQ(Get("General", "Nul"), "ab"); // a NUL ends what is read of its line
    // The line begins with a NUL, so nothing of it is left to read.
    EXPECT_EQ(Get("General", "Hidden"), "dflt");
    EXPECT_EQ(Get("General", "After"), "ok"); // "[Tail" is a broken header, ignored
    // A CR alone does not end a line, so here it is part of the key.
    EXPECT_EQ(Get("General", "lone\rcr"), "1");
    EXPECT_EQ(Get("General", "Last"), "no newline");
    char small[8];
    // The full value is 102400 characters; 8 bytes take 7 of them and the NUL.
    EXPECT_EQ(GetPrivateProfileString("General", "Long", "", small, sizeof small, kIni), 7u);

    EXPECT_TRUE(WritePrivateProfileString("General", "Added", "1", kIni));
    std::string expected = text;
    // "Last=no newline" is 15 characters long, so the new key lands right behind it. The old last
    // line gets the break it lacked, and the NULs and broken lines elsewhere come through
    // unchanged.
    expected.insert(expected.find("Last=no newline") + 15, "\nAdded=1");
    EXPECT_EQ(File(), expected + "\n");
}

TEST_F(Profile, FilesThatCannotBeUsedReadEmptyAndRefuseWrites) {
    // A folder in the file's place gives defaults and empty lists, and a write must not replace
    // it.
    std::filesystem::create_directory(dir.path() / "folder.ini");
    EXPECT_EQ(Get("S", "k", "d", "folder.ini"), "d");
    EXPECT_TRUE(GetPrivateProfileSectionNames("folder.ini").empty());
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", "folder.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.ini"));

    // The first two bytes are the UTF-16 little-endian mark. Single-byte lines added to such text
    // would spoil it, so the write is refused and the bytes stay.
    const std::string utf16 = "\xFF\xFE[\0S\0]\0\n\0"s;
    dir.write("wide.ini", utf16);
    EXPECT_EQ(Get("S", "k", "d", "wide.ini"), "d");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", "wide.ini"));
    EXPECT_EQ(dir.read("wide.ini"), utf16);

    EXPECT_EQ(Get("S", "k", "d", "missing.ini"), "d");
    EXPECT_EQ(Get("S", "k", "d", ""), "d");

    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file: the unreadable case cannot be made";
    dir.write("locked.ini", "[S]\nk=secret\n");
    ::chmod((dir.path() / "locked.ini").c_str(), 0);
    EXPECT_EQ(Get("S", "k", "d", "locked.ini"), "d");
    // The old content cannot be read, so a write could only produce a file with the new key alone
    // and lose k.
    EXPECT_FALSE(WritePrivateProfileString("S", "other", "v", "locked.ini"));
    ::chmod((dir.path() / "locked.ini").c_str(), 0600);
    EXPECT_EQ(dir.read("locked.ini"), "[S]\nk=secret\n");
    EXPECT_EQ(Get("S", "k", "d", "locked.ini"), "secret"); // readable again: read afresh
}

TEST_F(Profile, OversizedFilesAreNotReadAndSayWhy) {
    // 17 MB of a sparse file: no disk space used, but beyond what a settings file may be.
    dir.write("huge.ini", "[S]\nk=v\n");
    // Growing the file leaves its first lines in place, so k=v is still there and the default can
    // only come from the size limit.
    ASSERT_EQ(::truncate((dir.path() / "huge.ini").c_str(), 17 * 1024 * 1024), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Get("S", "k", "d", "huge.ini"), "d");
    // A second read of the unchanged file gives the default again but must not repeat the message.
    // Below, the first and last place the words occur must be the same.
    EXPECT_EQ(Get("S", "k", "d", "huge.ini"), "d");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("larger than"), std::string::npos) << said;
    EXPECT_EQ(said.find("larger than"), said.rfind("larger than")) << "said more than once: " << said;
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "w", "huge.ini"));
    // The reader's own bound, and the reason it gives.
    std::string bytes, error;
    // The last argument lowers the limit to 1024 bytes. On failure the output stays empty, with no
    // partial content that a caller might take for the file.
    EXPECT_EQ(tvl::ReadWholeFile((dir.path() / "huge.ini").string(), bytes, nullptr, &error, 1024),
              tvl::ReadResult::Failed);
    EXPECT_TRUE(bytes.empty());
    EXPECT_NE(error.find("larger than 1024 bytes"), std::string::npos) << error;
}

TEST_F(Profile, AWriteThatWouldPassTheReadersBoundKeepsTheLastGoodFile) {
    // Values of a million characters written until the file would pass 16 MB: the write that
    // crosses it is refused, the file on disk stays readable with everything written before.
    const std::string big(1000000, 'x');
    int written = 0;
    testing::internal::CaptureStderr();
    // The count of 40 only ends the loop should no write be refused; the limit is expected to stop
    // it much sooner.
    for (int i = 0; i < 40; ++i) {
        if (!WritePrivateProfileString("Big", ("k" + std::to_string(i)).c_str(), big.c_str(), kIni))
            break;
        ++written;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    // 16 MB is 16777216 bytes. Sixteen values take 16000000 and a few bytes each for key and line
    // end, which fits; a seventeenth would pass 17000000.
    EXPECT_EQ(written, 16);
    EXPECT_NE(said.find("kept as it was"), std::string::npos) << said;
    struct stat st {};
    ASSERT_EQ(::stat((dir.path() / "$TvlGlobal.ini").c_str(), &st), 0);
    EXPECT_LE(st.st_size, 16 * 1024 * 1024);
    // Read afresh, as the next start does: the last key that fitted is there, small writes of
    // existing keys still go through.
    WritePrivateProfileString(nullptr, nullptr, nullptr, kIni);
    // The last key written is k15, as counting starts at 0.
    EXPECT_EQ(Get("Big", ("k" + std::to_string(written - 1)).c_str()), big);
    // The size that counts is that of the file after the edit, and this one makes it smaller.
    EXPECT_TRUE(WritePrivateProfileString("Big", "k0", "small", kIni));
    EXPECT_EQ(Get("Big", "k0"), "small");
}

TEST_F(Profile, SeesWritesOfOtherProcessesAndEditsOnDisk) {
    dir.write("$TvlGlobal.ini", "[S]\nk=aaaa\n");
    // This read matters: without a cached copy, the checks below would not show that a stale one
    // is dropped.
    EXPECT_EQ(Get("S", "k"), "aaaa"); // now cached
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) // same length value: only the new inode tells the change
        ::_exit(WritePrivateProfileString("S", "k", "bbbb", kIni) ? 0 : 1);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Get("S", "k"), "bbbb");

    dir.write("$TvlGlobal.ini", "[S]\nk=edited by hand\n"); // rewritten in place, new size
    EXPECT_EQ(Get("S", "k"), "edited by hand");
    std::filesystem::remove(dir.path() / "$TvlGlobal.ini");
    // A removed file must read as missing, not be answered from the copy still in memory.
    EXPECT_EQ(Get("S", "k"), "dflt");
    EXPECT_TRUE(WritePrivateProfileString("S", "k2", "v", kIni));
    EXPECT_EQ(File(), "[S]\nk2=v\n"); // nothing of the deleted file comes back from the cache
}

TEST_F(Profile, SameNameFromAnotherWorkingFolderIsAnotherFile) {
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "first", kIni));
    // Making a second temporary folder moves the working folder there, so the same relative name
    // now means another file. A cache that went by the name as given would answer "first" here.
    tvltest::TempWorkDir other;
    EXPECT_EQ(Get("S", "k"), "dflt");
    EXPECT_TRUE(WritePrivateProfileString("S", "k", "second", kIni));
    EXPECT_EQ(other.read("$TvlGlobal.ini"), "[S]\nk=second\n");
}

TEST_F(Profile, ConcurrentWritersLoseNothing) {
    // Eight threads with 40 keys each make 320 entries, and the thread number in the key keeps
    // them distinct.
    const int threads = 8, perThread = 40;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) {
                std::string key = "T" + std::to_string(t) + "_" + std::to_string(i);
                // Four threads share each section. A write changes the whole file, so two that
                // started from the same old content would lose one of the keys.
                EXPECT_TRUE(WritePrivateProfileString(t % 2 ? "Odd" : "Even", key.c_str(), "x", kIni));
                // Read back at once, while other threads are writing, so a thread must see its own
                // write in the cache or on disk.
                EXPECT_EQ(GetPrivateProfileString(t % 2 ? "Odd" : "Even", key.c_str(), "", kIni), "x");
            }
        });
    for (auto& th : pool)
        th.join();
    // A sum below 320 would mean that one write had overwritten another.
    EXPECT_EQ(GetPrivateProfileKeys("Odd", kIni).size() + GetPrivateProfileKeys("Even", kIni).size(),
              size_t(threads * perThread));
    // Each write goes through a temporary file; once all threads have ended, only the settings
    // file may be left in the folder.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "$TvlGlobal.ini") << "temporary file left behind";
}
