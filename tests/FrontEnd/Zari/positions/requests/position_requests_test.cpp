// Tests of the position bookkeeping rules: the exercise legs field by field, the destination
// choice, the entry checks in their order with the duplicate questions, and the stamped send.
#include "FrontEnd/Zari/positions/requests/PositionRequests.h"
#include "RecordingSender.h"

#include <gtest/gtest.h>

using namespace tvl::positions;

namespace {

// Stands in for the program's texts, so that expected questions can be written out in full. An id
// without a case comes back as "#" and its number, which makes an unexpected text easy to trace.
const TextLoader kLoad = [](int id) {
    switch (id) {
    case 3080: return std::string("Equity");
    case 3081: return std::string("Future");
    case 3082: return std::string("Option");
    case 2886: return std::string("Unknown");
    case 6371: return std::string("%s (%s) has a locate.");
    case 6372: return std::string("Change? ");
    case 6377: return std::string("%s (%s, %s) has an opening position.");
    default: return "#" + std::to_string(id);
    }
};

// Base input for both kinds of option: only putCall follows the argument, while the symbol keeps
// its C form. Three contracts of 100 at strike 50 give the numbers the tests expect.
ExerciseInput Call(char putCall)
{
    ExerciseInput in;
    in.acct = "A1";
    in.sym = "XYZ  270115C00050000";
    in.underlying = "XYZ";
    in.maturity = "20270115";
    in.strike = 50;
    in.putCall = putCall;
    in.contractSize = 100;
    in.qty = 3;
    in.optionDest = "OPTX";
    in.underlyingDest = "EQX";
    in.originPid = "TRD1";
    in.serverTime = "20261227143000";
    return in;
}

TEST(ExerciseRequests, ACallSendsTheOptionLegAndBuysTheUnderlyingAtTheStrike)
{
    // The pair comes back with the option leg first and the underlying leg second.
    auto [option, under] = BuildExerciseRequests(Call('C'), {"desk-7", "10.1.2.3"});
    EXPECT_EQ(option.Sym, "XYZ  270115C00050000");
    // The exercised contracts are sold at price 0; the money moves on the underlying leg, which
    // carries the strike as its price.
    EXPECT_EQ(option.Side, 'S');
    EXPECT_EQ(option.Qty, 3);
    EXPECT_EQ(option.ExecPrice, 0);
    EXPECT_EQ(option.LmtPrice, 0);
    EXPECT_EQ(option.Instrument, 'O');
    EXPECT_EQ(option.OpenClose, 'C');
    EXPECT_EQ(option.CoverUncover, 'U');
    EXPECT_EQ(option.StrikePrice, 50);
    EXPECT_EQ(option.PutCall, 'C');
    EXPECT_EQ(option.Underlying, "XYZ");
    EXPECT_EQ(option.Dest, "OPTX");

    EXPECT_EQ(under.Sym, "XYZ");
    EXPECT_EQ(under.Side, 'B');
    // 3 contracts times the contract size of 100 make 300 shares, and both prices are the strike
    // of 50.
    EXPECT_EQ(under.Qty, 300);
    EXPECT_EQ(under.ExecPrice, 50);
    EXPECT_EQ(under.LmtPrice, 50);
    EXPECT_EQ(under.Instrument, 'E');
    // The option's own fields stay blank on this leg, so it goes out as a plain equity trade.
    EXPECT_TRUE(under.Underlying.empty());
    EXPECT_EQ(under.PutCall, 0);
    EXPECT_EQ(under.OpenClose, 0);
    EXPECT_EQ(under.Dest, "EQX");

    // What the legs have in common: account, price type, origin and time. Both times come from the
    // input's serverTime, and the host name comes from the stamp passed in.
    for (const CTradeMaintRqstMsg* leg : {&option, &under}) {
        EXPECT_EQ(leg->Acct, "A1");
        EXPECT_EQ(leg->Action, 'A');
        EXPECT_EQ(leg->PriceType, 5);
        EXPECT_EQ(leg->Tif, 'D');
        EXPECT_EQ(leg->TifSeconds, 0);
        EXPECT_EQ(leg->OrderTime, "20261227143000");
        EXPECT_EQ(leg->TradeTime, "20261227143000");
        // Only this bit is tested, so other flag bits may change without breaking the test.
        EXPECT_TRUE(leg->Flags & 0x1000);
        EXPECT_FALSE(leg->ClearFlag);
        EXPECT_EQ(leg->Source, 'H');
        EXPECT_EQ(leg->OriginPid, "TRD1");
        EXPECT_EQ(leg->OriginHostName, "desk-7");
    }
}

TEST(ExerciseRequests, APutSellsTheUnderlyingAndCoveredMarksTheLeg)
{
    ExerciseInput in = Call('P');
    in.covered = true;
    // An empty stamp will do, as only the side and the cover mark are looked at. The mark goes
    // from 'U' in the call test to 'C' because covered is set.
    auto [option, under] = BuildExerciseRequests(in, {});
    EXPECT_EQ(under.Side, 'S');
    EXPECT_EQ(option.CoverUncover, 'C');
}

TEST(ExerciseRequests, DestinationChoice)
{
    // For 'O' the first three entries must each be passed over, for a different reason: the name
    // "*", a non-zero third field, and a false last field. OPT1 is the first that has none of
    // these.
    const std::vector<DestChoice> list = {
        {"*", 'O', 0, true}, {"AWAY", 'O', 'A', true}, {"HIDDEN", 'O', 0, false}, {"OPT1", 'O', 0, true},
        {"EQ1", 'E', 0, true},
    };
    // The symbol's own destination wins, then the default, then the first usable list entry of the
    // instrument. With no entry for 'F' the result is an empty string.
    EXPECT_EQ(PickDest("SYMD", "DEF", list, 'O'), "SYMD");
    EXPECT_EQ(PickDest("", "DEF", list, 'O'), "DEF");
    EXPECT_EQ(PickDest("", "", list, 'O'), "OPT1");
    EXPECT_EQ(PickDest("", "", list, 'E'), "EQ1");
    EXPECT_EQ(PickDest("", "", list, 'F'), "");
}

TEST(ExerciseRequests, QuantityChecks)
{
    // 0 means the quantity is accepted, any other result is the id of the refusal text. Zero and
    // negative quantities share 6479, while 6 of 5 held gives 6481.
    EXPECT_EQ(CheckExercise(0, 5), 6479);
    EXPECT_EQ(CheckExercise(-1, 5), 6479);
    EXPECT_EQ(CheckExercise(6, 5), 6481);
    EXPECT_EQ(CheckExercise(5, 5), 0) << "the whole position may be exercised";
}

TEST(LocateEntry, ChecksAndTheDuplicateQuestionOnlyWhenAdding)
{
    // The IBM row has a broker and the MSFT row has neither a locate nor a broker, so only a new
    // IBM entry should raise the question.
    const std::vector<PositionKey> rows = {{"A1", "IBM", 'E', 0, "GS", 0, 0}, {"A1", "MSFT", 'E', 0, "", 0, 0}};
    struct Case { LocateEntry e; bool add; int text; EntryFocus focus; bool ask; } cases[] = {
        {{"  ", "IBM", 100, ""}, true, 3964, EntryFocus::Account, false},
        {{"A1", " ", 100, ""}, true, 2664, EntryFocus::Symbol, false},
        {{" A1 ", " IBM ", 100, ""}, true, 0, EntryFocus::Account, true}, // a broker alone counts as a locate
        {{"A1", "IBM", 100, ""}, false, 0, EntryFocus::None, false},      // editing never asks
        {{"A1", "MSFT", 100, ""}, true, 0, EntryFocus::None, false},
        {{"A1", "ibm", 100, ""}, true, 0, EntryFocus::None, false},       // exact match only
    };
    // The entry is taken by non-const reference because CheckLocate trims it in place.
    for (Case& c : cases) {
        const EntryCheck got = CheckLocate(c.e, c.add, rows, kLoad);
        EXPECT_EQ(got.textId, c.text) << c.e.sym;
        EXPECT_EQ(got.focus, c.focus) << c.e.sym;
        EXPECT_EQ(got.ask, c.ask) << c.e.sym;
    }
    LocateEntry dup{" A1 ", " IBM ", 100, ""};
    const EntryCheck q = CheckLocate(dup, true, rows, kLoad);
    // Text 6372 comes first and 6371 after it, filled with the trimmed symbol and then the
    // account.
    EXPECT_EQ(q.question, "Change? IBM (A1) has a locate.");
    EXPECT_EQ(q.captionId, 6369);
    EXPECT_EQ(dup.acct, "A1");
}

TEST(OpeningEntry, ChecksInOrderAndTheQuestion)
{
    // IBM has an opening position of 200, ES has 0. A row with 0 does not count as a duplicate, so
    // adding ES goes through without a question.
    const std::vector<PositionKey> rows = {{"A1", "IBM", 'E', 0, "", 200, 120.5}, {"A1", "ES", 'F', 0, "", 0, 0}};
    // The first rows are wrong in several ways at once and each one repairs the field refused
    // before it, which pins the order: account, symbol, instrument, price. The price rule depends
    // on the quantity: 5 or -300 at price 0 is refused, 0 at price 0 passes.
    struct Case { OpeningEntry e; bool add; int text; EntryFocus focus; bool ask; } cases[] = {
        {{"", "", "", 5, 0}, true, 3964, EntryFocus::Account, false},
        {{"A1", "", "", 5, 0}, true, 2664, EntryFocus::Symbol, false},
        {{"A1", "X", "", 5, 0}, true, 6375, EntryFocus::Instrument, false},
        {{"A1", "X", "Equity", 5, 0}, true, 6376, EntryFocus::Price, false},
        {{"A1", "X", "Equity", -300, 0}, true, 6376, EntryFocus::Price, false},
        {{"A1", "X", "Equity", 0, 0}, true, 0, EntryFocus::None, false},     // 0 needs no price
        {{"A1", "X", "Equity", -300, 10}, true, 0, EntryFocus::None, false}, // a short with a price
        {{"A1", "IBM", "Equity", 100, 10}, true, 0, EntryFocus::Account, true},
        {{"A1", "IBM", "Future", 100, 10}, true, 0, EntryFocus::None, false}, // another instrument
        {{"A1", "ES", "Future", 1, 10}, true, 0, EntryFocus::None, false},    // opening position 0
        {{"A1", "IBM", "Equity", 100, 10}, false, 0, EntryFocus::None, false},
    };
    for (Case& c : cases) {
        const EntryCheck got = CheckOpening(c.e, c.add, rows, kLoad);
        EXPECT_EQ(got.textId, c.text) << c.e.sym << " " << c.e.qty;
        EXPECT_EQ(got.focus, c.focus) << c.e.sym << " " << c.e.qty;
        EXPECT_EQ(got.ask, c.ask) << c.e.sym << " " << c.e.qty;
    }
    OpeningEntry dup{"A1", "IBM", "Equity", 100, 10};
    // Here the question also names the instrument, since the same symbol under another instrument
    // is a separate position.
    EXPECT_EQ(CheckOpening(dup, true, rows, kLoad).question, "Change? IBM (A1, Equity) has an opening position.");
}

TEST(PositionRequests, InstrumentTextsBothWays)
{
    // The match is exact in case, and a text that fits no instrument gives code 0. The other way
    // round, an unknown code gets the text of id 2886.
    EXPECT_EQ(InstrumentStringToCode("Option", kLoad), 'O');
    EXPECT_EQ(InstrumentStringToCode("option", kLoad), 0);
    EXPECT_EQ(InstrumentCodeToString('F', kLoad), "Future");
    EXPECT_EQ(InstrumentCodeToString('Q', kLoad), "Unknown");
}

TEST(PositionRequests, StampedSendWithTheOwnerAsSource)
{
    tvltest::RecordingSender sender;
    OpeningEntry e{"A1", "IBM", "Equity", 200, 120.5};
    // Built with an empty stamp, so the host and address found in the recorded copy can only come
    // from StampAndSend.
    COpeningPositionMaintRqstMsg msg = BuildOpeningRequest(e, 'E', sender.TraderId(), {});
    ASSERT_TRUE(StampAndSend(sender, msg, 4711));
    ASSERT_EQ(sender.sent.size(), 1u);
    // The checks read the sender's copy, which shows what was in the message at the moment it was
    // sent.
    const auto& got = sender.At<COpeningPositionMaintRqstMsg>(0);
    EXPECT_EQ(got.SourceThreadId, 4711);
    EXPECT_EQ(got.OriginHostName, "desk-7");
    EXPECT_EQ(got.OriginIp, "10.1.2.3");
    // The trader id was given to the builder above; the sender's OriginId would have shown up as
    // "MGR9".
    EXPECT_EQ(got.OriginPid, "TRD1");
    EXPECT_EQ(got.Position, 200);
    EXPECT_DOUBLE_EQ(got.ClosePrice, 120.5);
    EXPECT_EQ(got.MarkToMkt, 0);

    // The recorder would still take the message, so the refusal has to come from StampAndSend
    // asking HasOrderConnection first.
    sender.connected = false;
    EXPECT_FALSE(StampAndSend(sender, msg, 4711));
    EXPECT_EQ(sender.sent.size(), 1u) << "nothing goes out without the order connection";
}

} // namespace
