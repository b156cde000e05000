// Chart files (".scx"): the whole chart as versioned JSON, its format key and version first; a load
// fills a fresh model and hands it over only when every part of the file read.
#pragma once

#include <QByteArray>
#include <QString>

#include "FrontEnd/Zari/chart/control/ChartModel.h"

namespace tvl::chart {

inline constexpr const char* kChartFileFormat = "tvl-chart";
inline constexpr int kChartFileVersion = 1;
inline constexpr qint64 kMaxChartFileBytes = 64LL * 1024 * 1024;

// Results of a load: positive when the whole file loaded.
enum ChartFileResult : int {
    kChartLoaded = 1,
    kChartCannotOpen = -1,
    kChartDamaged = -2,
    kChartTooLarge = -3,
    kChartOtherFormat = -4,  // not one of ours, the earlier control's binary charts among them
    kChartNewerVersion = -5,
};

QByteArray ChartToJson(const ChartModel& model);
// Reads a file's bytes into `out` (untouched unless the result is kChartLoaded).
int ChartFromJson(const QByteArray& bytes, ChartModel& out);

// Written whole through a temporary file, so a failed save keeps the file that was there.
bool SaveChartFile(const QString& path, const ChartModel& model);
int LoadChartFile(const QString& path, ChartModel& out);

// One line for the trader on a failed load.
QString ChartFileErrorText(int result);

}  // namespace tvl::chart
