// The monitored spreads as text: the "SpreadList" setting (each spread's entry followed by one entry
// per leg) and the lines of a spread list file (one line per leg, numbered by spread).
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include <functional>
#include <string>
#include <vector>

class CQuoteInfo;

namespace tvl::optchain::spreads {

constexpr int kMaxListedSpreads = 5000;
// A file line longer than this (in characters) is not read: cut, it would load a wrong leg.
constexpr std::size_t kMaxListLineChars = 1023;

using FindQuoteFn = std::function<CQuoteInfo*(const std::string&)>;

// What a load added; `Overflow` when the text held more spreads than a list keeps (the first
// 5,000 stay and reading stopped there).
struct ListLoad {
    int Spreads = 0;
    bool Overflow = false;
};

// Empty when there are no spreads with legs. `fits` turns false when a field held the separator:
// that spread is left out rather than written shifted.
std::string SaveSpreadList(const COcSpreadModel& model, char sep, bool* fits = nullptr);
// Appends the text's spreads (at most 5,000); the number of spreads added. `onSpread` hears of
// each spread as it begins (a progress bar steps by it).
int LoadSpreadList(COcSpreadModel& model, const std::string& text, char sep, const FindQuoteFn& findQuote,
                   bool* overflow = nullptr, const std::function<void()>& onSpread = {});

// The file's lines: spreads with legs numbered 1, 2, ... in grid order, one line per leg.
std::vector<std::string> SpreadFileLines(const COcSpreadModel& model, char sep, bool* fits = nullptr);
// Appends the lines' spreads: a change of number starts a spread, lines before the first number
// belong to none; empty and overlong lines are skipped.
ListLoad LoadSpreadFileLines(COcSpreadModel& model, const std::vector<std::string>& lines, char sep,
                             const FindQuoteFn& findQuote, const std::function<void()>& onSpread = {});

} // namespace tvl::optchain::spreads
