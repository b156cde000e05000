// The chart view's commands: intervals, chart and price styles, scrolling and zooming with the
// older pages at the first bar, percent mode, the settings dialog, chart files, pictures and tabs.
#include "FrontEnd/Zari/chart/ui/ChartView.h"

#include <QCursor>
#include <QDialog>
#include <QMenu>
#include <QTabBar>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/chart/control/ChartControl.h"
#include "FrontEnd/Zari/chart/core/ChartSettingsRules.h"
#include "FrontEnd/Zari/chart/ui/ChartDataDlg.h"
#include "FrontEnd/Zari/chart/ui/ChartSettingsDlg.h"
#include "FrontEnd/Zari/chart/ui/ChartStudyDlgs.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

namespace tvl::chart {

// Takes a fresh snapshot of the control and the view on each call, so nothing here has to be kept
// up to date. OnCommand tests an id against it before acting, which makes this the one place where
// a new enabling condition needs its value added.
ChartCommandState CChartView::CommandState() const {
    ChartCommandState s;
    s.RecordCount = m_pChart->RecordCount();
    s.LastVisible = m_pChart->LastVisible();
    s.Interval = m_nInterval;
    s.ChartStyle = m_nChartStyle;
    s.PriceStyle = m_nPriceStyle;
    // A panel index below zero means the control has no such series, so the volume counts as
    // present from panel 0 upwards.
    s.VolumePresent = m_pChart->SeriesPanel(m_strSymbol + ".volume") >= 0;
    s.Percent = m_bPercent;
    s.InfoPanel = m_pChart->InfoPanel();
    s.DarvasBox = m_pChart->DarvasBox();
    s.ClickedObject = m_strClickedObject;
    s.VwapStudy = HasStudyType(83);
    s.SelectedObject = m_pChart->SelectedObject();
    // The checks build on each other: the kind is asked for only when an object is selected, and
    // the alert source only when that object is a horizontal line.
    s.SelectedIsLine = !s.SelectedObject.empty() && m_pChart->ObjectKind(s.SelectedObject) == kHorizontalLine;
    s.SelectedHasAlert = s.SelectedIsLine && !m_pChart->LineAlertSource(s.SelectedObject).empty();
    return s;
}

// Returns while the dialog is still open, so work that depends on its values belongs in `done`. On
// Cancel `done` never runs and the settings stay as they were. Qt defers the deletion on close, so
// the callback can still read the dialog's values.
void CChartView::OpenDialog(QDialog* dialog, std::function<void()> done) {
    // Modal to its window only: the program's loop goes on and the dialog goes with the window.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [done = std::move(done)] { done(); });
    dialog->open();
}

// Tries the id against one command family after another: intervals, chart styles, price styles,
// scrolling, object commands, then the switch. The first match ends the search. False is returned
// only for an id that passes the enabled test and that no family takes.
bool CChartView::OnCommand(unsigned id) {
    IChartControl& c = *m_pChart;
    if (!IsCommandEnabled(id, CommandState()))
        return true;  // a key or a stale menu that reaches a disabled command does nothing
    if (const int code = IntervalOfCommand(id); code != 0) {
        m_nInterval = code;
        // Emitted after m_nInterval is set, so that a slot reading Interval() gets the new value.
        emit IntervalChosen();
        ReloadChart();
        return true;
    }
    if (const int style = ChartStyleOfCommand(id); style != 0) {
        m_nChartStyle = style;
        // Must be set before ReloadChart, so the flag already stands when the reload starts.
        m_bRebuildSeries = true;
        ReloadChart();
        return true;
    }
    // Style 0 is a valid price style, so "no match" is a negative value here, unlike the two
    // lookups above, where it is 0.
    if (const int style = PriceStyleOfCommand(id); style >= 0) {
        m_nPriceStyle = style;
        ApplyPriceStyle();
        return true;
    }
    const ScrollStep step = ScrollStepOf(id, c.FirstVisible(), c.LastVisible(), c.RecordCount(), c.VisibleCount());
    switch (step.kind) {
    case ScrollStep::ZoomIn: c.ZoomIn(step.n); c.Refresh(); return true;
    case ScrollStep::ZoomOut: c.ZoomOut(step.n); c.Refresh(); return true;
    case ScrollStep::ScrollBack: c.ScrollBack(step.n); c.Refresh(); return true;
    case ScrollStep::ScrollForward: c.ScrollForward(step.n); c.Refresh(); return true;
    case ScrollStep::PageBack: PageBack(step.page); return true;
    case ScrollStep::PickRange: c.PickRange(); return true;
    case ScrollStep::None: break;
    }
    if (OnObjectCommand(id))
        return true;
    switch (id) {
    case ID_PERCENT:
        m_Settings.PctChange = !m_Settings.PctChange;
        // m_bPercent mirrors the setting and the two change together here. ApplySettings keeps the
        // old PctChange so that the dialog cannot pull them apart.
        m_bPercent = m_Settings.PctChange;
        RescalePanels();
        ReloadChart();
        return true;
    case ID_RESCALE:
        RescalePanels();
        c.Refresh();
        return true;
    case ID_INFO_PANEL:
        m_Settings.InfoPanel = !m_Settings.InfoPanel;
        c.SetInfoPanel(m_Settings.InfoPanel);
        c.Refresh();
        return true;
    case ID_DARVAS_BOX:
        // Switching off happens at once; switching on goes through the dialog, and cancelling it
        // leaves the box off and the stored percentage unchanged.
        if (c.DarvasBox()) {
            c.SetDarvasBox(false);
            c.Refresh();
            return true;
        }
        {
            auto* dialog = new CDarvasBoxDlg(this, m_Settings.DarvasPct);
            OpenDialog(dialog, [this, dialog] {
                m_Settings.DarvasPct = dialog->Percent();
                // The setting is kept in percent while the control takes a fraction: 5 in the
                // dialog becomes 0.05.
                m_pChart->SetDarvasPercent(m_Settings.DarvasPct / 100.0);
                m_pChart->SetDarvasBox(true);
                m_pChart->Refresh();
            });
        }
        return true;
    case ID_ADD_STUDY: {
        auto* dialog = new CAddStudyDlg(this, m_StudyNames);
        OpenDialog(dialog, [this, dialog] { AddStudy(dialog->StudyType(), dialog->StudyName()); });
        return true;
    }
    case ID_SETTINGS: {
        auto* dialog = new CChartSettingsDlg(this, m_Settings, QString::fromStdString(m_Host.Text(2600)));
        OpenDialog(dialog, [this, dialog] { ApplySettings(dialog->Values()); });
        return true;
    }
    case ID_DATA_ALL:
        OpenDataDialog(true);
        return true;
    case ID_DATA_RANGE:
        // The trader picks the bars first; the dialog opens when the range is done.
        m_nSavedFirst = c.FirstVisible();
        // Both ends are saved before PickRange, since OpenDataDialog puts this range back when its
        // dialog closes. The pending flag tells this pick from the plain PickRange scroll step,
        // which leaves it alone.
        m_nSavedLast = c.LastVisible();
        m_bDataDialogPending = true;
        c.PickRange();
        return true;
    case ID_CLOSE_OTHER_TABS:
        // Runs from the end because each removal shifts the later indexes. With tabs A, B, C and B
        // current, 2 is removed, 1 skipped and 0 removed; counting upwards would skip tabs.
        for (int i = static_cast<int>(m_Tabs.Tabs().size()) - 1; i >= 0; --i)
            if (m_Tabs.Tabs()[static_cast<std::size_t>(i)] != m_strSymbol)
                RemoveTab(i);
        return true;
    default:
        return false;
    }
}

void CChartView::OpenDataDialog(bool wholeSeries) {
    auto* dialog = new CChartDataDlg(*this, m_Host, wholeSeries);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // Connected to finished, not accepted, so the view is restored and refreshed after Cancel too.
    connect(dialog, &QDialog::finished, this, [this, wholeSeries](int) {
        IChartControl& c = *m_pChart;
        if (!wholeSeries) {
            // The range shown before the pick comes back.
            c.HoldRange(true);
            c.SetFirstVisible(m_nSavedFirst);
            c.HoldRange(false);
            c.SetLastVisible(m_nSavedLast);
            c.Repaint();
        }
        c.Refresh();
    });
    dialog->open();
}

// Changes only the bar held by the view: the chart's series is not written and nothing is redrawn
// here. Fields of the bar other than these five keep their values.
void CChartView::CorrectLiveBar(double high, double low, double open, double close, int volume) {
    m_LiveBar.High = high;
    m_LiveBar.Low = low;
    m_LiveBar.Open = open;
    m_LiveBar.Close = close;
    m_LiveBar.Volume = volume;
}

void CChartView::ApplyPriceStyle() {
    IChartControl& c = *m_pChart;
    const int s = m_nPriceStyle;
    // A style in neither list, such as 4, keeps the filled-box setting that is already in force.
    if (s == 0 || s == 1 || s == 3 || s == 8)
        c.SetFilledBoxes(false);
    else if (s == 2 || s == 5 || s == 6 || s == 7)
        c.SetFilledBoxes(true);
    switch (s) {
    case 1: c.SetPriceStyleParam(1, 0.0); c.SetPriceStyleParam(2, 3.0); break;
    case 2: c.SetPriceStyleParam(1, 1.0); break;
    case 3: c.SetPriceStyleParam(1, 1.0); c.SetPriceStyleParam(2, 1.0); break;
    case 4: c.SetPriceStyleParam(1, 3.0); break;
    default: break;
    }
    // Set after the parameters, so the style is chosen with its own values already in place.
    c.SetPriceStyle(s);
    c.Refresh();
}

// Hands the settings to the control without a refresh; the caller does that once its other changes
// are made, as ApplySettings does.
void CChartView::ApplyDisplaySettings() {
    IChartControl& c = *m_pChart;
    const ChartViewSettings& st = m_Settings;
    c.SetChartBackColor(st.SkinBack2Color);
    c.SetBackGradientTop(st.SkinBack1Color);
    c.SetBackGradientBottom(st.SkinBack2Color);
    c.SetGridColor(st.SkinGridColor);
    c.SetForeColor(st.SkinAxisColor);
    c.SetUpColor(st.SkinBarUpColor);
    c.SetDownColor(st.SkinBarDownColor);
    c.SetVertGrid(st.VertGridVisable);
    c.SetHorzGrid(st.HorzGridVisable);
    c.SetAxisSide(st.LeftAxis ? 1 : 2);
    c.SetSeriesTitles(false);
    c.SetLineUpDown(st.LineUpDown);
    c.SetPanelSeparators(st.SectionSep);
    // The control takes tenths of the setting's unit: a FontSize of 9 is passed as 90.
    c.SetFontSize(st.FontSize * 10);
}

void CChartView::ApplySettings(const ChartViewSettings& values) {
    // Copied before m_Settings is overwritten, because EffectsOf needs both states to work out
    // which follow-up steps the change calls for.
    const ChartViewSettings before = m_Settings;
    ChartViewSettings after = values;
    TakeBackColours(after);
    // Percent mode and the info panel are not the dialog's.
    after.PctChange = before.PctChange;
    after.InfoPanel = before.InfoPanel;
    // Stored before the steps below, since LayoutControls and ApplyDisplaySettings read m_Settings
    // rather than an argument.
    m_Settings = after;
    const ChartSettingsEffects e = EffectsOf(before, after);
    if (e.ResortTabs)
        ResortTabs();
    if (e.Relayout)
        LayoutControls();
    ApplyDisplaySettings();
    UpdateWatermark();
    emit DisplayChanged();
    if (e.PrevCloseLine)
        DrawPrevCloseLine();
    m_pChart->Refresh();
    if (e.Reload) {
        ReloadChart();
    } else if (e.ShowExecutions) {
        // Old marks go first, as ShowExecutions would otherwise add the executions to those
        // already drawn. With a reload due, this branch is skipped.
        m_pChart->ClearMarks();
        ShowExecutions();
    }
}

void CChartView::LayoutControls() { m_pTabs->setVisible(m_Settings.TabBar); }

void CChartView::ResortTabs() {
    m_Tabs.Resort();
    // QTabBar reports a changed current tab while it is emptied and refilled; the flag marks those
    // changes as the view's own and not the trader's.
    m_bFillingTabs = true;
    while (m_pTabs->count() > 0)
        m_pTabs->removeTab(0);
    for (const auto& t : m_Tabs.Tabs())
        m_pTabs->addTab(QString::fromStdString(t));
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (m_pTabs->tabText(i).toStdString() == m_strSymbol)
            m_pTabs->setCurrentIndex(i);
    m_bFillingTabs = false;
}

// The strip and m_Tabs hold the same symbols in the same order, so one index serves both, and both
// must lose the entry together.
void CChartView::RemoveTab(int index) {
    if (index < 0 || index >= static_cast<int>(m_Tabs.Tabs().size()))
        return;
    // The current symbol's tab stays.
    if (m_Tabs.Tabs()[static_cast<std::size_t>(index)] == m_strSymbol)
        return;
    m_bFillingTabs = true;
    m_Tabs.Remove(index);
    m_pTabs->removeTab(index);
    m_bFillingTabs = false;
}

void CChartView::ShowTabMenu(const QPoint& global, int tab) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A point outside the tabs (-1) is treated like the selected tab: the menu then offers only
    // the closing of the others.
    const bool selected = tab < 0 || tab == m_pTabs->currentIndex();
    if (!selected) {
        QString text = QString::fromStdString(m_Host.Text(6262));
        text.replace(QStringLiteral("%s"), m_pTabs->tabText(tab));
        QAction* close = menu->addAction(text);
        close->setData(ID_CLOSE_TAB);
        connect(close, &QAction::triggered, this, [this, tab] { RemoveTab(tab); });
    }
    QAction* others = menu->addAction(QString::fromStdString(m_Host.Text(62384)));
    others->setData(ID_CLOSE_OTHER_TABS);
    // Goes through OnCommand, so the enabled test applies here as well.
    connect(others, &QAction::triggered, this, [this] { OnCommand(ID_CLOSE_OTHER_TABS); });
    menu->popup(global);
}

void CChartView::OpenChartFile(const std::string& path) {
    if (path.empty())
        return;
    // A file that does not load leaves the chart, and its symbol's quotes, as they were.
    const std::string old = m_strSymbol;
    if (m_pChart->LoadFile(path) <= 0)
        return;
    // The old symbol's quote is given up only once the load has succeeded, using the name saved
    // before it.
    if (!old.empty())
        m_Host.SubscribeSymbolQuote(m_Frame, old, false);
    // Cleared before AfterChartLoaded, so that the former symbol's quote is not taken for the
    // loaded one's.
    m_pQuote = nullptr;
    AfterChartLoaded(true, true);
    emit IntervalChosen();
}

void CChartView::SaveChartFile(const std::string& path) { SaveChart(path); }

void CChartView::SavePicture(const std::string& path) {
    if (!path.empty())
        m_pChart->SaveImage(path);
}

}  // namespace tvl::chart
