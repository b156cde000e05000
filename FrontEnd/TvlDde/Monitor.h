// CMonitor, the "DDE Server Monitor": six white indicators that flash green for half a second when
// a spreadsheet's control word arrives (the rules are CMonitorModel's).
#pragma once
#include <QDialog>
#include <cstdint>
#include <functional>

#include "FrontEnd/TvlDde/MonitorModel.h"

class QFrame;

class CMonitor : public QDialog {
    Q_OBJECT
public:
    explicit CMonitor(QWidget* parent = nullptr);

    void Flash(int ctrlId);
    bool IsGreen(int ctrlId) const { return model_.IsGreen(ctrlId); }
    // The clock of the flashes, in milliseconds (tests give a fake one).
    void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

protected:
    bool event(QEvent* e) override;

private:
    void Paint(int ctrlId, bool green);

    tvldde::CMonitorModel model_;
    std::function<std::int64_t()> clock_;
};
