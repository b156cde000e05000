// The custom spread dialog's checks: a name that a spread list can keep and 1 to 12 option legs.
#include "FrontEnd/Zari/optchain/spreads/OcCustomSpreadRules.h"

namespace tvl::optchain::spreads {

std::string CustomSpreadCaption(const std::string& name) { return name + " SPREAD"; }

CustomSpreadCheck CheckCustomSpread(const std::string& name, int optionLegs, char separator)
{
    if (name.find_first_not_of(' ') == std::string::npos)
        return {CustomSpreadField::Name, 63901, "Please enter spread name."};
    if (name.find(separator) != std::string::npos || name.find('~') != std::string::npos)
        return {CustomSpreadField::Name, 63903, "A spread name may not hold the list separator or '~'."};
    if (optionLegs < 1 || optionLegs > 12)
        return {CustomSpreadField::Legs, 63902, "Options legs must be between 1 and 12."};
    return {};
}

} // namespace tvl::optchain::spreads
