// The neighbours of an option in the chain that the spread builders pick legs from: the next or
// previous strike, the same strike later, a higher strike later, and the other type of a strike.
#pragma once
#include "FrontEnd/Zari/optchain/OcChainModel.h"

namespace tvl::optchain::spreads {

class COcChainLookup {
public:
    explicit COcChainLookup(const COcChainModel& chain) : m_Chain(chain) {}
    // Each returns null for a null start, a start without a quote, or no such option.
    const COcRow* FindNextStrike(const COcRow* from, bool calls) const;
    const COcRow* FindPrevStrike(const COcRow* from, bool calls) const;
    const COcRow* FindSameStrikeLaterExpiry(const COcRow* from, bool calls) const;
    const COcRow* FindNextStrikeLaterExpiry(const COcRow* from, bool calls) const;
    const COcRow* GetCounterpart(const COcRow* option) const;
    const COcRow& Underlying() const { return m_Chain.Underlying(); }

private:
    enum class Want { Higher, Lower, SameLater, HigherLater };
    const COcRow* Find(const COcRow* from, bool calls, Want want) const;
    const COcChainModel& m_Chain;
};

} // namespace tvl::optchain::spreads
