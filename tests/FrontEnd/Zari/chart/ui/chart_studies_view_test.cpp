// CChartView's studies, drawings and line alerts against a small host: free names, the study
// dialog's events, removal, the alert dialogs, and corrected bars under either date order.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>
#include <ctime>
#include <memory>

#include <qcustomplot.h>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/chart/control/ChartControl.h"
#include "FrontEnd/Zari/chart/control/StudyParamsDlg.h"
#include "FrontEnd/Zari/chart/core/ChartOverrides.h"
#include "FrontEnd/Zari/chart/ui/ChartAlertDlgs.h"
#include "FrontEnd/Zari/chart/ui/ChartDataDlg.h"
#include "FrontEnd/Zari/chart/ui/ChartView.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "gui/format/Separators.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/ui/MessageBox.h"
#include "utility/convert/DateTimeText.h"
#include "tests/support/TempWorkDir.h"

using namespace tvl::chart;

namespace {

// Host that answers the view with fixed values. Asking for bars or a quote subscription does
// nothing here, so a test has to feed each reply to the view itself. What the tests read back is
// cacheMap, where corrections land, and the texts from Text.
struct StudyViewHost : IChartWindowHost {
    void RequestChart(CChartRqstMsg&, CBaseFrame&) override {}
    void SubscribeSymbolQuote(CBaseFrame&, const std::string&, bool) override {}
    const CQuoteInfo* QuoteRecord(const std::string&) const override { return &quote; }
    bool AltSizeSwitch() const override { return false; }
    // The alert and correction tests compare these strings letter for letter with what the message
    // box hook collects, so a change here needs the same change in their expectations.
    std::string Text(int id) const override {
        switch (id) {
        case 63107: return "Add Alert";
        case 63108: return "Please select a Source.";
        case 63109: return "Please select when the alert shoud be triggered.";
        case 63117: return "Please enter a number of 0 or more.";
        default: return "?";
        }
    }
    std::string SettingsFile() const override { return "settings.ini"; }
    std::string TemplateFile() const override { return "template.ini"; }
    std::string CurrentLayout() const override { return {}; }
    bool InLayoutChange() const override { return false; }
    ChartOverrides* Overrides() override { return &overrides; }
    void BroadcastChartDataChanged(CBaseFrame* except, const std::string& prefix) override { changed.push_back(prefix); }
    CQuoteInfo quote;
    // Must stay declared above overrides, which is constructed from it: members are initialised in
    // declaration order. Tests look into this map directly to see what a dialog wrote through
    // overrides.
    ChartOverrides::Map cacheMap;  // as the client cache holds it
    ChartOverrides overrides{cacheMap};
    std::vector<std::string> changed;
};

class ChartStudiesView : public ::testing::Test {
protected:
    // Brings the view to a loaded chart in the order it expects: time zone and template first,
    // since the view is built under them, then symbol, quote reply and chart reply. The fixed zone
    // rule keeps local bar times independent of the machine.
    void SetUp() override {
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
        dir.write("template.ini", "[StockChart-0]\nTimeRange=0\n");
        view = std::make_unique<CChartView>(host, frame);
        view->resize(700, 420);
        view->show();
        view->SetSymbol("IBM", false);
        CQuoteRplyMsg quotes;
        auto* item = new CQuoteItem;
        item->Sym = "IBM";
        quotes.AddQuoteItem(item);
        view->OnQuoteReply(quotes);
        CChartRplyMsg reply;
        // The view asks for IBM's bars under this symbol, so the reply carries it too; '=' marks a
        // fresh load, not a page of older bars.
        reply.Sym = "IBM@*";
        reply.RqstType = '=';
        for (int i = 0; i < 40; ++i) {  // newest first, rising to 10:00
            // Minutes since midnight: i = 0 gives 600, "1000" and a price of 140; i = 3 gives 597,
            // "0957" and 137; the last, i = 39, gives 561, "0921" and 101. With the date in front,
            // each time has 12 characters and no seconds.
            const int m = 600 - i;
            auto* b = new CChartItem;
            char t[16];
            std::snprintf(t, sizeof t, "%02d%02d", m / 60, m % 60);
            b->Time = DateNow() + t;
            b->Open = b->High = b->Low = b->Close = 140.0 - i;
            b->Volume = 100;
            reply.AddChartItem(b);
        }
        view->OnChartReply(reply);
        QCoreApplication::processEvents();  // the control offers its studies
    }
    // The view goes while the host, the frame and the test's time zone are still in place. A test
    // may already have reset it; a second reset does nothing.
    void TearDown() override {
        view.reset();
        unsetenv("TZ");
        tzset();
    }
    // The cast is unchecked and holds only as long as the view creates a CChartControl.
    CChartControl& Chart() { return static_cast<CChartControl&>(view->Control()); }
    // The study dialog the control opened for the last study, answered.
    void AnswerStudyDialog(bool ok) {
        auto* dialog = Chart().findChild<CStudyParamsDlg*>();
        // A fatal assertion leaves only this helper, not the calling test, which carries on with
        // the dialog unanswered.
        ASSERT_NE(dialog, nullptr);
        ok ? dialog->accept() : dialog->reject();
        QCoreApplication::processEvents();
    }
    tvltest::TempWorkDir dir;
    StudyViewHost host;
    CBaseFrame frame;
    std::unique_ptr<CChartView> view;
};

TEST_F(ChartStudiesView, StudiesTakeFreeNamesOnTheirPanelsAndKeepTheLastBar) {
    IChartControl& c = view->Control();
    ASSERT_GT(view->StudyNames().size(), 10u);  // the control's studies and the volume
    EXPECT_EQ(view->StudyNames().at(503), "Volume");
    EXPECT_EQ(view->StudyNames().at(0), "Simple Moving Average");
    // Panels count from 0, so this count is also the index the next new panel will get.
    const int panels = c.PanelCount();

    view->AddStudy(0, "SMA");
    // The view is busy from adding a study until its dialog has been answered.
    EXPECT_TRUE(view->ControlBusy());
    AnswerStudyDialog(true);
    EXPECT_FALSE(view->ControlBusy());
    // Same type and same name again: the view has to pick the next free name, "SMA 2", and leave
    // the first line alone.
    view->AddStudy(0, "SMA");
    AnswerStudyDialog(true);
    EXPECT_EQ(c.SeriesPanel("SMA"), 0);   // an overlay, on the prices
    EXPECT_EQ(c.SeriesPanel("SMA 2"), 0);
    EXPECT_EQ(c.StudyCount(0), 2);
    EXPECT_EQ(c.PanelCount(), panels);
    EXPECT_EQ(c.LastVisible(), c.RecordCount());  // added at the end: the newest bar stays shown

    view->AddStudy(100, "RSI");
    AnswerStudyDialog(true);
    EXPECT_EQ(c.SeriesPanel("RSI"), panels);  // a panel study gets a panel of its own
    EXPECT_TRUE(view->HasStudyType(100));

    // Cancelled in its dialog: the study goes once the control is done with it.
    view->AddStudy(102, "Stochastic");
    AnswerStudyDialog(false);
    QCoreApplication::processEvents();
    // A negative panel means that no series of that name exists.
    EXPECT_LT(c.SeriesPanel("Stochastic"), 0);
    EXPECT_EQ(c.StudyCount(102), 0);

    // Removing a study line from its panel; the close stays (its command is off).
    emit c.ObjectRightClick(kSeriesEvent, "SMA 2", 0, 0);
    // The command carries no name; it works on the object of the last right click, so each removal
    // needs its own click first.
    EXPECT_TRUE(IsCommandEnabled(ID_REMOVE_STUDY, view->CommandState()));
    view->OnCommand(ID_REMOVE_STUDY);
    EXPECT_LT(c.SeriesPanel("SMA 2"), 0);
    EXPECT_EQ(c.SeriesPanel("SMA"), 0);
    emit c.ObjectRightClick(kSeriesEvent, "IBM.close", 0, 0);
    // Sent although the command is off, so OnCommand itself has to leave the close in place.
    view->OnCommand(ID_REMOVE_STUDY);
    EXPECT_EQ(c.SeriesPanel("IBM.close"), 0);
}

TEST_F(ChartStudiesView, ASecondHorizontalLineDoesNotReplaceTheFirst) {
    IChartControl& c = view->Control();
    QWidget* plot = Chart().Plot();
    Chart().Flush();
    for (int i = 0; i < 2; ++i) {
        view->OnCommand(ID_TOOL_HORIZONTAL);
        QCPAxisRect* r = Chart().PanelRect(0);
        // The clicks land 40 and 100 pixels below the panel's top, far enough apart to give two
        // separate lines.
        QTest::mouseClick(plot, Qt::LeftButton, {}, QPoint(r->left() + 50, r->top() + 40 + 60 * i));
    }
    EXPECT_EQ(c.ObjectKind("Horizontal"), kHorizontalLine);
    EXPECT_EQ(c.ObjectKind("Horizontal 2"), kHorizontalLine);
    // Drawings and series both count as taken names. Asking does not reserve the answer.
    EXPECT_EQ(view->UniqueSeriesName("Horizontal"), "Horizontal 3");
    EXPECT_EQ(view->UniqueSeriesName("IBM.close"), "IBM.close 2");

    // The fired alert's window takes the alert away when asked to, and goes.
    c.SetLineAlert("Horizontal", "IBM.CLOSE", true, false, true);
    view->OnAlertTriggered("Horizontal", "IBM.CLOSE", 1, 130.0, 130.1);
    CChartTriggeredDlg* fired = view->AlertWindow("Horizontal");
    ASSERT_NE(fired, nullptr);
    // Has to be ticked before accept, which acts on the box as it closes the window.
    fired->RemoveAlert()->setChecked(true);
    fired->accept();
    EXPECT_EQ(c.LineAlertFlags("Horizontal"), 0);
    // Deferred deletes wait for an event loop, and the test runs none, so they are delivered by
    // hand before the window is looked up again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->AlertWindow("Horizontal"), nullptr);
}

TEST_F(ChartStudiesView, TheAlertDialogListsItsPanelsSourcesAndRefusesWhatIsMissing) {
    // Gives the source list a second entry; without the study only the close would be offered.
    view->AddStudy(0, "SMA");
    AnswerStudyDialog(true);
    std::vector<std::string> said;
    // Takes the place of the real message box, which would wait for a user, and answers OK.
    const auto old = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        said.push_back(r.text + "|" + r.caption);
        return IDOK;
    });
    IChartControl& c = view->Control();
    CChartAlertDlg dialog(view.get(), host, c, "", false, false, false);
    QStringList items;
    for (int i = 0; i < dialog.SourceList()->count(); ++i)
        items << dialog.SourceList()->itemText(i);
    EXPECT_EQ(items, (QStringList{"IBM.CLOSE", "SMA"}));  // not the open, high or low
    EXPECT_EQ(dialog.SourceList()->currentIndex(), 0);   // no source yet: the first
    // With nothing selected and no condition ticked, two things are missing, yet only the source
    // is reported: that check comes first and ends the attempt.
    dialog.SourceList()->setCurrentIndex(-1);
    dialog.accept();
    dialog.SourceList()->setCurrentIndex(1);
    dialog.Check(1014)->setChecked(true);  // repeating alone says nothing about when
    dialog.accept();
    EXPECT_EQ(said, (std::vector<std::string>{"Please select a Source.|Add Alert",
                                              "Please select when the alert shoud be triggered.|Add Alert"}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // This box is the falling condition, read back through OnFall. It is enough to let the dialog
    // close.
    dialog.Check(1013)->setChecked(true);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Source(), "SMA");
    EXPECT_TRUE(dialog.OnFall());
    // The hook refers to the local list, so the former hook must be back before the test returns.
    SetMessageBoxHook(old);
}

TEST_F(ChartStudiesView, FiredAlertsStackInOneWindowPerLineThatClosesWithTheChart) {
    view->OnAlertTriggered("Horizontal", "IBM.CLOSE", 1, 130.5, 130.6);
    CChartTriggeredDlg* first = view->AlertWindow("Horizontal");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->windowTitle(), "IBM.CLOSE");
    // Of the two prices passed in, 130.5 and 130.6, the window shows the first, with two decimals.
    EXPECT_EQ(first->ShownValue(), "130.50");
    EXPECT_TRUE(first->ShowsUpIcon());
    // The same line again: its open window takes the occurrence.
    view->OnAlertTriggered("Horizontal", "IBM.CLOSE", -1, 130.5, 130.4);
    EXPECT_EQ(view->AlertWindow("Horizontal"), first);
    EXPECT_EQ(first->Occurrences(), 2u);
    // The direction argument picks the icon: 1 shows up, -1 does not. The window shows its newest
    // occurrence.
    EXPECT_FALSE(first->ShowsUpIcon());
    // Another line: a second window, cascaded from the first.
    view->OnAlertTriggered("Horizontal 2", "SMA", 1, 120.0, 120.1);
    CChartTriggeredDlg* second = view->AlertWindow("Horizontal 2");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // OK goes back one occurrence, then the window goes and leaves the map.
    first->accept();
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->ShowsUpIcon());
    first->accept();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->AlertWindow("Horizontal"), nullptr);
    // The chart closes: its alert windows go with it.
    QPointer<CChartTriggeredDlg> left = second;
    view.reset();
    EXPECT_TRUE(left.isNull());
}

// The grid shows dates in the user's order, but a correction must reach the same bar and the same
// key whichever order is set.
TEST_F(ChartStudiesView, CorrectionsFindTheirBarUnderEitherDateOrderAndRefuseNonNumbers) {
    std::vector<std::string> said;
    const auto old = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        said.push_back(r.text);
        return IDOK;
    });
    IChartControl& c = view->Control();
    for (const auto order : {tvlgui::DateOrder::DayMonthYear, tvlgui::DateOrder::MonthDayYear}) {
        SCOPED_TRACE(static_cast<int>(order));
        tvlgui::UserSeparators seps;
        seps.Dates = order;
        // Set before the dialog is built, so that its rows are made under this order. The setting
        // is global and is put back after the loop.
        tvlgui::SetUserSeparators(seps);
        // Forgets the correction of the pass before; otherwise the check for an empty map would
        // fail in the second pass.
        host.overrides.RemovePrefix("IBM_1_");
        CChartDataDlg dialog(*view, host, true);
        const int row = 3;  // the fourth newest bar: 09:57
        dialog.Grid()->item(row, 4)->setText("12x");
        dialog.accept();
        // The list is not cleared between passes, so it holds one message after the first and two
        // after the second.
        ASSERT_EQ(said.size(), order == tvlgui::DateOrder::DayMonthYear ? 1u : 2u);
        EXPECT_EQ(said.back(), "Please enter a number of 0 or more.");
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(host.cacheMap.empty());  // nothing written
        dialog.Grid()->item(row, 4)->setText("99.25");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(host.cacheMap.size(), 1u);
        // The key is symbol, interval and the bar's full time. The bar arrived as "0957" without
        // seconds; the key has them as "095700".
        EXPECT_EQ(host.cacheMap.begin()->first, "IBM_1_" + DateNow() + "095700");
        // Records count from 1, oldest first, while grid rows count from 0, newest first: row 3 of
        // 40 bars is record 37.
        EXPECT_EQ(c.PointValue("IBM.close", c.RecordCount() - 3), 99.25);
    }
    tvlgui::SetUserSeparators(tvlgui::UserSeparators());
    SetMessageBoxHook(old);
}

}  // namespace
