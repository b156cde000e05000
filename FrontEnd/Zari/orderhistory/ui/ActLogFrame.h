// CActLogFrame: the activity log (the trader's whole log of today, paged in from the server, then
// every pushed log, order, trade and basket line) or the notification log (only the pushed events
// that call for attention); from either a line opens its order's history.
#pragma once
#include "FrontEnd/Zari/core/PageGuard.h"
#include "FrontEnd/Zari/orderhistory/ActLogRules.h"
#include "FrontEnd/Zari/orderhistory/ui/LogListFrame.h"

namespace tvl::orderhistory {

class CActLogFrame : public CLogListFrame {
    Q_OBJECT
public:
    static constexpr unsigned kFrameMenu = 244;

    CActLogFrame(IOrderHistoryShell& shell, bool notification);

    bool IsNotificationLog() const { return m_bNotification; }
    void SetCaption(const std::string& name) override;
    void StartUp() override;
    void OnLoggedIn() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void SaveSettings(int arg) override;

    bool RunCommand(unsigned id) override;
    bool IsCommandAllowed(unsigned id) const override;

    // Clears the list and asks for the first page (the activity log only).
    void ReloadLog();
    // The selected line's order or basket history, when exactly one line is selected and it has one.
    void OpenOrderHistoryForSelection();
    // A page run is under way.
    bool Loading() const { return m_Guard.Running(); }
    int PagesAsked() const { return m_Guard.Pages(); }

protected:
    void Register(bool registering) override;
    bool OnLineActivated() override;
    void AddListCommands(QMenu& menu) override;

private:
    void RequestLogPage(int logRecordId);

    bool m_bNotification;
    tvl::core::CPageGuard m_Guard;
};

} // namespace tvl::orderhistory
