// CMailMsgFrame: the messenger, an inbox of the day's history and new messages over an outbox,
// with the recipient bar on top; the history arrives in pages of 250 while live mail waits.
#pragma once
#include "FrontEnd/Zari/core/PageGuard.h"
#include "FrontEnd/Zari/maintenance/mail/MailRules.h"
#include "FrontEnd/Zari/maintenance/mail/MailSettings.h"
#include "FrontEnd/Zari/maintenance/mail/ui/MailShell.h"
#include "FrontEnd/Zari/utilityframe/ui/UtilityFrame.h"
#include "gui/controls/EditCombos.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace tvl::mail {

class CMailSettingsDlg;

class CMailMsgFrame : public tvl::maintenance::CUtilityFrame {
    Q_OBJECT
public:
    enum : unsigned { ID_SEND = 32879, ID_CLEAR = 32880, ID_SETTINGS = 32881, ID_MENU_BAR = 32804, ID_CLEAR_LINK = 32853 };

    explicit CMailMsgFrame(IMailShell& shell);

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void OnBlink() override;

    bool RunCommand(unsigned id);
    // Asks for the history from a record id; 0 empties the inbox and starts the load.
    void RequestMailList(int start);
    // The bar's Send: checks, the message on the order connection, the outbox emptied.
    void Send();
    void Clear();
    CMailSettingsDlg* OpenSettings();
    CMailSettingsDlg* ShownSettings() const { return m_pDialog; }

    bool Loading() const { return m_bLoading; }
    int PagesAsked() const { return m_Guard.Pages(); }
    const MailSettings& Settings() const { return m_Settings; }
    QPlainTextEdit* Inbox() const { return m_pInbox; }
    QPlainTextEdit* Outbox() const { return m_pOutbox; }
    QComboBox* KindBox() const { return m_pKind; }
    QComboBox* RecipientBox() const { return m_pRecipient; }
    QWidget* RecipientBar() const { return m_pBar; }
    // The recipient bar's popup (ShowPopup: the window's menus, its system commands, close and
    // exit) comes with a right click; a right drag on the bar moves the window.
    // The caption flashes of the new-mail blinking, counted.
    int CaptionFlashes() const { return m_nFlashes; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    tvl::maintenance::FrameKeys& Keys() override { return m_Settings; }
    // The window's command, view and settings menus, as the menu bar and the bar's popup show them.
    void FillMenus(QMenu* commands, QMenu* settings) override;
    bool HasViewMenu() const override { return true; }
    void FillViewMenu(QMenu* view) override;
    void SaveFrameKeys() override { m_Settings.SaveFrame(m_Shell.SettingsFile()); }
    void SaveAllKeys() override { m_Settings.SaveAll(m_Shell.SettingsFile()); }
    void StorePlaceExtras() override;
    // The base frame runs this as the window is maximised or minimised: the normal place is saved then.
    void SaveWindowPos() override;
    void RunMainCommand(unsigned id) override { m_Shell.RunMainCommand(id); }

private:
    QWidget* BuildBar();
    void AddEntry(const std::string& entry);
    void ApplyColours();
    unsigned KindTextId() const;
    void SyncRecipient();

    IMailShell& m_Shell;
    MailSettings m_Settings;
    QSplitter* m_pSplitter = nullptr;
    QPlainTextEdit* m_pInbox = nullptr;
    QPlainTextEdit* m_pOutbox = nullptr;
    QComboBox* m_pKind = nullptr;
    CTraderCombo* m_pRecipient = nullptr;
    QWidget* m_pBar = nullptr;
    int m_nFlashes = 0;
    QLabel* m_pRecipientLabel = nullptr;
    CMailSettingsDlg* m_pDialog = nullptr;
    tvl::core::CPageGuard m_Guard{kMailPageCap, false};
    bool m_bLoading = false;
};

} // namespace tvl::mail
