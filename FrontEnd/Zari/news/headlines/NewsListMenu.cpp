// The headline list's right-click menu: the story and symbol commands first, then printing, the
// settings and the bars, then linking; a story opens only for exactly one selected headline.
#include "FrontEnd/Zari/news/headlines/NewsListMenu.h"

namespace tvl::news {

namespace {
enum : unsigned { kOpenStory = 32798, kSymbolList = 32802, kSettings = 32783, kSymbolBar = 32803, kMenuBar = 32804,
                  kSendLink = 32853, kLink = 32886, kPrint = 0xE107, kPrintPreview = 0xE109 };
}

std::vector<NewsListMenuEntry> NewsListMenu(const NewsListMenuState& s)
{
    return {
        {kOpenStory, s.SelectedRows == 1},
        {kSymbolList, s.MultiSym},
        {},
        {kPrint},
        {kPrintPreview},
        {},
        {kSettings},
        {kSymbolBar, true, true, s.SymbolBarShown},
        {kMenuBar, true, true, s.MenuBarShown},
        {},
        {kSendLink},
        {kLink},
    };
}

} // namespace tvl::news
