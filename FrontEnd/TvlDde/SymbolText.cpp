// The DDE server's texts: symbol conversions between the spreadsheet and Zari forms, the item-name
// grammar, quote batching and the text and table value formats.
#include "FrontEnd/TvlDde/SymbolText.h"
#include "FrontEnd/Satellite/SymbolSplit.h"

#include <cctype>
#include <charconv>
#include <cstring>
#include <unordered_set>

#include "platform/core/Format.h"

namespace tvldde {

// Converts symbols and item names between their text forms and encodes values for the data
// formats. Nothing is remembered from one call to the next, so results depend on the arguments
// alone. The two item parsers share LeadingInt and report a bad name through valid instead of
// throwing; fields filled before the failure may still hold text, so callers must look at valid
// first.
bool HasCountrySuffix(const std::string& t) { return tvl::satellite::HasMarketSuffix(t); }

BaseSymbol ToBaseSymbol(const std::string& text) {
    BaseSymbol r;
    std::string exchange;
    r.converted = tvl::satellite::SplitSymbol(text, r.symbol, exchange);
    // Only the first character of the exchange is kept; no exchange becomes '*'.
    r.source = exchange.empty() ? '*' : exchange[0];
    return r;
}

std::string ToDdeSymbol(const std::string& symbol, char source, bool always) {
    // With always, even the "any exchange" mark travels: RY.CA and '*' give RY.CA.*.
    if (always && source == '*' && !symbol.empty()) return symbol + ".*";
    return tvl::satellite::AddExchange(symbol, source);
}

std::string ApplyEscape(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '*') {
            // A '*' at the very end has nothing to lower and just disappears; "A**B" gives "A*B",
            // as the second mark is taken as the character.
            if (++i < name.size()) out += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
        } else {
            out += name[i];
        }
    }
    return out;
}

std::string NormaliseItemName(const std::string& name) {
    std::string up = name.substr(0, 255);
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The escape must come last: upper-casing afterwards would undo its lower-case letters. BRK.*b
    // becomes BRK.*B, then BRK.b.
    return ApplyEscape(up);
}

// Gives 0 when no number leads the text or it overflows an int, which the parsers treat as
// invalid; "12x" gives 12.
static int LeadingInt(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    int v = 0;
    std::from_chars(s.data() + i, s.data() + s.size(), v);
    return v;
}

QuoteItemName ParseQuoteItem(const std::string& name) {
    QuoteItemName r;
    // The last comma counts, so "A,B,3" is symbol "A,B" with type 3.
    const std::size_t c = name.rfind(',');
    if (c == std::string::npos || c < 1) return r;
    r.symbol = name.substr(0, c);
    r.type = LeadingInt(name.substr(c + 1));
    r.valid = !r.symbol.empty() && r.type != 0;
    return r;
}

PositionItemName ParsePositionItem(const std::string& name) {
    PositionItemName r;
    const std::size_t c = name.rfind(',');
    const std::size_t u = name.find('_');
    // The '_' must stand before the last comma: "IBM,1_2" is refused, since its comma is at 3 and
    // its '_' at 5.
    if (c == std::string::npos || c < 1 || u == std::string::npos || u < 1 || u >= c) return r;
    r.symbol = name.substr(0, u);
    r.account = name.substr(u + 1, c - u - 1);
    for (char& ch : r.account) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    r.type = LeadingInt(name.substr(c + 1));
    r.valid = !r.symbol.empty() && !r.account.empty() && r.type != 0;
    return r;
}

std::vector<std::vector<std::string>> BatchSymbols(const std::vector<std::string>& symbols, std::size_t perMessage) {
    std::vector<std::vector<std::string>> out;
    std::unordered_set<std::string> seen;
    seen.reserve(15013);
    for (const auto& s : symbols) {
        if (!seen.insert(s).second) continue;
        // With 200 per message, 450 distinct symbols make messages of 200, 200 and 50.
        if (out.empty() || out.back().size() >= perMessage) out.emplace_back();
        out.back().push_back(s);
    }
    return out;
}

static void Word(std::string& out, unsigned w) {
    out += static_cast<char>(w & 0xFF);
    out += static_cast<char>((w >> 8) & 0xFF);
}

std::string XlTableNumber(double value) {
    std::string out;
    for (unsigned w : {0x0010u, 4u, 1u, 1u, 0x0001u, 8u}) Word(out, w);
    unsigned char b[8];
    std::memcpy(b, &value, 8);  // the platform is little-endian, as the format is
    out.append(reinterpret_cast<const char*>(b), 8);
    return out;
}

std::string XlTableText(const std::string& text) {
    const std::size_t n = text.size() > 255 ? 255 : text.size();
    std::string out;
    // The last word counts the length byte as well as the text: "IBM" gives 4, then the byte 3,
    // then the letters.
    for (unsigned w : {0x0010u, 4u, 1u, 1u, 0x0002u, static_cast<unsigned>(n + 1)}) Word(out, w);
    out += static_cast<char>(n);
    out.append(text, 0, n);
    return out;
}

std::string FixedText(double value) { return Format("%f", value); }

double Round2(double value) {
    const std::string s = Format("%.*f", 2, value);
    double v = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace tvldde
