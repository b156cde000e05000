// The drawing tools' geometry: speed lines and fans from the first anchor, Fibonacci arcs around
// the second, levels between the two prices, Fibonacci time zones and regression channels.
#include "FrontEnd/Zari/chart/control/DrawingShapes.h"

#include <algorithm>
#include <cmath>

namespace tvl::chart {

namespace {

// The least-squares line of the closes from record a to b, and the largest and the standard
// deviation of the closes from it.
struct Regression {
    bool ok = false;
    double slope = 0, intercept = 0, maxDev = 0, stdDev = 0;
    double At(double x) const { return intercept + slope * x; }
};

Regression Fit(const std::vector<double>& closes, int a, int b) {
    Regression r;
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (int x = a; x <= b; ++x) {
        if (x < 1 || x > static_cast<int>(closes.size()) || !std::isfinite(closes[static_cast<std::size_t>(x - 1)]))
            continue;
        const double y = closes[static_cast<std::size_t>(x - 1)];
        sx += x, sy += y, sxx += double(x) * x, sxy += x * y;
        ++n;
    }
    if (n < 2)
        return r;
    const double d = n * sxx - sx * sx;
    r.slope = d == 0 ? 0 : (n * sxy - sx * sy) / d;
    r.intercept = (sy - r.slope * sx) / n;
    double sq = 0;
    for (int x = a; x <= b; ++x) {
        if (x < 1 || x > static_cast<int>(closes.size()) || !std::isfinite(closes[static_cast<std::size_t>(x - 1)]))
            continue;
        const double dev = closes[static_cast<std::size_t>(x - 1)] - r.At(x);
        r.maxDev = std::max(r.maxDev, std::fabs(dev));
        sq += dev * dev;
    }
    r.stdDev = std::sqrt(sq / n);
    r.ok = true;
    return r;
}

}  // namespace

DrawingShape ShapeOf(const ChartObject& o, double x1, double x2, const std::vector<double>& closes, int lastRecord) {
    DrawingShape s;
    const double y1 = o.value1, y2 = o.value2;
    const double dx = x2 - x1, dy = y2 - y1;
    const double left = std::min(x1, x2), right = std::max(x1, x2);
    const double top = std::max(y1, y2), bottom = std::min(y1, y2);
    auto level = [&](double y) { s.lines.push_back({left, y, right, y, false}); };
    switch (o.kind) {
    case kEllipseTool:
        s.ellipses.push_back({(x1 + x2) / 2, (y1 + y2) / 2, std::fabs(dx) / 2, std::fabs(dy) / 2});
        break;
    case kRectangleTool:
        s.lines = {{left, top, right, top}, {right, top, right, bottom}, {right, bottom, left, bottom}, {left, bottom, left, top}};
        break;
    case kSpeedLinesTool:
        for (double f : {1.0, 2.0 / 3.0, 1.0 / 3.0})
            s.lines.push_back({x1, y1, x2, y1 + dy * f, true});
        break;
    case kGannFanTool:
        for (double f : {4.0, 3.0, 2.0, 1.0, 0.5, 1.0 / 3.0, 0.25})
            s.lines.push_back({x1, y1, x2, y1 + dy * f, true});
        break;
    case kFibArcsTool:
        s.lines.push_back({x1, y1, x2, y2});
        for (double f : {0.382, 0.5, 0.618})
            s.ellipses.push_back({x2, y2, std::fabs(dx) * f, std::fabs(dy) * f});
        break;
    case kFibFanTool:
        s.lines.push_back({x1, y1, x2, y2});
        for (double f : {0.382, 0.5, 0.618})
            s.lines.push_back({x1, y1, x2, y2 - dy * f, true});
        break;
    case kFibRetracementTool:
        for (double f : {0.0, 0.236, 0.382, 0.5, 0.618, 1.0})
            level(y2 + (y1 - y2) * f);
        break;
    case kTimeZonesTool: {
        // Vertical lines at the Fibonacci numbers of the anchors' distance after the first anchor.
        const double unit = std::max(1.0, std::fabs(dx));
        const double end = std::max<double>(lastRecord, right);
        long long a = 1, b = 2;
        s.lines.push_back({x1, top, x1, bottom});
        for (int i = 0; i < 64 && x1 + a * unit <= end; ++i) {
            s.lines.push_back({x1 + a * unit, top, x1 + a * unit, bottom});
            const long long next = a + b;
            a = b;
            b = next;
        }
        break;
    }
    case kTironeTool:
        // Top third, middle and bottom third of the range between the two prices.
        level(top - (top - bottom) / 3.0);
        level((top + bottom) / 2.0);
        level(bottom + (top - bottom) / 3.0);
        break;
    case kQuadrantTool:
        for (double f : {0.0, 0.25, 0.5, 0.75, 1.0})
            level(bottom + (top - bottom) * f);
        break;
    case kRaffRegressionTool:
    case kErrorChannelTool: {
        const Regression r = Fit(closes, static_cast<int>(std::lround(left)), static_cast<int>(std::lround(right)));
        if (!r.ok) {
            s.lines.push_back({x1, y1, x2, y2});
            break;
        }
        const double width = o.kind == kRaffRegressionTool ? r.maxDev : r.stdDev;
        for (double k : {0.0, 1.0, -1.0})
            s.lines.push_back({left, r.At(left) + k * width, right, r.At(right) + k * width});
        break;
    }
    case kFreehandTool:
        // The points' dates were turned into records by the caller through x1 and x2 only for the
        // first and last point; the caller draws the path itself.
        break;
    default:
        s.lines.push_back({x1, y1, x2, y2});
        break;
    }
    return s;
}

}  // namespace tvl::chart
