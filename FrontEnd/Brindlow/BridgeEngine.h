// CBridgeEngine: the bridge's spine without windows: the service connection and its status events,
// the dispatch of Zari's messages, the routing of each requested symbol to the quote, book or chart
// handler, and the shutdown; the window and the link are reached through host hooks.
#pragma once
#include <functional>
#include <string>

#include "FrontEnd/Brindlow/BookHandler.h"
#include "FrontEnd/Brindlow/BridgeContext.h"
#include "FrontEnd/Brindlow/ChartHandler.h"
#include "FrontEnd/Brindlow/QuoteHandler.h"
#include "FrontEnd/Brindlow/TvCmdLineInfo.h"

class CBaseMsg;

namespace brindlow {

// Status icons of the window.
enum StatusIcon : int { kIconUp = 310, kIconDown = 311, kIconConnecting = 312 };
// Process type by which Zari knows this bridge.
inline constexpr int kProcessType = 160;
// The application-exit command.
inline constexpr unsigned kExitCommand = 57665;

class CBridgeEngine : public infolink::IConnectionEvents {
public:
    CBridgeEngine(CBridgeContext& ctx, CTvCmdLineInfo& cmdLine);
    ~CBridgeEngine() override;

    // What the engine needs of its window and link; all optional.
    std::function<void(int icon)> SetStatusIcon;
    std::function<bool()> HasLink;
    // Makes and identifies the link to Zari; false when it cannot be made.
    std::function<bool(const std::string& host, int port)> ConnectToZari;
    std::function<void()> LinkIdentified;
    std::function<void()> PostExit;
    std::function<void(const std::string& text, const std::string& caption, bool error)> ShowMessage;

    // Subscribes to the service's connection and starts the login; a null root is a service that
    // is not installed: the bridge stays idle and never links to Zari.
    void ConnectSunGard(infolink::IInfoLink* root);
    void OnConnectionStatus(long code, const std::string& text);
    void OnError(long code, const std::string& text) override { OnConnectionStatus(code, text); }
    void OnInfo(long code, const std::string& text) override { OnConnectionStatus(code, text); }

    // One message from Zari (owned by the engine from here on).
    void OnBaseMessage(CBaseMsg* msg);
    void OnQuoteRequest(CBaseMsg* msg);
    void OnChartRequest(CBaseMsg* msg);

    // Leaves the service and closes every object it holds; safe to call twice.
    void Shutdown();

    int Icon() const { return icon_; }
    CQuoteHandler& Quotes() { return quote_; }
    CBookHandler& Books() { return book_; }
    CChartHandler& Charts() { return chart_; }

private:
    void ShowIcon(int icon);

    CBridgeContext& ctx_;
    CTvCmdLineInfo& cmd_;
    infolink::Cookie cookie_ = 0;
    CQuoteHandler quote_;
    CChartHandler chart_;
    CBookHandler book_;
    int icon_ = kIconDown;
};

}  // namespace brindlow
