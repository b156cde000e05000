// One line of a basket: the thirteen texts and the desk marks, and the tagged text line it is
// stored as ("tag=value~" pairs, then a line end).
#pragma once
#include <string>
#include <vector>

class CTemplateItem {
public:
    static constexpr std::size_t kLineLimit = 1024;  // characters of a line, its end included

    int Shares = 0;
    int DeskRecordId = 0;  // tag 21
    bool FromDesk = false; // tag 20
    bool DeskFlag = false; // tag 19
    std::string Symbol;       // 1
    std::string Side;         // 2
    std::string Account;      // 3
    std::string Destination;  // 4
    std::string Tif;          // 5
    std::string Price;        // 6 ('%' is stored as '#')
    std::string IndexShares;  // 7
    std::string Qty;          // 8
    std::string ExecBroker;   // 9
    std::string OrderType;    // 15
    std::string SecondPrice;  // 16
    std::string Display;      // 17
    std::string OpenClose;    // 18

    CTemplateItem() = default;
    virtual ~CTemplateItem() = default;

    // Tags 1 to 9 and 15 to 18 where not empty, then 21, 20 and 19, then "\n". A text holding "~"
    // or a line end (it would split the line when read back) and a text that would take the line
    // past its limit are left out, so the line end and the desk tags always fit; their tags are
    // added to refused when given.
    std::string FormatLine(std::vector<int>* refused = nullptr) const;
};
