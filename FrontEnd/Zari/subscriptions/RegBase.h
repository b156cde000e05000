// CRegBase: a subscriber's own side of the frame subscription table, the second base of every window
// and of the automation objects; the table keeps its records here to find them again at removal.
#pragma once
#include <vector>

class CBaseMsg;
class CRegDest;

class CRegBase {
public:
    // Kinds of subscriber: 0 after construction, 2 a window, 3 an automation object.
    enum { RegKindNone = 0, RegKindWindow = 2, RegKindAutomation = 3 };

    CRegBase() = default;
    virtual ~CRegBase() = default;
    CRegBase(const CRegBase&) = delete;
    CRegBase& operator=(const CRegBase&) = delete;

    // A subscribed message and the cache record it updated (null when there is none), handed over by
    // CRegTable::Dispatch in subscription order. Windows override it; the default ignores the message.
    // The subscriber may unsubscribe itself from inside the call.
    virtual void OnSubscribedData(CBaseMsg* msg, void* item)
    {
        (void)msg;
        (void)item;
    }

    int m_nRegKind = RegKindNone;
    // The destination records the table made for this subscriber, in subscription order; the table
    // owns and frees them.
    std::vector<CRegDest*> m_RegList;
    // Created empty; nothing uses it yet.
    std::vector<CRegDest*> m_RegList2;
};
