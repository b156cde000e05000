// CChartFrame: the chart window ("StockChart-%d"): its toolbar with the interval and study combos,
// its caption and keys, and the routing of quotes and replies to the chart view.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include <memory>
#include <string>

#include "FrontEnd/Zari/frames/BaseFrame.h"

class CTvlStatusBar;
class QAction;
class QComboBox;
class QMenu;
class QToolBar;

namespace tvl::chart {

class CChartView;
class IChartWindowHost;

class CChartFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 162;

    CChartFrame(IChartWindowHost& host, std::string requestedSymbol, int sectionNumber);
    ~CChartFrame() override;

    CChartView* View() const { return m_pView; }
    QComboBox* IntervalCombo() const { return m_pIntervals; }
    QComboBox* StudyCombo() const { return m_pStudies; }
    QMenu* ActionsMenu() const { return m_pActionsMenu; }
    QMenu* ChartMenu() const { return m_pChartMenu; }
    QMenu* ObjectMenu() const { return m_pObjectMenu; }
    CTvlStatusBar* StatusBar() const { return m_pStatus; }

    void StartUp() override;
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    void OnReply(CBaseMsg* msg) override;
    void CloseWindow() override;
    void SaveAndClose(int number) override;
    void SaveSettings(int number) override;
    void Resubscribe() override;
    void SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int value1, double value2,
                         int value3) override;
    std::string LinkSymbol() const override;
    std::string LinkTargetSymbol() const override;
    void OnLinkingActivated(const std::string& text1, const std::string& text2) override;
    void OnBlink() override;
    void OnSettingsChanged(int a, int b) override;
    void OnChartDataChanged(void* value) override;
    void OnTradeListReply(void* value) override;
    void OnLoggedIn() override;

    // Every command of the window's menus, toolbar and keys: a hotkey's command runs its row, then
    // the command is handled as usual.
    bool RunCommand(unsigned id);
    // A row of the hotkey table: "(" zooms in, ")" out, any other action is the application's.
    void OnHotkey(unsigned id);
    // The change-symbol dialog, started with a typed character (0: the current symbol).
    void ChangeSymbol(char typed);
    void UpdateCaption();
    void SelectIntervalInCombo();

    // Ends the symbol's quote subscription (at close, and before the host goes).
    void ReleaseSubscriptions();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void SaveAsDefault();
    void OpenFileDialog(unsigned id);
    void ShowIntervalButtons();
    void UpdateCommandStates();
    void ReadWindowKeys();
    void WriteWindowKeys();

    IChartWindowHost& m_Host;
    std::string m_strRequestedSymbol;
    CChartView* m_pView = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QComboBox* m_pIntervals = nullptr;
    QComboBox* m_pStudies = nullptr;
    QList<QAction*> m_pIntervalButtons;
    QMenu* m_pActionsMenu = nullptr;
    QMenu* m_pChartMenu = nullptr;
    QMenu* m_pSeriesMenu = nullptr;
    QMenu* m_pObjectMenu = nullptr;
    QMenu* m_pTextMenu = nullptr;
    CTvlStatusBar* m_pStatus = nullptr;
    bool m_bFirstChart = true;
    bool m_bShowCaption = true, m_bShowToolbar = true, m_bShowStatus = false;
    QPointer<QDialog> m_pSymbolDialog;
    bool m_bReleased = false;
};

}  // namespace tvl::chart
