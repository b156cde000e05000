// The automation information dialog's view of the subscription table: every key with the number of
// its subscribers over all its entries, and whether its last entry is of quotes.
#pragma once
#include "FrontEnd/Zari/automation/maint/AxInfo.h"

namespace tvl::automation {

class CAxRegTable;

class CAxRegKeys final : public IAxKeyTable {
public:
    explicit CAxRegKeys(const CAxRegTable& table) : table_(table) {}
    std::vector<AxKeyLine> Keys() const override;

private:
    const CAxRegTable& table_;
};

} // namespace tvl::automation
