// The Level 1 window's status bar: its fields found by their control ids, the position's and the
// mail mark's clicks, and each field measured and drawn as the plain label with its sheet it stood
// for, skinned and not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <array>

#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/level1/ui/L1StatusBar.h"
#include "gui/skin/StyleSheet.h"
#include "tests/support/PixelDiff.h"

namespace {

constexpr int kIds[] = {1264, 1001, 1002, 1006, 1265, 1181}; // message, ETB, SSR, TPP, mail, position

// Each field is found by its control id: its text, colours, place, and the field under a point.
TEST(L1StatusBar, FindsItsFieldsByTheirControlIds)
{
    CL1StatusBar bar;
    bar.resize(420, 22);
    bar.SetIndicators(true, false, true);
    bar.SetMessage("Order sent", QColor(196, 98, 0));
    bar.PaintPosition(-300);
    EXPECT_EQ(bar.Text(1001), "ETB");
    EXPECT_EQ(bar.Text(1002), "");
    EXPECT_EQ(bar.Text(1006), "TPP");
    EXPECT_EQ(bar.Text(1264), "Order sent");
    EXPECT_EQ(bar.Fore(1264), 0xC46200u);
    EXPECT_NE(bar.Text(1181).indexOf("300"), -1);
    EXPECT_EQ(bar.Back(1181), 0x800000u) << "short: red";
    EXPECT_EQ(bar.Text(4242), "") << "no such field";
    for (int id : kIds) {
        const QRect r = bar.FieldRect(id);
        ASSERT_FALSE(r.isEmpty()) << id;
        EXPECT_EQ(bar.FieldAt(r.center()), id) << id;
    }
    EXPECT_EQ(bar.FieldAt(QPoint(0, 0)), 0) << "the bar's margin is no field";
    bar.ResetIndicators();
    EXPECT_EQ(bar.Text(1181), "");
    EXPECT_EQ(bar.Back(1181), 0x800000u) << "a reset clears the position's text, not its colours";
}

// A press on the position and a double click on the mail mark are told; elsewhere nothing is.
TEST(L1StatusBar, ThePositionAndTheMailMarkTakeTheirClicks)
{
    CL1StatusBar bar;
    bar.resize(420, 22);
    bar.show();
    QSignalSpy clicked(&bar, &CL1StatusBar::positionClicked);
    QSignalSpy opened(&bar, &CL1StatusBar::mailDoubleClicked);
    const QPoint position = bar.FieldRect(1181).center();
    const QPoint mail = bar.FieldRect(1265).center();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, position);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, mail);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.FieldRect(1264).center());
    EXPECT_EQ(clicked.count(), 1) << "a press elsewhere";
    EXPECT_EQ(opened.count(), 0);
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, mail);
    EXPECT_EQ(opened.count(), 1);
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, position);
    EXPECT_EQ(opened.count(), 1) << "a double click on the position";
}

// The bar as it was built of labels: the same fields, widths, sheets and steps.
class LabelBar : public QWidget {
public:
    std::array<QLabel*, 6> labels{}; // in kIds' order
    explicit LabelBar(QWidget* parent) : QWidget(parent)
    {
        const int widths[] = {0, 32, 32, 32, 20, 110};
        auto* h = new QHBoxLayout(this);
        h->setContentsMargins(2, 1, 2, 1);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i] = new QLabel(this);
            if (widths[i])
                labels[i]->setFixedWidth(widths[i]);
            labels[i]->setAutoFillBackground(true);
            h->addWidget(labels[i], i == 0 ? 1 : 0);
        }
        setObjectName("bar"); // the class's own name stood in the selector
        setStyleSheet("#bar, QLabel { background: rgb(45,45,45); color: rgb(230,230,230); }");
        setAttribute(Qt::WA_StyledBackground, true);
        UpdateMailIcon(false);
        PaintPosition(0);
    }
    void PaintPosition(int position)
    {
        const CL1PositionLook look = L1PositionLook(position);
        labels[5]->setText(QString::fromStdString(look.Text));
        labels[5]->setStyleSheet("background: " + Rgb(look.Background) + "; color: " + Rgb(look.Foreground) + ";");
    }
    void SetIndicators(bool etb, bool ssr, bool tpp)
    {
        labels[1]->setText(etb ? "ETB" : "");
        labels[2]->setText(ssr ? "SSR" : "");
        labels[3]->setText(tpp ? "TPP" : "");
    }
    void SetMessage(const QString& text, const QColor& colour)
    {
        labels[0]->setText(text);
        labels[0]->setStyleSheet("background: rgb(45,45,45); color: " + colour.name() + ";");
    }
    void UpdateMailIcon(bool on)
    {
        labels[4]->setText(on ? "M" : "");
        labels[4]->setStyleSheet(on ? "background: rgb(0,114,198); color: white;"
                                    : "background: rgb(45,45,45); color: rgb(230,230,230);");
    }
    void ResetIndicators()
    {
        labels[0]->clear();
        labels[5]->clear();
        SetIndicators(false, false, false);
    }

private:
    static QString Rgb(unsigned c)
    {
        return QString("rgb(%1,%2,%3)").arg((c >> 16) & 0xFF).arg((c >> 8) & 0xFF).arg(c & 0xFF);
    }
};

// The bar and the labels' bar, one above the other, told the same: what each draws, pixel for
// pixel, and the sizes each asks.
struct BarAndLabels {
    QWidget window;
    CL1StatusBar* bar = new CL1StatusBar(&window);
    LabelBar* labels = new LabelBar(&window);
    template <class Step>
    void Tell(const Step& step)
    {
        step(*bar);
        step(*labels);
    }
    void Place(int width)
    {
        QApplication::processEvents();
        const int height = std::max(bar->sizeHint().height(), labels->sizeHint().height());
        window.resize(width, 2 * height + 4);
        bar->setGeometry(0, 0, width, height);
        labels->setGeometry(0, height + 4, width, height);
        window.show();
        QApplication::processEvents();
    }
    int Differing()
    {
        const QImage all = window.grab().toImage();
        return tvltest::DifferingPixels(all.copy(bar->geometry()), all.copy(labels->geometry()));
    }
    void Compare(const std::string& what)
    {
        for (int width : {200, 300, 480, 760}) {
            Place(width);
            EXPECT_EQ(bar->sizeHint(), labels->sizeHint()) << what;
            EXPECT_EQ(bar->minimumSizeHint(), labels->minimumSizeHint()) << what;
            for (std::size_t i = 0; i < 6; ++i) {
                EXPECT_EQ(bar->FieldRect(kIds[i]), labels->labels[i]->geometry()) << what << ", width " << width << ", field " << i;
                EXPECT_EQ(bar->Text(kIds[i]), labels->labels[i]->text()) << what << ", field " << i;
            }
            EXPECT_EQ(Differing(), 0) << what << ", width " << width;
        }
    }
};

// What the bar shows is what its labels with their sheets showed, pixel for pixel: a new bar, texts
// that fit and that do not, empty and cleared ones, the position's, mail's and message's colours,
// at widths below its least and beyond, with and without the application's skin; and the sizes
// and places it asks are theirs.
TEST(L1StatusBar, TheFieldsLookAsTheLabelsWithTheirSheetsDrewThem)
{
    for (const bool skinned : {false, true}) {
        if (skinned)
            ApplyTvlGraySkin();
        BarAndLabels both;
        const std::string skin = skinned ? "skinned, " : "plain, ";
        both.Compare(skin + "a new bar");
        struct Step {
            int position;
            const char* message;
            QColor colour;
            bool etb, ssr, tpp, mail;
        };
        const Step steps[] = {
            {300, "Order sent", QColor(0, 0, 0), true, false, true, true},
            {-1234567, "Filled 200 @ 125.40: a message too long to fit in the room the bar gives it", QColor(128, 0, 128),
             false, true, false, false},
            {0, "", QColor(196, 98, 0), false, false, false, false},
            {12, "Bought 100 MSFT @ 412.25", QColor(255, 0, 0), true, true, true, true},
        };
        for (const Step& st : steps) {
            both.Tell([&](auto& b) {
                b.PaintPosition(st.position);
                b.SetMessage(st.message, st.colour);
                b.SetIndicators(st.etb, st.ssr, st.tpp);
                b.UpdateMailIcon(st.mail);
            });
            both.Compare(skin + std::to_string(st.position) + " " + st.message);
        }
        both.Tell([](auto& b) { b.ResetIndicators(); });
        both.Compare(skin + "reset");
        both.Tell([](auto& b) { b.SetMessage("", QColor(0, 0, 0)); });
        both.Compare(skin + "an empty message after the reset");
    }
    qApp->setStyleSheet(QString());
}

// A new font measures and draws every field again in it, as labels given that font.
TEST(L1StatusBar, ANewFontIsMeasuredAndDrawnAgain)
{
    BarAndLabels both;
    both.Tell([](auto& b) {
        b.SetIndicators(true, true, false);
        b.SetMessage("Order sent", QColor(0, 0, 255));
        b.PaintPosition(-40);
    });
    both.Place(420);
    ASSERT_EQ(both.Differing(), 0);
    QFont bold = both.bar->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    both.bar->setFont(bold);
    both.labels->setFont(bold);
    for (QLabel* l : both.labels->labels) // a sheet's label takes no font from its parent
        l->setFont(bold);
    both.Compare("a new font");
}

} // namespace
