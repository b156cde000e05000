// The window subscription table: registration, removal, dispatch in subscription order, and the
// unsubscriptions a closing window leaves to send upstream.
#include "FrontEnd/Zari/subscriptions/RegTable.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "FrontEnd/Zari/subscriptions/AxRegLookup.h"
#include "FrontEnd/Zari/subscriptions/OldRegistration.h"
#include "FrontEnd/Zari/subscriptions/RegUpstream.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"

namespace {

// Names the types whose release RemoveWindow gathers under the one object "-ALERT-" instead of
// under their own keys.
bool IsAlertType(MsgTypes type)
{
    switch (type) {
    case MsgTypes::Alert2Msg:
    case MsgTypes::NasdaqAlertMsg:
    case MsgTypes::BovespaAlertMsg:
    case MsgTypes::TmxAlertMsg:
    case MsgTypes::ArcaAlertMsg:
        return true;
    default:
        return false;
    }
}

// Stopping at the first match is enough, because Register puts a destination into its window's
// list once.
void EraseFromList(std::vector<CRegDest*>& list, CRegDest* dest)
{
    auto it = std::find(list.begin(), list.end(), dest);
    if (it != list.end())
        list.erase(it);
}

} // namespace

CRegTable::CRegTable() { m_Map.reserve(5003); }

// Each next pointer is read before its node is deleted, as the chains run through the nodes
// themselves.
CRegTable::~CRegTable()
{
    for (auto& [key, first] : m_Map) {
        for (CRegEntry* entry = first; entry;) {
            for (CRegDest* dest = entry->m_pFirstDest; dest;) {
                CRegDest* next = dest->m_pNext;
                delete dest;
                dest = next;
            }
            CRegEntry* next = entry->m_pNext;
            delete entry;
            entry = next;
        }
    }
}

CRegEntry* CRegTable::FindEntry(std::string_view key, MsgTypes type) const
{
    auto it = m_Map.find(key);
    if (it == m_Map.end())
        return nullptr;
    for (CRegEntry* entry = it->second; entry; entry = entry->m_pNext)
        if (entry->m_nMsgType == type)
            return entry;
    return nullptr;
}

// Finds or appends the entry in the key's chain, then finds or appends the window in the entry.
// Registering the same window again adds nothing, so one Unregister undoes it.
bool CRegTable::Register(const std::string& key, MsgTypes type, CRegBase* window)
{
    bool created = false;
    CRegEntry* entry = nullptr;
    auto it = m_Map.find(key);
    if (it == m_Map.end()) {
        entry = new CRegEntry(type, key);
        m_Map.emplace(key, entry);
        created = true;
    } else {
        CRegEntry* last = nullptr;
        for (CRegEntry* e = it->second; e; e = e->m_pNext) {
            if (e->m_nMsgType == type) {
                entry = e;
                break;
            }
            last = e;
        }
        if (!entry) {
            // Here last is not null: a key stays in the map only while its chain has an entry,
            // since RemoveEntry drops the key along with the last one.
            entry = new CRegEntry(type, key);
            entry->m_pPrev = last;
            last->m_pNext = entry;
            created = true;
        }
    }

    CRegDest* last = nullptr;
    bool present = false;
    for (CRegDest* d = entry->m_pFirstDest; d; d = d->m_pNext) {
        if (d->m_pWindow == window) {
            present = true;
            break;
        }
        last = d;
    }
    if (!present) {
        auto* dest = new CRegDest(window, entry);
        // New destinations go to the tail, which is what makes the list, and so Dispatch, follow
        // subscription order.
        dest->m_pPrev = last;
        if (last)
            last->m_pNext = dest;
        else
            entry->m_pFirstDest = dest;
        if (window)
            window->m_RegList.push_back(dest);
    }

    if (type == MsgTypes::OrderMsg || type == MsgTypes::BasketOrderMsg)
        return false;
    return created;
}

// The caller must take the pointer out of the window's m_RegList itself, and call RemoveEntry if
// this leaves the entry without destinations. The entry pointer has to be fetched before the call,
// since dest is freed here.
void CRegTable::UnlinkDest(CRegDest* dest)
{
    CRegEntry* entry = dest->m_pEntry;
    if (dest->m_pPrev)
        dest->m_pPrev->m_pNext = dest->m_pNext;
    else
        entry->m_pFirstDest = dest->m_pNext;
    if (dest->m_pNext)
        dest->m_pNext->m_pPrev = dest->m_pPrev;
    ++m_nUnlinked;
    delete dest;
}

// The entry must have no destinations left, because each of them points back to it.
void CRegTable::RemoveEntry(CRegEntry* entry)
{
    if (entry->m_pPrev) {
        entry->m_pPrev->m_pNext = entry->m_pNext;
    } else {
        // An entry without a predecessor is the chain's head, the one the map points to. In a
        // chain A, B, removing A makes the map point to B, and B's m_pPrev becomes null below;
        // removing B after that erases the key.
        auto it = m_Map.find(entry->m_strKey);
        if (it != m_Map.end()) {
            if (entry->m_pNext)
                it->second = entry->m_pNext;
            else
                m_Map.erase(it);
        }
    }
    if (entry->m_pNext)
        entry->m_pNext->m_pPrev = entry->m_pPrev;
    delete entry;
}

// Tells its cases apart in order: unknown key true, known key without the type false, window not
// in the entry false. Only then is anything changed.
bool CRegTable::Unregister(std::string_view key, MsgTypes type, CRegBase* window)
{
    if (!ContainsKey(key))
        return true;
    CRegEntry* entry = FindEntry(key, type);
    if (!entry)
        return false;
    CRegDest* dest = entry->m_pFirstDest;
    while (dest && dest->m_pWindow != window)
        dest = dest->m_pNext;
    if (!dest)
        return false;
    // The window's list is cleaned while dest still exists; UnlinkDest frees it next.
    if (window)
        EraseFromList(window->m_RegList, dest);
    UnlinkDest(dest);
    if (entry->m_pFirstDest)
        return false;
    RemoveEntry(entry);
    return true;
}

int CRegTable::Dispatch(CBaseMsg* msg, std::string_view key, void* item)
{
    if (!msg)
        return 0;
    const auto type = static_cast<MsgTypes>(msg->MsgType);
    CRegEntry* entry = FindEntry(key, type);
    if (!entry)
        return 0;
    // The windows are taken first: a call may unsubscribe any window, itself or another, or empty
    // the entry, so the walk reads nothing the table may have freed; a window unsubscribed by an
    // earlier call is not called.
    if (m_nDispatchDepth == m_DispatchScratch.size())
        m_DispatchScratch.emplace_back();
    // A nested dispatch may append another list while this reference is in use; a deque keeps
    // references to its elements good when it grows at the end, which a vector would not.
    std::vector<CRegBase*>& windows = m_DispatchScratch[m_nDispatchDepth++];
    windows.clear();
    // Windows that subscribe during the calls below are not in this snapshot and first hear the
    // next message. Null windows are left out and not counted.
    for (CRegDest* dest = entry->m_pFirstDest; dest; dest = dest->m_pNext)
        if (dest->m_pWindow)
            windows.push_back(dest->m_pWindow);
    int count = 0;
    const std::uint64_t unlinked = m_nUnlinked;
    for (CRegBase* window : windows) {
        // The lookup is made only once some window has been taken off an entry since the snapshot.
        // With windows A, B, C, if A's call unsubscribes B, the counter moves, B is looked up and
        // skipped, and C is looked up and called.
        if (m_nUnlinked != unlinked && !IsSubscribed(key, type, window))
            continue;
        window->OnSubscribedData(msg, item);
        ++count;
    }
    // Gives the list back for reuse; its capacity stays for the next dispatch at this depth.
    --m_nDispatchDepth;
    return count;
}

// Compares the window's address only and never follows it, so it may be asked about a window that
// is already gone.
bool CRegTable::IsSubscribed(std::string_view key, MsgTypes type, const CRegBase* window) const
{
    if (CRegEntry* entry = FindEntry(key, type))
        for (CRegDest* d = entry->m_pFirstDest; d; d = d->m_pNext)
            if (d->m_pWindow == window)
                return true;
    return false;
}

int CRegTable::CountWindows(std::string_view key, MsgTypes type) const
{
    int n = 0;
    if (CRegEntry* entry = FindEntry(key, type))
        for (CRegDest* d = entry->m_pFirstDest; d; d = d->m_pNext)
            ++n;
    return n;
}

// Walks the window's own list instead of the map, so its cost depends on the window's
// subscriptions and not on the table's size.
bool CRegTable::RemoveWindowType(MsgTypes type, CRegBase* window)
{
    if (!window)
        return false;
    auto& list = window->m_RegList;
    // The index moves on only when an element is kept; after an erase the next element has slid
    // into position i.
    for (std::size_t i = 0; i < list.size();) {
        CRegDest* dest = list[i];
        if (dest->m_pEntry->m_nMsgType != type) {
            ++i;
            continue;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        CRegEntry* entry = dest->m_pEntry;
        UnlinkDest(dest);
        if (!entry->m_pFirstDest)
            RemoveEntry(entry);
    }
    return false;
}

bool CRegTable::KeyWatchedElsewhere(std::string_view key) const
{
    return (m_pSatellites && m_pSatellites->ContainsKey(key)) || (m_pAutomation && m_pAutomation->ContainsKey(key));
}

// Works in two stages: the table is cleared of the window while the releases are gathered by kind,
// then the requests are sent. Without an upstream the first stage still runs in full.
void CRegTable::RemoveWindow(CRegBase* window)
{
    if (!window)
        return;
    CQuoteRqstMsg quotes;
    quotes.Level = 1;
    quotes.Registering = false;
    std::vector<std::unique_ptr<CBookRqstMsg>> books45, books184;
    CRegisterMsg news, alerts, others;
    news.Registering = alerts.Registering = others.Registering = false;
    bool scanner = false;

    for (CRegDest* dest : window->m_RegList) {
        CRegEntry* entry = dest->m_pEntry;
        UnlinkDest(dest);
        // Another window still watches this key and type, so the entry stays and nothing is
        // released.
        if (entry->m_pFirstDest)
            continue;
        const std::string& key = entry->m_strKey;
        const MsgTypes type = entry->m_nMsgType;
        if (!KeyWatchedElsewhere(key)) {
            const auto at = key.find('@');
            if (type == MsgTypes::QuoteMsg) {
                quotes.AddSym(key, "");
            } else if (type == MsgTypes::BookUpdateMsg || type == MsgTypes::BookSnapUpdateMsg) {
                // A book key needs a symbol before its '@'. "MSFT@ARCA-1" gives Sym "MSFT" and
                // Origin "ARCA"; "MSFT@2" has no '-', so the whole rest, "2", becomes the Origin.
                if (at != std::string::npos && at > 0) {
                    auto rqst = std::make_unique<CBookRqstMsg>();
                    rqst->Registering = 0;
                    rqst->DisplayType = 0;
                    rqst->Sym = key.substr(0, at);
                    const std::string rest = key.substr(at + 1);
                    rqst->Origin = rest.substr(0, rest.find('-'));
                    rqst->Object = m_pUpstream ? m_pUpstream->BookNameOf(rqst->Origin) : std::string();
                    (type == MsgTypes::BookUpdateMsg ? books45 : books184).push_back(std::move(rqst));
                }
            } else if (type == MsgTypes::NewsHeadlineMsg) {
                news.AddMsgType(type);
                news.AddObject("-NEWS-", false);
            } else if (IsAlertType(type)) {
                alerts.AddMsgType(type);
                alerts.AddObject("-ALERT-", false);
            } else if (type == MsgTypes::ScannerMsg) {
                // A flag is enough: however many scanner entries the window leaves, one request
                // goes up.
                scanner = true;
            } else if (at == std::string::npos) {
                // The remaining types are released by key only when the key has no '@'; one that
                // has it leaves the table without a message.
                others.AddMsgType(type);
                others.AddObject(key, false);
            }
        }
        // This comes last in the pass because key refers to the string inside the entry.
        RemoveEntry(entry);
    }
    // The pointers in the list were all freed by the loop, so it is emptied before any request is
    // handed to the upstream with this window.
    window->m_RegList.clear();

    if (!m_pUpstream)
        return;
    if (!quotes.SymList.empty())
        m_pUpstream->SendWindowQuoteRequest(quotes, *window);
    for (auto& rqst : books45)
        m_pUpstream->SendWindowBookRequest(*rqst, MsgTypes::BookUpdateMsg, *window);
    for (auto& rqst : books184)
        m_pUpstream->SendWindowBookRequest(*rqst, MsgTypes::BookSnapUpdateMsg, *window);
    if (scanner) {
        CScannerRqstMsg rqst;
        rqst.Registering = 0;
        m_pUpstream->SendScannerRequest(rqst, *window);
    }
    if (news.GetMsgTypeCount() > 0)
        m_pUpstream->SendToQuoteServer(news, "-NEWS-");
    if (alerts.GetMsgTypeCount() > 0)
        m_pUpstream->SendToAllQuoteServers(alerts);
    // Without a server connection these releases are dropped, not kept for later.
    if (others.GetMsgTypeCount() > 0 && m_pUpstream->HasServerConnection())
        m_pUpstream->SendToServer(others);
}
