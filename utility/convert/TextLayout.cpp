// Centring of texts in a fixed width.
// The text is always framed by one blank on each side before filling.
#include "utility/convert/TextLayout.h"

std::string CenterString(TextArg text, char fill, int width) {
  if (text.missing) return {};
  std::string framed = " ";
  framed.append(text.view).append(" ");
  if (width <= 0 || framed.size() >= static_cast<std::size_t>(width)) return framed;
  const std::size_t missing = static_cast<std::size_t>(width) - framed.size();
  const std::size_t left = missing / 2;
  return std::string(left, fill) + framed + std::string(missing - left, fill);
}
