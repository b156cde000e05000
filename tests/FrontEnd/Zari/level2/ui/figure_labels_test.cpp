// The Level 2 window's Level 1 and best-bid-offer bars set at every tick: each label shows the last
// text and colours it was given, whether the colours changed, came back or were set from outside.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <array>
#include <string>

#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "gui/controls/SteadyBoxLayout.h"
#include "gui/skin/StyleSheet.h"
#include "platform/ui/CtrlId.h"

using namespace tvl::level2;

namespace {

std::string SheetOf(QLabel* l) { return LabelLookSheet(l); }
std::string Sheet(const char* back, const char* fore) {
    return std::string("QLabel{background:") + back + ";color:" + fore + ";padding:1px 3px;}";
}

TEST(L2FigureLabels, TheLastFigureFollowsEveryTickColourChangeAndEveryText) {
    CLevelOneDlgBar bar;
    struct Step {
        double last;
        char tick;
        const char* text;
        const char* back;
        const char* fore;
    };
    const Step steps[] = {
        {10.5, 'U', "10.50", "#008000", "#ffffff"},   // an up tick: green
        {10.75, 'U', "10.75", "#008000", "#ffffff"},  // same colours, a new text
        {10.25, 'D', "10.25", "#800000", "#ffffff"},  // down: red
        {10.5, 'U', "10.50", "#008000", "#ffffff"},   // back to the colours it had before
        {10.5, 0, "10.50", "#2d2d2d", "#e6e6e6"},     // no mark: the plain colours
        {0, 0, "", "#2d2d2d", "#e6e6e6"},
    };
    for (const Step& s : steps) {
        bar.SetFigures(s.last, 0.25, 11, 9, 10, 1200, s.tick, 2);
        QLabel* last = bar.Figure(CLevelOneDlgBar::kLast);
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->text().toStdString(), s.text) << s.last;
        EXPECT_EQ(SheetOf(last), Sheet(s.back, s.fore)) << s.last << " tick " << int(s.tick);
    }
}

TEST(L2FigureLabels, ASheetSetFromOutsideIsPutBackByTheNextSameColours) {
    CBboDlgBar bar;
    const std::array<bool, 5> hilite{true, true, true, true, true};
    bar.SetQuote("10.00", "300", "10.01", "10.02", "400", '+', '+', '-', hilite);
    QLabel* bid = bar.Control(CBboDlgBar::kBidPrice);
    ASSERT_NE(bid, nullptr);
    ASSERT_EQ(SheetOf(bid), Sheet("#008000", "#ffffff"));
    bid->setStyleSheet("QLabel{background:#123456;}");
    bar.SetQuote("10.00", "300", "10.01", "10.02", "400", '+', '+', '-', hilite);
    EXPECT_EQ(SheetOf(bid), Sheet("#008000", "#ffffff"));
    EXPECT_EQ(SheetOf(bar.Control(CBboDlgBar::kAskPrice)), Sheet("#800000", "#ffffff"));
    bar.SetBidSizeChange(-100, true);
    EXPECT_EQ(SheetOf(bar.Control(CBboDlgBar::kBidSize)), Sheet("#800000", "#ffffff"));
    EXPECT_EQ(bar.Control(CBboDlgBar::kBidSize)->text().toStdString(), "300");
    bar.SetBidSizeChange(0, true);
    EXPECT_EQ(SheetOf(bar.Control(CBboDlgBar::kBidSize)), Sheet("#2d2d2d", "#e6e6e6"));
}

// A tick's colour change sets no sheet on a label that draws its own line of text (setting one
// polishes the label again); a greyed label, which the label's own drawing shows, gets its colours'.
TEST(L2FigureLabels, AColourChangeSetsNoSheetWhileTheLabelDrawsItsOwnText) {
    struct StyleChanges : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::StyleChange ? 1 : 0;
            return false;
        }
    } changes;
    CLevelOneDlgBar bar;
    bar.show();
    bar.SetFigures(10.5, 0.25, 11, 9, 10, 1200, 'U', 2);
    QLabel* last = bar.Figure(CLevelOneDlgBar::kLast);
    last->installEventFilter(&changes);
    const QString sheet = last->styleSheet();
    for (char tick : {'D', 'U', '\0', 'D'})
        bar.SetFigures(10.25, 0.25, 11, 9, 10, 1200, tick, 2);
    EXPECT_EQ(changes.n, 0) << "a colour change polished the label again";
    EXPECT_EQ(last->styleSheet(), sheet);
    EXPECT_EQ(SheetOf(last), Sheet("#800000", "#ffffff"));
    last->setEnabled(false);
    EXPECT_EQ(last->styleSheet().toStdString(), Sheet("#800000", "#ffffff")) << "a greyed label draws with the sheet";
    last->setEnabled(true);
    EXPECT_EQ(last->styleSheet(), sheet);
}

TEST(L2FigureLabels, EachBarFindsItsLabelsByTheirControlIds) {
    CLevelOneDlgBar l1;
    for (int id : {CLevelOneDlgBar::kLast, CLevelOneDlgBar::kArrow, CLevelOneDlgBar::kChange, CLevelOneDlgBar::kPercent,
                   CLevelOneDlgBar::kVolume, CLevelOneDlgBar::kHigh, CLevelOneDlgBar::kLow, CLevelOneDlgBar::kOpen,
                   CLevelOneDlgBar::kClose}) {
        ASSERT_NE(l1.Figure(id), nullptr) << id;
        EXPECT_EQ(l1.Figure(id), FindCtrl(&l1, id)) << id;
    }
    EXPECT_EQ(l1.Figure(CLevelOneDlgBar::kSymbolBox), nullptr) << "the symbol box is no figure";
    CBboDlgBar bbo;
    for (int id : {CBboDlgBar::kBidPrice, CBboDlgBar::kBidSize, CBboDlgBar::kLastPrice, CBboDlgBar::kAskPrice,
                   CBboDlgBar::kAskSize})
        EXPECT_EQ(bbo.Control(id), FindCtrl(&bbo, id)) << id;
}

// The best-bid-offer bar's labels share its width by their texts' sizes: after every quote each
// label stands where a bar given that quote afresh puts it, and only a quote that changes a label's
// size (a text wider than its least width, or back) lays the bar out again.
TEST(L2FigureLabels, TheLabelsStandWhereTheirTextsPutThemAndSameSizeTextsLayNothingOut) {
    struct Step {
        const char *bid, *bidSize, *last, *ask, *askSize;
        bool resized;  // a label's size changed
    };
    const Step steps[] = {
        {"10.00", "300", "10.01", "10.02", "400", false},  // within the labels' least widths
        {"01.00", "030", "01.01", "01.02", "040", false},
        {"1234567.00", "030", "01.01", "01.02", "040", true},  // the bid grows: its neighbours move
        {"7654321.00", "030", "01.01", "01.02", "040", false},  // the same characters in another order
        {"9.5", "3", "", "10.02", "40000", true},  // back within its least width
        {"", "", "", "", "", false},
    };
    const std::array<bool, 5> plain{};
    CBboDlgBar bar;
    bar.resize(640, 30);
    bar.show();
    auto* lay = dynamic_cast<CSteadyHBoxLayout*>(bar.layout());
    ASSERT_NE(lay, nullptr);
    for (const Step& s : steps) {
        const int passes = lay->Invalidations();
        bar.SetQuote(s.bid, s.bidSize, s.last, s.ask, s.askSize, 0, 0, 0, plain);
        QApplication::processEvents();
        CBboDlgBar fresh;
        fresh.resize(640, 30);
        fresh.SetQuote(s.bid, s.bidSize, s.last, s.ask, s.askSize, 0, 0, 0, plain);
        fresh.show();
        QApplication::processEvents();
        for (int id : {CBboDlgBar::kBidPrice, CBboDlgBar::kBidSize, CBboDlgBar::kLastPrice, CBboDlgBar::kAskPrice,
                       CBboDlgBar::kAskSize})
            EXPECT_EQ(bar.Control(id)->geometry(), fresh.Control(id)->geometry()) << s.bid << " label " << id;
        EXPECT_EQ(bar.Control(CBboDlgBar::kBidPrice)->text().toStdString(), s.bid);
        // One pass for the whole quote however many labels changed their size: the check that lets
        // it through and the pass's own.
        if (s.resized)
            EXPECT_EQ(lay->Invalidations(), passes + 2) << s.bid;
        else
            EXPECT_EQ(lay->Invalidations(), passes) << s.bid;
    }
}

// The tick arrow comes and goes with the last trade's mark: its place keeps one width (that of its
// widest arrow, in the bar's font), so no figure moves and the row is not laid out again for it.
TEST(L2FigureLabels, TheArrowsPlaceKeepsItsWidthWhetherAnArrowShowsOrNot) {
    CLevelOneDlgBar bar;
    bar.resize(900, 30);
    bar.show();
    auto* lay = dynamic_cast<CSteadyHBoxLayout*>(bar.layout());
    ASSERT_NE(lay, nullptr);
    QLabel* arrow = bar.Figure(CLevelOneDlgBar::kArrow);
    QLabel* change = bar.Figure(CLevelOneDlgBar::kChange);
    bar.SetFigures(10.0, 0.5, 11.0, 9.0, 9.5, 1000, 'U', 2);
    QApplication::processEvents();
    const QRect arrowAt = arrow->geometry(), changeAt = change->geometry();
    EXPECT_GE(arrowAt.width(), arrow->sizeHint().width());
    const int passes = lay->Invalidations();
    for (char tick : {'D', '\0', 'U', '\0', 'D'}) {
        bar.SetFigures(10.0, 0.5, 11.0, 9.0, 9.5, 1000, tick, 2);
        QApplication::processEvents();
        EXPECT_EQ(arrow->geometry(), arrowAt) << int(tick);
        EXPECT_EQ(change->geometry(), changeAt) << int(tick);
    }
    EXPECT_EQ(lay->Invalidations(), passes);
    // A larger font gives the arrow a wider place, as wide as its arrow then needs.
    QFont big = arrow->font();
    big.setPointSize(big.pointSize() * 3);
    arrow->setFont(big);
    bar.SetFigures(10.0, 0.5, 11.0, 9.0, 9.5, 1000, 0, 2);
    QApplication::processEvents();
    const int emptyWidth = arrow->width();
    EXPECT_GT(emptyWidth, arrowAt.width());
    bar.SetFigures(10.0, 0.5, 11.0, 9.0, 9.5, 1000, 'U', 2);
    QApplication::processEvents();
    EXPECT_EQ(arrow->width(), emptyWidth);
    EXPECT_GE(emptyWidth, arrow->sizeHint().width());
}

// A bar's label measures a text as the plain label's own rule does, the first time and when the text
// comes back, and again after the label's font changes.
TEST(L2FigureLabels, ALabelsSizesAreThoseOfThePlainLabelRule) {
    CLevelOneDlgBar bar;
    bar.show();
    const char* const texts[] = {"", "1", "10.25", "1234567.00", "\u25B2", "<b>bold</b>", "a&b", "a rather long text",
                                 "a\ttab", "two\nlines"};
    QFont bigger = bar.font();
    bigger.setPointSize(bigger.pointSize() + 5);
    // Shown, each label is polished into a styled panel by its sheet's padding: a framed label's
    // rule indents a text that stands against a side (the status bar's message stands left).
    bar.Figure(CLevelOneDlgBar::kVolume)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    bar.Figure(CLevelOneDlgBar::kArrow)->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    for (int round = 0; round < 3; ++round)
        for (int id : {CLevelOneDlgBar::kLast, CLevelOneDlgBar::kArrow, CLevelOneDlgBar::kVolume})
            for (const char* text : texts) {
                QLabel* l = bar.Figure(id);
                ASSERT_NE(l->frameWidth(), 0) << "polished, label " << id;
                if (round == 2)
                    l->setFont(bigger);
                l->setText(QString::fromUtf8(text));
                EXPECT_EQ(l->sizeHint(), l->QLabel::sizeHint()) << text << " label " << id << " round " << round;
                EXPECT_EQ(l->minimumSizeHint(), l->QLabel::minimumSizeHint()) << text << " label " << id;
            }
    // The same text measured again after its look changed (least width, margin, alignment) follows it.
    QLabel* last = bar.Figure(CLevelOneDlgBar::kLast);
    last->setText("1234567.00");
    const QSize before = last->sizeHint();
    last->setMinimumWidth(before.width() + 40);
    EXPECT_EQ(last->sizeHint(), last->QLabel::sizeHint());
    EXPECT_NE(last->sizeHint(), before);
    last->setMargin(4);
    EXPECT_EQ(last->sizeHint(), last->QLabel::sizeHint());
    EXPECT_EQ(last->minimumSizeHint(), last->QLabel::minimumSizeHint());
    last->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(last->sizeHint(), last->QLabel::sizeHint());
    // A picture in place of the text, the text back, the picture again: each measured as it shows.
    QPixmap picture(37, 29);
    picture.fill(Qt::red);
    for (int step = 0; step < 3; ++step) {
        if (step == 1)
            last->setText("1234567.00");
        else
            last->setPixmap(picture);
        EXPECT_EQ(last->sizeHint(), last->QLabel::sizeHint()) << "step " << step;
        EXPECT_EQ(last->minimumSizeHint(), last->QLabel::minimumSizeHint()) << "step " << step;
    }
}

// A figure given the text it was last given shows it, also after its text was set from elsewhere.
TEST(L2FigureLabels, ATextGivenAgainIsShownAfterAnotherHandSetOne) {
    CLevelOneDlgBar bar;
    bar.SetFigures(10.5, 0.25, 11, 9, 10, 1200, 'U', 2);
    QLabel* high = bar.Figure(CLevelOneDlgBar::kHigh);
    ASSERT_EQ(high->text().toStdString(), "11.00");
    high->setText("elsewhere");
    bar.SetFigures(10.5, 0.25, 11, 9, 10, 1200, 'U', 2);
    EXPECT_EQ(high->text().toStdString(), "11.00");
    bar.SetFigures(10.5, 0.25, 12, 9, 10, 1200, 'U', 2);
    EXPECT_EQ(high->text().toStdString(), "12.00");
}

// How many pixels of a label differ from a plain label with its sheet, font, alignment, size and text.
int PixelsOffAPlainLabel(QLabel* shown) {
    QLabel plain;
    plain.setStyleSheet(QString::fromStdString(LabelLookSheet(shown)));
    plain.setFont(shown->font());
    plain.setAlignment(shown->alignment());
    plain.setAutoFillBackground(true);
    plain.setEnabled(shown->isEnabled());
    plain.setText(shown->text());
    plain.setFixedSize(shown->size());
    const QImage a = shown->grab().toImage(), b = plain.grab().toImage();
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// What a bar's label shows is what a plain label with its sheet, font, alignment and size shows,
// pixel for pixel: texts that fit and that do not, an empty one, the tick colours, with and without
// the application's skin, a greyed label and a sheet set from outside.
TEST(L2FigureLabels, TheLabelsLookAsAPlainLabelWithTheirSheetDrawsThem) {
    auto differing = PixelsOffAPlainLabel;
    for (const bool skinned : {false, true}) {
        if (skinned)
            ApplyTvlGraySkin();
        CBboDlgBar bar;
        bar.resize(420, 30);
        bar.show();
        QApplication::processEvents();
        for (int id : {CBboDlgBar::kBidPrice, CBboDlgBar::kBidSize, CBboDlgBar::kLastPrice, CBboDlgBar::kAskPrice,
                       CBboDlgBar::kAskSize})
            EXPECT_TRUE(bar.Control(id)->testAttribute(Qt::WA_OpaquePaintEvent)) << "polished, label " << id;
        // Texts standing against a side, as the status bar's message does: the frame's indent.
        bar.Control(CBboDlgBar::kBidSize)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        bar.Control(CBboDlgBar::kAskSize)->setAlignment(Qt::AlignRight | Qt::AlignTop);
        const std::array<bool, 5> hilite{true, true, true, true, true};
        struct Quote {
            const char *bid, *bidSize, *last, *ask, *askSize;
            char bidTick, lastTick, askTick;
        };
        const Quote quotes[] = {
            {"10.00", "300", "10.01", "10.02", "400", '+', '+', '-'},
            {"1234567.00", "30", "", "10.02", "4000000", '-', 0, '+'},
            {"", "", "", "", "", 0, 0, 0},
        };
        for (const Quote& q : quotes) {
            bar.SetQuote(q.bid, q.bidSize, q.last, q.ask, q.askSize, q.bidTick, q.lastTick, q.askTick, hilite);
            QApplication::processEvents();
            for (int id : {CBboDlgBar::kBidPrice, CBboDlgBar::kBidSize, CBboDlgBar::kLastPrice, CBboDlgBar::kAskPrice,
                           CBboDlgBar::kAskSize})
            {
                EXPECT_EQ(differing(bar.Control(id)), 0) << "skinned " << skinned << ", " << q.bid << ", label " << id;
                // Shown and polished, a label on its own sheet draws all of itself: nothing under it.
                EXPECT_TRUE(bar.Control(id)->testAttribute(Qt::WA_OpaquePaintEvent)) << q.bid << ", label " << id;
            }
        }
        QLabel* bid = bar.Control(CBboDlgBar::kBidPrice);
        bid->setEnabled(false);
        EXPECT_EQ(differing(bid), 0) << "skinned " << skinned << ", a greyed label";
        bid->setEnabled(true);
        bid->setStyleSheet("QLabel{background:#123456;color:#abcdef;padding:4px;}");
        EXPECT_FALSE(bid->testAttribute(Qt::WA_OpaquePaintEvent)) << "another hand's sheet may leave its ground open";
        EXPECT_EQ(differing(bid), 0) << "skinned " << skinned << ", a sheet from outside";
        bar.SetQuote("10.00", "300", "10.01", "10.02", "400", '+', '+', '-', hilite);
        EXPECT_TRUE(bid->testAttribute(Qt::WA_OpaquePaintEvent));
        EXPECT_EQ(differing(bid), 0) << "skinned " << skinned << ", its own sheet again";
    }
    qApp->setStyleSheet(QString());
}

// A label keeps its text's layout for its paints, shared with the labels that show the same text:
// the same text in another font is laid out again, so no label draws in a font it does not have.
TEST(L2FigureLabels, TheSameTextIsDrawnAfreshInANewFont) {
    CBboDlgBar bar;
    bar.resize(420, 40);
    bar.show();
    const std::array<bool, 5> hilite{true, true, true, true, true};
    bar.SetQuote("10.00", "300", "10.01", "10.02", "400", '+', '+', '-', hilite);
    QApplication::processEvents();
    QLabel* bid = bar.Control(CBboDlgBar::kBidPrice);
    ASSERT_EQ(PixelsOffAPlainLabel(bid), 0);
    QFont bold = bid->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    bid->setFont(bold);
    bid->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QApplication::processEvents();
    EXPECT_EQ(PixelsOffAPlainLabel(bid), 0) << "a new font";
    // Another label given the same text in its own font draws it in that font, not the first's.
    bar.SetQuote("10.00", "300", "10.01", "10.00", "400", '+', '+', '-', hilite);
    QApplication::processEvents();
    QLabel* ask = bar.Control(CBboDlgBar::kAskPrice);
    ASSERT_NE(ask->font(), bid->font());
    EXPECT_EQ(PixelsOffAPlainLabel(ask), 0) << "the same text in another label's font";
    EXPECT_EQ(PixelsOffAPlainLabel(bid), 0) << "the same text in another label's font";
}

}  // namespace
