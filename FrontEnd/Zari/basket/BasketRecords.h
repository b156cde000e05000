// The records behind the window's three grids: a row of each pane points at what it shows, the
// frame owns one record per server basket and one per basket order, found by record number.
#pragma once
#include "msg/basket/BasketItem.h"

#include <memory>

class CTemplate;
class COrderUpdateItem;

// A row of the open-baskets grid.
class CBasketTopRow {
public:
    virtual ~CBasketTopRow() = default;
    CTemplate* Template = nullptr;  // not owned
};

// A basket the server knows, as it last described it, with the middle pane's index sums.
class CBasketMidData {
public:
    CBasketMidData() : Item(std::make_unique<CBasketItem>()) {}
    virtual ~CBasketMidData() = default;
    std::unique_ptr<CBasketItem> Item;  // RecordId is the key
    double IndexValue = 0.0;
    double WeightedTotal = 0.0;
    double PriceTotal = 0.0;
};

class CBasketMidRow {
public:
    virtual ~CBasketMidRow() = default;
    CBasketMidData* Data = nullptr;  // not owned
};

// An order of a sent basket: the cache's record or the frame's own copy; null after a rebuild of
// the cache until it is pointed again.
class CBasketBotData {
public:
    virtual ~CBasketBotData() = default;
    COrderUpdateItem* Order = nullptr;  // not owned
};

class CBasketBotRow {
public:
    virtual ~CBasketBotRow() = default;
    CBasketBotData* Data = nullptr;  // not owned
};
