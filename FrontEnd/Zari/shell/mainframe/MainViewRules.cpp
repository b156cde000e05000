// The main window view's choice of background picture.
#include "FrontEnd/Zari/shell/mainframe/MainViewRules.h"

namespace tvl::shell {

int MainBackgroundPicture(bool marketDataEntitled, bool alternateBranding)
{
    if (marketDataEntitled)
        return 682;
    return alternateBranding ? 615 : 681;
}

bool HasMarketDataEntitlement(std::uint32_t first, std::uint32_t second)
{
    return (first & 0x40000000u) != 0 || (second & 0xAC0FDF9u) != 0;
}

} // namespace tvl::shell
