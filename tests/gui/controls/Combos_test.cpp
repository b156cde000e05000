// Combos: key tables and their notifications, destination type-ahead with a fake clock, account
// completion, history, fill lists, wheel steps and the spin combo.
#include "gui/controls/EditCombos.h"
#include "gui/controls/FixedCombos.h"
#include "gui/controls/Notify.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/format/Separators.h"
#include "platform/core/Clock.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {
// Copies the entries in list order, so one comparison covers content, order and count.
QStringList Items(const QComboBox& c)
{
    QStringList l;
    for (int i = 0; i < c.count(); ++i)
        l << c.itemText(i);
    return l;
}

// Puts a combo into an active dialog with the focus on it, as the key tests need. The second field
// gives the focus somewhere else to go. The dialog owns the combo through its layout, so the
// pointer is valid only as long as this object.
template <class Combo>
struct Shown {
    Shown()
    {
        // Fixed separators keep the reading and writing of prices and quantities independent of
        // the machine's settings; they are set before the combo is made.
        tvlgui::SetUserSeparators({",", ".", tvlgui::DateOrder::MonthDayYear});
        auto* lay = new QVBoxLayout(&dlg);
        combo = new Combo;
        lay->addWidget(combo);
        lay->addWidget(new QLineEdit);
        dlg.show();
        dlg.activateWindow();
        (void)QTest::qWaitForWindowActive(&dlg);
        // The focus is set only after waiting for the window to become active, since a widget in
        // an inactive window does not hold the keyboard focus.
        combo->setFocus();
        QApplication::processEvents();
    }
    QDialog dlg;
    Combo* combo;
};
} // namespace

TEST(FixedCombos, SideKeysAndNotifications)
{
    Shown<CBuySellCombo> s;
    SetCtrlId(s.combo, 1200);
    s.combo->Fill(false);
    EXPECT_EQ(Items(*s.combo), (QStringList{"BUY", "SELL", "SSHRT"}));
    EXPECT_EQ(s.combo->currentIndex(), -1);
    QSignalSpy spy(s.combo, &CBaseCombo::command);
    // The list filled with false has no entry for this key, so neither the selection nor the
    // listeners may notice it. After Fill(true) below, the same key finds SELL+.
    QTest::keyClicks(s.combo, "p");
    EXPECT_EQ(s.combo->currentIndex(), -1);
    EXPECT_EQ(spy.count(), 0);
    QTest::keyClicks(s.combo, "t");
    EXPECT_EQ(s.combo->currentText(), "SSHRT");
    QTest::keyClicks(s.combo, "x");
    EXPECT_EQ(s.combo->currentText(), "BUY");
    // Each accepted key sends two commands, the selection change and then its end. Keys t and x
    // make four, and entries 2 and 3 belong to x. Argument 0 is the control id, argument 1 the
    // code.
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(spy.at(2).at(0).toInt(), 1200);
    EXPECT_EQ(spy.at(2).at(1).toInt(), TvlNotify::CbnSelChange);
    EXPECT_EQ(spy.at(3).at(1).toInt(), TvlNotify::CbnSelEndOk);

    s.combo->Fill(true);
    QTest::keyClicks(s.combo, "P");
    EXPECT_EQ(s.combo->currentText(), "SELL+");
}

TEST(FixedCombos, TifAndTypeLists)
{
    Shown<CTifCombo> t;
    t.combo->Fill();
    QTest::keyClicks(t.combo, "x");
    EXPECT_EQ(t.combo->currentText(), "GTX");
    // A key outside the table leaves the earlier choice in place.
    QTest::keyClicks(t.combo, "q");
    EXPECT_EQ(t.combo->currentText(), "GTX");

    CTypeCombo type;
    type.Fill(true, false, true, false);
    EXPECT_EQ(Items(type), (QStringList{"STP", "STP LMT", "S-STP", "S-STP LMT", "T-STP", "CLO", "NONE"}));
    // The flags do not simply add up: with all four set only the two S- entries remain, and T-STP,
    // which the last flag brings on its own below, is missing.
    type.Fill(true, true, true, true);
    EXPECT_EQ(Items(type), (QStringList{"S-STP", "S-STP LMT"}));
    type.Fill(false, false, false, true);
    EXPECT_EQ(Items(type), (QStringList{"T-STP"}));

    CBotSoldCombo bs;
    bs.Fill(true);
    EXPECT_EQ(bs.count(), 7);
    EXPECT_EQ(bs.itemText(6), "BOT CVR");
}

TEST(FixedCombos, DestinationTypeAheadWithFakeClock)
{
    Shown<CDestCombo> d;
    tvl::FakeClock clock;
    // Pauses between keys are made by advancing this clock, so the test never really waits.
    tvl::ScopedClock use(clock);
    // Empty names are left out of both lists, and the second list follows the first.
    d.combo->Fill({"ARCA", "AMEX", "CSFB", "", "NSDQ"}, {"", "BULL1"}, true);
    EXPECT_EQ(Items(*d.combo), (QStringList{"ARCA", "AMEX", "CSFB", "BULL1", "[MULTI]"}));
    QTest::keyClicks(d.combo, "a");
    EXPECT_EQ(d.combo->currentText(), "ARCA");
    // After 900 ms the next key still extends the typed text, so A and M make AM. After 1500 ms it
    // starts afresh: C alone finds CSFB, where AMC would match nothing.
    clock.Advance(std::chrono::milliseconds(900));
    QTest::keyClicks(d.combo, "m");
    EXPECT_EQ(d.combo->GetTypedText(), "AM");
    EXPECT_EQ(d.combo->currentText(), "AMEX");
    clock.Advance(std::chrono::milliseconds(1500));
    QTest::keyClicks(d.combo, "c");
    EXPECT_EQ(d.combo->GetTypedText(), "C");
    EXPECT_EQ(d.combo->currentText(), "CSFB");
}

TEST(EditCombos, AccountCompletionAndTypedCharacters)
{
    Shown<CAcctCombo> a;
    a.combo->Fill({"ABC1", "ABD2"});
    EXPECT_EQ(a.combo->currentIndex(), -1);
    QSignalSpy spy(a.combo, &CBaseCombo::command);
    QTest::keyClicks(a.combo->GetEdit(), "abd");
    EXPECT_EQ(a.combo->currentText(), "ABD2");
    // The completed part is left selected, so the next typed character replaces it.
    EXPECT_EQ(a.combo->GetEdit()->selectedText(), "2");
    ASSERT_EQ(spy.count(), 3);
    // For a typed character argument 0 carries the character as typed, in place of the control id.
    EXPECT_EQ(spy.at(2).at(0).toInt(), 'd');
    EXPECT_EQ(spy.at(2).at(1).toInt(), TvlNotify::TypedChar);
}

TEST(EditCombos, SymbolHistoryIsCaseInsensitive)
{
    Shown<CSymbolCombo> s;
    s.combo->addItem("ibm");
    s.combo->addItem("MSFT");
    s.combo->setEditText("ibm");
    s.combo->AddStringToHistory();
    EXPECT_EQ(Items(*s.combo), (QStringList{"ibm", "MSFT"}));
    s.combo->setEditText("IBM");
    s.combo->AddStringToHistory();
    // The same symbol in other letters replaces the old entry instead of adding a second one, and
    // the latest spelling is kept.
    EXPECT_EQ(Items(*s.combo), (QStringList{"IBM", "MSFT"}));
    EXPECT_EQ(s.combo->currentIndex(), 0);

    Shown<CTraderCombo> t;
    t.combo->setEditText("1AB");
    t.combo->AddStringToHistory();
    // This text is refused by the trader history, which stays empty.
    EXPECT_EQ(t.combo->count(), 0);
}

TEST(EditCombos, PriceComboKeysWheelAndSpin)
{
    Shown<CPriceCombo> p;
    p.combo->Fill(false, true);
    EXPECT_EQ(Items(*p.combo), (QStringList{"(Last)", "(Bid)", "(Ask)", "MKT", "MKT CLO", "PEG", "(YClo)", "(OpB)", "(OpA)"}));
    QSignalSpy spy(p.combo, &CBaseCombo::command);
    QTest::keyClicks(p.combo->GetEdit(), "b");
    EXPECT_EQ(p.combo->currentText(), "(Bid)");
    QTest::keyClicks(p.combo->GetEdit(), "h"); // (High) is not in the list
    EXPECT_EQ(p.combo->currentText(), "(Bid)");
    // The spy also records other commands, so only selection changes are counted: b made one, h
    // none.
    int sel = 0;
    for (const auto& args : spy)
        sel += args.at(1).toInt() == TvlNotify::CbnSelChange;
    EXPECT_EQ(sel, 1);

    p.combo->setEditText("10.5");
    // An angle of 120 is one wheel notch. Upwards it adds 0.01 to the price, so 10.5 becomes
    // 10.51; the quantity below loses 100 for one notch down.
    QWheelEvent up(QPointF(5, 5), p.combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p.combo, &up);
    EXPECT_EQ(p.combo->currentText(), "10.51");

    Shown<CQtyCombo> q;
    q.combo->setEditText("300");
    QWheelEvent down(QPointF(5, 5), q.combo->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(q.combo, &down);
    EXPECT_EQ(q.combo->currentText(), "200");

    CPriceSpinCombo spin;
    SetCtrlId(&spin, 55);
    QSignalSpy spinSpy(&spin, &CPriceSpinCombo::command);
    spin.GetCombo()->setEditText("2.00");
    spin.OnSpinDelta(1);
    EXPECT_EQ(spin.GetCombo()->currentText(), "2.01");
    // An edit change must also arrive under the spin control's own id 55, so both id and code are
    // compared.
    bool ownEnChange = false;
    for (const auto& args : spinSpy)
        ownEnChange |= args.at(0).toInt() == 55 && args.at(1).toInt() == TvlNotify::EnChange;
    EXPECT_TRUE(ownEnChange);
}
