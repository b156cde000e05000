// CImbMonSettingsDlg: the imbalance monitor's settings (template 382): minimum quantity, the cell
// font, the column ticks, the eight colours with their defaults, grid lines and the double-click
// action. It edits copies; the window takes them after OK.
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
class QLineEdit;
class QListWidget;

namespace tvl::marketinfo {

struct ImbMonSettingsData {
    std::uint32_t Colours[8] = {}; // back 1, back 2, text, buy back, buy text, sell back, sell text, grid
    bool GridLines = true;
    int MinQty = 1;
    int DoubleClkAct = -1;
    std::optional<QFont> Font;
    // The headings of the grid columns in grid order (a filtered one with its condition) and
    // their ticks.
    std::vector<QString> Headings;
    std::vector<bool> Shown;
};

class CImbMonSettingsDlg : public QDialog {
    Q_OBJECT
public:
    static const std::uint32_t kDefaults[8];

    CImbMonSettingsDlg(const ImbMonSettingsData& data, QWidget* parent);
    const ImbMonSettingsData& Data() const { return m_Data; }
    // The font chooser's result, as its OK gives it (tests call it in place of the chooser).
    void TakeFont(const QFont& font);

    void accept() override;

private:
    void ChooseFont();

    ImbMonSettingsData m_Data;
    QLineEdit* m_pMinQty = nullptr;
    QLabel* m_pFontText = nullptr;
    QListWidget* m_pColumns = nullptr;
    CColourButton* m_pColours[8] = {};
    QCheckBox* m_pGridLines = nullptr;
    QComboBox* m_pAction = nullptr;
};

} // namespace tvl::marketinfo
