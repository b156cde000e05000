// The chart's own indicators: the catalogue it offers (type, name, panel or overlay, defaults) and
// the formulas, computed over whole series of one value per record (NaN where a bar has none).
#pragma once

#include <string>
#include <vector>

namespace tvl::chart {

// The settings a study is computed with; each formula reads the ones it needs.
struct StudyParams {
    int period = 14;
    int period2 = 0;       // MACD slow, stochastic %D
    int period3 = 0;       // MACD signal
    double factor = 0.0;   // band deviations, envelope percent, parabolic step
    double factor2 = 0.0;  // parabolic maximum step
};

struct StudyInfo {
    int type = 0;
    const char* name = "";
    bool usesVolume = false;
    StudyParams defaults;
    // Suffixes of the outputs after the first, which carries the study's own name.
    std::vector<const char*> extraOutputs;
};

// Every study the chart offers, overlays first.
const std::vector<StudyInfo>& StudyCatalogue();
const StudyInfo* FindStudyInfo(int type);  // null for a type the chart does not know
// The periods the study settings dialog offers.
constexpr int kMinStudyPeriod = 1, kMaxStudyPeriod = 1000;
// Whether the study's periods are within those (or 0 where the study takes none) and its factors
// finite: what a chart file may hold.
bool StudyParamsInRange(int type, const StudyParams& params);
// The types drawn over the prices; any other type gets a panel of its own.
bool IsOverlayStudyType(int type);
// The series a study of `name` writes: the name itself and then the extra outputs.
std::vector<std::string> StudyOutputNames(int type, const std::string& name);

// The bars a study reads; dates are day numbers with the time of day as their fraction.
struct StudyInputs {
    const std::vector<double>* dates = nullptr;
    const std::vector<double>* open = nullptr;
    const std::vector<double>* high = nullptr;
    const std::vector<double>* low = nullptr;
    const std::vector<double>* close = nullptr;
    const std::vector<double>* volume = nullptr;  // null when the chart has none
};

// One vector per output, each as long as the dates; empty for an unknown type.
std::vector<std::vector<double>> ComputeStudy(int type, const StudyParams& params, const StudyInputs& in);

}  // namespace tvl::chart
