// CStudyParamsDlg: the settings of one study (periods, factors) as the control asks for them when
// a study is created with its dialog; only the settings the study uses are shown.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

#include "FrontEnd/Zari/chart/control/Studies.h"

class QDoubleSpinBox;
class QSpinBox;

namespace tvl::chart {

class CStudyParamsDlg : public QDialog {
    Q_OBJECT
public:
    // `text` gives the labels by id (63135 periods, 63136 fast, 63137 slow, 63138 smoothing,
    // 63139 signal, 63140 step, 63141 factor, 63142 maximum); empty ones stay in English.
    CStudyParamsDlg(QWidget* parent, const std::string& title, const StudyParams& params,
                    const std::function<std::string(int)>& text = {});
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
