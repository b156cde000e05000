// The choice lists of a spread row's cells: prices, qualifiers, destinations, accounts and times in
// force, made from what the trader is permitted; qualifiers keep their text ids, since the stop
// price and the order's price type follow the id, never the translated text.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include <functional>
#include <string>
#include <vector>

namespace tvl::optchain::spreads {

struct Choice {
    int Id = 0; // the text id of a keyword, 0 for a plain text
    std::string Text;
};

struct SpreadChoices {
    std::vector<Choice> Prices, Qualifiers;
    std::vector<std::string> Dests, Accounts, Tifs;
};

// What the program permits the trader.
struct SpreadPermits {
    char MarketCode = 0;                                  // 'L': no qualifiers, DAY only
    std::function<bool(const std::string&)> PriceListed;  // the trader's price texts
    std::function<bool(const std::string&)> StopListed;   // the trader's stop-type texts
    std::function<bool(const std::string&)> TifListed;
    std::vector<std::string> Dests;                       // the option destinations, in list order
    std::vector<std::string> Accounts;
    std::function<std::string(int, const char*)> Text;
};

SpreadChoices BuildSpreadChoices(const SpreadPermits& p);
// The qualifier's id by its text (0 for "None" or a text not offered).
int QualifierIdOf(const SpreadChoices& c, const std::string& text);
// Qualifier texts read back from a saved list get their ids; a text no longer offered is dropped.
void ResolveQualifierIds(COcSpreadModel& model, const SpreadChoices& c);

} // namespace tvl::optchain::spreads
