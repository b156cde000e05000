// The row's texts, the column type table, the settings' bit set and defaults, and the context's
// plain symbol and number forms.
#include "FrontEnd/Zari/news/tas/TasContext.h"
#include "FrontEnd/Zari/news/tas/TasTypes.h"

#include <cctype>
#include <cstdio>

namespace tvl::tas {

// Holds the plain rules behind a row and its settings: which text belongs to which column type,
// how six switches pack into one number, and how symbols, times and sizes are written. A column
// type is an index from 0 to 12 shared by CTasRow::Text, ColumnType and DefaultColumns, so their
// tables must stay in the same order. Reset returns a row to a default record with blank texts.
void CTasRow::Reset()
{
    Quote = TasPrint{};
    for (std::string* t : {&SymbolText, &TimeText, &PriceText, &SizeText, &MarketText, &ConditionText, &BidText,
                           &AskText, &SizesText, &BidBrokerNameText, &BidBrokerCodeText, &AskBrokerNameText,
                           &AskBrokerCodeText, &BidSizeText, &AskSizeText})
        t->clear();
}

const std::string& CTasRow::Text(int type) const
{
    static const std::string kNone;
    const std::string* texts[kColumnCount] = {&SymbolText,        &TimeText,          &PriceText,         &SizeText,
                                              &MarketText,        &ConditionText,     &BidText,           &AskText,
                                              &SizesText,         &BidBrokerNameText, &BidBrokerCodeText, &AskBrokerNameText,
                                              &AskBrokerCodeText};
    // Column types are loaded from the settings without a range check, so an unknown number has to
    // end in the shared empty text here.
    return type >= 0 && type < kColumnCount ? *texts[type] : kNone;
}

const ColumnTypeInfo& ColumnType(int type)
{
    static const ColumnTypeInfo kTypes[kColumnCount] = {
        {2619, 0}, {2679, 0}, {2781, 1}, {2843, 1}, {6025, 2}, {6028, 0}, {7333, 1},
        {7334, 1}, {2609, 2}, {5716, 0}, {5717, 1}, {5718, 0}, {5719, 1},
    };
    static const ColumnTypeInfo kNone{0, 1};
    return type >= 0 && type < kColumnCount ? kTypes[type] : kNone;
}

int TasSettings::TasBits() const
{
    // The bit values are the stored format of the TasSettings key and must match SetTasBits:
    // TickColors, HideIrregular and MultiSymbol together give 1 + 4 + 8 = 13.
    return (TickColors ? 1 : 0) | (SizeFilter ? 2 : 0) | (HideIrregular ? 4 : 0) | (MultiSymbol ? 8 : 0) |
           (NewestAtBottom ? 16 : 0) | (HideMixedLots ? 32 : 0);
}

void TasSettings::SetTasBits(int bits)
{
    TickColors = bits & 1;
    SizeFilter = bits & 2;
    HideIrregular = bits & 4;
    MultiSymbol = bits & 8;
    NewestAtBottom = bits & 16;
    HideMixedLots = bits & 32;
}

std::array<TasColumn, kColumnCount> TasSettings::DefaultColumns()
{
    std::array<TasColumn, kColumnCount> c{};
    // Types 1 to 4 (time, price, size and market) start 60 wide, the others at 0.
    for (int i = 0; i < kColumnCount; ++i)
        c[i] = {i, i >= 1 && i <= 4 ? 60 : 0};
    return c;
}

void ITasContext::SplitSymbol(const std::string& symbol, std::string& root, std::string& cls) const
{
    root = symbol;
    cls = "*";
    const auto dot = symbol.rfind('.');
    // Only a single character after the last dot is a class: "ABC.B" splits into ABC and B, while
    // "ABC.TO" and "ABC" stay whole with class "*", which JoinSymbol leaves off again.
    if (dot != std::string::npos && dot + 2 == symbol.size()) {
        root = symbol.substr(0, dot);
        cls = symbol.substr(dot + 1);
    }
}

std::string ITasContext::JoinSymbol(const std::string& root, char cls) const
{
    if (root.empty() || cls == 0 || cls == '*')
        return root;
    return root + "." + cls;
}

bool ITasContext::IsInternationalSymbol(const std::string& s) const
{
    const std::size_t n = s.size();
    return n > 3 && s[n - 3] == '.' && std::isupper(static_cast<unsigned char>(s[n - 2])) &&
           std::isupper(static_cast<unsigned char>(s[n - 1]));
}

std::string ITasContext::FormatPrice(double value, int) const
{
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string FormatTasTime(const std::string& text)
{
    const auto digits = [](const std::string& t) {
        for (char c : t)
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return false;
        return true;
    };
    std::string t = text;
    // Fourteen digits lose their first eight, so both forms end as six: "093005" becomes
    // "09:30:05". Other text, an already formatted time included, comes back unchanged, which lets
    // SecondsOfDay take either form.
    if (t.size() == 14 && digits(t))
        t = t.substr(8);
    if (t.size() != 6 || !digits(t))
        return text;
    return t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2);
}

int SecondsOfDay(const std::string& text)
{
    const std::string t = FormatTasTime(text);
    if (t.size() != 8 || t[2] != ':')
        return 0;
    return std::stoi(t.substr(0, 2)) * 3600 + std::stoi(t.substr(3, 2)) * 60 + std::stoi(t.substr(6, 2));
}

std::string ConvertTasSize(int size, bool roundLots)
{
    char text[24];
    // In round lots 300 shows as "3"; 250 is no multiple of 100 and stays whole with a star,
    // "250*".
    if (!roundLots)
        std::snprintf(text, sizeof text, "%d", size);
    else if (size % 100 == 0)
        std::snprintf(text, sizeof text, "%d", size / 100);
    else
        std::snprintf(text, sizeof text, "%d*", size);
    return text;
}

bool IsIrregularTrade(int condition, char instrument)
{
    if (condition <= 0)
        return false;
    // For instrument 'O' a positive condition is enough; for others the codes 'F' and 'N' still
    // count as regular.
    if (instrument == 'O')
        return true;
    return condition != 'F' && condition != 'N';
}

} // namespace tvl::tas
