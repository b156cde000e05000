// Loading the settings store: every key's default (chained defaults included), stored values and
// their reading rules, the steps with side effects (window, hotkeys, exit time) and the password.
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include <gtest/gtest.h>

#include <clocale>

#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "FrontEnd/Zari/settings/SecretStore.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"
#include "utility/convert/CTime.h"

namespace {

using tvltest::FakeSettingsHost;

// The tests write settings files through the temporary folder, run a load, then check both the
// store's fields and what the fake host recorded. One store can load several times in a test,
// which shows what a later load replaces and what it keeps.
class LoadGeneral : public ::testing::Test {
protected:
    tvltest::SettingsDir home;
    FakeSettingsHost host;
    CGlobalSettings s{host};
    void Last(const std::string& ini) { home.dir.write("$TvlLast.ini", ini); }
};

TEST_F(LoadGeneral, ConstructionValuesLastUntilTheFirstLoad)
{
    // Nothing has been loaded yet, and several values differ from the load defaults: OrderBack is
    // white here but green after a load, OoeBuyStp goes from -1 to 0 and QtyToOpen from 0 to 1000.
    EXPECT_TRUE(s.m_bCountryCodePending);
    EXPECT_EQ(s.ActiveColor, host.SystemCaptionColor(true));
    EXPECT_EQ(s.InactiveColor, host.SystemCaptionColor(false));
    EXPECT_EQ(s.OrderBack, tvl::settings::Rgb(255, 255, 255));
    EXPECT_EQ(s.HiliteBorderClr, tvl::settings::Rgb(255, 255, 255));
    EXPECT_EQ(s.OoeBuyStp, -1);
    EXPECT_EQ(s.OoeSellStp, -1);
    EXPECT_EQ(s.m_aLevelTwoTabOrder[29][0], -1);
    EXPECT_EQ(s.QtyToOpen, 0);
    EXPECT_TRUE(s.BuyPrice.empty());
    EXPECT_FALSE(s.ShowLastTick);
}

TEST_F(LoadGeneral, EmptyFilesGiveTheTableDefaults)
{
    // The exit time is joined to the current date, so the clock is fixed before the load. The
    // default 170000 then gives 17:00 on 4 March 2026.
    tvl::FakeClock clock;
    clock.SetWall(FromLocalFields(2026, 3, 4, 11, 0, 0));
    tvl::ScopedClock use(clock);
    s.LoadGeneral(false);

    EXPECT_TRUE(s.ShowLastTick && s.SymAutoComplete && s.SizeHundreds && s.VolThousands);
    EXPECT_FALSE(s.MinPrecision || s.SymOnLeft || s.Parentheses || s.MailSound || s.DeskBox);
    EXPECT_TRUE(s.RejectBox && s.AcctStatusBox && s.PrePostTrades && s.ExitConfirm && s.ServerIntRates);
    EXPECT_EQ(s.Precision, 2);
    EXPECT_EQ(s.AvgPricePrec, 4);
    EXPECT_EQ(s.VolThreshold, 1000000);
    EXPECT_EQ(s.BinomSteps, 30);
    EXPECT_EQ(s.VolType, 1);
    EXPECT_EQ(s.Delimiter, ",");
    EXPECT_EQ(s.ExitTime, "170000");
    EXPECT_EQ(s.m_timeExit, FromLocalFields(2026, 3, 4, 17, 0, 0));
    EXPECT_TRUE(s.Decimals);
    // chained defaults
    EXPECT_EQ(s.UnrealPrice, 2);
    // This default is UnrealPrice less one: 2 - 1 = 1.
    EXPECT_EQ(s.UnrealOpt, 1);
    // The opening quantity feeds two others: the closing quantity is its negative and the
    // increment is equal to it.
    EXPECT_EQ(s.QtyToOpen, 1000);
    EXPECT_EQ(s.QtyToClose, -1000);
    EXPECT_EQ(s.QtyToInc, 1000);
    EXPECT_EQ(s.PriceWarnConfirmOpt, s.PriceWarnConfirm);
    EXPECT_TRUE(s.PriceWarnConfirmOpt);
    EXPECT_EQ(s.FoeAfterAction, 3);
    EXPECT_TRUE(s.MultiCoverConfirm);
    EXPECT_TRUE(s.TakeJoin);
    EXPECT_EQ(s.BuyPricePre, "R2704");
    EXPECT_EQ(s.SellPricePre, "R2703");
    // order-entry sections
    EXPECT_EQ(s.SoftLmt, 10000);
    EXPECT_EQ(s.AcctByPos, -1);
    EXPECT_DOUBLE_EQ(s.PriceInc, 0.01);
    EXPECT_DOUBLE_EQ(s.OptPriceInc, 0.05);
    EXPECT_DOUBLE_EQ(s.TrailAmt, 1.0);
    EXPECT_DOUBLE_EQ(s.TrailInc, 0.25);
    EXPECT_EQ(s.FlatPrice, "R2821");
    EXPECT_EQ(s.L1AfterAction, 1);
    EXPECT_EQ(s.L2ClearAction, 1);
    EXPECT_EQ(s.L2AfterAction, 3);
    EXPECT_TRUE(s.CxlSeqLifo && s.DisableQty && s.L2SizeHundreds && s.TextTips);
    EXPECT_EQ(s.MdxText, tvl::settings::Rgb(255, 255, 0));
    EXPECT_EQ(s.BestBack, tvl::settings::Rgb(0, 64, 128));
    EXPECT_EQ(s.OrderBack, tvl::settings::Rgb(0, 128, 0));
    EXPECT_EQ(s.HiliteBorderClr, tvl::settings::Rgb(0, 0, 255));
    EXPECT_EQ(s.OoeBuyStp, 0);
    EXPECT_EQ(s.ButtonHilite, 3);
    EXPECT_EQ(s.Covered, "R4603");
    EXPECT_EQ(s.JoinTake, "R4606");
    EXPECT_EQ(s.BasketMult, "1.00");
    EXPECT_EQ(s.BasketDelta, "100");
    EXPECT_EQ(s.BpWarningLevel, 70);
    EXPECT_EQ(s.BpCriticalLevel, 90);
    EXPECT_TRUE(s.AllocNewClear && s.AllocEnforceTotalQty && s.AllocAutoBuyToCvr && !s.AllocOldClear);
    EXPECT_DOUBLE_EQ(s.m_aPriceIncs[0], 0.01);
    EXPECT_EQ(s.m_aQtyIncs[0], 100);
    EXPECT_EQ(s.m_aQtyIncs[3], 0);
    // hotkey table and main window
    EXPECT_EQ(host.hotKeyMode, 2);
    EXPECT_EQ(host.modifierType, 1);
    // One element means the load switched the accelerators once, and its value says they were
    // switched off.
    EXPECT_EQ(host.accelerators, std::vector<bool>{false});
    EXPECT_TRUE(host.moves.empty());
    EXPECT_EQ(host.mainFrameApplied, 0);
    // the fee file made from the older keys, the listing-exchange defaults
    EXPECT_DOUBLE_EQ(s.SecRate, 15.3);
    EXPECT_EQ(host.listExch.size(), 7u);
}

TEST_F(LoadGeneral, StoredValuesAndTheirReadingRules)
{
    // The values test the reading rules: a negative OeWnd becomes 0, 3abc gives the digits before
    // the letters, and 2 counts as true.
    Last("[General]\nOeWnd=-5\nUnrealPrice=5\nVolatility=0.25\nPrecision=3abc\nShowLastTick=2\n"
         "[OES-General]\nQtyToOpen=500\nBuyInc=0.5\n"
         "[OES-Misc]\nBelowBid=1.5\nBidUnit=1\nLastPriceConfirm=1\n"
         "[OES-Foe]\nAfterPrefill=0\n"
         "[OES-LevelTwo]\nMdxBack=10 20 30\nBestText=\nBookPrefix=pre\n"
         "[PositionSummary-0]\nCoverConfirm=0\n");
    // TakeJoin has no stored value of its own here; its default follows TakeBidAsk in this second
    // file, so 0 turns it off.
    home.dir.write("$TvlDef.ini", "[LevelTwo-0]\nTakeBidAsk=0\n");
    s.LoadGeneral(false);
    EXPECT_EQ(s.OeWnd, 0);
    EXPECT_EQ(s.UnrealOpt, 4);
    EXPECT_DOUBLE_EQ(s.Volatility, 0.25);
    EXPECT_EQ(s.Precision, 3);
    EXPECT_TRUE(s.ShowLastTick);
    // Only QtyToOpen is stored, so both quantities below are worked out from 500 and not from the
    // built-in 1000.
    EXPECT_EQ(s.QtyToClose, -500);
    EXPECT_EQ(s.QtyToInc, 500);
    EXPECT_DOUBLE_EQ(s.BuyIncPre, 0.5);
    // The Opt settings are not in the file and take the values of their plain counterparts.
    EXPECT_DOUBLE_EQ(s.BelowBidOpt, 1.5);
    EXPECT_EQ(s.BidUnitOpt, 1);
    EXPECT_TRUE(s.LastPriceConfirmOpt);
    // AfterPrefill=0 changes this default from 3 to 2.
    EXPECT_EQ(s.FoeAfterAction, 2);
    EXPECT_EQ(s.MdxBack, tvl::settings::Rgb(10, 20, 30));
    EXPECT_EQ(s.BestText, 0u); // present but empty: black
    EXPECT_EQ(s.BookPrefix, "pre");
    // The default comes from CoverConfirm in the position summary section, which is stored as 0.
    EXPECT_FALSE(s.MultiCoverConfirm);
    EXPECT_FALSE(s.TakeJoin);
}

// Values at and beyond the ends of the integer range: the defaults worked out from them stay in
// range instead of overflowing.
TEST_F(LoadGeneral, ExtremeStoredNumbersGiveDefaultsInRange)
{
    // The same text is stored for UnrealPrice and QtyToOpen. -2147483649 is read as the lowest
    // int; its negative does not fit and is held at 2147483647, and subtracting one stays at the
    // lowest int. 2147483648 is read as 2147483647, which gives -2147483647 and 2147483646. The
    // lowest int is spelled as a subtraction because 2147483648 is no int literal.
    const struct {
        const char* stored;
        int qtyToClose;
        int unrealOpt;
    } cases[] = {
        {"-2147483649", 2147483647, -2147483647 - 1},
        {"-2147483648", 2147483647, -2147483647 - 1},
        {"2147483648", -2147483647, 2147483646},
        {"-7", 7, -8},
    };
    for (const auto& c : cases) {
        // The trace names the stored text when a check in the loop fails.
        SCOPED_TRACE(c.stored);
        Last(std::string("[General]\nUnrealPrice=") + c.stored + "\n[OES-General]\nQtyToOpen=" + c.stored + "\n");
        s.LoadGeneral(false);
        EXPECT_EQ(s.QtyToClose, c.qtyToClose);
        EXPECT_EQ(s.UnrealOpt, c.unrealOpt);
    }
}

TEST_F(LoadGeneral, NumbersIgnoreTheProcessLocale)
{
    // The returned pointer may be overwritten by the next setlocale call, so the name is copied
    // before the locale changes.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    // Without a decimal comma the test would pass even if the numbers followed the locale, so it
    // is skipped. A failed setlocale leaves the locale as it was.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    Last("[General]\nVolatility=0.25\n");
    s.LoadGeneral(false);
    s.TrailAmt = 2.5;
    // The result is kept and checked only after the locale is restored; a failing ASSERT here
    // would return early and leave the changed locale to later tests.
    const bool saved2 = s.SaveSetting("OES-Misc", "TrailAmt");
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_DOUBLE_EQ(s.Volatility, 0.25);
    ASSERT_TRUE(saved2);
    EXPECT_EQ(GetPrivateProfileString("OES-Misc", "TrailAmt", "", ".\\$TvlLast.ini"), "2.5");
}

TEST_F(LoadGeneral, ExitTimeBecomesTodaysTime)
{
    tvl::FakeClock clock;
    clock.SetWall(FromLocalFields(2026, 3, 4, 8, 0, 0));
    tvl::ScopedClock use(clock);
    // A text of four digits gives no exit time, so the result is 0. Parts out of range become 0
    // one by one: in 246000 both hour 24 and minute 60 do, which leaves midnight, and in 093075
    // only the seconds do, which leaves 9:30:00.
    const struct {
        const char* text;
        std::int64_t expected;
    } cases[] = {
        {"0930", 0},
        {"246000", FromLocalFields(2026, 3, 4, 0, 0, 0)},
        {"093075", FromLocalFields(2026, 3, 4, 9, 30, 0)},
        {"153000", FromLocalFields(2026, 3, 4, 15, 30, 0)},
    };
    for (const auto& c : cases) {
        Last(std::string("[General]\nExitTime=") + c.text + "\n");
        s.LoadGeneral(false);
        EXPECT_EQ(s.m_timeExit, c.expected) << c.text;
    }
}

TEST_F(LoadGeneral, LayoutPositionMovesTheMainWindowOnlyForALayoutLoad)
{
    // The four numbers are left, top, right and bottom, while the move takes a size: 810 - 10 =
    // 800 wide and 620 - 20 = 600 high.
    Last("[Zari]\nWindowPos=10 20 810 620\n");
    s.LoadGeneral(false);
    EXPECT_TRUE(host.moves.empty());
    s.LoadGeneral(true);
    ASSERT_EQ(host.moves.size(), 1u);
    EXPECT_EQ(host.moves[0], (std::vector<int>{10, 20, 800, 600}));
    EXPECT_EQ(host.mainFrameApplied, 1);

    // Two numbers are not a full position, so no second move is recorded, yet the main window's
    // settings are applied again.
    Last("[Zari]\nWindowPos=10 20\n");
    s.LoadGeneral(true);
    EXPECT_EQ(host.moves.size(), 1u);
    EXPECT_EQ(host.mainFrameApplied, 2);
}

TEST_F(LoadGeneral, CountryCodeAndQuickKeysKeepWhatALaterLoadDoesNotGive)
{
    home.dir.write("$TvlGlobal.ini", "[General]\nCountryCode=US\n[OES-QuickKeys]\nPriceIncs=0.1,0.2,0.3,0.4\n"
                                     "QtyIncs=1,2,3,4\n");
    // The first load settles the country code and clears the pending flag; from then on a
    // different stored code is ignored.
    s.LoadGeneral(false);
    EXPECT_EQ(s.CountryCode, "US");
    EXPECT_FALSE(s.m_bCountryCodePending);
    EXPECT_DOUBLE_EQ(s.m_aPriceIncs[3], 0.4);

    // Shorter lists replace only the places they fill: 0.05 and 0.5 go in, 0.3 and 0.4 stay. The
    // space after the comma does no harm.
    home.dir.write("$TvlGlobal.ini", "[General]\nCountryCode=BR\n[OES-QuickKeys]\nPriceIncs=0.05, 0.5\n"
                                     "QtyIncs=7\n");
    s.LoadGeneral(true);
    EXPECT_EQ(s.CountryCode, "US");
    EXPECT_DOUBLE_EQ(s.m_aPriceIncs[0], 0.05);
    EXPECT_DOUBLE_EQ(s.m_aPriceIncs[1], 0.5);
    EXPECT_DOUBLE_EQ(s.m_aPriceIncs[2], 0.3);
    EXPECT_DOUBLE_EQ(s.m_aPriceIncs[3], 0.4);
    EXPECT_EQ(s.m_aQtyIncs[0], 7);
    EXPECT_EQ(s.m_aQtyIncs[1], 2);
}

TEST_F(LoadGeneral, HotKeySectionDrivesTheHotKeyTable)
{
    // Mode and Override differ from their defaults of 2 and 1, so the checks below show that the
    // stored numbers reach the host.
    Last("[OES-HotKeys]\nEnable=1\nLevelOne=1\nMode=3\nOverride=2\n");
    s.LoadGeneral(false);
    EXPECT_TRUE(s.HotKeysEnable && s.HotKeysLevelOne);
    EXPECT_EQ(host.hotKeyMode, 3);
    EXPECT_EQ(host.modifierType, 2);
    EXPECT_EQ(host.accelerators, std::vector<bool>{true});
}

TEST_F(LoadGeneral, PlainPasswordOfAnOlderVersionIsProtectedAtTheNextSave)
{
    // A value that is not in the protected form is taken as it stands, and the flag remembers that
    // the file still holds clear text.
    Last("[General]\nESignalUsername=joe\nESignalPassword=hunter2\n");
    s.LoadGeneral(false);
    EXPECT_EQ(s.ESignalPassword, "hunter2");
    EXPECT_TRUE(s.m_bESignalPasswordPlain);

    ASSERT_TRUE(s.SaveSetting("General", "ESignalPassword"));
    // The whole file is searched, not just the key, so a clear copy left anywhere in it would fail
    // the test.
    const std::string file = home.dir.read("$TvlLast.ini");
    EXPECT_EQ(file.find("hunter2"), std::string::npos);
    const std::string stored = GetPrivateProfileString("General", "ESignalPassword", "", ".\\$TvlLast.ini");
    EXPECT_TRUE(tvl::settings::IsProtectedSecret(stored));

    // A second store reads the same file from scratch, which proves that the protected text opens
    // again and is no longer marked plain.
    CGlobalSettings again(host);
    again.LoadGeneral(false);
    EXPECT_EQ(again.ESignalPassword, "hunter2");
    EXPECT_FALSE(again.m_bESignalPasswordPlain);
}

TEST_F(LoadGeneral, UnreadableProtectedPasswordIsDroppedNotUsed)
{
    std::string stored;
    ASSERT_TRUE(tvl::settings::ProtectSecret("pw", stored));
    // Changing the last character keeps the text recognisable as protected but makes it impossible
    // to open.
    stored.back() = stored.back() == '0' ? '1' : '0';
    for (const std::string& value : {stored, std::string("01000000D08C9DDF0115D1118C7A00C04FC297EB0100AB")}) {
        // The log is emptied for each value so that the count below covers one load: exactly one
        // message, which must not repeat the stored text.
        host.log.clear();
        Last("[General]\nESignalPassword=" + value + "\n");
        s.LoadGeneral(false);
        EXPECT_TRUE(s.ESignalPassword.empty());
        EXPECT_FALSE(s.m_bESignalPasswordPlain);
        ASSERT_EQ(host.log.size(), 1u);
        EXPECT_EQ(host.log[0].find(value), std::string::npos);
    }
}

// The two overrides are inverse for one word and pass other texts through, so a missing or doubled
// translation shows up as the wrong word.
class TranslatingHost : public FakeSettingsHost {
public:
    std::string ToDisplayText(const std::string& stored) const override
    {
        return stored == "Bid" ? "Oferta" : stored;
    }
    std::string ToStoredText(const std::string& shown) const override
    {
        return shown == "Oferta" ? "Bid" : shown;
    }
};

TEST(LoadGeneralTexts, TextsAreShownTranslatedAndStoredInEnglish)
{
    tvltest::SettingsDir home;
    TranslatingHost host;
    CGlobalSettings s(host);
    home.dir.write("$TvlLast.ini", "[OES-General]\nBuyPrice=Bid\n");
    s.LoadGeneral(false);
    EXPECT_EQ(s.BuyPrice, "Oferta");
    // The dependent default takes the text already translated for display, not the English one in
    // the file.
    EXPECT_EQ(s.BuyPricePre, "Oferta");
    s.SellPrice = "Oferta";
    // Lower-case names still find the setting, and the text is turned back to English before it is
    // written.
    ASSERT_TRUE(s.SaveSetting("oes-general", "sellprice"));
    EXPECT_EQ(GetPrivateProfileString("OES-General", "SellPrice", "", ".\\$TvlLast.ini"), "Bid");
    // A key that the settings table does not hold is refused with false.
    EXPECT_FALSE(s.SaveSetting("OES-General", "NoSuchKey"));
}

} // namespace
