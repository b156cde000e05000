// Comma lists and temporary list files.
#include "gui/format/StringLists.h"

#include "platform/core/ValueText.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <unistd.h>

void StringToList(const std::string& text, std::list<std::string>& list)
{
    std::vector<std::string> pieces = tvl::CommaTextToList(text);
    list.assign(std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
}
void StringToArray(const std::string& text, std::vector<std::string>& array) { array = tvl::CommaTextToList(text); }
std::string ListToString(const std::list<std::string>& list) { return tvl::ListToCommaText(list); }
std::string ArrayToString(const std::vector<std::string>& array) { return tvl::ListToCommaText(array); }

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
