// The quotes page: quote display, option model and volatility, the interest-rate table and the
// data-service login; its rules live in CGsQuotesModel.
#pragma once
#include "FrontEnd/Zari/settings/sheet/GsQuotesModel.h"
#include "gui/controls/TreePropSheet.h"

#include <functional>

class QLineEdit;

class CGsQuotesPg : public CTreePropPage {
    Q_OBJECT
public:
    explicit CGsQuotesPg(tvl::sheet::CGsQuotesModel& model, char thousands = ',', QWidget* parent = nullptr);

    // Runs the interest-rate editor on the page's table (modal by default; tests answer it).
    std::function<void(tvl::settings::IntRateTable&)> EditRates;

    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnUpdateControls() override;
    void OnDefaults();
    void OnRates();

private:
    void ToControls();
    bool FromControls();

    tvl::sheet::CGsQuotesModel& m;
    char m_thousands;
    QLineEdit* m_steps;
};
