// The condition dialogs of the column filters: a number, text or value-list condition (template
// 145), and the monitor's dialog with date, time, date-and-time and yes-or-no conditions (216).
#pragma once
#include <QDialog>
#include <string>

#include "FrontEnd/Zari/cache/FilterItem.h"

class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class CCheckListBox;
class CDoubleEdit;
class CFilterEdit;
class CTvlCombo;
class CTvlDateTimeCtrl;

namespace tvl::monitor {

class IMonitorData;

class CFilterColumnDlg : public QDialog {
    Q_OBJECT
public:
    // The caller fills these before the dialog runs and reads Condition after OK.
    CFilterItem Condition;
    int ColumnType = 0;
    int ListKind = 0;
    std::string Heading;
    const IMonitorData* Data = nullptr;
    bool GateA = false;

    explicit CFilterColumnDlg(QWidget* parent = nullptr) : CFilterColumnDlg(parent, false) {}
    // Builds the controls from the inputs; exec() calls it when the caller has not.
    void Init();
    int exec() override;
    void accept() override;

protected:
    CFilterColumnDlg(QWidget* parent, bool monitor);
    void ShowControls();
    void FillValueList();
    int CheckedButton() const;

    const bool monitor_;
    bool initialised_ = false;
    QRadioButton* radioValue_ = nullptr;
    QRadioButton* radioText_ = nullptr;
    QRadioButton* radioList_ = nullptr;
    QGroupBox* group_ = nullptr;
    QGridLayout* grid_ = nullptr;
    CTvlCombo* operator_ = nullptr;
    CDoubleEdit* number_ = nullptr;
    CFilterEdit* text_ = nullptr;
    CCheckListBox* values_ = nullptr;
    QLabel* hint_ = nullptr;
    QPushButton* clearAll_ = nullptr;
    QPushButton* checkAll_ = nullptr;
    CTvlDateTimeCtrl* date_ = nullptr;
    CTvlDateTimeCtrl* time_ = nullptr;
    CTvlCombo* yesNo_ = nullptr;
    QLabel* placeholder_ = nullptr;
};

class CTmFilterColumnDlg : public CFilterColumnDlg {
    Q_OBJECT
public:
    explicit CTmFilterColumnDlg(QWidget* parent = nullptr) : CFilterColumnDlg(parent, true) {}
};

// The texts of the operator codes 1 to 6 and back (anything else reads as "=").
const char* OperatorText(int op);
int OperatorCode(const std::string& text);
// Why a text pattern cannot be kept in a filter file; empty when it can.
bool PatternFitsFile(const std::string& text);

} // namespace tvl::monitor
