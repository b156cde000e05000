// A profile document's index after its edits is the one reading the edited lines again gives:
// seeded edits of plain and odd names and values (blanks, '=', ';', '[', ']', NUL) on odd files.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/core/ProfileDocument.h"

namespace {

using tvl::ProfileDocument;

// Turns the whole index into text, so one string comparison covers names, values and line numbers
// and a failure prints both sides. An entry without '=' gives "y @3" and one with an empty value
// "y= @3", which keeps the two apart.
std::string Describe(const ProfileDocument& d) {
    std::string out;
    for (const auto& s : d.Sections()) {
        out += "[" + s.name + "] " + std::to_string(s.headerLine) + "-" + std::to_string(s.endLine) + "\n";
        for (const auto& e : s.entries)
            out += "  " + e.name + (e.hasValue ? "=" + e.value : "") + " @" + std::to_string(e.line) + "\n";
    }
    return out;
}

TEST(ProfileDocument, EditsIndexAsTheEditedLinesReadAgain) {
    const std::vector<std::string> files = {
        "",
        "[General]\nLanguage=1\n",
        "\xEF\xBB\xBF; top\r\nloose=1\r\n[A]\r\nx = 1\r\n\r\n; c\r\n[b ]\r\ny\r\n[A]\r\nx=2\r\n[broken\r\nz=3\r\n",
        "[A]\n[B]\nk=v\n[C]\n",
    };
    // The explicit length of 3 keeps the NUL, at which a plain literal would be cut. Several names
    // differ from those in the files only by case or blanks.
    const std::vector<std::string> sections = {"A", "a", "B", "General", " C ", "New", "", "x]y", std::string("n\0l", 3)};
    const std::vector<std::string> names = {"x",    "X ", "k",   "y",  "Language", "new", " spaced ",
                                            ";com", "[h", "a=b", "",   std::string("n\0m", 3)};
    const std::vector<std::string> values = {"1", " 2 ", "", "v]", "a=b", std::string("v\0w", 3), "  ", "long value"};
    // A fixed seed makes the same edits on each run, so a failure can be repeated.
    std::mt19937 rng(173);
    for (const std::string& file : files) {
        for (int run = 0; run < 300; ++run) {
            // Twelve edits pile up on one document before a fresh one starts, so later edits work
            // on an index that earlier ones have already shifted.
            ProfileDocument doc(file);
            for (int n = 0; n < 12; ++n) {
                const std::string& s = sections[rng() % sections.size()];
                const std::string& k = names[rng() % names.size()];
                const std::string& v = values[rng() % values.size()];
                const std::string before = doc.Serialize();
                // The result is not looked at: whatever becomes of an odd name, the index must
                // still match the text.
                doc.SetValue(s, k, v);
                const ProfileDocument again(doc.Serialize());
                ASSERT_EQ(Describe(doc), Describe(again))
                    << "after setting [" << s << "] " << k << "=" << v << " in\n" << before;
            }
        }
    }
}

} // namespace
