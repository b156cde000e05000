// CDomeFrame: the price ladder window, kind 135. It owns the window's symbol, its quote, depth and
// book subscriptions and its account registrations, hands every message to the view, and applies
// the view's three redraw flags on the 250 ms tick in one repaint.
#pragma once
#include <optional>
#include <string>

#include "FrontEnd/Zari/ladder/model/DomeSettings.h"
#include "FrontEnd/Zari/ladder/model/DomeStrip.h"
#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

class COrderUpdateMsg;

namespace tvl::ladder {

class CDomeView;
class CDomeStatusBar;

class CDomeFrame : public CBaseFrame {
    Q_OBJECT
public:
    CDomeFrame(const CDomeEnv& env, QWidget* parent = nullptr);
    ~CDomeFrame() override;

    CDomeView* View() const { return view_; }
    CDomeStatusBar* StatusBar() const { return status_; }
    const std::string& Symbol() const { return symbol_; }
    std::string LinkSymbol() const override { return symbol_; }
    bool ReplyReceived() const { return replyReceived_; }
    static int OpenCount();

    void ChangeSymbol(const std::string& symbol, bool force, bool notifyGroup);
    void SubscribeSymbol(const std::string& symbol, bool on);
    void SubscribeDepth(const std::string& symbol, bool on);
    void Subscribe();
    void RestoreSymbol();
    void ShowPosition(const std::string& account, bool positionChanged, bool symbolOrAccountChanged);
    void RegisterAccounts(bool on);
    void SaveWindowPos() override;
    // The window menu's commands: menu bar (32804) and status bar (33093) toggles, the system
    // commands and closing; false for another command.
    bool OnWindowCommand(int command);
    void ShowMenuBar(bool show);

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void OnSlowTick() override;
    // The status line's mail mark follows the application's new-mail blink.
    void OnBlink() override;
    void Resubscribe() override;
    // A settings change: the symbol is subscribed again and the store's entry settings copied.
    void OnSettingsChanged(int flags, int) override;
    // A new destination list from the server: the bar's destination boxes are filled again.
    void OnPropDestList() override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int value1, double value2,
                         int value3) override;
    // Activated while linking: the window joined the new group and takes the linking symbol.
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;
    void OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol) override;
    void OnLoggedIn() override;
    void OnOrderListReply(void* assetClass) override;
    void OnCacheRebuilt() override;
    void OnCacheRefresh() override;
    void OnBrokerCodesChanged() override;
    void CloseWindow() override;
    void SaveSettings(int number) override;
    void SaveAndClose(int number) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool menuAtStart_ = true;  // ControlBars' second value
    void ReadPlacement();
    void OnFuturesOrderUpdate(const COrderUpdateMsg& o);
    void WriteSettings();
    void RunWindowAction(int action);
    // The menu bar's popups, made when a trader first reaches for the bar.
    void MakeMenuBarPopups();
    bool menuBarWatched_ = false;

    CDomeEnv env_;
    CDomeSettings settings_;
    CDomeView* view_ = nullptr;
    CDomeStatusBar* status_ = nullptr;
    std::string symbol_, symbolClass_, treePath_;
    bool replyReceived_ = false;
    bool firstWindow_ = false;
    bool saveOnClose_ = true;
    bool leaving_ = false;  // the window is closing: a symbol typed and left is not taken
    int positionQty_ = 0;
    std::optional<PositionFacts> lastPosition_;
    QWidget* typeAheadReturn_ = nullptr;
    QObject* hotkeyFilter_ = nullptr;
    // The last sender of a linked symbol (a window or satellite connection), compared, never dereferenced.
    void* linkSource_ = nullptr;
};

} // namespace tvl::ladder
