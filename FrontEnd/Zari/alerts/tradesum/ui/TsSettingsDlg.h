// CTsSettingsDlg: the trade summary's settings, its eight colours, the grid, decimals, export and
// filter flags, the list font and which columns of both lists show. The frame fills it and applies OK.
#pragma once
#include "FrontEnd/Zari/alerts/tradesum/TradeSumLook.h"

#include <QDialog>
#include <QFont>
#include <QStringList>

#include <array>
#include <vector>

class CCheckListBox;
class CColourButton;
class QCheckBox;
class QComboBox;
class QLabel;

namespace tvl::tradesum {

class CTsSettingsDlg : public QDialog {
    Q_OBJECT
public:
    enum : int {
        kCtlGridLines = 1061, kCtlTotalDecimals = 1323, kCtlSameExpFile = 1328, kCtlRestoreFilter = 2165,
        kCtlAvgDecimals = 1324, kCtlFontText = 1048, kCtlOrderCols = 1329, kCtlTotalCols = 1330, kCtlFont = 1045,
        kCtlDefaults = 1278, kCtlOrdersAll = 1120, kCtlOrdersNone = 1119, kCtlTotalsAll = 1280, kCtlTotalsNone = 1281,
    };
    // The ids of the colour buttons, in the look's colour order.
    static constexpr std::array<int, kColourCount> kColourIds = {1024, 1025, 1325, 1219, 1220, 1331, 1326, 1060};

    struct Values {
        TsLook Look;
        QFont Font, DefaultFont;
        QStringList OrderTitles, TotalTitles; // 16 and 4 headings
        std::vector<bool> OrderShown, TotalShown;
    };

    CTsSettingsDlg(QWidget* parent, Values values);
    // What OK took from the controls.
    const Values& Result() const { return m_V; }
    void Defaults();

protected:
    void accept() override;

private:
    void ShowFontText();
    void ShowLook();

    Values m_V;
    QFont m_Font;
    std::array<CColourButton*, kColourCount> m_pColours{};
    QCheckBox* m_pGridLines;
    QCheckBox* m_pTotalDecimals;
    QCheckBox* m_pSameExpFile;
    QCheckBox* m_pRestoreFilter;
    QComboBox* m_pAvgDecimals;
    QLabel* m_pFontText;
    CCheckListBox* m_pOrderCols;
    CCheckListBox* m_pTotalCols;
};

} // namespace tvl::tradesum
