// The rules of the dialog in which a new spread gets its name and leg count: its caption, which
// fields a type lets the trader change, and the checks on OK.
#pragma once
#include <string>

namespace tvl::optchain::spreads {

constexpr int kMaxSpreadNameChars = 50;
constexpr int kMaxMonitoredSpreads = 10000;

std::string CustomSpreadCaption(const std::string& name);

// Which field a refused OK sends the focus to, and the text id of its message.
enum class CustomSpreadField { None, Name, Legs };
struct CustomSpreadCheck {
    CustomSpreadField Field = CustomSpreadField::None;
    int TextId = 0;
    const char* English = "";
};
// An empty name, a name with the list separator or '~' (it could not be saved), or a leg count
// outside 1 to 12.
CustomSpreadCheck CheckCustomSpread(const std::string& name, int optionLegs, char separator);

} // namespace tvl::optchain::spreads
