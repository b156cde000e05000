// CChartControl offscreen: chart files kept whole or not loaded at all, the mouse events the window
// answers, the last-value box and line alerts, and pictures of every price style of a recorded
// test-server reply compared with stored ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <sstream>

#include <QSpinBox>

#include <qcustomplot.h>

#include "FrontEnd/Zari/chart/control/ChartControl.h"
#include "FrontEnd/Zari/chart/control/ChartFile.h"
#include "FrontEnd/Zari/chart/control/DrawingShapes.h"
#include "FrontEnd/Zari/chart/control/StudyParamsDlg.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"
#include "tests/support/TestOutput.h"

using namespace tvl::chart;

namespace {

// One line of the recorded reply, with the time down to the minute. The prices stand in the order
// of the file: high, low, open, close.
struct RecordedBar {
    int y, mo, d, h, mi;
    double high, low, open, close;
    int volume;
};

// The bars of a chart reply that TvlTestServer sent for IBM, one line a bar.
std::vector<RecordedBar> RecordedReply() {
    // The tests rely on the content of this file: they expect 120 records and index the bars
    // directly, as far as bars[100].
    std::ifstream in(std::string(TVL_CHART_TEST_DATA) + "/ibm_1min_reply.txt");
    std::vector<RecordedBar> bars;
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines starting with '#' carry no bar.
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream s(line);
        std::string t;
        RecordedBar b{};
        s >> t >> b.high >> b.low >> b.open >> b.close >> b.volume;
        // The time is a run of digits, year first: 202401150931 splits into 2024, 1, 15, 9 and 31.
        // std::stoi reads in base ten, so a leading zero as in "09" does no harm.
        b.y = std::stoi(t.substr(0, 4));
        b.mo = std::stoi(t.substr(4, 2));
        b.d = std::stoi(t.substr(6, 2));
        b.h = std::stoi(t.substr(8, 2));
        b.mi = std::stoi(t.substr(10, 2));
        bars.push_back(b);
    }
    return bars;
}

// A chart as the window builds it: a price panel with the four price series, a volume panel.
void FillChart(CChartControl& c, const std::vector<RecordedBar>& bars, int style = kCandles) {
    // Starts from an empty chart, so the panel and series counts that the tests expect do not
    // depend on what was there before.
    c.ResetChart();
    c.SetChartSymbol("IBM");
    const int price = c.AddPanel();
    const int volume = c.AddPanel();
    for (const char* s : {"IBM.open", "IBM.high", "IBM.low", "IBM.close"})
        c.AddSeries(s, style, price);
    c.AddSeries("IBM.volume", kVolume, volume);
    for (const RecordedBar& b : bars) {
        // The five points of a bar share one date and so form one record: 120 bars give 120
        // records, not 600.
        const double date = c.MakeDate(b.y, b.mo, b.d, b.h, b.mi, 0);
        c.AddPoint("IBM.open", date, b.open, false, true);
        c.AddPoint("IBM.high", date, b.high, false, true);
        c.AddPoint("IBM.low", date, b.low, false, true);
        c.AddPoint("IBM.close", date, b.close, false, true);
        c.AddPoint("IBM.volume", date, b.volume, false, true);
    }
    c.SetTitle(price, "IBM", "");
}

// The share of pixels that differ clearly between two pictures of one size (1 when sizes differ).
double DifferentShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 1.0;
    // Both pictures are brought to one format with 32 bits a pixel, which is what allows reading
    // their lines as QRgb below.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differ = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        // A pixel counts once when any one of its colour channels is off by more than 48 of 255.
        // Smaller shifts, such as those of smoothed edges, are ignored.
        for (int col = 0; col < x.width(); ++col)
            if (std::abs(qRed(p[col]) - qRed(q[col])) > 48 || std::abs(qGreen(p[col]) - qGreen(q[col])) > 48 ||
                std::abs(qBlue(p[col]) - qBlue(q[col])) > 48)
                ++differ;
    }
    return static_cast<double>(differ) / (x.width() * x.height());
}

// Compares the control's picture with the stored one (TVL_CHART_UPDATE_PICTURES=1 stores it anew)
// and leaves a copy for the reviewer.
void ExpectPicture(CChartControl& c, const std::string& name) {
    // Changes to the chart are drawn before the picture is taken, otherwise it could show an
    // earlier state.
    c.Flush();
    const QImage shot = c.grab().toImage();
    tvltest::SaveScreenshot(&c, name);
    const QString stored = QString::fromStdString(std::string(TVL_CHART_TEST_DATA) + "/" + name + ".png");
    // The variable only has to exist; its value is not looked at. The picture is then stored and
    // nothing is compared.
    if (std::getenv("TVL_CHART_UPDATE_PICTURES")) {
        ASSERT_TRUE(shot.save(stored));
        return;
    }
    const QImage want(stored);
    // An ASSERT in a helper leaves the helper alone, so a missing picture is reported and the test
    // goes on to the next one.
    ASSERT_FALSE(want.isNull()) << "no stored picture " << stored.toStdString();
    // At 720 by 420 there are 302400 pixels, so fewer than 9072 may differ clearly.
    EXPECT_LT(DifferentShare(shot, want), 0.03) << name;
}

// Gives each test a shown chart of a fixed size, since both the stored pictures and the mouse
// positions depend on the layout. PixelOf translates from records and values to the pixels that
// the mouse events need.
class ChartControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        chart.resize(720, 420);
        chart.show();
        // Mouse events and drawings make sense only once the window is really on the screen,
        // offscreen platform included.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }
    // Goes through the panel's bottom axis for the record and its right axis for the value. The
    // chart is flushed first so that the axes have their current ranges. The result is cut to
    // whole pixels, so a value read back from a click is only near the one asked for.
    QPoint PixelOf(int panel, double record, double value) {
        chart.Flush();
        QCPAxisRect* r = chart.PanelRect(panel);
        const double x = r->axis(QCPAxis::atBottom)->coordToPixel(record);
        const double y = r->axis(QCPAxis::atRight)->coordToPixel(value);
        return QPoint(static_cast<int>(x), static_cast<int>(y));
    }
    tvltest::TempWorkDir dir;
    CChartControl chart;
};

// Sets a value on many parts of the chart, saves it and loads it into a second control, so
// whatever is read back must have come through the file.
TEST_F(ChartControlTest, ChartFileKeepsTheWholeChart) {
    FillChart(chart, RecordedReply());
    chart.SetIntervalIndex(7);
    chart.SetSeriesColor("IBM.close", Rgb(10, 20, 30));
    chart.SetSeriesWeight("IBM.close", 3);
    chart.SetSeriesVisible("IBM.open", false);
    chart.SetUpColor(Rgb(1, 200, 1));
    chart.SetPriceStyle(2);
    chart.SetPriceStyleParam(1, 1.5);
    chart.SetDarvasBox(true);
    chart.SetDarvasPercent(0.02);
    chart.AddLevelLine(0, 196.0);
    chart.AddMark(0, 196.1, 5, 1, "Trade_1", "100 @ 196.10");
    chart.AddText(0, "IBM - 1 Min", "Watermark_1", Rgb(40, 40, 40), false, 0, 0);
    chart.HoldRange(true);
    chart.SetFirstVisible(20);
    chart.SetLastVisible(90);
    chart.HoldRange(false);
    const QString path = QString::fromStdString((dir.path() / "StockChart-1.scx").string());
    // Under this mask an ordinary new file would be readable by group and others (0644), so the
    // check below shows that SaveFile itself narrows the permissions. The mask belongs to the
    // whole process and is put back after the save.
    const mode_t mask = ::umask(022);
    ASSERT_EQ(chart.SaveFile(path.toStdString()), 1);
    ::umask(mask);
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther),
              QFileDevice::Permissions{})
        << "the chart file is readable by others";

    CChartControl again;
    ASSERT_GT(again.LoadFile(path.toStdString()), 0) << again.LastFileError().toStdString();
    EXPECT_EQ(again.ChartSymbol(), "IBM");
    EXPECT_EQ(again.IntervalIndex(), 7);
    EXPECT_EQ(again.RecordCount(), 120);
    EXPECT_EQ(again.PanelCount(), 2);
    EXPECT_EQ(again.SeriesCount(), 5);
    EXPECT_EQ(again.SeriesPanel("IBM.volume"), 1);
    EXPECT_EQ(again.SeriesType("IBM.close"), kCandles);
    EXPECT_EQ(again.SeriesColor("IBM.close"), Rgb(10, 20, 30));
    EXPECT_EQ(again.SeriesWeight("IBM.close"), 3);
    EXPECT_FALSE(again.SeriesVisible("IBM.open"));
    EXPECT_EQ(again.UpColor(), Rgb(1, 200, 1));
    EXPECT_EQ(again.PriceStyle(), 2);
    // Compared exactly, as are the Darvas percent and the points: the file has to keep enough
    // digits to give back the same double.
    EXPECT_EQ(again.PriceStyleParam(1), 1.5);
    EXPECT_TRUE(again.DarvasBox());
    EXPECT_EQ(again.DarvasPercent(), 0.02);
    EXPECT_EQ(again.FirstVisible(), 20);
    EXPECT_EQ(again.LastVisible(), 90);
    // Records count from 1, so these are the first, a middle and the last one.
    for (int r : {1, 60, 120}) {
        EXPECT_EQ(again.PointDate("IBM.close", r), chart.PointDate("IBM.close", r));
        EXPECT_EQ(again.PointValue("IBM.high", r), chart.PointValue("IBM.high", r));
        EXPECT_EQ(again.PointValue("IBM.volume", r), chart.PointValue("IBM.volume", r));
    }
    ASSERT_EQ(again.Model().Marks().size(), 1u);
    EXPECT_EQ(again.Model().Marks()[0].text, "100 @ 196.10");
    EXPECT_EQ(again.Model().Panel(0)->levelLines, std::vector<double>{196.0});
    EXPECT_EQ(again.ObjectKind("Watermark_1"), kTextObject);
}

// Each case damages a good file in one way and loads it into a control that already holds a chart.
// The load must give the right result code, say so once and leave the old chart as it was.
TEST_F(ChartControlTest, ABadFileLoadsNothingAndSaysSoOnce) {
    FillChart(chart, RecordedReply());
    // The study is there to bring a "period" entry into the saved file, which the period cases
    // below rewrite.
    ASSERT_TRUE(chart.CreateStudy(103, "Momentum", chart.AddPanel(), false));
    const std::string good = (dir.path() / "good.scx").string();
    ASSERT_EQ(chart.SaveFile(good), 1);
    QFile in(QString::fromStdString(good));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();

    struct Case {
        const char* name;
        QByteArray content;
        int result;
    };
    QByteArray foreign = bytes;
    foreign.replace("tvl-chart", "other-app");
    QByteArray newer = bytes;
    newer.replace("\"version\": 1", "\"version\": 9");
    QByteArray badSeries = bytes;
    // The chart has the panels 0 to 2, so a series on panel 5 is well-formed text that contradicts
    // the rest of the file.
    badSeries.replace("\"panel\": 1", "\"panel\": 5");
    // A study period the settings dialog could not give (the formula would read before its bars).
    auto period = [&bytes](const char* value) {
        // Works on a copy, so the cases do not build on each other's changes.
        QByteArray b = bytes;
        return b.replace("\"period\": 10", QByteArray("\"period\": ") + value);
    };
    // A replace that finds nothing would leave the file good, so the text must be there before the
    // period cases can mean anything.
    ASSERT_TRUE(bytes.contains("\"period\": 10"));
    // The periods take both ends of the range: 0 and -5 below it, 1001 above it. The first part of
    // earlier.scx is given its length of 12 because it contains zero bytes, at which a plain
    // string would end. The large file passes the limit by 11 bytes, one brace and 10 more blanks
    // than allowed.
    const Case cases[] = {
        {"period-negative.scx", period("-5"), kChartDamaged},
        {"period-zero.scx", period("0"), kChartDamaged},
        {"period-too-long.scx", period("1001"), kChartDamaged},
        {"truncated.scx", bytes.left(bytes.size() / 2), kChartDamaged},
        {"earlier.scx", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0", 12) + QByteArray(500, '\x01'), kChartOtherFormat},
        {"empty.scx", QByteArray(), kChartOtherFormat},
        {"foreign.scx", foreign, kChartOtherFormat},
        {"newer.scx", newer, kChartNewerVersion},
        {"inconsistent.scx", badSeries, kChartDamaged},
        {"large.scx", QByteArray("{") + QByteArray(kMaxChartFileBytes + 10, ' '), kChartTooLarge},
    };
    // One series with one record under another symbol: anything taken over from a refused file
    // would change one of the three checks at the end of the loop.
    CChartControl target;
    target.AddPanel();
    target.AddSeries("MSFT.close", kLine, 0);
    target.AddPoint("MSFT.close", target.MakeDate(2024, 1, 15, 9, 30, 0), 400.0, false, true);
    target.SetChartSymbol("MSFT");
    QSignalSpy said(&target, &IChartControl::MessageText);
    for (const Case& c : cases) {
        const std::string path = (dir.path() / c.name).string();
        QFile out(QString::fromStdString(path));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.content);
        // Closed before loading, so that all the bytes are in the file when the control reads it.
        out.close();
        // The spy gathers over all cases; emptied here, a count of 1 means one message for this
        // file.
        said.clear();
        EXPECT_EQ(target.LoadFile(path), c.result) << c.name;
        EXPECT_EQ(said.count(), 1) << c.name;
        EXPECT_FALSE(target.LastFileError().isEmpty());
        EXPECT_EQ(target.ChartSymbol(), "MSFT") << c.name;
        EXPECT_EQ(target.RecordCount(), 1) << c.name;
        EXPECT_EQ(target.SeriesName(0), "MSFT.close") << c.name;
    }
    EXPECT_LE(target.LoadFile((dir.path() / "missing.scx").string()), 0);
    EXPECT_TRUE(target.LastFileError().contains("could not be opened"));
    // The earlier control's files get their own words.
    target.LoadFile((dir.path() / "earlier.scx").string());
    EXPECT_TRUE(target.LastFileError().contains("earlier chart control"));
}

// Walks through the mouse in one chart: right clicks on and off a series, a dragged range, a line
// with its alert and a panel's close box. The steps build on each other, so their order matters.
TEST_F(ChartControlTest, MouseEventsNameWhatIsUnderTheCursor) {
    const auto bars = RecordedReply();
    FillChart(chart, bars, kLine);
    chart.HoldRange(true);
    chart.SetFirstVisible(1);
    chart.SetLastVisible(40);
    chart.HoldRange(false);
    chart.Flush();
    QSignalSpy rightObject(&chart, &IChartControl::ObjectRightClick);
    QSignalSpy rightNothing(&chart, &IChartControl::ChartRightClick);
    QWidget* plot = chart.Plot();

    // On the close line: a series, event kind 1000, selected.
    const QPoint onLine = PixelOf(0, 20, bars[19].close);
    QTest::mouseClick(plot, Qt::RightButton, {}, onLine);
    ASSERT_EQ(rightObject.count(), 1);
    EXPECT_EQ(rightObject[0][0].toInt(), kSeriesEvent);
    EXPECT_EQ(rightObject[0][1].toString(), "IBM.close");
    EXPECT_EQ(chart.SelectedObject(), "IBM.close");
    EXPECT_EQ(chart.CurrentPanel(), 0);

    // Far from every line, on the volume panel: nothing selected.
    QCPAxisRect* volume = chart.PanelRect(1);
    // The click also makes the volume panel the current one, although it hits no object.
    QTest::mouseClick(plot, Qt::RightButton, {}, QPoint(volume->left() + 5, volume->top() + 3));
    EXPECT_EQ(rightNothing.count(), 1);
    EXPECT_EQ(chart.SelectedObject(), "");
    EXPECT_EQ(chart.CurrentPanel(), 1);

    // A picked range: drag from record 5 to 15.
    QSignalSpy picked(&chart, &IChartControl::RangePicked);
    chart.PickRange();
    // Both ends use the same height, since a range needs only the records. The pixels are worked
    // out before the press, while the view still shows records 1 to 40.
    const QPoint from = PixelOf(0, 5, bars[4].close), to = PixelOf(0, 15, bars[4].close);
    QTest::mousePress(plot, Qt::LeftButton, {}, from);
    QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(chart.FirstVisible(), 5);
    EXPECT_EQ(chart.LastVisible(), 15);

    // A horizontal line from one click, then a line alert on it that the close crosses.
    chart.DrawHorizontalLine("Horizontal Line");
    // Five cents above the close of record 11, rounded to whole cents: a close of 196.10 gives
    // 196.15.
    const double level = std::round((bars[10].close + 0.05) * 100) / 100;
    QTest::mouseClick(plot, Qt::LeftButton, {}, PixelOf(0, 10, level));
    EXPECT_EQ(chart.ObjectKind("Horizontal Line"), kHorizontalLine);
    // The click lands on a whole pixel, so the line may stand slightly off the level. The prices
    // below are taken from where it really is.
    const double placed = chart.Model().Objects().at(0).value1;
    EXPECT_NEAR(placed, level, 0.05);
    const double lastDate = chart.PointDate("IBM.close", chart.RecordCount());
    // Puts the close below the line before the alert is set, so that the crossing comes from the
    // updates that follow.
    chart.UpdateLastPoint("IBM.close", lastDate, placed - 1.0);
    chart.SetLineAlert("Horizontal Line", "IBM.close", true, true, false);
    EXPECT_EQ(chart.LineAlertFlags("Horizontal Line"), 3);
    QSignalSpy alert(&chart, &IChartControl::LineAlertTriggered);
    // Half a point below is still the same side and must stay silent; only the step to one point
    // above crosses the line, hence a single alert.
    chart.UpdateLastPoint("IBM.close", lastDate, placed - 0.5);
    chart.UpdateLastPoint("IBM.close", lastDate, placed + 1.0);
    ASSERT_EQ(alert.count(), 1);
    EXPECT_EQ(alert[0][0].toString(), "Horizontal Line");
    EXPECT_EQ(alert[0][2].value<short>(), 1);

    // The volume panel's close box: the window hears of it first, and the panel goes once empty.
    QSignalSpy closed(&chart, &IChartControl::ObjectClosed);
    // The handler empties the panel while the signal is being sent. That is what lets the panel
    // go, leaving one.
    QObject::connect(&chart, &IChartControl::ObjectClosed, &chart, [this](int kind, const QString&, int panel, int) {
        if (kind == kPanelClosedEvent)
            chart.DeleteSeries("IBM.volume");
    });
    chart.Flush();
    const QRect box = chart.PanelRect(1)->rect();
    // The close box is hit 6 pixels in from the right edge and 8 below the top, in the layout as
    // it stands after the flush.
    QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(box.right() - 6, box.top() + 8));
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed[0][0].toInt(), kPanelClosedEvent);
    EXPECT_EQ(closed[0][2].toInt(), 1);
    EXPECT_EQ(chart.PanelCount(), 1);
}

TEST_F(ChartControlTest, LastValueBoxIsAskedForAtEachDrawing) {
    FillChart(chart, RecordedReply());
    QSignalSpy asked(&chart, &IChartControl::PaintLastValue);
    // Answers while the chart is being drawn, and for the price panel only, so the volume panel
    // gets no box.
    QObject::connect(&chart, &IChartControl::PaintLastValue, &chart, [this](int panel) {
        if (panel == 0)
            chart.ShowLastValue("IBM.close", 196.5, 1);
    });
    chart.Flush();
    EXPECT_EQ(asked.count(), 2);  // one a panel
    EXPECT_TRUE(chart.Model().lastValue.shown);
    QCPItemText* boxText = nullptr;
    // The box is found by its text: 196.5 is shown with two decimals.
    for (int i = 0; i < chart.Plot()->itemCount(); ++i)
        if (auto* t = qobject_cast<QCPItemText*>(chart.Plot()->item(i)); t && t->text() == "196.50")
            boxText = t;
    ASSERT_NE(boxText, nullptr);
    // The box stands inside the price panel, off the axis and its labels.
    const QRect panelRect = chart.PanelRect(0)->rect();
    EXPECT_GE(boxText->topLeft->pixelPosition().x(), panelRect.left());
    // One pixel of room for rounding at the right edge.
    EXPECT_LE(boxText->bottomRight->pixelPosition().x(), panelRect.right() + 1.0);
    tvltest::SaveScreenshot(&chart, "chart_last_value_box");
}

TEST_F(ChartControlTest, PicturesOfEveryPriceStyle) {
    const auto bars = RecordedReply();
    FillChart(chart, bars);
    chart.SetPriceFormat(2);
    chart.AddLevelLine(0, bars.front().close);
    chart.AddMark(0, bars[100].low, 101, 1, "Trade_1", "100 @ buy");
    chart.AddText(0, "IBM - 1 Min", "Watermark_1", Rgb(70, 70, 70), false, 0, 0);
    ExpectPicture(chart, "chart_two_panels");
    // Indexed by style and by parameter number, so row 0 and column 0 are only there to fill the
    // place. Style 2, for example, gets 0.05 as parameter 1 and 3 as parameter 2.
    const double params[9][3] = {{0, 0, 0}, {0, 0.05, 3}, {0, 0.03, 0}, {0, 0.05, 0}, {0, 3, 0},
                                 {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (int style = 1; style <= 8; ++style) {
        chart.SetPriceStyle(style);
        // Set at each style, to true or false, so that the filling of one style does not carry
        // over into the next picture.
        chart.SetFilledBoxes(style == 2 || style == 5 || style == 6 || style == 7);
        chart.SetPriceStyleParam(1, params[style][1]);
        chart.SetPriceStyleParam(2, params[style][2]);
        ExpectPicture(chart, "chart_style_" + std::to_string(style));
    }
    // Back to style 0, so the Darvas boxes are drawn without the last style of the loop.
    chart.SetPriceStyle(0);
    chart.SetDarvasBox(true);
    chart.SetDarvasPercent(0.001);
    ExpectPicture(chart, "chart_darvas");

    const std::string bmp = (dir.path() / "chart.bmp").string();
    ASSERT_TRUE(chart.SaveImage(bmp));
    // Read strictly as BMP: a file of another format would give an empty image, whose size is not
    // the chart's.
    const QImage back(QString::fromStdString(bmp), "BMP");
    EXPECT_EQ(back.size(), chart.size());
}

TEST_F(ChartControlTest, StudiesAreOfferedCreatedWithTheirDialogAndRecomputed) {
    const auto bars = RecordedReply();
    CChartControl fresh;
    QSignalSpy offered(&fresh, &IChartControl::StudyOffered);
    // The spy can only be attached once the control exists, and it still sees all offers: they
    // arrive with the event loop, not during construction.
    QCoreApplication::processEvents();
    ASSERT_EQ(offered.count(), static_cast<int>(StudyCatalogue().size()));
    EXPECT_EQ(offered[0][0].toString(), "Simple Moving Average");
    EXPECT_EQ(offered[0][1].toInt(), 0);

    FillChart(chart, bars, kLine);
    QSignalSpy opened(&chart, &IChartControl::StudyDialogOpened);
    QSignalSpy cancelled(&chart, &IChartControl::StudyDialogCancelled);
    QSignalSpy closed(&chart, &IChartControl::StudyDialogClosed);
    // With its dialog: OK takes the periods typed in.
    ASSERT_TRUE(chart.CreateStudy(0, "SMA", 0, true));
    // CreateStudy has returned while its dialog is still open, which is why the test can find the
    // dialog, fill it in and accept it.
    ASSERT_EQ(opened.count(), 1);
    auto* dialog = chart.findChild<CStudyParamsDlg*>();
    ASSERT_NE(dialog, nullptr);
    dialog->PeriodBox()->setValue(3);
    dialog->accept();
    EXPECT_EQ(cancelled.count(), 0);
    EXPECT_EQ(closed.count(), 1);
    const int n = chart.RecordCount();
    // A simple average over the period of 3 typed in: the last three closes divided by 3.
    const double want = (bars[n - 1].close + bars[n - 2].close + bars[n - 3].close) / 3;
    EXPECT_NEAR(chart.PointValue("SMA", n), want, 1e-9);
    EXPECT_EQ(chart.StudyCount(0), 1);

    // A new last price moves the study at once.
    const double lastDate = chart.PointDate("IBM.close", n);
    // One of three closes rises by 3.0, so the average rises by 3.0 / 3 = 1.0.
    chart.UpdateLastPoint("IBM.close", lastDate, bars[n - 1].close + 3.0);
    EXPECT_NEAR(chart.PointValue("SMA", n), want + 1.0, 1e-9);

    // Cancelled: reported before the close, the study stays for its holder to take away.
    ASSERT_TRUE(chart.CreateStudy(100, "RSI", chart.AddPanel(), true));
    chart.findChild<CStudyParamsDlg*>(QString(), Qt::FindDirectChildrenOnly)->reject();
    EXPECT_EQ(cancelled.count(), 1);
    // Counts both dialogs, the accepted one and this one; a cancelled dialog sends the cancel
    // signal and the close signal.
    EXPECT_EQ(closed.count(), 2);
    // A number that is not among the studies is refused.
    EXPECT_FALSE(chart.CreateStudy(555, "None", 0, false));

    // The definitions go into the chart file and come back computing.
    ASSERT_EQ(chart.SaveFile("studies.scx"), 1);
    CChartControl loaded;
    ASSERT_EQ(loaded.LoadFile("studies.scx"), kChartLoaded);
    EXPECT_EQ(loaded.StudyCount(0), 1);
    // The study whose dialog was cancelled was not removed, so it is saved and loaded like the
    // other.
    EXPECT_EQ(loaded.StudyCount(100), 1);
    // The new price replaces the last close, it is not added to it: 6.0 above the recorded close
    // moves the average by 6.0 / 3 = 2.0 from the first value.
    loaded.UpdateLastPoint("IBM.close", lastDate, bars[n - 1].close + 6.0);
    EXPECT_NEAR(loaded.PointValue("SMA", n), want + 2.0, 1e-9);
}

// Draws the kinds 0 to 14 in turn with the same drag from record 6 to record 20, then changes,
// deletes and saves them.
TEST_F(ChartControlTest, EveryDrawingToolIsDrawnWithTheMouse) {
    const auto bars = RecordedReply();
    FillChart(chart, bars, kLine);
    chart.HoldRange(true);
    chart.SetFirstVisible(1);
    chart.SetLastVisible(40);
    chart.HoldRange(false);
    QWidget* plot = chart.Plot();
    const double lo = bars[5].close, hi = bars[5].close + 0.5;
    for (int kind = 0; kind <= 14; ++kind) {
        SCOPED_TRACE(kind);
        const std::string name = "Tool " + std::to_string(kind);
        chart.DrawObject(kind, name);
        const QPoint from = PixelOf(0, 6, lo), to = PixelOf(0, 20, hi);
        QTest::mousePress(plot, Qt::LeftButton, {}, from);
        if (kind == kFreehandTool)
            for (int step = 1; step < 4; ++step) {
                // Made by hand so that each move carries the held left button. The three moves
                // pass the records 9, 12 and 15.
                QMouseEvent move(QEvent::MouseMove, PixelOf(0, 6 + step * 3, lo + step * 0.1), plot->mapToGlobal(PixelOf(0, 6 + step * 3, lo + step * 0.1)),
                                 Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(plot, &move);
            }
        QTest::mouseRelease(plot, Qt::LeftButton, {}, to);
        EXPECT_EQ(chart.ObjectKind(name), kind);
    }
    const auto& objects = chart.Model().Objects();
    // The objects stand in the order they were drawn, so the kind also serves as the index in the
    // checks below.
    ASSERT_EQ(objects.size(), 15u);
    EXPECT_GE(objects[kFreehandTool].points.size(), 4u);  // the press, the moves and the release
    // The anchors take the dates of whole records, although the clicks were cut to whole pixels.
    EXPECT_EQ(objects[kEllipseTool].date1, chart.PointDate("IBM.close", 6));
    EXPECT_EQ(objects[kEllipseTool].date2, chart.PointDate("IBM.close", 20));

    // Each is one object to select by clicking on one of its lines, colour and delete.
    chart.SetObjectColor(kQuadrantTool, "Tool 10", Rgb(1, 2, 3));
    EXPECT_EQ(chart.ObjectColor(kQuadrantTool, "Tool 10"), Rgb(1, 2, 3));
    chart.DeleteObject(kQuadrantTool, "Tool 10");
    EXPECT_EQ(chart.ObjectKind("Tool 10"), -1);
    chart.Flush();
    tvltest::SaveScreenshot(&chart, "chart_drawing_tools");

    ASSERT_EQ(chart.SaveFile("tools.scx"), 1);
    CChartControl loaded;
    ASSERT_EQ(loaded.LoadFile("tools.scx"), kChartLoaded);
    // Of the 15 drawn, the deleted "Tool 10" is not in the file.
    EXPECT_EQ(loaded.Model().Objects().size(), 14u);
    EXPECT_EQ(loaded.Model().Objects()[kFreehandTool].points, objects[kFreehandTool].points);
}

// Checks the lines worked out for a drawing without any control or window. The anchors are record
// 5 at 10.0 and record 15 at 20.0 until a case says otherwise.
TEST(DrawingShapes, LevelsFansAndChannels) {
    ChartObject o;
    o.value1 = 10.0;
    o.value2 = 20.0;
    o.kind = kQuadrantTool;
    auto shape = ShapeOf(o, 5, 15, {}, 30);
    ASSERT_EQ(shape.lines.size(), 5u);
    // The lines divide the height into quarters: 10 + 10 / 4 = 12.5.
    EXPECT_DOUBLE_EQ(shape.lines[1].y1, 12.5);
    o.kind = kTironeTool;
    shape = ShapeOf(o, 5, 15, {}, 30);
    ASSERT_EQ(shape.lines.size(), 3u);
    // The middle line lies halfway between 10 and 20.
    EXPECT_DOUBLE_EQ(shape.lines[1].y1, 15.0);
    o.kind = kSpeedLinesTool;
    shape = ShapeOf(o, 5, 15, {}, 30);
    ASSERT_EQ(shape.lines.size(), 3u);
    EXPECT_TRUE(shape.lines[2].ray);
    // This line reaches a third of the rise at the second anchor, 10 + 10 / 3, and runs on from
    // there as a ray.
    EXPECT_NEAR(shape.lines[2].y2, 10.0 + 10.0 / 3.0, 1e-12);
    // Time zones at 1, 2, 3, 5, 8, 13 anchor distances (here 2 records) while on the chart.
    o.kind = kTimeZonesTool;
    shape = ShapeOf(o, 5, 7, {}, 30);
    std::vector<double> xs;
    for (const auto& l : shape.lines)
        xs.push_back(l.x1);
    // The first anchor, then 5 plus 2, 4, 6, 10 and 16. The next one, 5 + 13 * 2 = 31, is past the
    // last record, 30.
    EXPECT_EQ(xs, (std::vector<double>{5, 7, 9, 11, 15, 21}));
    // A regression channel of closes on a straight rise has no width.
    std::vector<double> closes;
    for (int i = 1; i <= 30; ++i)
        closes.push_back(100.0 + i);
    // The closes run from 101 to 130, so record 10 goes from 110 to 115 and is the only one off
    // the line.
    closes[9] = 115.0;  // one outlier, 5 above the line at record 10
    o.kind = kRaffRegressionTool;
    shape = ShapeOf(o, 1, 30, closes, 30);
    ASSERT_EQ(shape.lines.size(), 3u);
    EXPECT_GT(shape.lines[1].y1 - shape.lines[0].y1, 4.0);
    o.kind = kErrorChannelTool;
    const auto error = ShapeOf(o, 1, 30, closes, 30);
    // The same outlier must widen this channel less than the Raff channel above.
    EXPECT_LT(error.lines[1].y1 - error.lines[0].y1, shape.lines[1].y1 - shape.lines[0].y1);
}

}  // namespace
