// The position window's settings sheet (general and miscellaneous pages) and the totalled-columns
// dialog. The sheet edits a copy of the window's settings; Accept's caller applies it.
#pragma once
#include <QDialog>
#include <array>

#include "FrontEnd/Zari/positions/core/PosSettings.h"
#include "FrontEnd/Zari/positions/core/PosTexts.h"

class CCheckListBox;
class CColourButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

namespace tvl::positions {

class CPsTotalColsDlg : public QDialog {
    Q_OBJECT
public:
    CPsTotalColsDlg(std::array<int, 92>& cols, const IPosTexts& texts, QWidget* parent = nullptr);
    void accept() override;
    CCheckListBox* List() const { return list_; }

private:
    std::array<int, 92>& cols_;
    CCheckListBox* list_ = nullptr;
};

class CPsSettingsDlg : public QDialog {
    Q_OBJECT
public:
    // listOE: the application's ListOE special value (offers double-click action 10).
    CPsSettingsDlg(const PsSettings& current, const IPosTexts& texts, bool listOE, QWidget* parent = nullptr);
    // The edited settings (valid after accept).
    const PsSettings& Result() const { return result_; }
    // The misc page's checks; the first failing one is shown and its list focused.
    bool Validate();
    void accept() override;
    QTabWidget* Tabs() const { return tabs_; }
    void ApplyTheme(int textId);
    void GeneralDefaults();
    void MiscDefaults();

private:
    QWidget* BuildGeneral();
    QWidget* BuildMisc();
    void UpdateEnables();
    void ShowFont();
    void Collect();

    const IPosTexts& texts_;
    PsSettings result_;
    bool listOE_;
    QTabWidget* tabs_ = nullptr;
    QComboBox* theme_ = nullptr;
    std::array<CColourButton*, 9> colours_{};
    QCheckBox* grid_ = nullptr;
    QLabel* font_ = nullptr;
    CCheckListBox* columns_ = nullptr;
    QCheckBox *autoSort_ = nullptr, *colorRow_ = nullptr, *posOnly_ = nullptr, *incHidden_ = nullptr;
    QCheckBox *restore_ = nullptr, *totalsRow_ = nullptr, *totalStatus_ = nullptr, *confirm_ = nullptr;
    QCheckBox *colDbl_ = nullptr, *expAbs_ = nullptr;
    QComboBox *period_ = nullptr, *colorBy_ = nullptr, *totalPos_ = nullptr, *dblClick_ = nullptr;
    QWidget* totalColsButton_ = nullptr;
    bool settingTheme_ = false;
};

} // namespace tvl::positions
