// CChartFrame: the chart window ("StockChart-%d"): its toolbar with the interval and study combos,
// its caption and keys, and the routing of quotes and replies to the chart view.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

#include <memory>
#include <string>

#include "FrontEnd/Zari/frames/BaseFrame.h"

class QAction;
class QComboBox;
class QToolBar;

namespace tvl::chart {

class CChartView;
class IChartWindowHost;

class CChartFrame : public CBaseFrame {
    Q_OBJECT
public:
    static constexpr int kWindowKind = 162;
    enum : unsigned {
        ID_CHANGE_SYMBOL = 33285, ID_PAGE_BACK = 33299, ID_PAGE_FORWARD = 33300, ID_ZOOM_IN = 33297,
        ID_ZOOM_OUT = 33298, ID_INTERVAL_COMBO = 40604, ID_STUDY_COMBO = 40693,
    };

    CChartFrame(IChartWindowHost& host, std::string requestedSymbol, int sectionNumber);
    ~CChartFrame() override;

    CChartView* View() const { return m_pView; }
    QComboBox* IntervalCombo() const { return m_pIntervals; }
    QComboBox* StudyCombo() const { return m_pStudies; }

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

    bool RunCommand(unsigned id);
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
    IChartWindowHost& m_Host;
    std::string m_strRequestedSymbol;
    CChartView* m_pView = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QComboBox* m_pIntervals = nullptr;
    QComboBox* m_pStudies = nullptr;
    QList<QAction*> m_pIntervalButtons;
    QPointer<QDialog> m_pSymbolDialog;
    bool m_bReleased = false;
};

}  // namespace tvl::chart
