// The two layouts of a saved spread leg: written field by field with the separator after each,
// read by cutting at each separator; legacy lines get their quantity, type and ".O" mended.
#include "FrontEnd/Zari/optchain/spreads/OcLegInfo.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace tvl::optchain::spreads {

namespace {
// A zero character becomes an empty field, which the parsers turn back into 0, so the fields after
// it keep their positions.
std::string Ch(char16_t c) { return c ? std::string(1, static_cast<char>(c)) : std::string(); }

// Reads the leading number and ignores what follows: "12x" gives 12, while an empty text or "x12"
// gives 0.
int Number(const std::string& t)
{
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    return end == t.c_str() ? 0 : static_cast<int>(v);
}

std::vector<std::string> Pieces(std::string text, char sep)
{
    // The loop only takes pieces that end in a separator, so the last one needs its own. "A,,B"
    // and "A,,B," both give "A", "" and "B", and an empty text gives one empty piece.
    if (text.empty() || text.back() != sep)
        text += sep;
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + 1)
        out.push_back(text.substr(from, at - from));
    return out;
}

using Setter = std::function<void(const std::string&)>;
// Pairs pieces and setters by position and stops at the shorter list: surplus pieces are ignored,
// and fields without a piece are not touched.
void Apply(const std::vector<std::string>& pieces, const std::vector<Setter>& fields)
{
    for (std::size_t i = 0; i < pieces.size() && i < fields.size(); ++i)
        fields[i](pieces[i]);
}

bool IsBuySide(char16_t c) { return c == 'B' || c == 'C' || c == 'M'; }
} // namespace

// The order of these 17 fields must match the setter list in ParseLine, because nothing in the
// text names a field. Adding or moving one means changing both.
std::string CLegInfo::FormatLine(char sep) const
{
    std::string out;
    for (const std::string& f : {std::to_string(SpreadNo), Name, Ch(Side), Underlying, Account, Destination, Tif, Price,
                                 PriceQualifier, StopPrice, Ch(LegSide), Ch(LegOpenClose), std::to_string(LegRatio),
                                 LegSymbol, std::to_string(LegKind), std::to_string(Qty), std::to_string(SpreadType)})
        out += f + sep;
    return out;
}

// This layout has 15 fields, in the order ParseRecord expects. It carries neither SpreadNo nor
// Side, so ParseRecord leaves those two as they were.
std::string CLegInfo::FormatRecord(char sep) const
{
    std::string out;
    for (const std::string& f : {std::to_string(SpreadType), Name, Underlying, std::to_string(Qty), Account, Destination,
                                 Tif, Price, PriceQualifier, StopPrice, Ch(LegSide), Ch(LegOpenClose),
                                 std::to_string(LegRatio), LegSymbol, std::to_string(LegKind)})
        out += f + sep;
    return out + "~";
}

void CLegInfo::ParseLine(const std::string& text, char sep)
{
    // Each helper returns a setter that holds a reference to a member, so Apply writes straight
    // into this leg. The cast to unsigned char keeps a byte above 127 from being sign-extended:
    // 0xE9 becomes 0x00E9, not 0xFFE9.
    auto ch = [](char16_t& c) { return [&c](const std::string& p) { c = p.empty() ? 0 : static_cast<unsigned char>(p[0]); }; };
    auto num = [](int& n) { return [&n](const std::string& p) { n = Number(p); }; };
    auto str = [](std::string& s) { return [&s](const std::string& p) { s = p; }; };
    Apply(Pieces(text, sep), {num(SpreadNo), str(Name), ch(Side), str(Underlying), str(Account), str(Destination),
                              str(Tif), str(Price), str(PriceQualifier), str(StopPrice), ch(LegSide), ch(LegOpenClose),
                              num(LegRatio), str(LegSymbol), num(LegKind), num(Qty), num(SpreadType)});
    // Qty and SpreadType are the last two fields, so on a cleared leg a line that ends before them
    // leaves both at 0. The quantity then becomes 1, and the type follows Side: 'B' gives 40936,
    // an empty side 40937.
    if (Qty < 1)
        Qty = 1;
    if (SpreadType < 1)
        SpreadType = IsBuySide(Side) ? 40936 : 40937;
    // Only option legs get the suffix, and the search covers the whole symbol, so parsing a mended
    // line again does not add a second one. On a cleared leg a missing kind stays 0 and therefore
    // counts as an option.
    if (LegKind == 0 && !LegSymbol.empty() && LegSymbol.find(".O") == std::string::npos)
        LegSymbol += ".O";
}

void CLegInfo::ParseRecord(const std::string& text, char sep)
{
    std::string t = text;
    // The end mark has to go before the cut. In a record with fewer fields than the layout it
    // would otherwise become a piece of its own and land in the next field.
    if (!t.empty() && t.back() == '~')
        t.pop_back();
    auto ch = [](char16_t& c) { return [&c](const std::string& p) { c = p.empty() ? 0 : static_cast<unsigned char>(p[0]); }; };
    auto num = [](int& n) { return [&n](const std::string& p) { n = Number(p); }; };
    auto str = [](std::string& s) { return [&s](const std::string& p) { s = p; }; };
    Apply(Pieces(t, sep), {num(SpreadType), str(Name), str(Underlying), num(Qty), str(Account), str(Destination),
                           str(Tif), str(Price), str(PriceQualifier), str(StopPrice), ch(LegSide), ch(LegOpenClose),
                           num(LegRatio), str(LegSymbol), num(LegKind)});
    if (LegKind == 0 && !LegSymbol.empty() && LegSymbol.find(".O") == std::string::npos)
        LegSymbol += ".O";
}

bool CLegInfo::FieldsFit(char sep) const
{
    // '~' is refused along with the separator because FormatRecord uses it to end an entry.
    for (const std::string* f : {&Name, &Underlying, &Account, &Destination, &Tif, &Price, &PriceQualifier, &StopPrice, &LegSymbol})
        if (f->find(sep) != std::string::npos || f->find('~') != std::string::npos)
            return false;
    return true;
}

} // namespace tvl::optchain::spreads
