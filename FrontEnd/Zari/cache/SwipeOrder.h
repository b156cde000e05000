// CSwipeOrder: an order the cache sends in slices against the displayed book, with the marks the
// slicing keeps beside the order's own fields.
#pragma once
#include <cstdint>
#include <string>

#include "FrontEnd/Zari/cache/OrderedMap.h"
#include "msg/orders/OrderMsg.h"

class CSwipeOrder : public COrderMsg {
public:
    bool Waiting = false;                 // a slice is out
    std::int64_t SubscriptionTime = 0;    // when the swipe's books were requested
    tvl::cache::OrderedMap<std::string, std::string> BookSet{10};  // the books subscribed for it
};

namespace tvl::cache {
// A swipe list of the settings store: its destinations in order and the destination of each book
// source's display name.
struct SwipeList {
    std::vector<std::string> Dests;
    OrderedMap<std::string, std::string> DestByBook{31};
};
} // namespace tvl::cache
