// CExeReportDlg: an execution report, reject or rule message with a title, two texts, an icon, a
// side colour and an optional background. The modeless popup keeps a history (each OK or close
// dismisses the newest message, the last one closes it); the modal form is one box. Its factory is
// what the window layer's report popups create.
#pragma once
#include "FrontEnd/Zari/dialogs/ReportHistory.h"
#include "FrontEnd/Zari/frames/DialogInterfaces.h"

#include <QDialog>

class QLabel;
struct RejectWarningSettings;
namespace tvl::frames {
class CReportPopups;
}

namespace tvl::dialogs {

class CExeReportDlg : public QDialog, public tvl::frames::IExeReportDlg {
    Q_OBJECT
public:
    // `iconId` is a system icon id (32513 error, 32514 question, 32515 warning, 32516 information);
    // `background` kNoColour for none.
    CExeReportDlg(QWidget* owner, const std::string& text1, const std::string& text2, const std::string& title,
                  int iconId, char side, std::uint32_t background, bool modeless);

    // A further message with its own title; the caption gets the server date and time.
    void AddMessage(const std::string& text, const std::string& title);
    // Drops the newest message; false when none remains.
    bool PopMessage();
    const CReportHistory& History() const { return m_History; }
    QColor TextColour() const;

    // tvl::frames::IExeReportDlg
    QDialog* Dialog() override { return this; }
    void AddReport(const std::string& text) override { AddMessage(text, m_strTitle); }

    void done(int r) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowNewest();
    void Dismiss(int r);

    std::string m_strTitle;
    std::uint32_t m_clrBackground;
    std::uint32_t m_clrText;
    bool m_bModeless;
    CReportHistory m_History;
    QLabel* m_pMessage = nullptr;
    QLabel* m_pText1 = nullptr;
};

// The factory the window layer's popups use; installed by InstallDialogFactories.
class CExeReportDlgFactory : public tvl::frames::IExeReportDlgFactory {
public:
    tvl::frames::IExeReportDlg* CreateModeless(QWidget* owner, const tvl::frames::ExeReport& report) override;
    std::unique_ptr<tvl::frames::IExeReportDlg> CreateModal(QWidget* owner,
                                                            const tvl::frames::ExeReport& report) override;
};

// A server reject when RejectBox is on: text 3372, the order's text (else the reject reasons'
// text), title 3373, the warning icon and the yellow background (shown dark olive).
tvl::frames::ExeReport ServerRejectReport(const std::string& orderText, const std::string& reasonText);
// What the order-message handler does with a plain server reject: the warning as configured, then
// the report popup only with RejectBox. Returns the popup, null when none was shown.
tvl::frames::IExeReportDlg* AnnounceServerReject(tvl::frames::CReportPopups& popups, QWidget* owner,
                                                 const RejectWarningSettings& warning, bool rejectBox,
                                                 const std::string& orderText, const std::string& reasonText);

} // namespace tvl::dialogs
