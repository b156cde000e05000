// The clock's and the messenger's services over the global object, and their window factories.
#include "FrontEnd/Zari/shell/windowhosts/UtilityHosts.h"

#include "FrontEnd/Zari/maintenance/clock/ui/ClockFrame.h"
#include "FrontEnd/Zari/maintenance/mail/ui/MailMsgFrame.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/shell/windowhosts/UtilityShell.h"

#include <memory>

namespace tvl::windowhosts {

namespace {

// Gives the clock and the messenger their shell services, each as a small class over
// CUtilityShell, which supplies the link group, main command and hotkey calls. Each live frame
// owns its shell, and the two factories at the end build the pair and pass on whether the window
// is being restored. Mail and list requests are stamped with this station's source details first
// and then sent to the server, and both need an order socket.
class CShellClockShell final : public CUtilityShell<tvl::clock::IClockShell> {
public:
    CShellClockShell(CGlobal& global, bool restore) : CUtilityShell(global), m_bRestore(restore) {}
    std::string Title() const override { return m_Global.m_strTraderId; }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    std::int64_t TimeDelta() const override { return m_Global.GetClockTimeDelta(); }
    bool OpenedByRestore() const override { return m_bRestore; }

private:
    bool m_bRestore;
};

// The base class gets its reference while the parameter still owns the shell; moving the pointer
// afterwards leaves the object where it is.
class CLiveClockFrame final : public tvl::clock::CClockFrame {
public:
    explicit CLiveClockFrame(std::unique_ptr<CShellClockShell> shell) : CClockFrame(*shell), m_pShell(std::move(shell)) {}

private:
    std::unique_ptr<CShellClockShell> m_pShell;
};

class CShellMailShell final : public CUtilityShell<tvl::mail::IMailShell> {
public:
    CShellMailShell(CGlobal& global, bool restore) : CUtilityShell(global), m_bRestore(restore) {}
    std::string Title() const override { return m_Global.m_strTraderId; }
    std::string TraderId() const override { return m_Global.m_strTraderId; }
    // In manager mode mail goes out under the manager's login, while TraderId still answers with
    // the trader.
    std::string SenderId() const override
    {
        return m_Global.IsManagerMode() ? m_Global.ManagerLoginId() : m_Global.m_strTraderId;
    }
    char StationType() const override { return m_Global.m_cStationType; }
    std::string SettingsFile() const override { return m_Global.Windows().Layouts().m_strSettingsFile; }
    bool OpenedByRestore() const override { return m_bRestore; }
    // Changes the caller's mail in place. False means there is no order socket, and nothing was
    // filled in, or that the send itself failed.
    bool SendMail(CNewMailMsg& mail) override
    {
        CDataSocket* socket = m_Global.GetOrderSocket();
        if (!socket)
            return false;
        // The server learns where the mail came from: this station's own address.
        socket->SetSourceInfo(mail);
        // Must come after SetSourceInfo, since the origin is copied from the source fields it
        // fills.
        mail.OriginHostName = mail.SourceHostName;
        mail.OriginIp = mail.SourceIp;
        return m_Global.SendToServer(mail);
    }
    bool RequestMailList(std::uint32_t window, CMailListRqstMsg& request) override
    {
        CDataSocket* socket = m_Global.GetOrderSocket();
        if (!socket)
            return false;
        socket->SetSourceInfo(request);
        // Set after SetSourceInfo so that nothing written there can replace the window's identity.
        // An identity above 0x7FFFFFFF turns negative but keeps its bits: 0x80000001 becomes
        // -2147483647, and casting back restores it.
        request.SourceThreadId = static_cast<int>(window);
        return m_Global.SendToServer(request);
    }
    void Warn(const std::string& text, const std::string& caption) override
    {
        XMessageBox(nullptr, text, caption, MB_OK | MB_ICONEXCLAMATION);
    }
    void StopBlink() override
    {
        // Without a frame list there is nothing to stop, so the call does nothing.
        if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList())
            list->StopBlink();
    }

private:
    bool m_bRestore;
};

class CLiveMailFrame final : public tvl::mail::CMailMsgFrame {
public:
    explicit CLiveMailFrame(std::unique_ptr<CShellMailShell> shell) : CMailMsgFrame(*shell), m_pShell(std::move(shell)) {}

private:
    std::unique_ptr<CShellMailShell> m_pShell;
};

} // namespace

CBaseFrame* CreateLiveMail(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto* frame = new CLiveMailFrame(std::make_unique<CShellMailShell>(global, args.Restore));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

// As with the mail window, closing the frame deletes it together with its shell.
CBaseFrame* CreateLiveClock(CGlobal& global, const tvl::windows::CWindowArgs& args)
{
    auto* frame = new CLiveClockFrame(std::make_unique<CShellClockShell>(global, args.Restore));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace tvl::windowhosts
