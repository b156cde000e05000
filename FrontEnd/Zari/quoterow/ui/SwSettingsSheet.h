// CSwSettingsSheet, the quote-list settings sheet (a tabbed dialog other windows put their pages
// in too), and the stock watch's two pages: CSwGeneralPg (colours, decimals, font, columns, sharing)
// and CSwMiscPg (change marks, indications, alerts, sorting, double click).
#pragma once
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"

#include <QDialog>
#include <QWidget>
#include <string>
#include <vector>

class CColourButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace tvl::quotelists {

// A page of the sheet: checked when it is left (a failed check keeps it open).
class CSwPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual std::string Caption() const = 0;
    virtual bool KillActive() { return true; }
};

class CSwSettingsSheet : public QDialog {
    Q_OBJECT
public:
    CSwSettingsSheet(const std::string& caption, QWidget* parent, int selected = 0);
    void AddPage(CSwPage* page);
    QTabWidget* Tabs() const { return m_pTabs; }
    void accept() override;

private:
    QTabWidget* m_pTabs = nullptr;
    int m_nSelected = 0;
};

class CSwGeneralPg : public CSwPage {
    Q_OBJECT
public:
    CSwGeneralPg(const CSwSettings& s, const std::vector<std::string>& columnTitles, bool unused = false);
    std::string Caption() const override;
    bool KillActive() override;
    // The page's values into the settings (the window's apply step).
    void Store(CSwSettings& s) const;
    bool ShareWithAll() const;
    bool ChangedOnly() const;
    void RestoreDefaults();
    void ApplyTheme(int theme);

private:
    void UpdateFontText();
    QComboBox* m_pTheme = nullptr;
    CColourButton* m_pColours[6]{};
    QCheckBox* m_pGrid = nullptr;
    QComboBox* m_pDecimals = nullptr;
    QLabel* m_pFontText = nullptr;
    QListWidget* m_pColumns = nullptr;
    QCheckBox* m_pShare = nullptr;
    QComboBox* m_pShareMode = nullptr;
    std::string m_Font;
    std::array<bool, kSwDataColumns> m_Shown{};
    int m_nTheme = 100;
};

class CSwMiscPg : public CSwPage {
    Q_OBJECT
public:
    CSwMiscPg(const CSwSettings& s, bool eleventhAction);
    std::string Caption() const override;
    bool KillActive() override;
    void Store(CSwSettings& s) const;
    void RestoreDefaults();
    void UpdateEnables();

private:
    void Fill(const CSwSettings& s);
    QComboBox *m_pType = nullptr, *m_pStyle = nullptr, *m_pBasedOn = nullptr, *m_pFinite = nullptr,
              *m_pSymbols = nullptr, *m_pAlertDuration = nullptr, *m_pSort = nullptr, *m_pDblClk = nullptr;
    QLineEdit* m_pDuration = nullptr;
    QCheckBox *m_pHiSymbol = nullptr, *m_pHiLast = nullptr, *m_pHiBidAsk = nullptr, *m_pHiHiLow = nullptr,
              *m_pHiAlerts = nullptr, *m_pOpgBidAsk = nullptr, *m_pSortBox = nullptr, *m_pColDblClk = nullptr;
    QCheckBox* m_pInd[7]{};
    CColourButton* m_pIndColour[7]{};
    CColourButton *m_pHigh = nullptr, *m_pLow = nullptr, *m_pAlertBg = nullptr, *m_pAlertTxt = nullptr;
    int m_nAlertDuration = 0;
};

} // namespace tvl::quotelists
