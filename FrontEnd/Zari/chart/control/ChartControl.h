// CChartControl: the chart control drawn with QCustomPlot over a ChartModel: one axis rectangle per
// panel, the price styles, marks, texts, drawings, the last-value box and the mouse.
#pragma once

#include <QPointer>

#include <functional>

#include <memory>
#include <vector>

#include "FrontEnd/Zari/chart/control/ChartModel.h"
#include "FrontEnd/Zari/chart/control/IChartControl.h"

class QCustomPlot;
class QCPAxisRect;

#define TVL_CHART_IMPL(Type, Name) \
    Type Name() const override;    \
    void Set##Name(Type value) override;

class CChartControl : public IChartControl {
    Q_OBJECT
public:
    explicit CChartControl(QWidget* parent = nullptr);
    ~CChartControl() override;

    const tvl::chart::ChartModel& Model() const { return model_; }
    // Draws what is pending now rather than on the next turn of the event loop (pictures, tests).
    void Flush();
    QCustomPlot* Plot() const { return plot_; }
    // The panel's axis rectangle (tests aim clicks with it).
    QCPAxisRect* PanelRect(int panel) const;
    // The user texts of the control's own dialogs, by id.
    void SetTextSource(std::function<std::string(int)> text) { text_ = std::move(text); }

    void UpdateLastPoint(const std::string& series, double date, double value) override;
    double PointValue(const std::string& series, int record) const override;
    double MakeDate(int year, int month, int day, int hour, int minute, int second) const override;
    double PointDate(const std::string& series, int record) const override;
    void AddPoint(const std::string& series, double date, double value, bool toFront, bool lookUp) override;
    int RecordOfDate(double date) const override;
    void SetPointValue(const std::string& series, int record, double value) override;
    void ClearData() override;
    void ResetChart() override;
    int AddPanel() override;
    int SeriesPanel(const std::string& series) const override;
    int AddSeries(const std::string& series, int type, int panel) override;
    void DeleteSeries(const std::string& series) override;
    void AddLevelLine(int panel, double value) override;
    void RemoveLevelLine(int panel, double value) override;
    void RescalePanel(int panel) override;
    int SetTitle(int panel, const std::string& title, const std::string& subtitle) override;
    void Refresh() override;
    void Repaint() override;
    void ScrollBack(int n) override;
    void ScrollForward(int n) override;
    void ZoomIn(int n) override;
    void ZoomOut(int n) override;
    void HoldRange(bool hold) override;
    void PickRange() override;
    void ResetScale() override;
    void ShowLastValue(const std::string& series, double value, int direction) override;
    void AddMark(int panel, double value, int record, int kind, const std::string& name, const std::string& text) override;
    void ClearMarks() override;
    void AddText(int panel, const std::string& text, const std::string& name, Colour colour, bool placed, int x, int y) override;
    void DeleteObject(int kind, const std::string& name) override;
    void DrawTrendLine(const std::string& name) override;
    void DrawObject(int type, const std::string& name) override;
    void DrawHorizontalLine(const std::string& name) override;
    void CancelDrawing() override;
    int ObjectKind(const std::string& name) const override;
    void SetLineAlert(const std::string& line, const std::string& source, bool onRise, bool onFall, bool repeat) override;
    void RemoveLineAlert(const std::string& line, const std::string& source) override;
    std::string LineAlertSource(const std::string& line) const override;
    int LineAlertFlags(const std::string& line) const override;
    bool CreateStudy(int type, const std::string& name, int panel, bool showDialog) override;
    int StudyCount(int type) const override;
    int SaveFile(const std::string& path) override;
    int LoadFile(const std::string& path) override;
    QString LastFileError() const override { return lastFileError_; }
    bool SaveImage(const std::string& path) override;

    int SeriesWeight(const std::string& series) const override;
    void SetSeriesWeight(const std::string& series, int weight) override;
    Colour ObjectColor(int kind, const std::string& name) const override;
    void SetObjectColor(int kind, const std::string& name, Colour colour) override;
    int SeriesType(const std::string& series) const override;
    void SetSeriesType(const std::string& series, int type) override;
    Colour SeriesColor(const std::string& series) const override;
    void SetSeriesColor(const std::string& series, Colour colour) override;
    double PriceStyleParam(int index) const override;
    void SetPriceStyleParam(int index, double value) override;
    bool SeriesVisible(const std::string& series) const override;
    void SetSeriesVisible(const std::string& series, bool visible) override;
    std::string SeriesName(int index) const override;

    int VisibleCount() const override { return model_.VisibleCount(); }
    int RecordCount() const override { return model_.RecordCount(); }
    int SeriesCount() const override { return model_.SeriesCount(); }
    int PanelCount() const override { return model_.PanelCount(); }
    std::string SelectedObject() const override { return model_.selectedObject; }
    int SelectedKind() const override { return model_.selectedKind; }
    short CurrentPanel() const override { return model_.currentPanel; }

    TVL_CHART_IMPL(int, FirstVisible)
    TVL_CHART_IMPL(int, LastVisible)
    TVL_CHART_IMPL(std::string, ChartSymbol)
    TVL_CHART_IMPL(int, IntervalIndex)
    TVL_CHART_IMPL(bool, DarvasBox)
    TVL_CHART_IMPL(double, DarvasPercent)
    TVL_CHART_IMPL(int, FontSize)
    TVL_CHART_IMPL(Colour, BorderColor)
    TVL_CHART_IMPL(Colour, BackGradientTop)
    TVL_CHART_IMPL(Colour, BackGradientBottom)
    TVL_CHART_IMPL(Colour, InfoPanelColor)
    TVL_CHART_IMPL(Colour, ChartBackColor)
    TVL_CHART_IMPL(Colour, ForeColor)
    TVL_CHART_IMPL(Colour, GridColor)
    TVL_CHART_IMPL(Colour, UpColor)
    TVL_CHART_IMPL(Colour, DownColor)
    TVL_CHART_IMPL(bool, ShowTime)
    TVL_CHART_IMPL(bool, LineUpDown)
    TVL_CHART_IMPL(bool, PanelSeparators)
    TVL_CHART_IMPL(bool, AutoScale)
    TVL_CHART_IMPL(bool, FilledBoxes)
    TVL_CHART_IMPL(bool, HorzGrid)
    TVL_CHART_IMPL(bool, VertGrid)
    TVL_CHART_IMPL(bool, InfoPanel)
    TVL_CHART_IMPL(bool, YAxisLabels)
    TVL_CHART_IMPL(bool, CrossHairs)
    TVL_CHART_IMPL(bool, XAxisLabels)
    TVL_CHART_IMPL(bool, SeriesTitles)
    TVL_CHART_IMPL(int, PriceFormat)
    TVL_CHART_IMPL(int, PriceStyle)
    TVL_CHART_IMPL(int, AxisSide)
    TVL_CHART_IMPL(int, RightMargin)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Gesture { None, PickRange, DrawObject };
    struct Hit {
        int kind = 0;  // 0 nothing, else the event kind of what was hit
        std::string name;
        int panel = -1;
    };

    void Schedule();
    void Rebuild();
    void BuildPanel(int panel, QCPAxisRect* rect, bool bottom);
    int PanelAt(const QPoint& pos) const;
    Hit HitAt(const QPoint& pos) const;
    double RecordAt(int panel, const QPoint& pos) const;
    double ValueAt(int panel, const QPoint& pos) const;
    double DateAt(double record) const;  // the date of the nearest record
    void WatchAlerts(const std::string& series, double previous, double value);
    // The studies' newest values (empty when no line alert is set), and the alerts on the studies
    // that moved from them.
    std::vector<double> LastStudyValues();
    void WatchStudyAlerts(const std::vector<double>& before);
    QString FormatPrice(double v) const;
    QString FormatDate(double date) const;

    tvl::chart::ChartModel model_;
    QCustomPlot* plot_ = nullptr;
    std::vector<QCPAxisRect*> rects_;
    std::vector<std::vector<QRectF>> closeBoxes_;
    bool pending_ = false;
    QString lastFileError_;
    Gesture gesture_ = Gesture::None;
    int drawKind_ = 0;
    std::string drawName_;
    int gesturePanel_ = -1;
    double gestureRecord_ = 0.0, gestureValue_ = 0.0;
    QPoint cursor_{-1, -1};
    std::vector<std::pair<double, double>> freehand_;
    std::function<std::string(int)> text_;
};

#undef TVL_CHART_IMPL
