// The settings sheet's transfer: for each page, the keys it carries in their write order with the
// conversion each needs, walked one way to fill the page and the other way to write it back after OK.
#pragma once
#include "FrontEnd/Zari/settings/PageValues.h"

#include <vector>

class CGlobalSettings;

namespace tvl::settings {

enum class SheetPage {
    LevelOne, LevelTwo, Foe, Ooe, Basket, QuickOe, QuickKeys, Messages, MiscOes, Keyboard, Dests,
    Notif, Quotes, General,
};

enum class Conv {
    Plain,        // the store's value as it is, written by its kind
    Checked,      // the value and a check (key + ".On"), on when 0 or more; written -1 while off
    OoeRoute,     // written -1 while ClickUseDest is off; the store keeps the page's value
    IntText,      // shown as "%d" text, read back as its leading digits
    VolThreshold, // shown with the user's thousands separators, read back without them
    UnrealPrice,  // 1 for the list's first item, else 2
    ClosePrice,   // UseClosePrice: 0 whenever UnrealPrice is 1
    ExitTime,     // six digits "HHMMSS", empty for no time
    CountryCode,  // written, but the running store keeps its code until the next start
    VolText,      // VolType and Volatility as one text
    PriceIncs,    // four texts in the user's number format, written "C" to the global file
    QtyIncs,      // four integers, written to the global file
};

struct TransferRow {
    const char* section;
    const char* key;
    Conv conv = Conv::Plain;
    bool later = false; // written by a later step of the OK path
};

// The user's number format for the texts that show it.
struct TransferLocale {
    char thousands = ',';
    char decimal = '.';
};

const std::vector<TransferRow>& PageRows(SheetPage page);
// Fills the page's values from the store.
void FillPage(const CGlobalSettings& s, SheetPage page, PageValues& v, const TransferLocale& loc = {});
// Writes the page's keys (the later ones only when later is set) and copies them into the store.
// False when a write failed; every key is still tried.
bool CommitPage(CGlobalSettings& s, SheetPage page, const PageValues& v, const TransferLocale& loc = {},
                bool later = false);

// The checked-value name of a Checked row.
std::string CheckKey(const char* key);
// The four step names of the desk quick-key page ("PriceIncs0".."PriceIncs3", "QtyIncs0".."QtyIncs3").
std::string StepKey(const char* key, int i);

// The quantity with thousands separators, and the number read back after removing them.
std::string GroupThousands(int value, char sep);
int UngroupThousands(const std::string& text, char sep);

} // namespace tvl::settings
