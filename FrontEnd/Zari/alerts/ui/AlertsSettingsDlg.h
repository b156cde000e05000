// CAlertsSettingsDlg: the alerts window's look in one dialog: which columns of the list and of the
// log pane show, a colour scheme or single colours, the list's grid lines, the font of both panes
// and whether new log rows go to the bottom. The frame copies its values in and takes them back.
#pragma once
#include <QDialog>
#include <QFont>
#include <QStringList>

#include <array>

#include "FrontEnd/Zari/alerts/model/AlertsLook.h"

class CCheckListBox;
class CColourButton;
class QCheckBox;
class QComboBox;
class QLabel;

class CAlertsSettingsDlg : public QDialog {
    Q_OBJECT
public:
    enum : int {
        kCtlListColumns = 1650, kCtlLogColumns = 1035, kCtlScheme = 1062, kCtlOdd = 1015, kCtlEven = 1019,
        kCtlText = 1016, kCtlGrid = 1020, kCtlLogBack = 1017, kCtlLogText = 1018, kCtlGridLines = 1061,
        kCtlNewAtBottom = 1752, kCtlFontText = 1048, kCtlFont = 1045, kCtlReset = 1278,
    };
    struct Values {
        int Theme = tvl::alerts::kDefaultScheme;
        tvl::alerts::Colour Odd = 0, Even = 0, Text = 0, Grid = 0, LogBack = 0, LogText = 0;
        bool GridLines = true, NewAtBottom = false;
        std::array<bool, 5> ListShown{};
        std::array<bool, 4> LogShown{};
        QFont Font;
        QFont DefaultFont;
        QStringList ListTitles, LogTitles;
    };

    CAlertsSettingsDlg(QWidget* parent, Values values);
    // The values as OK took them from the controls.
    const Values& Result() const { return m_V; }
    // The scheme entry at a list position: its colours on the four list buttons (the custom entry
    // leaves them as they are).
    void ApplyScheme(int pos);
    void Reset();

protected:
    void accept() override;

private:
    void ShowFontText();
    Values m_V;
    QFont m_Font;
    CCheckListBox* m_pListColumns;
    CCheckListBox* m_pLogColumns;
    QComboBox* m_pScheme;
    CColourButton* m_pOdd;
    CColourButton* m_pEven;
    CColourButton* m_pText;
    CColourButton* m_pGrid;
    CColourButton* m_pLogBack;
    CColourButton* m_pLogText;
    QCheckBox* m_pGridLines;
    QCheckBox* m_pNewAtBottom;
    QLabel* m_pFontText;
};
