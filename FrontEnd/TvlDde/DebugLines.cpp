// The debug window's list of lines, capped at its newest kMaxLines.
#include "FrontEnd/TvlDde/DebugLines.h"

namespace tvldde {

bool CDebugLines::Add(std::string line) {
    lines_.push_back(std::move(line));
    if (lines_.size() <= kMaxLines) return false;
    lines_.pop_front();
    return true;
}

}  // namespace tvldde
