// Texts of the monitor from the language library and the shared formats.
#include "FrontEnd/Zari/monitor/ui/MonitorTextSource.h"

#include "gui/format/DateFormat.h"
#include "gui/format/NumberFormat.h"
#include "platform/ui/ResourceText.h"

namespace tvl::monitor {

// Forwards each request to the string library or a shared GUI formatter and fixes the formatter
// switches here, so callers pass just the value and, for some texts, its precision.
std::string CMonitorTextSource::ResString(int id) const { return LoadResString(static_cast<unsigned>(id)); }
std::string CMonitorTextSource::TimeText(const std::string& stamp) const { return ToTimeDisplayGui(stamp); }
std::string CMonitorTextSource::DateText(const std::string& stamp) const { return ToDateDisplayGui(stamp); }
std::string CMonitorTextSource::DoubleText(double value) const { return DoubleToString(value, false); }
// The caller chooses the decimals; the other switches are constant, so quotes asked for here share
// one form.
std::string CMonitorTextSource::QuoteText(double value, int decimals) const {
    return QuoteToString(value, true, decimals, 0, false, false);
}
std::string CMonitorTextSource::CurrencyText(double amount, bool cents) const {
    return FormatCurrency(amount, false, cents);
}

} // namespace tvl::monitor
