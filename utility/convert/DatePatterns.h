// Date placeholders in file names and texts: the fixed forms of ExpandDate ("<TODAY>", "<MMDD-1>")
// and the free patterns of ReplaceDatePattern ("<YYYYMMDD-1>", "<Mon DD+2>") that skip weekends.
#pragma once

#include <string>

#include "utility/convert/TextArg.h"

// Replaces the first of the known placeholders found (every place it occurs) by the current local
// date or time; the "-1" forms use this moment one day earlier. Rewrites `text` and returns a copy.
std::string ExpandDate(std::string& text);

// Replaces each "<...>" pattern by its inner text with the date tokens (hh mm ss CCYY YYYY YY MM DD
// Month Mon MONTH MON) filled in. A trailing "+n" or "-n" moves n days and then off a weekend
// (back for 0 or less, forward for more).
std::string ReplaceDatePattern(TextArg text);
