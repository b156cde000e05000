// The fixed vocabularies of the combos: list entries and single-key choices, each with its
// string-resource id and English text.
#pragma once
#include <QString>

struct TvlItemText {
    int Key;           // the key that selects it (upper case), or 0 for a list entry
    int Id;            // string-resource id, 0 when the text has none
    const char* English;
};

// The text of an item in the running program's language (the loaded resource library, else English).
QString TvlItemString(const TvlItemText& item);
// Makes the formatting functions' vocabularies (peg and price types) use the resource library too;
// the front end calls it once after loading its language.
void InstallGuiResTextLoader();
// The text a key selects in a key table (letters in either case), or null when the key is absent.
const TvlItemText* TvlFindKey(const TvlItemText* table, int count, int ch);

namespace TvlKeys {
extern const TvlItemText BuySell[7];
extern const TvlItemText BotSold[7];
extern const TvlItemText Type[7];
extern const TvlItemText Price[12];
extern const TvlItemText Tif[9];
} // namespace TvlKeys
