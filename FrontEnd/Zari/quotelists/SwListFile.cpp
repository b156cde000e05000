// Reading and writing list files, and the save question's answers.
#include "FrontEnd/Zari/quotelists/SwListFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Utf16.h"

#include <sstream>

namespace tvl::quotelists {

// Turns list lines into UTF-16LE bytes and back, wraps that pair in whole-file reads and writes,
// and settles whether a changed list may be left. The writer puts the FF FE mark first and ends
// each line with "\r\n". The parser takes either byte order, and text without a mark is read as
// little-endian. Reading back is not an exact mirror of writing: empty lines and leading blanks
// are dropped.
std::string SwListFileBytes(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    return std::string("\xFF\xFE", 2) + Utf8ToUtf16Le(text);
}

std::vector<std::string> SwParseListFile(const std::string& bytes)
{
    std::string_view body(bytes);
    bool big = false;
    if (body.size() >= 2 && body.substr(0, 2) == std::string_view("\xFF\xFE", 2))
        body.remove_prefix(2);
    else if (body.size() >= 2 && body.substr(0, 2) == std::string_view("\xFE\xFF", 2)) {
        body.remove_prefix(2);
        big = true;
    }
    const std::string text = Utf16ToUtf8(body, big);
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline splits at '\n' only, so the '\r' of a "\r\n" end is still on the line here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos)
            continue;
        // Trailing blanks stay part of the line: "  ABC " gives "ABC ".
        out.push_back(line.substr(start));
    }
    return out;
}

bool SwReadListFile(const std::string& path, std::vector<std::string>& lines)
{
    std::string bytes;
    if (tvl::ReadWholeFile(path, bytes, nullptr, nullptr, 64u << 20) != tvl::ReadResult::Ok)
        return false;
    // Assigned only after a good read, so a failed one leaves the caller's lines as they were.
    lines = SwParseListFile(bytes);
    return true;
}

bool SwWriteListFile(const std::string& path, const std::vector<std::string>& lines)
{
    // A failed write leaves the old file whole.
    return tvl::WriteFileAtomically(path, SwListFileBytes(lines), nullptr);
}

std::string SwFileName(const std::string& path)
{
    const auto slash = path.find_last_of("\\/");
    // A path that ends in a separator gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SwSaveIfChanged(const SwSaveQuestion& q)
{
    constexpr int kYes = 6, kCancel = 2;
    if (!q.changed)
        return true;
    if (!q.path.empty()) {
        // With askFirst off only a list that has a path is saved unasked; a nameless one still
        // gets the question below.
        if (!q.askFirst) {
            q.save();
            return true;
        }
        const int a = q.ask(true);
        // When cancelAllowed is off a Cancel falls through and acts as No: nothing is saved and
        // the caller goes on.
        if (a == kCancel && q.cancelAllowed)
            return false;
        if (a == kYes)
            q.save();
        return true;
    }
    if (q.listEmpty)
        return true;
    const int a = q.ask(false);
    if (a == kCancel && q.cancelAllowed)
        return false;
    // A Yes goes on whether or not a name is then chosen: the question was answered.
    if (a == kYes)
        q.saveAs();
    return true;
}

} // namespace tvl::quotelists
