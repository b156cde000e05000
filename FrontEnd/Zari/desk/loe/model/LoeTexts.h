// The display texts the prepared-order list's rules compare and format with: price keywords, the
// texts that find a keyword in a typed price, and the row formats. English by default; the window
// fills them from the language library.
#pragma once
#include <array>
#include <string>

namespace tvl::loe {

struct CLoeTexts {
    // Indexed by price-rule base (1-3, 6-11); 0, 4 and 5 stay empty.
    std::array<std::string, 12> Keyword{"", "(Last)", "(Bid)", "(Ask)", "", "", "(YClo)", "(Opn)", "(High)", "(Low)",
                                        "(OpB)", "(OpA)"};
    std::array<std::string, 12> Find{"", "Last", "Bid", "Ask", "", "", "YClo", "Opn", "High", "Low", "OpB", "OpA"};
    std::array<std::string, 12> Plus{"", "(Last) + %s", "(Bid) + %s", "(Ask) + %s", "", "", "(YClo) + %s",
                                     "(Opn) + %s", "(High) + %s", "(Low) + %s", "(OpB) + %s", "(OpA) + %s"};
    std::array<std::string, 12> Minus{"", "(Last) - %s", "(Bid) - %s", "(Ask) - %s", "", "", "(YClo) - %s",
                                      "(Opn) - %s", "(High) - %s", "(Low) - %s", "(OpB) - %s", "(OpA) - %s"};
    std::string StopLimitFmt = "%s STP LMT %s";      // 5028
    std::string SmartStopLimitFmt = "%s S-STP LMT %s"; // 5029
    std::string TrailFmt = "%s T-STP %s";           // 5030
    std::string SwipeFmt = "%s SWIPE";              // 5031
    std::string Mkt = "MKT", Peg = "PEG", Clo = "CLO", Mtl = "MTL", Current = "(Current)"; // 2879 2880 3064 3065 2817
    std::string StopLimit = "STP LMT", SmartStopLimit = "S-STP LMT", Trail = "T-STP";   // 2712 2713 2714
    std::string Stop = "STP", SmartStop = "S-STP", None = "NONE";                       // 2823 2824 2701
    std::string Default = "<Default>", Buy = "BUY", Sell = "SELL";                      // 2694 2709 2710
};

// Each "%s" of a resource format replaced by the next argument, in order.
std::string FillFormat(const std::string& fmt, const std::string& a, const std::string& b = {});

} // namespace tvl::loe
