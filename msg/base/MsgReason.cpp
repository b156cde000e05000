// CMsgReason: the reason list on its own, named by the utility library's reason texts.
#include "msg/base/MsgReason.h"

#include <algorithm>

void CMsgReason::RemoveReason(MsgReasons v) {
    auto it = std::find(ReasonList.begin(), ReasonList.end(), v);
    if (it != ReasonList.end())
        ReasonList.erase(it);
}

bool CMsgReason::IsSet(MsgReasons v) const {
    return std::find(ReasonList.begin(), ReasonList.end(), v) != ReasonList.end();
}

std::string CMsgReason::ToString() const {
    std::string s = "*";
    for (MsgReasons v : ReasonList) {
        s += ::ToString(v);
        s += '*';
    }
    return s;
}
