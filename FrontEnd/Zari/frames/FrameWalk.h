// The one walk every broadcast makes: satellites first, then the windows in list order on a copy of
// the list (a window may close itself or another while it is called; gone ones and null entries are
// skipped), then the main window where it takes part.
#pragma once
#include <algorithm>
#include <vector>

namespace tvl::frames {

template <class Frame, class Call>
void WalkFrames(const std::vector<Frame*>& list, Frame* excluded, Call&& call)
{
    const std::vector<Frame*> copy = list;
    for (Frame* f : copy)
        if (f && f != excluded && std::find(list.begin(), list.end(), f) != list.end())
            call(*f);
}

} // namespace tvl::frames
