// Field tables and name accessors of the plain destination list messages.
#include "msg/dest/DestListMsgs.h"

#include <algorithm>

#include "msg/base/TextListField.h"
#include "msg/base/ListRules.h"

void CDestListRqstMsg::BeforeEncode() { tvl::msg::DefaultStationObject(Object, Station); }

const tvl::msg::FieldTable<CDestListRqstMsg>& CDestListRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CDestListRqstMsg>;
    // A function-local static is built once, on the first call, and that initialisation is
    // thread-safe; later calls hand out the same table.
    static const tvl::msg::FieldTable<CDestListRqstMsg> table{{
        F::Text(MsgTags::Station, &CDestListRqstMsg::Station),
    }};
    return table;
}

// Uniqueness is kept only by this scan, since DestList is public and can be filled around it. The
// result does not tell a new name from one already held.
bool CDestListRplyMsg::AddDest(const std::string& dest) {
    if (std::find(DestList.begin(), DestList.end(), dest) == DestList.end())
        DestList.push_back(dest);
    return true;
}

std::string CDestListRplyMsg::GetFirstDest() {
    // The walk restarts here and GetNextDest carries on. With "A" and "B" stored the calls give
    // "A", "B", then an empty text.
    cursor_ = 0;
    return GetNextDest();
}

std::string CDestListRplyMsg::GetNextDest() {
    // The cursor stays put at the end, so further calls keep returning empty. An empty name in the
    // list would look like the end to a caller that stops on one. As the cursor is an index, a
    // name appended during a walk is still reached.
    if (cursor_ >= DestList.size())
        return {};
    return DestList[cursor_++];
}

const tvl::msg::FieldTable<CDestListRplyMsg>& CDestListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CDestListRplyMsg>;
    using C = CDestListRplyMsg;
    using tvl::msg::TextListField;
    static const tvl::msg::FieldTable<CDestListRplyMsg> table{{
        F::Text(MsgTags::Station, &C::Station),
        TextListField<C, MsgTags::Dest, &C::DestList>(),
        TextListField<C, MsgTags::BulletDest, &C::BulletDestList>(),
    }};
    return table;
}
