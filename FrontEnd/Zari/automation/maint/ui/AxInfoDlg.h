// CAXInfoDlg: the automation information dialog (template 192): live objects and queue lengths of
// the five handlers and the subscription table's keys, the queues read again every second.
#pragma once
#include "FrontEnd/Zari/automation/maint/AxInfo.h"

#include <QDialog>
#include <QTimer>

#include <array>

class QLabel;
class QListWidget;

class CAXInfoDlg : public QDialog {
    Q_OBJECT
public:
    // Control ids of the template.
    enum : int {
        kIdcBookQueue = 1102,
        kIdcEventsQueue = 1103,
        kIdcPositionQueue = 1104,
        kIdcQuoteQueue = 1105,
        kIdcAcctQueue = 1113,
        kIdcBookObjects = 1107,
        kIdcEventsObjects = 1108,
        kIdcPositionObjects = 1109,
        kIdcQuoteObjects = 1110,
        kIdcAcctObjects = 2266,
        kIdcQuoteKeys = 1106,
        kIdcOtherKeys = 1111,
        kIdcRefresh = 1112,
    };
    static constexpr int kDialogId = 192;

    explicit CAXInfoDlg(tvl::automation::CAxInfoModel& model, QWidget* parent = nullptr);

    // The refresh button: lists, object counts and queue lengths.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowValues();

    tvl::automation::CAxInfoModel& model_;
    std::array<QLabel*, tvl::automation::CAxInfoModel::kHandlers> queues_{};
    std::array<QLabel*, tvl::automation::CAxInfoModel::kHandlers> objects_{};
    QListWidget* quoteKeys_ = nullptr;
    QListWidget* otherKeys_ = nullptr;
    QTimer timer_;
};
