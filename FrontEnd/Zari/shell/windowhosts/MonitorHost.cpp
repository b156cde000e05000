// The monitor's shell and data over the global object.
#include "FrontEnd/Zari/shell/windowhosts/MonitorHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/monitor/ui/MonitorTextSource.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "FrontEnd/Zari/shell/frames/BaseFrame.h"
#include "FrontEnd/Zari/shell/frames/FrameList.h"
#include "FrontEnd/Zari/shell/windowhosts/ShellSubscriptions.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"

#include <QApplication>

#include <cstdlib>

namespace tvl::windowhosts {

void CShellMonitorShell::RegisterKeys(std::uint32_t window, const std::vector<int>& types,
                                      const std::vector<std::string>& keys, bool reg)
{
    CBaseFrame* frame = CBaseFrame::FromIdentity(window);
    if (!frame)
        return;
    for (const std::string& key : keys)
        for (int type : types)
            RegisterKey(m_Global, *frame, key, type, reg);
}

void CShellMonitorShell::RequestTradeList(std::uint32_t window, const std::string& date, int recordId, char cls,
                                          int count)
{
    CTradeListRqstMsg rqst;
    rqst.SourceThreadId = static_cast<int>(window);
    rqst.Instrument = cls;
    rqst.Date = date;
    rqst.PriorTradingDate = !date.empty();
    rqst.RqstType = '>';
    rqst.RecordId = recordId;
    rqst.RecordCnt = count;
    m_Global.SendToServer(rqst);
}

void CShellMonitorShell::RequestOrderList(std::uint32_t window, const std::string& date, int recordId, char cls,
                                          int count)
{
    COrderListRqstMsg rqst;
    rqst.SourceThreadId = static_cast<int>(window);
    rqst.Instrument = cls;
    rqst.Date = date;
    rqst.RqstType = '>';
    rqst.RecordId = recordId;
    rqst.RecordCnt = count;
    m_Global.SendToServer(rqst);
}

std::time_t CShellMonitorShell::ServerNow() const
{
    return static_cast<std::time_t>(tvl::CurrentClock().WallTime() + m_Global.GetServerClockOffset());
}

void CShellMonitorShell::Beep() { QApplication::beep(); }

void CShellMonitorShell::PlaySound(const std::string& file)
{
    // The sound player of the trade notices is not part of this build: the notice beeps instead.
    m_Global.WriteLog("Trade sound " + file + " not played (no sound player)");
    QApplication::beep();
}

void CShellMonitorShell::ShowTradePopup(const std::string& text, char)
{
    m_Global.ShowReportPopup(m_Global.m_pMainWnd, text, 0);
}

void CShellMonitorShell::NotifyLinkGroup(std::uint32_t window, const std::string& symbol)
{
    if (CBaseFrame* frame = CBaseFrame::FromIdentity(window))
        m_Global.Frames().NotifyLinkGroup(nullptr, frame, symbol);
}

tvl::monitor::CCacheMonitorData* CShellMonitorData::Cached() const
{
    CBaseCache* cache = m_Global.ClientCache();
    if (cache != m_pSeen) {
        m_pSeen = cache;
        m_pData = cache ? std::make_unique<tvl::monitor::CCacheMonitorData>(*cache) : nullptr;
    }
    return m_pData.get();
}

const CAcctItem* CShellMonitorData::FindAccount(const std::string& acct) const
{
    auto* d = Cached();
    return d ? d->FindAccount(acct) : nullptr;
}

void CShellMonitorData::ForEachAccount(const std::function<void(const CAcctItem&)>& fn) const
{
    if (auto* d = Cached())
        d->ForEachAccount(fn);
}

bool CShellMonitorData::OrderListComplete(char cls) const
{
    auto* d = Cached();
    return d ? d->OrderListComplete(cls) : false;
}

bool CShellMonitorData::TradeListComplete(char cls) const
{
    auto* d = Cached();
    return d ? d->TradeListComplete(cls) : false;
}

void CShellMonitorData::ForEachOrder(char cls, const std::function<void(COrderUpdateItem&)>& fn)
{
    if (auto* d = Cached())
        d->ForEachOrder(cls, fn);
}

void CShellMonitorData::ForEachTrade(char cls, const std::function<void(CTradeUpdateItem&)>& fn)
{
    if (auto* d = Cached())
        d->ForEachTrade(cls, fn);
}

std::vector<std::string> CShellMonitorData::DestinationNames() const
{
    auto* d = Cached();
    return d ? d->DestinationNames() : std::vector<std::string>{};
}

namespace {

// A monitor that owns the shell and data objects it was built with.
class CLiveMonitorFrame final : public tvl::monitor::CSingleMonitorFrame {
public:
    struct Parts {
        CShellMonitorShell Shell;
        CShellMonitorData Data;
        tvl::monitor::CMonitorTextSource Texts;
        explicit Parts(CGlobal& g) : Shell(g), Data(g) {}
    };
    CLiveMonitorFrame(std::unique_ptr<Parts> parts, tvl::monitor::MonitorFrameArgs args)
        : CSingleMonitorFrame(WithParts(std::move(args), *parts)), m_pParts(std::move(parts))
    {
    }
    ~CLiveMonitorFrame() override = default;

private:
    static tvl::monitor::MonitorFrameArgs WithParts(tvl::monitor::MonitorFrameArgs args, Parts& parts)
    {
        args.shell = &parts.Shell;
        args.data = &parts.Data;
        args.texts = &parts.Texts;
        return args;
    }
    std::unique_ptr<Parts> m_pParts;
};

int SectionNumberOf(const tvl::windows::CWindowArgs& args)
{
    const auto dash = args.SectionName.rfind('-');
    if (dash != std::string::npos && dash + 1 < args.SectionName.size())
        return std::atoi(args.SectionName.c_str() + dash + 1);
    return args.SectionNumber;
}

} // namespace

CBaseFrame* CreateLiveMonitor(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    tvl::monitor::MonitorFrameArgs a;
    a.instance = SectionNumberOf(args);
    a.settingsFile = global.Windows().Layouts().m_strSettingsFile;
    a.otherMonitorOpen = global.CountOpenWindows(tvl::monitor::CSingleMonitorFrame::kWindowKind) > 0;
    if (args.Symbol != "-")
        a.startSymbol = args.Symbol;
    a.startClass = args.Code;
    // The prior trading date the order server gave at the login.
    a.priorDate = GetPrivateProfileString("SpecialValues", "PriorDate", "", ".\\$TvlValues.ini");
    auto* frame = new CLiveMonitorFrame(std::make_unique<CLiveMonitorFrame::Parts>(global), std::move(a));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
