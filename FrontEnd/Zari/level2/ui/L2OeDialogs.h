// The Level 2 window's order-entry settings dialog and its reserve-quantity dialog: thin widgets
// over the values and checks of L2DialogRules, each control carrying its control id.
#pragma once
#include <QDialog>

#include <map>

#include "FrontEnd/Zari/level2/model/L2DialogRules.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;

namespace tvl::level2 {

class CL2OeSettingsDlg : public QDialog {
    Q_OBJECT
public:
    // values: the view's values; defaults: the [OES-General] defaults for the reset button.
    CL2OeSettingsDlg(const L2OeSettingsValues& values, const CLevelTwoSettings& defaults, IL2OrderHost& host,
                     const std::vector<std::string>& accounts, const std::vector<std::string>& dests,
                     QWidget* parent = nullptr, const std::vector<int>& stopChoices = {0, 1, 2});
    L2OeSettingsValues Values() const;
    void SetValues(const L2OeSettingsValues& v);
    void accept() override;

private:
    void UpdateEnables();
    IL2OrderHost& host_;
    const CLevelTwoSettings& defaults_;
    QLineEdit *open_ = nullptr, *close_ = nullptr;
    QComboBox *unit_ = nullptr, *inc_ = nullptr, *isClose_ = nullptr, *flat_ = nullptr, *buy_ = nullptr,
              *sell_ = nullptr, *buyStp_ = nullptr, *sellStp_ = nullptr, *acct_ = nullptr, *dest_ = nullptr;
    QCheckBox *priceDef_ = nullptr, *asNum_ = nullptr, *update_ = nullptr;
};

class CL2ReserveQtyDlg : public QDialog {
    Q_OBJECT
public:
    CL2ReserveQtyDlg(const L2ReserveValues& values, int initialSide, IL2OrderHost& host, QWidget* parent = nullptr);
    L2ReserveValues Values() const;
    // The side code of the button that sent (100, 101, 102, 104), 0 after Cancel.
    int SideCode() const { return side_; }

private:
    void Send(int sideCode);
    // The row widget of a field with up-down buttons (the field itself without them).
    QWidget* Row(QWidget* field) const;
    IL2OrderHost& host_;
    L2ReserveValues base_;
    std::map<QWidget*, QWidget*> rowOf_;
    int side_ = 0;
    QLineEdit *display_ = nullptr, *price_ = nullptr, *pegPrice_ = nullptr, *ext1_ = nullptr, *ext2_ = nullptr,
              *pegOffset_ = nullptr;
    QComboBox *reserve_ = nullptr, *peg_ = nullptr, *locateBroker_ = nullptr;
    QCheckBox *extended_ = nullptr, *rcvd_ = nullptr;
    QLineEdit* locateQty_ = nullptr;
    QDateTimeEdit *locateTime_ = nullptr, *rcvdTime_ = nullptr;
};

} // namespace tvl::level2
