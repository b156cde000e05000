// Typed edits driven with key events: quantity shortcuts and steps, price precision, sign, steps
// and relative prices, symbol case inversion, account, upper-case and filter rules.
#include "gui/controls/DoubleEdit.h"
#include "gui/controls/Notify.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/QtyEdit.h"
#include "gui/controls/TextEdits.h"
#include "gui/format/Separators.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// All but the last test put one typed edit in a dialog with a plain line edit after it, send it
// key events, and compare its text, focus, cursor or signals with what is expected. EditFixture
// does the set-up, Type sends the keys and Text reads the result back. Where a clean start matters
// a test builds another fixture, and signal spies are attached before the keys they count. The
// last test nests plain widgets instead, because it checks a translated position.
template <class Edit>
class EditFixture {
public:
    EditFixture()
    {
        // Fixing the comma and the point here keeps expected texts such as "1,234" and "7.5"
        // independent of the user's own settings.
        tvlgui::SetUserSeparators({",", ".", tvlgui::DateOrder::MonthDayYear});
        auto* lay = new QVBoxLayout(&dlg);
        edit = new Edit;
        next = new QLineEdit;
        // Neither edit has a parent until the layout of dlg takes it; dlg then deletes both, so
        // the raw pointers must not be deleted here.
        lay->addWidget(edit);
        lay->addWidget(next);
        dlg.show();
        dlg.activateWindow();
        (void)QTest::qWaitForWindowActive(&dlg);
        // A widget reports hasFocus only in the active window, so the focus is set after the wait
        // for activation.
        edit->setFocus();
        QApplication::processEvents();
    }
    void Type(const char* keys)
    {
        QTest::keyClicks(edit, QString::fromLatin1(keys));
        QApplication::processEvents();
    }
    std::string Text() const { return edit->text().toStdString(); }
    QDialog dlg;
    Edit* edit;
    QLineEdit* next;
};
} // namespace

TEST(QtyEdit, Shortcuts)
{
    EditFixture<CQtyEdit> f;
    // The k multiplies the 2 by 1000 and moves the focus on to the next field.
    f.Type("2k");
    EXPECT_EQ(f.Text(), "2000");
    EXPECT_TRUE(f.next->hasFocus());

    EditFixture<CQtyEdit> g;
    // With no digits there is nothing to multiply, so the field stays empty.
    g.Type("K");
    EXPECT_EQ(g.Text(), "");
    g.Type("0h");
    EXPECT_EQ(g.Text(), "0");
    // F and M set an amount instead of multiplying: F turns 0 into 500, and M turns 500 into 1000.
    g.Type("F");
    EXPECT_EQ(g.Text(), "500");
    g.edit->setFocus();
    g.Type("M");
    EXPECT_EQ(g.Text(), "1000");
    g.edit->clear();
    g.edit->setFocus();
    g.Type("1x~.-3");
    EXPECT_EQ(g.Text(), "13");
}

TEST(QtyEdit, GroupingAndSteps)
{
    EditFixture<CQtyEdit> f;
    f.edit->SetCommas(true);
    f.Type("1234");
    EXPECT_EQ(f.Text(), "1,234");
    // Position 5 counts the inserted comma, so the cursor is still behind the last digit.
    EXPECT_EQ(f.edit->cursorPosition(), 5);

    EditFixture<CQtyEdit> s;
    s.edit->SetArrows(true);
    s.edit->setText("100");
    QTest::keyClick(s.edit, Qt::Key_Down);
    EXPECT_EQ(s.Text(), "100");
    s.edit->SetMaxAmt(5000);
    s.edit->setText("4950");
    QTest::keyClick(s.edit, Qt::Key_Up);
    EXPECT_EQ(s.Text(), "5000");

    s.edit->SetIncAmt(-1);
    s.edit->setText("200");
    // The step is the size of the second argument without its sign, 200 + 25 = 225; when that
    // argument is 0 the third one is used, 225 + 100 = 325.
    s.edit->IncrementQty(1, -25, 100);
    EXPECT_EQ(s.Text(), "225");
    s.edit->IncrementQty(1, 0, 100);
    EXPECT_EQ(s.Text(), "325");
}

TEST(PriceEdit, PrecisionSignAndSeparator)
{
    EditFixture<CPriceEdit> f;
    f.edit->SetPrecision(2);
    f.edit->setText("1.25");
    f.edit->end(false);
    f.Type("7");
    EXPECT_EQ(f.Text(), "1.25");
    // A digit typed over a selection replaces it, so the two decimals already there do not block
    // the 7.
    f.edit->selectAll();
    f.Type("7");
    EXPECT_EQ(f.Text(), "7");
    f.Type(",");
    EXPECT_EQ(f.Text(), "7");
    f.Type(".5");
    EXPECT_EQ(f.Text(), "7.5");
    f.Type(".");
    EXPECT_EQ(f.Text(), "7.5");
    f.edit->home(false);
    f.Type("-");
    EXPECT_EQ(f.Text(), "7.5"); // negative prices not allowed
    f.edit->SetNegative(true);
    f.edit->home(false);
    f.Type("-");
    EXPECT_EQ(f.Text(), "-7.5");

    f.edit->setText("MKT");
    f.edit->end(false);
    f.Type("5");
    EXPECT_EQ(f.Text(), "5"); // a price name is replaced by the first digit

    f.edit->setText("1 3/128");
    f.edit->end(false);
    f.Type("1");
    EXPECT_EQ(f.Text(), "1 3/128"); // three digits behind the "/" at most
}

TEST(PriceEdit, ShortcutLettersGoToTheParent)
{
    EditFixture<CPriceEdit> f;
    QSignalSpy spy(f.edit, &CTvlEdit::charPassed);
    // Neither letter enters the text, but only b is signalled, so two keys give one signal.
    f.Type("bq");
    EXPECT_EQ(f.Text(), "");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 'b');
}

TEST(PriceEdit, ArrowSteps)
{
    EditFixture<CPriceEdit> f;
    SetCtrlId(f.edit, 77);
    QSignalSpy spy(f.edit, &CTvlEdit::command);
    // The spy is already attached, so the one command expected below covers both this setText and
    // the refused step down.
    f.edit->setText("0.01");
    QTest::keyClick(f.edit, Qt::Key_Down);
    EXPECT_EQ(f.Text(), "0.01");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 77);
    EXPECT_EQ(spy.at(0).at(1).toInt(), TvlNotify::EnChange);
    f.edit->SetNegative(true);
    QTest::keyClick(f.edit, Qt::Key_Down);
    EXPECT_EQ(f.Text(), "0");

    f.edit->setText("1.5");
    f.edit->setCursorPosition(3);
    QTest::keyClick(f.edit, Qt::Key_Left);
    EXPECT_EQ(f.Text(), "1.5");
    EXPECT_EQ(f.edit->cursorPosition(), 2);
    // Without a left/right increment the Left key only moved the cursor, from 3 to 2; with one it
    // steps the price, 1.5 - 0.05 = 1.45.
    f.edit->SetIncAmtLR(0.05);
    QTest::keyClick(f.edit, Qt::Key_Left);
    EXPECT_EQ(f.Text(), "1.45");
    QTest::keyClick(f.edit, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(f.Text(), "1.45"); // no shift increment: nothing at all
}

TEST(PriceEdit, RelativePriceSteps)
{
    EditFixture<CPriceEdit> f;
    f.edit->setText("(Bid) + .05");
    QTest::keyClick(f.edit, Qt::Key_Up);
    EXPECT_EQ(f.Text(), "(Bid) + .06");
    f.edit->setText("(Bid) + .01");
    // At zero the offset disappears altogether, and the next step down brings it back with a minus
    // sign.
    const char* want[] = {"(Bid)", "(Bid) - .01", "(Bid) - .02"};
    for (const char* w : want) {
        QTest::keyClick(f.edit, Qt::Key_Down);
        EXPECT_EQ(f.Text(), w);
    }
}

TEST(DoubleEdit, ValueAndSteps)
{
    EditFixture<CDoubleEdit> f;
    f.edit->SetPrecision(2);
    f.edit->SetValue(1.5);
    EXPECT_EQ(f.Text(), "1.50");
    f.edit->SetIncAmt(2);
    // 1.5 - 2 would be negative, so the step stops at 0, written without the two decimals SetValue
    // gives.
    f.edit->IncrementAmt(-1);
    EXPECT_EQ(f.Text(), "0");
    f.edit->clear();
    f.Type("a1.234");
    EXPECT_EQ(f.Text(), "1.23");
}

TEST(SymbolEdit, CaseInversion)
{
    EditFixture<CSymbolEdit> f;
    QSignalSpy spy(f.edit, &CTvlEdit::charPassed);
    f.Type("ibm.");
    QTest::keyClick(f.edit, 'P', Qt::ShiftModifier);
    EXPECT_EQ(f.Text(), "IBM.p");
    EXPECT_EQ(spy.count(), 5);

    EditFixture<CSymbolEdit> g;
    g.Type(": "); // a colon and a blank never start a symbol
    EXPECT_EQ(g.Text(), "");

    // A symbol begun with Shift held stays in capitals while Shift stays on its letters; the first
    // plain letter ends that, so a later shifted one is a lower-case suffix again.
    struct Key {
        char key;
        bool shift;
    };
    // In "BRK.A" the unshifted point does not end the run of capitals, because only a plain letter
    // does.
    const std::pair<std::vector<Key>, const char*> cases[] = {
        {{{'I', true}, {'B', true}, {'M', true}}, "IBM"},
        {{{'B', true}, {'R', true}, {'K', true}, {'.', false}, {'A', true}}, "BRK.A"},
        {{{'I', true}, {'b', false}, {'m', false}, {'.', false}, {'P', true}}, "IBM.p"},
        {{{'a', false}, {'b', false}, {'c', false}, {'P', true}}, "ABCp"},
    };
    for (const auto& [keys, expected] : cases) {
        // A new edit for each case keeps the Shift state of one symbol out of the next.
        EditFixture<CSymbolEdit> h;
        for (const Key& k : keys)
            QTest::keyClick(h.edit, k.key, k.shift ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(h.Text(), expected);
    }
}

TEST(TextEdits, AccountUpperAndFilter)
{
    EditFixture<CAcctEdit> a;
    a.Type("ab-c.d_1");
    EXPECT_EQ(a.Text(), "abcd_1");

    EditFixture<CUpperEdit> u;
    QSignalSpy spy(u.edit, &CTvlEdit::charPassed);
    u.Type("ab1");
    EXPECT_EQ(u.Text(), "AB1");
    EXPECT_EQ(spy.count(), 3);

    EditFixture<CFilterEdit> fl;
    fl.Type("AB");
    // With the cursor between A and B the star is refused: it may only stand last, and only once.
    fl.edit->setCursorPosition(1);
    fl.Type("*");
    EXPECT_EQ(fl.Text(), "AB");
    fl.edit->end(false);
    fl.Type("**");
    EXPECT_EQ(fl.Text(), "AB*");
    fl.Type("C");
    EXPECT_EQ(fl.Text(), "AB*");
    // Text may still be added in front of the star, though not behind it.
    fl.edit->home(false);
    fl.Type("X");
    EXPECT_EQ(fl.Text(), "XAB*");
}

TEST(SymbolEdit, LeftClickIsRelayedToTheGrandparent)
{
    QWidget outer;
    // Being declared after outer, inner is destroyed first and leaves its parent's child list, so
    // outer does not delete a stack object.
    QWidget inner(&outer);
    inner.move(20, 10);
    auto* e = new CSymbolEdit(&inner);
    e->move(5, 5);
    outer.resize(200, 100);
    outer.show();
    QApplication::processEvents();
    QSignalSpy spy(e, &CSymbolEdit::leftClickRelayed);
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(3, 4));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toPoint(), QPoint(28, 19)); // (3, 4) + edit at (5, 5) + inner at (20, 10)
}
