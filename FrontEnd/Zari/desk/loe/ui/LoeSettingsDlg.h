// CLoeSettingsDlg: the prepared-order list's column dialog (dialog 353): one ticked line per shown
// column, check and uncheck all, and the switch that reports rows that were not sent.
#pragma once
#include "FrontEnd/Zari/desk/loe/model/LoeSettings.h"

#include <QDialog>

#include <functional>
#include <string>

class CCheckListBox;
class QCheckBox;

class CLoeSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CLoeSettingsDlg(QWidget* owner, std::function<std::string(unsigned)> text);
    int exec() override;
    void accept() override;

    bool m_notSent = false;
    tvl::loe::CLoeColumns m_cols{};

private:
    std::function<std::string(unsigned)> m_text;
    CCheckListBox* m_list = nullptr;
    QCheckBox* m_notSentBox = nullptr;
};
