// CDomeSettingsDlg: edits one ladder window's columns, quantities, trade sound, book options,
// quote-strip colouring, skin colours and colour schemes on a copy of its settings.
#pragma once
#include <QDialog>
#include <array>

#include "FrontEnd/Zari/ladder/model/DomeSettings.h"
#include "FrontEnd/Zari/ladder/model/DomeSettingsRules.h"

class CColourButton;
class CDragCheckListBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tvl::ladder {

class IDomeServices;

class CDomeSettingsDlg : public QDialog {
    Q_OBJECT
public:
    // values: the window's settings now (columns in the grid's order with their widths).
    CDomeSettingsDlg(const CDomeSettings& values, IDomeServices& services, bool ladderLayout, QWidget* parent = nullptr);
    const CDomeSettings& Values() const { return values_; }
    // The template the dialog stands for: 309 in the ladder layout, 525 in the book layout.
    int TemplateId() const { return templateId_; }
    // The theme list's change: the scheme buttons show the chosen scheme.
    void OnThemeChanged();
    // The idle pass: scheme edits go back into their slot, forced columns are checked again and
    // the enabling rules run.
    void IdleUpdate();
    void OnBrowse();
    // Button 1045: the font dialog on the dialog's font; OK takes the chosen one.
    void OnFont();
    void accept() override;

private:
    int SelectedTheme() const;
    void ShowFont();
    QLabel* fontText_ = nullptr;
    IDomeServices& services_;
    CDomeSettings values_;
    int templateId_;
    int shownTheme_ = -1;
    QComboBox* defQty_ = nullptr;
    std::array<QLineEdit*, 6> presets_{};
    QCheckBox* sound_ = nullptr;
    QLabel* soundName_ = nullptr;
    QPushButton* browse_ = nullptr;
    QCheckBox *brokerCode_ = nullptr, *brokerName_ = nullptr, *autosize_ = nullptr, *grid_ = nullptr;
    std::array<QCheckBox*, 5> bbo_{};
    std::array<CColourButton*, 9> skin_{};
    std::array<CColourButton*, 7> scheme_{};
    QComboBox* themes_ = nullptr;
    CDragCheckListBox* columns_ = nullptr;
};

} // namespace tvl::ladder
