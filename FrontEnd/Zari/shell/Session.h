// CSession: the login road of the workstation: the trader's credentials, the order-server
// connection, one connection per quote server, the connection notifications, and Disconnect.
#pragma once
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/LoginRules.h"

#include <chrono>
#include <string>
#include <vector>

class CSession : public tvl::shell::ISessionControl {
public:
    explicit CSession(CGlobal& global);

    // ISessionControl.
    void OnConnected(void* connection, int error) override;
    void OnSocketClosed(void* connection) override;
    void Disconnect(int logoutCode, const std::string& text) override { Disconnect(logoutCode, -1, true, text); }
    // The quote connections close with the order server's, and the next login asks for the password.
    void LogOff(const std::string& text) override;
    void StartLoginProcess() override { StartLogin(); }
    void OnLoginTimer() override;
    void OnQuoteTimer() override;
    // The windows and satellites resubscribe; a login waiting for the quote servers ends the
    // director connection and opens the order-server connection.
    void OnQuoteServersUp() override;
    void ConnectNextDirector() override;

    // Server-parameters mode takes the servers from the command line. The director list belongs
    // to the settings store; without it the login cannot start (false).
    bool StartLogin();
    // Asks for the credentials when needed (a cancelled dialog exits the program), then starts the
    // connections. The dialog is replaced in tests.
    int Login(bool askAgain);
    void ConnectDataSocket(bool useServerList);
    void SendLogin(CDataSocket& connection, const std::string& newPassword);
    // The answer to a password change is taken only on the connection the change was sent on, once.
    bool TakePasswordChangeAnswer(void* connection);
    bool ConnectQuoteServers() override;
    void DropQuoteConnection(void* connection) override;
    // The order-server session's proof goes to every connected quote server in a second identify,
    // and with the first identify of every quote connection made while the session lasts.
    void ProveQuoteConnections(const std::string& proof) override;
    bool ConnectQuoteSocket(tvl::shell::QuoteServerEntry& entry, int port, CSocketThread* old);
    void ReconnectQuoteServers();
    // Every quote-server entry connected (an empty list counts as connected).
    bool AllQuoteServersConnected() const;
    void CloseQuoteSocket(CSocketThread* connection);
    // Deletes a quote connection and whatever it left in the received-message queue.
    void DeleteQuoteSocket(CSocketThread* connection);
    void Disconnect(int logoutCode, int reason, bool resetWindows, const std::string& text);

    // The login dialog: fills trader id, password and the replace-login choice; false when cancelled.
    using AskCredentials = std::function<bool(std::string& traderId, std::string& password, bool& replace)>;
    AskCredentials m_AskCredentials;

    std::vector<tvl::shell::QuoteServerEntry> m_QuoteEntries;
    bool m_bDirectorMode = false;
    const void* m_pPasswordChangeOn = nullptr; // the connection whose password change waits
    // When the login timer was last set: an encrypted handshake ends before it starts the login over.
    std::chrono::steady_clock::time_point m_LoginTimerSet = std::chrono::steady_clock::now();
    // The feed bridge provides every quote; taken from the settings when the main window is made.
    bool m_bESignalMode = false;
    std::string m_strCsHost;
    int m_nCsPort = 0;
    unsigned m_nFeatures4 = 0;
    bool m_bReplaceLogin = false;
    // The session began with a TLS director: every later order-server hop must be TLS too.
    bool m_bTlsSession = false;

private:
    // The order server's host and port become the store's director entry in use.
    void TakeDirector(const CGlobalSettings& store);
    // A TLS connection that could not begin (its trust anchors do not load, say): the reason is
    // logged and shown, and the connection goes without a byte of the login.
    void RefuseWithoutTls(CDataSocket& connection);
    void TellTlsFailure(const CDataSocket& connection);
    // False, after saying why, when the port would take a TLS session out of TLS.
    bool KeepsTls(int port);
    tvl::shell::QuoteServerEntry* EntryOf(const CSocketThread& connection);
    CSocketThread* ConnectionOf(const tvl::shell::QuoteServerEntry& entry);
    void SendQuoteIdentify(CSocketThread& quote);
    // The quote side of an ended session: its connections close, the cache's quote records are asked
    // for again on the next ones, and the windows and satellites drop what the session gave them.
    void EndQuoteSide();

    // The proof of the order-server session in progress; it ends with the session (Disconnect).
    std::string m_strSessionProof;

    CGlobal& m_Global;
};
