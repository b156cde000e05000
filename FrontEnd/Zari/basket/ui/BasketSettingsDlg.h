// The basket window's settings: the grids' font, which columns each of the three grids shows,
// and the start-up basket list with the flag that enables it. Only OK changes anything.
#pragma once
#include "FrontEnd/Zari/basket/BasketPanes.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QFont;
class QLabel;
class QListWidget;
class QPushButton;

namespace tvl::basket {

// A grid column as the dialog lists it: its kind, header text and current width.
struct SettingsColumn {
    int kind;
    std::string header;
    int width;
};

class CBasketSettingsDlg : public QDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 515, IDC_TOP = 2095, IDC_MID = 2096, IDC_BOT = 2097, IDC_TOP_ALL = 1168, IDC_TOP_NONE = 2117,
        IDC_MID_ALL = 1169, IDC_MID_NONE = 2118, IDC_BOT_ALL = 1170, IDC_BOT_NONE = 2119, IDC_USE_STARTUP = 2150,
        IDC_EDIT_STARTUP = 2133, IDC_FONT = 1045, IDC_FONT_TEXT = 1048,
    };
    // panes: the top, middle and bottom grids' columns in display order; font: the grids' font
    // (none: the font button changes only the description).
    CBasketSettingsDlg(const std::vector<SettingsColumn> panes[3], bool useStartup,
                       const std::vector<std::string>& startup, const tvl::settings::LogFont* font, QWidget* parent);

    // The font as chosen; the system's font dialog unless a test puts another chooser here.
    std::optional<tvl::settings::LogFont> Font;
    std::function<bool(QFont&)> ChooseFont;
    QLabel* FontText() const { return m_pFontText; }
    bool UseStartup = false;
    std::vector<std::string> StartupList;
    // Filled on OK: kind and width per column, in the lists' order.
    std::vector<PaneColumn> Result[3];

    QListWidget* ColumnList(int pane) const { return m_pLists[pane]; }
    QCheckBox* StartupCheck() const { return m_pUse; }
    QPushButton* EditStartupButton() const { return m_pEdit; }
    void accept() override;

private:
    void OnFont();
    std::vector<SettingsColumn> m_Panes[3];
    QLabel* m_pFontText = nullptr;
    QListWidget* m_pLists[3] = {};
    QCheckBox* m_pUse = nullptr;
    QPushButton* m_pEdit = nullptr;
};

// The grids' font between the settings' form and the screen's.
QFont GridQFont(const tvl::settings::LogFont& font);
tvl::settings::LogFont GridLogFont(const QFont& font);
// The description line of a font: face, points, and the bold and italic words.
std::string GridFontText(const tvl::settings::LogFont& font);

} // namespace tvl::basket
