// The time and sales settings sheet: the general page (what is shown, filters, columns, font) and
// the colour page, on a copy of the view's settings that the view takes back after OK.
#pragma once
#include "FrontEnd/Zari/news/tas/TasTypes.h"

#include <QDialog>
#include <QWidget>

#include <vector>

class CCheckListBox;
class CColourButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace tvl::tas {

struct TasSheetValues {
    TasSettings Settings;
    std::vector<TasColumn> Columns;  // the grid's layout, in grid order
    std::vector<int> ColumnChecks;   // per grid column: 1 shown, 0 hidden, -1 unset
    std::string DefaultFont;         // the application's default font as "SkinFont" text; empty for none
};

class CTasGeneralPage : public QWidget {
    Q_OBJECT
public:
    explicit CTasGeneralPage(TasSheetValues& values, QWidget* parent = nullptr);
    // Controls into the values; false (with the warning, the focus on the size) when the size
    // filter is on with a size below 1.
    bool KillActive();
    // The mode buttons tick or clear the column lines of their mode.
    void ApplyModeColumns(int mode);
    void Defaults();
    void UpdateEnabling();
    void ShowFont();
    CCheckListBox* Columns() const { return m_pColumns; }

private:
    TasSheetValues& m_Values;
    QCheckBox *m_pSizeFilter, *m_pMixed, *m_pIrregular, *m_pMulti, *m_pExceptions, *m_pBottom;
    QLineEdit* m_pSize;
    QRadioButton *m_pMarket[3], *m_pMode[3];
    QWidget *m_pMarketsButton, *m_pExceptionButton;
    CCheckListBox* m_pColumns;
    QLabel* m_pFont;
};

class CTasColorPage : public QWidget {
    Q_OBJECT
public:
    explicit CTasColorPage(TasSheetValues& values, QWidget* parent = nullptr);
    void KillActive();
    void ApplyColorMode();
    void Defaults();
    CColourButton* Button(int id) const;

private:
    TasSheetValues& m_Values;
    QRadioButton *m_pPosition, *m_pTicks;
    QCheckBox* m_pGridLines;
    std::vector<CColourButton*> m_Buttons;
};

class CTasSettingsSheet : public QDialog {
    Q_OBJECT
public:
    CTasSettingsSheet(const TasSheetValues& values, QWidget* parent = nullptr);
    const TasSheetValues& Values() const { return m_Values; }
    CTasGeneralPage* General() const { return m_pGeneral; }
    CTasColorPage* Colors() const { return m_pColors; }
    QTabWidget* Tabs() const { return m_pTabs; }
    void accept() override;

private:
    TasSheetValues m_Values;
    QTabWidget* m_pTabs;
    CTasGeneralPage* m_pGeneral;
    CTasColorPage* m_pColors;
};

} // namespace tvl::tas
