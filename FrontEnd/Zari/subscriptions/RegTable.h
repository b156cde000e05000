// CRegTable: which windows (and other CRegBase subscribers) watch which key and message type, in
// subscription order; it tells its callers when a key's first subscriber arrives and builds the
// upstream unsubscriptions when a closing window was the last one to watch something.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <deque>
#include <vector>

#include "FrontEnd/Zari/subscriptions/KeyMap.h"
#include "FrontEnd/Zari/subscriptions/RegBase.h"
#include "utility/enums/MsgTypes.h"

class CBaseMsg;
class COldRegistration;
class CRegEntry;
class IAxRegLookup;
class IRegUpstream;

// The symbol a market-data key names, the part before its '@' ("MSFT@*", "MSFT@2", "MSFT@ARCA-1":
// "MSFT"); empty for a key without one (an account's, the news and alert keys).
inline std::string_view KeySymbol(std::string_view key)
{
    const auto at = key.find('@');
    return at == std::string_view::npos ? std::string_view() : key.substr(0, at);
}

// One subscribed window of one (key, type) entry.
class CRegDest {
public:
    CRegDest(CRegBase* window, CRegEntry* entry) : m_pWindow(window), m_pEntry(entry) {}
    CRegDest(const CRegDest&) = delete;
    CRegDest& operator=(const CRegDest&) = delete;
    virtual ~CRegDest() = default;

    CRegBase* m_pWindow;
    CRegDest* m_pPrev = nullptr;
    CRegDest* m_pNext = nullptr;
    CRegEntry* m_pEntry;
};

// One (key, message type) with its windows in subscription order; the entries of one key form a chain.
class CRegEntry {
public:
    CRegEntry(MsgTypes type, std::string key) : m_nMsgType(type), m_strKey(std::move(key)) {}
    CRegEntry(const CRegEntry&) = delete;
    CRegEntry& operator=(const CRegEntry&) = delete;
    virtual ~CRegEntry() = default;

    MsgTypes m_nMsgType;
    CRegDest* m_pFirstDest = nullptr;
    CRegEntry* m_pPrev = nullptr;
    CRegEntry* m_pNext = nullptr;
    std::string m_strKey;
};

class CRegTable {
public:
    CRegTable();
    CRegTable(const CRegTable&) = delete;
    CRegTable& operator=(const CRegTable&) = delete;
    // Deletes every entry and destination; the windows are not touched.
    virtual ~CRegTable();

    // The other two tables consulted before anything goes upstream, and the request paths; any may
    // be null (then the key counts as unwatched there, and nothing is sent).
    void SetSatelliteRegistry(const COldRegistration* registry) { m_pSatellites = registry; }
    void SetAutomationTable(const IAxRegLookup* table) { m_pAutomation = table; }
    void SetUpstream(IRegUpstream* upstream) { m_pUpstream = upstream; }

    // True when this call created the (key, type) entry, so the caller registers upstream; always
    // false for OrderMsg and BasketOrderMsg, whose keys never go upstream.
    bool Register(const std::string& key, MsgTypes type, CRegBase* window);
    // True when the key was not in the table at all, or this call removed the entry's last window;
    // false when the type or the window was not subscribed, or other windows remain.
    bool Unregister(std::string_view key, MsgTypes type, CRegBase* window);
    // Calls OnSubscribedData(msg, item) on every window of (key, msg's type) in subscription order;
    // the number of windows called.
    int Dispatch(CBaseMsg* msg, std::string_view key, void* item);
    // Every subscription of a closing window goes, and what nobody watches any more is unsubscribed
    // upstream.
    void RemoveWindow(CRegBase* window);
    // Every subscription of the window for one type goes, without any upstream message; false.
    bool RemoveWindowType(MsgTypes type, CRegBase* window);

    bool ContainsKey(std::string_view key) const { return m_Map.find(key) != m_Map.end(); }
    // The number of windows of (key, type).
    int CountWindows(std::string_view key, MsgTypes type) const;
    // Shows every (key, type) entry, read only: the keys in the table's own order and each key's
    // entries in subscription order; an entry's windows follow from m_pFirstDest.
    template <class F>
    void ForEachEntry(F&& visit) const
    {
        for (const auto& [key, first] : m_Map)
            for (const CRegEntry* entry = first; entry; entry = entry->m_pNext)
                visit(*entry);
    }

    // A satellite or an automation object still watches the key: no window may release it upstream.
    bool KeyWatchedElsewhere(std::string_view key) const;

private:
    CRegEntry* FindEntry(std::string_view key, MsgTypes type) const;
    // Takes the destination out of its entry's list and deletes it (not out of the window's list).
    void UnlinkDest(CRegDest* dest);
    // Takes an empty entry out of its key's chain, drops the key when it was the last, deletes it.
    void RemoveEntry(CRegEntry* entry);
    bool IsSubscribed(std::string_view key, MsgTypes type, const CRegBase* window) const;

    tvl::subs::KeyMap<CRegEntry*> m_Map;
    const COldRegistration* m_pSatellites = nullptr;
    const IAxRegLookup* m_pAutomation = nullptr;
    IRegUpstream* m_pUpstream = nullptr;
    // The windows of the dispatches under way, one list each (a window's call may dispatch again),
    // kept so that a dispatch does not allocate once they have grown.
    std::deque<std::vector<CRegBase*>> m_DispatchScratch;
    std::size_t m_nDispatchDepth = 0;
    // Counts every window taken off an entry: while it stands still during a dispatch, each window
    // gathered at its start is still subscribed and need not be looked up again before its call.
    std::uint64_t m_nUnlinked = 0;
};
