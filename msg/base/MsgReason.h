// CMsgReason: a stand-alone list of MsgReasons values with the same rules as a message's reason list
// (insertion order, duplicates kept).
#pragma once
#include <string>
#include <vector>

#include "utility/enums/MsgReasons.h"

class CMsgReason {
public:
    CMsgReason() = default;
    CMsgReason(const CMsgReason&) = default;
    CMsgReason& operator=(const CMsgReason&) = default;
    virtual ~CMsgReason() = default;

    void AddReason(MsgReasons v) { ReasonList.push_back(v); }
    void RemoveReason(MsgReasons v);
    bool IsSet(MsgReasons v) const;
    void RemoveAll() { ReasonList.clear(); }
    // "*Create*Cancel*", and "*" for an empty list.
    std::string ToString() const;

    std::vector<MsgReasons> ReasonList;
};
