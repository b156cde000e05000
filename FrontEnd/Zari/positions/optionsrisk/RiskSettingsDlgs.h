// The options risk settings dialog and its totalled-columns dialog, over the Qt-free rules.
#pragma once
#include "FrontEnd/Zari/positions/optionsrisk/RiskSettings.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLabel;
class CColourButton;
class QComboBox;
class QListWidget;

namespace tvl::positions {

class COrTotalColsDlg : public QDialog {
    Q_OBJECT
public:
    COrTotalColsDlg(QWidget* parent, const RiskColumnSlots& columnSlots);
    RiskColumnSlots m_slots;
    void accept() override;

private:
    QListWidget* m_list;
};

class COrSettingsDlg : public QDialog {
    Q_OBJECT
public:
    // The column titles and whether each of the 13 columns is shown now.
    COrSettingsDlg(QWidget* parent, const OrSettingsFields& start, const QStringList& titles,
                   const std::array<bool, 13>& shown);
    OrSettingsFields m_fields;
    void accept() override;
    void ApplyTotalsRule();

private:
    void ApplyTheme(int textId);
    QCheckBox *m_grid, *m_reload, *m_totals;
    QComboBox* m_theme;
    std::array<CColourButton*, 9> m_colours{};
    QLabel* m_font;
    bool m_settingTheme = false;
    QComboBox* m_pos;
    QListWidget* m_columns;
};

} // namespace tvl::positions
