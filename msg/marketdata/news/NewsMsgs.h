// The news messages: the live headline, the headline request and its list reply, the story
// request and the story reply (whose text may run to 15,360 characters).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"
#include "msg/marketdata/news/NewsFields.h"
#include "msg/marketdata/news/NewsHeadlineItem.h"

// Routing key of news requests and live headlines.
inline constexpr const char* kNewsObject = "-NEWS-";

class CNewsHeadlineMsg : public CBaseMsg, public tvl::msg::news::NewsHeadlineData {
public:
    std::uint32_t QuoteEntitlement0 = 127;

    CNewsHeadlineMsg() : CBaseMsg(MsgTypes::NewsHeadlineMsg) {}
    explicit CNewsHeadlineMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::NewsHeadlineMsg) {
        TransferData(received);  // the own members start at their defaults
    }
    static const tvl::msg::FieldTable<CNewsHeadlineMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = kNewsObject;
    }
};

class CNewsHeadlineRqstMsg : public CBaseMsg, public tvl::msg::news::NewsQueryData {
public:

    CNewsHeadlineRqstMsg() : CBaseMsg(MsgTypes::NewsHeadlineRqstMsg) { Object = kNewsObject; }
    explicit CNewsHeadlineRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::NewsHeadlineRqstMsg) {
        TransferData(received);  // the own members start at their defaults
    }
    CNewsHeadlineRqstMsg(const CNewsHeadlineRqstMsg&) = default;
    CNewsHeadlineRqstMsg& operator=(const CNewsHeadlineRqstMsg&) = default;
    static const tvl::msg::FieldTable<CNewsHeadlineRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = kNewsObject;
    }
};

class CNewsHeadlineRplyMsg : public CBaseMsg, public tvl::msg::news::NewsQueryData {
public:
    tvl::msg::ItemList<CNewsHeadlineItem> ItemList;

    CNewsHeadlineRplyMsg() : CBaseMsg(MsgTypes::NewsHeadlineRplyMsg) { Compressed = true; }
    explicit CNewsHeadlineRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::NewsHeadlineRplyMsg) {
        TransferData(received);  // the own members start at their defaults
    }
    CNewsHeadlineRplyMsg(const CNewsHeadlineRplyMsg&) = delete;
    CNewsHeadlineRplyMsg& operator=(const CNewsHeadlineRplyMsg&) = delete;
    static const tvl::msg::FieldTable<CNewsHeadlineRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // False for a malformed field, also inside an item (the items before it are kept).
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }

    void AddItem(CNewsHeadlineItem* item) { ItemList.Add(item); }
    CNewsHeadlineItem* GetFirstItem() { return ItemList.GetFirst(); }
    CNewsHeadlineItem* GetNextItem() { return ItemList.GetNext(); }
    int GetItemCount() const { return ItemList.GetCount(); }
};

class CNewsStoryRqstMsg : public CBaseMsg {
public:
    std::string Service;
    std::string Date;
    std::string SeqNo;
    int Flags = 0;

    CNewsStoryRqstMsg() : CBaseMsg(MsgTypes::NewsStoryRqstMsg) { Object = kNewsObject; }
    explicit CNewsStoryRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::NewsStoryRqstMsg) {
        TransferData(received);  // the own members start at their defaults
    }
    CNewsStoryRqstMsg(const CNewsStoryRqstMsg&) = default;
    CNewsStoryRqstMsg& operator=(const CNewsStoryRqstMsg&) = default;
    static const tvl::msg::FieldTable<CNewsStoryRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = kNewsObject;
    }
};

class CNewsStoryRplyMsg : public CBaseMsg {
public:
    // Longest story text a receiver takes.
    static constexpr int kMaxStoryLen = 15360;

    std::string Service;
    std::string Date;
    std::string SeqNo;
    std::string Time;
    bool Hot = false;
    std::string NewsSource;
    std::string OrigSource;
    char TempPerm = 0;
    int HeadlineLen = 0;
    std::vector<std::string> Key;
    std::string Text;
    int Flags = 0;

    CNewsStoryRplyMsg() : CBaseMsg(MsgTypes::NewsStoryRplyMsg) { Compressed = true; }
    explicit CNewsStoryRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::NewsStoryRplyMsg) {
        TransferData(received);  // the own members start at their defaults
    }
    static const tvl::msg::FieldTable<CNewsStoryRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
