// The translate call of the order windows: a key press inside a frame fires its hotkey command
// before the focused control sees it; auto-repeats, releases and other windows' keys pass.
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(HotKeyAccel, FrameGetsTheCommandBeforeItsControls)
{
    CHotKeyTable table;
    table.SetMode(2);
    table.SetModifierType(3);
    table.LoadLines({"24=1~1=11000~2=112~3=0~13=4~4=1~", "24=1~1=11001~2=65~3=2~13=3~4=20~"});
    table.BuildFromRows();

    QWidget frame;
    auto* edit = new QLineEdit(&frame);
    (new QVBoxLayout(&frame))->addWidget(edit);
    QLineEdit other;
    std::vector<unsigned> fired;
    CHotKeyFilter filter(&frame, table, [&](unsigned cmd) { fired.push_back(cmd); });

    QTest::keyClick(edit, Qt::Key_F1);
    QTest::keyClick(edit, Qt::Key_F1, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_B);
    EXPECT_EQ(fired, (std::vector<unsigned>{11000, 13000, 11001}));
    EXPECT_EQ(edit->text(), "b"); // only the key without a hotkey reached the edit

    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
    EXPECT_EQ(TranslateHotKey(table, &repeat), 0u);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    EXPECT_EQ(TranslateHotKey(table, &release), 0u);
    QTest::keyClick(&other, Qt::Key_F1); // another window
    EXPECT_EQ(fired.size(), 3u);

    table.BuildAccelerators(false);
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(fired.size(), 3u);
}

} // namespace
