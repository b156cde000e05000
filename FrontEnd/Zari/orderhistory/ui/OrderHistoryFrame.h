// COrderHistoryFrame: the window of one order's or basket's server log, the day's lines loaded
// once at start-up and the pushed ones added as they come.
#pragma once
#include "FrontEnd/Zari/orderhistory/HistoryMessages.h"
#include "FrontEnd/Zari/orderhistory/ui/LogListFrame.h"

namespace tvl::orderhistory {

class COrderHistoryFrame : public CLogListFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 109;
    // The frame's menu resource: its submenus are the menu bar's and the header menu's.
    static constexpr unsigned kFrameMenu = 245;

    COrderHistoryFrame(IOrderHistoryShell& shell, HistoryTarget target);

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;

    const HistoryTarget& Target() const { return m_Target; }

protected:
    void Register(bool registering) override;

private:
    void RequestLog();

    HistoryTarget m_Target;
};

} // namespace tvl::orderhistory
