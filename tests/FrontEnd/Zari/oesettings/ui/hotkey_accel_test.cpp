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

#include <string>
#include <vector>

namespace {

void LoadF1AndCtrlA(CHotKeyTable& table)
{
    table.SetMode(2);
    table.SetModifierType(3);
    table.LoadLines({"24=1~1=11000~2=112~3=0~13=4~4=1~", "24=1~1=11001~2=65~3=2~13=3~4=20~"});
    table.BuildFromRows();
}

TEST(HotKeyAccel, FrameGetsTheCommandBeforeItsControls)
{
    CHotKeyTable table;
    LoadF1AndCtrlA(table);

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

// Filters of frames inside one another: the newest takes the key first, as the application's own
// filters are asked. A command that closes another window (its filter with it) leaves the frames
// still open taking their keys.
TEST(HotKeyAccel, NewestFilterFirstAndClosedFiltersGo)
{
    CHotKeyTable table;
    LoadF1AndCtrlA(table);
    QWidget outer;
    auto* inner = new QWidget(&outer);
    auto* edit = new QLineEdit(inner);
    (new QVBoxLayout(inner))->addWidget(edit);
    (new QVBoxLayout(&outer))->addWidget(inner);
    QWidget third;
    auto* thirdEdit = new QLineEdit(&third);
    (new QVBoxLayout(&third))->addWidget(thirdEdit);

    std::vector<std::string> fired;
    auto* third1 = new CHotKeyFilter(&third, table, [&](unsigned) { fired.push_back("third"); });
    auto* outer1 = new CHotKeyFilter(&outer, table, [&](unsigned) { fired.push_back("outer"); });
    auto* inner1 = new CHotKeyFilter(inner, table, [&](unsigned) {
        fired.push_back("inner");
        delete outer1;  // the outer window closes under the command
        outer1 = nullptr;
    });
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(fired, (std::vector<std::string>{"inner"}));
    delete inner1;
    QTest::keyClick(edit, Qt::Key_F1);  // nobody takes it now
    EXPECT_EQ(fired.size(), 1u);
    QTest::keyClick(thirdEdit, Qt::Key_F1);
    EXPECT_EQ(fired, (std::vector<std::string>{"inner", "third"}));
    delete third1;
    QTest::keyClick(thirdEdit, Qt::Key_F1);
    EXPECT_EQ(fired.size(), 2u);
}

} // namespace
