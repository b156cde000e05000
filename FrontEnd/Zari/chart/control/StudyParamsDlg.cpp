// The study settings dialog: a form of the periods and factors the study's defaults give, with
// OK and Cancel; the control computes the study again with what OK leaves.
#include "FrontEnd/Zari/chart/control/StudyParamsDlg.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace tvl::chart {

// Builds an input row for each setting whose starting value is above zero and hands the edited
// values back through Params(). A box pointer left null marks a setting the study does not take,
// and Params() relies on that to return it as given. The layout and boxes are children of the
// dialog, so Qt deletes them with it.
CStudyParamsDlg::CStudyParamsDlg(QWidget* parent, const std::string& title, const StudyParams& params,
                                 const std::function<std::string(int)>& text)
    : QDialog(parent), params_(params) {
    setObjectName(QStringLiteral("StudyParamsDlg"));
    setWindowTitle(QString::fromStdString(title));
    auto* form = new QFormLayout(this);
    // An empty std::function throws when called, so it is tested first.
    auto label = [&text](int id, const char* english) {
        const std::string t = text ? text(id) : std::string();
        return t.empty() ? QString::fromLatin1(english) : QString::fromStdString(t);
    };
    auto periodBox = [&](int value, const QString& label) {
        auto* box = new QSpinBox(this);
        // The range goes in before the value, because a spin box clamps to its current range: with
        // the default top of 99, a period of 200 would become 99.
        box->setRange(kMinStudyPeriod, kMaxStudyPeriod);
        box->setValue(value);
        form->addRow(label, box);
        return box;
    };
    auto factorBox = [&](double value, const QString& label) {
        auto* box = new QDoubleSpinBox(this);
        // Decimals come first, since range and value are rounded to them; at the default two,
        // 0.001 would become 0.
        box->setDecimals(3);
        box->setRange(0.001, 1000.0);
        box->setSingleStep(value < 1.0 ? 0.01 : 0.5);
        box->setValue(value);
        form->addRow(label, box);
        return box;
    };
    // Periods 12, 26 and 9 read Fast, Slow and Signal; 14 and 3 without a third read Periods and
    // Smoothing.
    if (params.period > 0)
        period_ = periodBox(params.period, params.period2 > 0 && params.period3 > 0 ? label(63136, "Fast") : label(63135, "Periods"));
    if (params.period2 > 0)
        period2_ = periodBox(params.period2, params.period3 > 0 ? label(63137, "Slow") : label(63138, "Smoothing"));
    if (params.period3 > 0)
        period3_ = periodBox(params.period3, label(63139, "Signal"));
    if (params.factor > 0.0)
        factor_ = factorBox(params.factor, params.factor2 > 0.0 ? label(63140, "Step") : label(63141, "Factor"));
    if (params.factor2 > 0.0)
        factor2_ = factorBox(params.factor2, label(63142, "Maximum"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

StudyParams CStudyParamsDlg::Params() const {
    StudyParams p = params_;
    if (period_)
        p.period = period_->value();
    if (period2_)
        p.period2 = period2_->value();
    if (period3_)
        p.period3 = period3_->value();
    if (factor_)
        p.factor = factor_->value();
    if (factor2_)
        p.factor2 = factor2_->value();
    return p;
}

}  // namespace tvl::chart
