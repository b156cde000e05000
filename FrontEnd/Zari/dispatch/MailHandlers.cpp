// Mail between stations: a message to acknowledge shown at once, ordinary mail to the mail
// windows with the new-mail signal and cues; a satellite's new mail passes on to the server.
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/control/GeneralMsg.h"
#include "msg/mail/MailMsgs.h"
#include "platform/core/Format.h"
#include "platform/core/ResFormat.h"

namespace tvl::dispatch {

namespace {
constexpr int kNotificationLogKind = 143;
constexpr int kMailWindowKind = 108;
constexpr int kMailBlinkCode = 16;
constexpr int kBlinkTimer = 3;
constexpr int kBlinkMs = 500;
constexpr int kIdsNewMailFrom = 3385;
} // namespace

void CMsgHandler::OnMailMsg(CBaseMsg& msg, void* connection, bool) {
    auto* mail = dynamic_cast<CMailMsg*>(&msg);
    if (mail == nullptr)
        return DefaultBranch(msg, connection);
    if (mail->Text.empty())
        return;
    const bool fromSelf = mail->OriginPid == m_Host.TraderId();
    if (mail->Flags & 0x1) {
        // A message to be acknowledged: the trader's own is not shown back to him.
        if (fromSelf)
            return;
        m_Host.RelayToKind(*mail, kNotificationLogKind);
        m_Host.ShowReportModal(mail->Text, Format("Message From %s", mail->OriginPid.c_str()), BoxIcon::Warning);
        return;
    }
    m_Host.RelayToKind(*mail, kMailWindowKind);
    if (fromSelf)
        return;
    if (!m_Host.MainBlinking()) {
        m_Host.SetMainBlinking(true);
        CGeneralMsg blink;
        blink.Action = kMailBlinkCode;
        m_Host.SendToClients(blink, nullptr);
        m_Host.StopTimer(kBlinkTimer);
        m_Host.StartTimer(kBlinkTimer, kBlinkMs);
    }
    Cue("MailBeep", "MailSound", "MsgWavFile");
    if (SettingOn("General", "MailPopup", false))
        m_Host.ShowInfoReport(tvl::FormatResText(m_Host.LoadResString(kIdsNewMailFrom), {mail->OriginPid}),
                              m_Host.AppTitle());
}

void CMsgHandler::OnNewMailMsg(CBaseMsg& msg, void* connection, bool) {
    auto* mail = dynamic_cast<CNewMailMsg*>(&msg);
    if (mail == nullptr)
        return DefaultBranch(msg, connection);
    if (m_Host.LinkOf(connection) == Link::OrderServer)
        return RouteToRequester(*mail);
    if (!m_Host.OrderServerReady())
        return;
    // The server learns where the mail came from: this station's own address.
    m_Host.SetSourceInfo(*mail);
    mail->OriginHostName = mail->SourceHostName;
    mail->OriginIp = mail->SourceIp;
    m_Host.SendToServer(*mail);
}

} // namespace tvl::dispatch
