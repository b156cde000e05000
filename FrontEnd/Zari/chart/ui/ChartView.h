// CChartView: the chart window's view: the chart control filled from chart replies, the newest bar
// moved by every trade of the symbol, older bars paged in before the first one.
#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "FrontEnd/Zari/chart/core/BarItem.h"
#include "FrontEnd/Zari/chart/core/ChartCommands.h"
#include "FrontEnd/Zari/chart/core/ChartSettings.h"
#include "FrontEnd/Zari/chart/core/SymbolTabs.h"
#include "msg/trades/TradeUpdateItem.h"

class CBaseFrame;
class CChartControl;
class CChartItem;
class QDialog;
class CChartRplyMsg;
class CQuoteInfo;
class CQuoteMsg;
class CQuoteRplyMsg;
class IChartControl;
class QMenu;
class QTabBar;

namespace tvl::chart {

class IChartWindowHost;
class CChartTriggeredDlg;

class CChartView : public QWidget {
    Q_OBJECT
public:
    CChartView(IChartWindowHost& host, CBaseFrame& frame, QWidget* parent = nullptr);
    ~CChartView() override;

    IChartControl& Control() const;
    const std::string& Symbol() const { return m_strSymbol; }
    int Interval() const { return m_nInterval; }
    void SetInterval(int interval) { m_nInterval = interval; }
    const CBarItem& LiveBar() const { return m_LiveBar; }
    bool DataReceived() const { return m_bDataReceived; }

    void SetSymbol(const std::string& symbol, bool link);
    void OnQuoteReply(CQuoteRplyMsg& reply);
    void RequestChartData(char type, int minItems);
    void OnChartReply(CChartRplyMsg& reply);
    void OnTradeQuote(const CQuoteMsg& quote);
    bool ApplyTradeTick(const CQuoteMsg& quote);
    void ReloadChart();
    // Older bars before the first one: "<" a page, "-" zoomed out.
    void PageBack(char type);
    // The scroll commands: back a page (older bars asked for at the first one) and forward.
    void ScrollPageBack();
    void ScrollPageForward();
    // The interval as the caption shows it ("5 Min", "1 Hour", "Daily").
    std::string IntervalCaption() const;
    // A study under a free name made of `name`: overlays on the price panel, other types on a new
    // panel; 503 is the volume, in a panel of its own (the chart reloads).
    void AddStudy(int type, const std::string& name);
    // The base name, else the base followed by a blank and 2, 3, ...: the first that no series
    // or drawn object of the chart carries.
    std::string UniqueSeriesName(const std::string& base) const;
    static bool IsOverlayStudy(int type);
    bool HasStudyType(int type) const;
    // The studies the control offers (type to name), with the volume.
    const std::map<int, std::string>& StudyNames() const { return m_StudyNames; }
    // While the control's study dialog is up the window leaves its keys to it.
    bool ControlBusy() const { return m_bControlBusy; }
    // Control event 31: a line's alert fired; its window is made or refreshed.
    void OnAlertTriggered(const std::string& line, const std::string& text, short value, double lineValue,
                          double sourceValue);
    void CloseAlertWindow(const std::string& line);
    void CloseAlertWindows();
    CChartTriggeredDlg* AlertWindow(const std::string& line) const;
    // The object of the last context menu (a series, drawing, text or mark).
    const std::string& ClickedObject() const { return m_strClickedObject; }
    // The frame's menu of a right-clicked object (kind 1000, 604 or 1002) at a screen point.
    std::function<void(int, const QPoint&)> OnObjectMenu;
    // Bars skipped from the last reply for a date text of a bad length.
    int SkippedBars() const { return m_nSkippedBars; }

    double ToJulian(std::int64_t time) const;

    const ChartViewSettings& Settings() const { return m_Settings; }
    // The settings into the window's section; with asDefault, or for a window's own section, the
    // chart into its file too (the layout's name in the file name while a layout is saved).
    void SaveSettings(bool asDefault);

    // Commands of the window's menus, toolbar and keys; false for an id the view does not know.
    bool OnCommand(unsigned id);
    ChartCommandState CommandState() const;
    int ChartStyle() const { return m_nChartStyle; }
    int PriceStyle() const { return m_nPriceStyle; }
    bool PercentMode() const { return m_bPercent; }
    // The settings dialog's values taken over, with what their changes need.
    void ApplySettings(const ChartViewSettings& values);
    // A chart file loaded in place of the chart; a chart file and a picture written.
    void OpenChartFile(const std::string& path);
    void SaveChartFile(const std::string& path);
    void SavePicture(const std::string& path);
    // The tab strip's menu at a screen point for the tab there (-1: none).
    void ShowTabMenu(const QPoint& global, int tab);
    // Builds and runs the frame's menus (set by the frame): the chart menu where no object lies.
    std::function<void(const QPoint&)> OnChartMenu;
    // The trader's executions of the symbol as marks (intraday charts with ShowExes only); an
    // execution whose bar is not on the chart yet waits until it is.
    void ShowExecutions();
    void AddTradeMark(const CTradeUpdateItem& trade);
    void PlacePendingTradeMarks();
    std::size_t PendingTradeMarks() const { return m_PendingMarks.size(); }
    CBaseFrame& Frame() const { return m_Frame; }
    // The data editor corrected the newest bar: the next tick goes on from these values.
    void CorrectLiveBar(double high, double low, double open, double close, int volume);
    // Runs a dialog without blocking the program's loop; `done` after OK.
    void OpenDialog(QDialog* dialog, std::function<void()> done);
    // The symbol and interval as a large text behind the bars, when Watermark is on.
    void UpdateWatermark();
    // The symbol's tab selected, added when missing (sorted with SortTabs).
    void AddSymbolTab(const std::string& symbol);
    QTabBar* TabStrip() const { return m_pTabs; }
    const SymbolTabs& Tabs() const { return m_Tabs; }
    // Control event 4: the last-value box of the price panel.
    void DrawLastValueBox(int panel);

    // The window's chart file: its section name (the layout's name in place of "StockChart" when
    // `layout` is given) with ".scx", in the working folder; empty when the name would leave it.
    std::string ChartFilePath(const std::string& layout) const;
    // Writes the chart with its interval (the previous-close lines left out); true when written.
    bool SaveChart(const std::string& path);
    // Takes over a chart the control loaded (fromFile), or starts the symbol again; with
    // subscribe the symbol's quote (and then its bars) is asked for.
    void AfterChartLoaded(bool fromFile, bool subscribe);

signals:
    // The control offers a study (its event 19): the frame's study combo lists it.
    void StudyOffered(const QString& name, int type);
    void CaptionChanged();
    // An interval was chosen by a command or came with a chart file: the combo follows.
    void IntervalChosen();
    // The display settings changed: the frame shows or hides its interval buttons.
    void DisplayChanged();

protected:
    // Dropped symbols: the drag payload of the grids (its second list's first entry, else its first's).
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void ConnectStudyEvents();
    void RestoreLastVisible();
    void RemoveSeriesNamed(const std::string& name, int panel);
    void RemovePanelSeries();
    void AfterSeriesRemoved();
    bool OnObjectCommand(unsigned id);
    void InitChart();
    void ApplyDisplaySettings();
    void ApplyPriceStyle();
    void RemoveTab(int index);
    void ResortTabs();
    void LayoutControls();
    void OpenDataDialog(bool wholeSeries);
    void DrawPrevCloseLine();
    bool AddReplyBar(const CChartItem& item, const std::string& endText, bool toFront);
    void CreatePriceSeries();
    void RemovePriceSeries(bool all);
    void RescalePanels();
    void AddPricePoints(double date, double open, double high, double low, double close, double volume, bool toFront,
                        bool lookUp);

    IChartWindowHost& m_Host;
    CBaseFrame& m_Frame;
    ChartViewSettings m_Settings;
    CChartControl* m_pChart = nullptr;
    QTabBar* m_pTabs = nullptr;
    SymbolTabs m_Tabs;
    bool m_bFillingTabs = false;
    const CQuoteInfo* m_pQuote = nullptr;
    int m_nPricePanel = 0;
    bool m_bDataReceived = false;
    bool m_bRebuildSeries = false;
    bool m_bVolumePresent = false;
    int m_nVisibleSpan = 25;
    int m_nMinItems = 1500;
    std::string m_strContinuationId;
    std::int64_t m_nRangeEnd = 0;
    std::string m_strSymbol;
    std::string m_strPrevSymbol;
    int m_nInterval = 1;
    int m_nChartStyle = 501;
    int m_nPriceStyle = 0;
    std::map<int, std::string> m_StudyNames{{503, "Volume"}};
    std::map<int, std::unique_ptr<CTradeUpdateItem>> m_PendingMarks;
    int m_nMarkCounter = 0;
    bool m_bDataDialogPending = false;
    int m_nSavedFirst = 0, m_nSavedLast = 0;
    bool m_bPercent = false;
    CBarItem m_LiveBar;
    double m_dLiveStart = 0.0, m_dLiveEnd = 0.0;
    int m_nSkippedBars = 0;
    // The study being added and the control's study dialog.
    int m_nStudySavedLast = 0;
    bool m_bStudyWasAtEnd = false;
    bool m_bAddingStudy = false;
    bool m_bStudyCancelled = false;
    bool m_bControlBusy = false;
    std::string m_strPendingStudy;
    std::string m_strClickedObject;
    // Fired-alert windows by line name, and the one shown last.
    std::map<std::string, QPointer<CChartTriggeredDlg>> m_AlertWindows;
    QPointer<CChartTriggeredDlg> m_pLastAlert;
};

}  // namespace tvl::chart
