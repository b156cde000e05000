// COldRegistration: which satellite connections watch which key and message type; it forwards a
// received message to them encoded once, and unsubscribes upstream the quote keys a closing
// connection leaves unwatched.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FrontEnd/Zari/subscriptions/KeyMap.h"
#include "utility/registry/MsgType.h"
#include "utility/registry/RegConnection.h"

class CBaseMsg;
class CRegTable;
class IAxRegLookup;
class IRegUpstream;

class COldRegistration {
public:
    using TypeList = std::vector<std::unique_ptr<CMsgType>>;

    COldRegistration();
    COldRegistration(const COldRegistration&) = delete;
    COldRegistration& operator=(const COldRegistration&) = delete;
    // Frees every list and record; the connections are not touched.
    virtual ~COldRegistration();

    // The other two tables consulted before a quote key goes upstream, and the request paths.
    void SetWindowTable(const CRegTable* table) { m_pWindows = table; }
    void SetAutomationTable(const IAxRegLookup* table) { m_pAutomation = table; }
    void SetUpstream(IRegUpstream* upstream) { m_pUpstream = upstream; }

    // True when the key or its (key, type) record was created by this call; always false for
    // OrderMsg and BasketOrderMsg.
    bool Register(const std::string& key, MsgTypes type, CRegConnection* connection);
    // True when the key was not registered at all, or this call removed the record's last
    // connection; false when the type or the connection was not there, or others remain.
    bool Deregister(std::string_view key, MsgTypes type, CRegConnection* connection);
    // Sends msg, encoded once, to every connection of (key, msg's type); a message in the compact
    // form goes compact and only for the types that have a compact encoder. The number of sends.
    int Dispatch(CBaseMsg& msg, std::string_view key);
    // Every subscription of the connection goes; unwatched quote keys are unsubscribed upstream.
    void RemoveSocket(CRegConnection* connection);

    bool ContainsKey(std::string_view key) const { return !m_Map.empty() && m_Map.find(key) != m_Map.end(); }
    const TypeList* Lookup(std::string_view key) const;
    // Shows every key with its (type, connections) records, read only, in the table's own order.
    template <class F>
    void ForEachKey(F&& visit) const
    {
        for (const auto& [key, types] : m_Map)
            visit(key, *types);
    }

    // Set to 0 at construction; no operation uses it.
    int m_nReserved = 0;

private:
    CMsgType* FindRecord(std::string_view key, MsgTypes type) const;
    // The bytes to forward, encoded into the reused buffers; null when the message is not forwarded.
    const std::string* Encode(CBaseMsg& msg);

    tvl::subs::KeyMap<std::unique_ptr<TypeList>> m_Map;
    const CRegTable* m_pWindows = nullptr;
    const IAxRegLookup* m_pAutomation = nullptr;
    IRegUpstream* m_pUpstream = nullptr;
    // Kept between dispatches so that forwarding does not allocate once they have grown.
    std::string m_TextBuf;
    std::string m_CompactBuf;
};
