// The destination a click on a book row chooses ("ClickUseDest"): by the destination list's venue
// of the row's exchange ("RouteType" 0) or by the options routes ("RouteType" 1).
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace tvl::optoe {

struct OoeClickDestLookups {
    std::function<std::string(int)> Text;
    // The option destination the destination list gives for an exchange name (empty: none).
    std::function<std::string(const std::string&)> DestOfExchange;
    // Whether the destination box offers a name.
    std::function<bool(const std::string&)> Offered;
    // The options routes map's value of a key, if any.
    std::function<std::optional<std::string>(const std::string&)> Route;
    // The window's default destination (for a route's default marker).
    std::function<std::string()> DefaultDest;
};

// The destination to select for a clicked row of exchange `name`; empty leaves the box alone.
// `underlying` tells whether there is an underlying row, `listed` whether it is a listed symbol.
std::string ClickDestination(int routeType, const std::string& name, bool underlying, bool listed,
                             const OoeClickDestLookups& look);

// The options routes' destination of an exchange key (with the listed / unlisted fallbacks).
std::string RouteDestination(const std::string& key, bool underlying, bool listed, const OoeClickDestLookups& look);

} // namespace tvl::optoe
