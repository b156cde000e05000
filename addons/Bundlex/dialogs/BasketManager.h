// The rules of "Basket Setup" without its window: the stored baskets with their hidden numbers and
// quick-load ticks, the selected basket's stock rows with their record numbers, and the deletes.
#pragma once
#include "addons/Bundlex/core/BundlexCore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tvl::bundlex {

struct ManagerBasket {
    std::int32_t num = 0; // intBasketNum, not shown
    std::string name, button, type, divisor, index;
    bool ticked = false;
};

struct ManagerStock {
    std::int32_t record = 0; // intRecordNum, not shown
    std::string sym, qty, dest, shares;
};

// Plain decimal text of a stored quantity or divisor: 100, 250.5.
std::string PlainNumber(double v);

class BasketManager {
public:
    BasketManager(BundlexCore& core, BasketMessages& messages) : core_(core), messages_(messages) {}

    std::vector<ManagerBasket> baskets;
    int basketLine = -1;               // the selected basket line, -1 for none
    std::int32_t selectedBasketNum = 0; // 0: no basket selected
    std::string heading;               // lblBasket
    std::vector<ManagerStock> stocks;
    int stockLine = -1;

    // Every basket in ascending number, the first selected and shown.
    void LoadBasketList();
    // A click on a basket line: its name as the heading, its number selected, its stocks loaded.
    void SelectBasket(int line);
    void LoadBasketStocks(std::int32_t basketNum);
    // "Delete Basket": its lines, then its row, in one transaction; the line at the same place (or
    // the new last) is then selected. A failure is told and keeps everything.
    void DeleteBasket();
    // "Delete Stock": the row of the selected line's record number; the line at the same place (or
    // the new last) is then selected.
    void DeleteStock();
    // The Export Basket dialog's proposed name: the basket name without spaces, then ".txt".
    std::string ExportFileName() const;
    // Closing: intOnButton of every basket from its tick, in one transaction. False after telling.
    bool WriteTicks();

private:
    BundlexCore& core_;
    BasketMessages& messages_;
};

} // namespace tvl::bundlex
