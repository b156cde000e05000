// CRegistration: the subscription registry of a relaying process. It maps a routing key to its
// subscription entries (CMsgType), sends a message once encoded to the entry's subscribers (all of
// them, or one in turn), and hands upstream withdrawals to a sink when the last subscriber goes.
#pragma once
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "msg/base/BaseMsg.h"
#include "utility/registry/MsgType.h"
#include "utility/registry/RegConnection.h"

// The entries of one key, in the order they were created.
using CMsgTypeList = std::vector<std::unique_ptr<CMsgType>>;

// The window message id under which withdrawals reach the main window.
inline constexpr int kRegistrationUpstreamMsg = 0x800D;

class CRegistration {
public:
    // Receives each withdrawal (a CRegisterMsg or a CQuoteRqstMsg) and owns it from then on: it
    // sends it upstream. Called on the registry's thread; a Qt owner posts it on to its main window.
    using UpstreamSink = std::function<void(std::unique_ptr<CBaseMsg>)>;

    struct Node {
        std::string Object;
        std::unique_ptr<CMsgTypeList> List;
    };

    CRegistration();
    CRegistration(const CRegistration&) = delete;
    CRegistration& operator=(const CRegistration&) = delete;
    // Deletes every entry and list, and no connection: the owner of a connection deregisters it
    // before deleting it, so no connection still links to an entry by then.
    virtual ~CRegistration();

    // Without a sink, prepared withdrawals are deleted instead.
    void SetUpstreamSink(UpstreamSink sink) { sink_ = std::move(sink); }

    // Subscribes conn (may be null) to type for object. True when the key or its entry for that
    // type is new: the first subscription, which upstream must hear of.
    bool Register(std::string_view object, MsgTypes type, CRegConnection* conn);
    // Takes one subscription away. True when the entry lost its last subscriber and was removed.
    bool Deregister(std::string_view object, MsgTypes type, CRegConnection* conn);
    // Takes every subscription of conn away. With notify, each entry left without subscribers is
    // withdrawn upstream (one CRegisterMsg per plain key, one CQuoteRqstMsg for all quote keys) and
    // the result is true when there was at least one; without notify the result is false.
    bool Deregister(CRegConnection* conn, bool notify);

    // Encodes msg once and sends it to the subscribers of its type under object (null: the
    // message's own Object). Round robin sends to one subscriber in turn. The number sent to.
    int DistributeMsg(CBaseMsg& msg, const char* object, bool roundRobin = false);
    // The same with bytes already encoded; an empty or null object gives 0.
    int DistributeMsg(const char* text, int len, const char* object, MsgTypes type, bool roundRobin = false);
    // As DistributeMsg, for the subscribers of the type's group (GetGroupedMsgType).
    int DistributeMsgByGroup(CBaseMsg& msg, const char* object, bool roundRobin = false);
    int DistributeMsgByGroup(const char* text, int len, const char* object, MsgTypes type, bool roundRobin = false);

    bool IsRegistered(std::string_view object, MsgTypes type) const;
    bool IsEmpty() const { return nodes_.empty(); }
    int GetCount() const { return static_cast<int>(nodes_.size()); }

    // The next key holding '@' (a quote key), "" when there are no more. Removing the key the
    // iteration stands on ends it (GetNextQuoteSym then returns ""); keys added meanwhile are met.
    std::string GetFirstQuoteSym();
    std::string GetNextQuoteSym();

    // The keys in the order they were first stored (the registration table is written in it).
    auto begin() const { return nodes_.cbegin(); }
    auto end() const { return nodes_.cend(); }
    // The entry list of a key, or null.
    const CMsgTypeList* Lookup(std::string_view object) const;
    // Stores a list under a key, replacing (and deleting) the list stored before, whose entries are
    // first unlinked from their connections; a new key goes to the end of the order.
    void SetAt(const std::string& object, std::unique_ptr<CMsgTypeList> list);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    using NodeList = std::list<Node>;

    CMsgType* FindEntry(std::string_view object, MsgTypes type) const;
    int Send(CMsgType* entry, std::string_view text, bool roundRobin);
    int DistributeText(std::string_view text, const std::string& object, MsgTypes type, bool roundRobin);
    void EraseEntry(NodeList::iterator node, CMsgType* entry);
    void EraseNode(NodeList::iterator node);
    void Post(std::unique_ptr<CBaseMsg> msg);
    static void Unlink(CMsgTypeList& list);

    NodeList nodes_;
    std::unordered_map<std::string, NodeList::iterator, Hash, std::equal_to<>> index_;
    NodeList::iterator quotePos_;
    bool quoteIterating_ = false;
    UpstreamSink sink_;
};
