// Texts of the DDE server: the spreadsheet and Zari forms of a symbol, the item-name rules of the
// quote and position topics, the batching of quote registrations and the value data formats.
#pragma once
#include <string>
#include <vector>

namespace tvldde {

struct BaseSymbol {
    std::string symbol;
    char source = '*';
    bool converted = false;
};

bool HasCountrySuffix(const std::string& text);
// IBM.N -> (IBM, N); RY.T.CA -> (RY.CA, T); MSFT and =X.Y stay with source '*'.
BaseSymbol ToBaseSymbol(const std::string& text);
// The reverse: (RY.CA, T) -> RY.T.CA; source '*' only with always.
std::string ToDdeSymbol(const std::string& symbol, char source, bool always);

// A '*' is dropped and the character after it turned to lower case: BRK.*B -> BRK.b.
std::string ApplyEscape(const std::string& name);
// Upper case, then the escape rule: the form of every link name.
std::string NormaliseItemName(const std::string& name);

struct QuoteItemName {
    std::string symbol;
    int type = 0;
    bool valid = false;
};
struct PositionItemName {
    std::string symbol, account;
    int type = 0;
    bool valid = false;
};
// "IBM,1"
QuoteItemName ParseQuoteItem(const std::string& name);
// "IBM_ACCT1,54": account is everything between the first '_' and the last ','.
PositionItemName ParsePositionItem(const std::string& name);

// Distinct symbols in order of first appearance, cut into messages of at most perMessage.
std::vector<std::vector<std::string>> BatchSymbols(const std::vector<std::string>& symbols, std::size_t perMessage = 200);

// The binary table form of one number or one text (cut to 255 characters).
std::string XlTableNumber(double value);
std::string XlTableText(const std::string& text);

// printf "%f" and the two-decimal rounding, independent of the locale.
std::string FixedText(double value);
double Round2(double value);

}  // namespace tvldde
