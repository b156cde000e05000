// The order history window: registrations, the day's log request of its order or basket, the
// reply that fills the list once, and the pushed lines of that order or basket.
#include "FrontEnd/Zari/orderhistory/ui/OrderHistoryFrame.h"

#include "platform/ui/ResourceText.h"

namespace tvl::orderhistory {

// Keeps a window on the log of a single target. Start-up subscribes the window and then asks for
// the log, the reply hands its lines to the list in one go, and pushed messages that LineOf
// accepts for the target are added one by one. Outgoing calls go through the shell under the
// window's identity.
COrderHistoryFrame::COrderHistoryFrame(IOrderHistoryShell& shell, HistoryTarget target)
    : CLogListFrame(shell, LogListLook{}), m_Target(target)
{
}

void COrderHistoryFrame::StartUp()
{
    raise();
    activateWindow();
    SetCaption(m_Shell.Title());
    Register(true);
    // With neither an order nor a basket set, the window still registers but requests nothing.
    if (m_Target.Any())
        RequestLog();
}

void COrderHistoryFrame::Register(bool registering)
{
    m_Shell.RegisterKeys(GetIdentity(), AccountTypes(m_Target.instrument), m_Shell.AccountNames(), registering);
    // Basket updates are keyed by trader, not account: trader AB12 listens under AB12-S.
    m_Shell.RegisterKeys(GetIdentity(), {kBasketUpdateType}, {m_Shell.TraderId() + "-S"}, registering);
}

void COrderHistoryFrame::RequestLog()
{
    CLogListRqstMsg rqst = BuildLogRequest(m_Target, m_Shell.TraderId(), m_Shell.Today(), m_bOriginAllowed);
    m_Shell.SendLogRequest(GetIdentity(), rqst);
}

void COrderHistoryFrame::OnReply(CBaseMsg* msg)
{
    if (!msg)
        return;
    if (msg->MsgType == static_cast<int>(MsgTypes::LogListRplyMsg)) {
        auto* reply = dynamic_cast<CLogListRplyMsg*>(msg);
        if (!reply)
            return;
        std::vector<const CLogItem*> items;
        // These pointers lead into the reply's own LogList, so the reply must outlive the
        // ReplaceLines call.
        for (int i = 0; i < reply->LogList.GetCount(); ++i)
            items.push_back(reply->LogList.At(static_cast<std::size_t>(i)));
        ReplaceLines(items);
    } else if (msg->MsgType == static_cast<int>(MsgTypes::LogListRqstMsg)) {
        // The request type coming back instead of a reply brings a warning and leaves the lines
        // alone.
        m_Shell.Warn(::LoadResString(3743), ::LoadResString(m_Look.warnCaption));
    }
}

void COrderHistoryFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    if (std::optional<CLogItem> line = LineOf(m_Target, *msg))
        AddLine(std::move(*line), false);
}

} // namespace tvl::orderhistory
