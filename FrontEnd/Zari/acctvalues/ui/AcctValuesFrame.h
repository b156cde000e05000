// CAcctValuesFrame and CAcctValuesView: one account's balances and position totals in two one-row
// lists with the margin or buying-power usage under them, refreshed every two seconds.
#pragma once
#include "FrontEnd/Zari/acctvalues/ui/AcctValuesShell.h"
#include "FrontEnd/Zari/utilityframe/ui/UtilityFrame.h"

#include <QDialog>
#include <QFont>
#include <QWidget>

class CAcctCombo;
class CGradStatic;
class QComboBox;
class QLabel;
class QListWidget;
class QPrinter;
class QTableWidget;

namespace tvl::acctvalues {

class CAcctValuesFrame;

// The column chooser: a tick per account and per position column.
class CAcctValuesSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CAcctValuesSettingsDlg(const std::vector<int>& acctWidths, const std::vector<int>& posWidths, QWidget* parent);
    std::vector<bool> AcctTicks() const;
    std::vector<bool> PosTicks() const;
    QListWidget* m_pAcct = nullptr;
    QListWidget* m_pPos = nullptr;
};

class CAcctValuesView : public QWidget {
    Q_OBJECT
public:
    explicit CAcctValuesView(CAcctValuesFrame& frame);
    void FillAccounts();
    void SelectAccount();
    void Refresh();
    // The list font, the column layout and the account of the section.
    void LoadSettings(const std::string& section);
    void SaveSettings(const std::string& section) const;
    const QFont& ListFont() const { return m_Font; }
    // The chooser's ticks applied to both lists.
    void ApplyTicks(const std::vector<bool>& acct, const std::vector<bool>& pos);
    std::vector<int> Widths(bool acct) const;
    std::vector<int> Order(bool acct) const;
    // Grows the shown columns to their headings; the frame width at which both lists show them whole.
    int WidthForHeadings();
    const std::string& Account() const { return m_strAccount; }
    // Whether a value is shown: the current account has a record.
    bool HasRecord() const { return m_bHasRecord; }
    std::string Cell(bool acct, int column) const;

    CAcctCombo* m_pAccount = nullptr;
    QTableWidget* m_pAcctList = nullptr;
    QTableWidget* m_pPosList = nullptr;
    QLabel* m_pLabel = nullptr;
    CGradStatic* m_pBar = nullptr;
    QLabel* m_pUsed = nullptr;
    QLabel* m_pLeft = nullptr;

private:
    void BuildColumns(QTableWidget* list, const ColumnDef* defs, int count, const std::vector<int>& widths,
                      const std::vector<int>& order);
    CAcctValuesFrame& m_Frame;
    std::string m_strAccount;
    QFont m_Font;
    bool m_bHasRecord = false;
};

class CAcctValuesFrame : public tvl::maintenance::CUtilityFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 164;
    enum : unsigned {
        ID_SETTINGS = 33113, ID_PRINT = 57607, ID_PRINT_DIRECT = 57608, ID_PRINT_PREVIEW = 57609, ID_MENU_BAR = 32804,
        ID_CLEAR_LINK = 32853, ID_MAIL = 32782
    };
    // number: the section number ("AccountValues-%d"); otherOpen: another one was open at creation.
    CAcctValuesFrame(IAcctValuesShell& shell, int number, bool otherOpen);
    ~CAcctValuesFrame() override;

    void SetCaption(const std::string& text) override;
    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnBlink() override;
    void OnTimer2s() override;
    void OnAcctReply() override;
    void OnLoggedIn() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;

    bool RunCommand(unsigned id);
    void RunSettingsDialog(CAcctValuesSettingsDlg& dlg);
    // The lists and the summary on a page; the number of pages printed.
    int PrintTo(QPrinter& printer);
    CAcctValuesView* View() const { return m_pView; }
    IAcctValuesShell& Shell() const { return m_Shell; }
    // The accounts registered for position messages.
    const std::vector<std::string>& Registered() const { return m_Registered; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    tvl::maintenance::FrameKeys& Keys() override { return m_FrameKeys; }
    void FillMenus(QMenu* commands, QMenu* settings) override;
    // The trader's close: the next new window opens like this one.
    void SaveFrameKeys() override { SaveSection("AccountValues-0"); }
    void SaveAllKeys() override { SaveSection(m_strSection); }
    void RunMainCommand(unsigned id) override { m_Shell.RunMainCommand(id); }
    void SaveWindowPos() override;

private:
    void Register(bool on);
    // The frame's keys of a section: the bars, the layout keys of one window, the link group.
    void LoadFrameSettings(const std::string& section);
    // The bars, the layout keys (not into the defaults), the place and the view's settings.
    void SaveSection(const std::string& section);
    // Own section, then the defaults (the first window's only).
    void SaveAll();
    // The window's place into a section and the defaults.
    void SavePlace(const std::string& section);

    IAcctValuesShell& m_Shell;
    CAcctValuesView* m_pView = nullptr;
    tvl::maintenance::FrameKeys m_FrameKeys;
    std::vector<std::string> m_Registered;
    bool m_bOtherOpen = false;
};

} // namespace tvl::acctvalues
