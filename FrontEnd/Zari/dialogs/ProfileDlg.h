// The trader's profile form (name, e-mail, city, state, country): optional on request, and in its
// required form impossible to dismiss without a complete profile.
#pragma once
#include "FrontEnd/Zari/dialogs/ProfileRules.h"

#include <QDialog>
#include <functional>

class CTvlEdit;
class QComboBox;
class QPushButton;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

class CProfileDlg : public QDialog {
    Q_OBJECT
public:
    explicit CProfileDlg(QWidget* parent);

    TraderProfile m_profile;
    bool m_bRequired = false;

    // Fills the lists and controls from m_profile and applies the required mode.
    void Start();
    void OnCountryChosen();
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowStateFor(const std::string& country, const std::string& state);
    std::string VisibleState() const;

    CTvlEdit* m_name;
    CTvlEdit* m_email;
    CTvlEdit* m_city;
    QComboBox* m_country;
    QComboBox* m_stateCodes;
    CTvlEdit* m_stateText;
    QPushButton* m_cancel;
};

// Commands 33442 (required) and 33443: runs the form over the stored profile; on OK the request
// goes to `send` (null when there is no order connection: nothing is sent).
int RunProfileDlg(tvl::frames::CFrameList* frames, QWidget* owner, const TraderProfile& stored, bool required,
                  const std::function<void(CStationMaintRqstMsg&)>& send, const std::string& station,
                  const std::string& pid, const std::string& host, const std::string& ip);

} // namespace tvl::dialogs
