// The symbol reference messages: symbol information, symbol lookup and the futures symbol list,
// each a request and a reply whose entries are CSymItem list items.
#pragma once
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"
#include "msg/marketdata/symbol/SymItem.h"

// Carries symbol reference data in three request and reply pairs, all built on CBaseMsg. To send,
// a caller fills the members and calls TvlEncode, which hands the message to EncodeMessage;
// Fields() supplies the tags, and BeforeEncode in the requests sets the Object that routes them.
// To receive, the constructor taking a CBaseMsg transfers the received data in, and TvlDecode then
// fills the members from it. The replies hold their entries in an ItemList that callers walk with
// GetFirstSymItem and GetNextSymItem.
class CSymInfoRqstMsg : public CBaseMsg {
public:
    CSymInfoRqstMsg() : CBaseMsg(MsgTypes::SymInfoRqstMsg) {}
    // Only takes over the received message's data; no field is decoded until TvlDecode is called.
    explicit CSymInfoRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::SymInfoRqstMsg) { TransferData(received); }
    static const tvl::msg::FieldTable<CSymInfoRqstMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // The text argument is ignored, because decoding works on the data the message itself already
    // holds. Calling this on a message that received nothing does not parse the pointer passed in.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    // Every request goes to the symbol information service, whatever Object held.
    void BeforeEncode() { Object = "-SYMINFO-"; }
};

// The reply to a symbol information request; its body is the item list and nothing else.
class CSymInfoRplyMsg : public CBaseMsg {
public:
    tvl::msg::ItemList<CSymItem> SymItemList;

    // Only a reply built for sending sets Compressed here. The receiving constructor leaves the
    // flag to what TransferData brings along.
    CSymInfoRplyMsg() : CBaseMsg(MsgTypes::SymInfoRplyMsg) { Compressed = true; }
    explicit CSymInfoRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::SymInfoRplyMsg) { TransferData(received); }
    // Copying is disabled for the replies that hold an ItemList, so pass them by reference or
    // pointer.
    CSymInfoRplyMsg(const CSymInfoRplyMsg&) = delete;
    CSymInfoRplyMsg& operator=(const CSymInfoRplyMsg&) = delete;
    static const tvl::msg::FieldTable<CSymInfoRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    // Hands the pointer itself to the list, with no copy of the item made here.
    void AddSymItem(CSymItem* item) { SymItemList.Add(item); }
    // Starts a walk. GetNextSymItem takes no position, so the list itself remembers it: begin with
    // this call, and do not run two walks over one message at the same time.
    CSymItem* GetFirstSymItem() { return SymItemList.GetFirst(); }
    CSymItem* GetNextSymItem() { return SymItemList.GetNext(); }
    int GetSymItemCount() const { return SymItemList.GetCount(); }
};

// Asks for symbols that match a text. Unlike the symbol information request, it lets the caller
// choose another Object.
class CSymLookupRqstMsg : public CBaseMsg {
public:
    std::string Text;  // the search text
    char Type = 0;     // the kind of search ('S' a symbol search)

    CSymLookupRqstMsg() : CBaseMsg(MsgTypes::SymLookupRqstMsg) { Object = "-QUOTES-"; }
    explicit CSymLookupRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::SymLookupRqstMsg) { TransferData(received); }
    static const tvl::msg::FieldTable<CSymLookupRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        // Fills in the default only when Object is empty, as it can be after the receiving
        // constructor; an Object set by the caller is kept.
        if (Object.empty())
            Object = "-QUOTES-";
    }
};

// Carries the same Text and Type fields as the request, followed by the items found.
class CSymLookupRplyMsg : public CBaseMsg {
public:
    std::string Text;
    char Type = 0;
    tvl::msg::ItemList<CSymItem> SymItemList;

    CSymLookupRplyMsg() : CBaseMsg(MsgTypes::SymLookupRplyMsg) { Compressed = true; }
    explicit CSymLookupRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::SymLookupRplyMsg) { TransferData(received); }
    CSymLookupRplyMsg(const CSymLookupRplyMsg&) = delete;
    CSymLookupRplyMsg& operator=(const CSymLookupRplyMsg&) = delete;
    static const tvl::msg::FieldTable<CSymLookupRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void AddSymItem(CSymItem* item) { SymItemList.Add(item); }
    CSymItem* GetFirstSymItem() { return SymItemList.GetFirst(); }
    CSymItem* GetNextSymItem() { return SymItemList.GetNext(); }
    int GetSymItemCount() const { return SymItemList.GetCount(); }
};

// Asks for the futures symbol list and has no parameters, so its field table is empty and Object
// is the only thing set here.
class CFuturesSymListRqstMsg : public CBaseMsg {
public:
    CFuturesSymListRqstMsg() : CBaseMsg(MsgTypes::FuturesSymListRqstMsg) { Object = "-CMEFQUOTE-"; }
    explicit CFuturesSymListRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::FuturesSymListRqstMsg) {
        TransferData(received);
    }
    static const tvl::msg::FieldTable<CFuturesSymListRqstMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = "-CMEFQUOTE-";
    }
};

// Holds two separate lists, plain symbol names and full items. Nothing here ties their lengths or
// order together.
class CFuturesSymListRplyMsg : public CBaseMsg {
public:
    // One tag 29 field per non-empty entry, before the items.
    std::vector<std::string> SymList;
    tvl::msg::ItemList<CSymItem> SymItemList;

    CFuturesSymListRplyMsg() : CBaseMsg(MsgTypes::FuturesSymListRplyMsg) { Compressed = true; }
    explicit CFuturesSymListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::FuturesSymListRplyMsg) {
        TransferData(received);
    }
    CFuturesSymListRplyMsg(const CFuturesSymListRplyMsg&) = delete;
    CFuturesSymListRplyMsg& operator=(const CFuturesSymListRplyMsg&) = delete;
    static const tvl::msg::FieldTable<CFuturesSymListRplyMsg>& Fields();
    // Resets through the field table, so a member added to this class is cleared only once it has
    // an entry in Fields().
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void AddSymItem(CSymItem* item) { SymItemList.Add(item); }
    CSymItem* GetFirstSymItem() { return SymItemList.GetFirst(); }
    CSymItem* GetNextSymItem() { return SymItemList.GetNext(); }
    // Counts the items only; the plain names in SymList are not included.
    int GetSymItemCount() const { return SymItemList.GetCount(); }
};
