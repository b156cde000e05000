// The basket and line dialogs' rules, apart from their widgets.
#include "FrontEnd/Zari/basket/BasketEditRules.h"

#include "FrontEnd/Zari/basket/BasketFile.h"

#include "platform/core/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tvl::basket {
namespace {

// Holds the rules behind the basket and line dialogs as plain functions on texts. A column number
// stands for a line's field throughout, and the mapping here is what LineField, the sorting, the
// cell texts and the write-back in ApplyBasketTexts all rest on. Values stay texts and are read as
// numbers only to step or compare them.
template <class Line>
auto& FieldOf(Line& l, int column)
{
    // Column 0 and any number outside 1 to 12 give Symbol, so callers must check the range
    // themselves. Every case must return the same type, or the deduced return type fails to
    // compile.
    switch (column) {
    case 1: return l.Side;
    case 2: return l.Account;
    case 3: return l.Qty;
    case 4: return l.Destination;
    case 5: return l.Price;
    case 6: return l.OrderType;
    case 7: return l.SecondPrice;
    case 8: return l.Tif;
    case 9: return l.IndexShares;
    case 10: return l.ExecBroker;
    case 11: return l.Display;
    case 12: return l.OpenClose;
    default: return l.Symbol;
    }
}

double RealOf(const std::string& text)
{
    const double v = std::strtod(text.c_str(), nullptr);
    // NaN compares false with everything and would break the ordering a sort relies on, so it
    // becomes the lowest value. Text without a number reads as 0.
    return std::isnan(v) ? -HUGE_VAL : v;
}

} // namespace

std::string StepMultiplierText(const std::string& text, bool up)
{
    // Never steps below 0: "0.005" down gives "0". Nine significant digits hide binary rounding
    // and drop trailing zeros, so "0.99" up gives "1".
    const double v = std::max(0.0, RealOf(text) + (up ? 0.01 : -0.01));
    return Format("%.9lg", v);
}

std::string StepPercentText(const std::string& text, bool up)
{
    // Held within 1 and 100: "100" up stays "100", and an empty text gives "1" in either
    // direction.
    const double v = std::clamp(RealOf(text) + (up ? 1.0 : -1.0), 1.0, 100.0);
    return Format("%.9lg", v);
}

bool LineRowBefore(const CTemplateItem& a, const CTemplateItem& b, int column)
{
    const std::string& x = LineField(a, column);
    const std::string& y = LineField(b, column);
    // Whole numbers compare by value, so "9" comes before "10", which text order would reverse.
    if (column == 3 || column == 11)
        return std::atoll(x.c_str()) < std::atoll(y.c_str());
    if (column == 9)
        return RealOf(x) < RealOf(y);
    return x < y;
}

int LineSideKind(const std::string& side, const std::string& buy, const std::string& sell, const std::string& shortSell)
{
    // An empty word must not count, as a search for it succeeds in every text. The first word
    // found decides, in the order buy, sell, short sell.
    auto holds = [&](const std::string& word) { return !word.empty() && side.find(word) != std::string::npos; };
    return holds(buy) ? 1 : holds(sell) ? 2 : holds(shortSell) ? 3 : 0;
}

void SortLineRows(std::vector<CTemplateItem>& rows, const LineSortState& sort)
{
    // Without this check an unknown column would sort by symbol.
    if (sort.Column < 0 || sort.Column >= kLineColumns)
        return;
    std::stable_sort(rows.begin(), rows.end(), [&](const CTemplateItem& a, const CTemplateItem& b) {
        // Descending swaps the arguments rather than negating the result, which would call equal
        // rows ordered both ways. Ties keep their earlier order in both directions.
        return sort.Ascending ? LineRowBefore(a, b, sort.Column) : LineRowBefore(b, a, sort.Column);
    });
}

std::string& LineField(CTemplateItem& line, int column) { return FieldOf(line, column); }
const std::string& LineField(const CTemplateItem& line, int column) { return FieldOf(line, column); }

std::string LineCellText(const CTemplateItem& line, int column, const std::string& defaultText,
                         const std::string& displayDefault)
{
    const std::string& v = LineField(line, column);
    if (!v.empty())
        return v;
    if (column >= 1 && column <= 8)
        return defaultText;
    if (column == 9)
        return "0";
    if (column == 11)
        return displayDefault;
    // Reached with an empty text for columns 0, 10 and 12, which have no default.
    return v;
}

bool BreaksLine(const std::string& text) { return text.find_first_of("~\r\n") != std::string::npos; }

int RefuseNewBasketName(const std::string& name, bool open, bool fileExists)
{
    // The first failing check decides the code, so an empty name is reported as such before its
    // characters are judged; 0 means the name may be used.
    if (name.empty())
        return 2790;
    if (BreaksLine(name) || !IsValidBasketName(name))
        return 61902;
    if (open)
        return 2758;
    if (fileExists)
        return 2791;
    return 0;
}

void ApplyBasketTexts(CTemplate& basket, const BasketTexts& t, const std::vector<CTemplateItem>& rows,
                      const std::string& defaultKind, const std::string& defaultText, const std::string& displayDefault)
{
    // Saved before Clear and put back after it, so the basket keeps its path whatever Clear
    // resets.
    const std::string path = basket.Path;
    basket.Clear();
    basket.Path = path;
    basket.Name = t.name;
    basket.IndexSymbol = t.symbol;
    basket.IndexKind = t.kind.empty() ? defaultKind : t.kind;
    basket.Multiplier = t.multiplier.empty() ? "1.00" : t.multiplier;
    basket.Percent = t.percent.empty() ? "100" : t.percent;
    basket.Divisor = t.divisor.empty() ? "1.00" : t.divisor;
    for (const CTemplateItem& row : rows) {
        // Copies the whole row first, so fields that no column shows, such as DeskRecordId, are
        // kept.
        auto line = std::make_unique<CTemplateItem>(row);
        // Defaults are written into the line itself: an empty Qty becomes the default text and an
        // empty IndexShares becomes "0".
        for (int c = 0; c < kLineColumns; ++c)
            LineField(*line, c) = LineCellText(row, c, defaultText, displayDefault);
        basket.Lines.push_back(std::move(line));
    }
}

bool LineOrderTypeEnabled(const std::string& dest, const std::string& price, const std::string& defaultText,
                          char decimalSeparator)
{
    if (dest == "SWIPE")
        return false;
    if (price == defaultText)
        return true;
    // One matching character is enough: "10.5" enables the order type, while an empty price or a
    // bare word does not. The cast is needed because isdigit is undefined for negative char
    // values.
    return std::any_of(price.begin(), price.end(), [&](char ch) {
        return ch == '(' || ch == ')' || ch == decimalSeparator || std::isdigit(static_cast<unsigned char>(ch));
    });
}

bool LineSecondPriceEnabled(const std::string& dest, const std::string& orderType, const std::string& defaultText,
                            const std::vector<std::string>& secondPriceTypes)
{
    if (dest == "SWIPE")
        return false;
    // The default text counts as well as the listed types, since the order type it stands for is
    // not known here.
    return orderType == defaultText ||
           std::find(secondPriceTypes.begin(), secondPriceTypes.end(), orderType) != secondPriceTypes.end();
}

} // namespace tvl::basket
