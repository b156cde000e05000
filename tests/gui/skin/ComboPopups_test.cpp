// Under the skin a combo box builds its drop-down list only when it is wanted: made editable, moved
// into a window before it is shown, or restyled through a property, it has none, and the list it
// builds when opened is the one Qt's own way would have built. A shown box still takes new styles.
#include "gui/skin/ComboPopups.h"
#include "gui/skin/StyleSheet.h"
#include "gui/skin/StyleState.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using tvlgui::HasPopupList;

namespace {

class ComboPopups : public ::testing::Test
{
protected:
    void SetUp() override { ApplyTvlGraySkin(); }
    void TearDown() override { qobject_cast<QApplication*>(QCoreApplication::instance())->setStyleSheet(QString()); }

    static QComboBox* AddBox(QWidget& top, QComboBox* box)
    {
        box->addItems({"Buy", "Sell", "Short"});
        top.layout()->addWidget(box);
        return box;
    }
};

// Opens the box's list, reads the list's size and closes it again.
QSize OpenedListSize(QComboBox* box)
{
    box->showPopup();
    QCoreApplication::processEvents();
    const QSize size = box->view()->window()->size();
    box->hidePopup();
    QCoreApplication::processEvents();
    return size;
}

TEST_F(ComboPopups, AnEditableBoxGetsItsListWhenOpenedTheSameAsQtsOwn)
{
    QWidget top;
    new QVBoxLayout(&top);
    QComboBox* ours = AddBox(top, new QComboBox(&top));
    tvlgui::SetComboEditable(ours, true);
    QComboBox* qts = AddBox(top, new QComboBox(&top));
    qts->setEditable(true);
    ASSERT_TRUE(ours->isEditable());
    ASSERT_NE(ours->lineEdit(), nullptr);
    EXPECT_FALSE(HasPopupList(ours));
    EXPECT_TRUE(HasPopupList(qts)) << "Qt builds the list when a box becomes editable";
    EXPECT_EQ(ours->sizeHint(), qts->sizeHint());

    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    EXPECT_FALSE(HasPopupList(ours)) << "shown and never opened";
    for (QComboBox* box : {ours, qts}) {
        box->setFocus();  // the edit completes only in the box that has the focus
        box->lineEdit()->clear();
        QTest::keyClicks(box->lineEdit(), "Sh");
    }
    EXPECT_EQ(ours->currentText(), "Short") << "the edit completes from the entries";
    EXPECT_EQ(ours->currentText(), qts->currentText());

    EXPECT_EQ(OpenedListSize(ours), OpenedListSize(qts));
    EXPECT_TRUE(HasPopupList(ours));
    EXPECT_EQ(ours->view()->model()->rowCount(), 3);

    // Back and forth: the box leaves and takes editing as Qt's own call does.
    tvlgui::SetComboEditable(ours, false);
    EXPECT_FALSE(ours->isEditable());
    tvlgui::SetComboEditable(ours, true);
    EXPECT_TRUE(ours->isEditable());
}

TEST_F(ComboPopups, ABoxMovedIntoAWindowBeforeItIsShownBuildsNoListAndSizesAsOneBuiltThere)
{
    QWidget top;
    new QVBoxLayout(&top);
    QComboBox* moved = AddBox(top, new QComboBox);  // made without a parent: the layout moves it in
    QComboBox* built = AddBox(top, new QComboBox(&top));
    auto* bar = new QWidget;  // a bar made apart and put into the window whole
    new QVBoxLayout(bar);
    QComboBox* inBar = AddBox(*bar, new QComboBox(bar));
    top.layout()->addWidget(bar);
    EXPECT_FALSE(HasPopupList(moved));
    EXPECT_FALSE(HasPopupList(inBar));

    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    EXPECT_EQ(moved->sizeHint(), built->sizeHint());
    EXPECT_EQ(moved->size(), built->size());
    EXPECT_EQ(inBar->sizeHint(), built->sizeHint());
    EXPECT_EQ(OpenedListSize(moved), OpenedListSize(built));

    // The list works: a key picks the next entry, the box reports it.
    moved->setFocus();
    QTest::keyClick(moved, Qt::Key_Down);
    EXPECT_EQ(moved->currentText(), "Sell");
}

TEST_F(ComboPopups, ABoxShownOnceStillTakesANewStyle)
{
    QWidget top;
    new QVBoxLayout(&top);
    QComboBox* box = AddBox(top, new QComboBox(&top));
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    const QSize before = box->sizeHint();
    box->setStyleSheet("QComboBox { padding: 12px; }");
    EXPECT_GT(box->sizeHint().height(), before.height() + 12);
    // Hidden again after it was shown, it still takes the new style at once.
    top.hide();
    const QSize padded = box->sizeHint();
    box->setStyleSheet("QComboBox { padding: 20px; }");
    EXPECT_GT(box->sizeHint().height(), padded.height() + 12);
}

TEST_F(ComboPopups, AStateChangeRestylesTheWidgetAloneAndBuildsNoList)
{
    QWidget top;
    top.setObjectName("form");
    new QVBoxLayout(&top);
    top.setProperty("side", QStringLiteral("none"));
    top.setStyleSheet("QWidget#form { background: rgb(45,45,45); } QWidget#form[side=\"buy\"] { background: rgb(0,0,128); }");
    top.setAttribute(Qt::WA_StyledBackground, true);
    QComboBox* box = AddBox(top, new QComboBox(&top));
    top.resize(120, 80);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    auto background = [&] { return top.grab().toImage().pixelColor(top.width() - 3, top.height() - 3); };
    EXPECT_EQ(background(), QColor(45, 45, 45));

    tvlgui::SetStyleState(&top, "side", QStringLiteral("buy"));
    EXPECT_EQ(background(), QColor(0, 0, 128));
    EXPECT_FALSE(HasPopupList(box)) << "the box inside was not styled again";
    tvlgui::SetStyleState(&top, "side", QStringLiteral("none"));
    EXPECT_EQ(background(), QColor(45, 45, 45));
}

} // namespace
