// The basket window's settings: which columns each of the three grids shows, and the start-up
// basket list with the flag that enables it. Only OK changes anything.
#pragma once
#include "FrontEnd/Zari/basket/BasketPanes.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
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
        IDC_EDIT_STARTUP = 2133,
    };
    // panes: the top, middle and bottom grids' columns in display order.
    CBasketSettingsDlg(const std::vector<SettingsColumn> panes[3], bool useStartup,
                       const std::vector<std::string>& startup, QWidget* parent);

    bool UseStartup = false;
    std::vector<std::string> StartupList;
    // Filled on OK: kind and width per column, in the lists' order.
    std::vector<PaneColumn> Result[3];

    QListWidget* ColumnList(int pane) const { return m_pLists[pane]; }
    QCheckBox* StartupCheck() const { return m_pUse; }
    QPushButton* EditStartupButton() const { return m_pEdit; }
    void accept() override;

private:
    std::vector<SettingsColumn> m_Panes[3];
    QListWidget* m_pLists[3] = {};
    QCheckBox* m_pUse = nullptr;
    QPushButton* m_pEdit = nullptr;
};

} // namespace tvl::basket
