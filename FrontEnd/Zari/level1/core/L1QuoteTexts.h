// The texts of the Level 1 quote bar's 26 columns and of its status bar, and the window title,
// from the quote row and the display settings; the bars only draw what these give.
#pragma once
#include <string>

class CSwRow;

struct CL1QuoteFormat {
    int Precision = 2;      // [General] Precision
    bool MinPrecision = false;
    bool SizeHundreds = false;
    bool ShowLastTick = false;
    int PriceDecimals = 2;  // the quote's price format
};

// The text of one quote column (0 to 25) of the row; empty without a quote or without the
// permission the column needs.
std::string L1QuoteCellText(const CSwRow& row, int column, const CL1QuoteFormat& fmt);
// The price column 1 shows, without tick sign or "*": the substitute last when above 0.
double L1ShownLast(const CSwRow& row);

struct CL1TitleParts {
    std::string Symbol, Description, Account, Label, Marker1Text, Marker2Text;
    bool AcctInTitle = false, SymOnLeft = false, Marker1 = false, Marker2 = false;
    int LinkGroup = 0;
};
std::string L1Title(const CL1TitleParts& t);

struct CL1PositionLook {
    std::string Text;
    unsigned Background = 0, Foreground = 0; // 0x00RRGGBB
    int Brush = 0; // 1 buy, -1 sell, 0 neutral
};
CL1PositionLook L1PositionLook(int position);
