// Command-line programs started with posix_spawn through the platform's process layer.
#include "gui/format/StartApp.h"

#include "platform/core/Process.h"

namespace tvlgui {

std::vector<std::string> SplitCommandLine(const std::string& line)
{
    std::vector<std::string> words;
    std::string cur;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
            cur += '"';
            inWord = true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord)
                words.push_back(cur);
            cur.clear();
            inWord = false;
        } else {
            cur += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(cur);
    return words;
}

} // namespace tvlgui

int StartApp(const std::string& commandLine, bool /*minimised*/)
{
    std::vector<std::string> words = tvlgui::SplitCommandLine(commandLine);
    if (words.empty())
        return 0;
    std::string program = words.front();
    if (program.find('/') == std::string::npos) {
        program = tvl::FindProgramBesideSelf(program);
        if (program.empty())
            return 0;
    }
    words.erase(words.begin());
    const tvl::StartedProcess p = tvl::StartProcess(program, words);
    return p.ok() ? static_cast<int>(p.pid) : 0;
}
