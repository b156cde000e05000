// CMsgType: one subscription entry of the registry: a message type of one routing key and the
// connections subscribed to it, in subscription order.
#pragma once
#include <deque>
#include <string>
#include <utility>

#include "utility/enums/MsgTypes.h"

class CRegConnection;

class CMsgType {
public:
    CMsgType() = default;
    CMsgType(MsgTypes type, std::string object) : MsgType(type), Object(std::move(object)) {}
    CMsgType(const CMsgType&) = delete;
    CMsgType& operator=(const CMsgType&) = delete;
    virtual ~CMsgType() = default;

    MsgTypes MsgType = MsgTypes::Unknown;
    // The key the entry lies under.
    std::string Object;
    // Not owned; a null entry is allowed. Each connection at most once.
    std::deque<CRegConnection*> SocketList;
};
