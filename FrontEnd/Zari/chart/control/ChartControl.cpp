// The chart control's calls, kept in the model, and its drawing: every change marks the chart and
// one rebuild of the shown records happens on the next turn of the event loop.
#include "FrontEnd/Zari/chart/control/ChartControl.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include <qcustomplot.h>

#include "FrontEnd/Zari/chart/control/ChartDate.h"
#include "FrontEnd/Zari/chart/control/ChartFile.h"
#include "FrontEnd/Zari/chart/control/DarvasBoxes.h"
#include "FrontEnd/Zari/chart/control/DrawingShapes.h"
#include "FrontEnd/Zari/chart/control/PriceStyles.h"
#include "FrontEnd/Zari/chart/control/StudyParamsDlg.h"

using namespace tvl::chart;

namespace {

// A Colour keeps red in its lowest byte, green in the next and blue in the third, so 0x0000FF
// gives pure red and 0xFF0000 pure blue. Alpha is not part of the number; callers pass it when
// they want a see-through fill.
QColor Qc(Colour c, int alpha = 255) { return QColor(c & 255, (c >> 8) & 255, (c >> 16) & 255, alpha); }

bool Finite(double v) { return std::isfinite(v); }

// The two dynamic properties that tie a drawn object back to the model. Tag writes them while a
// panel is built and HitAt reads them after a click; an object without them is decoration that
// HitAt passes over.
constexpr const char* kNameProp = "tvlName";
constexpr const char* kKindProp = "tvlKind";

void Tag(QObject* o, int kind, const std::string& name) {
    o->setProperty(kKindProp, kind);
    o->setProperty(kNameProp, QString::fromStdString(name));
}

// The bars of a price group: the four price series of one prefix, with the volume when present.
struct PriceGroup {
    // The series name up to its last dot: a series "ABC.close" gives "ABC", from which the names
    // of the open, high, low and volume series are formed.
    std::string prefix;
    // The pointers lead into the model's own series and own nothing. Open, high and low may be
    // null; close is set by GroupsOn for every group it returns.
    const ChartSeries* open = nullptr;
    const ChartSeries* high = nullptr;
    const ChartSeries* low = nullptr;
    const ChartSeries* close = nullptr;
    bool Ohlc() const { return open && high && low && close; }
    // Gives one bar per record, where index 0 is record 1. A missing open, high or low is filled
    // with the close, so the result can be read without null checks; a missing volume becomes
    // kNoValue. The code indexes each series by record, so each needs at least RecordCount values.
    std::vector<PriceBar> Bars(const ChartModel& m) const {
        std::vector<PriceBar> bars(static_cast<std::size_t>(m.RecordCount()));
        for (std::size_t i = 0; i < bars.size(); ++i) {
            bars[i].close = close->values[i];
            bars[i].open = open ? open->values[i] : close->values[i];
            bars[i].high = high ? high->values[i] : close->values[i];
            bars[i].low = low ? low->values[i] : close->values[i];
            const ChartSeries* vol = m.FindSeries(prefix + ".volume");
            bars[i].volume = vol ? vol->values[i] : kNoValue;
        }
        return bars;
    }
};

// The length test has to come first: without it the unsigned subtraction would wrap round for a
// name shorter than the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A group exists where a ".close" series lies on the panel with a type from kCandles to kLine. Its
// partners are looked up by name alone, without a test of their panel or type. The groups hold
// pointers into the model, so they are made anew for each drawing and not kept.
std::vector<PriceGroup> GroupsOn(const ChartModel& m, int panel) {
    std::vector<PriceGroup> groups;
    for (int i = 0; i < m.SeriesCount(); ++i) {
        const ChartSeries* s = m.Series(i);
        if (s->panel != panel || !EndsWith(s->name, ".close") || s->type < kCandles || s->type > kLine)
            continue;
        PriceGroup g;
        // Six is the length of ".close".
        g.prefix = s->name.substr(0, s->name.size() - 6);
        g.close = s;
        g.open = m.FindSeries(g.prefix + ".open");
        g.high = m.FindSeries(g.prefix + ".high");
        g.low = m.FindSeries(g.prefix + ".low");
        groups.push_back(g);
    }
    return groups;
}

// Tells the second drawing loop of BuildPanel which series belong to a price group. Volume is not
// among them, so a group's volume series still gets its own histogram.
bool InGroup(const std::vector<PriceGroup>& groups, const ChartSeries* s) {
    for (const auto& g : groups)
        if (s == g.open || s == g.high || s == g.low || s == g.close)
            return true;
    return false;
}

}  // namespace

CChartControl::CChartControl(QWidget* parent) : IChartControl(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    plot_ = new QCustomPlot(this);
    // With tracking on, move events arrive while no button is down, which the cross hairs and the
    // values in the heading need.
    plot_->setMouseTracking(true);
    // All mouse, wheel and key handling is done in eventFilter, ahead of the plot's own.
    plot_->installEventFilter(this);
    plot_->setNoAntialiasingOnDrag(true);
    // Takes away the axis rect a new plot starts with. The layout then matches the empty rects_,
    // and Rebuild fills both together.
    plot_->plotLayout()->clear();
    plot_->plotLayout()->setRowSpacing(0);
    layout->addWidget(plot_);
    Schedule();
    // The studies on offer, once the holder has had the chance to connect to the event.
    QTimer::singleShot(0, this, [guard = QPointer<CChartControl>(this)] {
        if (guard)
            for (const auto& s : tvl::chart::StudyCatalogue())
                emit guard->StudyOffered(QString::fromLatin1(s.name), s.type);
    });
}

CChartControl::~CChartControl() = default;

// ---- drawing

void CChartControl::Schedule() {
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [guard = QPointer<CChartControl>(this)] {
        // The second test covers a Flush that was made directly in the meantime, as SaveImage
        // does: it cleared pending_, and the timer then has nothing left to draw.
        if (guard && guard->pending_)
            guard->Flush();
    });
}

// Draws at once. The holder answers PaintLastValue by calling ShowLastValue, so the signal goes
// out before Rebuild reads model_.lastValue. The model keeps a single box, so with several panels
// the last answer is the one drawn.
void CChartControl::Flush() {
    // Cleared before the signals, so that a change made by a handler can schedule a further
    // drawing and is not swallowed.
    pending_ = false;
    for (int p = 0; p < model_.PanelCount(); ++p)
        emit PaintLastValue(p);
    Rebuild();
    plot_->replot(QCustomPlot::rpImmediateRefresh);
}

// Gives null for an index outside the panels built so far. The model can already hold a new panel
// whose rect appears only at the next Rebuild, so callers test the result.
QCPAxisRect* CChartControl::PanelRect(int panel) const {
    if (panel < 0 || panel >= static_cast<int>(rects_.size()))
        return nullptr;
    return rects_[static_cast<std::size_t>(panel)];
}

QString CChartControl::FormatPrice(double v) const {
    int code = model_.settings.priceFormat;
    // Codes 0 to 9 are the number of decimals itself and 11 to 19 are ten more than it; whatever
    // else is set falls back to 2. So code 4 gives 4 decimals, 13 gives 3, and 10 or -1 gives 2.
    int decimals = code >= 0 && code <= 9 ? code : (code >= 11 && code <= 19 ? code - 10 : 2);
    return QString::number(v, 'f', decimals);
}

// Gives an empty text when the number cannot be split into a date. With showTime the year gives
// way to the hour and minute, as in "03/15 09:30"; without it the year is cut to two digits, as in
// "03/15/24".
QString CChartControl::FormatDate(double date) const {
    ChartDateFields f;
    if (!SplitChartDate(date, f))
        return {};
    if (model_.settings.showTime)
        return QString::asprintf("%02d/%02d %02d:%02d", f.month, f.day, f.hour, f.minute);
    return QString::asprintf("%02d/%02d/%02d", f.month, f.day, f.year % 100);
}

// Throws away every plottable and item and makes them again from the model, so no pointer to one
// may be kept from one drawing to the next. Only the axis rects live on, as long as the number of
// panels stays the same.
void CChartControl::Rebuild() {
    // Studies are brought up to date first, because their output series are drawn like any others
    // below.
    model_.RefreshStudies();
    plot_->clearPlottables();
    plot_->clearItems();
    const ChartSettings& s = model_.settings;
    const int panels = model_.PanelCount();
    // The rects are replaced only when the number of panels changes. The layout owns them and
    // deletes them in clear(), so the pointers in rects_ must be dropped in the same step.
    if (static_cast<int>(rects_.size()) != panels) {
        plot_->plotLayout()->clear();
        rects_.clear();
        // One margin group shared by all rects gives them equal left and right margins. The plot
        // areas then line up, and a record lies at the same pixel column in every panel even where
        // the price labels differ in width.
        auto* group = new QCPMarginGroup(plot_);
        for (int p = 0; p < panels; ++p) {
            auto* rect = new QCPAxisRect(plot_, true);
            rect->setMarginGroup(QCP::msLeft | QCP::msRight, group);
            rect->setAutoMargins(QCP::msLeft | QCP::msRight | QCP::msBottom);
            rect->setMargins(QMargins(0, 0, 0, 0));
            plot_->plotLayout()->addElement(p, 0, rect);
            // The first panel gets three parts of the height and each other panel one: with three
            // panels the split is 3:1:1.
            plot_->plotLayout()->setRowStretchFactor(p, p == 0 ? 3.0 : 1.0);
            rects_.push_back(rect);
        }
    }
    // The gradient ends at the plot's height, but at one pixel or more, so it has a length even
    // before the widget has been given a size.
    QLinearGradient gradient(0, 0, 0, std::max(1, plot_->height()));
    gradient.setColorAt(0, Qc(s.backGradientTop));
    gradient.setColorAt(1, Qc(s.backGradientBottom));
    plot_->setBackground(QBrush(gradient));
    closeBoxes_.assign(static_cast<std::size_t>(panels), {});
    for (int p = 0; p < panels; ++p)
        BuildPanel(p, rects_[static_cast<std::size_t>(p)], p == panels - 1);
}

// The order matters. The price groups and the other series first widen lo and hi with their
// visible values, then the axis ranges are set from these, and only then come the items and the
// heading, which turns a pixel back into a record through the new range. Level lines, marks and
// drawn objects do not widen the range, so they can lie outside the shown part and are clipped to
// the rect.
void CChartControl::BuildPanel(int panel, QCPAxisRect* rect, bool bottom) {
    const ChartSettings& s = model_.settings;
    const ChartPanel* info = model_.Panel(panel);
    QFont font = this->font();
    // The setting counts twentieths of a point: 200 gives 10 pt. The limits of 5 and 40 pt keep
    // the labels usable for any stored number.
    font.setPointSizeF(std::clamp(s.fontSize / 20.0, 5.0, 40.0));
    QCPAxis* x = rect->axis(QCPAxis::atBottom);
    QCPAxis* yLeft = rect->axis(QCPAxis::atLeft);
    QCPAxis* yRight = rect->axis(QCPAxis::atRight);
    QCPAxis* top = rect->axis(QCPAxis::atTop);
    // Everything is plotted against the axis on the chosen side, and the other one is hidden.
    // ValueAt has to choose by the same test, because the hidden axis keeps a range of its own.
    const bool left = s.axisSide == 1;
    QCPAxis* y = left ? yLeft : yRight;
    QCPAxis* yOther = left ? yRight : yLeft;
    yOther->setVisible(false);
    y->setVisible(true);
    rect->setBackground(QBrush(Qc(s.chartBackColor)));
    for (QCPAxis* a : {x, y, top}) {
        a->setBasePen(QPen(Qc(s.borderColor)));
        a->setTickPen(QPen(Qc(s.borderColor)));
        a->setSubTickPen(Qt::NoPen);
        a->setTickLabelColor(Qc(s.foreColor));
        a->setTickLabelFont(font);
        a->grid()->setPen(QPen(Qc(s.gridColor), 1, Qt::DotLine));
        a->grid()->setZeroLinePen(Qt::NoPen);
        a->grid()->setSubGridVisible(false);
    }
    y->grid()->setVisible(s.horzGrid);
    x->grid()->setVisible(s.vertGrid);
    y->setTickLabels(s.yAxisLabels);
    y->setPadding(4);
    y->setNumberFormat("f");
    {
        int code = s.priceFormat;
        y->setNumberPrecision(code >= 0 && code <= 9 ? code : (code >= 11 && code <= 19 ? code - 10 : 2));
    }
    // The top axis, bare of ticks and labels, serves as the line between a panel and the one above
    // it, so the first panel has none.
    top->setVisible(s.panelSeparators && panel > 0);
    top->setTicks(false);
    top->setTickLabels(false);
    x->setTickLabels(bottom && s.xAxisLabels);
    x->setTicks(bottom);
    rect->setMargins(QMargins(0, 0, 0, 0));

    const int records = model_.RecordCount();
    const int first = model_.FirstVisible(), last = model_.LastVisible();
    const auto groups = GroupsOn(model_, panel);
    const int style = EffectiveStyle(s.priceStyle);
    // In these styles a box is not tied to one record: x counts boxes from 1 instead of records.
    // Whatever needs a record for an x position, such as the date labels or the values under the
    // cursor, has to test panelTimeless.
    const bool timeless = style >= kPointFigure && style <= kThreeLineBreak;
    // Starting from the two infinities, the first finite value sets both ends; while none has
    // come, lo stays above hi, which the range code below tests for.
    double lo = INFINITY, hi = -INFINITY;
    auto widen = [&](double v) {
        if (Finite(v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    };
    bool panelTimeless = false;
    // Each record fills one slot from half a unit before it to half a unit after it, with the
    // right margin as empty slots behind the last. First 51, last 100 and a margin of 5 give 50.5
    // to 105.5.
    double xLo = first - 0.5, xHi = last + 0.5 + std::clamp(s.rightMargin, 0, 1000);

    // Price groups.
    for (const auto& g : groups) {
        // A hidden close series removes only a group that is drawn as a line. A full group of
        // open, high, low and close with a candle or bar type is drawn even so.
        if (!g.close->visible && !(g.Ohlc() && g.close->type != kLine))
            continue;
        const auto bars = g.Bars(model_);
        const bool line = g.close->type == kLine || !g.Ohlc();
        if (style != kStandard && g.Ohlc()) {
            // The style is computed over all records, not just the visible ones, since boxes can
            // build on earlier ones; each branch below then picks what to show.
            const auto boxes = ApplyPriceStyle(style, bars, s.priceStyleParam);
            const QColor up = Qc(s.upColor), down = Qc(s.downColor);
            if (timeless) {
                panelTimeless = true;
                const int n = static_cast<int>(boxes.size());
                const int span = std::max(1, last - first + 1);
                // Shows as many boxes as there are visible records, counted back from the newest.
                // With records 51 to 100 visible and 120 boxes, span is 50 and from is 71, so
                // boxes 71 to 120 appear. With fewer boxes than span, all are shown from 1 on.
                const int from = std::max(1, n - span + 1);
                xLo = from - 0.5;
                xHi = n + 0.5 + std::clamp(s.rightMargin, 0, 1000);
                if (style == kKagi) {
                    auto* graph = plot_->addGraph(x, y);
                    graph->setLineStyle(QCPGraph::lsStepLeft);
                    graph->setPen(QPen(Qc(g.close->color), std::max(1, g.close->weight)));
                    for (int i = from; i <= n; ++i) {
                        // The line runs through the closes, but the value range is widened by each
                        // box's high and low.
                        graph->addData(i, boxes[static_cast<std::size_t>(i - 1)].close);
                        widen(boxes[static_cast<std::size_t>(i - 1)].high);
                        widen(boxes[static_cast<std::size_t>(i - 1)].low);
                    }
                    Tag(graph, kSeriesEvent, g.close->name);
                } else {
                    auto* fin = new QCPFinancial(x, y);
                    fin->setChartStyle(QCPFinancial::csCandlestick);
                    fin->setWidth(0.8);
                    fin->setTwoColored(true);
                    fin->setPenPositive(QPen(up));
                    fin->setPenNegative(QPen(down));
                    fin->setBrushPositive(s.filledBoxes ? QBrush(up) : QBrush(Qt::NoBrush));
                    fin->setBrushNegative(s.filledBoxes ? QBrush(down) : QBrush(Qt::NoBrush));
                    for (int i = from; i <= n; ++i) {
                        const StyledBox& b = boxes[static_cast<std::size_t>(i - 1)];
                        // The box's direction is turned into an open and a close so that the
                        // candle body covers the whole box and has no wicks. A falling box from 10
                        // to 12 is given open 12 and close 10, which also selects the down
                        // colours.
                        const double o = b.up ? b.low : b.high, c = b.up ? b.high : b.low;
                        fin->addData(i, o, b.high, b.low, c);
                        widen(b.high);
                        widen(b.low);
                    }
                    Tag(fin, kSeriesEvent, g.close->name);
                }
                continue;
            }
            // Record-based styles: heikin-ashi candles, or boxes as wide as their volume.
            if (style == kHeikinAshi) {
                auto* fin = new QCPFinancial(x, y);
                fin->setChartStyle(QCPFinancial::csCandlestick);
                fin->setWidth(0.7);
                fin->setTwoColored(true);
                fin->setPenPositive(QPen(up));
                fin->setPenNegative(QPen(down));
                fin->setBrushPositive(s.filledBoxes ? QBrush(up) : QBrush(Qt::NoBrush));
                fin->setBrushNegative(s.filledBoxes ? QBrush(down) : QBrush(Qt::NoBrush));
                // Here a box keeps the number of its record in first, so it is cut to the visible
                // window like a plain bar.
                for (const auto& b : boxes)
                    if (b.first >= first && b.first <= last) {
                        fin->addData(b.first, b.open, b.high, b.low, b.close);
                        widen(b.high);
                        widen(b.low);
                    }
                Tag(fin, kSeriesEvent, g.close->name);
                continue;
            }
            for (const auto& b : boxes) {
                if (b.first < first || b.first > last)
                    continue;
                // A box of width 1 covers 0.9 of a slot, which leaves a small gap to its
                // neighbours.
                const double half = 0.45 * b.width;
                const QColor c = b.up ? up : down;
                auto* box = new QCPItemRect(plot_);
                box->setClipAxisRect(rect);
                box->topLeft->setAxes(x, y);
                box->bottomRight->setAxes(x, y);
                // For kCandleVolume the rectangle spans open to close and a separate line shows
                // the high and low. The other styles that get here span high to low and need no
                // such line.
                const bool equi = style != kCandleVolume;
                // The axis grows upward, so the top left corner takes the larger value. Max and
                // min keep it so for a falling bar, whose close lies below its open.
                box->topLeft->setCoords(b.first - half, equi ? b.high : std::max(b.open, b.close));
                box->bottomRight->setCoords(b.first + half, equi ? b.low : std::min(b.open, b.close));
                box->setPen(QPen(c));
                box->setBrush(s.filledBoxes ? QBrush(c) : QBrush(Qt::NoBrush));
                if (!equi) {
                    auto* wick = new QCPItemLine(plot_);
                    wick->setClipAxisRect(rect);
                    wick->start->setAxes(x, y);
                    wick->end->setAxes(x, y);
                    wick->start->setCoords(b.first, b.high);
                    wick->end->setCoords(b.first, b.low);
                    wick->setPen(QPen(c));
                }
                widen(b.high);
                widen(b.low);
            }
            continue;
        }
        if (line) {
            auto* graph = plot_->addGraph(x, y);
            graph->setPen(QPen(Qc(g.close->color), std::max(1, g.close->weight)));
            // The test r >= 1 ends the loop at once if first is 0, so values[r - 1] is not read in
            // front of the first element.
            for (int r = first; r >= 1 && r <= last; ++r) {
                const double v = g.close->values[static_cast<std::size_t>(r - 1)];
                // A missing value goes in as NaN, which makes the graph break there; leaving the
                // point out would join the neighbours with a line that stands for no data.
                graph->addData(r, Finite(v) ? v : qQNaN());
                widen(v);
            }
            Tag(graph, kSeriesEvent, g.close->name);
            continue;
        }
        auto* fin = new QCPFinancial(x, y);
        fin->setChartStyle(g.close->type == kOhlcBars ? QCPFinancial::csOhlc : QCPFinancial::csCandlestick);
        fin->setWidth(0.7);
        fin->setTwoColored(true);
        fin->setPenPositive(QPen(Qc(s.upColor)));
        fin->setPenNegative(QPen(Qc(s.downColor)));
        fin->setBrushPositive(QBrush(Qc(s.upColor)));
        fin->setBrushNegative(QBrush(Qc(s.downColor)));
        for (int r = first; r >= 1 && r <= last; ++r) {
            const PriceBar& b = bars[static_cast<std::size_t>(r - 1)];
            // A candle needs all four prices. A record that lacks one leaves an empty slot and has
            // no part in the value range.
            if (!Finite(b.open) || !Finite(b.high) || !Finite(b.low) || !Finite(b.close))
                continue;
            fin->addData(r, b.open, b.high, b.low, b.close);
            widen(b.high);
            widen(b.low);
        }
        Tag(fin, kSeriesEvent, g.close->name);
        // Only candles and bars in the standard style reach this point, as the line and the other
        // styles have already moved on to the next group.
        if (s.darvasBox && panel == 0) {
            for (const auto& box : DarvasBoxes(bars, s.darvasPercent)) {
                if (box.last < first || box.first > last)
                    continue;
                auto* item = new QCPItemRect(plot_);
                item->setClipAxisRect(rect);
                item->topLeft->setAxes(x, y);
                item->bottomRight->setAxes(x, y);
                // The box covers the full slots of its first and last record: records 5 to 9 give
                // 4.5 to 9.5. The code also draws a box that is only partly in view and leaves it
                // to the rect to clip.
                item->topLeft->setCoords(box.first - 0.5, box.top);
                item->bottomRight->setCoords(box.last + 0.5, box.bottom);
                item->setPen(QPen(Qc(s.foreColor, 160), 1, Qt::DashLine));
                item->setBrush(QBrush(Qc(s.upColor, 30)));
            }
        }
    }

    // Other series: volume histograms and lines (studies).
    for (int i = 0; i < model_.SeriesCount(); ++i) {
        const ChartSeries* ser = model_.Series(i);
        // Members of a price group are left out even when the group itself was skipped as hidden,
        // so its open, high and low do not turn up as separate lines.
        if (ser->panel != panel || !ser->visible || InGroup(groups, ser))
            continue;
        if (ser->type == kVolume) {
            // Seven is the length of ".volume". The prefix leads to the open and close that decide
            // the colour of each bar.
            const std::string prefix = EndsWith(ser->name, ".volume") ? ser->name.substr(0, ser->name.size() - 7) : "";
            const ChartSeries* o = model_.FindSeries(prefix + ".open");
            const ChartSeries* c = model_.FindSeries(prefix + ".close");
            // A QCPBars has one brush, so rising and falling records go into two plottables. Both
            // carry the same tag and so stand for the same series in a hit test.
            auto* upBars = new QCPBars(x, y);
            auto* downBars = new QCPBars(x, y);
            for (auto* b : {upBars, downBars}) {
                b->setWidth(0.7);
                b->setPen(Qt::NoPen);
                Tag(b, kSeriesEvent, ser->name);
            }
            // Without an open and a close to compare, every bar lands in upBars, which then wears
            // the series' own colour.
            upBars->setBrush(QBrush(o && c ? Qc(s.upColor, 170) : Qc(ser->color, 170)));
            downBars->setBrush(QBrush(Qc(s.downColor, 170)));
            // Histogram bars stand on zero, so zero has to be part of the range. The range code
            // below sees this exact 0.0 and adds no space under it.
            lo = 0.0;
            for (int r = first; r >= 1 && r <= last; ++r) {
                const std::size_t k = static_cast<std::size_t>(r - 1);
                const double v = ser->values[k];
                if (!Finite(v))
                    continue;
                // A record counts as falling only when both prices are finite and the close is
                // below the open; an unchanged or unknown one is drawn as rising.
                const bool down = o && c && Finite(o->values[k]) && Finite(c->values[k]) && c->values[k] < o->values[k];
                (down ? downBars : upBars)->addData(r, v);
                widen(v);
            }
            continue;
        }
        auto* graph = plot_->addGraph(x, y);
        graph->setPen(QPen(Qc(ser->color), std::max(1, ser->weight)));
        for (int r = first; r >= 1 && r <= last; ++r) {
            const double v = ser->values[static_cast<std::size_t>(r - 1)];
            graph->addData(r, Finite(v) ? v : qQNaN());
            widen(v);
        }
        Tag(graph, kSeriesEvent, ser->name);
        if (s.lineUpDown) {
            // Falling stretches drawn over in the down colour.
            auto* falls = plot_->addGraph(x, y);
            falls->setPen(QPen(Qc(s.downColor), std::max(1, ser->weight)));
            graph->setPen(QPen(Qc(s.upColor), std::max(1, ser->weight)));
            for (int r = std::max(first, 2); r <= last; ++r) {
                const double a = ser->values[static_cast<std::size_t>(r - 2)], b = ser->values[static_cast<std::size_t>(r - 1)];
                if (Finite(a) && Finite(b) && b < a) {
                    falls->addData(r - 1, a);
                    falls->addData(r, b);
                    falls->addData(r + 0.0001, qQNaN());
                }
            }
        }
    }

    // Volume counts carry no decimals.
    {
        // Hidden series count here too. An empty panel keeps the decimals of the price format,
        // which is why any is tracked. This has to follow the setting of the precision further up,
        // which it overrides.
        bool volumeOnly = true, any = false;
        for (int i = 0; i < model_.SeriesCount(); ++i)
            if (model_.Series(i)->panel == panel) {
                any = true;
                volumeOnly = volumeOnly && model_.Series(i)->type == kVolume;
            }
        if (any && volumeOnly)
            y->setNumberPrecision(0);
    }

    // Ranges.
    if (!(lo <= hi)) {
        // Reached when no finite value was met. It also catches a histogram without values, where
        // lo is already 0 but hi is still minus infinity.
        lo = 0.0;
        hi = 1.0;
    }
    // Leaves 6 percent of the span free at each end: 100 to 200 becomes 94 to 206. If all values
    // are equal the span is zero, and 1 percent of the value is taken, but at least 0.5: a flat
    // 200 gives 198 to 202, a flat 3 gives 2.5 to 3.5.
    const double pad = hi > lo ? (hi - lo) * 0.06 : std::max(std::fabs(hi) * 0.01, 0.5);
    // A range that starts at exactly 0 keeps its foot there, so a histogram from 0 to 1000 is
    // shown as 0 to 1060.
    y->setRange(lo == 0.0 && hi > 0.0 ? 0.0 : lo - pad, hi + pad);
    // An empty chart shows 25 empty slots.
    if (records == 0) {
        xLo = 0.5;
        xHi = 25.5;
    }
    x->setRange(xLo, xHi);

    // Date labels on the bottom panel.
    if (bottom && records > 0) {
        auto ticker = QSharedPointer<QCPAxisTickerText>::create();
        // Before the first layout a rect can still have no width; the plot's own width then stands
        // in and keeps the division below valid.
        const int width = std::max(1, rect->width() > 0 ? rect->width() : plot_->width());
        // Labels as far apart as their text is wide, with room between them (the slots of the right
        // margin take width too).
        const double places = std::max(1.0, xHi - xLo);
        const int labelWidth = QFontMetrics(font).horizontalAdvance(FormatDate(model_.PointDate(last))) + 24;
        // Finds how many slots one label takes up and rounds up. With 100 places on 900 pixels and
        // labels 90 pixels wide, a place has 9 pixels, so every tenth record gets a date.
        const int step = std::max(1, static_cast<int>(std::ceil(places * labelWidth / width)));
        // In a box-counting style x does not stand for a record, so no dates are added and the
        // axis stays without labels.
        if (!panelTimeless)
            for (int r = first; r <= last; r += step)
                ticker->addTick(r, FormatDate(model_.PointDate(r)));
        x->setTicker(ticker);
    } else {
        x->setTicker(QSharedPointer<QCPAxisTickerText>::create());
    }

    // Level lines.
    for (double v : info->levelLines) {
        auto* line = new QCPItemStraightLine(plot_);
        line->setClipAxisRect(rect);
        line->point1->setAxes(x, y);
        line->point2->setAxes(x, y);
        // A straight item runs on without end through its two points, so x 0 and 1 serve only to
        // give it a level direction.
        line->point1->setCoords(0, v);
        line->point2->setCoords(1, v);
        line->setPen(QPen(Qc(s.foreColor, 150), 1, Qt::DashLine));
    }

    // Marks at their bars.
    for (const auto& m : model_.Marks()) {
        if (m.panel != panel)
            continue;
        // Marks are kept by date, so their place is looked up at each drawing and follows records
        // that are added or shifted. A result of 0 means that no record has the date.
        const int r = model_.RecordOfDate(m.date);
        if (r < first || r > last || r == 0)
            continue;
        auto* t = new QCPItemText(plot_);
        t->setClipAxisRect(rect);
        t->position->setAxes(x, y);
        t->position->setCoords(r, m.value);
        // Kind 1 is the upward triangle: it hangs under its value in the up colour. Any other kind
        // is the downward triangle, which stands above the value in the down colour.
        const bool buy = m.kind == 1;
        t->setText(buy ? QStringLiteral("\u25B2") : QStringLiteral("\u25BC"));
        t->setPositionAlignment(buy ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignHCenter | Qt::AlignBottom));
        t->setColor(Qc(buy ? s.upColor : s.downColor));
        t->setFont(font);
        Tag(t, kMarkObject, m.name);
    }

    // Texts: placed at a pixel, or large in the middle (the watermark).
    for (const auto& txt : model_.Texts()) {
        if (txt.panel != panel)
            continue;
        auto* t = new QCPItemText(plot_);
        t->setClipAxisRect(rect);
        t->setText(QString::fromStdString(txt.text));
        t->setColor(Qc(txt.color, txt.placed ? 255 : 110));
        t->position->setAxisRect(rect);
        if (txt.placed) {
            t->position->setType(QCPItemPosition::ptAbsolute);
            // A placed text counts its pixels from the panel's own corner: with the rect at 40,
            // 200 and a text at 10, 5 the item goes to 50, 205.
            t->position->setCoords(rect->left() + txt.x, rect->top() + txt.y);
            t->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
            t->setFont(font);
        } else {
            t->position->setType(QCPItemPosition::ptAxisRectRatio);
            // The ratio position keeps a text without a place in the middle of the panel at any
            // size, and its low alpha lets the prices show through.
            t->position->setCoords(0.5, 0.5);
            QFont big = font;
            big.setPointSizeF(font.pointSizeF() * 3);
            big.setBold(true);
            t->setFont(big);
        }
        Tag(t, kTextObject, txt.name);
    }

    // Drawn objects.
    auto xOf = [this](double date) {
        const int r = model_.RecordOfDate(date);
        if (r > 0)
            return static_cast<double>(r);
        // Between two records, or past the last: placed by date along the records around it.
        const int n = model_.RecordCount();
        if (n == 0)
            return 0.0;
        if (date > model_.PointDate(n) && n > 1) {
            // Past the end, the distance between the last two records is used as the length of a
            // slot. With 100 records one day apart, a date three days after the last gives 103. If
            // these two share a date the step is 0, and the last record is used.
            const double step = model_.PointDate(n) - model_.PointDate(n - 1);
            return step > 0 ? n + (date - model_.PointDate(n)) / step : n;
        }
        // Finds the first record later than the date and goes half a slot in front of it, so a
        // date between records 7 and 8 gives 7.5.
        for (int i = 1; i < n; ++i)
            if (date < model_.PointDate(i + 1))
                return i + 0.5;
        return static_cast<double>(n);
    };
    // The closes of the first ".close" series on this panel, handed to ShapeOf for shapes that
    // depend on prices. The list stays empty on a panel without one.
    std::vector<double> closes;
    for (int i = 0; i < model_.SeriesCount(); ++i)
        if (const ChartSeries* sr = model_.Series(i); sr->panel == panel && sr->name.ends_with(".close")) {
            closes = sr->values;
            break;
        }
    for (const auto& o : model_.Objects()) {
        if (o.panel != panel)
            continue;
        // The selected object is known by its name and drawn with a pen twice as wide.
        const QPen pen(Qc(o.color), model_.selectedObject == o.name ? 2 : 1);
        if (o.kind == kHorizontalLine) {
            auto* line = new QCPItemStraightLine(plot_);
            line->point1->setAxes(x, y);
            line->point2->setAxes(x, y);
            line->point1->setCoords(0, o.value1);
            line->point2->setCoords(1, o.value1);
            line->setPen(pen);
            line->setClipAxisRect(rect);
            Tag(line, kDrawnObjectEvent, o.name);
            continue;
        }
        // Shared by freehand strokes and computed shapes. Every piece carries the object's name,
        // so a click on any of them finds the whole object.
        auto addLine = [&](double ax, double ay, double bx, double by, bool ray) {
            if (ray && bx != ax) {
                // A ray goes on to the panel's edge in the direction of its second point.
                const double edge = bx > ax ? records + model_.settings.rightMargin + 1.0 : 0.0;
                // t tells how many times the distance between the two points fits on the way to
                // the edge. With points (10, 5) and (20, 7) and the edge at 105, t is 9.5 and the
                // line ends at (105, 24). If t is 1 or less, the second point is already at or
                // past the edge and stays. A vertical ray has no edge to reach along x and is
                // drawn just between its points.
                const double t = (edge - ax) / (bx - ax);
                if (t > 1.0) {
                    bx = ax + (bx - ax) * t;
                    by = ay + (by - ay) * t;
                }
            }
            auto* l = new QCPItemLine(plot_);
            l->start->setAxes(x, y);
            l->end->setAxes(x, y);
            l->start->setCoords(ax, ay);
            l->end->setCoords(bx, by);
            l->setPen(pen);
            l->setClipAxisRect(rect);
            Tag(l, kDrawnObjectEvent, o.name);
        };
        if (o.kind == kFreehandTool) {
            // Joins each point with the one before it, so a stroke of a single point draws
            // nothing.
            for (std::size_t k = 1; k < o.points.size(); ++k)
                addLine(xOf(o.points[k - 1].first), o.points[k - 1].second, xOf(o.points[k].first), o.points[k].second, false);
            continue;
        }
        // The dates are turned into x positions first, so ShapeOf works purely in chart
        // coordinates and its lines and ellipses can be drawn as they come.
        const DrawingShape shape = ShapeOf(o, xOf(o.date1), xOf(o.date2), closes, records);
        for (const ShapeLine& l : shape.lines)
            addLine(l.x1, l.y1, l.x2, l.y2, l.ray && (l.x1 != l.x2 || l.y1 != l.y2));
        for (const ShapeEllipse& e : shape.ellipses) {
            auto* item = new QCPItemEllipse(plot_);
            item->setPen(pen);
            item->topLeft->setAxes(x, y);
            item->bottomRight->setAxes(x, y);
            // Values grow upward, so the upper corner is the centre plus the vertical radius: a
            // centre of 50 with a radius of 5 runs from 55 down to 45.
            item->topLeft->setCoords(e.cx - e.rx, e.cy + e.ry);
            item->bottomRight->setCoords(e.cx + e.rx, e.cy - e.ry);
            item->setClipAxisRect(rect);
            Tag(item, kDrawnObjectEvent, o.name);
        }
    }

    // The panel's heading: title, values of the record under the cursor, series names.
    QStringList heading;
    if (!info->title.empty())
        heading << QString::fromStdString(info->title + (info->subtitle.empty() ? "" : " " + info->subtitle));
    if (s.infoPanel && !groups.empty() && records > 0) {
        // The newest visible record is read out unless the cursor points at another one. Only the
        // cursor's x counts, so every panel with prices shows the same record, whichever panel the
        // cursor is over.
        int r = last;
        // An x of -1 means that the cursor has left the plot.
        if (cursor_.x() >= 0 && !panelTimeless) {
            const int at = static_cast<int>(std::lround(x->pixelToCoord(cursor_.x())));
            // Left of record 1 or in the right margin there is no record, and the newest visible
            // one stays chosen.
            if (at >= 1 && at <= records)
                r = at;
        }
        const PriceGroup& g = groups.front();
        const std::size_t k = static_cast<std::size_t>(r - 1);
        QString line = FormatDate(model_.PointDate(r));
        if (g.open)
            line += "  O " + FormatPrice(g.open->values[k]);
        if (g.high)
            line += "  H " + FormatPrice(g.high->values[k]);
        if (g.low)
            line += "  L " + FormatPrice(g.low->values[k]);
        line += "  C " + FormatPrice(g.close->values[k]);
        if (const ChartSeries* v = model_.FindSeries(g.prefix + ".volume"); v && Finite(v->values[k]))
            line += QString("  V %1").arg(static_cast<qint64>(v->values[k]));
        heading << line;
    }
    if (s.seriesTitles) {
        QStringList names;
        for (int i = 0; i < model_.SeriesCount(); ++i)
            if (model_.Series(i)->panel == panel && model_.Series(i)->visible)
                names << QString::fromStdString(model_.Series(i)->name);
        if (!names.isEmpty())
            heading << names.join("  ");
    }
    if (!heading.isEmpty()) {
        // The heading gets no tag, so a click on it goes through to what lies beneath.
        auto* t = new QCPItemText(plot_);
        t->setClipAxisRect(rect);
        t->position->setType(QCPItemPosition::ptAxisRectRatio);
        t->position->setAxisRect(rect);
        t->position->setCoords(0.005, 0.01);
        t->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        t->setTextAlignment(Qt::AlignLeft);
        t->setText(heading.join('\n'));
        t->setColor(Qc(s.foreColor));
        t->setFont(font);
        t->setBrush(QBrush(Qc(s.infoPanelColor, 200)));
        t->setPadding(QMargins(4, 2, 4, 2));
        t->setSelectable(false);
    }

    // The last-value box against the price axis, inside the panel: over the axis it hid the label it
    // fell on.
    const LastValueBox& box = model_.lastValue;
    if (box.shown && model_.SeriesPanel(box.series) == panel && Finite(box.value)) {
        auto* t = new QCPItemText(plot_);
        t->setClipAxisRect(rect);
        // The position mixes two systems: x is a share of the panel's width, so the box stays at
        // the edge while the chart scrolls, and y is a price, so it moves with the value.
        t->position->setTypeX(QCPItemPosition::ptAxisRectRatio);
        t->position->setAxisRect(rect);
        t->position->setTypeY(QCPItemPosition::ptPlotCoords);
        t->position->setAxes(x, y);
        t->position->setCoords(left ? 0.0 : 1.0, box.value);
        t->setPositionAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        t->setText(FormatPrice(box.value));
        // Only the sign of direction counts; zero, for no change, takes the foreground colour.
        const Colour bg = box.direction > 0 ? s.upColor : (box.direction < 0 ? s.downColor : s.foreColor);
        t->setBrush(QBrush(Qc(bg)));
        t->setColor(Qt::black);
        t->setFont(font);
        t->setPadding(QMargins(3, 1, 3, 1));
        t->setSelectable(false);
    }

    // Cross hairs on the panel under the cursor.
    if (s.crossHairs && cursor_.x() >= 0 && rect->rect().contains(cursor_)) {
        // Both lines are set in pixels, with the two points one pixel apart to give the direction.
        // The cursor position can be used as it is, and the lines do not depend on the axis
        // ranges. Being untagged, they do not catch the click right under the cursor.
        auto* v = new QCPItemStraightLine(plot_);
        v->point1->setType(QCPItemPosition::ptAbsolute);
        v->point2->setType(QCPItemPosition::ptAbsolute);
        v->point1->setCoords(cursor_.x(), 0);
        v->point2->setCoords(cursor_.x(), 1);
        auto* h = new QCPItemStraightLine(plot_);
        h->point1->setType(QCPItemPosition::ptAbsolute);
        h->point2->setType(QCPItemPosition::ptAbsolute);
        h->point1->setCoords(0, cursor_.y());
        h->point2->setCoords(1, cursor_.y());
        for (auto* l : {v, h}) {
            l->setClipAxisRect(rect);
            l->setPen(QPen(Qc(s.foreColor, 120), 1, Qt::DotLine));
            l->setSelectable(false);
        }
    }

    // The close box of every panel but the first.
    if (panel > 0) {
        // The tag has an empty name because the panel to close is not stored with the sign: the
        // click handler takes it from the panel under the cursor.
        auto* t = new QCPItemText(plot_);
        t->setClipAxisRect(rect);
        t->position->setType(QCPItemPosition::ptAxisRectRatio);
        t->position->setAxisRect(rect);
        t->position->setCoords(0.995, 0.02);
        t->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
        t->setText(QStringLiteral("\u00D7"));
        t->setColor(Qc(s.foreColor));
        t->setFont(font);
        Tag(t, kPanelClosedEvent, "");
    }
}

// ---- mouse

int CChartControl::PanelAt(const QPoint& pos) const {
    for (std::size_t p = 0; p < rects_.size(); ++p) {
        const QRect r = rects_[p]->outerRect();
        if (r.contains(pos))
            return static_cast<int>(p);
    }
    return -1;
}

// Finds the nearest tagged thing within 6 pixels. Items such as objects, texts, marks and the
// close sign are tried first, and a series is looked for only when none of them was hit, so a line
// drawn across the prices can still be picked. The panel is filled in even if nothing was hit, and
// kind then stays 0.
CChartControl::Hit CChartControl::HitAt(const QPoint& pos) const {
    Hit hit;
    hit.panel = PanelAt(pos);
    constexpr double kReach = 6.0;
    double best = kReach;
    for (int i = 0; i < plot_->itemCount(); ++i) {
        QCPAbstractItem* item = plot_->item(i);
        if (!item->property(kKindProp).isValid())
            continue;
        const double d = item->selectTest(pos, false);
        // selectTest gives a negative number for no hit. With <= the later of two equally near
        // items wins, so overlapping objects give the one created last.
        if (d >= 0 && d <= best) {
            best = d;
            hit.kind = item->property(kKindProp).toInt();
            hit.name = item->property(kNameProp).toString().toStdString();
        }
    }
    if (hit.kind != 0)
        return hit;
    best = kReach;
    for (int i = 0; i < plot_->plottableCount(); ++i) {
        QCPAbstractPlottable* p = plot_->plottable(i);
        if (!p->property(kKindProp).isValid())
            continue;
        const double d = p->selectTest(pos, false);
        if (d >= 0 && d <= best) {
            best = d;
            hit.kind = kSeriesEvent;
            hit.name = p->property(kNameProp).toString().toStdString();
        }
    }
    return hit;
}

// The result is a fraction and is not limited to the records: it may lie before record 1 or in the
// right margin. An unknown panel gives 0.
double CChartControl::RecordAt(int panel, const QPoint& pos) const {
    QCPAxisRect* r = PanelRect(panel);
    return r ? r->axis(QCPAxis::atBottom)->pixelToCoord(pos.x()) : 0.0;
}

// Snaps to a record: 12.4 gives the date of record 12, and with 100 records 140 gives that of
// record 100. The inner max keeps the upper limit from falling below the lower one when there are
// no records, which std::clamp does not allow.
double CChartControl::DateAt(double record) const {
    const int r = std::clamp(static_cast<int>(std::lround(record)), 1, std::max(1, model_.RecordCount()));
    return model_.PointDate(r);
}

double CChartControl::ValueAt(int panel, const QPoint& pos) const {
    QCPAxisRect* r = PanelRect(panel);
    if (r == nullptr)
        return 0.0;
    QCPAxis* y = r->axis(model_.settings.axisSide == 1 ? QCPAxis::atLeft : QCPAxis::atRight);
    return y->pixelToCoord(pos.y());
}

// Returning true keeps the event from the plot; events that leave the switch by break go on to it.
// Drawing and range picking run through three steps here: a call such as DrawObject or PickRange
// sets gesture_, a left press fixes the starting point and gesturePanel_, and the release
// completes the work. A gesturePanel_ of -1 means that the press has not come yet.
bool CChartControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != plot_)
        return IChartControl::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        emit MouseEntered();
        break;
    case QEvent::Leave:
        cursor_ = QPoint(-1, -1);
        emit MouseLeft();
        if (model_.settings.crossHairs || model_.settings.infoPanel)
            Schedule();
        break;
    case QEvent::MouseMove: {
        cursor_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Points are gathered only between press and release. They are measured on the panel where
        // the stroke began, even if the cursor strays over another one.
        if (gesture_ == Gesture::DrawObject && drawKind_ == kFreehandTool && gesturePanel_ >= 0)
            freehand_.emplace_back(DateAt(RecordAt(gesturePanel_, cursor_)), ValueAt(gesturePanel_, cursor_));
        if (model_.settings.crossHairs || model_.settings.infoPanel)
            Schedule();
        break;
    }
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint pos = me->position().toPoint();
        const int panel = PanelAt(pos);
        // A press with any button makes the panel the current one, before it is known what was
        // hit.
        if (panel >= 0)
            model_.currentPanel = static_cast<short>(panel);
        if (me->button() == Qt::LeftButton && gesture_ != Gesture::None) {
            // A press outside the panels is swallowed, and the gesture goes on waiting for one
            // inside.
            if (panel < 0)
                return true;
            gesturePanel_ = panel;
            gestureRecord_ = RecordAt(panel, pos);
            gestureValue_ = ValueAt(panel, pos);
            // Starts a new stroke with the pressed point and drops what an earlier one may have
            // left. It is done for every gesture, but only the freehand tool uses the list.
            freehand_.assign(1, {DateAt(gestureRecord_), gestureValue_});
            // A horizontal line needs just a value, so it is finished with the press. The release
            // that follows finds gesture_ at None and does nothing.
            if (gesture_ == Gesture::DrawObject && drawKind_ == kHorizontalLine) {
                ChartObject o;
                o.kind = kHorizontalLine;
                o.name = drawName_;
                o.panel = panel;
                o.value1 = o.value2 = gestureValue_;
                model_.PutObject(o);
                gesture_ = Gesture::None;
                Schedule();
            }
            return true;
        }
        const Hit hit = HitAt(pos);
        if (me->button() == Qt::LeftButton && hit.kind == kPanelClosedEvent && hit.panel > 0) {
            // The holder is told first, while the number still names the panel that is about to
            // go; after ClosePanel it may stand for another one.
            emit ObjectClosed(kPanelClosedEvent, QString(), hit.panel, 0);
            model_.ClosePanel(hit.panel);
            Schedule();
            return true;
        }
        // Any press that gets here sets the selection, and one on empty ground clears it. This
        // happens before the right-click signals, so a handler already finds the clicked object
        // selected.
        if (hit.kind == kSeriesEvent) {
            model_.selectedObject = hit.name;
            model_.selectedKind = kSeriesEvent;
        } else if (hit.kind == kTextObject || hit.kind == kMarkObject || hit.kind == kDrawnObjectEvent) {
            model_.selectedObject = hit.name;
            model_.selectedKind = model_.ObjectKind(hit.name);
        } else {
            model_.selectedObject.clear();
            model_.selectedKind = 0;
        }
        if (me->button() == Qt::RightButton) {
            if (hit.kind == kSeriesEvent)
                emit ObjectRightClick(kSeriesEvent, QString::fromStdString(hit.name), pos.x(), pos.y());
            else if (hit.kind == kDrawnObjectEvent)
                emit ObjectRightClick(kDrawnObjectEvent, QString::fromStdString(hit.name), pos.x(), pos.y());
            else if (hit.kind == kTextObject || hit.kind == kMarkObject)
                emit ObjectRightClick(kTextOrMarkEvent, QString::fromStdString(hit.name), pos.x(), pos.y());
            else
                emit ChartRightClick();
        }
        // The selection shows in the pen width, so a press needs a new drawing even if nothing
        // else changed.
        Schedule();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // A release without a press of its own, such as the end of the click that started the tool
        // from a button elsewhere, must not complete the gesture.
        if (me->button() != Qt::LeftButton || gesture_ == Gesture::None || gesturePanel_ < 0)
            break;
        const QPoint pos = me->position().toPoint();
        const double record = RecordAt(gesturePanel_, pos);
        if (gesture_ == Gesture::PickRange) {
            // Min and max allow the drag to go either way: from 80.3 back to 40.6 gives records 41
            // to 80.
            const int a = static_cast<int>(std::lround(std::min(gestureRecord_, record)));
            const int b = static_cast<int>(std::lround(std::max(gestureRecord_, record)));
            gesture_ = Gesture::None;
            gesturePanel_ = -1;
            // The two ends are set one after the other, so the range is held around both calls.
            // RangePicked goes out last, when the gesture is already over, so a handler may start
            // a new one without having it undone here.
            model_.HoldRange(true);
            model_.SetFirstVisible(a);
            model_.SetLastVisible(b);
            model_.HoldRange(false);
            Schedule();
            emit RangePicked();
            return true;
        }
        auto dateOf = [this](double rec) { return DateAt(rec); };
        ChartObject o;
        o.kind = drawKind_;
        o.name = drawName_;
        o.panel = gesturePanel_;
        // Both ends are stored as dates and not as record numbers, so the object keeps its place
        // in time when records are added in front. BuildPanel turns them back with xOf.
        o.date1 = dateOf(gestureRecord_);
        o.value1 = gestureValue_;
        o.date2 = dateOf(record);
        o.value2 = ValueAt(gesturePanel_, pos);
        if (drawKind_ == kFreehandTool) {
            // The release point closes the stroke, so even a press and release without a move
            // gives two points.
            freehand_.emplace_back(o.date2, o.value2);
            o.points = std::move(freehand_);
        }
        // After the move the vector's content is unspecified, and clear gives it a definite empty
        // state again.
        freehand_.clear();
        model_.PutObject(o);
        gesture_ = Gesture::None;
        gesturePanel_ = -1;
        Schedule();
        return true;
    }
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint pos = me->position().toPoint();
        const Hit hit = HitAt(pos);
        // Only a series is named; a double click on any other thing or on empty ground is reported
        // with an empty name.
        emit ChartDoubleClick(hit.kind == kSeriesEvent ? QString::fromStdString(hit.name) : QString(), pos.x(), pos.y());
        return true;
    }
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(event);
        // Only the direction of the wheel counts, not how far it turned: each event zooms by 5.
        if (we->angleDelta().y() > 0)
            model_.ZoomIn(5);
        else if (we->angleDelta().y() < 0)
            model_.ZoomOut(5);
        Schedule();
        return true;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && gesture_ != Gesture::None) {
            CancelDrawing();
            return true;
        }
        break;
    default:
        break;
    }
    return IChartControl::eventFilter(watched, event);
}

// ---- calls

void CChartControl::UpdateLastPoint(const std::string& series, double date, double value) {
    const int r = model_.RecordOfDate(date);
    const double previous = r > 0 ? model_.PointValue(series, r) : model_.PointValue(series, model_.RecordCount());
    const std::vector<double> studiesBefore = LastStudyValues();
    if (model_.UpdateLastPoint(series, date, value)) {
        WatchAlerts(series, previous, value);
        WatchStudyAlerts(studiesBefore);
    }
}

// Gives the newest value of every study output, ordered by study and then by output. An empty
// result tells WatchStudyAlerts that there is nothing to compare. The search before the refresh
// saves computing the studies on every price update when no horizontal line has one as its alert
// source.
std::vector<double> CChartControl::LastStudyValues() {
    std::vector<double> values;
    bool any = false;
    for (const auto& o : model_.Objects())
        if (o.kind == kHorizontalLine && !o.alertSource.empty())
            for (const auto& study : model_.Studies())
                for (const auto& output : study.outputs)
                    any = any || SameSeriesName(output, o.alertSource);
    if (!any)
        return values;  // no alert watches a study: leave the computing to the next drawing
    model_.RefreshStudies();
    for (const auto& study : model_.Studies())
        for (const auto& output : study.outputs)
            values.push_back(model_.PointValue(output, model_.RecordCount()));
    return values;
}

// Walks the studies and outputs in the same order as LastStudyValues and matches the two by
// position alone. The list of studies must therefore not change between the two calls.
void CChartControl::WatchStudyAlerts(const std::vector<double>& before) {
    if (before.empty())
        return;
    model_.RefreshStudies();
    std::size_t k = 0;
    for (const auto& study : model_.Studies())
        for (const auto& output : study.outputs) {
            if (k < before.size())
                WatchAlerts(output, before[k], model_.PointValue(output, model_.RecordCount()));
            ++k;
        }
}

// The model decides which lines were crossed between the two values. This method adds the line's
// level and sends one signal for each crossing.
void CChartControl::WatchAlerts(const std::string& series, double previous, double value) {
    for (const auto& [line, direction] : model_.CrossedAlerts(series, previous, value)) {
        // The source as the alert keeps it: the window shows it and removes the alert by it.
        double level = 0.0;
        std::string source = series;
        for (const auto& o : model_.Objects())
            if (o.name == line) {
                level = o.value1;
                source = o.alertSource;
            }
        emit LineAlertTriggered(QString::fromStdString(line), QString::fromStdString(source),
                                static_cast<short>(direction), level, value);
    }
}

double CChartControl::PointValue(const std::string& series, int record) const {
    // A study's values are computed when first read after its inputs changed.
    const_cast<ChartModel&>(model_).RefreshStudies();
    return model_.PointValue(series, record);
}

double CChartControl::MakeDate(int year, int month, int day, int hour, int minute, int second) const {
    return MakeChartDate(year, month, day, hour, minute, second);
}

// Dates belong to the records that all series share, so the series name only decides whether there
// is an answer: an unknown one gives 0.
double CChartControl::PointDate(const std::string& series, int record) const {
    if (model_.FindSeries(series) == nullptr)
        return 0.0;
    return model_.PointDate(record);
}

// Alerts are watched only for a point at the newest end; filling in history at the front or in the
// middle must not set them off. The old values are taken before the model changes. This method
// does not schedule a drawing, so a long run of points can be loaded and then shown with one
// Refresh.
void CChartControl::AddPoint(const std::string& series, double date, double value, bool toFront, bool lookUp) {
    (void)lookUp;
    const double previous = model_.PointValue(series, model_.RecordCount());
    const int before = model_.RecordCount();
    const bool newest = !toFront && (before == 0 || date >= model_.PointDate(before));
    const std::vector<double> studiesBefore = newest ? LastStudyValues() : std::vector<double>();
    // After the insertion the point has to sit at the former last record or behind it. With 100
    // records before, the same date as the last gives 100 and a later one 101, and both pass.
    if (model_.AddPoint(series, date, value, toFront) && newest && model_.RecordOfDate(date) >= before) {
        WatchAlerts(series, previous, value);
        WatchStudyAlerts(studiesBefore);
    }
}

int CChartControl::RecordOfDate(double date) const { return model_.RecordOfDate(date); }

void CChartControl::SetPointValue(const std::string& series, int record, double value) {
    model_.SetPointValue(series, record, value);
}

void CChartControl::ClearData() {
    model_.ClearData();
    Schedule();
}

// Any gesture in progress ends first, as it holds a panel number and a starting point that belong
// to the old chart.
void CChartControl::ResetChart() {
    CancelDrawing();
    model_.ResetChart();
    Schedule();
}

int CChartControl::AddPanel() {
    const int p = model_.AddPanel();
    Schedule();
    return p;
}

int CChartControl::SeriesPanel(const std::string& series) const { return model_.SeriesPanel(series); }

int CChartControl::AddSeries(const std::string& series, int type, int panel) {
    const int i = model_.AddSeries(series, type, panel);
    Schedule();
    return i;
}

void CChartControl::DeleteSeries(const std::string& series) {
    model_.DeleteSeries(series);
    Schedule();
}

void CChartControl::AddLevelLine(int panel, double value) {
    model_.AddLevelLine(panel, value);
    Schedule();
}

void CChartControl::RemoveLevelLine(int panel, double value) {
    model_.RemoveLevelLine(panel, value);
    Schedule();
}

// Every panel scales to its shown values at each drawing, so a rescale is a redraw.
void CChartControl::RescalePanel(int panel) { Schedule(); }
void CChartControl::ResetScale() { Schedule(); }

int CChartControl::SetTitle(int panel, const std::string& title, const std::string& subtitle) {
    const int r = model_.SetTitle(panel, title, subtitle);
    Schedule();
    return r;
}

void CChartControl::Refresh() { Schedule(); }
void CChartControl::Repaint() { Schedule(); }

void CChartControl::ScrollBack(int n) {
    model_.ScrollBack(n);
    Schedule();
}

void CChartControl::ScrollForward(int n) {
    model_.ScrollForward(n);
    Schedule();
}

void CChartControl::ZoomIn(int n) {
    model_.ZoomIn(n);
    Schedule();
}

void CChartControl::ZoomOut(int n) {
    model_.ZoomOut(n);
    Schedule();
}

void CChartControl::HoldRange(bool hold) { model_.HoldRange(hold); }

// Only arms the gesture: eventFilter takes the range from the next left press and release, and
// RangePicked reports the end.
void CChartControl::PickRange() {
    gesture_ = Gesture::PickRange;
    gesturePanel_ = -1;
    plot_->setCursor(Qt::SizeHorCursor);
}

// Ends a range pick as well as a drawing. Points gathered so far need no clearing, as the next
// press starts the list anew.
void CChartControl::CancelDrawing() {
    gesture_ = Gesture::None;
    gesturePanel_ = -1;
    plot_->unsetCursor();
}

// A second call replaces the first, as there is one box for the whole chart. An empty name or a
// value that is not finite turns the box off. Scheduling here would make each drawing ask for the
// next one without end.
void CChartControl::ShowLastValue(const std::string& series, double value, int direction) {
    // Called while the chart draws (PaintLastValue): kept for this drawing, no new one asked for.
    model_.lastValue = LastValueBox{series, value, direction, !series.empty() && Finite(value)};
}

void CChartControl::AddMark(int panel, double value, int record, int kind, const std::string& name, const std::string& text) {
    model_.AddMark(panel, value, record, kind, name, text);
    Schedule();
}

void CChartControl::ClearMarks() {
    model_.ClearMarks();
    Schedule();
}

void CChartControl::AddText(int panel, const std::string& text, const std::string& name, Colour colour, bool placed, int x, int y) {
    model_.AddText(panel, text, name, colour, placed, x, y);
    Schedule();
}

void CChartControl::DeleteObject(int kind, const std::string& name) {
    model_.DeleteObject(kind, name);
    Schedule();
}

void CChartControl::DrawTrendLine(const std::string& name) { DrawObject(kTrendLine, name); }

// Arms the drawing tool; the object enters the model only when the mouse work is done. An empty
// name is refused, since objects are found by name, and so is a chart without records, where
// DateAt would have no record to take a date from. A gesture already under way is replaced.
void CChartControl::DrawObject(int type, const std::string& name) {
    if (name.empty() || model_.RecordCount() == 0)
        return;
    gesture_ = Gesture::DrawObject;
    drawKind_ = type;
    drawName_ = name;
    gesturePanel_ = -1;
    plot_->setCursor(Qt::CrossCursor);
}

void CChartControl::DrawHorizontalLine(const std::string& name) { DrawObject(kHorizontalLine, name); }

int CChartControl::ObjectKind(const std::string& name) const { return model_.ObjectKind(name); }

void CChartControl::SetLineAlert(const std::string& line, const std::string& source, bool onRise, bool onFall, bool repeat) {
    model_.SetLineAlert(line, source, onRise, onFall, repeat);
}

void CChartControl::RemoveLineAlert(const std::string& line, const std::string& source) {
    model_.RemoveLineAlert(line, source);
}

std::string CChartControl::LineAlertSource(const std::string& line) const { return model_.LineAlertSource(line); }
int CChartControl::LineAlertFlags(const std::string& line) const { return model_.LineAlertFlags(line); }

// Gives false for an unknown type or when the model does not take the study. True means that the
// study exists with its default settings, not that the dialog has been answered: that comes later
// through the signals.
bool CChartControl::CreateStudy(int type, const std::string& name, int panel, bool showDialog) {
    const StudyInfo* info = FindStudyInfo(type);
    if (info == nullptr || !model_.AddStudy(type, name, panel, info->defaults))
        return false;
    Schedule();
    if (!showDialog)
        return true;
    // The settings are asked for without stopping the program; the study shows its defaults
    // meanwhile. Cancel is reported before the close so the holder can take the study away.
    auto* dialog = new CStudyParamsDlg(this, name, info->defaults, text_);
    // The dialog deletes itself after closing. This is deferred to the event loop, so its Params
    // can still be read in the handler for finished.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    // Passing this as the context breaks the connection if the control goes away first, so the
    // handler cannot run on a dead control.
    connect(dialog, &QDialog::finished, this, [this, dialog, name](int result) {
        if (result == QDialog::Accepted) {
            model_.SetStudyParams(name, dialog->Params());
            Schedule();
        } else {
            emit StudyDialogCancelled();
        }
        emit StudyDialogClosed();
    });
    emit StudyDialogOpened();
    dialog->open();
    return true;
}

int CChartControl::StudyCount(int type) const { return model_.StudyCount(type); }

int CChartControl::SaveFile(const std::string& path) {
    return SaveChartFile(QString::fromStdString(path), model_) ? 1 : 0;
}

// Gives the loader's result code, where kChartLoaded means success. A failure sends its text
// through MessageText and schedules no drawing. The error text is stored in both cases, so it
// always belongs to the latest load.
int CChartControl::LoadFile(const std::string& path) {
    // A half-finished drawing must not put its object into the chart that is about to be loaded.
    CancelDrawing();
    const int result = LoadChartFile(QString::fromStdString(path), model_);
    lastFileError_ = ChartFileErrorText(result);
    if (result == kChartLoaded)
        Schedule();
    else
        emit MessageText(lastFileError_);
    return result;
}

bool CChartControl::SaveImage(const std::string& path) {
    if (path.empty())
        return false;
    // Draws at once, so the picture also holds changes that were still waiting for the event loop.
    // The format is BMP whatever ending the path has.
    Flush();
    return grab().toImage().save(QString::fromStdString(path), "BMP");
}

// ---- indexed properties

int CChartControl::SeriesWeight(const std::string& series) const {
    const ChartSeries* s = model_.FindSeries(series);
    return s ? s->weight : 0;
}
void CChartControl::SetSeriesWeight(const std::string& series, int weight) {
    if (ChartSeries* s = model_.FindSeries(series))
        s->weight = std::clamp(weight, 1, 10);
    Schedule();
}
Colour CChartControl::ObjectColor(int kind, const std::string& name) const { return model_.ObjectColor(kind, name); }
void CChartControl::SetObjectColor(int kind, const std::string& name, Colour colour) {
    model_.SetObjectColor(kind, name, colour);
    Schedule();
}
int CChartControl::SeriesType(const std::string& series) const {
    const ChartSeries* s = model_.FindSeries(series);
    return s ? s->type : 0;
}
// The type of a ".close" series decides how its whole price group is drawn. Given a type outside
// kCandles to kLine it no longer forms a group, and its open, high, low and close are then drawn
// as series of their own.
void CChartControl::SetSeriesType(const std::string& series, int type) {
    if (ChartSeries* s = model_.FindSeries(series))
        s->type = type;
    Schedule();
}
Colour CChartControl::SeriesColor(const std::string& series) const {
    const ChartSeries* s = model_.FindSeries(series);
    return s ? s->color : 0;
}
void CChartControl::SetSeriesColor(const std::string& series, Colour colour) {
    if (ChartSeries* s = model_.FindSeries(series))
        s->color = colour & 0xFFFFFF;
    Schedule();
}
double CChartControl::PriceStyleParam(int index) const {
    return index >= 0 && index < 4 ? model_.settings.priceStyleParam[index] : 0.0;
}
// There are four parameters, 0 to 3; another index or a value that is not finite leaves them as
// they are.
void CChartControl::SetPriceStyleParam(int index, double value) {
    if (index >= 0 && index < 4 && Finite(value))
        model_.settings.priceStyleParam[index] = value;
    Schedule();
}
bool CChartControl::SeriesVisible(const std::string& series) const {
    const ChartSeries* s = model_.FindSeries(series);
    return s && s->visible;
}
void CChartControl::SetSeriesVisible(const std::string& series, bool visible) {
    if (ChartSeries* s = model_.FindSeries(series))
        s->visible = visible;
    Schedule();
}
std::string CChartControl::SeriesName(int index) const { return model_.SeriesName(index); }

// ---- properties

int CChartControl::FirstVisible() const { return model_.FirstVisible(); }
void CChartControl::SetFirstVisible(int value) {
    model_.SetFirstVisible(value);
    Schedule();
}
int CChartControl::LastVisible() const { return model_.LastVisible(); }
void CChartControl::SetLastVisible(int value) {
    model_.SetLastVisible(value);
    Schedule();
}

// Makes a getter and a setter for one field of the settings: ChartSymbol with symbol gives
// ChartSymbol() and SetChartSymbol(). The setter stores the value unchecked, so limits have to be
// applied where a setting is used, as BuildPanel does for the font size and the right margin.
// Setting the same value again still schedules a drawing.
#define TVL_CHART_SETTING(Type, Name, field)                                    \
    Type CChartControl::Name() const { return model_.settings.field; }          \
    void CChartControl::Set##Name(Type value) {                                 \
        model_.settings.field = value;                                          \
        Schedule();                                                             \
    }

// The macro expands to complete function bodies, so these lines take no semicolon. The names must
// match the declarations of the class, while the last argument is the field's name in the model's
// settings.
TVL_CHART_SETTING(std::string, ChartSymbol, symbol)
TVL_CHART_SETTING(int, IntervalIndex, intervalIndex)
TVL_CHART_SETTING(bool, DarvasBox, darvasBox)
TVL_CHART_SETTING(double, DarvasPercent, darvasPercent)
TVL_CHART_SETTING(int, FontSize, fontSize)
TVL_CHART_SETTING(Colour, BorderColor, borderColor)
TVL_CHART_SETTING(Colour, BackGradientTop, backGradientTop)
TVL_CHART_SETTING(Colour, BackGradientBottom, backGradientBottom)
TVL_CHART_SETTING(Colour, InfoPanelColor, infoPanelColor)
TVL_CHART_SETTING(Colour, ChartBackColor, chartBackColor)
TVL_CHART_SETTING(Colour, ForeColor, foreColor)
TVL_CHART_SETTING(Colour, GridColor, gridColor)
TVL_CHART_SETTING(Colour, UpColor, upColor)
TVL_CHART_SETTING(Colour, DownColor, downColor)
TVL_CHART_SETTING(bool, ShowTime, showTime)
TVL_CHART_SETTING(bool, LineUpDown, lineUpDown)
TVL_CHART_SETTING(bool, PanelSeparators, panelSeparators)
TVL_CHART_SETTING(bool, AutoScale, autoScale)
TVL_CHART_SETTING(bool, FilledBoxes, filledBoxes)
TVL_CHART_SETTING(bool, HorzGrid, horzGrid)
TVL_CHART_SETTING(bool, VertGrid, vertGrid)
TVL_CHART_SETTING(bool, InfoPanel, infoPanel)
TVL_CHART_SETTING(bool, YAxisLabels, yAxisLabels)
TVL_CHART_SETTING(bool, CrossHairs, crossHairs)
TVL_CHART_SETTING(bool, XAxisLabels, xAxisLabels)
TVL_CHART_SETTING(bool, SeriesTitles, seriesTitles)
TVL_CHART_SETTING(int, PriceFormat, priceFormat)
TVL_CHART_SETTING(int, PriceStyle, priceStyle)
TVL_CHART_SETTING(int, AxisSide, axisSide)
TVL_CHART_SETTING(int, RightMargin, rightMargin)
