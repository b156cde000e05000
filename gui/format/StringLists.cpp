// Comma lists and temporary list files.
#include "gui/format/StringLists.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace {
template <class C>
void Split(const std::string& text, C& out)
{
    out.clear();
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t comma = text.find(',', pos);
        if (comma == std::string::npos)
            comma = text.size();
        std::string piece = text.substr(pos, comma - pos);
        if (!piece.empty() && std::find(out.begin(), out.end(), piece) == out.end())
            out.push_back(std::move(piece));
        pos = comma + 1;
    }
}

template <class C>
std::string Join(const C& items)
{
    std::string out;
    for (const auto& s : items) {
        if (s.empty())
            continue;
        if (!out.empty())
            out += ',';
        out += s;
    }
    return out;
}
} // namespace

void StringToList(const std::string& text, std::list<std::string>& list) { Split(text, list); }
void StringToArray(const std::string& text, std::vector<std::string>& array) { Split(text, array); }
std::string ListToString(const std::list<std::string>& list) { return Join(list); }
std::string ArrayToString(const std::vector<std::string>& array) { return Join(array); }

bool StringInArray(const std::string& text, const std::vector<std::string>& array)
{
    return std::find(array.begin(), array.end(), text) != array.end();
}

std::string CreateAcctDestFile(const std::list<std::string>& entries, bool accounts)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + (accounts ? "/AccXXXXXX" : "/DesXXXXXX");
    const int fd = mkstemp(path.data());
    if (fd < 0)
        return {};
    for (const auto& e : entries) {
        if (e.empty())
            continue;
        std::string line = e + "\n";
        const char* p = line.data();
        size_t left = line.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n <= 0)
                break;
            p += n;
            left -= static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return path;
}
