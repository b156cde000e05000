// The satellite subscription registry: registration, removal, one-encode forwarding and the quote
// unsubscriptions left by a closing connection.
#include "FrontEnd/Zari/subscriptions/OldRegistration.h"

#include <algorithm>

#include "FrontEnd/Zari/subscriptions/AxRegLookup.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "FrontEnd/Zari/subscriptions/RegUpstream.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace {

// Takes out every occurrence of the pointer and leaves the record itself alone; a pointer that is
// not in the list changes nothing.
void EraseAll(std::vector<CMsgType*>& list, CMsgType* record)
{
    list.erase(std::remove(list.begin(), list.end(), record), list.end());
}

} // namespace

COldRegistration::COldRegistration()
{
    // Room for 6007 keys is made at once, so the map does not rehash while it grows up to that
    // size.
    m_Map.reserve(6007);
    m_TextBuf.reserve(1024);
    m_CompactBuf.reserve(1024);
}

COldRegistration::~COldRegistration() = default;

// The list stays owned by the map, so the returned pointer is good only until the key's last
// record is removed.
const COldRegistration::TypeList* COldRegistration::Lookup(std::string_view key) const
{
    // Without satellites (the usual case) every dispatched message would hash its key for nothing.
    if (m_Map.empty())
        return nullptr;
    auto it = m_Map.find(key);
    return it == m_Map.end() ? nullptr : it->second.get();
}

// Register keeps at most one record per type in a key's list, so the first match is the only one.
// Null covers both an unknown key and a known key without this type.
CMsgType* COldRegistration::FindRecord(std::string_view key, MsgTypes type) const
{
    if (const TypeList* list = Lookup(key))
        for (const auto& record : *list)
            if (record->MsgType == type)
                return record.get();
    return nullptr;
}

// Finds or creates the key's list, then the type's record, then adds the connection once. For a
// new key, QuoteMsg gives true; a second connection on the same pair gives false; BookUpdateMsg on
// that key gives true again, because its record is new.
bool COldRegistration::Register(const std::string& key, MsgTypes type, CRegConnection* connection)
{
    bool result = false;
    auto it = m_Map.find(key);
    if (it == m_Map.end()) {
        it = m_Map.emplace(key, std::make_unique<TypeList>()).first;
        it->second->reserve(10);
        result = true;
    }
    TypeList& list = *it->second;
    CMsgType* record = nullptr;
    for (const auto& r : list)
        if (r->MsgType == type) {
            record = r.get();
            break;
        }
    if (!record) {
        // Each record is its own allocation, so the raw pointers held in the connections' RegList
        // stay good when this vector grows or closes a gap.
        list.push_back(std::make_unique<CMsgType>(type, key));
        record = list.back().get();
        result = true;
    }
    // Only the answer changes for these two types: their record exists by now and the connection
    // is still added below.
    if (type == MsgTypes::OrderMsg || type == MsgTypes::BasketOrderMsg)
        result = false;
    auto& sockets = record->SocketList;
    // A connection listed twice would get every message twice, and Deregister, which erases one
    // position, would leave it subscribed.
    if (std::find(sockets.begin(), sockets.end(), connection) != sockets.end())
        return result;
    sockets.push_back(connection);
    // A null connection has no list to note the record in, yet its place in SocketList keeps the
    // record from counting as empty.
    if (connection)
        connection->RegList.push_back(record);
    return result;
}

bool COldRegistration::Deregister(std::string_view key, MsgTypes type, CRegConnection* connection)
{
    auto it = m_Map.find(key);
    if (it == m_Map.end())
        return true;
    TypeList& list = *it->second;
    auto rec = std::find_if(list.begin(), list.end(), [type](const auto& r) { return r->MsgType == type; });
    if (rec == list.end())
        return false;
    CMsgType* record = rec->get();
    auto& sockets = record->SocketList;
    auto pos = std::find(sockets.begin(), sockets.end(), connection);
    if (pos == sockets.end())
        return false;
    sockets.erase(pos);
    // This must come before the record is freed below, or the connection would keep a dangling
    // pointer that RemoveSocket later follows.
    if (connection)
        EraseAll(connection->RegList, record);
    bool last = false;
    if (sockets.empty()) {
        list.erase(rec);
        last = true;
    }
    // With other types left the key stays. If a key has quote and book records and the quote
    // record loses its only connection, the list still holds the book record and the answer is
    // true.
    if (!list.empty())
        return last;
    m_Map.erase(it);
    return true;
}

// The result points into a member buffer that the next call overwrites, so it must be used before
// another message is encoded.
const std::string* COldRegistration::Encode(CBaseMsg& msg)
{
    if (msg.Encoding != '2') {
        m_TextBuf.clear();
        return msg.TvlEncode(m_TextBuf) && !m_TextBuf.empty() ? &m_TextBuf : nullptr;
    }
    int len = 0;
    switch (static_cast<MsgTypes>(msg.MsgType)) {
    case MsgTypes::QuoteMsg:
        if (auto* q = dynamic_cast<CQuoteMsg*>(&msg))
            len = q->TvlEncode2(m_CompactBuf);
        break;
    case MsgTypes::BookUpdateMsg:
        if (auto* b = dynamic_cast<CBookUpdateMsg*>(&msg))
            len = b->TvlEncode2(m_CompactBuf);
        break;
    case MsgTypes::Quote2Msg:
        if (auto* q = dynamic_cast<CQuote2Msg*>(&msg))
            len = q->TvlEncode2(m_CompactBuf);
        break;
    default:
        break;
    }
    // A compact message whose type has no case above, or whose object is not of the class its type
    // names, leaves len at 0 and is not forwarded; there is no fall back to the text form.
    return len > 0 ? &m_CompactBuf : nullptr;
}

int COldRegistration::Dispatch(CBaseMsg& msg, std::string_view key)
{
    // The lookup comes before the encoding, so a message that no satellite watches costs no
    // encoding work.
    CMsgType* record = FindRecord(key, static_cast<MsgTypes>(msg.MsgType));
    if (!record)
        return 0;
    const std::string* bytes = Encode(msg);
    if (!bytes)
        return 0;
    int sent = 0;
    // The list is copied by index: a failing send may make its connection deregister at once.
    for (std::size_t i = 0; i < record->SocketList.size(); ++i) {
        if (CRegConnection* connection = record->SocketList[i]) {
            connection->Send(bytes->data(), static_cast<int>(bytes->size()), true);
            ++sent;
        }
    }
    return sent;
}

void COldRegistration::RemoveSocket(CRegConnection* connection)
{
    if (!connection)
        return;
    std::unique_ptr<CQuoteRqstMsg> unsubscribe;
    // Each pass takes one record off the front before anything can free it, so the loop ends and
    // RegList never holds a freed record.
    while (!connection->RegList.empty()) {
        CMsgType* record = connection->RegList.front();
        connection->RegList.erase(connection->RegList.begin());
        auto& sockets = record->SocketList;
        sockets.erase(std::remove(sockets.begin(), sockets.end(), connection), sockets.end());
        if (!sockets.empty())
            continue;
        const std::string key = record->Object;
        auto it = m_Map.find(key);
        if (it == m_Map.end())
            continue;
        const bool watched = (m_pWindows && m_pWindows->ContainsKey(key)) ||
                             (m_pAutomation && m_pAutomation->ContainsKey(key));
        // Only keys with an '@' are collected, and the request object is made at the first of
        // them, so a connection that leaves none sends nothing.
        if (!watched && !key.empty() && key.find('@') != std::string::npos) {
            if (!unsubscribe) {
                unsubscribe = std::make_unique<CQuoteRqstMsg>();
                unsubscribe->Registering = false;
            }
            unsubscribe->AddSym(key, "");
        }
        TypeList& list = *it->second;
        list.erase(std::remove_if(list.begin(), list.end(), [record](const auto& r) { return r.get() == record; }),
                   list.end());
        if (list.empty())
            m_Map.erase(it);
    }
    // All collected keys go up in one request, after the connection's records have been taken out
    // of the table.
    if (unsubscribe && m_pUpstream)
        m_pUpstream->HandleClientQuoteRequest(*unsubscribe, *connection);
}
