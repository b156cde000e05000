// Where a feed window stands and which bars it shows, as its section keeps them: the saved place
// (650 by 400 where none is kept) and the title and menu bars of "ControlBars".
#pragma once
#include <string>

class CBaseFrame;

namespace tvl::feeds {

// A template section ("-0") gives its size alone; the window system keeps its place then.
void ReadFeedPlaceAndBars(CBaseFrame& window, const std::string& section, const std::string& file, bool& showTitle,
                          bool& menu);

} // namespace tvl::feeds
