// CBOBFrame: the book of brokers window (kind 153): a symbol's trades summed by broker, or one
// broker's trades summed by symbol, set by the 177/178 snapshot and added to by live prints.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/marketinfo/core/BobRows.h"

#include <QFont>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class CSymbolCombo;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;

namespace tvl::marketinfo {

class CBobModel;
class CDragTable;
class CHeaderDrag;
class CMarketKeys;
class IBobShell;

class CBOBFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 153;
    enum : unsigned { ID_SETTINGS = 33368, ID_BROKER_CODES = 33367, ID_LOOKUP = 40001, ID_COPY = 57634,
                      ID_SELECT_ALL = 57642, ID_EXPORT_ALL = 32848, ID_EXPORT_SELECTION = 33270,
                      ID_MENU_BAR = 32804, ID_LINK_WINDOW = 32886 };
    // Column kinds: 0 symbol, 1 broker name, 2 broker code, then the figures.
    struct ColumnLayout {
        int Kind = 0;
        int Width = 60;
    };

    CBOBFrame(IBobShell& shell, int sectionNumber);
    ~CBOBFrame() override;

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void OnTimer1s() override;
    void OnTimer5s() override;
    void OnTimer20s() override;
    void Resubscribe() override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int value1, double value2,
                         int value3) override;
    void OnBrokerCodesChanged() override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;

    // Symbol mode for `symbol` (the box's text when empty); broker mode for the broker box's code.
    void LoadSymbol(const std::string& symbol);
    void LoadBroker();
    bool RunCommand(unsigned id);
    bool CommandEnabled(unsigned id) const;
    void DoubleClickRow(int row);
    // The selection as copy, drag and export take it.
    std::string SelectionText() const;
    // Writes the selection's text to path; false (and a warning) when the file cannot be made.
    bool ExportToFile(const std::string& path);
    void DropPayload(const std::string& payload);
    // Twelve entries in grid order: each column's kind and its width (0 hidden).
    std::array<ColumnLayout, 12> ReadColumnLayout() const;
    void ApplyColumnLayout(const std::array<ColumnLayout, 12>& columns);

    CBobRows& Rows() { return m_Rows; }
    QTableView* Grid() const;
    CSymbolCombo* SymbolBox() const { return m_pSymbol; }
    // The symbol box's background: index 13 of the skin while its text is not the loaded symbol,
    // else index 5.
    std::uint32_t SymbolColour() const { return m_nSymbolColour; }
    QLineEdit* BrokerBox() const { return m_pBroker; }
    QLabel* BrokerLabel() const { return m_pName; }
    bool ReplyReceived() const { return m_bReply; }
    const std::string& Section() const { return m_strSection; }
    std::uint32_t BackColour() const { return m_Back; }
    std::uint32_t TextColour() const { return m_Text; }
    const std::optional<QFont>& CellFont() const { return m_Font; }
    const CBobRows::Formats& CellFormats() const { return m_Formats; }

protected:
    void closeEvent(class QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void dragEnterEvent(class QDragEnterEvent* e) override;
    void dropEvent(class QDropEvent* e) override;

private:
    void UpdateSymbolColour();
    std::uint32_t m_nSymbolColour = 0;
    void RequestBook(bool forSymbol, const std::string& text);
    void SubscribeTrades(bool on);
    void ClearRows();
    void SortRows();
    void ResetKeepingSelection();
    void Redraw();
    void ApplyLook();
    void LoadSettings();
    void WriteSettings(const std::string& section);
    void WritePlace(const std::string& section);
    void SaveWindowPos() override;
    void RunSettingsDialog();
    void FillMenu(QMenu& menu);
    void FillItems(QMenu& menu, const std::vector<unsigned>& ids);
    // The form's right button (move, or the window menu) and the symbol box's drag; true when taken.
    bool FormMouse(class QMouseEvent* m);
    bool SymbolBoxMouse(class QMouseEvent* m);
    std::string Trimmed(const std::string& s) const;

    IBobShell& m_Shell;
    CBobRows m_Rows;
    CBobModel* m_pModel = nullptr;
    CDragTable* m_pGrid = nullptr;
    CSymbolCombo* m_pSymbol = nullptr;
    QLineEdit* m_pBroker = nullptr;
    QLabel* m_pName = nullptr;
    CMarketKeys* m_pKeys = nullptr;
    CHeaderDrag* m_pHeaderDrag = nullptr;
    QRect m_Still;
    QPoint m_MoveOffset, m_SymbolPress;
    bool m_bFormMove = false;
    bool m_bSymbolPress = false;
    CBobRows::Formats m_Formats;
    std::uint32_t m_Back = 0x181818, m_Text = 0xE6E6E6;
    std::optional<QFont> m_Font;
    // Widths of the mode-dependent columns (symbol, broker name, broker code); below 0 unset.
    int m_Saved[3] = {-1, -1, -1};
    std::string m_strRoot;          // the loaded symbol's root
    std::vector<std::string> m_Printed;
    bool m_bReply = false;
    bool m_bBrokerSubscribed = false;
    bool m_bDirty = false;
    bool m_bSaveOnClose = true;
    bool m_bGuard = false;
    bool m_bShowTitle = true, m_bMenu = true;
    int m_nSortKind = -1;
    // The rows the grid was last reset with (the selection's rows are found again by them).
    std::vector<const BobRow*> m_Shown;
    int m_nShownRows = 0;
    bool m_bAscending = true;
};

} // namespace tvl::marketinfo
