// One profile (INI) file in memory: its lines kept byte for byte, with an index of sections and
// entries, so a write changes one line and leaves comments, odd lines and everything else alone.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tvl {

// Reading rules (those of the Windows profile functions):
// - a line whose first non-blank character is '[' and that holds a ']' starts a section; the name is
//   what stands between them, trimmed. A '[' line without ']' is ignored (kept, never read);
// - a line starting with ';' is a comment; blank lines are kept;
// - any other line is an entry "name=value", split at the first '='; name and value are trimmed.
//   A line without '=' is an entry without value: it is listed, but reading it gives the default;
// - names compare without regard to ASCII case; the first section of a name and its first entry of
//   a name win; entries before the first section belong to no section and are never read;
// - a NUL byte ends what is read of its line (the rest of the line stays in the file);
// - a UTF-8 byte-order mark is skipped and kept; CRLF and LF line ends are both read, and a rewrite
//   uses the ending of the file's first line.
class ProfileDocument {
public:
    struct Entry {
        std::string name;
        std::string value;
        bool hasValue = false;
        size_t line = 0;
    };
    struct Section {
        std::string name;
        size_t headerLine = 0;
        size_t endLine = 0; // one past the section's last line
        std::vector<Entry> entries;
    };

    ProfileDocument() = default;
    explicit ProfileDocument(std::string_view bytes) { Parse(bytes); }

    void Parse(std::string_view bytes);
    std::string Serialize() const;

    // First section of that name (trimmed, case-insensitive), or nullptr.
    const Section* FindSection(std::string_view name) const;
    // First entry of that name in the section, or nullptr.
    static const Entry* FindEntry(const Section& section, std::string_view name);
    const std::vector<Section>& Sections() const { return sections_; }

    // Sets name=value in the first section of that name, creating the section at the end of the
    // file and the entry after the section's last entry when missing. Returns false when nothing
    // changed (the same value was already there).
    bool SetValue(std::string_view section, std::string_view name, std::string_view value);
    // Removes every entry of that name from the first section of that name. False when none.
    bool DeleteEntry(std::string_view section, std::string_view name);
    // Removes every section of that name with all its lines. False when none.
    bool DeleteSection(std::string_view section);

    // Names compare like this: trimmed, ASCII case folded.
    static bool SameName(std::string_view a, std::string_view b);
    static std::string_view Trim(std::string_view s);

private:
    void Reindex();
    Section* FindSectionMutable(std::string_view name);

    std::vector<std::string> lines_;
    std::vector<Section> sections_;
    bool bom_ = false;
    bool crlf_ = false;
};

} // namespace tvl
