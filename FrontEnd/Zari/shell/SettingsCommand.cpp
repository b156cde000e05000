// Filling the global settings sheet's context from CGlobal, its cache and frame list, and the main
// window's automatic-shutdown state, then running the sheet over the settings store.
// The protocol's enumeration headers (through Global.h) come before any Qt header.
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/SettingsCommand.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Timers.h"

#include <QDialog>
#include <QEvent>
#include <cstdlib>

namespace {

// Enables a window each time it is shown, while this object lives.
class EnableWhenShown : public QObject {
public:
    explicit EnableWhenShown(QWidget& window) : m_window(window) { window.installEventFilter(this); }
    ~EnableWhenShown() override { m_window.removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &m_window && e->type() == QEvent::Show)
            m_window.setEnabled(true);
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

SettingsSheetContext MakeSettingsSheetContext(CGlobal& g, CMainFrame& frame)
{
    SettingsSheetContext ctx;
    // The sheet's OK sets the mode and modifier and rebuilds this table in place, after the saved
    // hotkey file is copied over the old one: every window's accelerators change with it.
    ctx.hotkeys = &g.HotKeyTable();
    ctx.appTitle = g.m_strAppTitle;
    ctx.userName = g.m_strTraderId;
    ctx.flags.futures = g.IsFuturesEnabled();
    ctx.flags.options = g.IsOptionsEnabled();
    ctx.flags.listOe = g.m_CmdInfo.m_bListOE;
    ctx.flags.deskFeature = g.IsDeskAllowed();
    ctx.flags.automationFeature = g.IsApiEnabled();
    ctx.pages.stationType = g.m_cStationType;
    // A manager station sees the manager's rules of the pages.
    ctx.pages.managerMode = g.IsManagerMode();
    ctx.trailingStop = (g.m_StationCfg.Features[0] & 0x10000u) != 0; // the trailing-stop entitlement
    // The station's switches that decide what the pages and the hotkey editor offer: the market
    // code (the stop and time-in-force lists of a restricted station), the login's server stop,
    // and the first and second feature words' bits.
    const std::uint32_t* features = g.m_StationCfg.Features;
    const char market = g.GetLiteMode();
    const bool serverStop = GetPrivateProfileInt("SpecialValues", "ServerStop", 0, ".\\$TvlValues.ini") != 0;
    ctx.marketCode = static_cast<unsigned char>(market);
    ctx.serverStop = serverStop;
    ctx.pages.marketCode = ctx.marketCode;
    ctx.pages.secondStop = serverStop;
    ctx.pages.priceFlag08 = (features[0] & 0x08u) != 0;
    ctx.pages.stopFlag100 = (features[0] & 0x100u) != 0;
    ctx.pages.decimalSeparator = g.m_strDecimalSep;
    ctx.station.repeatCount = (features[0] & 0x2000000u) != 0;
    ctx.station.swipe = (features[0] & 0x20000u) != 0;
    ctx.station.extraStopBit8 = (features[0] & 0x100u) != 0;
    ctx.station.trailingStop = (features[0] & 0x10000u) != 0;
    ctx.station.extraStops = serverStop;
    ctx.station.closeTexts = (features[0] & 0x08u) != 0;
    ctx.station.algo = g.IsAlgoHotkeysEnabled();
    ctx.station.currency = (features[1] & 0x8000u) != 0;
    ctx.station.marketCode = market;
    if (CBaseCache* cache = g.ClientCache()) {
        ctx.serverRates = &cache->m_mapServerIntRates;
        for (const auto& [name, acct] : cache->m_mapAccounts) {
            ctx.pages.accounts.push_back({acct->Acct, acct->Instrument});
            ctx.station.accounts.push_back(acct->Acct);
        }
        for (const auto& d : cache->m_lstPropDests)
            ctx.station.destinations.push_back({d->Dest, d->Type});
        ctx.refreshTick = [cache](bool posDeltaChanged) { cache->RefreshTick(posDeltaChanged); };
        ctx.copyInterestRates = [cache] { cache->CopyInterestRates(); };
        // A new model, step count or volatility: every option record is valued again.
        ctx.recalcOptions = [cache] { cache->RecalcOptions(std::string(), true); };
    }
    // A changed AxCombineQuotes: the automation quote updates still waiting are no longer merged.
    ctx.clearAutomationQuotes = [&g] {
        if (g.m_pAutomation)
            g.m_pAutomation->ClearPendingQuotes();
    };
    ctx.doModalAll = [&g](QDialog& sheet) {
        // Disabling the main window disables the windows it owns as well; the sheet, a window of
        // its own, is enabled again as it is shown so that the trader can use it.
        EnableWhenShown keep(sheet);
        return g.Frames().DoModalAll(&sheet) == IDOK ? QDialog::Accepted : QDialog::Rejected;
    };
    ctx.rearmAutoExit = [&frame] {
        frame.m_bAutoShutdownArmed = true;
        frame.m_bAutoShutdownPending = true;
        KillTimer(&frame, tvl::shell::kTimerAutoExit);
    };
    // The propagation text is the decimal change mask, empty for none.
    ctx.broadcastSettingsChanged = [&g](const std::string& text) {
        g.Frames().BroadcastSettingsChanged(std::atoi(text.c_str()), 0);
    };
    return ctx;
}

int RunGlobalSettings(CGlobal& g, CMainFrame& frame)
{
    CGlobalSettings* settings = g.GlobalSettings();
    if (!settings)
        return 0;
    const int result = EditSettings(&frame, *settings, MakeSettingsSheetContext(g, frame));
    // The sheet's OK changed the store's members without a load: the copies follow them.
    g.TakeSettingsCopies();
    return result;
}
