// CScannerFrame: the scanner window (kind 161): the four-column grid of the 150 newest shown hits,
// coloured by condition, filled by the snapshot and the live hits of "-SCANNER-" on the 250 ms tick.
#pragma once
#include "FrontEnd/Zari/frames/SectionFrame.h"
#include "FrontEnd/Zari/marketinfo/core/ScannerHits.h"

#include <QFont>

#include <cstdint>
#include <optional>
#include <string>

class QMenu;
class QTableView;

namespace tvl::marketinfo {

class CHeaderDrag;
class CMarketKeys;
class CScannerModel;
class IScannerShell;

class CScannerFrame : public tvl::frames::CSectionFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 161;
    enum : unsigned { ID_SETTINGS = 32799, ID_SYMBOL_LIST = 33132, ID_COPY = 33316, ID_SEND_LINK = 32904,
                      ID_LINK_NOTICE = 32853, ID_MENU_BAR = 32804, ID_HEADER_ROW = 32917, ID_SCROLL = 32774,
                      ID_LINK_WINDOW = 32886 };
    // SkinBackColor, SkinTextColor, SkinGridLineColor, then the colours of conditions 1 to 5.
    static const char* const kColourKeys[8];
    static const std::uint32_t kColourDefaults[8];

    CScannerFrame(IScannerShell& shell, int sectionNumber);
    ~CScannerFrame() override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void OnSlowTick() override;
    void Resubscribe() override;
    void OnSettingsChanged(int, int) override;

    // A command of the window's menus; false for an id it does not take.
    bool RunCommand(unsigned id);
    bool CommandEnabled(unsigned id) const;
    void DoubleClickRow(int row);
    // The symbol under a right-button press, for the link commands.
    void SetCurrentRow(int row);
    std::string CopyText() const;
    void UpdateTitle();
    // The background and text of a bound line by its condition.
    std::uint32_t LineBack(const ScannerRow& r) const;
    std::uint32_t LineText(const ScannerRow& r) const;

    CScannerHits& Hits() { return m_Hits; }
    QTableView* Grid() const { return m_pGrid; }
    const std::string& CurrentSymbol() const { return m_strCurrent; }
    int DoubleClickAction() const { return m_nDoubleClk; }
    bool ColorText() const { return m_bColorText; }
    const std::uint32_t* Colours() const { return m_Colours; }
    const std::optional<QFont>& CellFont() const { return m_Font; }

protected:

private:
    void Subscribe();
    void Redraw();
    void LoadSettings();
    void WriteSettings(bool toTemplate);
    void SaveWindowPos() override;
    void ApplyLook();
    void RunSettingsDialog();
    void RunSymbolListDialog();
    void SendLinkedSymbol();
    void FillMenu(QMenu& menu, const std::vector<unsigned>& ids);
    QMenu* BuildRowMenu();

    IScannerShell& m_Shell;
    CScannerHits m_Hits;
    CScannerModel* m_pModel = nullptr;
    QTableView* m_pGrid = nullptr;
    CHeaderDrag* m_pDrag = nullptr;
    CMarketKeys* m_pKeys = nullptr;
    std::string m_strCurrent;
    std::uint32_t m_Colours[8] = {};
    std::optional<QFont> m_Font;
    int m_nDoubleClk = 0;
    bool m_bColorText = false;
    bool m_bGridLines = true;
    bool m_bDirty = false;
    bool m_bShowTitle = true, m_bMenu = true, m_bStatus = false, m_bHeader = true, m_bScroll = false;
};

} // namespace tvl::marketinfo
