// The Level 2 window's status bar labels, set as positions, marks and messages come: each label shows
// the last text and colours it was given, whether the colours changed, came back or were set from
// outside, measures and draws as a plain label with its sheet would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <array>
#include <cstdlib>
#include <string>

#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "gui/skin/StyleSheet.h"
#include "platform/ui/CtrlId.h"
#include "tests/support/PixelDiff.h"

using namespace tvl::level2;

namespace {

std::string SheetOf(QLabel* l) { return LabelLookSheet(l); }

struct Texts : IL2BookHost {
    std::string LoadResString(int id) const override {
        return id == 2856 ? "Long %d" : (id == 2857 ? "Short %d" : (id == 2858 ? "Flat" : ""));
    }
    bool IsDestinationName(const std::string&) const override { return false; }
};
constexpr int kStatus[] = {CL2StatusDlgBar::kPosition, CL2StatusDlgBar::kMessage, CL2StatusDlgBar::kListing,
                           CL2StatusDlgBar::kNewMessage, CL2StatusDlgBar::kEtb, CL2StatusDlgBar::kSsr,
                           CL2StatusDlgBar::kTpp};
std::string Sheet(const char* back, const char* fore) {
    return std::string("QLabel{background:") + back + ";color:" + fore + ";padding:1px 3px;}";
}

TEST(L2FigureLabels, ThePositionFollowsEveryColourChangeAndEveryText) {
    Texts texts;
    CL2StatusDlgBar bar(texts);
    struct Step {
        long long position;
        const char* back;
        const char* fore;
    };
    const Step steps[] = {
        {300, "#000080", "#ffffff"},   // long: blue
        {500, "#000080", "#ffffff"},   // same colours, a new text
        {-200, "#800000", "#ffffff"},  // short: red
        {300, "#000080", "#ffffff"},   // back to the colours it had before
        {0, "#2d2d2d", nullptr},       // flat: the plain ground
    };
    QLabel* position = bar.Control(CL2StatusDlgBar::kPosition);
    ASSERT_NE(position, nullptr);
    for (const Step& s : steps) {
        bar.UpdatePosition(s.position);
        EXPECT_NE(position->text().toStdString().find(s.position == 0 ? "Flat" : std::to_string(std::llabs(s.position))),
                  std::string::npos)
            << s.position;
        EXPECT_NE(SheetOf(position).find(std::string("background:") + s.back), std::string::npos) << s.position;
        if (s.fore != nullptr)
            EXPECT_EQ(SheetOf(position), Sheet(s.back, s.fore)) << s.position;
    }
}

TEST(L2FigureLabels, ASheetSetFromOutsideIsPutBackByTheNextSameColours) {
    Texts texts;
    CL2StatusDlgBar bar(texts);
    bar.UpdatePosition(300);
    QLabel* position = bar.Control(CL2StatusDlgBar::kPosition);
    ASSERT_EQ(SheetOf(position), Sheet("#000080", "#ffffff"));
    position->setStyleSheet("QLabel{background:#123456;}");
    bar.UpdatePosition(300);
    EXPECT_EQ(SheetOf(position), Sheet("#000080", "#ffffff"));
    bar.SetListing("NYSE");
    EXPECT_EQ(SheetOf(bar.Control(CL2StatusDlgBar::kListing)), Sheet("#2d2d2d", "#e6e6e6"));
}

// A colour change sets no sheet on a label that draws its own line of text (setting one polishes
// the label again); a greyed label, which the label's own drawing shows, gets its colours'.
TEST(L2FigureLabels, AColourChangeSetsNoSheetWhileTheLabelDrawsItsOwnText) {
    struct StyleChanges : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::StyleChange ? 1 : 0;
            return false;
        }
    } changes;
    Texts texts;
    CL2StatusDlgBar bar(texts);
    bar.show();
    bar.UpdatePosition(300);
    QLabel* position = bar.Control(CL2StatusDlgBar::kPosition);
    position->installEventFilter(&changes);
    const QString sheet = position->styleSheet();
    for (long long q : {-100LL, 200LL, 0LL, -300LL})
        bar.UpdatePosition(q);
    EXPECT_EQ(changes.n, 0) << "a colour change polished the label again";
    EXPECT_EQ(position->styleSheet(), sheet);
    EXPECT_EQ(SheetOf(position), Sheet("#800000", "#ffffff"));
    position->setEnabled(false);
    EXPECT_EQ(position->styleSheet().toStdString(), Sheet("#800000", "#ffffff")) << "a greyed label draws with the sheet";
    position->setEnabled(true);
    EXPECT_EQ(position->styleSheet(), sheet);
}

TEST(L2FigureLabels, TheStatusBarFindsItsLabelsByTheirControlIds) {
    Texts texts;
    CL2StatusDlgBar bar(texts);
    for (int id : kStatus) {
        ASSERT_NE(bar.Control(id), nullptr) << id;
        EXPECT_EQ(bar.Control(id), FindCtrl(&bar, id)) << id;
    }
}

// A bar's label measures a text as the plain label's own rule does, the first time and when the text
// comes back, and again after the label's font changes.
TEST(L2FigureLabels, ALabelsSizesAreThoseOfThePlainLabelRule) {
    Texts texts;
    CL2StatusDlgBar bar(texts);
    bar.show();
    const char* const shown[] = {"", "1", "10.25", "1234567.00", "\u25B2", "<b>bold</b>", "a&b", "a rather long text",
                                 "a\ttab", "two\nlines"};
    QFont bigger = bar.font();
    bigger.setPointSize(bigger.pointSize() + 5);
    // Shown, each label is polished into a styled panel by its sheet's padding: a framed label's
    // rule indents a text that stands against a side (the message stands left).
    bar.Control(CL2StatusDlgBar::kListing)->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    for (int round = 0; round < 3; ++round)
        for (int id : {CL2StatusDlgBar::kPosition, CL2StatusDlgBar::kMessage, CL2StatusDlgBar::kListing})
            for (const char* text : shown) {
                QLabel* l = bar.Control(id);
                ASSERT_NE(l->frameWidth(), 0) << "polished, label " << id;
                if (round == 2)
                    l->setFont(bigger);
                l->setText(QString::fromUtf8(text));
                EXPECT_EQ(l->sizeHint(), l->QLabel::sizeHint()) << text << " label " << id << " round " << round;
                EXPECT_EQ(l->minimumSizeHint(), l->QLabel::minimumSizeHint()) << text << " label " << id;
            }
    // The same text measured again after its look changed (least width, margin, alignment) follows it.
    QLabel* last = bar.Control(CL2StatusDlgBar::kPosition);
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

// A label given the text it was last given shows it, also after its text was set from elsewhere.
TEST(L2FigureLabels, ATextGivenAgainIsShownAfterAnotherHandSetOne) {
    Texts texts;
    CL2StatusDlgBar bar(texts);
    bar.SetListing("NYSE");
    QLabel* listing = bar.Control(CL2StatusDlgBar::kListing);
    ASSERT_EQ(listing->text().toStdString(), "NYSE");
    listing->setText("elsewhere");
    bar.SetListing("NYSE");
    EXPECT_EQ(listing->text().toStdString(), "NYSE");
    bar.SetListing("ARCA");
    EXPECT_EQ(listing->text().toStdString(), "ARCA");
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
    return tvltest::DifferingPixels(shown->grab().toImage(), plain.grab().toImage());
}

// What a bar's label shows is what a plain label with its sheet, font, alignment and size shows,
// pixel for pixel: texts that fit and that do not, an empty one, the position's colours, with and
// without the application's skin, a greyed label and a sheet set from outside.
TEST(L2FigureLabels, TheLabelsLookAsAPlainLabelWithTheirSheetDrawsThem) {
    auto differing = PixelsOffAPlainLabel;
    for (const bool skinned : {false, true}) {
        if (skinned)
            ApplyTvlGraySkin();
        Texts texts;
        CL2StatusDlgBar bar(texts);
        bar.resize(420, 30);
        bar.show();
        QApplication::processEvents();
        for (int id : kStatus)
            EXPECT_TRUE(bar.Control(id)->testAttribute(Qt::WA_OpaquePaintEvent)) << "polished, label " << id;
        // A text standing against a side, as the message does: the frame's indent.
        bar.Control(CL2StatusDlgBar::kListing)->setAlignment(Qt::AlignRight | Qt::AlignTop);
        struct Step {
            long long position;
            const char *message, *listing;
            bool marks;
        };
        const Step steps[] = {
            {300, "Order sent", "NYSE", true},
            {-1234567, "a message too long to fit in the room the bar gives it", "", false},
            {0, "", "", false},
        };
        for (const Step& st : steps) {
            bar.UpdatePosition(st.position);
            bar.SetMessage(st.message, 0x0000FF);
            bar.SetListing(st.listing);
            bar.UpdateEtb(st.marks);
            bar.UpdateSsr(st.marks);
            QApplication::processEvents();
            for (int id : kStatus) {
                EXPECT_EQ(differing(bar.Control(id)), 0) << "skinned " << skinned << ", " << st.position << ", label " << id;
                // Shown and polished, a label on its own sheet draws all of itself: nothing under it.
                EXPECT_TRUE(bar.Control(id)->testAttribute(Qt::WA_OpaquePaintEvent)) << st.position << ", label " << id;
            }
        }
        QLabel* position = bar.Control(CL2StatusDlgBar::kPosition);
        position->setEnabled(false);
        EXPECT_EQ(differing(position), 0) << "skinned " << skinned << ", a greyed label";
        position->setEnabled(true);
        position->setStyleSheet("QLabel{background:#123456;color:#abcdef;padding:4px;}");
        EXPECT_FALSE(position->testAttribute(Qt::WA_OpaquePaintEvent)) << "another hand's sheet may leave its ground open";
        EXPECT_EQ(differing(position), 0) << "skinned " << skinned << ", a sheet from outside";
        bar.UpdatePosition(300);
        EXPECT_TRUE(position->testAttribute(Qt::WA_OpaquePaintEvent));
        EXPECT_EQ(differing(position), 0) << "skinned " << skinned << ", its own sheet again";
    }
    qApp->setStyleSheet(QString());
}

// A label keeps its text's layout for its paints, shared with the labels that show the same text:
// the same text in another font is laid out again, so no label draws in a font it does not have.
TEST(L2FigureLabels, TheSameTextIsDrawnAfreshInANewFont) {
    Texts texts;
    CL2StatusDlgBar bar(texts);
    bar.resize(420, 40);
    bar.show();
    bar.SetListing("SSR");
    QApplication::processEvents();
    QLabel* listing = bar.Control(CL2StatusDlgBar::kListing);
    ASSERT_EQ(PixelsOffAPlainLabel(listing), 0);
    QFont bold = listing->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    listing->setFont(bold);
    listing->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QApplication::processEvents();
    EXPECT_EQ(PixelsOffAPlainLabel(listing), 0) << "a new font";
    // Another label given the same text in its own font draws it in that font, not the first's.
    bar.UpdateSsr(true);
    QApplication::processEvents();
    QLabel* ssr = bar.Control(CL2StatusDlgBar::kSsr);
    ASSERT_EQ(ssr->text(), listing->text());
    ASSERT_NE(ssr->font(), listing->font());
    EXPECT_EQ(PixelsOffAPlainLabel(ssr), 0) << "the same text in another label's font";
    EXPECT_EQ(PixelsOffAPlainLabel(listing), 0) << "the same text in another label's font";
}

}  // namespace
