// CAddEditAlertDlg: the modal dialog in which the trader writes a price, spread or scanner alert.
// In add mode every OK that passes the checks files one alert and clears the form; in edit mode OK
// closes the dialog and the caller takes the form.
#pragma once
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/alerts/model/AlertForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CAddEditAlertDlg : public QDialog {
    Q_OBJECT
public:
    struct Services {
        std::function<bool(const std::string&)> IsSpread;
        // Files a new alert made by an add-mode OK.
        std::function<void(CAlert&)> AddAlert;
        // The next free alert number (taken and counted on by each add).
        std::function<int()> NextAlertId;
        // The notification defaults ("AlertPopup", "AlertBeep", "AlertSound", "AlertWavFile").
        bool DefPopup = false, DefBeep = false, DefSound = false;
        std::string DefWavFile;
        std::vector<std::string> SymbolList;  // spread names and bracketed scanner names
        // Writes the defaults back (the "save as defaults" button); none: kept for this dialog only.
        std::function<void(bool popup, bool beep, bool sound, const std::string& wav)> SaveDefaults;
        // Asks the quote servers for the scanner names; the reply comes back to FillScannerNames.
        std::function<void()> SendScannerRequest;
    };

    CAddEditAlertDlg(QWidget* parent, bool addMode, Services services,
                     const tvl::alerts::AlertForm& form = tvl::alerts::AlertForm{});

    // The form as the controls hold it.
    tvl::alerts::AlertForm Form() const;
    // What the edit-mode OK checked (symbol cleaned, values as numbers, scanner and spread flags).
    const tvl::alerts::FormCheck& LastCheck() const { return m_Check; }
    // The scanner names of the quote server's list reply join the symbol list in brackets.
    void FillScannerNames(const std::vector<std::string>& names);
    void UpdatePreview();

protected:
    void accept() override;

private:
    void SetForm(const tvl::alerts::AlertForm& form);
    void UpdateEnabling();
    void ResetForNext();
    bool Warn(int textId, int focusCtrl);
    bool m_bAdd;
    Services m_S;
    tvl::alerts::FormCheck m_Check;
    QComboBox* m_Symbol = nullptr;
    QLineEdit* m_Message = nullptr;
    QComboBox* m_Field[2] = {};
    QComboBox* m_Op[2] = {};
    QComboBox* m_Value[2] = {};
    QComboBox* m_Unit[2] = {};
    QCheckBox* m_Second = nullptr;
    QComboBox* m_Join = nullptr;
    QCheckBox* m_Popup = nullptr;
    QCheckBox* m_Beep = nullptr;
    QCheckBox* m_Sound = nullptr;
    QLabel* m_WavName = nullptr;
    QCheckBox* m_OpenLog = nullptr;
    QCheckBox* m_Once = nullptr;
    QLabel* m_Preview = nullptr;
    std::string m_strWavFile;
};
