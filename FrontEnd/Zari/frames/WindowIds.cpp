// Hands out and takes back window identities.
#include "FrontEnd/Zari/frames/WindowIds.h"

namespace tvl::frames {

std::uint32_t CWindowIds::Acquire(void* window)
{
    for (;;) {
        ++m_nNext;
        if (m_nNext == 0)
            continue; // 0 means "no requester"
        if (m_Live.emplace(m_nNext, window).second)
            return m_nNext;
    }
}

void CWindowIds::Release(std::uint32_t id) { m_Live.erase(id); }

void* CWindowIds::Find(std::uint32_t id) const
{
    auto it = m_Live.find(id);
    return it == m_Live.end() ? nullptr : it->second;
}

CWindowIds& WindowIds()
{
    static CWindowIds ids;
    return ids;
}

} // namespace tvl::frames
