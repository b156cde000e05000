// Copy, paste and file text forms of the grid, kept apart from the widget so they can be tested alone.
#include "gui/grid/GridText.h"

namespace tvlgrid {

// A final LF ends the last line without opening another, so "a\nb\n" and "a\nb" both give two
// lines. Empty text gives none, while an empty line in between is kept as an empty string.
std::vector<std::string> SplitPasteLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t lf = text.find('\n', pos);
        std::string line = text.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos);
        // This also runs for a last line without an LF, and takes off one CR at most.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (lf == std::string::npos)
            break;
        pos = lf + 1;
    }
    return lines;
}

// Empty fields between Tabs are kept: "a\t\tb" gives three fields, "a\t" gives one. An empty line
// gives no field at all, so a caller can't count on a first one.
std::vector<std::string> SplitPasteFields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t pos = 0;
    while (pos < line.size()) {
        const size_t tab = line.find('\t', pos);
        fields.push_back(line.substr(pos, tab == std::string::npos ? std::string::npos : tab - pos));
        if (tab == std::string::npos)
            break;
        pos = tab + 1;
    }
    return fields;
}

std::string TrimWhite(const std::string& s)
{
    const char* ws = " \t\r\n";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos)
        return {};
    // The first search found a character to keep, so this one can't fail and e is at least b.
    const size_t e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

std::string JoinRecord(const std::vector<std::string>& fields, char sep)
{
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i];
        // An empty last field is quoted too, or it would read back as nothing after the last separator.
        const bool lastEmpty = f.empty() && i + 1 == fields.size() && fields.size() > 1;
        // A lone empty field stays unquoted, since an empty line reads back as one empty field;
        // {"a", ""} with a comma becomes a,"".
        const bool quote = lastEmpty || f.find_first_of(std::string{sep, '"', '\r', '\n'}) != std::string::npos;
        if (quote) {
            out += '"';
            for (char ch : f) {
                if (ch == '"')
                    out += '"';
                out += ch;
            }
            out += '"';
        } else {
            out += f;
        }
        if (i + 1 < fields.size())
            out += sep;
    }
    return out;
}

// One pass over the characters, with field, rec and the flags carrying the state between them. A
// quote that is never closed takes the rest of the content into its field, and that record is
// still returned.
std::vector<std::vector<std::string>> SplitRecords(const std::string& content, char sep)
{
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> rec;
    std::string field;
    bool inQuotes = false, fieldStarted = false, wasQuoted = false;
    size_t i = 0;
    auto endField = [&] {
        rec.push_back(field);
        field.clear();
        fieldStarted = wasQuoted = false;
    };
    // With a comma, the line a, gives one field, but a,"" gives two because the quotes set the
    // flags.
    auto endRecord = [&] {
        // Nothing follows the last separator of a line, as the files have always been read.
        if (fieldStarted || wasQuoted || rec.empty())
            endField();
        records.push_back(std::move(rec));
        // A moved-from vector has no guaranteed content, so it is cleared before the next record
        // uses it.
        rec.clear();
    };
    while (i < content.size()) {
        const char ch = content[i];
        if (inQuotes) {
            if (ch == '"') {
                if (i + 1 < content.size() && content[i + 1] == '"') {
                    field += '"';
                    i += 2;
                    continue;
                }
                // Text after the closing quote still joins the same field: "a"b reads as ab.
                inQuotes = false;
            } else {
                field += ch;
            }
            ++i;
            continue;
        }
        // A quote opens quoting only at the start of a field; later on it is plain text, as in
        // a"b.
        if (ch == '"' && !fieldStarted) {
            inQuotes = wasQuoted = true;
            fieldStarted = true;
        } else if (ch == sep) {
            endField();
        } else if (ch == '\r' && i + 1 < content.size() && content[i + 1] == '\n') {
            // CR LF ends the line; handled with the LF
        } else if (ch == '\n') {
            endRecord();
        } else {
            field += ch;
            fieldStarted = true;
        }
        ++i;
    }
    // Keeps a last line that has no LF. After a final LF the state is all reset, so no extra
    // record appears.
    if (fieldStarted || wasQuoted || !rec.empty())
        endRecord();
    return records;
}

} // namespace tvlgrid
