// The frame list: broadcasts, list maintenance, focus order, linking and modal runs.
#include "FrontEnd/Zari/frames/FrameList.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameWalk.h"
#include "FrontEnd/Zari/frames/LinkRules.h"
#include "FrontEnd/Zari/frames/TabOrder.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "gui/controls/KeyUtil.h"
#include "msg/trades/TradeListMsgs.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace tvl::frames {

namespace {
CFrameList* g_pFrameList = nullptr;

// Removes every occurrence and keeps the order of the rest; a frame that is not in the list
// changes nothing.
void EraseFrom(std::vector<CBaseFrame*>& list, CBaseFrame* frame)
{
    list.erase(std::remove(list.begin(), list.end(), frame), list.end());
}
} // namespace

CFrameList* GetFrameList() { return g_pFrameList; }

CFrameList::CFrameList(IFrameHost& host) : m_Host(host)
{
    // A later list, built while one is registered, works on its own host but is not what
    // GetFrameList returns.
    if (!g_pFrameList)
        g_pFrameList = this;
}

CFrameList::~CFrameList()
{
    // Only the registered list clears the pointer, so destroying a second list leaves the
    // registered one reachable.
    if (g_pFrameList == this)
        g_pFrameList = nullptr;
}

template <class Call>
void CFrameList::Each(Call&& call, CBaseFrame* except)
{
    // The broadcasts below go through this walk. `except` is the window that must not hear the
    // call, usually the one that caused it; null leaves none out.
    WalkFrames(m_Host.OpenFrames(), except, call);
}

template <class Call>
void CFrameList::EachThenMain(Call&& call)
{
    // The callable is passed on as an lvalue because it is used twice; forwarding it could leave a
    // moved-from object for the main window.
    Each(call);
    if (CBaseFrame* main = m_Host.MainFrame())
        call(*main);
}

std::string CFrameList::SendOrder(CBaseMsg& order, CBaseFrame* window, void* quote, int option)
{
    return m_OrderGate ? m_OrderGate(order, window, quote, option) : std::string();
}

void CFrameList::RequestTradeList(CBaseMsg& request, CBaseFrame* window)
{
    auto* rqst = dynamic_cast<CTradeListRqstMsg*>(&request);
    if (rqst == nullptr)
        return;
    // The day is worked out from the host's clock in local time, then compared as eight digits of
    // year, month and day, so the request's Date must have that same form to count as today.
    const std::time_t now = static_cast<std::time_t>(m_Host.Now());
    std::tm local{};
    localtime_r(&now, &local);
    char today[16];
    std::strftime(today, sizeof today, "%Y%m%d", &local);
    if (rqst->Date != today) {
        // The identity travels in the request as the requester; a request without a window carries
        // 0.
        rqst->SourceThreadId = static_cast<int>(window ? window->GetIdentity() : 0);
        m_Host.SendToOrderServer(*rqst);
        return;
    }
    // The window gets the address of this local copy, so its handler must read the class character
    // during the call and not keep the pointer. Classes other than these four get no immediate
    // reply.
    char cls = rqst->Instrument;
    if (window && (cls == 'E' || cls == 'F' || cls == 'O' || cls == 'X') && m_Host.TradeListComplete(cls))
        window->OnTradeListReply(&cls);
}

void CFrameList::RemoveFrame(CBaseFrame* frame)
{
    std::vector<CBaseFrame*>& open = m_Host.OpenFrames();
    // The host's subscriptions and spreads are released only while the frame is still listed, so a
    // repeated call skips that work. The tick lists are cleaned either way, since a frame may
    // stand in them without being open.
    if (std::find(open.begin(), open.end(), frame) != open.end()) {
        m_Host.RemoveWindowSubscriptions(frame);
        m_Host.RemoveWindowFromSpreads(frame);
        EraseFrom(open, frame);
    }
    EraseFrom(m_Host.SlowTickFrames(), frame);
    EraseFrom(m_Host.FastTickFrames(), frame);
    // Without this, the next BroadcastLinkedSymbol would call a window that no longer exists.
    if (m_pFollowAllWnd == frame)
        m_pFollowAllWnd = nullptr;
}

bool CFrameList::IsOpenFrame(const CBaseFrame* frame) const
{
    const auto& open = m_Host.OpenFrames();
    return std::find(open.begin(), open.end(), frame) != open.end();
}

// ---- broadcasts ----

void CFrameList::BroadcastBlink()
{
    // The new-mail panes follow the blink phase on the same tick.
    if (CBaseFrame* main = m_Host.MainFrame())
        main->UpdateMailPane();
    // The main window had only its mail pane updated above; OnBlink goes to the walked windows
    // alone.
    Each([](CBaseFrame& f) {
        f.UpdateMailPane();
        f.OnBlink();
    });
}
void CFrameList::BroadcastCacheRebuilt() { EachThenMain([](CBaseFrame& f) { f.OnCacheRebuilt(); }); }
void CFrameList::BroadcastAcctReply() { EachThenMain([](CBaseFrame& f) { f.OnAcctReply(); }); }
void CFrameList::BroadcastLoggedIn() { EachThenMain([](CBaseFrame& f) { f.OnLoggedIn(); }); }
void CFrameList::BroadcastCacheRefresh() { EachThenMain([](CBaseFrame& f) { f.OnCacheRefresh(); }); }

void CFrameList::CloseAllDialogs()
{
    // Both pointers are taken into local QPointers and the members cleared before either dialog
    // ends. Ending the first may destroy the second, in which case its QPointer turns null and the
    // test below skips it.
    QPointer<QDialog> dialog = m_pModalDialog;
    QPointer<QDialog> sheet = m_pModalSheet;
    m_pModalDialog = nullptr;
    m_pModalSheet = nullptr;
    // done() makes the exec() in RunDialog return this code, so the waiting DoModal or DoModalAll
    // sees a cancel and enables the windows again once control is back there.
    if (dialog)
        dialog->done(IDCANCEL);
    if (sheet)
        sheet->done(IDCANCEL);
    EachThenMain([](CBaseFrame& f) { f.CloseDialogs(); });
}

void CFrameList::CloseMaintWindows()
{
    Each([](CBaseFrame& f) {
        if (f.GetWindowKind() == 112 || f.GetWindowKind() == 111)
            f.CloseWindow();
    });
}

void CFrameList::BroadcastOptionsRiskViewChanged(CBaseFrame* sender)
{
    Each([](CBaseFrame& f) { f.OnOptionsRiskViewChanged(); }, sender);
}

void CFrameList::BroadcastChartDataChanged(CBaseFrame* sender, void* value)
{
    Each([value](CBaseFrame& f) {
        // The walk reaches every kind, but only windows of kind 162 take chart data; the sender is
        // left out.
        if (f.GetWindowKind() == 162)
            f.OnChartDataChanged(value);
    }, sender);
}

void CFrameList::BroadcastBrokerCodes() { Each([](CBaseFrame& f) { f.OnBrokerCodesChanged(); }); }

void CFrameList::BroadcastPriceAlert(void* alert, const std::string& text)
{
    m_Host.NotifyClients(GcPriceAlert, text);
    Each([alert](CBaseFrame& f) { f.OnPriceAlert(alert); });
}

void CFrameList::BroadcastGeneralCode9() { Each([](CBaseFrame& f) { f.OnGeneralCode9(); }); }
void CFrameList::BroadcastGeneralCode10() { Each([](CBaseFrame& f) { f.OnGeneralCode10(); }); }
void CFrameList::BroadcastGeneralCode13() { Each([](CBaseFrame& f) { f.OnGeneralCode13(); }); }

void CFrameList::BroadcastStageOrderChanged(void* order, char action)
{
    Each([order, action](CBaseFrame& f) { f.OnStageOrderChanged(order, action); });
}

void CFrameList::BroadcastOptionRatesApplied() { Each([](CBaseFrame& f) { f.OnOptionRatesApplied(); }); }
void CFrameList::BroadcastInterestRates() { Each([](CBaseFrame& f) { f.OnInterestRates(); }); }
void CFrameList::BroadcastEcnListChanged(void* value) { Each([value](CBaseFrame& f) { f.OnEcnListChanged(value); }); }

void CFrameList::BroadcastItemInfoChanged(const std::string& key, void* record, char action)
{
    Each([&](CBaseFrame& f) { f.OnItemInfoChanged(key, record, action); });
}

void CFrameList::BroadcastMasterGroups() { Each([](CBaseFrame& f) { f.OnMasterGroupsLoaded(); }); }

int CFrameList::BroadcastMdxUpdate(void* value)
{
    // Each window overwrites the result, so the caller gets the answer of the last window walked,
    // or 0 when there is none.
    int result = 0;
    Each([&](CBaseFrame& f) { result = f.OnMdxUpdate(value); });
    return result;
}

void CFrameList::BroadcastQuoteDescription(void* quote, const std::string& symbol, char source)
{
    // The registration key joins symbol and source: symbol ABC with source 'N' becomes ABC@N.
    m_Host.RegisterMainWindowQuotes(symbol + "@" + std::string(1, source));
    m_Host.NotifyClients(GcQuoteDescription, symbol);
    Each([quote](CBaseFrame& f) { f.OnQuoteDescription(quote); });
}

int CFrameList::BroadcastPositionGroupAdded(const std::string& key, void* record)
{
    int result = 0;
    // While the host has a startup window nothing is sent and the result is 0. The order-list and
    // trade-list replies below are held back by the same test and are not kept for later.
    if (m_Host.StartupWindow())
        return result;
    Each([&](CBaseFrame& f) { result = f.OnPositionGroupAdded(key, record); });
    return result;
}

void CFrameList::BroadcastOrderListReply(void* value)
{
    if (!m_Host.StartupWindow())
        Each([value](CBaseFrame& f) { f.OnOrderListReply(value); });
}

void CFrameList::BroadcastTradeListReply(void* value)
{
    if (!m_Host.StartupWindow())
        Each([value](CBaseFrame& f) { f.OnTradeListReply(value); });
}

void CFrameList::BroadcastPropDestList() { Each([](CBaseFrame& f) { f.OnPropDestList(); }); }
void CFrameList::BroadcastPositionSettingsChanged() { Each([](CBaseFrame& f) { f.OnPositionSettingsChanged(); }); }
void CFrameList::BroadcastQuoteStateChanged() { Each([](CBaseFrame& f) { f.OnQuoteStateChanged(); }); }
void CFrameList::BroadcastScannerAlert(void* value) { Each([value](CBaseFrame& f) { f.OnScannerAlert(value); }); }

void CFrameList::BroadcastSettingsChanged(int a, int b)
{
    m_Host.NotifyClients(GcSettingsChanged, {});
    Each([a, b](CBaseFrame& f) { f.OnSettingsChanged(a, b); });
}

void CFrameList::BroadcastStockWatchProps() { Each([](CBaseFrame& f) { f.OnStockWatchPropsChanged(); }); }

void CFrameList::BroadcastGeneralCode90000(const std::string& text)
{
    // The offset is the server's time less the host's clock: a text 3 seconds ahead of Now() gives
    // 3. It is set before the windows are told, so their handlers already work with the new
    // offset.
    m_Host.SetServerClockOffset(m_Host.TimeOfDayToTime(text) - m_Host.Now());
    m_Host.NotifyClients(GcServerTime, text);
    Each([](CBaseFrame& f) { f.OnGeneralCode90000(); });
}

void CFrameList::BroadcastGeneralCode90016(const std::string& text)
{
    // As with the clock offset, the host takes the new value first, so a window that converts a
    // time in its handler uses it.
    m_Host.SetTimeConversionHours(text);
    m_Host.NotifyClients(GcTimeOffset, text);
    Each([](CBaseFrame& f) { f.OnGeneralCode90016(); });
}

void CFrameList::ResetAfterReconnect()
{
    m_Host.NotifyClients(GcReset, {});
    Each([](CBaseFrame& f) { f.ResetAfterReconnect(); });
}

void CFrameList::OnQuoteServersUp()
{
    m_Host.NotifyClients(GcResubscribe, {});
    Each([](CBaseFrame& f) { f.Resubscribe(); });
}

void CFrameList::BroadcastQuotesNotLive(const std::set<std::string>& symbols)
{
    // An empty set can match no key, so the walk over windows and their subscriptions is spared.
    if (symbols.empty())
        return;
    Each([&symbols](CBaseFrame& f) {
        // Destinations without an entry are passed over. For the others the symbol part of the key
        // is looked up in the set.
        for (const CRegDest* dest : f.m_RegList)
            if (dest->m_pEntry && symbols.count(std::string(KeySymbol(dest->m_pEntry->m_strKey)))) {
                // One match is enough. Returning at once tells a window a single time, however
                // many of its symbols are affected, and ends the loop before it could go on over a
                // list the handler has changed.
                f.OnQuotesNotLive();
                return;
            }
    });
}

// ---- window state ----

void CFrameList::MinimizeAllWindows()
{
    m_Host.NotifyClients(GcMinimizeAll, {});
    EachThenMain([](CBaseFrame& f) {
        // The state change is queued and runs from the event loop after the walk, so its effects
        // cannot disturb the list being walked. The QPointer covers a window destroyed in the
        // meantime.
        QMetaObject::invokeMethod(&f, [p = QPointer<CBaseFrame>(&f)] { if (p) p->showMinimized(); },
                                  Qt::QueuedConnection);
    });
}

void CFrameList::RestoreAllWindows(CBaseFrame* window)
{
    m_Host.NotifyClients(GcRestoreAll, {});
    auto restore = [window](CBaseFrame& f) {
        // Windows that are not minimised are left alone, and so is the given one, which is handled
        // by BringAllToTop.
        if (&f == window || !f.isMinimized())
            return;
        // Back to the state it had before it was minimised (maximised or normal).
        QMetaObject::invokeMethod(&f, [p = QPointer<CBaseFrame>(&f)] {
            if (p) {
                // Restoring is not an activation: the given window comes forward last.
                const bool had = p->testAttribute(Qt::WA_ShowWithoutActivating);
                p->setAttribute(Qt::WA_ShowWithoutActivating, true);
                p->setWindowState(p->windowState() & ~Qt::WindowMinimized);
                p->show();
                // The attribute is put back as found, because a window may have set it for reasons
                // of its own.
                p->setAttribute(Qt::WA_ShowWithoutActivating, had);
            }
        }, Qt::QueuedConnection);
    };
    EachThenMain(restore);
    BringAllToTop(window);
}

void CFrameList::UpdateAllCaptions()
{
    if (CBaseFrame* main = m_Host.MainFrame())
        main->UpdateCaption();
    Each([](CBaseFrame& f) { f.UpdateCaption(); });
}

void CFrameList::ClaimFocusWindow(void* fromSatellite, CBaseFrame* fromWindow)
{
    m_Host.NotifyClients(GcFocusWindow, {}, fromSatellite);
    // The claiming window is left out of the walk and so keeps its mark; with a null fromWindow
    // every walked window loses it.
    Each([](CBaseFrame& f) { f.ClearFocusWindow(); }, fromWindow);
}

void CFrameList::StopBlink()
{
    m_Host.NotifyClients(GcStopBlink, {});
    // The phase goes to false before the broadcast, so a window that reads it in OnBlink draws the
    // state without the blink.
    m_bBlinkPhase = false;
    m_Host.StopMainBlink();
    BroadcastBlink();
}

void CFrameList::OnFuturesSymbolsLoaded()
{
    // -1 is also the starting value, so the counter is back to where it stood before any reply.
    m_nFuturesReplies = -1;
    m_Host.StopFuturesTimer();
    m_Host.RequestPositions(false);
}

// ---- focus movement ----

namespace {
// Turns the satellites and windows into plain entries for TabOrder. Entry i stands for satellite i
// or window i, and the callers use the returned index on their own lists, so nothing may be
// skipped here.
TabOrder BuildOrder(const std::vector<SatelliteInfo>& sats, const std::vector<CBaseFrame*>& windows, CBaseFrame* main)
{
    TabOrder order;
    for (const auto& s : sats)
        order.Satellites.push_back({s.Kind, s.TabStop});
    // A null slot still gets an entry, one that is no tab stop. Dropping it would shift the rest:
    // in {A, null, B}, B must stay at index 2.
    for (CBaseFrame* w : windows)
        order.Windows.push_back(w ? TabEntry{w->GetWindowKind(), w->m_bTabStop} : TabEntry{kDdeProgramKind, false});
    // A main window that reports kind 0 is entered under kMainWindowKind; without a main window
    // the default entry stays.
    if (main)
        order.MainWindow = {main->GetWindowKind() ? main->GetWindowKind() : kMainWindowKind, main->m_bTabStop};
    return order;
}

int IndexOf(const std::vector<CBaseFrame*>& list, const CBaseFrame* f)
{
    auto it = std::find(list.begin(), list.end(), f);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}
} // namespace

// Gives -1 for a null or unknown connection, which callers pass on as "the start is not a
// satellite".
int CFrameList::SatelliteIndex(const std::vector<SatelliteInfo>& sats, void* connection) const
{
    if (!connection)
        return -1;
    for (std::size_t i = 0; i < sats.size(); ++i)
        if (sats[i].Connection == connection)
            return static_cast<int>(i);
    return -1;
}

void CFrameList::Activate(CBaseFrame* frame)
{
    if (frame)
        m_Host.ActivateFrame(frame);
}

void CFrameList::ActivateNextWindow(void* fromSatellite, CBaseFrame* fromWindow, int kindFilter, bool tabStopOnly)
{
    const auto sats = m_Host.Satellites();
    // A copy, so that the index found below refers to the same list the order was built from, even
    // if the host's list changes.
    const std::vector<CBaseFrame*> windows = m_Host.OpenFrames();
    const TabOrder order = BuildOrder(sats, windows, m_Host.MainFrame());
    const int s = SatelliteIndex(sats, fromSatellite);
    const int w = IndexOf(windows, fromWindow);
    // The third argument is true for a start window that is given but not in the open list, which
    // sets it apart from having no start window at all.
    const TabTarget t = order.Next(s, w, fromWindow && w < 0, kindFilter, tabStopOnly);
    switch (t.Kind) {
    case TabTarget::Satellite: m_Host.SendToClient(sats[t.Index].Connection, GcActivate, {}); break;
    case TabTarget::Window: Activate(windows[t.Index]); break;
    case TabTarget::Main: Activate(m_Host.MainFrame()); break;
    case TabTarget::None: break;
    }
}

void CFrameList::ActivateFirstWindow(int kindFilter, bool tabStopOnly)
{
    const auto sats = m_Host.Satellites();
    const std::vector<CBaseFrame*> windows = m_Host.OpenFrames();
    const TabTarget t = BuildOrder(sats, windows, m_Host.MainFrame()).First(kindFilter, tabStopOnly);
    // Only a satellite or a window is acted on; with any other result the focus stays where it is.
    if (t.Kind == TabTarget::Satellite)
        m_Host.SendToClient(sats[t.Index].Connection, GcActivate, {});
    else if (t.Kind == TabTarget::Window)
        Activate(windows[t.Index]);
}

void CFrameList::ActivatePrevWindow(void* fromSatellite, CBaseFrame* fromWindow)
{
    const auto sats = m_Host.Satellites();
    const std::vector<CBaseFrame*> windows = m_Host.OpenFrames();
    const TabOrder order = BuildOrder(sats, windows, m_Host.MainFrame());
    const int s = SatelliteIndex(sats, fromSatellite);
    int w = IndexOf(windows, fromWindow);
    if (fromWindow && w < 0)
        w = 0; // a start outside the list has no windows before it
    // s and w are -1 where that kind of start was not given or, for a satellite, not found.
    const TabTarget t = order.Prev(s, w);
    switch (t.Kind) {
    case TabTarget::Satellite: m_Host.SendToClient(sats[t.Index].Connection, GcActivate, {}); break;
    case TabTarget::Window: Activate(windows[t.Index]); break;
    case TabTarget::Main: Activate(m_Host.MainFrame()); break;
    case TabTarget::None: break;
    }
}

void CFrameList::ActivateLastWindow()
{
    const auto sats = m_Host.Satellites();
    const std::vector<CBaseFrame*> windows = m_Host.OpenFrames();
    const TabTarget t = BuildOrder(sats, windows, m_Host.MainFrame()).Last();
    if (t.Kind == TabTarget::Satellite)
        m_Host.SendToClient(sats[t.Index].Connection, GcActivate, {});
    else if (t.Kind == TabTarget::Window)
        Activate(windows[t.Index]);
}

void CFrameList::ActivateWindow(void* target)
{
    // The target is only compared as an address, first with the connections and then with the
    // windows, so a pointer to something already gone is not followed. One that matches nothing
    // brings the main window forward.
    for (const auto& s : m_Host.Satellites())
        if (s.Connection == target) {
            m_Host.SendToClient(s.Connection, GcActivate, {});
            return;
        }
    // The comparison is made on CBaseFrame addresses, so callers must convert from a CBaseFrame
    // pointer; the address of another base class could differ.
    for (CBaseFrame* f : m_Host.OpenFrames())
        if (f && f == target) {
            Activate(f);
            return;
        }
    Activate(m_Host.MainFrame());
}

void CFrameList::ActivatePositionWindow()
{
    // The first window of kind 106 in list order wins; without one the focus does not move.
    for (CBaseFrame* f : m_Host.OpenFrames())
        if (f && f->GetWindowKind() == 106) {
            Activate(f);
            return;
        }
}

void CFrameList::ActivateLevelOneWindow()
{
    for (CBaseFrame* f : m_Host.OpenFrames())
        if (f && f->GetWindowKind() == 101) {
            Activate(f);
            return;
        }
}

// ---- linking ----

void CFrameList::StartLinking(const std::string& text1, const std::string& text2)
{
    m_bLinkingMode = true;
    // The group is chosen before the satellites are told because the message carries it: group 3
    // with texts A and B is sent as "3, A, B".
    m_nLinkingGroup = m_Host.GetFreeLinkGroup();
    m_Host.NotifyClients(GcStartLinking, Format("%d, %s, %s", m_nLinkingGroup, text1.c_str(), text2.c_str()));
    m_strLinkText1 = text1;
    m_strLinkText2 = text2;
    // Mode, group and texts are stored by now, so the windows can read them from the list while
    // they handle the call and choose their cursor.
    Each([&](CBaseFrame& f) {
        f.OnStartLinking(text1, text2);
        f.UpdateLinkCursor();
    });
}

void CFrameList::StopLinking()
{
    // Cleared before the walk so that UpdateLinkCursor sees linking as ended. The group and the
    // two texts keep their last values.
    m_bLinkingMode = false;
    m_Host.NotifyClients(GcStopLinking, {});
    Each([](CBaseFrame& f) {
        f.ClearLinkPending();
        f.UpdateLinkCursor();
    });
}

int CFrameList::SenderKind(void* fromSatellite, CBaseFrame* fromWindow)
{
    // A satellite origin takes precedence over a window. An unknown connection gives 0 without
    // looking at the window.
    if (fromSatellite) {
        for (const auto& s : m_Host.Satellites())
            if (s.Connection == fromSatellite)
                return s.Kind;
        return 0;
    }
    return fromWindow ? fromWindow->GetWindowKind() : 0;
}

void CFrameList::BroadcastLinkedSymbol(const std::string& symbol, const std::string& text2, int group,
                                       void* fromSatellite, CBaseFrame* fromWindow, int value1, double value2,
                                       int value3)
{
    // Groups start at 1; with 0 or less only the follow-all window below can hear the symbol.
    if (group > 0) {
        m_Host.PostLinkGroupEvent(group, symbol, text2);
        const int senderKind = SenderKind(fromSatellite, fromWindow);
        const bool disable = m_Host.DisableSimLinking();
        // There is a blank after the first comma but none after the second: ABC, T and group 3
        // give "ABC, T,3".
        const std::string text = Format("%s, %s,%d", symbol.c_str(), text2.c_str(), group);
        // The origin is skipped by its connection here and by `except` in the walk below, so the
        // symbol does not return to its sender. Who else hears it depends on the kinds of both
        // sides and the host's switch.
        for (const auto& s : m_Host.Satellites())
            if (s.Connection != fromSatellite && SatelliteHearsLinkedSymbol(senderKind, s.Kind, disable))
                m_Host.SendToClient(s.Connection, GcLinkedSymbol, text);
        Each([&](CBaseFrame& f) {
            if (WindowHearsLinkedSymbol(senderKind, f.GetWindowKind(), disable))
                f.SetLinkedSymbol(symbol, text2, group, value1, value2, value3);
        }, fromWindow);
    }
    // The follow-all window takes the symbol whatever the group, marked by group -1, and also when
    // the walk above has already reached it. It is skipped when it is itself the sender.
    if (m_pFollowAllWnd && m_pFollowAllWnd != fromWindow)
        m_pFollowAllWnd->SetLinkedSymbol(symbol, text2, -1, value1, value2, value3);
}

void CFrameList::NotifyLinkGroup(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol)
{
    // Stays 0 when there is no origin or the connection is not among the satellites.
    long identity = 0;
    if (fromSatellite) {
        for (const auto& s : m_Host.Satellites())
            if (s.Connection == fromSatellite)
                identity = static_cast<long>(s.Identity);
    } else if (fromWindow) {
        identity = static_cast<long>(fromWindow->GetIdentity());
    }
    m_Host.NotifyClients(GcNotifyLinkGroup, Format("%ld, %s", identity, symbol.c_str()), fromSatellite);
    Each([&](CBaseFrame& f) { f.OnLinkedSymbol(fromSatellite, fromWindow, symbol); }, fromWindow);
}

void CFrameList::ClearFollowAll(CBaseFrame* window)
{
    CBaseFrame* main = m_Host.MainFrame();
    // EachThenMain has no window to leave out, so the main window is compared by hand.
    if (main && main != window)
        main->ClearFollowFlag();
    Each([](CBaseFrame& f) { f.ClearFollowFlag(); }, window);
}

namespace {
std::string TrimSpace(const std::string& s)
{
    const char* ws = " \t\r\n\f\v";
    const auto b = s.find_first_not_of(ws);
    // Text made of blanks alone must end here, since substr would throw on a start of npos.
    if (b == std::string::npos)
        return {};
    // For " AB " the first kept character is at 1 and the last at 2, so 2 - 1 + 1 = 2 characters
    // are taken.
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}
} // namespace

void CFrameList::PostSymbolEvent(int value, const std::string& text1, const std::string& text2)
{
    m_Host.PostSymbolEvent(value, TrimSpace(text1), TrimSpace(text2));
}

CFrameList::LinkedTarget CFrameList::FindNextLinkedOrderWindow(int group, void* fromSatellite, CBaseFrame* fromWindow)
{
    // Satellites are entered first and windows after them in a single list, so one index covers
    // both. With 2 satellites, index 3 is windows[1].
    const auto sats = m_Host.Satellites();
    const std::vector<CBaseFrame*> windows = m_Host.OpenFrames();
    std::vector<LinkEntry> entries;
    int from = -1;
    for (std::size_t i = 0; i < sats.size(); ++i) {
        if (fromSatellite && sats[i].Connection == fromSatellite)
            from = static_cast<int>(entries.size());
        entries.push_back({sats[i].Kind, sats[i].LinkGroup});
    }
    for (CBaseFrame* w : windows) {
        // The window counts as the start only without a satellite origin. If neither is found,
        // `from` stays -1.
        if (!fromSatellite && fromWindow && w == fromWindow)
            from = static_cast<int>(entries.size());
        // A null slot is entered as an empty LinkEntry to keep the later indices in step with
        // `windows`.
        entries.push_back(w ? LinkEntry{w->GetWindowKind(), w->GetLinkGroup()} : LinkEntry{});
    }
    const int next = FindNextLinkedOrder(entries, group, from);
    if (next < 0)
        return {};
    if (next < static_cast<int>(sats.size()))
        return {sats[next].Connection, nullptr};
    return {nullptr, windows[next - sats.size()]};
}

void CFrameList::ActivateNextInGroup(int group, CBaseFrame* fromWindow)
{
    const auto sats = m_Host.Satellites();
    const std::vector<CBaseFrame*> windows = m_Host.OpenFrames();
    std::vector<LinkEntry> entries;
    for (const auto& s : sats)
        entries.push_back({s.Kind, s.LinkGroup});
    // Only a window can be the start here, though a satellite may well be the one found; the list
    // is laid out as in FindNextLinkedOrderWindow.
    int from = -1;
    for (CBaseFrame* w : windows) {
        if (fromWindow && w == fromWindow)
            from = static_cast<int>(entries.size());
        entries.push_back(w ? LinkEntry{w->GetWindowKind(), w->GetLinkGroup()} : LinkEntry{});
    }
    const int next = FindNextInGroup(entries, group, from);
    if (next < 0)
        return;
    if (next < static_cast<int>(sats.size()))
        m_Host.SendToClient(sats[next].Connection, GcNextLinked, {});
    else
        Activate(windows[next - sats.size()]);
}

void CFrameList::FlashNextLinkedWindow(int group, void* fromSatellite, CBaseFrame* fromWindow)
{
    const LinkedTarget t = FindNextLinkedOrderWindow(group, fromSatellite, fromWindow);
    // At most one of the two members is set; when no member was found both are null and nothing
    // happens.
    if (t.Satellite)
        m_Host.SendToClient(t.Satellite, GcNextLinked, {});
    else if (t.Window)
        t.Window->ActivateAndFlash();
}

// ---- modal runs ----

void CFrameList::EnableAllWindows(bool enable)
{
    // While the login progress holds the windows disabled, a modal run or question that ends leaves
    // them so: the progress enables them when the login ends.
    if (enable && m_Host.WindowsHeldDisabled())
        return;
    // Only windows that exist are switched. Disabling a window also disables the dialogs it owns
    // that exist already; the modal runs below enable their own dialog again.
    Each([enable](CBaseFrame& f) { f.setEnabled(enable); });
    if (CBaseFrame* main = m_Host.MainFrame())
        main->setEnabled(enable);
}

namespace {
// QDialog reports a rejection, such as Escape, as 0. Callers compare with IDCANCEL, so that one
// value is mapped and every other code passes unchanged, including the one CloseAllDialogs sets.
int RunDialog(QDialog* dialog)
{
    const int result = dialog->exec();
    return result == QDialog::Rejected ? IDCANCEL : result;
}
} // namespace

int CFrameList::DoModal(QDialog* dialog, int, bool disable)
{
    if (!dialog)
        return IDCANCEL;
    // Without `disable` the other windows stay usable and the dialog is not recorded, so
    // CloseAllDialogs does not end it.
    if (disable) {
        EnableAllWindows(false);
        // A dialog owned by a window (the main window above all) was disabled with it and could not
        // be answered: a window may be enabled on its own while its owner is disabled.
        dialog->setEnabled(true);
        m_pModalDialog = dialog;
    }
    const int result = RunDialog(dialog);
    if (disable) {
        m_pModalDialog = nullptr;
        EnableAllWindows(true);
    }
    return result;
}

int CFrameList::DoModalAll(QDialog* sheet)
{
    if (!sheet)
        return IDCANCEL;
    EnableAllWindows(false);
    sheet->setEnabled(true); // as in DoModal: an owned sheet must stay usable
    // Kept apart from m_pModalDialog, so a sheet and a dialog that run at the same time can both
    // be ended by CloseAllDialogs.
    m_pModalSheet = sheet;
    const int result = RunDialog(sheet);
    m_pModalSheet = nullptr;
    EnableAllWindows(true);
    return result;
}

void CFrameList::BringAllToTop(QWidget* window)
{
    auto raise = [](QWidget* w) {
        // A null or hidden widget is passed over, which lets the calls below hand in a missing
        // main window or a null `window`.
        if (!w || !w->isVisible())
            return;
        const bool had = w->testAttribute(Qt::WA_ShowWithoutActivating);
        w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        w->raise();
        w->setAttribute(Qt::WA_ShowWithoutActivating, had);
    };
    CBaseFrame* main = m_Host.MainFrame();
    if (main != window)
        raise(main);
    // The cast gives null for a widget that is no CBaseFrame, such as a dialog; then no window is
    // left out of the walk.
    Each([&](CBaseFrame& f) { raise(&f); }, dynamic_cast<CBaseFrame*>(window));
    // Raised after all others, which puts it on top of them.
    raise(window);
}

} // namespace tvl::frames
