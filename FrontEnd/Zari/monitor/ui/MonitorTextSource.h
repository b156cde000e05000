// The monitor's texts in the user's forms: the language library's strings and the shared GUI
// number and date formats over the protocol's code tables. The shell's own status, side, price and
// code texts replace these where they differ, by deriving.
#pragma once
#include "FrontEnd/Zari/monitor/MonitorTexts.h"

namespace tvl::monitor {

class CMonitorTextSource : public CMonitorTextsBase {
public:
    std::string ResString(int id) const override;
    std::string TimeText(const std::string& stamp) const override;
    std::string DateText(const std::string& stamp) const override;
    std::string DoubleText(double value) const override;
    std::string QuoteText(double value, int decimals) const override;
    std::string CurrencyText(double amount, bool cents) const override;
};

} // namespace tvl::monitor
