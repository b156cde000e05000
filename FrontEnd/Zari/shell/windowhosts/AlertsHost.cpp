// The alerts window's factory and the pop-up keeper's notices to the program's windows.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windowhosts/AlertsHost.h"

#include "FrontEnd/Zari/alerts/model/AlertTexts.h"
#include "FrontEnd/Zari/alerts/ui/AlertPopups.h"
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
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
        auto* frame = new CAlertsFrame(*cache);
        // the window's template section "Alerts-0" lives with the other templates
        frame->SettingsFile = ".\\$TvlDef.ini";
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
    SetAlertNotifier(g_popups);
}

} // namespace tvl::alerts
