// What the Qt-free base of the global object needs of the shell around it: the open windows and
// connections, boxes and popups, the order-server and quote connections; CGlobal implements it.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class CBaseMsg;

namespace tvl::shell {

// One open window as the window list holds it, head to tail.
struct WindowRef {
    void* Window = nullptr;
    int Kind = 0;  // the window-type id (101 level 1, 135 price ladder ...)
};

// One connected satellite program; its process type shares the numbering of window kinds.
struct ClientRef {
    const void* Connection = nullptr;
    int ProcessType = 0;
};

// One quote-server connection.
struct QuoteConnRef {
    const void* Connection = nullptr;
    std::string Region;
    std::string Host;
    int Port = 0;
};

enum class CoreBoxIcon { Exclamation, Information };

class IGlobalHost {
public:
    virtual ~IGlobalHost() = default;

    // --- windows ---------------------------------------------------------------------------
    virtual std::vector<WindowRef> OpenWindows() const = 0;
    // Tells the window to save its state under the instance number and close.
    virtual void SaveAndCloseWindow(void* window, int number) = 0;
    // Opens a new price-ladder window with an empty symbol and empty texts.
    virtual void OpenPriceLadder() = 0;
    virtual void* MainWindow() const = 0;
    virtual void RaiseMainWindow() = 0;
    // The symbols that have a standing quote subscription now: a window's in the window table or
    // a satellite's in the satellite registry (type 13 keys, the symbol before its "@").
    virtual void CollectStandingQuoteSymbols(std::set<std::string>& symbols) const = 0;
    // A modal OK box; owner null means the main window.
    virtual void MessageBox(const void* owner, const std::string& text, const std::string& caption,
                            CoreBoxIcon icon) = 0;
    // The execution-report popup of the window or satellite concerned (icon id 160 or 170).
    virtual void ShowReportPopup(const void* target, const std::string& text, int iconId) = 0;
    virtual std::uint32_t SystemWindowTextColour() const = 0;  // 0x00BBGGRR

    // --- texts and log -------------------------------------------------------------------------
    virtual std::string LoadResString(int id) const = 0;
    virtual void WriteLog(const std::string& line) = 0;

    // --- connections ---------------------------------------------------------------------------
    virtual std::vector<ClientRef> ClientConnections() const = 0;
    virtual std::vector<QuoteConnRef> QuoteConnections() const = 0;
    // The order-server connection (null when there is none) and its host.
    virtual const void* OrderConnection() const = 0;
    virtual std::string OrderConnectionHost() const = 0;
    // Fills the message's source fields from the order-server connection and sets its source
    // thread id to 0; false (nothing done) without that connection.
    virtual bool StampForServer(CBaseMsg& msg) = 0;
    // Sends to the order server; false when nothing was sent.
    virtual bool SendToServer(CBaseMsg& msg) = 0;
    // Hands the message to the windows and satellites of one kind.
    virtual void RelayToKind(CBaseMsg& msg, int kind) = 0;
    // Ends the order-server session with a logout code and the text to show.
    virtual void Disconnect(int logoutCode, const std::string& text) = 0;
    virtual void CloseQuoteConnection(const void* connection, int reason) = 0;
    // Sends a satellite a general code (15: come forward).
    virtual void NotifyClient(const void* connection, int code) = 0;

    // --- session values --------------------------------------------------------------------------
    virtual std::string TraderId() const = 0;
    virtual bool NoQuoteSwitch() const = 0;  // the "NoQuote" start switch
    virtual bool SymCodeSwitch() const = 0;  // the "SymCode" start switch
};

} // namespace tvl::shell
