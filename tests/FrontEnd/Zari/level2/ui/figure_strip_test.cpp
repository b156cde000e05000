// The Level 2 window's Level 1 and best-bid-offer figures set at every tick: each cell shows the
// last text and colours it was given, stands where its text puts it and looks as a plain label would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <string>

#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "gui/controls/FigureStrip.h"
#include "gui/controls/SteadyBoxLayout.h"
#include "gui/skin/StyleSheet.h"
#include "tests/support/PixelDiff.h"

using namespace tvl::level2;


namespace {

constexpr int kBbo[] = {CBboDlgBar::kBidPrice, CBboDlgBar::kBidSize, CBboDlgBar::kLastPrice, CBboDlgBar::kAskPrice,
                        CBboDlgBar::kAskSize};
constexpr int kLevelOne[] = {CLevelOneDlgBar::kLast, CLevelOneDlgBar::kArrow, CLevelOneDlgBar::kChange,
                             CLevelOneDlgBar::kPercent, CLevelOneDlgBar::kVolume, CLevelOneDlgBar::kHigh,
                             CLevelOneDlgBar::kLow, CLevelOneDlgBar::kOpen, CLevelOneDlgBar::kClose};
constexpr std::uint32_t kGreen = 0x008000, kRed = 0x000080, kWhite = 0xFFFFFF, kNeutral = 0x2D2D2D,
                        kLight = 0xE6E6E6;

TEST(L2FigureStrip, TheLastFigureFollowsEveryTickColourChangeAndEveryText) {
    CLevelOneDlgBar bar;
    struct Step {
        double last;
        char tick;
        const char* text;
        std::uint32_t back, fore;
    };
    const Step steps[] = {
        {10.5, 'U', "10.50", kGreen, kWhite},   // an up tick: green
        {10.75, 'U', "10.75", kGreen, kWhite},  // same colours, a new text
        {10.25, 'D', "10.25", kRed, kWhite},    // down: red
        {10.5, 'U', "10.50", kGreen, kWhite},   // back to the colours it had before
        {10.5, 0, "10.50", kNeutral, kLight},   // no mark: the plain colours
        {0, 0, "", kNeutral, kLight},
    };
    for (const Step& s : steps) {
        bar.SetFigures(s.last, 0.25, 11, 9, 10, 1200, s.tick, 2);
        EXPECT_EQ(bar.Text(CLevelOneDlgBar::kLast).toStdString(), s.text) << s.last;
        EXPECT_EQ(bar.Back(CLevelOneDlgBar::kLast), s.back) << s.last << " tick " << int(s.tick);
        EXPECT_EQ(bar.Fore(CLevelOneDlgBar::kLast), s.fore) << s.last << " tick " << int(s.tick);
    }
    EXPECT_EQ(bar.Text(CLevelOneDlgBar::kHigh).toStdString(), "11.00");
    EXPECT_EQ(bar.Text(CLevelOneDlgBar::kVolume).toStdString(), "1200");
    bar.Reset();
    for (int id : kLevelOne)
        EXPECT_TRUE(bar.Text(id).isEmpty()) << id;
}

TEST(L2FigureStrip, TheBestBidOfferColoursFollowTheTicksAndTheSizeChanges) {
    CBboDlgBar bar;
    const std::array<bool, 5> hilite{true, true, true, true, true};
    bar.SetQuote("10.00", "300", "10.01", "10.02", "400", '+', '+', '-', hilite);
    EXPECT_EQ(bar.Back(CBboDlgBar::kBidPrice), kGreen);
    EXPECT_EQ(bar.Back(CBboDlgBar::kAskPrice), kRed);
    bar.SetBidSizeChange(-100, true);
    EXPECT_EQ(bar.Back(CBboDlgBar::kBidSize), kRed);
    EXPECT_EQ(bar.Text(CBboDlgBar::kBidSize).toStdString(), "300") << "a size's colours keep its text";
    bar.SetAskSizeChange(200, true);
    EXPECT_EQ(bar.Back(CBboDlgBar::kAskSize), kGreen);
    bar.SetBidSizeChange(0, true);
    EXPECT_EQ(bar.Back(CBboDlgBar::kBidSize), kNeutral);
    bar.SetAskSizeChange(200, false);
    EXPECT_EQ(bar.Back(CBboDlgBar::kAskSize), kNeutral) << "without its highlight a size keeps the plain colours";
    // A quote keeps the sizes' colours and sets their texts.
    bar.SetQuote("10.00", "500", "10.01", "10.02", "400", 0, 0, 0, hilite);
    EXPECT_EQ(bar.Text(CBboDlgBar::kBidSize).toStdString(), "500");
    EXPECT_EQ(bar.Back(CBboDlgBar::kBidPrice), kNeutral);
    EXPECT_EQ(bar.Fore(CBboDlgBar::kBidPrice), kLight);
}

TEST(L2FigureStrip, EachBarHasACellForEachOfItsFigures) {
    CLevelOneDlgBar l1;
    l1.resize(900, 30);
    l1.show();
    QApplication::processEvents();
    QRect before;
    for (int id : kLevelOne) {
        const QRect r = l1.Figures()->CellRect(id);
        ASSERT_FALSE(r.isEmpty()) << id;
        EXPECT_EQ(l1.Figures()->CellAt(r.center()), id);
        EXPECT_GT(r.left(), before.right()) << "the figures stand in their order, apart: " << id;
        before = r;
    }
    EXPECT_TRUE(l1.Figures()->CellRect(CLevelOneDlgBar::kSymbolBox).isEmpty()) << "the symbol box is no figure";
    EXPECT_GT(l1.Figures()->x(), l1.SymbolBox()->geometry().right()) << "the figures follow the symbol box";
    CBboDlgBar bbo;
    bbo.resize(640, 30);
    bbo.show();
    QApplication::processEvents();
    int right = -1;
    for (int id : kBbo) {
        const QRect r = bbo.Figures()->CellRect(id);
        ASSERT_FALSE(r.isEmpty()) << id;
        EXPECT_EQ(r.left(), right + 1 + (right < 0 ? 0 : bbo.Figures()->GetLook().spacing)) << id;
        right = r.right();
    }
    EXPECT_EQ(right, bbo.Figures()->width() - 1) << "the best-bid-offer figures share the bar's width";
}

// The best-bid-offer figures share the bar's width by their texts' widths: after every quote each
// cell stands where a bar given that quote afresh puts it, and only a quote that changes a cell's
// width (a text wider than its least width, or back) places the cells again.
TEST(L2FigureStrip, TheCellsStandWhereTheirTextsPutThemAndSameWidthTextsPlaceNothing) {
    struct Step {
        const char *bid, *bidSize, *last, *ask, *askSize;
        bool resized;  // a cell's width changed
    };
    const Step steps[] = {
        {"10.00", "300", "10.01", "10.02", "400", false},  // within the cells' least widths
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
    QApplication::processEvents();
    auto* lay = dynamic_cast<CSteadyHBoxLayout*>(bar.layout());
    ASSERT_NE(lay, nullptr);
    for (const Step& s : steps) {
        const int placings = bar.Figures()->Placings(), passes = lay->Invalidations();
        bar.SetQuote(s.bid, s.bidSize, s.last, s.ask, s.askSize, 0, 0, 0, plain);
        QApplication::processEvents();
        CBboDlgBar fresh;
        fresh.resize(640, 30);
        fresh.SetQuote(s.bid, s.bidSize, s.last, s.ask, s.askSize, 0, 0, 0, plain);
        fresh.show();
        QApplication::processEvents();
        for (int id : kBbo)
            EXPECT_EQ(bar.Figures()->CellRect(id), fresh.Figures()->CellRect(id)) << s.bid << " figure " << id;
        EXPECT_EQ(bar.Text(CBboDlgBar::kBidPrice).toStdString(), s.bid);
        EXPECT_EQ(bar.Figures()->sizeHint(), fresh.Figures()->sizeHint()) << s.bid;
        EXPECT_EQ(bar.Figures()->Placings(), placings + (s.resized ? 1 : 0)) << s.bid;
        // The bar's own row is asked again only when its figures' width did change.
        if (!s.resized)
            EXPECT_EQ(lay->Invalidations(), passes) << s.bid;
    }
    // A text too wide for the bar widens the strip past it rather than cutting the others' text.
    bar.SetQuote(std::string(60, '9'), "300", "10.01", "10.02", "400", 0, 0, 0, plain);
    QApplication::processEvents();
    EXPECT_GE(bar.Figures()->CellRect(CBboDlgBar::kBidPrice).width(),
              bar.fontMetrics().horizontalAdvance(QString(60, u'9')) + 2 * bar.Figures()->GetLook().padX);
}

// The tick arrow comes and goes with the last trade's mark: its place keeps one width (that of its
// widest arrow, in the bar's font), so no figure moves and nothing is placed again for it.
TEST(L2FigureStrip, TheArrowsPlaceKeepsItsWidthWhetherAnArrowShowsOrNot) {
    CLevelOneDlgBar bar;
    bar.resize(900, 30);
    bar.show();
    CFigureStrip* figures = bar.Figures();
    bar.SetFigures(10.0, 0.5, 11.0, 9.0, 9.5, 1000, 'U', 2);
    QApplication::processEvents();
    const QRect arrowAt = figures->CellRect(CLevelOneDlgBar::kArrow);
    const QRect changeAt = figures->CellRect(CLevelOneDlgBar::kChange);
    const int arrowWidth = figures->fontMetrics().horizontalAdvance(QStringLiteral("\u25B2")) + 2 * figures->GetLook().padX;
    EXPECT_GE(arrowAt.width(), arrowWidth);
    const int placings = figures->Placings();
    for (char tick : {'D', '\0', 'U', '\0', 'D'}) {
        bar.SetFigures(10.0, 0.5, 11.0, 9.0, 9.5, 1000, tick, 2);
        QApplication::processEvents();
        EXPECT_EQ(figures->CellRect(CLevelOneDlgBar::kArrow), arrowAt) << int(tick);
        EXPECT_EQ(figures->CellRect(CLevelOneDlgBar::kChange), changeAt) << int(tick);
    }
    EXPECT_EQ(figures->Placings(), placings);
    // A larger font gives the arrow a wider place, as wide as its arrow then needs, with or without it.
    QFont big = bar.font();
    big.setPointSize(big.pointSize() * 3);
    bar.setFont(big);
    bar.SetFigures(10.0, 0.5, 11.0, 9.0, 9.5, 1000, 0, 2);
    QApplication::processEvents();
    const int emptyWidth = figures->CellRect(CLevelOneDlgBar::kArrow).width();
    EXPECT_GT(emptyWidth, arrowAt.width());
    EXPECT_GE(emptyWidth, figures->fontMetrics().horizontalAdvance(QStringLiteral("\u25BC")) + 2 * figures->GetLook().padX);
    bar.SetFigures(10.0, 0.5, 11.0, 9.0, 9.5, 1000, 'U', 2);
    QApplication::processEvents();
    EXPECT_EQ(figures->CellRect(CLevelOneDlgBar::kArrow).width(), emptyWidth);
    EXPECT_GE(figures->CellRect(CLevelOneDlgBar::kLast).width(),
              figures->fontMetrics().horizontalAdvance(QStringLiteral("10.00")) + 2 * figures->GetLook().padX)
        << "the other figures are measured again in the new font";
}

// How many pixels of a figure's cell differ from a plain label with its colours, padding, font and
// size showing its text at the centre.
int PixelsOffAPlainLabel(CFigureStrip* strip, int id) {
    const QRect cell = strip->CellRect(id);
    QLabel plain;
    const auto css = [](std::uint32_t c) {
        return QString::asprintf("#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    };
    plain.setStyleSheet(QStringLiteral("QLabel{background:%1;color:%2;padding:1px 3px;}")
                            .arg(css(strip->Back(id)), css(strip->Fore(id))));
    plain.setFont(strip->font());
    plain.setAlignment(Qt::AlignCenter);
    plain.setAutoFillBackground(true);
    plain.setText(strip->Text(id));
    plain.setFixedSize(cell.size());
    return tvltest::DifferingPixels(strip->grab(cell).toImage(), plain.grab().toImage());
}

// What a figure shows is what a plain label with its colours shows, pixel for pixel: texts that fit
// and that do not, an empty one, the tick colours, with and without the application's skin; the
// gaps between the figures are the bar's own ground.
TEST(L2FigureStrip, AFigureLooksAsAPlainLabelWithItsColoursDrawsIt) {
    for (const bool skinned : {false, true}) {
        if (skinned)
            ApplyTvlGraySkin();
        CBboDlgBar bar;
        bar.resize(420, 30);
        bar.show();
        QApplication::processEvents();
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
            for (int id : kBbo)
                EXPECT_EQ(PixelsOffAPlainLabel(bar.Figures(), id), 0) << "skinned " << skinned << ", " << q.bid << ", figure " << id;
            const QRect bid = bar.Figures()->CellRect(CBboDlgBar::kBidPrice);
            const QImage strip = bar.Figures()->grab().toImage();
            EXPECT_EQ(QColor(strip.pixel(bid.right() + 1, bid.center().y())), bar.palette().color(QPalette::Window))
                << "skinned " << skinned << ": the gap after the bid";
        }
        // A larger bold font on the bar: every figure drawn in it, not from the first font's layouts.
        QFont bold = bar.font();
        bold.setBold(true);
        bold.setPointSize(bold.pointSize() + 2);
        bar.setFont(bold);
        bar.SetQuote("10.00", "300", "10.01", "10.00", "400", '+', '+', '-', hilite);
        QApplication::processEvents();
        for (int id : kBbo)
            EXPECT_EQ(PixelsOffAPlainLabel(bar.Figures(), id), 0) << "skinned " << skinned << ", a new font, figure " << id;
    }
    qApp->setStyleSheet(QString());
}

// A left press on a best-bid-offer figure names it; a press between two figures or on a Level 1
// figure is the bar's (the window drags its bars by them).
TEST(L2FigureStrip, APressOnAFigureNamesIt) {
    CBboDlgBar bbo;
    bbo.resize(640, 30);
    bbo.show();
    QApplication::processEvents();
    QSignalSpy pressed(&bbo, &CBboDlgBar::figurePressed);
    for (int id : kBbo)
        QTest::mouseClick(bbo.Figures(), Qt::LeftButton, {}, bbo.Figures()->CellRect(id).center());
    ASSERT_EQ(pressed.count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pressed.at(i).at(0).toInt(), kBbo[i]);
    const QRect bid = bbo.Figures()->CellRect(CBboDlgBar::kBidPrice);
    QTest::mouseClick(bbo.Figures(), Qt::LeftButton, {}, QPoint(bid.right() + 1, bid.center().y()));
    QTest::mouseClick(bbo.Figures(), Qt::RightButton, {}, bid.center());
    EXPECT_EQ(pressed.count(), 5) << "a press between figures or of another button names none";

    struct Presses : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::MouseButtonPress ? 1 : 0;
            return false;
        }
    } barPresses;
    CLevelOneDlgBar l1;
    l1.resize(900, 30);
    l1.show();
    QApplication::processEvents();
    l1.installEventFilter(&barPresses);
    QTest::mouseClick(l1.Figures(), Qt::LeftButton, {}, l1.Figures()->CellRect(CLevelOneDlgBar::kLast).center());
    EXPECT_EQ(barPresses.n, 1) << "a Level 1 figure leaves its press to the bar";
}

}  // namespace
