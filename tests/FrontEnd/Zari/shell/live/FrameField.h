// A server log's lines and one field of a protocol frame as the log holds it ("...~tag=value~..."):
// the live tests read what reached the wire through them.
#pragma once
#include <fstream>
#include <string>
#include <vector>

namespace tvltest {

// The value of tag in frame; empty when the frame has no such field.
inline std::string FrameField(const std::string& frame, int tag)
{
    const std::string key = "~" + std::to_string(tag) + "=";
    const auto at = frame.find(key);
    if (at == std::string::npos)
        return {};
    const auto from = at + key.size();
    return frame.substr(from, frame.find('~', from) - from);
}

// The non-empty lines of a server's log file (its order or request log), in the order written.
inline std::vector<std::string> LogLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

} // namespace tvltest
