// COptionsChainFrame: the options chain window (kind 139): a two-row splitter with the chain view
// above and the spread pane below, its "OptionsChain-%d" section, the underlying's symbol and
// requests, linking, the caption, the menu and the program's notifications.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/optchain/OcChainModel.h"
#include "FrontEnd/Zari/optchain/OcSettings.h"
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"
#include "FrontEnd/Zari/optchain/spreads/OcChainCache.h"

#include <memory>

class CQuoteRplyMsg;
class QMenu;
class QSplitter;

namespace tvl::optchain {

class COcSpreadView;
class COptionsChainView;
class IOcServices;

class COptionsChainFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 139;
    enum : unsigned { ID_SHOW_MENU = 32804, ID_SETTINGS = 33172, ID_REMOVE_TAB = 33174, ID_REMOVE_ALL_TABS = 33176,
                      ID_EXPAND_EXPIRIES = 33179, ID_COLLAPSE_EXPIRIES = 33180, ID_OPEN_OPTION_ORDER = 33181,
                      ID_ALL_STRIKES = 33185, ID_NEAR_STRIKES = 33186, ID_LINK_SYMBOL = 32853, ID_LINK_PRICE = 32904,
                      ID_APP_EXIT = 57665 };
    COptionsChainFrame(IOcServices& services, int number, bool firstOfKind, QWidget* parent = nullptr);
    ~COptionsChainFrame() override;

    COptionsChainView* View() const { return m_pView; }
    COcSpreadView* SpreadView() const { return m_pSpreadView; }
    QSplitter* Splitter() const { return m_pSplitter; }
    COcChainModel& Model() { return *m_pModel; }
    COcSpreadModel& Spreads() { return *m_pSpreads; }
    COcSettings& Settings() { return m_Settings; }
    const std::string& Section() const { return m_strSection; }

    // Makes a symbol the underlying (the symbol box's text when empty).
    void ChangeSymbol(const std::string& symbol, bool force, bool broadcast);
    bool RunCommand(unsigned id);
    void UpdateChainCaption();
    // Writes WindowPos, ChainSize and SpreadSize to the own section and the defaults.
    void SaveWindowPlacement();
    // Shows or hides the spread pane.
    void ToggleSpreadPane();
    // A spread of a type (its buy or sell command id) around the chain's focused option; false
    // when no option is focused.
    bool BuildSpreadFromChain(int type);
    // Sends every selected spread that is complete (the Send button).
    void OnSendSpreads();
    // The spread pane's commands (menu 11101, its buttons); false for an id that is not one.
    bool RunSpreadCommand(unsigned id);
    bool SpreadCommandEnabled(unsigned id) const;
    // The spread list file: replaces the spreads with the file's, or writes them; false on failure
    // (the trader has been told).
    bool LoadSpreadFile(const std::string& path);
    bool SaveSpreadFile(const std::string& path);
    const std::string& SpreadFilePath() const { return m_strListPath; }
    // The context menus: the spread pane's (11101), the chain cells' (644), the symbol tabs' (645).
    QMenu* BuildSpreadMenu(int spread, int leg);
    QMenu* BuildChainMenu();
    QMenu* BuildTabMenu(int tab);
    // The chain's heading row menu: expand and collapse on the strike column, the window's own
    // commands, the window commands and close.
    QMenu* BuildHeadingMenu(bool onStrikes);
    // The expiry and strike choices of a spread's legs (-1: every spread) from the spread pane's
    // chain cache, whose chain is asked for when it is missing.
    void FillSpreadChoices(int spread);
    spreads::COcChainCache& ChainCache() { return *m_pChainCache; }

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int) override;
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;
    void OnSettingsChanged(int, int) override;
    void Resubscribe() override;
    void OnSlowTick() override;
    void OnTimer1s() override;
    void OnCacheRefresh() override;
    void OnCacheRebuilt() override;
    void OnOptionRatesApplied() override;
    void RequestQuotes(int) override;
    void OnAcctReply() override;
    std::string LinkSymbol() const override;

protected:
    void closeEvent(QCloseEvent* e) override;
    // Escape ends linking; Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+Left and Ctrl+Right move between windows.
    bool eventFilter(QObject* watched, QEvent* e) override;
    void SaveWindowPos() override { SaveWindowPlacement(); }

private:
    std::string File(const std::string& section) const;
    void WriteSettings(const std::string& section);
    void SaveBoth(int number);
    void LoadSavedSymbol();
    void ApplyControlBars();
    void PopUp(QMenu* menu, const QPoint& global);
    bool RunFileDialog(bool save, std::string& path);
    void RequestListQuotes();
    void OnLegEdited(int spread, int leg, int column);
    // A leg that now names a series takes its cached quote at once and asks for updates.
    void AdoptLegSymbol(const std::string& fullSymbol);
    void OnSpreadReply(CQuoteRplyMsg& reply);

    IOcServices& m_Services;
    COcSettings m_Settings;
    std::unique_ptr<COcChainModel> m_pModel;
    std::unique_ptr<COcSpreadModel> m_pSpreads;
    QSplitter* m_pSplitter = nullptr;
    COptionsChainView* m_pView = nullptr;
    COcSpreadView* m_pSpreadView = nullptr;
    bool m_bFirstOfKind = false;
    bool m_bReplySeen = false;
    bool m_bSpreadsDirty = false;
    int m_nRightClickedTab = -1;
    int m_nClickSpread = -1, m_nClickLeg = -1; // the spread pane's last right-click
    bool m_bPnlShown = false;
    std::string m_strListPath;
    std::unique_ptr<spreads::COcChainCache> m_pChainCache;
};

} // namespace tvl::optchain
