// The options order-entry page's rules ("OES-Ooe", "OES-OoeRoutes"): default quantity with the
// "use the position" entry, route type, highlighting, price defaults with their stop choices,
// option routes and the after-order actions.
#pragma once
#include "FrontEnd/Zari/oesettings/core/OesForm.h"
#include "FrontEnd/Zari/oesettings/core/Routes.h"

class COptionsOeModel : public COesFormModel {
public:
    COptionsOeModel();
    RouteRows Routes;
    bool HidesBasket = false; // the station switch that also drops the basket page
    // Stop entries: empty, 2823 unless the station type is 'L', 2824 with the second stop switch.
    std::vector<int> StopEntries{0, 2823};
    // The two price fields' texts as the trader sees them now (buy, sell); they drive the stop choices.
    std::string ShownPrice[2];

    void SetStation(char stationType, bool secondStop);
    void LoadFrom(const CGlobalSettings& s) override;
    void SaveTo(CGlobalSettings& s) const override;
    bool HasDefaults() const override { return false; }
    void OnShow() override;
    void OnClick(int ctrl) override;
    bool Enabled(int ctrl) const override;

    std::string QtyText() const;
    // Price field texts as shown (base and offset joined).
    std::string PriceText(bool sell) const;
    // The checks on leaving, given the combo and price field texts.
    OesCheckFailure Leave(const std::string& qtyText, const std::string& buyText, const std::string& sellText);
};
