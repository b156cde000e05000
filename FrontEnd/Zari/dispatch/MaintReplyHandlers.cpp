// The server's answers to maintenance requests: a changed interest-rate table is asked for again
// (a failure told), and a refused record change of the EP maintenance is told with its action.
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/account/InterestRate.h"
#include "msg/ep/EpMsgs.h"
#include "platform/core/ResFormat.h"

namespace tvl::dispatch {

namespace {
constexpr int kIdsRequestFailed = 3376;
constexpr int kIdsRatesCaption = 2923;
constexpr int kIdsRecordWas = 3390;
constexpr int kIdsUnknownAction = 2886;

int ActionTextId(char action) {
    switch (action) {
    case 'A': return 3386;
    case 'C': return 3387;
    case 'D': return 3388;
    case 'X': return 3389;
    default: return kIdsUnknownAction;
    }
}
} // namespace

void CMsgHandler::OnInterestRateMaintRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reply = dynamic_cast<CInterestRateMaintRplyMsg*>(&msg);
    if (reply == nullptr)
        return DefaultBranch(msg, connection);
    // The table may have changed either way: the rates in use follow the server's.
    RequestInterestRates();
    if (reply->Result < 0)
        m_Host.MessageBox(m_Host.LoadResString(kIdsRequestFailed), m_Host.LoadResString(kIdsRatesCaption),
                          BoxIcon::Warning);
}

void CMsgHandler::OnEpMaintRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reply = dynamic_cast<CEpMaintRplyMsg*>(&msg);
    if (reply == nullptr)
        return DefaultBranch(msg, connection);
    if (reply->EpResult == 0)
        return;
    const std::string action = m_Host.LoadResString(ActionTextId(reply->EpAction));
    m_Host.MessageBox(tvl::FormatResText(m_Host.LoadResString(kIdsRecordWas), {action}), m_Host.AppTitle(),
                      BoxIcon::Warning);
}

} // namespace tvl::dispatch
