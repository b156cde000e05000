// What an open operation hands to the window it creates: the restore flag, the section number the
// window reads, the kind's own values in the order its operation takes them (free of Qt).
#pragma once
#include <string>
#include <vector>

namespace tvl::windows {

struct CWindowArgs {
    int Kind = 0;              // the window-type id asked for (115 and 143 are variants)
    bool Restore = false;      // the window comes from the saved list: it takes its placement from its section
    int SectionNumber = 0;     // the kind's open counter at creation: 0 names the defaults section
    std::string SectionName;   // a pending section name (single monitors of the saved list)
    std::string Symbol;        // blanks already replaced by '-' where the kind asks for it
    bool JoinLinkGroup = false;
    // The kind's further values, in the order of its open operation (texts and numbers apart).
    std::vector<std::string> Texts;
    std::vector<double> Numbers;
    const void* Record = nullptr; // an order message or record, basket data, an order reference
    char Code = 0;                // a one-character code, the asset class
    int X = -1, Y = -1;           // the screen position of a prepared-order window
    bool MarketWatch = false;     // the quote-list variant (115)
    bool NotifLog = false;        // the log variant (143)
};

} // namespace tvl::windows
