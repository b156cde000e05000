// The locate monitor's and the offer dialog's shell: the cache's class 'B' orders and accounts,
// the locate destinations, the order connection, and the texts of an order record.
#include "FrontEnd/Zari/shell/windowhosts/LocateHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/marketinfo/locate/LocateFrame.h"
#include "FrontEnd/Zari/marketinfo/locate/LocateOfferDlg.h"
#include "FrontEnd/Zari/marketinfo/locate/LocateShell.h"
#include "FrontEnd/Zari/monitor/RecordMessages.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowFactories.h"
#include "gui/format/DateFormat.h"
#include "gui/format/NumberFormat.h"
#include "msg/account/AcctItem.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "FrontEnd/Zari/comms/DataSocket.h"

#include <QDialog>

#include <algorithm>
#include <cstdio>

namespace tvl::windowhosts {

namespace {

// Gives the locate monitor and the offer dialog their data and actions by reading the client
// cache's class 'B' orders, accounts and destinations and by sending over the order connection. A
// shell holds only a reference to the global object and no data of its own, so each window can
// have a separate one. RegisterLocateHost ties CreateLiveLocate to the monitor's window kind, and
// the frame built there owns its shell; ShowLocateOffer makes another shell and hands it to the
// dialog. Both send paths have the socket fill in the source fields first and then copy them to
// the origin fields.
class CShellLocateShell final : public tvl::marketinfo::ILocateShell {
public:
    explicit CShellLocateShell(CGlobal& global) : m_Global(global) {}

    void Register(CBaseFrame& window, bool on) override
    {
        // The account list is taken from the cache at the time of the call, for switching on and
        // for switching off alike. Accounts that arrive later are not covered until the window
        // registers again.
        std::vector<std::string> accounts;
        if (const CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, acct] : cache->m_mapAccounts)
                if (!name.empty())
                    accounts.push_back(name);
        RegisterKeys(m_Global, window, accounts, {113}, on);
    }
    bool OrdersLoaded() const override { return m_Global.ClientCache() != nullptr && m_Global.IsLoggedIn(); }
    std::vector<std::pair<std::string, const tvl::marketinfo::LocateRecord*>> Records() const override
    {
        std::vector<std::pair<std::string, const tvl::marketinfo::LocateRecord*>> out;
        CBaseCache* cache = m_Global.ClientCache();
        if (cache == nullptr)
            return out;
        if (tvl::cache::OrderMap* map = cache->GetOrderMap('B'))
            for (const auto& [key, item] : *map)
                if (item && !AccountName(item->Acct).empty())
                    out.emplace_back(AccountName(item->Acct), item.get());
        return out;
    }
    const tvl::marketinfo::LocateRecord* RecordOf(void* cacheItem) const override
    {
        // The cast from void* is unchecked: the caller must pass a pointer that was a
        // COrderUpdateItem when it was turned into void*, or the record read from it is garbage.
        return static_cast<const COrderUpdateItem*>(cacheItem);
    }
    std::string AccountName(const std::string& acct) const override
    {
        const CBaseCache* cache = m_Global.ClientCache();
        // The name is the account id itself; the look-up only decides whether it is known.
        // Records() relies on the empty result to drop an order.
        return cache && cache->m_mapAccounts.Find(acct) ? acct : std::string();
    }
    bool AccountLocates(const std::string& acct) const override
    {
        const CBaseCache* cache = m_Global.ClientCache();
        const auto* a = cache ? cache->m_mapAccounts.Find(acct) : nullptr;
        // Bit 30 of the account's flags marks it as able to locate; LocateAccounts tests the same
        // bit, so change the two together. An unknown account gives false.
        return a && *a && ((*a)->Flags & (1 << 30)) != 0;
    }
    std::vector<std::string> LocateAccounts() const override
    {
        std::vector<std::string> out;
        if (const CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, acct] : cache->m_mapAccounts)
                if (acct && (acct->Flags & (1 << 30)) != 0)
                    out.push_back(name);
        return out;
    }
    std::vector<std::string> Destinations() const override
    {
        std::vector<std::string> out;
        if (const CBaseCache* cache = m_Global.ClientCache())
            for (const auto& d : cache->m_lstPropDests)
                if (d && d->Instrument == 'B' && d->Dest != "*" && d->Type != 'A')
                    out.push_back(d->Dest);
        return out;
    }
    bool Connected() const override { return m_Global.GetOrderSocket() != nullptr && m_Global.IsLoggedIn(); }
    bool ManagerMode() const override { return m_Global.IsManagerMode(); }
    // Bit 3 of the first feature word: a value of 0x08 allows it, 0x07 does not.
    bool MaySendMaintenance() const override { return (m_Global.m_StationCfg.Features[0] & (1u << 3)) != 0; }
    int QtyIncrement() const override { return 100; }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    void SendOrder(COrderMsg& msg) override
    {
        CDataSocket* socket = m_Global.GetOrderSocket();
        if (socket == nullptr)
            return;
        // Must come before the origin lines below, which copy the host name and address that this
        // call writes into the message.
        socket->SetSourceInfo(msg);
        msg.OriginPid = m_Global.m_strTraderId;
        msg.OriginHostName = msg.SourceHostName;
        msg.OriginIp = msg.SourceIp;
        m_Global.SendToServer(msg);
    }
    bool SendCancel(CBaseFrame& window, int recordId) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        CDataSocket* socket = m_Global.GetOrderSocket();
        tvl::cache::OrderMap* map = cache ? cache->GetOrderMap('B') : nullptr;
        // False means that nothing was sent: no cache, no class 'B' map, no connection or, after
        // the loop, no order with this id. True says only that the request was handed over, not
        // that the order is cancelled.
        if (map == nullptr || socket == nullptr)
            return false;
        for (const auto& [key, item] : *map) {
            if (!item || item->RecordId != recordId)
                continue;
            COrderMaintRqstMsg m;
            // Fills the request from the cached order first; the lines after it overwrite the
            // fields that make it a cancel. In the reverse order the record's own values could
            // replace them.
            tvl::monitor::OrderMaintFromRecord(m, *item);
            m.Status = 16;
            m.Action = 'C';
            m.LvsQty = 0;
            m.Open = false;
            socket->SetSourceInfo(m);
            // A cancel carries the manager login id as its origin, where SendOrder puts the trader
            // id.
            m.OriginPid = m_Global.ManagerLoginId();
            m.OriginHostName = m.SourceHostName;
            m.OriginIp = m.SourceIp;
            // Names the window that asked by its identity, so the request can be traced back to
            // it.
            m.SourceThreadId = static_cast<int>(window.GetIdentity());
            m_Global.SendToServer(m);
            return true;
        }
        return false;
    }
    std::string StatusText(const tvl::marketinfo::LocateRecord& r) const override
    {
        return m_Global.OrderStatusText(r.Status, r.OrderFlags, r.OrderFlags2);
    }
    std::uint32_t StatusColour(const tvl::marketinfo::LocateRecord& r) const override
    {
        // The colour rule wants a full cache item and the caller has only the data part, so that
        // part is copied into a temporary one. Members outside OrderUpdateData keep their defaults
        // and cannot affect the colour in a meaningful way.
        COrderUpdateItem item;
        static_cast<tvl::msg::orders::OrderUpdateData&>(item) = r;
        return m_Global.OrderStatusColour(&item, 100);
    }
    std::string TimeText(const std::string& dateTime) const override { return ToTimeDisplayGui(dateTime); }
    std::string DateText(const std::string& dateTime) const override { return ToDateDisplayGui(dateTime); }
    std::string FormatPrice(double price) const override
    {
        // At least 2 and at most 6 decimals, no grouping.
        char b[64];
        std::snprintf(b, sizeof b, "%.6f", price);
        std::string s = b;
        // Drops trailing zeros until two decimals are left: "1.250000" becomes "1.25", "1.234500"
        // becomes "1.2345", and "1.500000" stops at "1.50" because the point is then third from
        // the end.
        while (s.size() > 3 && s.back() == '0' && s[s.size() - 3] != '.')
            s.pop_back();
        return s;
    }
    std::string FormatQty(long long qty) const override
    {
        // The formatter takes an int, so larger values are limited first: 3,000,000,000 is shown
        // as 2,147,483,647 instead of wrapping round to a negative number.
        return ::FormatQty(static_cast<int>(std::clamp<long long>(qty, -0x7FFFFFFF, 0x7FFFFFFF)), true, false);
    }
    void OpenOrderHistory(int recordId) override { m_Global.Windows().Opener().OpenOrderHistory(recordId, 0, 'B'); }
    void NotifyLinkGroup(CBaseFrame& window) override { m_Global.Frames().NotifyLinkGroup(nullptr, &window, ""); }
    int RunModal(QDialog& dialog) override { return m_Global.Frames().DoModalAll(&dialog); }
    const CHotKeyTable* HotKeys() const override { return tvl::shell::hosts::EnabledHotKeys(m_Global); }
    void RunGlobalHotkeyAction(CBaseFrame& window, const CHotKeyRow& row) override
    {
        tvl::shell::hosts::RunGlobalHotkeyAction(m_Global, row, &window);
    }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    bool ReadFont(const std::string& section, const char* prefix, tvl::settings::LogFont& font) const override
    {
        CGlobalSettings* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings());
        // Gives false when there is no settings store, and font is then left as the caller set it.
        // The section is read from the layouts' current settings file, the same one WriteFont
        // writes to.
        return g && g->GetProfileFont(section.c_str(), SettingsFile().c_str(), font, 96, prefix);
    }
    void WriteFont(const std::string& section, const char* prefix, const tvl::settings::LogFont& font) override
    {
        if (CGlobalSettings* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings()))
            g->WriteProfileFont(section.c_str(), SettingsFile().c_str(), font, 96, prefix);
    }
    void MainCommand(unsigned id) override { m_Global.Windows().PostMainCommand(static_cast<int>(id)); }

private:
    CGlobal& m_Global;
};

class CLiveLocateFrame final : public tvl::marketinfo::CLocateFrame {
public:
    // The base class is initialised before the member, so *shell is read while the parameter still
    // owns the object. The move changes only the owner, not the address, and the reference given
    // to CLocateFrame stays valid.
    explicit CLiveLocateFrame(std::unique_ptr<CShellLocateShell> shell) : CLocateFrame(*shell), m_pShell(std::move(shell)) {}

private:
    std::unique_ptr<CShellLocateShell> m_pShell;
};

CBaseFrame* CreateLiveLocate(const tvl::windows::CWindowArgs&)
{
    // The factory signature carries no global object, so it is fetched here; without one no window
    // is made and the caller gets null.
    CGlobal* global = GetGlobal();
    if (!global)
        return nullptr;
    auto* frame = new CLiveLocateFrame(std::make_unique<CShellLocateShell>(*global));
    // Closing the window deletes it, and its shell with it, so no caller may keep the pointer
    // beyond the close.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace

void RegisterLocateHost()
{
    // Has to run before the first window of this kind is asked for, since the factory is found
    // through this registration.
    tvl::windows::RegisterWindowFactory(tvl::marketinfo::CLocateFrame::kWindowKind, &CreateLiveLocate);
}

void ShowLocateOffer(CGlobal& global, const COrderUpdateMsg& update)
{
    QWidget* monitor = nullptr;
    // Takes the first locate monitor in the frame list. With none open, monitor stays null and the
    // offer is still shown.
    for (CBaseFrame* f : global.m_FrameList)
        if (f->GetWindowKind() == tvl::marketinfo::CLocateFrame::kWindowKind) {
            monitor = f;
            break;
        }
    // The dialog gets a shell of its own instead of the monitor's, so it does not depend on the
    // monitor staying open for its data.
    tvl::marketinfo::CLocateOfferDlg::Show(update, monitor, std::make_unique<CShellLocateShell>(global));
}

} // namespace tvl::windowhosts
