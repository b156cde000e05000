// The alerts window's factory (its settings file, its requests to the quote servers, linking,
// hotkeys and window cycling) and the pop-up keeper's notices and sounds.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windowhosts/AlertsHost.h"

#include <QPointer>

#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/alerts/ui/AlertPopups.h"
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ProgramSound.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "platform/ui/ResourceText.h"

namespace tvl::alerts {

namespace {
CAlertPopups* g_popups = nullptr;

template <class Fn>
void ForEachFrame(Fn fn) {
    CGlobal* global = GetGlobal();
    if (global == nullptr)
        return;
    // a copy: a window may close while it hears of the alert
    const std::vector<CBaseFrame*> frames(global->m_FrameList.begin(), global->m_FrameList.end());
    for (CBaseFrame* f : frames)
        if (global->IsOpenFrame(f))
            fn(f);
}
} // namespace

CAlertPopups* ProgramPopups() { return g_popups; }

void RegisterAlertsHost() {
    tvl::windows::RegisterWindowFactory(CAlertsFrame::kWindowKind, [](const tvl::windows::CWindowArgs&) -> CBaseFrame* {
        CGlobal* global = GetGlobal();
        CBaseCache* cache = global ? global->ClientCache() : nullptr;
        if (cache == nullptr)
            return nullptr;
        CGlobal& g = *global;
        auto* frame = new CAlertsFrame(*cache);
        QPointer<CAlertsFrame> self(frame);
        CAlertsFrame::Services& s = frame->Shell;
        // "Alerts-0" and the log dialogs' sections live in the window settings file
        s.SettingsFile = g.Windows().Layouts().m_strSettingsFile;
        s.TraderId = g.m_strTraderId;
        s.SendToQuoteServer = [&g, self](CBaseMsg& msg) {
            if (self)
                g.SendToQuoteServer(msg, msg.Object, static_cast<int>(self->GetIdentity()), true);
        };
        s.NotifyLinkGroup = [&g, self](const std::string& symbol) {
            if (self)
                g.Frames().NotifyLinkGroup(nullptr, self, symbol);
        };
        s.GlobalAction = [&g, self](int action) { tvl::shell::hosts::RunGlobalAction(g, action, self); };
        s.ActivateNextWindow = [&g, self](bool previous) {
            if (!self)
                return;
            if (previous)
                g.Frames().ActivatePrevWindow(nullptr, self);
            else
                g.Frames().ActivateNextWindow(nullptr, self, 0, false);
        };
        s.MainCommand = [&g](unsigned id) { g.Windows().PostMainCommand(static_cast<int>(id)); };
        // The station's hotkeys: global actions only, the table in force asked at each key.
        const CHotKeyFilter::TableSource table = [&g] { return tvl::shell::hosts::EnabledHotKeys(g); };
        new CHotKeyFilter(frame, table, [table, self](unsigned id) {
            const CHotKeyTable* t = table();
            if (t == nullptr || !self)
                return;
            if (t->InCommandRange2(id))
                id -= 2000;
            if (const CHotKeyRow* row = t->FindByCommand(id); row != nullptr && row->Kind == 3)
                self->OnHotkeyAction(static_cast<int>(row->Action));
        });
        frame->PlaceFromSettings();
        return frame;
    });
    if (g_popups != nullptr)
        return;
    SetLibraryLoader([](int id) { return LoadResString(static_cast<unsigned>(id)); });
    // Lives to the end of the process: the cache closes its pop-ups through it when it goes.
    g_popups = new CAlertPopups;
    g_popups->PriceAlertNotice = [](CAlert& alert, const std::string&) {
        ForEachFrame([&](CBaseFrame* f) { f->OnPriceAlert(&alert); });
    };
    g_popups->ScannerAlertNotice = [](CAlert& alert, const std::string&) {
        ForEachFrame([&](CBaseFrame* f) { f->OnScannerAlert(&alert); });
    };
    g_popups->SwitchedOffNotice = [](CAlert& alert) {
        ForEachFrame([&](CBaseFrame* f) {
            if (auto* w = dynamic_cast<CAlertsFrame*>(f))
                w->RefreshAlert(alert);
        });
    };
    g_popups->SoundPlayer = [](const std::string& file) {
        if (CGlobal* global = GetGlobal())
            tvl::shell::hosts::PlayProgramSound(*global, file);
    };
    SetAlertNotifier(g_popups);
}

} // namespace tvl::alerts
