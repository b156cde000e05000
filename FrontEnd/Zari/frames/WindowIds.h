// The identities of live windows: unique, non-zero 32-bit numbers that requests carry as their
// source thread id and that replies are routed back by. Never derived from an object's address.
#pragma once
#include <cstdint>
#include <unordered_map>

namespace tvl::frames {

class CWindowIds {
public:
    // A number no live window holds, never 0; numbers are not reused until the counter wraps.
    std::uint32_t Acquire(void* window);
    // Forgets the number; unknown numbers are ignored.
    void Release(std::uint32_t id);
    // The live window holding the number, null when none.
    void* Find(std::uint32_t id) const;
    std::size_t Count() const { return m_Live.size(); }

private:
    std::unordered_map<std::uint32_t, void*> m_Live;
    std::uint32_t m_nNext = 0;
};

// The process's one table (UI thread only).
CWindowIds& WindowIds();

} // namespace tvl::frames
