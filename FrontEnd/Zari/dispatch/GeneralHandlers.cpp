// General messages (the satellites' commands and the servers' notices), order events, server log
// records and the server text notice.
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "FrontEnd/Zari/dispatch/ValueScan.h"
#include "msg/control/GeneralMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/orders/GeneralEventMsg.h"
#include "platform/core/Format.h"

namespace tvl::dispatch {

namespace {
constexpr int kIdsServerNotice = 2637;
constexpr int kIdsAlertWarning = 3377;
constexpr int kIdsAlertTitle = 3378;
constexpr int kIdsPriceChangeTitle = 3380;
constexpr int kIdsQcsDenied1 = 6651;
constexpr int kIdsQcsDenied2 = 6652;
constexpr int kIdsQcsDeniedStep = 6653;
constexpr int kExeReportKind = 143;

// Red goes in the low byte and nothing is masked, so each part must stay within 0 to 255. Rgb(228,
// 114, 0) gives 0x0072E4.
constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
} // namespace

// The answer repeats the request's action code, takes its destination from the request's source
// and goes out on the connection it is given, so callers pass the one the request arrived on.
void CMsgHandler::GeneralReply(CGeneralMsg& request, const std::string& value, void* connection, bool) {
    CGeneralMsg reply;
    reply.Action = request.Action;
    reply.Value = value;
    reply.GetDestFromSource(&request);
    m_Host.SendOn(connection, reply);
}

// Sender checks come first, then one switch reads the value text as its code requires. A code
// without a case, such as 90005 to 90014, does nothing even from a server.
void CMsgHandler::OnGeneralMsg(CBaseMsg& msg, void* connection, bool fromQuote) {
    auto* g = dynamic_cast<CGeneralMsg*>(&msg);
    if (g == nullptr)
        return DefaultBranch(msg, connection);
    const Link link = m_Host.LinkOf(connection);
    const int code = g->Action;
    const std::string& v = g->Value;
    // The servers' notices, and the exit, are taken only from the connections that may send them.
    if (code >= 90000 && code <= 90016 && link != Link::OrderServer && link != Link::Quote) {
        const Peer p = m_Host.PeerOf(connection);
        m_Host.WriteLog(Format("GeneralMsg %d refused from a satellite(%s:%d)", code, p.Host.c_str(), p.Port));
        return;
    }
    // Stricter than the range check above: a quote connection may send the 90000 codes, but the
    // exit is taken from the order server alone.
    if (code == 1 && link != Link::OrderServer) {
        const Peer p = m_Host.PeerOf(connection);
        m_Host.WriteLog(Format("GeneralMsg 1 refused(%s:%d)", p.Host.c_str(), p.Port));
        return;
    }
    CallArgs a;
    // Captures the arguments by reference, so what a case fills in just before the call is what
    // the windows receive.
    auto frames = [&](FrameOp op) { m_Host.Frames(op, a, connection); };
    CValueScan scan(v);
    switch (code) {
    case 1: m_Host.PostExit(); break;
    // The value holds symbol, account and instrument character, and the answer appends the number
    // found and a zero: "ABC,ACC1,S" with 200 found returns "ABC,ACC1,S,200,0". A value that
    // cannot be read in full gets no answer.
    case 6: {
        std::string symbol, account;
        char instrument = 0;
        if (scan.Text(symbol) && scan.Comma() && scan.Text(account) && scan.Comma() && scan.Char(instrument)) {
            const int number = m_Host.LookupAcctSymbolValue(symbol, account, instrument);
            if (connection != nullptr)
                GeneralReply(*g, Format("%s,%d,0", v.c_str(), number), connection, fromQuote);
        }
        break;
    }
    case 9: frames(FrameOp::GeneralCode9); break;
    case 10: frames(FrameOp::GeneralCode10); break;
    case 13: frames(FrameOp::GeneralCode13); break;
    case 11: frames(FrameOp::MinimizeAll); break;
    case 12: frames(FrameOp::RestoreAll); break;
    case 14: frames(FrameOp::ActivateLevelOne); break;
    // These two codes except nobody from the relay, whereas 44, 71 and 76 pass the sender as the
    // exception.
    case 18:
    case 64: m_Host.RelayToClientsAndWindows(*g, nullptr); break;
    case 19:
        a.Text1 = v;
        frames(FrameOp::StartLinking);
        break;
    case 20: frames(FrameOp::StopLinking); break;
    case 21:
        // All three parts must be read before anything is broadcast; a half-read value is dropped,
        // unlike codes 67 to 69, which open their window regardless.
        if (scan.Text(a.Text1) && scan.Comma() && scan.Text(a.Text2) && scan.Comma() && scan.Int(a.Number1))
            frames(FrameOp::BroadcastLinkedSymbol);
        break;
    case 22:
        if (scan.Int(a.Number1))
            m_Host.JoinLinkGroup(connection, a.Number1);
        break;
    case 23: GeneralReply(*g, m_Host.ReservedLinkGroupsText(), connection, fromQuote); break;
    case 24:
        a.Text1 = v;
        m_Host.Open(OpenOp::LevelOne, a);
        break;
    case 25:
        a.Text1 = v;
        m_Host.Open(OpenOp::LevelTwo, a);
        break;
    case 28: m_Host.LayoutChangeAnswered(); break;
    case 29: frames(FrameOp::ActivateNext); break;
    case 30: frames(FrameOp::ActivatePrev); break;
    case 33:
    case 34:
    case 35:
    case 36:
        a.Text1 = v;
        // The last arm takes whatever is not 33, 34 or 35, so a code added to these labels needs
        // its own arm or it opens OptionsOe.
        m_Host.Open(code == 33 ? OpenOp::News : code == 34 ? OpenOp::Mdx : code == 35 ? OpenOp::Tas : OpenOp::OptionsOe, a);
        break;
    case 37: frames(FrameOp::ActivatePosition); break;
    case 38:
        if (scan.Int(a.Number1) && scan.Comma() && scan.Text(a.Text1) && scan.Comma() && scan.Text(a.Text2))
            frames(FrameOp::PostSymbolEvent);
        break;
    case 39: m_Host.Open(OpenOp::Locate, a); break;
    case 42: m_Host.Open(OpenOp::Mail, a); break;
    case 44:
    case 71:
    case 76: m_Host.RelayToClientsAndWindows(*g, connection); break;
    case 45:
        a.Text1 = v;
        frames(FrameOp::NotifyLinkGroup);
        break;
    case 46: frames(FrameOp::ClaimFocus); break;
    case 47:
    case 48: GeneralReply(*g, m_Host.BuildGeneralReply(code, v), connection, fromQuote); break;
    case 50:
        if (scan.Int(a.Number1))
            frames(FrameOp::FlashNextLinked);
        break;
    case 51:
        if (scan.Int(a.Number1))
            frames(FrameOp::ActivateWindow);
        break;
    case 56: frames(FrameOp::ShowSecondToolbar); break;
    case 57: frames(FrameOp::ShowWindowsMenu); break;
    case 59:
    case 60:
    case 61:
    case 62:
    case 63: m_Host.CancelOrdersForClient(code, *g, connection); break;
    case 67:
        // Runs with what could be read, the rest zero or empty.
        scan.Int(a.Number1) && scan.Comma() && scan.Text(a.Text1) && scan.Comma() && scan.Char(a.Char1);
        m_Host.Open(OpenOp::TradeMaint, a);
        break;
    case 68:
        scan.Int(a.Number1) && scan.Comma() && scan.Char(a.Char1);
        m_Host.Open(OpenOp::OrderHistory, a);
        break;
    case 69: {
        std::string list;
        scan.Text(a.Text1) && scan.Comma() && scan.Int(a.Number1) && scan.Comma() && scan.Int(a.Number2) &&
            scan.Comma() && scan.Word(list);
        // Splits the rest of the value at its commas and skips empty pieces: "X,,Y" yields X and
        // Y.
        for (std::size_t at = 0; at < list.size();) {
            std::size_t end = list.find(',', at);
            // Without this the last piece would leave end at npos, and end + 1 would wrap to 0 and
            // start the loop over without end.
            if (end == std::string::npos)
                end = list.size();
            if (end > at)
                a.List.push_back(list.substr(at, end - at));
            at = end + 1;
        }
        m_Host.Open(OpenOp::Loe, a);
        break;
    }
    // Codes 29, 70 and 72 share one operation and differ only in the arguments: 29 leaves them
    // empty, 70 sets Number1 and 72 sets Flag.
    case 70:
        a.Number1 = 1; // by the connection's kind
        frames(FrameOp::ActivateNext);
        break;
    case 72:
        a.Flag = true;
        frames(FrameOp::ActivateNext);
        break;
    case 73: m_Host.CancelAllOrdersForClient(connection); break;
    case 74:
        // Only 1 switches the flag on and any other number switches it off; unreadable text leaves
        // it as it was.
        if (scan.Int(a.Number1))
            m_Host.SetClientFlag(connection, a.Number1 == 1);
        break;
    case 75: m_Host.DisconnectCleanup(connection); break;
    case 90000:
        a.Text1 = v;
        frames(FrameOp::GeneralCode90000);
        break;
    case 90001: {
        // A refusal is recognised by its whole text, so the two resource strings must match the
        // server's wording exactly. The same text from the order server is shown as an ordinary
        // notice.
        const bool denied = v == m_Host.LoadResString(kIdsQcsDenied1) || v == m_Host.LoadResString(kIdsQcsDenied2);
        if (denied && link == Link::Quote) {
            // The peer's address is read before the socket is closed, since both the log line and
            // the list of refused servers need it.
            const Peer p = m_Host.PeerOf(connection);
            m_Host.WriteLog(Format("Access denied to QCS(%s:%d)", p.Host.c_str(), p.Port));
            m_Host.AddLoginProgress(m_Host.LoadResString(kIdsQcsDeniedStep), false);
            m_Host.RememberRefusedQuoteServer(p.Host, p.Port);
            m_Host.CloseQuoteSocket(connection, 7);
        } else {
            m_Host.RelayToKind(*g, kExeReportKind);
            // One popup gathers the server's notices: a server that sends many opens no more windows.
            // Each is a message of the popup's history (its second text), so each joins the others.
            IDispatchHost::Notice notice;
            notice.Text2 = v;
            notice.Title = m_Host.AppTitle();
            notice.Reuse = true;
            m_Host.ShowNotice(notice);
        }
        break;
    }
    case 90002:
        m_Host.SetDayBuyingPower(true);
        m_Host.WriteLog("DayBP (GeneralMsg)");
        break;
    case 90003:
        m_Host.SetDayBuyingPower(false);
        m_Host.WriteLog("NightBP (GeneralMsg)");
        break;
    // Returns the value unchanged under code 90005. That code has no case here, so an echo
    // arriving back is not answered again.
    case 90004: {
        CGeneralMsg echo;
        echo.Action = 90005;
        echo.Value = v;
        m_Host.SendOn(connection, echo);
        break;
    }
    case 90015:
        m_Host.SendToClients(*g, connection);
        // Set before the captions and the status pane are refreshed, because the pane's text
        // depends on reading this state back.
        m_Host.SetServerNotice(true);
        frames(FrameOp::UpdateAllCaptions);
        m_Host.SetStatusPane(1, m_Host.ServerNotice() ? m_Host.LoadResString(kIdsServerNotice) : std::string());
        break;
    case 90016:
        a.Text1 = v;
        frames(FrameOp::GeneralCode90016);
        break;
    default: break;
    }
}

void CMsgHandler::OnGeneralEventMsg(CBaseMsg& msg, void* connection, bool) {
    auto* e = dynamic_cast<CGeneralEventMsg*>(&msg);
    if (e == nullptr)
        return DefaultBranch(msg, connection);
    // Both bits must be set before the cached order is touched, as the record id and the price are
    // each meaningful only with their own bit. The event is distributed either way.
    constexpr int kBoth = CGeneralEventMsg::kValidOrderRecordId | CGeneralEventMsg::kValidTriggerPrice;
    if (e->Event == 1 && (e->ValidFields & kBoth) == kBoth)
        m_Host.SetOrderTriggerPrice(e->OrderRecordId, e->Instrument, e->TriggerPrice);
    m_Host.DistributeMsg(*e, nullptr);
}

void CMsgHandler::OnLogMsg(CBaseMsg& msg, void* connection, bool) {
    auto* log = dynamic_cast<CLogMsg*>(&msg);
    if (log == nullptr)
        return DefaultBranch(msg, connection);
    if (log->LogMsg.empty())
        return;
    // Only type 'R' is stored, and this happens before distribution so that subscribers get the
    // record along with the message; other types go out with a null item.
    void* item = log->Type == 'R' ? m_Host.AddLogRecord(*log) : nullptr;
    m_Host.DistributeMsg(*log, item);
    ServerTextNotice(log->LogMsg, log->Flags);
}

// Bit 0x1 marks an alert, and 0x4 matters only together with it: flags 5 show the warning text in
// orange, flags 1 show the alert in red without it. An alert ends here even when its box is
// switched off, so it is not tried as a price change.
void CMsgHandler::ServerTextNotice(const std::string& text, int flags) {
    if (flags & 0x1) {
        if (!m_Host.AlertBoxOn())
            return;
        const bool warn = (flags & 0x4) != 0;
        m_Host.ShowExeReport(text, warn ? m_Host.LoadResString(kIdsAlertWarning) : std::string(),
                             m_Host.LoadResString(kIdsAlertTitle), warn ? Rgb(228, 114, 0) : Rgb(255, 64, 64));
        return;
    }
    // The prefix is exactly 19 characters and case-sensitive; a shorter text simply compares
    // unequal.
    if (m_Host.PriceChangeBoxOn() && text.compare(0, 19, "ORDER PRICE CHANGED") == 0)
        m_Host.ShowExeReport(text, std::string(), m_Host.LoadResString(kIdsPriceChangeTitle), 0);
}

} // namespace tvl::dispatch
