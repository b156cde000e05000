// The rules of the quotes page without a window: quote display, the option model with its steps,
// the volatility text, the interest-rate table copy and the data-service login, with Defaults.
#pragma once
#include "FrontEnd/Zari/settings/PageValues.h"
#include "FrontEnd/Zari/settings/SettingsHost.h"
#include "FrontEnd/Zari/settings/sheet/PageRules.h"

#include <vector>

namespace tvl::sheet {

class CGsQuotesModel {
public:
    static const std::vector<Bind>& Binds();
    static std::vector<std::string> PrecisionItems() { return {"2", "3", "4", "5", "6"}; }
    static std::vector<std::string> VolatilityItems() { return {"Server Volatility", "Implied Volatility"}; }
    static std::vector<int> GreekModelItems() { return {3640, 3641}; }

    tvl::settings::PageValues values;
    tvl::settings::IntRateTable rates{127}; // the page's own copy of the table
    bool automationVisible = false;         // the login's automation-interface feature

    bool ThresholdEnabled() const { return values.Bool("General", "VolThousands"); }
    bool RatesButtonEnabled() const { return !values.Bool("General", "ServerIntRates"); }
    bool StepsEnabled() const { return values.Int("General", "GreekModel") == 1; }
    bool LoginEnabled() const { return values.Bool("General", "ESignalQuotes"); }

    // thousands: the user's thousands separator for the threshold text.
    void SetDefaults(char thousands);
    PageCheck Validate() const;
};

} // namespace tvl::sheet
