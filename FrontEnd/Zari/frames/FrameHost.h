// What the frames and the frame list need of the application around them: its window lists, the
// satellite programs, the caption modes, settings, and the hooks into the subscription table, the
// automation events and the cache. The global object implements it; tests use a double.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CBaseFrame;
class CBaseMsg;
class QIcon;
class QWidget;

namespace tvl::frames {

// One connected satellite program as the frame list sees it.
struct SatelliteInfo {
    void* Connection = nullptr; // the connection, compared only
    int Kind = 0;               // its window-type id (118 chart program, 119 DDE program ...)
    int LinkGroup = 0;
    bool TabStop = false;
    std::uint32_t Identity = 0; // the thread id it announced
};

class IFrameHost {
public:
    virtual ~IFrameHost() = default;

    // The global object's lists; the main window is never in the open-window list.
    virtual std::vector<CBaseFrame*>& OpenFrames() = 0;
    virtual std::vector<CBaseFrame*>& FastTickFrames() = 0;
    virtual std::vector<CBaseFrame*>& SlowTickFrames() = 0;
    virtual CBaseFrame* MainFrame() = 0;
    // True while something else holds every window disabled (the login progress): a modal run or
    // question that ends then leaves them disabled.
    virtual bool WindowsHeldDisabled() const { return false; }

    // Satellites in connection order; a general message (code, text) to one, or to every one but
    // `except`.
    virtual std::vector<SatelliteInfo> Satellites() = 0;
    virtual void SendToClient(void* connection, int code, const std::string& text) = 0;
    virtual void NotifyClients(int code, const std::string& text, void* except = nullptr) = 0;

    // Caption parts: the name put in front of every caption (the connection's title label), the
    // test mode (code 90015) and the demo mode (login reply).
    virtual std::string TraderName() { return {}; }  // by design: a host without a label puts nothing in front
    virtual bool TestCaptionMode() { return false; }
    virtual bool DemoCaptionMode() { return false; }
    // The display name of a window kind, shown after each window's title (none for the main window).
    virtual std::string WindowKindName(int kind) { return {}; }  // by design: a host without texts names no kind

    // Settings: [General] BringToFront, [OES-Misc] DisableSimLinking.
    virtual bool BringToFront() { return false; }
    virtual bool DisableSimLinking() { return false; }
    // Whether the saved windows have been reopened after login; the window shown meanwhile.
    virtual bool StartupRestored() { return true; }
    virtual QWidget* StartupWindow() { return nullptr; }  // by design: none is shown

    // Brings a window to the front (restored when minimised).
    virtual void ActivateFrame(CBaseFrame* frame);
    // The main window's choice of a free link group for a new linking.
    virtual int GetFreeLinkGroup() { return 1; }
    // The new-mail icons (first: idle, second: mail waiting).
    virtual QIcon MailIcon(bool second);
    // The main window's blink: timer 3 stopped, its blinking flag cleared, its panes redrawn.
    virtual void StopMainBlink() {}

    // The frame subscription table and the spread quote entries drop a window.
    virtual void RemoveWindowSubscriptions(CBaseFrame*) {}
    virtual void RemoveWindowFromSpreads(CBaseFrame*) {}
    // Subscribes the main window to a quote key (message type 13).
    virtual void RegisterMainWindowQuotes(const std::string& key) {}
    // Automation events: a symbol passed in a link group, a symbol dropped on a window.
    virtual void PostLinkGroupEvent(int group, const std::string& symbol, const std::string& text2) {}
    virtual void PostSymbolEvent(int value, const std::string& text1, const std::string& text2) {}
    // The end of the wait for the futures symbol lists: timer 12 stopped, positions requested.
    virtual void StopFuturesTimer() {}
    virtual void RequestPositions(bool force) {}
    // A time of day of code 90000 as a time value (the utility library's conversion).
    virtual std::int64_t TimeOfDayToTime(const std::string& text);
    virtual std::int64_t Now();
    // Where the two time offsets live: the server's clock against ours (code 90000, for showing
    // the server's time) and the conversion offset of time stamps (code 90016, whole hours).
    virtual void SetServerClockOffset(std::int64_t seconds) {}
    virtual void SetTimeConversionHours(const std::string& hoursText) {}
    // A window's trade-list request: whether today's list of the instrument class ('E', 'F', 'O',
    // 'X') is complete in the cache, and sending a request, stamped with the order connection's
    // source, to the order server (false when there is no order connection).
    virtual bool TradeListComplete(char cls) { return false; }
    virtual bool SendToOrderServer(CBaseMsg& msg) { return false; }
};

} // namespace tvl::frames
