// One table for the list and the order table, so both name a status alike.
#include "addons/Spandler/core/OrderStatus.h"

namespace tvl::spandler {

std::string OrderStatusName(int code) {
    static const char* const names[] = {"Unknown",   "Cxl Pending", "Rep Pending",   "DFD",         "Calculated",
                                        "Filled",    "Stopped",     "Suspended",     "Canceled",    "Expired",
                                        "Part Fill", "Replaced",    "Rejected",      "New",         "Pending New",
                                        "Accept for Bid", "Adjusted", "Statused"};
    return code >= 0 && code < 18 ? names[code] : "";
}

} // namespace tvl::spandler
