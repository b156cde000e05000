// The chart's data and view state: records kept in date order, series aligned to them, and the
// visible range that follows bars as they arrive unless the holder holds it.
#include "FrontEnd/Zari/chart/control/ChartModel.h"

#include <algorithm>
#include <cmath>

namespace tvl::chart {

namespace {
// Date numbers count days, so one second is 1/86400 of a unit.
constexpr double kSecond = 1.0 / 86400.0;
}

// Half a second of tolerance absorbs rounding in the day fraction: dates 0.4 seconds apart are the
// same bar, dates 0.6 seconds apart are two. Records are matched through this test, never by exact
// equality.
bool SameChartDate(double a, double b) { return std::fabs(a - b) < kSecond / 2; }

ChartModel::ChartModel() { ResetChart(); }

// Records are numbered from 1 while the vector starts at 0, hence the minus one here and in the
// other record accessors. The 0.0 for a bad number cannot be mistaken for a record, as AddPoint
// and Restore refuse dates of 0 or less.
double ChartModel::PointDate(int record) const {
    if (record < 1 || record > RecordCount())
        return 0.0;
    return dates_[static_cast<std::size_t>(record - 1)];
}

// A binary search, which relies on dates_ being in rising order. It starts half a second early so
// that a stored date slightly below the wanted one is still found; the first candidate is then
// tested for a match. Returns 0 when no record has the date.
int ChartModel::RecordOfDate(double date) const {
    auto it = std::lower_bound(dates_.begin(), dates_.end(), date - kSecond / 2);
    if (it != dates_.end() && SameChartDate(*it, date))
        return static_cast<int>(it - dates_.begin()) + 1;
    return 0;
}

// Opens a slot before the 0-based `index` in the dates and in every series, so all value lists
// stay as long as dates_. The accessors index the values after checking only the record count, so
// that equal length must hold after every change.
void ChartModel::InsertRecord(int index, double date) {
    dates_.insert(dates_.begin() + index, date);
    for (auto& s : series_)
        s.values.insert(s.values.begin() + index, kNoValue);
    const int count = RecordCount();
    if (count == 1) {
        first_ = last_ = 1;
        return;
    }
    // A held range keeps its numbers, even though an insertion in front makes them point at other
    // bars.
    if (hold_)
        return;
    // `index` counts from 0 and first_ from 1, so this also covers a bar put directly before the
    // first visible one. With 3 to 7 shown, an insertion at index 2 gives 4 to 8, the same bars as
    // before.
    if (index < first_) {  // a bar in front: the same bars stay shown
        ++first_;
        ++last_;
    } else if (index >= count - 1 && last_ == count - 1) {  // a new last bar while at the end
        // first_ stays, so the view grows by one bar: 10 records with 4 to 10 shown become 11 with
        // 4 to 11. If the user has scrolled away from the end, a new last bar changes nothing.
        last_ = count;
    } else if (index < last_) {
        // The new bar falls inside the visible range, which widens to keep its last bar shown: 3
        // to 7 with an insertion at index 5 becomes 3 to 8.
        ++last_;
    }
}

// Series share their records: the first series to bring a date creates the record, with empty
// points in the others, and a later series with the same date only fills in its own value. A
// repeated date for one series overwrites. The position comes from the date alone; toFront has no
// effect.
bool ChartModel::AddPoint(const std::string& series, double date, double value, bool toFront) {
    studiesDirty_ = true;
    ChartSeries* s = FindSeries(series);
    if (s == nullptr || !std::isfinite(date) || date <= 0.0)
        return false;
    int record = RecordOfDate(date);
    if (record == 0) {
        // Paged bars come newest first in front of the others, live bars after them; both land in
        // date order, so a bar out of order never breaks the record numbering.
        const auto pos = std::lower_bound(dates_.begin(), dates_.end(), date);
        // The 0-based place of the first later date, or the end when there is none; inserting
        // there keeps the dates rising. The record number is one more.
        const int index = static_cast<int>(pos - dates_.begin());
        InsertRecord(index, date);
        record = index + 1;
    }
    (void)toFront;
    FindSeries(series)->values[static_cast<std::size_t>(record - 1)] = value;
    return true;
}

// Sets the value of the record with this date, whichever record that is, or adds a record when the
// date is newer than the last one.
bool ChartModel::UpdateLastPoint(const std::string& series, double date, double value) {
    studiesDirty_ = true;
    ChartSeries* s = FindSeries(series);
    if (s == nullptr)
        return false;
    int record = RecordOfDate(date);
    if (record == 0) {
        // An unknown date before the last record is refused here, where AddPoint would insert it
        // in the middle.
        if (!dates_.empty() && date < dates_.back())
            return false;
        return AddPoint(series, date, value, false);
    }
    s->values[static_cast<std::size_t>(record - 1)] = value;
    return true;
}

double ChartModel::PointValue(const std::string& series, int record) const {
    const ChartSeries* s = FindSeries(series);
    if (s == nullptr || record < 1 || record > RecordCount())
        return kNoValue;
    return s->values[static_cast<std::size_t>(record - 1)];
}

bool ChartModel::SetPointValue(const std::string& series, int record, double value) {
    studiesDirty_ = true;
    ChartSeries* s = FindSeries(series);
    if (s == nullptr || record < 1 || record > RecordCount())
        return false;
    s->values[static_cast<std::size_t>(record - 1)] = value;
    return true;
}

// Empties the records but keeps the series themselves, with their panels, titles and colours, and
// also the texts, objects and studies. The range goes to 0 and 0, the one form allowed for a chart
// without records.
void ChartModel::ClearData() {
    studiesDirty_ = true;
    dates_.clear();
    for (auto& s : series_)
        s.values.clear();
    marks_.clear();
    first_ = last_ = 0;
    lastValue = LastValueBox();
}

// Leaves no panel at all, so AddPanel has to come before the first AddSeries, text or object; each
// of those refuses a panel number that does not exist.
void ChartModel::ResetChart() {
    dates_.clear();
    panels_.clear();
    series_.clear();
    marks_.clear();
    texts_.clear();
    objects_.clear();
    studies_.clear();
    first_ = last_ = 0;
    hold_ = false;
    selectedObject.clear();
    selectedKind = 0;
    currentPanel = 0;
    settings = ChartSettings();
    lastValue = LastValueBox();
}

int ChartModel::AddPanel() {
    panels_.emplace_back();
    return PanelCount() - 1;
}

// Panel 0 cannot be closed, nor can a panel that still holds a series. Later panels move down one,
// so panel numbers kept by a caller are out of date after a success.
bool ChartModel::ClosePanel(int panel) {
    if (panel <= 0 || panel >= PanelCount())
        return false;
    for (const auto& s : series_)
        if (s.panel == panel)
            return false;
    panels_.erase(panels_.begin() + panel);
    for (auto& s : series_)
        if (s.panel > panel)
            --s.panel;
    // Applied to marks, texts and objects alike: items on the closed panel go with it, and those
    // behind it follow their panel. When panel 2 closes, an object on 2 is deleted and one on 3
    // moves to 2. Deleting must come first, or the items moved to 2 would be removed as well.
    auto shift = [panel](auto& items) {
        std::erase_if(items, [panel](const auto& o) { return o.panel == panel; });
        for (auto& o : items)
            if (o.panel > panel)
                --o.panel;
    };
    shift(marks_);
    shift(texts_);
    shift(objects_);
    // Keeps the number valid when the last panel was the current one. Panel 0 always remains, so
    // the result is not below 0.
    if (currentPanel >= PanelCount())
        currentPanel = static_cast<short>(PanelCount() - 1);
    return true;
}

const ChartPanel* ChartModel::Panel(int panel) const {
    if (panel < 0 || panel >= PanelCount())
        return nullptr;
    return &panels_[static_cast<std::size_t>(panel)];
}

void ChartModel::AddLevelLine(int panel, double value) {
    if (panel < 0 || panel >= PanelCount() || !std::isfinite(value))
        return;
    panels_[static_cast<std::size_t>(panel)].levelLines.push_back(value);
}

void ChartModel::RemoveLevelLine(int panel, double value) {
    if (panel < 0 || panel >= PanelCount())
        return;
    // Compares with a small tolerance because the value may have been computed differently from
    // the stored one. Every line within it goes, so duplicates are removed together.
    std::erase_if(panels_[static_cast<std::size_t>(panel)].levelLines,
                  [value](double v) { return std::fabs(v - value) < 1e-9; });
}

int ChartModel::SetTitle(int panel, const std::string& title, const std::string& subtitle) {
    if (panel < 0 || panel >= PanelCount())
        return 0;
    panels_[static_cast<std::size_t>(panel)].title = title;
    panels_[static_cast<std::size_t>(panel)].subtitle = subtitle;
    return 1;
}

// Returns the index of the series, or -1 for an empty name or a bad panel. A name already in use
// is not an error: that series takes the new type and panel and keeps its values and colour.
int ChartModel::AddSeries(const std::string& name, int type, int panel) {
    studiesDirty_ = true;
    if (name.empty() || panel < 0 || panel >= PanelCount())
        return -1;
    if (ChartSeries* s = FindSeries(name)) {
        s->type = type;
        s->panel = panel;
        return SeriesIndex(name);
    }
    ChartSeries s;
    s.name = name;
    s.type = type;
    s.panel = panel;
    s.color = settings.foreColor;
    // A series added late starts with an empty point for each existing record, which keeps it
    // aligned with the dates.
    s.values.assign(dates_.size(), kNoValue);
    series_.push_back(std::move(s));
    return SeriesCount() - 1;
}

bool ChartModel::DeleteSeries(const std::string& name) {
    const int index = SeriesIndex(name);
    if (index < 0)
        return false;
    studiesDirty_ = true;
    // A study's output takes the study and its other outputs with it.
    if (const auto study = std::find_if(studies_.begin(), studies_.end(), [&name](const ChartStudy& st) {
            return std::find(st.outputs.begin(), st.outputs.end(), name) != st.outputs.end();
        });
        study != studies_.end()) {
        // Copied because the erase on the next line destroys the study and its list with it.
        const std::vector<std::string> outputs = study->outputs;
        studies_.erase(study);
        for (const auto& output : outputs)
            if (const int i = SeriesIndex(output); i >= 0)
                series_.erase(series_.begin() + i);
        if (series_.empty())
            ClearData();
        return true;
    }
    series_.erase(series_.begin() + index);
    if (series_.empty())
        ClearData();  // records exist only through their series
    return true;
}

int ChartModel::SeriesIndex(const std::string& name) const {
    for (std::size_t i = 0; i < series_.size(); ++i)
        if (series_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int ChartModel::SeriesPanel(const std::string& name) const {
    const ChartSeries* s = FindSeries(name);
    return s == nullptr ? -1 : s->panel;
}

const ChartSeries* ChartModel::Series(int index) const {
    if (index < 0 || index >= SeriesCount())
        return nullptr;
    return &series_[static_cast<std::size_t>(index)];
}

// The pointer leads into the series_ vector, so adding or deleting a series makes it invalid. Do
// not keep it across such a call.
const ChartSeries* ChartModel::FindSeries(const std::string& name) const {
    const int index = SeriesIndex(name);
    return index < 0 ? nullptr : &series_[static_cast<std::size_t>(index)];
}

ChartSeries* ChartModel::FindSeries(const std::string& name) {
    const int index = SeriesIndex(name);
    return index < 0 ? nullptr : &series_[static_cast<std::size_t>(index)];
}

std::string ChartModel::SeriesName(int index) const {
    const ChartSeries* s = Series(index);
    return s == nullptr ? std::string() : s->name;
}

// The record number is turned into its date before it is stored. Numbers shift when older bars are
// put in front, while the date keeps the mark on its bar. A mark of the same name is replaced, on
// whatever panel it was.
void ChartModel::AddMark(int panel, double value, int record, int kind, const std::string& name, const std::string& text) {
    if (panel < 0 || panel >= PanelCount() || record < 1 || record > RecordCount())
        return;
    std::erase_if(marks_, [&name](const ChartMark& m) { return m.name == name; });
    marks_.push_back(ChartMark{panel, value, PointDate(record), kind, name, text});
}

void ChartModel::AddText(int panel, const std::string& text, const std::string& name, Colour color, bool placed, int x, int y) {
    if (panel < 0 || panel >= PanelCount())
        return;
    std::erase_if(texts_, [&name](const ChartText& t) { return t.name == name; });
    texts_.push_back(ChartText{panel, text, name, color, placed, x, y});
}

// Names are unique among objects of all kinds. Putting a known name overwrites that object in its
// place in the list, its kind and alert state included, so a caller that changes one field must
// pass the others filled in.
void ChartModel::PutObject(const ChartObject& object) {
    if (object.panel < 0 || object.panel >= PanelCount() || object.name.empty())
        return;
    for (auto& o : objects_)
        if (o.name == object.name) {
            o = object;
            return;
        }
    objects_.push_back(object);
}

// Texts and marks are matched by name alone, other kinds by kind and name. The result comes from
// comparing the total count before and after, so it is true only if something was removed.
bool ChartModel::DeleteObject(int kind, const std::string& name) {
    const auto before = texts_.size() + marks_.size() + objects_.size();
    if (kind == kTextObject)
        std::erase_if(texts_, [&name](const ChartText& t) { return t.name == name; });
    else if (kind == kMarkObject)
        std::erase_if(marks_, [&name](const ChartMark& m) { return m.name == name; });
    else
        std::erase_if(objects_, [&](const ChartObject& o) { return o.kind == kind && o.name == name; });
    return texts_.size() + marks_.size() + objects_.size() != before;
}

// Texts, marks and objects do not share one set of names. If a name occurs in more than one list,
// the object wins, then the text, then the mark.
int ChartModel::ObjectKind(const std::string& name) const {
    for (const auto& o : objects_)
        if (o.name == name)
            return o.kind;
    for (const auto& t : texts_)
        if (t.name == name)
            return kTextObject;
    for (const auto& m : marks_)
        if (m.name == name)
            return kMarkObject;
    return -1;
}

Colour ChartModel::ObjectColor(int kind, const std::string& name) const {
    if (kind == kTextObject) {
        for (const auto& t : texts_)
            if (t.name == name)
                return t.color;
        return 0;
    }
    for (const auto& o : objects_)
        if (o.kind == kind && o.name == name)
            return o.color;
    return 0;
}

void ChartModel::SetObjectColor(int kind, const std::string& name, Colour color) {
    if (kind == kTextObject) {
        for (auto& t : texts_)
            if (t.name == name)
                t.color = color;
        return;
    }
    for (auto& o : objects_)
        if (o.kind == kind && o.name == name)
            o.color = color;
}

bool ChartModel::SetLineAlert(const std::string& line, const std::string& source, bool onRise, bool onFall, bool repeat) {
    for (auto& o : objects_)
        if (o.name == line && o.kind == kHorizontalLine) {
            o.alertSource = source;
            // Packs the choices into bits: 1 for a rise, 2 for a fall, 4 for repeat. A repeating
            // alert on a rise is 1 + 4 = 5. CrossedAlerts tests the same bits.
            o.alertFlags = (onRise ? 1 : 0) | (onFall ? 2 : 0) | (repeat ? 4 : 0);
            // Setting an alert arms it again, even one that has already fired.
            o.alertSpent = false;
            return true;
        }
    return false;
}

// An empty source removes the alert whatever its source is; otherwise the source has to match by
// SameSeriesName. The line itself stays.
bool ChartModel::RemoveLineAlert(const std::string& line, const std::string& source) {
    for (auto& o : objects_)
        if (o.name == line && o.kind == kHorizontalLine && (source.empty() || SameSeriesName(o.alertSource, source))) {
            o.alertSource.clear();
            o.alertFlags = 0;
            return true;
        }
    return false;
}

std::string ChartModel::LineAlertSource(const std::string& line) const {
    for (const auto& o : objects_)
        if (o.name == line)
            return o.alertSource;
    return {};
}

int ChartModel::LineAlertFlags(const std::string& line) const {
    // Masked to the three known bits, since a loaded file may hold any whole number in this field.
    for (const auto& o : objects_)
        if (o.name == line)
            return o.alertFlags & 7;
    return 0;
}

// Gives the names of the lines crossed by the step from `previous` to `value`, with 1 for up and
// -1 for down. It also changes state: an alert without the repeat bit is marked spent and stays
// silent until SetLineAlert arms it again.
std::vector<std::pair<std::string, int>> ChartModel::CrossedAlerts(const std::string& source, double previous, double value) {
    std::vector<std::pair<std::string, int>> hits;
    if (!std::isfinite(previous) || !std::isfinite(value))
        return hits;
    for (auto& o : objects_) {
        if (o.kind != kHorizontalLine || !SameSeriesName(o.alertSource, source) || o.alertFlags == 0 || o.alertSpent)
            continue;
        const double level = o.value1;
        int direction = 0;
        // Reaching the level counts, starting from it does not. With a level of 100, a step from
        // 99 to 100 fires and the next one from 100 to 101 does not, so one crossing is reported
        // once.
        if (previous < level && value >= level && (o.alertFlags & 1))
            direction = 1;
        else if (previous > level && value <= level && (o.alertFlags & 2))
            direction = -1;
        if (direction == 0)
            continue;
        hits.emplace_back(o.name, direction);
        if ((o.alertFlags & 4) == 0)
            o.alertSpent = true;
    }
    return hits;
}

ChartModel::Contents ChartModel::Save() const {
    // Filled by position, so the order must follow the members of Contents. Settings, selection
    // and the hold are not part of it.
    return Contents{dates_, panels_, series_, marks_, texts_, objects_, studies_, first_, last_};
}

// Every check comes before the first assignment, so a false result leaves the model as it was. The
// argument is taken by value, which lets the parts be moved in at the end.
bool ChartModel::Restore(Contents c) {
    const int panels = static_cast<int>(c.panels.size());
    const int records = static_cast<int>(c.dates.size());
    // Dates must rise strictly, because RecordOfDate searches them by halves.
    for (std::size_t i = 0; i < c.dates.size(); ++i)
        if (!std::isfinite(c.dates[i]) || c.dates[i] <= 0.0 || (i > 0 && !(c.dates[i] > c.dates[i - 1])))
            return false;
    auto onPanel = [panels](int p) { return p >= 0 && p < panels; };
    for (std::size_t i = 0; i < c.series.size(); ++i) {
        const auto& s = c.series[i];
        if (s.name.empty() || !onPanel(s.panel) || static_cast<int>(s.values.size()) != records)
            return false;
        // Names must be unique since lookups stop at the first match; a second series of that name
        // could not be reached.
        for (std::size_t j = 0; j < i; ++j)
            if (c.series[j].name == s.name)
                return false;
    }
    for (const auto& m : c.marks)
        if (!onPanel(m.panel))
            return false;
    for (const auto& t : c.texts)
        if (!onPanel(t.panel))
            return false;
    for (const auto& o : c.objects)
        if (!onPanel(o.panel))
            return false;
    for (const auto& st : c.studies) {
        if (!StudyParamsInRange(st.type, st.params) || st.outputs != StudyOutputNames(st.type, st.name))
            return false;
        for (const auto& output : st.outputs)
            if (std::none_of(c.series.begin(), c.series.end(), [&output](const ChartSeries& x) { return x.name == output; }))
                return false;
    }
    // Without records both ends must be 0; otherwise 1 <= first <= last <= records. For 10
    // records, 1 to 10 passes, and 0 to 5 or 6 to 11 is refused.
    if (records == 0 ? (c.first != 0 || c.last != 0)
                     : (c.first < 1 || c.last < c.first || c.last > records))
        return false;
    dates_ = std::move(c.dates);
    panels_ = std::move(c.panels);
    series_ = std::move(c.series);
    marks_ = std::move(c.marks);
    texts_ = std::move(c.texts);
    objects_ = std::move(c.objects);
    studies_ = std::move(c.studies);
    studiesDirty_ = true;
    first_ = c.first;
    last_ = c.last;
    hold_ = false;
    return true;
}

// While held, arriving bars do not move the range and the setters let its ends cross. Releasing
// puts the range in order again through ClampRange.
void ChartModel::HoldRange(bool hold) {
    hold_ = hold;
    if (!hold)
        ClampRange();
}

void ChartModel::ClampRange() {
    const int count = RecordCount();
    if (count == 0) {
        first_ = last_ = 0;
        return;
    }
    first_ = std::clamp(first_, 1, count);
    last_ = std::clamp(last_, 1, count);
    // Ends that crossed during a hold collapse to one bar: 80 to 50 becomes 80 to 80.
    if (!hold_ && first_ > last_)
        last_ = first_;
}

// Out-of-range numbers are clamped to the nearest record. Without a hold, moving the first bar
// past the last one takes the last one along; SetLastVisible does the same in the other direction.
void ChartModel::SetFirstVisible(int record) {
    first_ = record;
    if (RecordCount() == 0) {
        first_ = last_ = 0;
        return;
    }
    first_ = std::clamp(first_, 1, RecordCount());
    if (!hold_ && first_ > last_)
        last_ = first_;
}

void ChartModel::SetLastVisible(int record) {
    if (RecordCount() == 0) {
        first_ = last_ = 0;
        return;
    }
    last_ = std::clamp(record, 1, RecordCount());
    if (!hold_ && last_ < first_)
        first_ = last_;
}

void ChartModel::ScrollBack(int n) {
    if (RecordCount() == 0 || n <= 0)
        return;
    // Limited by the bars left in front so that the width is kept: 5 to 20 scrolled back by 10
    // moves only 4, to 1 to 16.
    const int step = std::min(n, first_ - 1);
    first_ -= step;
    last_ -= step;
}

void ChartModel::ScrollForward(int n) {
    if (RecordCount() == 0 || n <= 0)
        return;
    // Limited in the same way at the end: with 100 records and 95 as the last visible, a scroll by
    // 10 moves 5.
    const int step = std::min(n, RecordCount() - last_);
    first_ += step;
    last_ += step;
}

void ChartModel::ZoomIn(int n) {
    if (RecordCount() == 0 || n <= 0)
        return;
    const int span = VisibleCount();
    // The right end stays and older bars drop out, down to kMinVisible. The inner minimum keeps a
    // view that is already narrower at its present width instead of widening it.
    const int keep = std::max(std::min(kMinVisible, span), span - n);
    first_ = last_ - keep + 1;
}

void ChartModel::ZoomOut(int n) {
    if (RecordCount() == 0 || n <= 0)
        return;
    // Older bars are added first, and what cannot be had there is added on the right. With 200
    // records and 4 to 50 shown, zooming out by 10 takes 3 in front and 7 behind, giving 1 to 57.
    const int older = std::min(n, first_ - 1);
    first_ -= older;
    last_ = std::min(RecordCount(), last_ + (n - older));
}

}  // namespace tvl::chart
