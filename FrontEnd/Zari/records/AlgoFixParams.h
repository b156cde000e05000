// CAlgoFixParams: the broker parameters of an algorithm order that travel as custom FIX tags in the
// order's two texts Fix1 and Fix2, with their writer and their reader.
#pragma once
#include <cstdint>
#include <string>

class CAlgoFixParams {
public:
    CAlgoFixParams() { Clear(); }

    // No 6028 mark, every number 0, every text empty.
    void Clear();
    // Writes the "tag=value|" text: the first 250 characters into first and the rest into second,
    // which is emptied when the text fits the first (a copied order keeps no stale tail).
    void Encode(std::string& first, std::string& second) const;
    // Reads a "tag=value|" text (Fix1 followed by Fix2) over the current values: tags it does not
    // carry keep theirs, the 6028 mark is never changed. Stops at the first malformed pair.
    bool Decode(const std::string& text);
    // The whole text, before it is split.
    std::string EncodeText() const;

    // When set, tag 6028 is written even when its value is 0.
    bool HasTag6028 = false;
    std::int32_t Tag6019 = 0, Tag9310 = 0, Tag9311 = 0, Tag9313 = 0, Tag9144 = 0, Tag9116 = 0, Tag9117 = 0;
    double Tag6035 = 0, Tag6028 = 0, Tag6040 = 0, Tag6039 = 0, Tag9146 = 0;
    std::string Tag6033, Tag6022, Tag6027, Tag6029, Tag6021, Tag6137, Tag6037, Tag9312, Tag9145;
};
