// The prices the trader sent from one algo window, newest first, offered in the price box's list
// under the price types; the window keeps them for its life.
#pragma once
#include <string>
#include <vector>

class AlgoPriceHistory {
public:
    static constexpr std::size_t kMax = 10;
    // A sent price goes on top once; price-type labels and empty texts are not kept.
    void Add(const std::string& price, const std::vector<std::string>& priceTypes);
    // The price box's list: the price types, then the history without what they already hold.
    std::vector<std::string> ListWith(const std::vector<std::string>& priceTypes) const;
    const std::vector<std::string>& Items() const { return m_Items; }

private:
    std::vector<std::string> m_Items;
};
