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
    // The kind's further values, in the order of its open operation (texts and numbers apart):
    //   101 Texts text1..text5, Numbers number1, number2, number3, flag1, number4, movePointer,
    //       Record the order message (the creation values: CWindowOpener::LevelOneCreationValues);
    //   102 Texts text2..text5, Record the order record, Code;
    //   141 Texts text2..text7, Numbers value, shortValue, number, Record, Code, Char the character;
    //   106 Record reference1, Record2 reference2, Numbers number; 109 Numbers value1..value3;
    //   111, 112 Numbers number, code; 124 Texts text1, text2; 132 Texts name, Record basket;
    //   135 Texts text2, text3, Numbers number; 136 Texts name, Numbers number, X, Y;
    //   150 Texts text; 156 SectionName, Code the asset class, Texts the start account (none or
    //       empty: every account); 163 Record the order reference.
    std::vector<std::string> Texts;
    std::vector<double> Numbers;
    const void* Record = nullptr;
    const void* Record2 = nullptr;
    char Code = 0;
    char Char = 0;
    int X = -1, Y = -1;           // the screen position of a prepared-order window
    std::vector<std::string> Symbols; // the symbols a prepared-order window starts with
    bool MarketWatch = false;     // the quote-list variant (115)
    bool NotifLog = false;        // the log variant (143)
    bool ApplyWindowKeys = false; // the window reads its tab-stop, topmost and snap keys (137)
};

} // namespace tvl::windows
