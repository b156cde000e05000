// The window's open baskets in opening order with their names kept unique, and the count of uses of
// every symbol they quote, so a symbol's quotes end only when no basket needs it any more.
#pragma once
#include "FrontEnd/Zari/basket/Template.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tvl::basket {

class CBasketBook {
public:
    const std::vector<std::unique_ptr<CTemplate>>& Baskets() const { return m_Baskets; }
    CTemplate* Find(const std::string& name) const;
    CTemplate* FindByPath(const std::string& path) const;
    // Adds the basket and counts its symbols; false (basket untouched) when its name is open.
    bool Add(std::unique_ptr<CTemplate> basket);
    // Takes the basket out and releases its symbols; null when no basket has that name.
    std::unique_ptr<CTemplate> Take(const std::string& name);
    std::vector<std::string> Paths() const;

    // One use per line and one for the index symbol (an empty one counts under the empty text).
    void AddSymbolRefs(const CTemplate& basket);
    // Never below 0.
    void ReleaseSymbolRefs(const CTemplate& basket);
    int RefsOf(const std::string& symbol) const;
    // The symbols no basket uses and heldElsewhere does not keep, taken out of the count.
    std::vector<std::string> TakeUnusedSymbols(const std::function<bool(const std::string&)>& heldElsewhere);

private:
    std::vector<std::unique_ptr<CTemplate>> m_Baskets;
    std::map<std::string, int> m_SymbolRefs;
};

} // namespace tvl::basket
