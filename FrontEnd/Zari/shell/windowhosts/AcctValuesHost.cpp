// The account values window's services: the cache's accounts and their information records, read
// by account name at every refresh; the day-buying-power mode; position registrations.
#include "FrontEnd/Zari/shell/windowhosts/AcctValuesHost.h"

#include "FrontEnd/Zari/acctvalues/ui/AcctValuesFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/windowhosts/UtilityShell.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"
#include "gui/format/NumberFormat.h"
#include "msg/account/AcctItem.h"
#include "utility/enums/MsgTypes.h"

#include <cmath>
#include <memory>

namespace tvl::windowhosts {

namespace {

// Answers the account values window from the global object at the moment of each call: names and
// figures from the client cache, money format and fonts from the settings. The class keeps no
// figures of its own, and a missing cache or settings object leads to an empty list, no value or a
// default. The factory gives these services to a frame that both refers to them and owns them.
class CShellAcctValuesShell final : public CUtilityShell<tvl::acctvalues::IAcctValuesShell> {
public:
    explicit CShellAcctValuesShell(CGlobal& global) : CUtilityShell(global) {}
    std::vector<std::string> AccountNames() const override
    {
        std::vector<std::string> out;
        if (CBaseCache* cache = m_Global.ClientCache())
            for (const auto& [name, item] : cache->m_mapAccounts)
                if (item && !item->Acct.empty())
                    out.push_back(item->Acct);
        return out;
    }
    // Balances come from the account item, margins and results from the information record that
    // points to it; if either is missing there is no answer. The figures are copied out, so the
    // caller holds no pointer into the cache.
    std::optional<tvl::acctvalues::AcctValues> ValuesOf(const std::string& acct) const override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const auto* found = cache && !acct.empty() ? cache->m_mapItemInfo.Find(acct) : nullptr;
        const CItemInfo* r = found ? found->get() : nullptr;
        if (!r || !r->pAcct)
            return std::nullopt;
        const CAcctItem& a = *r->pAcct;
        tvl::acctvalues::AcctValues v;
        v.instrument = a.Instrument, v.flags = a.Flags;
        v.netLiq = a.NetLiq, v.maintExcess = a.MaintExcess, v.equity = a.Equity, v.exchSurplus = a.ExchSurplus;
        v.sma = a.SMA, v.cashAvailable = a.CashAvailable;
        v.realised = r->Realised, v.unrealised = r->OpenProfit, v.daily = r->DayProfit, v.total = r->TotalProfit;
        v.longValue = r->LongValue, v.shortValue = r->ShortValue, v.totalValue = r->LongValue + r->ShortValue;
        v.used = r->MarginUsed;
        // Copied as it stands, -1 included: with 3000 used and -1 left, limitsKnown is false and
        // marginReq is 3000, not 2999.
        v.left = r->MarginExcess;
        v.dayBp = r->DayBuyPower, v.nightBp = r->NightBuyPower;
        // The record holds -1 in what is left until its first full pass; what is left is never below 0.
        v.limitsKnown = r->MarginExcess >= 0;
        // The margin the account may use: what it uses and what is left of it.
        v.marginReq = r->MarginUsed + std::max(0.0, r->MarginExcess);
        return v;
    }
    bool DayBpMode() const override { return m_Global.m_bDayBuyPowerMode; }
    std::string Money(double amount) const override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        // Without settings the decimals are shown.
        return FormatCurrency(amount, false, g == nullptr || g->Decimals);
    }
    std::string Title() const override { return m_Global.m_strTraderId; }
    void Register(CBaseFrame& window, const std::vector<std::string>& accounts, bool on) override
    {
        RegisterKeys(m_Global, window, accounts, {static_cast<int>(MsgTypes::PositionMsg)}, on);
    }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::string NotApplicable() const override
    {
        const std::string t = m_Global.LoadResString(3693);
        return t.empty() ? "n/a" : t;
    }

    std::optional<ListFont> ReadListFont(const std::string& section) const override
    {
        CGlobalSettings* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings());
        tvl::settings::LogFont f;
        if (!g || !g->GetProfileFont(section.c_str(), SettingsFile().c_str(), f, 96, ""))
            return std::nullopt;
        // Pixels at 96 to the inch become points and the sign is dropped: a height of -16 gives 12
        // points.
        return ListFont{f.lfFaceName, static_cast<int>(std::lround(std::abs(f.lfHeight) * 72.0 / 96.0)), f.lfWeight >= 700,
                        f.lfItalic != 0};
    }
    void WriteListFont(const std::string& section, const ListFont& font) override
    {
        CGlobalSettings* g = const_cast<CGlobalSettings*>(m_Global.GlobalSettings());
        if (!g)
            return;
        tvl::settings::LogFont f;
        f.lfFaceName = font.face;
        // The way back, rounded to whole pixels: 10 points give 13.33 and so -13, which is read as
        // 9.75 and rounds to 10 again. The negative sign asks for the height of the characters
        // instead of the cell.
        f.lfHeight = -static_cast<int>(std::lround(font.points * 96.0 / 72.0));
        // Just two weights are written, so a font of weight 600, read as not bold, is saved as
        // 400.
        f.lfWeight = font.bold ? 700 : 400;
        f.lfItalic = font.italic ? 1 : 0;
        g->WriteProfileFont(section.c_str(), SettingsFile().c_str(), f, 96, "");
    }
};

class CLiveAcctValuesFrame final : public tvl::acctvalues::CAcctValuesFrame {
public:
    // The base class is built first and takes its reference while the parameter still owns the
    // services; moving the pointer afterwards leaves the object where it is.
    CLiveAcctValuesFrame(std::unique_ptr<CShellAcctValuesShell> shell, int number, bool other)
        : CAcctValuesFrame(*shell, number, other), m_pShell(std::move(shell))
    {
    }

private:
    // Members go before the base class does, so the destructor of CAcctValuesFrame must not use
    // the services.
    std::unique_ptr<CShellAcctValuesShell> m_pShell;
};

} // namespace

CBaseFrame* CreateLiveAcctValues(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    // Counted before the new frame is made, so it cannot count itself.
    const bool other = global.CountOpenWindows(tvl::acctvalues::CAcctValuesFrame::kWindowKind) > 0;
    auto* frame = new CLiveAcctValuesFrame(std::make_unique<CShellAcctValuesShell>(global), args.SectionNumber, other);
    // Qt deletes the frame when it closes; the caller must not delete it as well.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
