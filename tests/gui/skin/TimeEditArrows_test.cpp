// Under the skin a time or date edit keeps its step arrows: a border the sheet gives a spin box
// leaves its buttons as blank bars unless they are styled, so the sheet leaves their frame alone.
#include "gui/skin/StyleSheet.h"

#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QImage>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <gtest/gtest.h>

namespace {

// The rectangle of a spin box's up or down button, as its style lays it out.
QRect StepButton(QAbstractSpinBox& box, QStyle::SubControl which)
{
    QStyleOptionSpinBox opt;
    opt.initFrom(&box);
    opt.rect = box.rect();
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    opt.buttonSymbols = box.buttonSymbols();
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return box.style()->subControlRect(QStyle::CC_SpinBox, &opt, which, &box);
}

// Pixels of the button, inside its edge, that stand out from its ground: a drawn arrow.
int ArrowPixels(QWidget& w, const QRect& r)
{
    const QImage img = w.grab().toImage();
    const QRect inner = r.adjusted(2, 2, -2, -2);
    const int ground = qGray(img.pixel(inner.left(), inner.top()));
    int n = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            n += std::abs(qGray(img.pixel(x, y)) - ground) > 60;
    return n;
}

TEST(SkinTimeEdit, TimeAndDateEditsDrawAndTakeTheirStepArrows)
{
    ApplyTvlGraySkin();
    QTimeEdit time;
    time.setDisplayFormat("HH:mm:ss");
    time.setTime(QTime(9, 30, 0));
    QDateTimeEdit date;
    date.setDateTime(QDateTime(QDate(2026, 12, 29), QTime(15, 42, 21)));
    for (QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(&time), static_cast<QAbstractSpinBox*>(&date)}) {
        box->resize(140, 24);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        for (QStyle::SubControl which : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const QRect r = StepButton(*box, which);
            ASSERT_TRUE(r.isValid()) << "no step button";
            EXPECT_GE(ArrowPixels(*box, r), 3) << box->metaObject()->className() << ": a blank step button";
        }
    }
    tvltest::SaveScreenshot(&time, "skin_time_edit");
    tvltest::SaveScreenshot(&date, "skin_date_edit");
    time.setFocus();
    time.setCurrentSection(QDateTimeEdit::HourSection);
    QTest::mouseClick(&time, Qt::LeftButton, {}, StepButton(time, QStyle::SC_SpinBoxUp).center());
    EXPECT_EQ(time.time(), QTime(10, 30, 0)) << "the up arrow steps the hour";
    qApp->setStyleSheet(QString());
}

} // namespace
