// CTtSettingsDlg: the top-ten window's display settings (dialog 251): theme and colours, the
// highlight rules, price decimals, double-click action, the shown columns and the list font.
#pragma once
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"

#include <QDialog>

#include <array>
#include <vector>

class CCheckListBox;
class CColourButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tvl::quotelists {

class IStockWatchServices;

class CTtSettingsDlg : public QDialog {
    Q_OBJECT
public:
    // What the dialog edits: the view's settings, the decimals position and the 31 columns' shown flags.
    struct Values {
        CSwSettings Settings;
        int LocalPrec = 3;
        std::vector<bool> Shown;      // by top-ten column id
        std::vector<std::string> Titles;
        bool ListOe = false;          // the prepared-order switch offers double-click action 9
    };
    CTtSettingsDlg(QWidget* parent, IStockWatchServices& services, Values values);
    const Values& Result() const { return m_V; }
    void ApplyTheme();
    void Defaults();

protected:
    void accept() override;

private:
    void UpdateEnabling();
    void ShowFontText();

    IStockWatchServices& m_Services;
    Values m_V;
    std::string m_Font;
    QComboBox* m_pTheme;
    std::array<CColourButton*, 8> m_pColours{};
    QCheckBox* m_pGrid;
    QComboBox* m_pType;
    QComboBox* m_pStyle;
    QComboBox* m_pBasedOn;
    QComboBox* m_pFinite;
    QLineEdit* m_pDuration;
    std::array<QCheckBox*, 4> m_pHilite{}; // symbol, last, bid/ask, high/low
    QComboBox* m_pPrec;
    QComboBox* m_pDblClk;
    QCheckBox* m_pColDblClk;
    CCheckListBox* m_pColumns;
    QLabel* m_pFontText;
};

} // namespace tvl::quotelists
