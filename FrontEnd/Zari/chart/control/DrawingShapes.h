// The lines each drawing tool makes of its two anchors (record x, price y), worked out without
// Qt so the control only has to draw them: fans, levels, zones, arcs and regression channels.
#pragma once

#include <vector>

#include "FrontEnd/Zari/chart/control/ChartModel.h"

namespace tvl::chart {

struct ShapeLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool ray = false;  // goes on past its second point to the panel's edge
};
struct ShapeEllipse {
    double cx = 0, cy = 0, rx = 0, ry = 0;
};
struct DrawingShape {
    std::vector<ShapeLine> lines;
    std::vector<ShapeEllipse> ellipses;
};

// The tools' kinds, as the chart's drawing commands pass them.
enum DrawingKind : int {
    kEllipseTool = 0, kRectangleTool = 1, kTrendTool = 2, kSpeedLinesTool = 3, kGannFanTool = 4,
    kFibArcsTool = 5, kFibFanTool = 6, kFibRetracementTool = 7, kTimeZonesTool = 8, kTironeTool = 9,
    kQuadrantTool = 10, kRaffRegressionTool = 11, kErrorChannelTool = 12, kFreehandTool = 13,
};

// `x1`..`x2` are the anchors' records; `closes` one per record (for the regression tools),
// `lastRecord` the newest record (time zones stop there). Freehand joins the object's points.
DrawingShape ShapeOf(const ChartObject& o, double x1, double x2, const std::vector<double>& closes, int lastRecord);

}  // namespace tvl::chart
