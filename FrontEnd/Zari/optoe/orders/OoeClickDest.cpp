// Two exchanges' rows route through their own venue names (texts 6300 and 6301) first; a routes
// key without a route falls back to the listed or unlisted key, and the default marker to the
// window's default destination.
#include "FrontEnd/Zari/optoe/orders/OoeClickDest.h"

namespace tvl::optoe {

std::string RouteDestination(const std::string& key, bool underlying, bool listed, const OoeClickDestLookups& look)
{
    std::optional<std::string> found = look.Route(key);
    if (!found && underlying)
        found = look.Route(look.Text(listed ? 5708 : 5709));
    const std::string dest = found.value_or("");
    return dest == look.Text(2600) ? look.DefaultDest() : dest;
}

std::string ClickDestination(int routeType, const std::string& name, bool underlying, bool listed,
                             const OoeClickDestLookups& look)
{
    if (routeType == 1)
        return RouteDestination(name, underlying, listed, look);
    if (routeType != 0 || name.empty())
        return {};
    auto offered = [&](const std::string& exchange) {
        const std::string d = look.DestOfExchange(exchange);
        return !d.empty() && look.Offered(d) ? d : std::string();
    };
    std::string d;
    if (name == look.Text(3243))
        d = offered(look.Text(6300));
    else if (name == look.Text(3237))
        d = offered(look.Text(6301));
    return d.empty() ? offered(name) : d;
}

} // namespace tvl::optoe
