// CScannerSettingsDlg: the scanner's settings (template 598): the grid font, the column ticks, the
// colour mode, grid lines, the five condition filters, the symbol-list switch, the double-click
// action and the eight colours. It edits copies; the window takes them after OK.
#pragma once
#include <QDialog>
#include <QFont>

#include <cstdint>
#include <optional>
#include <vector>

class CColourButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

namespace tvl::marketinfo {

struct ScannerSettingsData {
    std::uint32_t Colours[8] = {}; // back, text, grid lines, conditions 1 to 5
    bool ColorText = false;
    bool GridLines = true;
    bool High52 = true, High = true, Low = true, Low52 = true, LastSz = false, MultiSym = false;
    int DoubleClkAct = 0;
    std::optional<QFont> Font;
    std::vector<QString> Headings; // grid order
    std::vector<bool> Shown;
};

class CScannerSettingsDlg : public QDialog {
    Q_OBJECT
public:
    CScannerSettingsDlg(const ScannerSettingsData& data, QWidget* parent);
    const ScannerSettingsData& Data() const { return m_Data; }
    void TakeFont(const QFont& font);
    QComboBox* ActionBox() const { return m_pAction; }
    QComboBox* ModeBox() const { return m_pMode; }
    QCheckBox* Check(int ctrlId) const;

    void accept() override;

private:
    ScannerSettingsData m_Data;
    QLabel* m_pFontText = nullptr;
    QListWidget* m_pColumns = nullptr;
    QComboBox* m_pMode = nullptr;
    QComboBox* m_pAction = nullptr;
    CColourButton* m_pColours[8] = {};
    std::vector<QCheckBox*> m_Checks;
};

} // namespace tvl::marketinfo
