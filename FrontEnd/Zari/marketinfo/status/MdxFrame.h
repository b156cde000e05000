// CMdxFrame: the market status window (kind 122): the filter bar over the ten-column status list
// (newest first), the imbalance totals in the status bar, the "-ALERT-" subscription, rebuilds from
// the cache, the deferred repaint on the 2-second tick and the section "MdxStatus-%d".
#pragma once
#include "FrontEnd/Zari/frames/SectionFrame.h"
#include "FrontEnd/Zari/marketinfo/core/MdxLines.h"

#include <QFont>

#include <string>
#include <vector>

class CHotKeyRow;
class QTableView;

namespace tvl::marketinfo {

class CMarketKeys;
class CMdxFilterBar;
class CMdxTableModel;
class IMdxShell;

class CMdxFrame : public tvl::frames::CSectionFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 122;
    enum : unsigned { ID_MENU_BAR = 32804, ID_SETTINGS = 33133, ID_COPY = 57634, ID_SEND_LINK = 32853,
                      ID_LINK_WINDOW = 32886 };

    CMdxFrame(IMdxShell& shell, int sectionNumber, std::string openingSymbol);
    ~CMdxFrame() override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int) override;
    void OnSettingsChanged(int, int) override;
    void Resubscribe() override;
    void OnTimer2s() override;
    int OnMdxUpdate(void* value) override;
    std::string LinkSymbol() const override { return FirstSymbol(); }
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;

    // The symbol filter: outside MultiSym a new symbol replaces the set (and may go to the link
    // group); a symbol not yet in the set, or force, rebuilds from the cache.
    void SetSymbolFilter(const std::string& symbol, bool broadcast, bool force);
    void Rebuild(bool blank, const std::string& market);
    std::string FirstSymbol() const;
    std::string BuildCopyText() const;
    // The symbols of the selected lines as a drag carries them.
    std::string DragText() const;
    void OnHotkeyAction(const CHotKeyRow& row);
    CMarketKeys& Keys() const { return *m_pKeys; }
    const QFont& ListFont() const { return m_Font; }

    CMdxLines& Lines() { return m_Lines; }
    CMdxFilterBar* FilterBar() const { return m_pBar; }
    QTableView* List() const { return m_pList; }
    const std::string& Section() const { return m_strSection; }

protected:
    void OnClosing() override;

private:
    // The set and the symbol box's list from SymbolList of the window's section (each root once);
    // and the set back into SymbolList, the shown symbol into Symbol.
    void LoadSymbolList();
    void SaveSymbolList();
    void LoadSettings();
    void SaveFrameSettings(bool templ);
    void WritePlace(const std::string& section);
    void SaveWindowPos() override;
    void UpdateTitle();
    void UpdateStatusTotals();
    void Repaint();
    // The shown row of a line, -1 when it is not shown.
    int RowOfLine(const CMdxRow* line) const;
    void TrackSelection();
    void ApplyColours();
    void RunSymbolListDialog();
    void RunSettingsDialog();
    void ApplyFont();

    IMdxShell& m_Shell;
    CMdxLines m_Lines;
    CMdxFilterBar* m_pBar = nullptr;
    QTableView* m_pList = nullptr;
    CMdxTableModel* m_pModel = nullptr;
    std::string m_strOpening, m_strCompany;
    bool m_bMultiSym = false;
    bool m_bOther = false;
    std::vector<int> m_DefaultWidths; // columns without a saved width
    // The focus line and the selected lines, kept across rebuilds of the list.
    const CMdxRow* m_pFocusLine = nullptr;
    std::vector<const CMdxRow*> m_SelectedLines;
    bool m_bRestoring = false;
    void FitDefaultWidths();
    bool m_bMenu = true, m_bShowTitle = true, m_bShowStatus = false;
    // back, text, buy, sell
    std::uint32_t m_Colours[4] = {};
    std::uint32_t m_nHot = 0;
    QFont m_Font;
    CMarketKeys* m_pKeys = nullptr;
};

} // namespace tvl::marketinfo
