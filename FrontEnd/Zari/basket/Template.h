// One basket kept on disk: its index settings, its lines in file order, and the totals the top
// pane computes from them before it shows or sends the basket.
#pragma once
#include "FrontEnd/Zari/tradefiles/TemplateItem.h"

#include <memory>
#include <string>
#include <vector>

class CTemplate {
public:
    std::string Path;        // the file it was read from or first saved to; empty until then
    std::string Name;        // never stored: taken from the file name
    std::string IndexKind;   // tag 10
    std::string IndexSymbol; // 11
    std::string Multiplier;  // 12
    std::string Percent;     // 13
    std::string Divisor;     // 14
    double ValueLast = 0.0;
    double ValueBid = 0.0;
    double ValueAsk = 0.0;
    double QtyTotal = 0.0;
    int LineCount = 0;
    long long SharesTotal = 0;  // a sum of int lines: 64 bits
    bool QuoteMissing = false;
    std::vector<std::unique_ptr<CTemplateItem>> Lines;

    CTemplate() = default;
    CTemplate(const CTemplate&) = delete;
    CTemplate& operator=(const CTemplate&) = delete;
    virtual ~CTemplate() = default;

    // Empties every text, zeroes the totals and deletes the lines.
    void Clear();
    // Whether any of the five index settings is set (else no template line is written).
    bool HasSettings() const;
};
