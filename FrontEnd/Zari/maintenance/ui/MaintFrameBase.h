// CMaintFrameBase: what the order and trade maintenance frames share: the shell, the one-pane
// status bar, the saved left-top corner, the station list request, closing and the frame's keys.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/QuickKeys.h"
#include "FrontEnd/Zari/maintenance/ui/MaintKeyFilter.h"
#include "FrontEnd/Zari/maintenance/ui/MaintShell.h"

#include <string>
#include <vector>

class QComboBox;

namespace tvl::maintenance {

class CMaintFrameBase : public CBaseFrame {
    Q_OBJECT
public:
    // section: where WindowPos is kept.
    CMaintFrameBase(IMaintShell& shell, int recordId, std::string acct, char assetClass, const char* section);
    ~CMaintFrameBase() override;

    void CloseWindow() override;
    void SaveAndClose(int number) override;

    // The station list of the account: the cache's (then the record when one is to be loaded),
    // else a request to the server.
    void RequestStationList(const std::string& acct);
    // The station field dropping down for the account in the form: the cache's list, else the
    // field emptied (the typed text kept) until the server's reply fills it; no wait here.
    void DropDownStations(QComboBox* station, const std::string& acct);
    IMaintShell& Shell() const { return m_Shell; }
    int RecordId() const { return m_nRecordId; }
    const std::string& Acct() const { return m_strAcct; }
    void SetStatusText(const std::string& text);
    std::string StatusText() const;
    void SaveWindowPos() override;

protected:
    // The status bar and the corner saved by an earlier close; the form must be in place.
    void FinishFrame();
    // A station list reply: the form's list is filled, then the record asked for once.
    bool TakeStationListReply(CBaseMsg* msg);
    // The record request of the window; the record id is cleared by the caller's send.
    virtual void RequestRecord() = 0;
    virtual void FillStations(const std::vector<std::string>& stations) = 0;
    // The fields the frame's keys work on, and the form's send and quote actions.
    virtual MaintKeyWidgets KeyWidgets() const = 0;
    virtual void OnFormKey(MaintKeyAction::Kind what) = 0;

    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

    IMaintShell& m_Shell;
    int m_nRecordId = 0;
    std::string m_strAcct;
    char m_cAssetClass = 0;
    tvl::frames::CQuickKeys m_Keys;

private:
    const char* m_pSection;
    bool m_bSaveOnClose = true;
};

} // namespace tvl::maintenance
