// A feed window's place and bars read from its section of the settings file.
#include "FrontEnd/Zari/news/feeds/ui/FeedPlace.h"

#include "FrontEnd/Zari/frames/WindowPosPlace.h"
#include "platform/core/Profile.h"

#include <cstdio>

namespace tvl::feeds {

void ReadFeedPlaceAndBars(CBaseFrame& window, const std::string& section, const std::string& file, bool& showTitle,
                          bool& menu)
{
    const char* sec = section.c_str();
    tvl::frames::PlaceByWindowPos(window, GetPrivateProfileString(sec, "WindowPos", "", file.c_str()),
                                  section.find("-0") == std::string::npos, 650, 400);
    int v[4] = {1, 1, 0, 1};
    std::sscanf(GetPrivateProfileString(sec, "ControlBars", "1,1,0,1", file.c_str()).c_str(), "%d,%d,%d,%d", &v[0],
                &v[1], &v[2], &v[3]);
    showTitle = v[0] != 0;
    menu = v[1] != 0;
}

} // namespace tvl::feeds
