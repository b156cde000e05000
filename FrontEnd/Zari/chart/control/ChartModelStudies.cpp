// The chart model's studies: added as line series on a panel, found by their outputs, and
// computed again from the first price group only after its data changed.
#include "FrontEnd/Zari/chart/control/ChartModel.h"

#include <algorithm>
#include <cctype>

namespace tvl::chart {

namespace {

// Study lines take these colours in turn so that two studies on one panel can be told apart; none is
// the yellow of a drawn object, so a trend line never reads as a study.
constexpr Colour kStudyColours[] = {Rgb(0, 200, 255), Rgb(255, 96, 208), Rgb(160, 255, 96), Rgb(255, 140, 64),
                                    Rgb(176, 144, 255), Rgb(64, 224, 192)};

}  // namespace

bool SameSeriesName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

bool ChartModel::AddStudy(int type, const std::string& name, int panel, const StudyParams& params) {
    if (FindStudyInfo(type) == nullptr || name.empty() || panel < 0 || panel >= PanelCount())
        return false;
    const std::vector<std::string> outputs = StudyOutputNames(type, name);
    for (const auto& output : outputs)
        if (FindSeries(output) != nullptr)
            return false;
    std::size_t colour = studies_.size();
    for (const auto& output : outputs) {
        AddSeries(output, kLine, panel);
        FindSeries(output)->color = kStudyColours[colour++ % std::size(kStudyColours)];
    }
    studies_.push_back(ChartStudy{type, name, params, outputs});
    studiesDirty_ = true;
    RefreshStudies();
    return true;
}

int ChartModel::StudyCount(int type) const {
    return static_cast<int>(std::count_if(studies_.begin(), studies_.end(), [type](const ChartStudy& s) { return s.type == type; }));
}

const ChartStudy* ChartModel::FindStudy(const std::string& series) const {
    for (const auto& s : studies_)
        if (std::find(s.outputs.begin(), s.outputs.end(), series) != s.outputs.end())
            return &s;
    return nullptr;
}

bool ChartModel::SetStudyParams(const std::string& name, const StudyParams& params) {
    for (auto& s : studies_)
        if (s.name == name) {
            s.params = params;
            studiesDirty_ = true;
            RefreshStudies();
            return true;
        }
    return false;
}

bool ChartModel::RefreshStudies() {
    if (!studiesDirty_)
        return false;
    studiesDirty_ = false;
    if (studies_.empty())
        return true;
    // The first price group: the series before ".close", with its open, high, low and volume.
    const ChartSeries* close = nullptr;
    for (const auto& s : series_)
        if (s.name.size() > 6 && s.name.ends_with(".close") && !FindStudy(s.name)) {
            close = &s;
            break;
        }
    const std::size_t n = dates_.size();
    const std::vector<double> none(n, kNoValue);
    StudyInputs in;
    in.dates = &dates_;
    std::string prefix;
    if (close != nullptr)
        prefix = close->name.substr(0, close->name.size() - 6);
    auto part = [&](const char* suffix, const std::vector<double>* fallback) {
        const ChartSeries* s = close ? FindSeries(prefix + suffix) : nullptr;
        return s && s->values.size() == n ? &s->values : fallback;
    };
    in.close = close && close->values.size() == n ? &close->values : &none;
    in.open = part(".open", in.close);
    in.high = part(".high", in.close);
    in.low = part(".low", in.close);
    in.volume = part(".volume", nullptr);
    for (const auto& study : studies_) {
        std::vector<std::vector<double>> values = ComputeStudy(study.type, study.params, in);
        for (std::size_t k = 0; k < study.outputs.size(); ++k)
            if (ChartSeries* out = FindSeries(study.outputs[k]))
                out->values = k < values.size() && values[k].size() == n ? std::move(values[k]) : none;
    }
    return true;
}

}  // namespace tvl::chart
