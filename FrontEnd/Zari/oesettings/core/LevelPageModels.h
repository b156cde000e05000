// The Level 1 and Level 2 pages' rules ("OES-LevelOne", "OES-LevelTwo", "OES-Routes"): values,
// enabling, checks on leaving, tab orders and custom routes; and the Level 2 after-send dialog.
#pragma once
#include "FrontEnd/Zari/oesettings/core/OesForm.h"
#include "FrontEnd/Zari/oesettings/core/Routes.h"
#include "FrontEnd/Zari/oesettings/core/TabOrder.h"

class CLevelOneModel : public COesFormModel {
public:
    CLevelOneModel();
    taborder::Pairs TabOrder = taborder::Empty();

    void LoadFrom(const CGlobalSettings& s) override;
    void SaveTo(CGlobalSettings& s) const override;
    void SetDefaults() override;
    void OnClick(int ctrl) override;
    bool Enabled(int ctrl) const override;
    OesCheckFailure Validate() override;
};

class CLevelTwoModel : public COesFormModel {
public:
    CLevelTwoModel();
    taborder::Pairs TabOrder = taborder::Empty();
    RouteRows Routes;

    void LoadFrom(const CGlobalSettings& s) override;
    void SaveTo(CGlobalSettings& s) const override;
    bool HasDefaults() const override { return false; }
    void OnClick(int ctrl) override;
    bool Enabled(int ctrl) const override;
    OesCheckFailure Validate() override;
    // The five values the after-send dialog edits (ids of its combos).
    static const std::vector<int>& MiscCtrls();
};

// The Level 2 after-send dialog: five combos, each must hold a choice.
OesCheckFailure CheckLevelTwoMisc(const COesFormModel& values);
// The dialog's combos with their entries (ctrl and resource ids), in dialog order.
const std::vector<OesField>& LevelTwoMiscFields();
