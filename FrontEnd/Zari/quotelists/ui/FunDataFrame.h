// CFunDataFrame: the fundamental data window (kind 125): a symbol bar, eleven lines of fundamental
// figures and live quote values, following its link group; CFunDataSettings edits its look.
#pragma once
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/quotelists/FunData.h"

#include <QDialog>
#include <QSize>

class CColourButton;
class CQuoteInfo;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;

namespace tvl::quotelists {

class IStockWatchServices;

class CFunDataFrame : public CBaseFrame {
    Q_OBJECT
public:
    enum : unsigned { ID_SETTINGS = 32892, ID_SYMBOL_BAR = 32890, ID_HEADER = 32891, ID_SHOW_MENU = 32804 };
    CFunDataFrame(IStockWatchServices& services, int number, const std::string& symbol, QWidget* parent = nullptr);

    QComboBox* SymbolBox() const { return m_pCombo; }
    QTableWidget* Table() const { return m_pTable; }
    QWidget* SymbolBar() const { return m_pBar; }
    const CQuoteInfo* Quote() const { return m_pQuote; }
    std::string FullSymbol() const;
    std::string CellText(int row, int column) const;
    CFunDataLook& Look() { return m_Look; }
    bool RunCommand(unsigned id);
    // A symbol typed, chosen, linked or dropped; tells the link group when asked.
    void SetSymbol(const std::string& text, bool tellGroup);
    // A dropped text: a symbol-list payload, or plain text holding a symbol.
    bool DropText(const std::string& text);

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void OnSlowTick() override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int) override;
    void OnSettingsChanged(int, int) override;
    void Resubscribe() override;
    void SaveSettings(int number) override;
    void SaveAndClose(int number) override;
    void CloseWindow() override;
    std::string LinkSymbol() const override { return FullSymbol(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void SaveWindowPos() override;

private:
    void Subscribe(const std::string& text, bool on);
    // Blue while the box holds a text that is not yet the window's symbol, else the bar's dark grey.
    void UpdateBarColour();
    void Fill();
    void FillRow(int row);
    void ApplyLook();
    // Without a saved place the window is as wide as its columns and as tall as its lines, and grows
    // with its columns while it keeps the size it was given.
    // The caption of an answered symbol, the symbol first or last by the application's setting.
    void ShowSymbolCaption();
    void FitToTable();
    FunDataFormat Format() const;
    std::string File(const std::string& section) const;

    IStockWatchServices& m_Services;
    CFunDataLook m_Look;
    std::string m_strRoot, m_strClass, m_strRequested, m_strPending, m_strCompany;
    CQuoteInfo* m_pQuote = nullptr;
    bool m_bPermitted = true, m_bBidAsk = true, m_bAnswered = false, m_bDirty = false, m_bClosingAfterSave = false;
    QComboBox* m_pCombo = nullptr;
    QLabel* m_pCompany = nullptr;
    QWidget* m_pBar = nullptr;
    QTableWidget* m_pTable = nullptr;
    bool m_bFitsTable = false;
    QSize m_FittedSize;
};

class CFunDataSettings : public QDialog {
    Q_OBJECT
public:
    CFunDataSettings(const CFunDataLook& look, QWidget* parent);
    void Store(CFunDataLook& look) const;

private:
    CColourButton* m_pColours[6]{};
    QCheckBox *m_pGrid = nullptr, *m_pHeader = nullptr;
    QLabel* m_pFontText = nullptr;
    std::string m_Font;
};

} // namespace tvl::quotelists
