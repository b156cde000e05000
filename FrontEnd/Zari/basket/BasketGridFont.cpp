// Sizes and description of the grids' font, kept apart from the dialog so that they are checked
// without a screen.
#include "FrontEnd/Zari/basket/BasketGridFont.h"

#include "platform/core/ResFormat.h"

namespace tvl::basket {
namespace {

int MulDivRounded(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    const long long q = p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c);
    return static_cast<int>(q);
}

} // namespace

int GridFontPoints(int height) { return -MulDivRounded(height, 72, kGridFontDpi); }

int GridFontHeight(int points) { return -MulDivRounded(points, kGridFontDpi, 72); }

std::string DescribeGridFont(const std::string& format, const std::string& face, int points, bool bold, bool italic,
                             const std::string& boldText, const std::string& italicText)
{
    std::string text = tvl::FormatResText(format.empty() ? std::string("%s, %d pt") : format,
                                          {face, std::to_string(points)});
    if (bold)
        text += boldText;
    if (italic)
        text += italicText;
    return text;
}

} // namespace tvl::basket
