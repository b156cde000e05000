// CChartSettingsDlg (564): the chart window's display settings, with its colours dialog
// CChartColorsDlg (1720); both only edit a copy of the view's settings.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <map>

#include "FrontEnd/Zari/chart/core/ChartSettings.h"

class CColourButton;
class QCheckBox;
class QComboBox;
class QTimeEdit;

namespace tvl::chart {

class CChartColorsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kButtons[7] = {1022, 1023, 2212, 1060, 2215, 2213, 2214};
    // `colours` in the order of the buttons; `defaultText` labels each button's default entry.
    CChartColorsDlg(QWidget* parent, const std::array<std::uint32_t, 7>& colours, const QString& defaultText);
    const std::array<std::uint32_t, 7>& Colours() const { return m_Colours; }
    CColourButton* Button(int index) const { return m_pButtons[static_cast<std::size_t>(index)]; }
    void accept() override;

private:
    std::array<std::uint32_t, 7> m_Colours;
    std::array<CColourButton*, 7> m_pButtons{};
};

class CChartSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CChartSettingsDlg(QWidget* parent, const ChartViewSettings& values, const QString& defaultColourText);
    // After OK: the values as the trader left them (PctChange, InfoPanel and DarvasPct untouched).
    const ChartViewSettings& Values() const { return m_Values; }
    QCheckBox* Check(int id) const { return m_Checks.at(id); }
    QTimeEdit* StartTime() const { return m_pStart; }
    QTimeEdit* EndTime() const { return m_pEnd; }
    QComboBox* FontSize() const { return m_pFont; }
    void accept() override;

private:
    void UpdateEnabling();
    void OpenColours();

    ChartViewSettings m_Values;
    QString m_DefaultText;
    std::map<int, QCheckBox*> m_Checks;
    QTimeEdit* m_pStart = nullptr;
    QTimeEdit* m_pEnd = nullptr;
    QComboBox* m_pFont = nullptr;
};

}  // namespace tvl::chart
