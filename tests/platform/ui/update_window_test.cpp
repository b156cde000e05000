// The at-once repaint: a changed child of a shown window is painted inside the call, at the place
// the layout waiting for it gives it, and only the window asked for paints.
#include "platform/ui/UpdateWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A label that notes where and how often it was painted.
class NotingLabel : public QLabel {
public:
    using QLabel::QLabel;
    int paints = 0;
    QRect paintedAt;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        ++paints;
        paintedAt = geometry();
        QLabel::paintEvent(e);
    }
};

struct Window {
    QWidget top;
    NotingLabel* left = new NotingLabel("1.00");
    NotingLabel* right = new NotingLabel("X");
    Window()
    {
        auto* row = new QHBoxLayout(&top);
        row->addWidget(left);
        row->addWidget(right);
        row->addStretch();
        top.resize(400, 40);
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST(UpdateWindow, PaintsTheWindowsChangesNowAfterTheLayoutThatWaits)
{
    Window a, b;
    a.left->paints = a.right->paints = b.left->paints = 0;
    // A wider text moves its neighbour: the paint inside the call already sees the new places.
    a.left->setText("1234567.00 wider");
    b.left->setText("2.00");
    UpdateWindowNow(a.left);
    EXPECT_GE(a.left->paints, 1);
    EXPECT_GE(a.right->paints, 1);
    EXPECT_EQ(a.right->paintedAt, a.right->geometry());
    EXPECT_GT(a.right->paintedAt.left(), a.left->fontMetrics().horizontalAdvance("1234567.00 wider"));
    EXPECT_EQ(b.left->paints, 0);  // another window waits for the event loop as before
    QCoreApplication::processEvents();
    EXPECT_GE(b.left->paints, 1);
}

TEST(UpdateWindow, DoesNothingForAHiddenWindowOrNone)
{
    UpdateWindowNow(nullptr);
    Window a;
    a.top.hide();
    a.left->paints = 0;
    a.left->setText("3.00");
    UpdateWindowNow(a.left);
    EXPECT_EQ(a.left->paints, 0);
}
