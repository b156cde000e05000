// The registration table's nested list: "23=5~", per key its object item and a list of type items,
// "24=5~"; and the decoder that rebuilds the registry from it.
#include "msg/control/regtable/RegistrationTableMsg.h"

#include <algorithm>

namespace {

using tvl::msg::FieldWriter;
using tvl::msg::HookResult;

// Turns a registry of keys and message types into nested list fields and back. TvlEncode with a
// registry puts the base part first, lets WriteTable append the list, then finishes the frame. On
// decoding, the field table is empty, so the body's tags go to DecodeOther, which gathers a key,
// its list and the open entry in curKey_, curList_ and curEntry_ and stores the key with its list
// in Registry when the list closes.
constexpr int kObjectList = static_cast<int>(ListTypes::ObjectList);
constexpr int kObjectItem = static_cast<int>(ListTypes::ObjectItem);
constexpr int kMsgTypeList = static_cast<int>(ListTypes::MsgTypeList);
constexpr int kMsgTypeItem = static_cast<int>(ListTypes::MsgTypeItem);

constexpr int Tag(MsgTags t) { return static_cast<int>(t); }

void WriteTable(const CRegistration& reg, const std::vector<std::string>* filter, FieldWriter& w) {
    w.Int(Tag(MsgTags::BeginList), kObjectList);
    for (const auto& node : reg) {
        // A null filter lets every key through to the next test, while an empty one matches none
        // and leaves just the outer list markers.
        if (filter != nullptr && std::find(filter->begin(), filter->end(), node.Object) == filter->end())
            continue;
        // Quote subscriptions are never part of the table.
        if (node.Object.find('@') != std::string::npos)
            continue;
        w.Int(Tag(MsgTags::BeginListItem), kObjectItem);
        w.Text(Tag(MsgTags::Object), node.Object);
        w.Int(Tag(MsgTags::EndListItem), kObjectItem);
        w.Int(Tag(MsgTags::BeginList), kMsgTypeList);
        for (const auto& entry : *node.List) {
            w.Int(Tag(MsgTags::BeginListItem), kMsgTypeItem);
            w.Int(Tag(MsgTags::MsgType), static_cast<int>(entry->MsgType));
            w.Int(Tag(MsgTags::EndListItem), kMsgTypeItem);
        }
        w.Int(Tag(MsgTags::EndList), kMsgTypeList);
    }
    w.Int(Tag(MsgTags::EndList), kObjectList);
}

} // namespace

const tvl::msg::FieldTable<CRegistrationTableMsg>& CRegistrationTableMsg::Fields() {
    // The body is one nested list, read by DecodeOther and written by TvlEncode with a registry.
    static const tvl::msg::FieldTable<CRegistrationTableMsg> table{std::initializer_list<tvl::msg::FieldDef<CRegistrationTableMsg>>{}};
    return table;
}

bool CRegistrationTableMsg::TvlEncode(std::string& out) { return tvl::msg::EncodeMessage(*this, out); }

bool CRegistrationTableMsg::TvlEncode(std::string& out, const CRegistration* registry,
                                      const std::vector<std::string>* filter) {
    if (registry == nullptr)
        return TvlEncode(out);
    // The frame is built in a local string so that out keeps its old content when a step below
    // fails; on success out is replaced, not appended to.
    std::string text;
    if (!CBaseMsg::TvlEncode(text))
        return false;
    FieldWriter w(text);
    WriteTable(*registry, filter, w);
    if (!w.ok() || !TvlFinalEncode(text))
        return false;
    out = std::move(text);
    return true;
}

bool CRegistrationTableMsg::TvlDecode(const char*) {
    // State left over from an earlier decode must not attach to the first fields of this one.
    curKey_.reset();
    curList_.reset();
    curEntry_.reset();
    bool ok = tvl::msg::DecodeMessage(*this);
    // Parts of a key the frame never finished are dropped.
    curKey_.reset();
    curList_.reset();
    curEntry_.reset();
    return ok;
}

// Object AB, then a type list holding one type item with MsgType 5, ends as key AB with a single
// entry of type 5. The markers of the outer list and the object item change no state but still
// count as Done.
HookResult CRegistrationTableMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader&) {
    switch (static_cast<MsgTags>(tag)) {
    case MsgTags::Object: curKey_.emplace(value); return HookResult::Done;
    case MsgTags::BeginList:
        if (tvl::Atoi(value) == kMsgTypeList)
            curList_ = std::make_unique<CMsgTypeList>();
        return HookResult::Done;
    case MsgTags::BeginListItem:
        if (tvl::Atoi(value) == kMsgTypeItem)
            curEntry_ = std::make_unique<CMsgType>();
        return HookResult::Done;
    case MsgTags::MsgType:
        if (curEntry_)
            curEntry_->MsgType = static_cast<MsgTypes>(tvl::Atoi(value));
        return HookResult::Done;
    case MsgTags::EndListItem:
        if (tvl::Atoi(value) == kMsgTypeItem && curEntry_) {
            if (curList_)
                curList_->push_back(std::move(curEntry_));
            // An entry that closes outside a type list is dropped here.
            curEntry_.reset();
        }
        return HookResult::Done;
    case MsgTags::EndList:
        if (tvl::Atoi(value) == kMsgTypeList && curList_) {
            if (curKey_) {
                // The wire carries the key once, ahead of its list, so it is copied into each
                // entry before the list is moved away.
                for (auto& entry : *curList_)
                    entry->Object = *curKey_;
                Registry.SetAt(*curKey_, std::move(curList_));
            }
            // Cleared so that a following type list without its own Object cannot land under this
            // key.
            curKey_.reset();
            curList_.reset();
        }
        return HookResult::Done;
    default: return HookResult::NotMine;
    }
}
