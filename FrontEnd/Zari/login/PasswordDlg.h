// CPasswordDlg: asks for one password-like text and returns it as typed. It checks nothing and
// knows no password: the caller compares the text with its own setting.
#pragma once
#include <QDialog>
#include <string>

class CTvlEdit;

class CPasswordDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdcText = 1001;

    explicit CPasswordDlg(QWidget* parent = nullptr);
    // The text as typed, once the dialog ended with OK.
    const std::string& Text() const { return m_strText; }

private:
    CTvlEdit* m_pText;
    std::string m_strText;
};
