// Parsing, lookup and line-preserving edits of one profile (INI) file.
#include "platform/core/ProfileDocument.h"

#include <algorithm>

namespace tvl {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// What is read of a line: up to its first NUL.
std::string_view Readable(const std::string& line) {
    std::string_view v(line);
    size_t nul = v.find('\0');
    return nul == std::string_view::npos ? v : v.substr(0, nul);
}

} // namespace

std::string_view ProfileDocument::Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool ProfileDocument::SameName(std::string_view a, std::string_view b) {
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    return true;
}

void ProfileDocument::Parse(std::string_view bytes) {
    lines_.clear();
    bom_ = bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom_)
        bytes.remove_prefix(3);
    size_t firstNl = bytes.find('\n');
    crlf_ = firstNl != std::string_view::npos && firstNl > 0 && bytes[firstNl - 1] == '\r';
    while (!bytes.empty()) {
        size_t nl = bytes.find('\n');
        std::string_view line = bytes.substr(0, nl);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.emplace_back(line);
        if (nl == std::string_view::npos)
            break;
        bytes.remove_prefix(nl + 1);
    }
    Reindex();
}

void ProfileDocument::Reindex() {
    sections_.clear();
    Section* current = nullptr;
    for (size_t i = 0; i < lines_.size(); ++i) {
        std::string_view text = Trim(Readable(lines_[i]));
        if (text.empty() || text.front() == ';')
            continue;
        if (text.front() == '[') {
            size_t close = text.find(']');
            if (close == std::string_view::npos)
                continue; // a broken header is neither a section nor an entry
            if (current)
                current->endLine = i;
            sections_.push_back(Section{std::string(Trim(text.substr(1, close - 1))), i, lines_.size(), {}});
            current = &sections_.back();
            continue;
        }
        if (!current)
            continue;
        Entry e;
        e.line = i;
        size_t eq = text.find('=');
        if (eq == std::string_view::npos) {
            e.name = std::string(text);
        } else {
            e.name = std::string(Trim(text.substr(0, eq)));
            e.value = std::string(Trim(text.substr(eq + 1)));
            e.hasValue = true;
        }
        if (!e.name.empty())
            current->entries.push_back(std::move(e));
    }
}

std::string ProfileDocument::Serialize() const {
    const char* eol = crlf_ ? "\r\n" : "\n";
    std::string out;
    size_t total = 3;
    for (const auto& l : lines_)
        total += l.size() + 2;
    out.reserve(total);
    if (bom_)
        out += "\xEF\xBB\xBF";
    for (const auto& l : lines_) {
        out += l;
        out += eol;
    }
    return out;
}

const ProfileDocument::Section* ProfileDocument::FindSection(std::string_view name) const {
    for (const auto& s : sections_)
        if (SameName(s.name, name))
            return &s;
    return nullptr;
}

ProfileDocument::Section* ProfileDocument::FindSectionMutable(std::string_view name) {
    return const_cast<Section*>(FindSection(name));
}

const ProfileDocument::Entry* ProfileDocument::FindEntry(const Section& section, std::string_view name) {
    for (const auto& e : section.entries)
        if (SameName(e.name, name))
            return &e;
    return nullptr;
}

namespace {

// A name whose "name=value" line reads back as an entry of that very name, whatever the value: not
// empty, no '=' or NUL, and not starting as a comment or a section header would.
bool PlainEntryName(std::string_view trimmed) {
    return !trimmed.empty() && trimmed.front() != ';' && trimmed.front() != '[' &&
           trimmed.find_first_of(std::string_view("=\0", 2)) == std::string_view::npos;
}

// A section name whose "[name]" line reads back as a section of that very name.
bool PlainSectionName(std::string_view trimmed) {
    return trimmed.find_first_of(std::string_view("]\0", 2)) == std::string_view::npos;
}

// The value a "name=value" line of a plain name reads back as: up to its first NUL, trimmed.
std::string ReadBackValue(std::string_view value) {
    const size_t nul = value.find('\0');
    return std::string(ProfileDocument::Trim(nul == std::string_view::npos ? value : value.substr(0, nul)));
}

} // namespace

// Each edit below changes the index as reading the edited lines again would (Reindex), without
// reading every line again: a settings save writes hundreds of keys into one document. A name that
// would not read back as itself takes the whole reading.
bool ProfileDocument::SetValue(std::string_view section, std::string_view name, std::string_view value) {
    Section* s = FindSectionMutable(section);
    const std::string_view entryName = Trim(name);
    if (!s) {
        const std::string_view sectionName = Trim(section);
        lines_.push_back("[" + std::string(sectionName) + "]");
        lines_.push_back(std::string(entryName) + "=" + std::string(value));
        if (!PlainSectionName(sectionName) || !PlainEntryName(entryName)) {
            Reindex();
            return true;
        }
        // The new section follows every line, so each section before it keeps its end.
        Section added{std::string(sectionName), lines_.size() - 2, lines_.size(), {}};
        added.entries.push_back(Entry{std::string(entryName), ReadBackValue(value), true, lines_.size() - 1});
        sections_.push_back(std::move(added));
        return true;
    }
    if (Entry* e = const_cast<Entry*>(FindEntry(*s, name))) {
        if (e->hasValue && e->value == value)
            return false;
        lines_[e->line] = e->name + "=" + std::string(value);
        if (!PlainEntryName(e->name)) {
            Reindex();
            return true;
        }
        e->value = ReadBackValue(value);
        e->hasValue = true;
        return true;
    }
    size_t at = s->entries.empty() ? s->headerLine + 1 : s->entries.back().line + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::string(entryName) + "=" + std::string(value));
    if (!PlainEntryName(entryName)) {
        Reindex();
        return true;
    }
    // Every line from `at` on moved down by one; the new line belongs to this section.
    for (Section& other : sections_) {
        if (other.headerLine >= at)
            ++other.headerLine;
        if (other.endLine >= at)
            ++other.endLine;
        for (Entry& e : other.entries)
            if (e.line >= at)
                ++e.line;
    }
    s->entries.push_back(Entry{std::string(entryName), ReadBackValue(value), true, at});
    return true;
}

bool ProfileDocument::DeleteEntry(std::string_view section, std::string_view name) {
    const Section* s = FindSection(section);
    if (!s)
        return false;
    std::vector<size_t> doomed;
    for (const auto& e : s->entries)
        if (SameName(e.name, name))
            doomed.push_back(e.line);
    if (doomed.empty())
        return false;
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*it));
    Reindex();
    return true;
}

bool ProfileDocument::DeleteSection(std::string_view section) {
    std::vector<std::pair<size_t, size_t>> doomed;
    for (const auto& s : sections_)
        if (SameName(s.name, section))
            doomed.emplace_back(s.headerLine, s.endLine);
    if (doomed.empty())
        return false;
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(it->first),
                     lines_.begin() + static_cast<std::ptrdiff_t>(it->second));
    Reindex();
    return true;
}

} // namespace tvl
