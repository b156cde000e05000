// Newest first without repeats; the drop-down keeps inside the virtual screen.
#include "FrontEnd/Zari/optoe/core/OptionsOeHistory.h"

#include <algorithm>

namespace tvl::optoe {

void PushRecentSeries(std::vector<std::string>& recent, const std::string& series)
{
    if (series.empty())
        return;
    // Erasing before inserting keeps a series from appearing twice: B pushed onto A, B, C gives B,
    // A, C.
    recent.erase(std::remove(recent.begin(), recent.end(), series), recent.end());
    recent.insert(recent.begin(), series);
}

int HistoryHeight(int dialogHeight, int itemHeight, int count)
{
    const int total = itemHeight * count + 2;
    // Three entries of 16 need 50, which replaces a dialog height of 200; with no entries the
    // dialog height stays.
    return count > 0 && total < dialogHeight ? total : dialogHeight;
}

HistoryRect PlaceHistory(int buttonLeft, int buttonTop, int buttonBottom, int width, int height, int screenRight,
                         int screenBottom)
{
    // Each axis is corrected on its own: a width of 200 at left 1800 on a screen ending at 1920
    // moves to 1720, and Y stays below the button unless the bottom is passed too.
    HistoryRect r{buttonLeft, buttonBottom, width, height};
    if (r.X + width > screenRight)
        r.X = screenRight - width;
    if (r.Y + height > screenBottom)
        r.Y = buttonTop - height;
    return r;
}

} // namespace tvl::optoe
