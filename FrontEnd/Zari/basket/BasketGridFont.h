// The grids' font as the window settings keep it (character heights for a 96-dot-per-inch screen)
// and the line that describes it in the settings dialog.
#pragma once
#include <string>

namespace tvl::basket {

inline constexpr int kGridFontDpi = 96;
// Points of a stored height, the sign reversed (a character height is negative); rounded halves
// away from zero.
int GridFontPoints(int height);
// The stored (negative) height of a size in points.
int GridFontHeight(int points);
// format holds the face and the points ("%s, %d pt"); the bold and italic words follow.
std::string DescribeGridFont(const std::string& format, const std::string& face, int points, bool bold, bool italic,
                             const std::string& boldText, const std::string& italicText);

} // namespace tvl::basket
