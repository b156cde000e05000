// The Level 2 window's status bar fields, set as positions, marks and messages come: each shows the
// last text and colours it was given, and the bar measures and draws them as a row of plain labels
// with their sheets would, skinned and not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "gui/skin/StyleSheet.h"
#include "tests/support/PixelDiff.h"

using namespace tvl::level2;

namespace {

struct Texts : IL2BookHost {
    std::string LoadResString(int id) const override {
        return id == 2856 ? "Long %d" : (id == 2857 ? "Short %d" : (id == 2858 ? "Flat" : ""));
    }
    bool IsDestinationName(const std::string&) const override { return false; }
};
constexpr int kStatus[] = {CL2StatusDlgBar::kPosition, CL2StatusDlgBar::kMessage, CL2StatusDlgBar::kListing,
                           CL2StatusDlgBar::kNewMessage, CL2StatusDlgBar::kEtb, CL2StatusDlgBar::kSsr,
                           CL2StatusDlgBar::kTpp};

QString Css(std::uint32_t c) {
    return QString::asprintf("#%02x%02x%02x", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TEST(L2FigureLabels, ThePositionFollowsEveryColourChangeAndEveryText) {
    Texts texts;
    CL2StatusDlgBar bar(texts);
    struct Step {
        long long position;
        std::uint32_t back, fore;
    };
    const std::uint32_t neutralText = bar.Fore(CL2StatusDlgBar::kPosition);
    const Step steps[] = {
        {300, 0x800000, 0xFFFFFF},        // long: blue
        {500, 0x800000, 0xFFFFFF},        // same colours, a new text
        {-200, 0x000080, 0xFFFFFF},       // short: red
        {300, 0x800000, 0xFFFFFF},        // back to the colours it had before
        {0, 0x2D2D2D, neutralText},       // flat: the plain ground
    };
    for (const Step& s : steps) {
        bar.UpdatePosition(s.position);
        EXPECT_NE(bar.Text(CL2StatusDlgBar::kPosition)
                      .toStdString()
                      .find(s.position == 0 ? "Flat" : std::to_string(std::llabs(s.position))),
                  std::string::npos)
            << s.position;
        EXPECT_EQ(bar.Back(CL2StatusDlgBar::kPosition), s.back) << s.position;
        EXPECT_EQ(bar.Fore(CL2StatusDlgBar::kPosition), s.fore) << s.position;
    }
}

// Each field is found by its control id: its text, its place, and the field under a point.
TEST(L2FigureLabels, TheStatusBarFindsItsFieldsByTheirControlIds) {
    Texts texts;
    CL2StatusDlgBar bar(texts);
    bar.resize(420, 24);
    bar.SetListing("NYSE");
    bar.UpdateEtb(true);
    EXPECT_EQ(bar.Text(CL2StatusDlgBar::kListing), "NYSE");
    EXPECT_EQ(bar.Text(CL2StatusDlgBar::kEtb), "ETB");
    EXPECT_EQ(bar.Text(CL2StatusDlgBar::kSsr), "");
    EXPECT_EQ(bar.Text(4242), "") << "no such field";
    for (int id : kStatus) {
        const QRect r = bar.FieldRect(id);
        ASSERT_FALSE(r.isEmpty()) << id;
        EXPECT_EQ(bar.FieldAt(r.center()), id) << id;
    }
    EXPECT_EQ(bar.FieldAt(QPoint(0, 0)), 0) << "the bar's margin is no field";
}

// A left press on the position and a double click on the new-message mark are the bar's; other
// presses and double clicks go on to the window.
TEST(L2FigureLabels, ThePositionAndTheNewMessageMarkTakeTheirClicks) {
    Texts texts;
    CL2StatusDlgBar bar(texts);
    bar.resize(420, 24);
    bar.show();
    QSignalSpy clicked(&bar, &CL2StatusDlgBar::positionClicked);
    QSignalSpy opened(&bar, &CL2StatusDlgBar::newMessageOpened);
    const QPoint position = bar.FieldRect(CL2StatusDlgBar::kPosition).center();
    const QPoint mark = bar.FieldRect(CL2StatusDlgBar::kNewMessage).center();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, position);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&bar, Qt::RightButton, {}, position);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, mark);
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, position);
    EXPECT_EQ(clicked.count(), 1) << "a right press, a press elsewhere or a double click on the position";
    EXPECT_EQ(opened.count(), 0);
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, mark);
    EXPECT_EQ(opened.count(), 1);
}

// The row of labels the bar stands for: each field a plain label with its colours' sheet, its least
// width and alignment, the message taking the room left.
struct LabelRow {
    QWidget* row;
    std::array<QLabel*, 7> labels{};
    explicit LabelRow(QWidget* parent) : row(new QWidget(parent)) {
        auto* lay = new QHBoxLayout(row);
        lay->setContentsMargins(2, 1, 2, 1);
        lay->setSpacing(2);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i] = new QLabel(row);
            labels[i]->setMinimumWidth(i == 0 ? 70 : (i == 1 ? 100 : 28));
            labels[i]->setAlignment(i == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            labels[i]->setAutoFillBackground(true);
            lay->addWidget(labels[i]);
        }
        lay->setStretchFactor(labels[1], 1);
    }
    void Show(const CL2StatusDlgBar& bar) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const int id = kStatus[i];
            labels[i]->setStyleSheet(QStringLiteral("QLabel{background:%1;color:%2;padding:1px 3px;}")
                                         .arg(Css(bar.Back(id)), Css(bar.Fore(id))));
            labels[i]->setText(bar.Text(id));
        }
    }
};

// The bar and a row of labels showing what it shows, one above the other on one ground: what each
// draws, pixel for pixel, and the sizes each asks.
struct BarAndRow {
    Texts texts;
    QWidget window;
    CL2StatusDlgBar* bar = new CL2StatusDlgBar(texts, &window);
    LabelRow row{&window};
    void Place(int width) {
        row.Show(*bar);
        QApplication::processEvents();
        const int height = std::max(bar->sizeHint().height(), row.row->sizeHint().height());
        window.resize(width, 2 * height + 4);
        bar->setGeometry(0, 0, width, height);
        row.row->setGeometry(0, height + 4, width, height);
        window.show();
        QApplication::processEvents();
    }
    int Differing() {
        const QImage all = window.grab().toImage();
        return tvltest::DifferingPixels(all.copy(bar->geometry()), all.copy(row.row->geometry()));
    }
};

// What the bar shows is what the row of plain labels with their sheets shows, pixel for pixel:
// texts that fit and that do not, empty ones, the position's and the message's colours, in a wide
// and a narrow bar, with and without the application's skin; and the sizes it asks are theirs.
TEST(L2FigureLabels, TheFieldsLookAsPlainLabelsWithTheirSheetsDrawThem) {
    for (const bool skinned : {false, true}) {
        if (skinned)
            ApplyTvlGraySkin();
        BarAndRow both;
        struct Step {
            long long position;
            const char *message, *listing;
            std::uint32_t colour;
            bool marks, mail;
        };
        const Step steps[] = {
            {300, "Order sent", "NYSE", 0x0000FF, true, true},
            {-1234567, "a message too long to fit in the room the bar gives it", "", 0x4848FF, false, false},
            {0, "", "", 0x0062C4, false, false},
            {12, "Bought 100 MSFT @ 412.25", "NASDAQ", 0xFEB858, true, false},
        };
        for (const Step& st : steps)
            for (int width : {260, 420, 700}) {
                both.bar->UpdatePosition(st.position);
                both.bar->SetMessage(st.message, st.colour);
                both.bar->SetListing(st.listing);
                both.bar->UpdateEtb(st.marks);
                both.bar->UpdateSsr(st.marks);
                both.bar->UpdateTickPilot(st.marks);
                both.bar->UpdateNewMessage(st.mail);
                both.Place(width);
                EXPECT_EQ(both.bar->sizeHint(), both.row.row->sizeHint()) << st.position;
                EXPECT_EQ(both.bar->minimumSizeHint(), both.row.row->minimumSizeHint()) << st.position;
                for (std::size_t i = 0; i < 7; ++i)
                    EXPECT_EQ(both.bar->FieldRect(kStatus[i]), both.row.labels[i]->geometry())
                        << "skinned " << skinned << ", " << st.position << ", width " << width << ", field " << i;
                EXPECT_EQ(both.Differing(), 0) << "skinned " << skinned << ", " << st.position << ", width " << width;
            }
    }
    qApp->setStyleSheet(QString());
}

// A new font measures and draws every field again in it, as labels given that font.
TEST(L2FigureLabels, ANewFontIsMeasuredAndDrawnAgain) {
    BarAndRow both;
    both.bar->SetListing("SSR");
    both.bar->UpdateSsr(true);
    both.bar->SetMessage("Order sent", 0x0000FF);
    both.Place(420);
    ASSERT_EQ(both.Differing(), 0);
    QFont bold = both.bar->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    both.bar->setFont(bold);
    for (QLabel* l : both.row.labels)
        l->setFont(bold);
    both.Place(420);
    EXPECT_EQ(both.bar->sizeHint(), both.row.row->sizeHint());
    EXPECT_EQ(both.Differing(), 0) << "a new font";
}

}  // namespace
