// CLoginConnectionsDlg: the trader chooses one order server and one quote server per region from
// the servers the login reply offers, each list showing the measured round-trip times; the rules
// live in CServerChoiceModel, the dialog only shows them.
#pragma once
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "FrontEnd/Zari/login/ServerChoice.h"

class QComboBox;
class QTreeWidget;

class CLoginConnectionsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdcMode = 2310;

    // Reads [ConnectSelect] of the global settings file; resolve turns host names into numbers for
    // the order by address.
    CLoginConnectionsDlg(const std::vector<tvl::login::ServerEntry>& servers,
                         const tvl::login::HostResolver& resolve = tvl::login::NumericHostAddress,
                         QWidget* parent = nullptr);

    // "address:port" of a group's choice, empty without one (valid after OK).
    std::string Result(int group) const { return m_Model.Result(group); }
    const tvl::login::CServerChoiceModel& Model() const { return m_Model; }
    QTreeWidget* List(int group) const { return m_Lists[group]; }

    void OnOK();
    void OnModeChanged(int index);
    void OnRowPicked(int group, int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowGroup(int group);
    void SizeColumns();

    tvl::login::CServerChoiceModel m_Model;
    std::array<QTreeWidget*, tvl::login::CServerChoiceModel::GroupCount> m_Lists{};
    QComboBox* m_pMode;
    bool m_bShowing = false;
};
