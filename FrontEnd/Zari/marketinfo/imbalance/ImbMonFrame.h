// CImbMonFrame: the imbalance monitor (kind 158): the symbol bar over the eight-column grid of the
// cache's imbalance records, buy and sell colours, the buy and sell histograms of the status bar,
// the deferred resort on the 2-second tick, double-click actions and "ImbalanceMonitor-%d".
#pragma once
#include "FrontEnd/Zari/frames/SectionFrame.h"
#include "FrontEnd/Zari/marketinfo/core/ImbMonCommands.h"
#include "FrontEnd/Zari/marketinfo/core/ImbMonFilter.h"
#include "FrontEnd/Zari/marketinfo/core/ImbMonRows.h"

#include <QFont>

#include <optional>
#include <string>

class CHotKeyRow;
class CSymbolCombo;
class QPrinter;
class QPushButton;
class QCheckBox;
class QTableView;
class QMenu;

namespace tvl::marketinfo {

class CImbMonModel;
class CMarketKeys;
class CFilterMarkHeader;
class CHeaderDrag;
class IImbMonShell;

class CImbMonFrame : public tvl::frames::CSectionFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 158;
    enum : unsigned { ID_SYMBOL_BAR = 32803, ID_MENU_BAR = 32804, ID_HEADER_ROW = 32917, ID_SETTINGS = 32919,
                      ID_SEND_LINK = 32904, ID_LINK_NOTICE = 32853,
                      ID_CLEAR_COLUMN = 32847, ID_CLEAR_ALL = 33177, ID_OPEN_FILTER = 33182, ID_SAVE_FILTER = 33183,
                      ID_SAVE_FILTER_AS = 33184, ID_FILTER_BY_CELL = 33245, ID_LINK_WINDOW = 32886,
                      ID_PRINT = 57607, ID_PRINT_DIRECT = 57608, ID_PRINT_PREVIEW = 57609, ID_COPY = 57634 };

    CImbMonFrame(IImbMonShell& shell, int sectionNumber);
    ~CImbMonFrame() override;

    void SetCaption(const std::string& text) override;
    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int) override;
    void OnSettingsChanged(int, int) override;
    void Resubscribe() override;
    void OnTimer2s() override;
    int OnMdxUpdate(void* value) override;
    std::string LinkSymbol() const override { return m_Rows.Applied; }
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;

    // A command of the window's menus (opening windows for the focus row, bars, filters, copy,
    // linking, printing); false for an id the window does not take.
    bool RunFrameCommand(unsigned id);
    // The conditions that enable the commands now.
    ImbMonCommandState CommandState() const;
    // The menu of a data row (with the menu bar's and the window's when the heading row is hidden).
    QMenu* BuildRowMenu();
    // The column-condition dialog for a column type; on OK the condition replaces the column's.
    void EditColumn(int type);
    // The cell the last menu was opened on (heading row: row -1).
    void SetClickedCell(int row, int type, bool heading);
    CHeaderDrag& HeaderMenu() const { return *m_pDrag; }
    // The selected rows as the clipboard takes them, and as a drag carries their symbols.
    std::string CopyText() const;
    std::string DragText() const;
    // A dropped payload's symbol applied (or added to the set) and passed to the link group.
    bool DropText(const std::string& payload);
    // The visible rows printed as a table; the number of pages.
    int PrintTo(QPrinter& printer) const;
    void OnHotkeyAction(const CHotKeyRow& row);
    CMarketKeys& Keys() const { return *m_pKeys; }
    const std::optional<QFont>& CellFont() const { return m_Font; }

    // The symbol box's text applied (single-symbol mode) or added to the set (multi-symbol mode).
    void ApplySymbol(bool broadcast);
    // The multi-symbol box ticked: the applied symbol goes and the box's text joins the set;
    // unticked: the box's text is applied, and sent to the link group.
    void OnMultiSym(bool on);
    // The symbol box's background: index 13 of the skin while a typed single symbol is not yet
    // applied, else index 5.
    std::uint32_t SymbolColour() const { return m_nSymbolColour; }
    void DoubleClickRow(int row);

    CImbMonRows& Rows() { return m_Rows; }
    CImbMonFilter& Filter() { return m_Filter; }
    // The heading of a column type, with its filter condition when it has one.
    QString HeadingText(int type) const;
    // The commands of the grid's menu (filter by cell, clear, files) for a clicked cell.
    bool RunCommand(unsigned id, int row, int type);
    CSymbolCombo* SymbolBox() const { return m_pSymbol; }
    QCheckBox* MultiBox() const { return m_pMulti; }
    QTableView* Grid() const { return m_pGrid; }
    int DoubleClickAction() const { return m_nDoubleClk; }
    const std::string& Section() const { return m_strSection; }
    // back 1, back 2, text, buy back, buy text, sell back, sell text, grid
    const std::uint32_t* Colours() const { return m_Colours; }

protected:
    void OnClosing() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadSettings();
    void WriteSettings(bool templ);
    void SaveWindowPos() override;
    void Repaint();
    void UpdateTotals();
    void RunSettingsDialog();
    void RunSymbolListDialog();
    void ApplyLook();
    void UpdateSymbolColour();
    void Copy();
    void SendLinkedSymbol();
    const CMdxInfo* FocusRecord() const;
    // The visible row of a record, -1 when it has none.
    int RowOf(const CMdxInfo* info) const;
    void TrackSelection();
    void AddEntries(QMenu& menu, const std::vector<ImbMonMenuEntry>& entries, bool frameKeys);
    void UpdateActions(QMenu& menu);
    void UpdateActions(QMenu& menu, const ImbMonCommandState& st);
    void AddMenuBarSections(QMenu& menu, bool headingCommands);
    void FiltersChanged();
    // The save question before the conditions go; false when the trader cancels.
    bool ConfirmSave();
    void WarnFile(const std::string& path);
    void OpenForFocus(int action);

    IImbMonShell& m_Shell;
    CImbMonRows m_Rows;
    CImbMonFilter m_Filter;
    CImbMonModel* m_pModel = nullptr;
    QWidget* m_pBar = nullptr;
    CSymbolCombo* m_pSymbol = nullptr;
    QCheckBox* m_pMulti = nullptr;
    QPushButton* m_pListButton = nullptr;
    QTableView* m_pGrid = nullptr;
    CFilterMarkHeader* m_pHeader = nullptr;
    CHeaderDrag* m_pDrag = nullptr;
    const CMdxInfo* m_pClickRecord = nullptr;
    // The focus row's and the selected rows' records, kept across resorts.
    const CMdxInfo* m_pFocus = nullptr;
    int m_nFocusColumn = 0;
    std::vector<const CMdxInfo*> m_Selected;
    bool m_bRestoring = false;
    int m_nClickType = -1;
    bool m_bClickHeading = false;
    bool m_bFitWidths = false;
    std::uint32_t m_Colours[8] = {};
    int m_nDoubleClk = 0;
    std::optional<QFont> m_Font;
    CMarketKeys* m_pKeys = nullptr;
    bool m_bDirty = false;
    std::uint32_t m_nSymbolColour = 0;
    bool m_bShowTitle = true, m_bMenu = true, m_bSymbolBar = false, m_bStatus = true, m_bHeader = true;
};

} // namespace tvl::marketinfo
