// Centring a text in a fixed width with a fill character, for the framed headings of reports.
// Used by the report texts; the fill is split with the smaller half on the left.
#pragma once

#include <string>

#include "utility/convert/TextArg.h"

// " text " padded to `width` with `fill`, half the missing characters (rounded down) on the left.
// No fill when the framed text already reaches the width; a missing text gives the empty text.
std::string CenterString(TextArg text, char fill, int width);
