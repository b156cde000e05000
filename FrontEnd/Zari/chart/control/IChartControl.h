// IChartControl: the chart control as the chart window calls it, methods, indexed properties and
// properties by name, its events as signals. Records count from 1, panels and series from 0.
#pragma once

#include <QString>
#include <QWidget>

#include <string>

#include "FrontEnd/Zari/chart/control/ChartModel.h"

// A property pair: the getter and its Set... writer.
#define TVL_CHART_PROPERTY(Type, Name) \
    virtual Type Name() const = 0;     \
    virtual void Set##Name(Type value) = 0;

class IChartControl : public QWidget {
    Q_OBJECT
public:
    using Colour = tvl::chart::Colour;
    using QWidget::QWidget;
    ~IChartControl() override = default;

    // Data.
    virtual void UpdateLastPoint(const std::string& series, double date, double value) = 0;
    virtual double PointValue(const std::string& series, int record) const = 0;  // NaN when empty
    virtual double MakeDate(int year, int month, int day, int hour, int minute, int second) const = 0;
    virtual double PointDate(const std::string& series, int record) const = 0;
    // `lookUp`: the date may already have a record (a reply's bar); otherwise a new last bar.
    // Either way one record holds one date.
    virtual void AddPoint(const std::string& series, double date, double value, bool toFront, bool lookUp) = 0;
    virtual int RecordOfDate(double date) const = 0;  // 0 when none
    virtual void SetPointValue(const std::string& series, int record, double value) = 0;
    virtual void ClearData() = 0;
    virtual void ResetChart() = 0;

    // Panels and series.
    virtual int AddPanel() = 0;
    virtual int SeriesPanel(const std::string& series) const = 0;  // -1 when none
    virtual int AddSeries(const std::string& series, int type, int panel) = 0;
    virtual void DeleteSeries(const std::string& series) = 0;
    virtual void AddLevelLine(int panel, double value) = 0;
    virtual void RemoveLevelLine(int panel, double value) = 0;
    virtual void RescalePanel(int panel) = 0;
    virtual int SetTitle(int panel, const std::string& title, const std::string& subtitle) = 0;

    // View.
    virtual void Refresh() = 0;
    virtual void Repaint() = 0;
    virtual void ScrollBack(int n) = 0;
    virtual void ScrollForward(int n) = 0;
    virtual void ZoomIn(int n) = 0;
    virtual void ZoomOut(int n) = 0;
    virtual void HoldRange(bool hold) = 0;
    virtual void PickRange() = 0;  // the trader drags across records; RangePicked when done
    virtual void ResetScale() = 0;  // every panel back to the scale of its shown values
    virtual void ShowLastValue(const std::string& series, double value, int direction) = 0;

    // Marks, texts, drawn objects and line alerts.
    virtual void AddMark(int panel, double value, int record, int kind, const std::string& name, const std::string& text) = 0;
    virtual void ClearMarks() = 0;
    virtual void AddText(int panel, const std::string& text, const std::string& name, Colour colour, bool placed, int x, int y) = 0;
    virtual void DeleteObject(int kind, const std::string& name) = 0;
    virtual void DrawTrendLine(const std::string& name) = 0;
    virtual void DrawObject(int type, const std::string& name) = 0;
    virtual void DrawHorizontalLine(const std::string& name) = 0;
    virtual void CancelDrawing() = 0;
    virtual int ObjectKind(const std::string& name) const = 0;  // -1 when none
    virtual void SetLineAlert(const std::string& line, const std::string& source, bool onRise, bool onFall, bool repeat) = 0;
    virtual void RemoveLineAlert(const std::string& line, const std::string& source) = 0;
    virtual std::string LineAlertSource(const std::string& line) const = 0;
    virtual int LineAlertFlags(const std::string& line) const = 0;  // bits 0-2

    // Studies.
    virtual bool CreateStudy(int type, const std::string& name, int panel, bool showDialog) = 0;
    virtual int StudyCount(int type) const = 0;

    // Files: SaveFile 1 when written; LoadFile positive only when the whole file loaded, else the
    // chart stays as it was and LastFileError says why.
    virtual int SaveFile(const std::string& path) = 0;
    virtual int LoadFile(const std::string& path) = 0;
    virtual QString LastFileError() const = 0;
    virtual bool SaveImage(const std::string& path) = 0;  // BMP

    // Indexed properties.
    virtual int SeriesWeight(const std::string& series) const = 0;
    virtual void SetSeriesWeight(const std::string& series, int weight) = 0;
    virtual Colour ObjectColor(int kind, const std::string& name) const = 0;
    virtual void SetObjectColor(int kind, const std::string& name, Colour colour) = 0;
    virtual int SeriesType(const std::string& series) const = 0;
    virtual void SetSeriesType(const std::string& series, int type) = 0;
    virtual Colour SeriesColor(const std::string& series) const = 0;
    virtual void SetSeriesColor(const std::string& series, Colour colour) = 0;
    virtual double PriceStyleParam(int index) const = 0;
    virtual void SetPriceStyleParam(int index, double value) = 0;
    virtual bool SeriesVisible(const std::string& series) const = 0;
    virtual void SetSeriesVisible(const std::string& series, bool visible) = 0;
    virtual std::string SeriesName(int index) const = 0;

    // Read-only properties.
    virtual int VisibleCount() const = 0;
    virtual int RecordCount() const = 0;
    virtual int SeriesCount() const = 0;
    virtual int PanelCount() const = 0;
    virtual std::string SelectedObject() const = 0;
    virtual int SelectedKind() const = 0;
    virtual short CurrentPanel() const = 0;

    // Properties.
    TVL_CHART_PROPERTY(int, FirstVisible)
    TVL_CHART_PROPERTY(int, LastVisible)
    TVL_CHART_PROPERTY(std::string, ChartSymbol)
    TVL_CHART_PROPERTY(int, IntervalIndex)
    TVL_CHART_PROPERTY(bool, DarvasBox)
    TVL_CHART_PROPERTY(double, DarvasPercent)
    TVL_CHART_PROPERTY(int, FontSize)  // twentieths of a point
    TVL_CHART_PROPERTY(Colour, BorderColor)
    TVL_CHART_PROPERTY(Colour, BackGradientTop)
    TVL_CHART_PROPERTY(Colour, BackGradientBottom)
    TVL_CHART_PROPERTY(Colour, InfoPanelColor)
    TVL_CHART_PROPERTY(Colour, ChartBackColor)
    TVL_CHART_PROPERTY(Colour, ForeColor)
    TVL_CHART_PROPERTY(Colour, GridColor)
    TVL_CHART_PROPERTY(Colour, UpColor)
    TVL_CHART_PROPERTY(Colour, DownColor)
    TVL_CHART_PROPERTY(bool, ShowTime)
    TVL_CHART_PROPERTY(bool, LineUpDown)
    TVL_CHART_PROPERTY(bool, PanelSeparators)
    TVL_CHART_PROPERTY(bool, AutoScale)
    TVL_CHART_PROPERTY(bool, FilledBoxes)
    TVL_CHART_PROPERTY(bool, HorzGrid)
    TVL_CHART_PROPERTY(bool, VertGrid)
    TVL_CHART_PROPERTY(bool, InfoPanel)
    TVL_CHART_PROPERTY(bool, YAxisLabels)
    TVL_CHART_PROPERTY(bool, CrossHairs)
    TVL_CHART_PROPERTY(bool, XAxisLabels)
    TVL_CHART_PROPERTY(bool, SeriesTitles)
    TVL_CHART_PROPERTY(int, PriceFormat)
    TVL_CHART_PROPERTY(int, PriceStyle)
    TVL_CHART_PROPERTY(int, AxisSide)  // 1 left, 2 right
    TVL_CHART_PROPERTY(int, RightMargin)

signals:
    void MessageText(const QString& text);                                   // a line for the trader
    void PaintLastValue(int panel);                                           // answer with ShowLastValue
    void ObjectRightClick(int kind, const QString& name, int x, int y);      // a series, text, mark or drawing
    void ObjectClosed(int kind, const QString& name, int panel, int extra);  // 1001: a panel closed
    void RangePicked();
    void MouseEntered();
    void MouseLeft();
    void StudyDialogOpened();
    void StudyDialogClosed();
    void StudyOffered(const QString& name, int type);
    void ChartRightClick();                                                   // nothing under the cursor
    void StudyDialogCancelled();
    void ChartDoubleClick(const QString& series, int x, int y);
    void LineAlertTriggered(const QString& line, const QString& source, short direction, double level, double value);
};

#undef TVL_CHART_PROPERTY
