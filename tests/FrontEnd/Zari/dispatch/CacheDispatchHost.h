// The scripted dispatch host with a real client cache behind it (on the cache's scripted shell),
// for the handler families that keep the cache in step.
#pragma once
#include <algorithm>
#include <map>
#include <string>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/Position.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/FrontEnd/Zari/dispatch/FakeDispatchHost.h"
#include "tests/support/TempWorkDir.h"

namespace dispatchtest {

class CacheHost : public FakeHost {
public:
    // The cache keeps its files in the working folder: a folder of the test's own.
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost cacheHost;
    CBaseCache cache{cacheHost};
    std::map<std::string, std::string> settings;
    char stationType = 'T';
    CBaseCache* Cache() override { return &cache; }
    std::string Setting(const std::string& s, const std::string& k, const std::string& def) const override {
        auto it = settings.find(s + "/" + k);
        return it == settings.end() ? def : it->second;
    }
    void Beep() override { Call("Beep"); }
    void PlaySound(const std::string& f) override { Call("Sound(" + f + ")"); }
    char StationType() const override { return stationType; }
    void QueueAutomationEvent(int kind, CBaseMsg& m) override { Call(Format("Event(%d,%d)", kind, m.MsgType)); }
    void BroadcastListComplete(bool orders, char cls) override {
        Call(Format("ListComplete(%s,%c)", orders ? "orders" : "trades", cls));
    }
    void SendLocalOrderUpdate(const COrderUpdateItem& item, char action) override {
        Call(Format("Local(%c,%s,%d)", action, item.TempId.c_str(), item.Qty));
    }
    void RequestAccountGroups() override { Call("RequestAccountGroups"); }
    void AccountsLoaded() override { Call("AccountsLoaded"); }
    // Every account registration, in order (true: asked for, false: given up).
    std::vector<bool> accountRegistrations;
    void RegisterAccountEvents(bool registering) override { accountRegistrations.push_back(registering); }
    // Satellites that have left: their connections are nobody's any more.
    std::vector<const void*> gone;
    Link LinkOf(const void* c) const override {
        return std::find(gone.begin(), gone.end(), c) != gone.end() ? Link::None : FakeHost::LinkOf(c);
    }
    int sessionState = 1;
    int SessionState() const override { return sessionState; }
    void BroadcastAcctReply() override { Call("BroadcastAcctReply"); }
    void BroadcastCacheRebuilt() override { Call("BroadcastCacheRebuilt"); }
    // The automation objects that listen: position events on, position objects, account objects.
    bool positionEvents = false, acctObjects = false;
    int positionObjects = 0;
    bool PositionEventsEnabled() const override { return positionEvents; }
    int PositionObjectCount() const override { return positionObjects; }
    void QueuePositionEvent(const CPositionMsg& m, bool fromList, bool last) override {
        Call(Format("PositionEvent(%d,%s%s)", m.RecordId, fromList ? "list" : "-", last ? ",last" : ""));
    }
    bool HasAcctObjects() const override { return acctObjects; }
    void QueueAcctUpdateEvent(const CAcctMaintRqstMsg&) override { Call("AcctEvent"); }
    bool blinking = false;
    bool MainBlinking() const override { return blinking; }
    void SetMainBlinking(bool on) override {
        blinking = on;
        Call(on ? "Blink(1)" : "Blink(0)");
    }
    void ShowInfoReport(const std::string& t, const std::string& title) override { Call("InfoReport(" + t + "," + title + ")"); }
    void ShowReportModal(const std::string& t, const std::string& title, BoxIcon) override {
        Call("Modal(" + t + "," + title + ")");
    }
};

} // namespace dispatchtest
