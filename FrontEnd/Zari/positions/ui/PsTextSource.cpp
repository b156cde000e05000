// Texts of the position window from the language library and the shared formats.
#include "FrontEnd/Zari/positions/ui/PsTextSource.h"

#include "gui/format/NumberFormat.h"
#include "platform/ui/ResourceText.h"

namespace tvl::positions {

// Formats position cells through the GUI library's formatters, and falls back to the IPosTexts
// text when the language library yields an empty string for an id.
std::string CPsTextSource::ResString(int id) const {
    std::string s = LoadResString(static_cast<unsigned>(id));
    return s.empty() ? IPosTexts::ResString(id) : s;
}
std::string CPsTextSource::Qty(long long n, bool parens) const { return FormatQty(static_cast<int>(n), true, parens); }
std::string CPsTextSource::Currency(double amount, bool cents) const { return FormatCurrency(amount, false, cents); }
std::string CPsTextSource::Size(int size) const { return ConvertSize(size, false, false); }
std::string CPsTextSource::Volume(long long volume) const {
    // A negative volume shows as 0, since the cast to 32 unsigned bits would turn -1 into
    // 4294967295.
    return FormatVolume(static_cast<std::uint32_t>(volume < 0 ? 0 : volume), true, 0);
}
std::string CPsTextSource::Double(double value) const { return DoubleToString(value, false); }

} // namespace tvl::positions
