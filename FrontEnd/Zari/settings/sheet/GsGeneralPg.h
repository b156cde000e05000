// The general settings page: profit-and-loss prices, symbol entry, windows, exit and start-up, the
// language and the delimiter. It shows its model and turns clicks into calls on it.
#pragma once
#include "FrontEnd/Zari/settings/sheet/GsGeneralModel.h"
#include "gui/controls/TreePropSheet.h"

#include <functional>

class QComboBox;
class QLabel;
class QRadioButton;
class QTimeEdit;

class CGsGeneralPg : public CTreePropPage {
    Q_OBJECT
public:
    explicit CGsGeneralPg(tvl::sheet::CGsGeneralModel& model, QWidget* parent = nullptr);

    // The file chooser for the starting layout: the chosen full path, empty when cancelled.
    std::function<std::string()> BrowseLayout;

    void OnInitDialog() override;
    bool OnKillActive() override;
    void OnUpdateControls() override;
    void OnDefaults();
    void OnBrowse();

private:
    void ToControls();
    void FromControls();

    tvl::sheet::CGsGeneralModel& m;
    QComboBox *m_unreal, *m_oeWnd;
    QTimeEdit* m_exitTime;
    QRadioButton *m_noLayout, *m_layout;
    QLabel* m_layoutName;
};
