// The algo window's own price history: trimmed, unique, newest first, at most ten entries.
#include "FrontEnd/Zari/algo/window/AlgoPriceHistory.h"

#include <algorithm>

namespace {
// Keeps sent prices as text, so "10.5" and "10.50" are two entries; Add trims spaces before it
// compares, and ListWith puts the caller's price types ahead of the history.
std::string Trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}
bool In(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
} // namespace

void AlgoPriceHistory::Add(const std::string& price, const std::vector<std::string>& priceTypes)
{
    const std::string p = Trimmed(price);
    if (p.empty() || In(priceTypes, p))
        return;
    // Removing the old copy first moves a repeated price to the top: 1, 2, 3 becomes 3, 1, 2 when
    // 3 is sent again.
    m_Items.erase(std::remove(m_Items.begin(), m_Items.end(), p), m_Items.end());
    m_Items.insert(m_Items.begin(), p);
    if (m_Items.size() > kMax)
        m_Items.resize(kMax);
}

std::vector<std::string> AlgoPriceHistory::ListWith(const std::vector<std::string>& priceTypes) const
{
    std::vector<std::string> list = priceTypes;
    for (const std::string& p : m_Items)
        if (!In(list, p))
            list.push_back(p);
    return list;
}
