// What the subscription registry needs of a client connection: sending bytes, and the list of
// registry entries that name the connection, so all of its subscriptions are found when it closes.
#pragma once
#include <vector>

class CMsgType;

class CRegConnection {
public:
    CRegConnection() = default;
    CRegConnection(const CRegConnection&) = delete;
    CRegConnection& operator=(const CRegConnection&) = delete;
    virtual ~CRegConnection() = default;

    // Sends or queues len bytes (len < 1: the text's own length); report asks the connection to
    // tell its owner about a send error. True when the bytes were sent or queued.
    virtual bool Send(const char* text, int len, bool report) = 0;

    // The registry's entries naming this connection, appended by CRegistration::Register and
    // removed by Deregister. The connection never frees them.
    std::vector<CMsgType*> RegList;
};
