// The monitor's two-page settings sheet: the general page (theme, startup list, flags, colours,
// trade sounds, font) and the column page (one check list per layout, tick-all, restore defaults).
#pragma once
#include <QDialog>
#include <functional>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/monitor/ColumnPage.h"
#include "FrontEnd/Zari/monitor/MonitorSettings.h"

class CCheckListBox;
class QButtonGroup;
class QCheckBox;
class QPushButton;
class QComboBox;
class QLabel;
class QTabWidget;

namespace tvl::monitor {

class CSingleMonitorModel;
class IMonitorTexts;

class CMonitorSettingsSheet : public QDialog {
    Q_OBJECT
public:
    CMonitorSettingsSheet(const MonitorSettings& settings, const CSingleMonitorModel& model, const IMonitorTexts& texts,
                          QWidget* parent = nullptr);

    // The edited values; the layouts only once the column page was shown.
    MonitorSettings Result() const;
    bool ColumnPageShown() const { return columnsShown_; }
    const ColumnLayout& Layout(int which) const { return layouts_[static_cast<std::size_t>(which)]; }
    QTabWidget* Pages() const { return pages_; }
    void RestoreDefaults();
    // Rebuilds the four layouts from the ticked items (leaving the column page).
    void TakeColumns();

    // OK: a general page that may not be left keeps the sheet up.
    void accept() override;

private:
    QWidget* BuildGeneral();
    // The general page's controls from the values, and the buttons that follow their boxes.
    void ShowGeneral();
    void SyncCompanions();
    void RestoreGeneral();
    // False, with the warning and the focus on the browse button, when the page may not be left.
    bool GeneralMayLeave();
    QWidget* BuildColumns();
    void FillBox(int which);

    MonitorSettings settings_;
    const IMonitorTexts& texts_;
    MonitorGates gates_;
    std::array<ColumnLayout, 4> layouts_;
    CCheckListBox* boxes_[4] = {};
    std::vector<ColumnPageItem> items_[4];
    QTabWidget* pages_ = nullptr;
    QButtonGroup* themes_ = nullptr;
    QComboBox* startup_ = nullptr;
    QLabel* tradeWav_ = nullptr;
    QLabel* partialWav_ = nullptr;
    QLabel* fontText_ = nullptr;
    std::vector<std::pair<QCheckBox*, bool MonitorSettings::*>> flagBoxes_;
    std::vector<std::function<void()>> paintColours_;
    bool columnsShown_ = false;
    int shownPage_ = 0;
};

// Runs the sheet; on OK the settings and the model's four layouts take the edited values.
bool RunMonitorSettingsSheet(MonitorSettings& settings, CSingleMonitorModel& model, const IMonitorTexts& texts,
                             QWidget* parent);

} // namespace tvl::monitor
