// Open baskets and the use counts of their symbols.
#include "FrontEnd/Zari/basket/BasketBook.h"

namespace tvl::basket {

// Owns the open baskets and keeps a use count per symbol beside them. Add counts a basket's
// symbols up and Take counts them down, but a count that reaches zero stays in the map until
// TakeUnusedSymbols sweeps it out. Take releases the symbols the basket holds at that moment, so a
// change to the lines of an open basket needs its own release before and add after.
CTemplate* CBasketBook::Find(const std::string& name) const
{
    for (const auto& b : m_Baskets)
        if (b->Name == name)
            return b.get();
    return nullptr;
}

CTemplate* CBasketBook::FindByPath(const std::string& path) const
{
    // Baskets without a path are passed over, so an empty path finds nothing.
    for (const auto& b : m_Baskets)
        if (!b->Path.empty() && b->Path == path)
            return b.get();
    return nullptr;
}

bool CBasketBook::Add(std::unique_ptr<CTemplate> basket)
{
    // Ownership has already passed to the parameter, so a refused basket is destroyed on return.
    if (!basket || Find(basket->Name))
        return false;
    // Must come before the move, which leaves the pointer null.
    AddSymbolRefs(*basket);
    m_Baskets.push_back(std::move(basket));
    return true;
}

std::unique_ptr<CTemplate> CBasketBook::Take(const std::string& name)
{
    for (auto it = m_Baskets.begin(); it != m_Baskets.end(); ++it)
        if ((*it)->Name == name) {
            // Moved out before the erase, which would otherwise destroy the basket.
            std::unique_ptr<CTemplate> out = std::move(*it);
            m_Baskets.erase(it);
            ReleaseSymbolRefs(*out);
            return out;
        }
    return nullptr;
}

std::vector<std::string> CBasketBook::Paths() const
{
    std::vector<std::string> paths;
    for (const auto& b : m_Baskets)
        if (!b->Path.empty())
            paths.push_back(b->Path);
    return paths;
}

void CBasketBook::AddSymbolRefs(const CTemplate& basket)
{
    for (const auto& line : basket.Lines)
        if (line)
            ++m_SymbolRefs[line->Symbol];
    ++m_SymbolRefs[basket.IndexSymbol];
}

void CBasketBook::ReleaseSymbolRefs(const CTemplate& basket)
{
    auto release = [&](const std::string& symbol) {
        // An unknown symbol gets an entry at 0 here, which the next sweep removes.
        int& n = m_SymbolRefs[symbol];
        if (n > 0)
            --n;
    };
    for (const auto& line : basket.Lines)
        if (line)
            release(line->Symbol);
    release(basket.IndexSymbol);
}

int CBasketBook::RefsOf(const std::string& symbol) const
{
    const auto it = m_SymbolRefs.find(symbol);
    return it == m_SymbolRefs.end() ? 0 : it->second;
}

std::vector<std::string> CBasketBook::TakeUnusedSymbols(const std::function<bool(const std::string&)>& heldElsewhere)
{
    std::vector<std::string> unused;
    for (auto it = m_SymbolRefs.begin(); it != m_SymbolRefs.end();) {
        // The callback is asked only about symbols at zero; a symbol it keeps stays in the map and
        // is offered again next time.
        if (it->second == 0 && !(heldElsewhere && heldElsewhere(it->first))) {
            // The empty index symbol is dropped from the count but not reported.
            if (!it->first.empty())
                unused.push_back(it->first);
            it = m_SymbolRefs.erase(it);
        } else {
            ++it;
        }
    }
    return unused;
}

} // namespace tvl::basket
