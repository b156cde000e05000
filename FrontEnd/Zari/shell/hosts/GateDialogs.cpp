// The order gate's dialogs over the running program: the refusal report, the open sell question
// and the position-rule question and refusal, each modal with every window disabled.
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/dialogs/RuleDlgs.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/ReportPopups.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/orders/OrderMsg.h"
#include "platform/ui/MessageBox.h"

#include <QWidget>

namespace tvl::shell::hosts {

namespace {
constexpr int kWarningReportIcon = 160;

// Who a confirmation belongs to: the sending window while it is open (or the main window), the
// main window for a satellite's order (which hears general code 15 afterwards) or for a window that
// has closed since it sent; nobody for an order of neither (nothing is shown then).
tvl::dialogs::ConfirmTarget TargetOf(CGlobal& global, const void* context, const void* window, bool& show)
{
    tvl::dialogs::ConfirmTarget target;
    target.MainWindow = global.m_pMainWnd;
    auto* frame = static_cast<CBaseFrame*>(const_cast<void*>(window));
    target.FromSatellite = context != nullptr && window == nullptr;
    if (window && (window == global.m_pMainWnd || global.IsOpenFrame(frame)))
        target.Window = frame;
    else if (window)
        target.Window = global.m_pMainWnd;
    if (target.FromSatellite) {
        auto* satellite = static_cast<CDataSocket*>(const_cast<void*>(context));
        target.NotifySatellite = [&global, satellite] { global.NotifyClients(15, satellite); };
    }
    show = window != nullptr || target.FromSatellite;
    return target;
}

RejectWarningSettings RejectWarning(const CGlobalSettings* s)
{
    RejectWarningSettings w;
    if (s) {
        w.Beep = s->RejectBeep;
        w.Sound = s->RejectSound;
        w.WavFile = s->RejectWavFile;
    }
    return w;
}
} // namespace

void CGlobalGateHost::ShowOrderAlert(const void* context, const void* window, const std::string& text,
                                     const std::string& caption, const std::string& orderLine)
{
    m_Global.WriteLog("Order refused: " + text + " [" + orderLine + "]");
    bool show = false;
    const tvl::dialogs::ConfirmTarget target = TargetOf(m_Global, context, window, show);
    if (!show)
        return;
    QWidget* owner = target.Owner();
    if (target.FromSatellite)
        m_Global.RaiseMainWindow();
    // The reason above, the order line in bold below, the refusal's short name as the title.
    tvl::frames::ExeReport report;
    report.Detail = text;
    report.Report = orderLine;
    report.Caption = caption.empty() ? m_Global.m_strAppTitle : caption;
    report.IconId = kWarningReportIcon;
    tvl::frames::CReportPopups(m_Global.Frames(), nullptr).ShowReportModal(owner, report);
}

bool CGlobalGateHost::AskOpenSell(const void* context, const void* window, const COrderMsg& order)
{
    bool show = false;
    const tvl::dialogs::ConfirmTarget target = TargetOf(m_Global, context, window, show);
    if (!show)
        return false;
    return tvl::dialogs::ConfirmOpenSell(&m_Global.Frames(), target, order, true);
}

int CGlobalGateHost::ShowPositionRule(const void* context, const void* window, const std::string& message,
                                      const std::string& orderLine, const std::string& ruleText, bool strict)
{
    m_Global.WriteLog("Position rule: " + ruleText + " [" + orderLine + "]");
    bool show = false;
    const tvl::dialogs::ConfirmTarget target = TargetOf(m_Global, context, window, show);
    const CGlobalSettings* settings = m_Global.GlobalSettings();
    auto run = [&](tvl::dialogs::CPosRulesDlg& dlg) {
        dlg.m_strMessage = message;
        dlg.m_strOrderLine = orderLine;
        dlg.m_strCaption = ruleText;
        return tvl::dialogs::RunForTarget(target, [&] { return m_Global.Frames().DoModal(&dlg, 0, true); });
    };
    if (strict) {
        // The refusal sounds as configured; its box only with RejectBox.
        PlayRejectWarning(RejectWarning(settings));
        if (!show || !(settings ? settings->RejectBox : true))
            return 0;
        tvl::dialogs::CPosRulesStrictDlg dlg(target.Owner());
        run(dlg);
        return 0;
    }
    if (!show)
        return 0;
    tvl::dialogs::CPosRulesConfirmDlg dlg(target.Owner());
    return run(dlg) == IDOK ? 1 : 0;
}

} // namespace tvl::shell::hosts
