// Chart files as JSON: every value written by name, every value read checked for its type before a
// fresh model takes it, so a damaged file changes nothing.
#include "FrontEnd/Zari/chart/control/ChartFile.h"
#include "platform/core/SafeOpen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>
#include <optional>

namespace tvl::chart {
namespace {

// The model holds its text as std::string and JSON needs QString; fromStdString reads the bytes as
// UTF-8, and Reader::Text turns them back with toStdString.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Empty points travel as null; JSON has no NaN.
QJsonValue Num(double v) { return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null); }

// The keys here and in ReadSettings must stay spelled alike: the reader treats an unknown key as
// nothing and a missing one as "keep the default", so a mismatch would lose the setting without
// any error. The symbol and intervalIndex are not written here; ChartToJson puts them at the top
// level of the file.
QJsonObject SettingsJson(const ChartSettings& s) {
    QJsonObject o;
    o["borderColor"] = static_cast<qint64>(s.borderColor);
    o["backGradientTop"] = static_cast<qint64>(s.backGradientTop);
    o["backGradientBottom"] = static_cast<qint64>(s.backGradientBottom);
    o["infoPanelColor"] = static_cast<qint64>(s.infoPanelColor);
    o["chartBackColor"] = static_cast<qint64>(s.chartBackColor);
    o["foreColor"] = static_cast<qint64>(s.foreColor);
    o["gridColor"] = static_cast<qint64>(s.gridColor);
    o["upColor"] = static_cast<qint64>(s.upColor);
    o["downColor"] = static_cast<qint64>(s.downColor);
    o["showTime"] = s.showTime;
    o["lineUpDown"] = s.lineUpDown;
    o["panelSeparators"] = s.panelSeparators;
    o["autoScale"] = s.autoScale;
    o["filledBoxes"] = s.filledBoxes;
    o["horzGrid"] = s.horzGrid;
    o["vertGrid"] = s.vertGrid;
    o["infoPanel"] = s.infoPanel;
    o["yAxisLabels"] = s.yAxisLabels;
    o["crossHairs"] = s.crossHairs;
    o["xAxisLabels"] = s.xAxisLabels;
    o["seriesTitles"] = s.seriesTitles;
    o["priceFormat"] = s.priceFormat;
    o["priceStyle"] = s.priceStyle;
    o["axisSide"] = s.axisSide;
    o["rightMargin"] = s.rightMargin;
    o["fontSize"] = s.fontSize;
    // Always four numbers, because ReadSettings refuses an array of any other length.
    o["priceStyleParams"] = QJsonArray{s.priceStyleParam[0], s.priceStyleParam[1], s.priceStyleParam[2], s.priceStyleParam[3]};
    o["darvasBox"] = s.darvasBox;
    o["darvasPercent"] = s.darvasPercent;
    return o;
}

// Readers that note the first value of a wrong type; a missing key keeps the default.
class Reader {
public:
    // Goes from true to false and never back, so a caller can run a whole row of reads and test it
    // once at the end. A refused value leaves its target as it was.
    bool ok = true;
    QJsonObject obj;  // a copy: callers pass the temporaries of QJsonValue::toObject
    explicit Reader(QJsonObject o) : obj(std::move(o)) {}

    // Takes whole numbers only, within plus or minus 2147483647: 12 is stored, while 12.5, "12"
    // and 3000000000 clear ok. The range has to be tested on the double, since casting a value
    // that int cannot hold is undefined.
    void Int(const char* key, int& out) {
        const QJsonValue v = obj.value(key);
        if (v.isUndefined())
            return;
        // The NaN default is returned for a value that is not a number; the isDouble test below
        // rejects it before any comparison matters.
        const double d = v.toDouble(std::nan(""));
        if (!v.isDouble() || d != std::floor(d) || std::fabs(d) > 2147483647.0) {
            ok = false;
            return;
        }
        out = static_cast<int>(d);
    }
    // The type is written with its full namespace because inside this class the plain name means
    // this method. Whole numbers from 0 to 0xFFFFFF (16777215) pass; -1 and 16777216 are refused.
    void Colour(const char* key, tvl::chart::Colour& out) {
        const QJsonValue v = obj.value(key);
        if (v.isUndefined())
            return;
        const double d = v.toDouble(-1.0);
        if (!v.isDouble() || d < 0 || d > 0xFFFFFF || d != std::floor(d)) {
            ok = false;
            return;
        }
        out = static_cast<tvl::chart::Colour>(d);
    }
    void Bool(const char* key, bool& out) {
        const QJsonValue v = obj.value(key);
        if (v.isUndefined())
            return;
        // No conversion from other types: a 0 or 1 in place of false or true counts as damage.
        if (!v.isBool()) {
            ok = false;
            return;
        }
        out = v.toBool();
    }
    // Unlike Int this accepts fractions, and a whole number such as 3 is fine too, as JSON has one
    // number type. A null is present but not a number, so it clears ok rather than keeping the
    // default.
    void Double(const char* key, double& out) {
        const QJsonValue v = obj.value(key);
        if (v.isUndefined())
            return;
        if (!v.isDouble() || !std::isfinite(v.toDouble())) {
            ok = false;
            return;
        }
        out = v.toDouble();
    }
    void Text(const char* key, std::string& out) {
        const QJsonValue v = obj.value(key);
        if (v.isUndefined())
            return;
        if (!v.isString()) {
            ok = false;
            return;
        }
        out = v.toString().toStdString();
    }
    // The caller owns the storage: the returned pointer is to `keep`, so it lives as long as that
    // variable and changes when it is reused. A null pointer means either a missing key or a wrong
    // type; only ok tells the two apart, which is why callers still test it after skipping the
    // list.
    const QJsonArray* Array(const char* key, QJsonArray& keep) {
        const QJsonValue v = obj.value(key);
        if (v.isUndefined())
            return nullptr;
        if (!v.isArray()) {
            ok = false;
            return nullptr;
        }
        keep = v.toArray();
        return &keep;
    }
};

// On false, `s` may already hold some of the file's values. The caller passes a local copy and
// drops it, so a half-read set never reaches a chart.
bool ReadSettings(const QJsonObject& o, ChartSettings& s) {
    Reader r(o);
    r.Colour("borderColor", s.borderColor);
    r.Colour("backGradientTop", s.backGradientTop);
    r.Colour("backGradientBottom", s.backGradientBottom);
    r.Colour("infoPanelColor", s.infoPanelColor);
    r.Colour("chartBackColor", s.chartBackColor);
    r.Colour("foreColor", s.foreColor);
    r.Colour("gridColor", s.gridColor);
    r.Colour("upColor", s.upColor);
    r.Colour("downColor", s.downColor);
    r.Bool("showTime", s.showTime);
    r.Bool("lineUpDown", s.lineUpDown);
    r.Bool("panelSeparators", s.panelSeparators);
    r.Bool("autoScale", s.autoScale);
    r.Bool("filledBoxes", s.filledBoxes);
    r.Bool("horzGrid", s.horzGrid);
    r.Bool("vertGrid", s.vertGrid);
    r.Bool("infoPanel", s.infoPanel);
    r.Bool("yAxisLabels", s.yAxisLabels);
    r.Bool("crossHairs", s.crossHairs);
    r.Bool("xAxisLabels", s.xAxisLabels);
    r.Bool("seriesTitles", s.seriesTitles);
    r.Int("priceFormat", s.priceFormat);
    r.Int("priceStyle", s.priceStyle);
    r.Int("axisSide", s.axisSide);
    r.Int("rightMargin", s.rightMargin);
    r.Int("fontSize", s.fontSize);
    r.Bool("darvasBox", s.darvasBox);
    r.Double("darvasPercent", s.darvasPercent);
    QJsonArray keep;
    if (const QJsonArray* a = r.Array("priceStyleParams", keep)) {
        // Exactly four elements are needed to fill the fixed parameters; a shorter or longer array
        // fails the whole file instead of being padded or cut.
        if (a->size() != 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            if (!a->at(i).isDouble() || !std::isfinite(a->at(i).toDouble()))
                return false;
            s.priceStyleParam[i] = a->at(i).toDouble();
        }
    }
    // Wrong types met by the reads above surface here, the priceStyleParams key holding something
    // other than an array included.
    return r.ok;
}

// A list of numbers where null is an empty point; nullopt when an element is anything else.
std::optional<std::vector<double>> Numbers(const QJsonArray& a, bool allowNull) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(a.size()));
    for (const QJsonValue& v : a) {
        // Only series values pass allowNull. For dates, level lines and other lists a null falls
        // through to the last branch and fails the list: [1, null, 3] gives three values with
        // allowNull and nullopt without it.
        if (v.isNull() && allowNull)
            out.push_back(kNoValue);
        else if (v.isDouble() && std::isfinite(v.toDouble()))
            out.push_back(v.toDouble());
        else
            return std::nullopt;
    }
    return out;
}

// Fetches one section of the file as a list whose elements are all known to be objects, so the
// loops in ChartFromJson can call toObject on each without checking again. A missing section is an
// empty list and not an error.
bool ObjectsOf(const QJsonObject& root, const char* key, QJsonArray& out) {
    const QJsonValue v = root.value(key);
    if (v.isUndefined()) {
        // The caller reuses one array for all sections. Without this reset, a file with no
        // "series" key would have its panels read a second time as series.
        out = QJsonArray();
        return true;
    }
    if (!v.isArray())
        return false;
    out = v.toArray();
    for (const QJsonValue& e : out)
        if (!e.isObject())
            return false;
    return true;
}

}  // namespace

// Works from a Save snapshot for the data and from model.settings for the rest, since Contents
// does not carry the settings. Each section written here has a matching loop in ChartFromJson with
// the same keys, and a key added on one side only is dropped or left at its default.
QByteArray ChartToJson(const ChartModel& model) {
    const ChartModel::Contents c = model.Save();
    QJsonObject root;
    root["format"] = kChartFileFormat;
    root["version"] = kChartFileVersion;
    root["symbol"] = Q(model.settings.symbol);
    root["intervalIndex"] = model.settings.intervalIndex;
    root["settings"] = SettingsJson(model.settings);
    QJsonArray dates;
    for (double d : c.dates)
        dates.append(d);
    root["dates"] = dates;
    root["firstVisible"] = c.first;
    root["lastVisible"] = c.last;
    QJsonArray panels;
    for (const auto& p : c.panels) {
        QJsonArray lines;
        for (double v : p.levelLines)
            lines.append(v);
        panels.append(QJsonObject{{"levelLines", lines}, {"title", Q(p.title)}, {"subtitle", Q(p.subtitle)}});
    }
    root["panels"] = panels;
    QJsonArray series;
    for (const auto& s : c.series) {
        QJsonArray values;
        // Values go through Num, so an empty point becomes null and keeps its place. The list must
        // stay as long as the dates, because Restore refuses a series of another length.
        for (double v : s.values)
            values.append(Num(v));
        series.append(QJsonObject{{"name", Q(s.name)}, {"type", s.type}, {"panel", s.panel},
                                  {"color", static_cast<qint64>(s.color)}, {"weight", s.weight},
                                  {"visible", s.visible}, {"values", values}});
    }
    root["series"] = series;
    QJsonArray marks;
    for (const auto& m : c.marks)
        marks.append(QJsonObject{{"panel", m.panel}, {"value", m.value}, {"date", m.date}, {"kind", m.kind},
                                 {"name", Q(m.name)}, {"text", Q(m.text)}});
    root["marks"] = marks;
    QJsonArray texts;
    for (const auto& t : c.texts)
        texts.append(QJsonObject{{"panel", t.panel}, {"text", Q(t.text)}, {"name", Q(t.name)},
                                 {"color", static_cast<qint64>(t.color)}, {"placed", t.placed}, {"x", t.x}, {"y", t.y}});
    root["texts"] = texts;
    QJsonArray objects;
    for (const auto& o : c.objects) {
        QJsonObject obj{{"kind", o.kind}, {"name", Q(o.name)}, {"panel", o.panel},
                        {"color", static_cast<qint64>(o.color)}, {"date1", o.date1}, {"value1", o.value1},
                        {"date2", o.date2}, {"value2", o.value2}, {"alertSource", Q(o.alertSource)},
                        {"alertFlags", o.alertFlags}};
        // Objects without points get no key at all; the reader then leaves the list empty, so both
        // forms load alike.
        if (!o.points.empty()) {
            QJsonArray points;
            // Each point is a two-element array of date and value, in that order; the reader
            // checks the length and takes them by position.
            for (const auto& [date, value] : o.points)
                points.append(QJsonArray{date, value});
            obj["points"] = points;
        }
        objects.append(obj);
    }
    root["objects"] = objects;
    // Output names are not stored with a study. They follow from its type and name, and the loader
    // derives them again.
    QJsonArray studies;
    for (const auto& st : c.studies)
        studies.append(QJsonObject{{"type", st.type}, {"name", Q(st.name)}, {"period", st.params.period},
                                   {"period2", st.params.period2}, {"period3", st.params.period3},
                                   {"factor", st.params.factor}, {"factor2", st.params.factor2}});
    root["studies"] = studies;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// The tests run from cheap to costly and from general to particular: size, first character, JSON
// syntax, format key, version, then the sections. The order decides which result the user sees, so
// a newer file is reported as newer even if its sections would not read here.
int ChartFromJson(const QByteArray& bytes, ChartModel& out) {
    if (bytes.size() > kMaxChartFileBytes)
        return kChartTooLarge;
    // Our files are JSON objects; anything else (the earlier control's binary files) is foreign.
    const QByteArray head = bytes.left(64).trimmed();
    // A JSON object must begin with a brace after optional white space. Testing this before the
    // parse makes a binary file come back as another format and not as a damaged chart.
    if (!head.startsWith('{'))
        return kChartOtherFormat;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return kChartDamaged;
    const QJsonObject root = doc.object();
    // Valid JSON of some other origin stops here. A missing key or one that is not text gives an
    // empty string, which does not match the format either.
    if (root.value("format").toString() != QLatin1String(kChartFileFormat))
        return kChartOtherFormat;
    const QJsonValue version = root.value("version");
    // With a file version of 1, a version of 0 or "1" is damage, 1 goes on, and 2 is newer.
    if (!version.isDouble() || version.toDouble() < 1)
        return kChartDamaged;
    if (version.toDouble() > kChartFileVersion)
        return kChartNewerVersion;

    // Starts from the default settings and not from those of `out`, so a key missing in the file
    // gives the default and never a leftover of the chart shown before.
    ChartSettings settings;
    Reader top(root);
    top.Text("symbol", settings.symbol);
    top.Int("intervalIndex", settings.intervalIndex);
    const QJsonValue settingsValue = root.value("settings");
    // The tests depend on their order: undefined is allowed and skips the rest, and ReadSettings
    // runs only once the value is known to be an object.
    if (!settingsValue.isUndefined() && (!settingsValue.isObject() || !ReadSettings(settingsValue.toObject(), settings)))
        return kChartDamaged;

    ChartModel::Contents c;
    QJsonArray keep;
    if (const QJsonArray* dates = top.Array("dates", keep)) {
        auto numbers = Numbers(*dates, false);
        if (!numbers)
            return kChartDamaged;
        c.dates = std::move(*numbers);
    }
    top.Int("firstVisible", c.first);
    top.Int("lastVisible", c.last);
    // One test covers all reads through `top`: the symbol, the interval, the two range ends, and a
    // "dates" key that is no array, for which the block above was skipped.
    if (!top.ok)
        return kChartDamaged;

    QJsonArray list;
    if (!ObjectsOf(root, "panels", list))
        return kChartDamaged;
    // Each element gets its own Reader and so its own ok flag. The flag is tested before the
    // record is added, and one bad record ends the load. The loops below for the other sections
    // work the same way.
    for (const QJsonValue& v : list) {
        Reader r(v.toObject());
        ChartPanel p;
        r.Text("title", p.title);
        r.Text("subtitle", p.subtitle);
        QJsonArray lines;
        if (const QJsonArray* a = r.Array("levelLines", lines)) {
            auto numbers = Numbers(*a, false);
            if (!numbers)
                return kChartDamaged;
            p.levelLines = std::move(*numbers);
        }
        if (!r.ok)
            return kChartDamaged;
        c.panels.push_back(std::move(p));
    }
    if (!ObjectsOf(root, "series", list))
        return kChartDamaged;
    for (const QJsonValue& v : list) {
        Reader r(v.toObject());
        ChartSeries s;
        r.Text("name", s.name);
        r.Int("type", s.type);
        r.Int("panel", s.panel);
        r.Colour("color", s.color);
        r.Int("weight", s.weight);
        r.Bool("visible", s.visible);
        QJsonArray values;
        if (const QJsonArray* a = r.Array("values", values)) {
            // Nulls are allowed here as empty points. Whether the count matches the dates is not
            // checked in this loop but in Restore, where both are known.
            auto numbers = Numbers(*a, true);
            if (!numbers)
                return kChartDamaged;
            s.values = std::move(*numbers);
        }
        if (!r.ok)
            return kChartDamaged;
        c.series.push_back(std::move(s));
    }
    if (!ObjectsOf(root, "marks", list))
        return kChartDamaged;
    for (const QJsonValue& v : list) {
        Reader r(v.toObject());
        ChartMark m;
        r.Int("panel", m.panel);
        r.Double("value", m.value);
        r.Double("date", m.date);
        r.Int("kind", m.kind);
        r.Text("name", m.name);
        r.Text("text", m.text);
        if (!r.ok)
            return kChartDamaged;
        c.marks.push_back(std::move(m));
    }
    if (!ObjectsOf(root, "texts", list))
        return kChartDamaged;
    for (const QJsonValue& v : list) {
        Reader r(v.toObject());
        ChartText t;
        r.Int("panel", t.panel);
        r.Text("text", t.text);
        r.Text("name", t.name);
        r.Colour("color", t.color);
        r.Bool("placed", t.placed);
        r.Int("x", t.x);
        r.Int("y", t.y);
        if (!r.ok)
            return kChartDamaged;
        c.texts.push_back(std::move(t));
    }
    if (!ObjectsOf(root, "objects", list))
        return kChartDamaged;
    for (const QJsonValue& v : list) {
        Reader r(v.toObject());
        ChartObject o;
        r.Int("kind", o.kind);
        r.Text("name", o.name);
        r.Int("panel", o.panel);
        r.Colour("color", o.color);
        r.Double("date1", o.date1);
        r.Double("value1", o.value1);
        r.Double("date2", o.date2);
        r.Double("value2", o.value2);
        r.Text("alertSource", o.alertSource);
        r.Int("alertFlags", o.alertFlags);
        QJsonArray points;
        if (const QJsonArray* a = r.Array("points", points))
            for (const QJsonValue& pt : *a) {
                // toArray gives an empty array for anything that is not one, so the size and type
                // tests below must pass before the two elements are used. A point such as
                // [2460000.5] or [2460000.5, null] fails the file.
                const QJsonArray pair = pt.toArray();
                if (!pt.isArray() || pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble() ||
                    !std::isfinite(pair[0].toDouble()) || !std::isfinite(pair[1].toDouble()))
                    return kChartDamaged;
                o.points.emplace_back(pair[0].toDouble(), pair[1].toDouble());
            }
        if (!r.ok)
            return kChartDamaged;
        c.objects.push_back(std::move(o));
    }
    // The studies' definitions; their outputs are series above and are computed again after a load.
    if (!ObjectsOf(root, "studies", list))
        return kChartDamaged;
    for (const QJsonValue& v : list) {
        Reader r(v.toObject());
        ChartStudy st;
        r.Int("type", st.type);
        r.Text("name", st.name);
        r.Int("period", st.params.period);
        r.Int("period2", st.params.period2);
        r.Int("period3", st.params.period3);
        r.Double("factor", st.params.factor);
        r.Double("factor2", st.params.factor2);
        if (!r.ok)
            return kChartDamaged;
        // Restore compares these names with its own derivation and wants a series for each of
        // them, so a study whose output series is absent from the file makes the load fail.
        st.outputs = StudyOutputNames(st.type, st.name);
        c.studies.push_back(std::move(st));
    }

    // The loops above checked types only. Restore on this separate model checks how the parts fit
    // together: date order, series lengths, panel numbers, unique names and the visible range.
    ChartModel fresh;
    if (!fresh.Restore(std::move(c)))
        return kChartDamaged;
    // Settings are outside Contents and have to be carried over by hand, here and again into
    // `out`.
    fresh.settings = settings;
    // Only now, with the whole file read, does the chart change.
    out.Restore(fresh.Save());
    out.settings = fresh.settings;
    // The selection, current panel and last value box describe the chart that was just replaced;
    // Restore does not touch them, so they are cleared here to avoid naming an object that is
    // gone.
    out.selectedObject.clear();
    out.selectedKind = 0;
    out.currentPanel = 0;
    out.lastValue = LastValueBox();
    return kChartLoaded;
}

bool SaveChartFile(const QString& path, const ChartModel& model) {
    // The saved file keeps the mode of the one it replaces: a new one is the user's alone.
    tvl::EnsureUserFile(QFile::encodeName(path).toStdString());
    // The bytes go to a temporary file that replaces the target only in commit. Each early return
    // below leaves without a commit, which discards the temporary file and keeps the old chart.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = ChartToJson(model);
    // A short write, on a full disk for instance, counts as a failure like an error result of -1.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

int LoadChartFile(const QString& path, ChartModel& out) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kChartCannotOpen;
    // Refuses by the reported size first, so that a huge file is not read into memory at all.
    if (file.size() > kMaxChartFileBytes)
        return kChartTooLarge;
    // Reads at most one byte over the limit. If the file has grown since the size test, that extra
    // byte makes ChartFromJson answer kChartTooLarge instead of parsing a cut-off text.
    const QByteArray bytes = file.read(kMaxChartFileBytes + 1);
    return ChartFromJson(bytes, out);
}

// Returns an empty string for kChartLoaded. A result without a case of its own, not only
// kChartDamaged, gets the text for a damaged file, so a new result code needs its own case here.
QString ChartFileErrorText(int result) {
    switch (result) {
    case kChartLoaded:
        return {};
    case kChartCannotOpen:
        return QStringLiteral("The chart file could not be opened.");
    case kChartTooLarge:
        return QStringLiteral("The chart file is too large to be a chart; nothing was loaded.");
    case kChartOtherFormat:
        return QStringLiteral("This is not a chart file of this program (chart files of the earlier chart control "
                              "cannot be read); nothing was loaded.");
    case kChartNewerVersion:
        return QStringLiteral("The chart file was written by a newer version of this program; nothing was loaded.");
    default:
        return QStringLiteral("The chart file is damaged; nothing was loaded.");
    }
}

}  // namespace tvl::chart
