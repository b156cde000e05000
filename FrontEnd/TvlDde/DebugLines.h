// The rules of the debug window's list: lines appended at the end, the oldest dropped beyond
// kMaxLines so that a long record-request wait cannot grow it without end.
#pragma once
#include <cstddef>
#include <deque>
#include <string>

namespace tvldde {

class CDebugLines {
public:
    static constexpr std::size_t kMaxLines = 1000;
    // Appends the line; true when the oldest line was dropped to make room.
    bool Add(std::string line);
    void Clear() { lines_.clear(); }
    const std::deque<std::string>& Lines() const { return lines_; }

private:
    std::deque<std::string> lines_;
};

}  // namespace tvldde
