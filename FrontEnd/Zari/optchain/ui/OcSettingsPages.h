// The options chain settings pages in the quote-list settings sheet: COcGeneralPg (colours, grid
// lines, font, the visible columns of both grids) and COcMiscPg (highlights, expiries and strikes,
// double-click action, tabs, option filters and the two colour marks), with their checks.
#pragma once
#include "FrontEnd/Zari/optchain/OcPageRules.h"
#include "FrontEnd/Zari/optchain/OcSettings.h"
#include "FrontEnd/Zari/quoterow/ui/SwSettingsSheet.h"

class CColourButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tvl::optchain {

class COptionsChainView;
class IOcServices;

class COcGeneralPg : public tvl::quotelists::CSwPage {
    Q_OBJECT
public:
    COcGeneralPg(const COcSettings& s, const COptionsChainView& view, IOcServices& services);
    std::string Caption() const override;
    bool KillActive() override;
    void Store(COcSettings& s) const;
    QListWidget* List(int which) const { return m_pLists[which]; }

private:
    void UpdateFontText();
    IOcServices& m_Services;
    CColourButton* m_pColours[8]{};
    QCheckBox* m_pGrid = nullptr;
    QLabel* m_pFontText = nullptr;
    QListWidget* m_pLists[3]{};
    OcFont m_Font;
    std::vector<OcColumn> m_Current[3];
    std::vector<OcColumn> m_Result[3];
    bool m_bLeft = false;
};

class COcMiscPg : public tvl::quotelists::CSwPage {
    Q_OBJECT
public:
    COcMiscPg(const COcSettings& s, IOcServices& services);
    std::string Caption() const override;
    bool KillActive() override;
    void Store(COcSettings& s) const;
    OcMiscValues Values() const;
    QLineEdit* DurationEdit() const { return m_pDuration; }

private:
    void UpdateEnables();
    IOcServices& m_Services;
    std::string m_strAll;
    QCheckBox *m_pHiLast = nullptr, *m_pHiBidAsk = nullptr, *m_pZeroBids = nullptr, *m_pSortTabs = nullptr,
              *m_pItm = nullptr, *m_pMonthly = nullptr, *m_pRoot = nullptr, *m_pMini = nullptr, *m_pJumbo = nullptr,
              *m_pKeepOC = nullptr;
    QComboBox *m_pStyle = nullptr, *m_pFinite = nullptr, *m_pStrikes = nullptr, *m_pExpanded = nullptr,
              *m_pDblClk = nullptr;
    QLineEdit* m_pDuration = nullptr;
    CColourButton *m_pItmColour = nullptr, *m_pMonthlyColour = nullptr;
};

} // namespace tvl::optchain
