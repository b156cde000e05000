// The requests that automation objects post to the main window from their own threads (link a
// symbol, book and quote registrations, the position list), and the relay that carries them out on
// the UI thread; the main window only hands each posted record over.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace tvl::shell {

// Message ids; the record travels in wParam and belongs to whoever handles the message.
enum : unsigned {
    kMsgAxLinkSymbol = 1126,     // AutomationLinkRequest
    kMsgAxRegisterBook = 1127,   // AutomationKeyRequest: symbol, book origin, object
    kMsgAxUnregisterBook = 1128, // AutomationKeyRequest
    kMsgAxSendPositions = 1129,  // no record
    kMsgAxRegisterQuote = 1131,  // AutomationKeyRequest: symbol, exchange, object, identifier
    kMsgAxUnregisterQuote = 1132,
};

struct AutomationLinkRequest {
    int LinkGroup = 0;
    std::string Symbol;
};

struct AutomationKeyRequest {
    std::string First;  // the symbol
    std::string Second; // the exchange for quotes, the book origin for books
    void* Object = nullptr;
    int Id = 0;
    std::uint32_t Owner = 0; // the automation object's id on the bus
};

class IAutomationRelay {
public:
    virtual ~IAutomationRelay() = default;
    virtual void OnLinkSymbol(std::unique_ptr<AutomationLinkRequest> request) = 0;
    virtual void OnRegisterBook(std::unique_ptr<AutomationKeyRequest> request) = 0;
    virtual void OnUnregisterBook(std::unique_ptr<AutomationKeyRequest> request) = 0;
    virtual void OnSendAllPositions() = 0;
    virtual void OnRegisterQuote(std::unique_ptr<AutomationKeyRequest> request) = 0;
    virtual void OnUnregisterQuote(std::unique_ptr<AutomationKeyRequest> request) = 0;
};

} // namespace tvl::shell
