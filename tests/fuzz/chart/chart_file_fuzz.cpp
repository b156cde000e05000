// Fuzz target of the chart file reader: any bytes either load a chart that saves and loads again
// the same, or leave the chart it was given exactly as it was.
#include "FrontEnd/Zari/chart/control/ChartFile.h"

#include <cstddef>
#include <cstdint>

using namespace tvl::chart;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ChartModel model;
    model.AddPanel();
    model.AddSeries("KEEP.close", kLine, 0);
    model.settings.symbol = "KEEP";
    if (ChartFromJson(bytes, model) != kChartLoaded) {
        if (model.settings.symbol != "KEEP" || model.SeriesCount() != 1 || model.PanelCount() != 1)
            __builtin_trap();
        return 0;
    }
    ChartModel again;
    const QByteArray saved = ChartToJson(model);
    if (ChartFromJson(saved, again) != kChartLoaded || ChartToJson(again) != saved)
        __builtin_trap();
    return 0;
}
