// ChartModel: everything a chart holds, without Qt: records by date, panels, series, level lines,
// marks, texts, drawn objects, line alerts, the visible range and the display settings.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/chart/control/Studies.h"

namespace tvl::chart {

using Colour = std::uint32_t;  // 0x00BBGGRR, as the settings store colours
constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>(r & 255) | static_cast<Colour>(g & 255) << 8 | static_cast<Colour>(b & 255) << 16;
}
inline const double kNoValue = std::numeric_limits<double>::quiet_NaN();  // an empty point

// Series types: the price series draw as candles, bars or a line; volume as a histogram; any other
// type is a plain line (studies).
enum SeriesType : int { kCandles = 500, kOhlcBars = 501, kLine = 502, kVolume = 503 };

// Object kinds the control reports and deletes by: drawing tools 0-13 (2 is the trend line), the
// horizontal line 14, text objects 504, marks 505; the context events use 1000 for a series, 1001
// for a panel being closed, 1002 for a text or mark and 604 for a drawn object.
enum ObjectKindCode : int {
    kTrendLine = 2, kHorizontalLine = 14, kTextObject = 504, kMarkObject = 505,
    kDrawnObjectEvent = 604, kSeriesEvent = 1000, kPanelClosedEvent = 1001, kTextOrMarkEvent = 1002,
};

struct ChartSeries {
    std::string name;
    int type = kLine;
    int panel = 0;
    std::vector<double> values;  // one per record, kNoValue where empty
    Colour color = Rgb(230, 230, 230);
    int weight = 1;
    bool visible = true;
};

struct ChartPanel {
    std::vector<double> levelLines;
    std::string title, subtitle;
};

struct ChartMark {
    int panel = 0;
    double value = 0.0;
    double date = 0.0;  // the bar's date, so bars added in front do not move the mark
    int kind = 0;       // 1 buy (drawn below the bar, pointing up), 2 sell
    std::string name, text;
};

struct ChartText {
    int panel = 0;
    std::string text, name;
    Colour color = 0;
    bool placed = false;  // true: at pixel x, y of the panel; false: large and centred (a watermark)
    int x = 0, y = 0;
};

// A drawn object between two points (date, value); a horizontal line uses the first value only.
struct ChartObject {
    int kind = kTrendLine;
    std::string name;
    int panel = 0;
    Colour color = Rgb(255, 255, 0);
    double date1 = 0.0, value1 = 0.0, date2 = 0.0, value2 = 0.0;
    // Line alert of a horizontal line: the series it watches and its flags (bit 0 on a rise through
    // the line, bit 1 on a fall through it, bit 2 again after each crossing instead of once).
    std::string alertSource;
    int alertFlags = 0;
    // Freehand: every point the mouse went through, as (date, value).
    std::vector<std::pair<double, double>> points;
    bool alertSpent = false;
};

// An indicator the chart computes from its price series: its first output carries its name.
struct ChartStudy {
    int type = 0;
    std::string name;
    StudyParams params;
    std::vector<std::string> outputs;
};

struct LastValueBox {
    std::string series;
    double value = 0.0;
    int direction = 0;  // 1 up colour, -1 down colour, 0 fore colour
    bool shown = false;
};

// The display settings the holder sets by property.
struct ChartSettings {
    Colour borderColor = Rgb(92, 92, 92);          // 6
    Colour backGradientTop = Rgb(12, 12, 12);      // 21
    Colour backGradientBottom = Rgb(12, 12, 12);   // 22
    Colour infoPanelColor = Rgb(24, 24, 24);       // 33
    Colour chartBackColor = Rgb(12, 12, 12);       // 34
    Colour foreColor = Rgb(230, 230, 230);         // 35: axes, texts, the default series colour
    Colour gridColor = Rgb(45, 45, 45);            // 36
    Colour upColor = Rgb(64, 255, 64);             // 39
    Colour downColor = Rgb(255, 72, 72);           // 40
    bool showTime = true;            // 1: date axis labels carry the time of day
    bool lineUpDown = false;         // 3: line series coloured by direction
    bool panelSeparators = true;     // 5: a line between panels
    bool autoScale = false;          // 8: the next data rescale every panel
    bool filledBoxes = false;        // 11: price-style boxes drawn filled
    bool horzGrid = true;            // 12
    bool vertGrid = true;            // 14
    bool infoPanel = true;           // 15: values of the record under the cursor
    bool yAxisLabels = true;         // 17
    bool crossHairs = false;         // 20
    bool xAxisLabels = true;         // 26
    bool seriesTitles = false;       // 58: series names at the top of each panel
    int priceFormat = 2;             // 2: decimals (0-9), or 11-19 for 1-9 decimals
    int priceStyle = 0;              // 13: see PriceStyles.h
    int axisSide = 2;                // 41: 1 price axis on the left, 2 on the right
    int rightMargin = 10;            // 52: empty record slots right of the last bar
    int fontSize = 240;              // 29: label font in twentieths of a point (240 is 12 pt)
    double priceStyleParam[4] = {0.0, 0.0, 0.0, 0.0};  // 171, indexes 0-3
    std::string symbol;              // 38
    int intervalIndex = 1;           // 55
    bool darvasBox = false;          // 53
    double darvasPercent = 0.01;     // 54
};

class ChartModel {
public:
    ChartModel();

    // Records, numbered from 1 in date order.
    int RecordCount() const { return static_cast<int>(dates_.size()); }
    double PointDate(int record) const;  // 0 when there is no such record
    int RecordOfDate(double date) const;  // 0 when no record has the date
    // Puts a value at its date: into the record of that date, or a new record in date order (empty
    // in the other series). With toFront set the caller pages older bars in; a front record shifts
    // the visible range so the same bars stay shown (unless held). Unknown series: false.
    bool AddPoint(const std::string& series, double date, double value, bool toFront);
    // The value of the record at `date`; a date after the last record appends one. False when the
    // series is unknown or the date lies before the last record and has none.
    bool UpdateLastPoint(const std::string& series, double date, double value);
    double PointValue(const std::string& series, int record) const;  // kNoValue when none
    bool SetPointValue(const std::string& series, int record, double value);
    void ClearData();   // every record goes; panels, series and objects stay
    void ResetChart();  // back to the constructed state

    // Panels from 0; a panel goes only when the trader closes it (ClosePanel).
    int PanelCount() const { return static_cast<int>(panels_.size()); }
    int AddPanel();
    // Removes panel `panel` (not the first) when no series is left on it; later panels move down.
    bool ClosePanel(int panel);
    const ChartPanel* Panel(int panel) const;
    void AddLevelLine(int panel, double value);
    void RemoveLevelLine(int panel, double value);
    int SetTitle(int panel, const std::string& title, const std::string& subtitle);

    // Series, indexed from 0 in the order they were added.
    int SeriesCount() const { return static_cast<int>(series_.size()); }
    // Adds a series (an existing name is moved to the type and panel); its index, -1 for an empty
    // name or a panel that does not exist.
    int AddSeries(const std::string& name, int type, int panel);
    bool DeleteSeries(const std::string& name);
    int SeriesPanel(const std::string& name) const;  // -1 when there is no such series
    int SeriesIndex(const std::string& name) const;
    const ChartSeries* Series(int index) const;
    const ChartSeries* FindSeries(const std::string& name) const;
    ChartSeries* FindSeries(const std::string& name);
    std::string SeriesName(int index) const;

    // Marks, texts, drawn objects.
    void AddMark(int panel, double value, int record, int kind, const std::string& name, const std::string& text);
    void ClearMarks() { marks_.clear(); }
    const std::vector<ChartMark>& Marks() const { return marks_; }
    void AddText(int panel, const std::string& text, const std::string& name, Colour color, bool placed, int x, int y);
    const std::vector<ChartText>& Texts() const { return texts_; }
    void PutObject(const ChartObject& object);  // replaces the object of the same name
    const std::vector<ChartObject>& Objects() const { return objects_; }
    bool DeleteObject(int kind, const std::string& name);
    int ObjectKind(const std::string& name) const;  // -1 when none
    Colour ObjectColor(int kind, const std::string& name) const;
    void SetObjectColor(int kind, const std::string& name, Colour color);

    // Line alerts on horizontal lines; false when the line is not one.
    bool SetLineAlert(const std::string& line, const std::string& source, bool onRise, bool onFall, bool repeat);
    bool RemoveLineAlert(const std::string& line, const std::string& source);
    std::string LineAlertSource(const std::string& line) const;
    int LineAlertFlags(const std::string& line) const;
    // The lines that `value` of `source` crossed coming from `previous`, as (line, direction).
    std::vector<std::pair<std::string, int>> CrossedAlerts(const std::string& source, double previous, double value);

    // Studies: their outputs are line series on `panel`, recomputed from the first price group
    // (the series "X.open", "X.high", "X.low", "X.close", "X.volume") whenever its data changed.
    // AddStudy is false for an unknown type, an empty or taken name or a missing panel.
    bool AddStudy(int type, const std::string& name, int panel, const StudyParams& params);
    int StudyCount(int type) const;
    const ChartStudy* FindStudy(const std::string& series) const;  // by any of its outputs
    bool SetStudyParams(const std::string& name, const StudyParams& params);
    const std::vector<ChartStudy>& Studies() const { return studies_; }
    // Computes the studies again when their inputs changed since the last time; true when it did.
    bool RefreshStudies();
    void MarkStudiesDirty() { studiesDirty_ = true; }

    // The visible range: FirstVisible..LastVisible, both records.
    int FirstVisible() const { return first_; }
    int LastVisible() const { return last_; }
    int VisibleCount() const { return RecordCount() == 0 ? 0 : last_ - first_ + 1; }
    // While held the range keeps its numbers as records arrive, and the two ends are set apart
    // without pulling each other along.
    void HoldRange(bool hold);
    bool IsRangeHeld() const { return hold_; }
    void SetFirstVisible(int record);
    void SetLastVisible(int record);
    void ScrollBack(int n);
    void ScrollForward(int n);
    void ZoomIn(int n);   // fewer bars, the newest shown bar kept
    void ZoomOut(int n);  // more bars, older first, then newer
    static constexpr int kMinVisible = 3;

    // The whole chart at once, for chart files. Restore refuses (and changes nothing) contents
    // that do not hang together: dates not rising, a series whose values do not match the
    // records, anything on a panel that does not exist, a range outside the records.
    struct Contents {
        std::vector<double> dates;
        std::vector<ChartPanel> panels;
        std::vector<ChartSeries> series;
        std::vector<ChartMark> marks;
        std::vector<ChartText> texts;
        std::vector<ChartObject> objects;
        std::vector<ChartStudy> studies;
        int first = 0, last = 0;
    };
    Contents Save() const;
    bool Restore(Contents contents);

    // Selection and the panel last clicked.
    std::string selectedObject;
    int selectedKind = 0;
    short currentPanel = 0;

    ChartSettings settings;
    LastValueBox lastValue;

private:
    void InsertRecord(int index, double date);
    void ClampRange();

    std::vector<double> dates_;
    std::vector<ChartPanel> panels_;
    std::vector<ChartSeries> series_;
    std::vector<ChartMark> marks_;
    std::vector<ChartText> texts_;
    std::vector<ChartObject> objects_;
    std::vector<ChartStudy> studies_;
    bool studiesDirty_ = false;
    int first_ = 0, last_ = 0;
    bool hold_ = false;
};

// Whether two date numbers name the same second.
bool SameChartDate(double a, double b);
// Series names compared without case (an alert's source is kept in upper case).
bool SameSeriesName(const std::string& a, const std::string& b);

}  // namespace tvl::chart
