// CStudyParamsDlg: the settings of one study (periods, factors) as the control asks for them when
// a study is created with its dialog; only the settings the study uses are shown.
#pragma once

#include <QDialog>

#include "FrontEnd/Zari/chart/control/Studies.h"

class QDoubleSpinBox;
class QSpinBox;

namespace tvl::chart {

class CStudyParamsDlg : public QDialog {
    Q_OBJECT
public:
    CStudyParamsDlg(QWidget* parent, const std::string& title, const StudyParams& params);
    StudyParams Params() const;
    QSpinBox* PeriodBox() const { return period_; }

private:
    StudyParams params_;
    QSpinBox* period_ = nullptr;
    QSpinBox* period2_ = nullptr;
    QSpinBox* period3_ = nullptr;
    QDoubleSpinBox* factor_ = nullptr;
    QDoubleSpinBox* factor2_ = nullptr;
};

}  // namespace tvl::chart
