// DdeServerHandler: what a spreadsheet-link service asks of the program that serves its data; free
// of Qt so that the engine behind it builds and tests without the bus.
#pragma once
#include <optional>
#include <string>

#include "platform/dde/DdeTypes.h"

namespace tvl::dde {

// What the server asks of the program that serves the data. Every call arrives on the thread of
// the server object; a handler may run a nested event loop (other calls are then served inside it).
class DdeServerHandler {
public:
    virtual ~DdeServerHandler() = default;
    // A client asks for a conversation on topic: true accepts it.
    virtual bool OnConnect(const std::string& topic) = 0;
    // The accepted conversation now exists.
    virtual void OnConnectConfirm(Conv conv, const std::string& topic) {}
    // The conversation ended (Disconnect, or its client left the bus); its links are gone.
    virtual void OnDisconnect(Conv conv) {}
    // A client starts a link on item; true accepts it.
    virtual bool OnAdviseStart(Conv conv, const std::string& topic, const std::string& item, unsigned format) {
        return false;
    }
    // The value of a link, asked for after PostAdvise; nullopt sends nothing.
    virtual std::optional<std::string> OnAdviseRequest(Conv conv, const std::string& topic, const std::string& item,
                                                       unsigned format) {
        return std::nullopt;
    }
    virtual void OnAdviseStop(Conv conv, const std::string& topic, const std::string& item) {}
    // A one-time request; nullopt answers "no data".
    virtual std::optional<std::string> OnRequest(Conv conv, const std::string& topic, const std::string& item,
                                                 unsigned format) {
        return std::nullopt;
    }
    // kDdeFack when the poke was taken, 0 when not processed.
    virtual unsigned OnPoke(Conv conv, const std::string& topic, const std::string& item, const std::string& data) {
        return kDdeFnotProcessed;
    }
    virtual unsigned OnExecute(Conv conv, const std::string& topic, const std::string& command) {
        return kDdeFnotProcessed;
    }
};

}  // namespace tvl::dde
