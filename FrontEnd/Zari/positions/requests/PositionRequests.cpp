// The position bookkeeping requests: entry checks in the dialogs' order, instrument texts, the
// exercise's two trade legs and the destination choice, and the stamped send.
#include "FrontEnd/Zari/positions/requests/PositionRequests.h"

#include "platform/core/ResFormat.h"

namespace tvl::positions {

namespace {

// Checks the entries of the position dialogs and turns them into request messages, without
// touching a widget. The Check functions return an EntryCheck, or a text id for the exercise,
// which the dialog shows; an entry that passes goes to the matching Build function. The message is
// then sent through SendPositionRequest, normally by way of StampAndSend, which adds the source.
// Texts come in through a TextLoader, so instrument names are matched in whatever language the
// loader supplies.
struct InstrumentText { int id; char code; };
// Searched from the top in both directions, so the first match wins. It holds more instruments
// than the opening-position list offers: 'B', 'A' and 'S' are translated but cannot be picked
// there.
constexpr InstrumentText kInstruments[] = {
    {3080, 'E'}, {3081, 'F'}, {3082, 'O'}, {3083, 'X'}, {6091, 'B'}, {3084, 'A'}, {3719, 'S'},
};
constexpr int kUnknownText = 2886;

// Leaves the question flag off, so the dialog shows a plain warning and stays open.
EntryCheck Warn(int text, EntryFocus focus) { return EntryCheck{text, focus, false, {}, 6370}; }

// Every entry starts with an account and a symbol: both trimmed, and neither may stay empty.
EntryCheck CheckKey(std::string& acct, std::string& sym)
{
    // Trimmed in the caller's entry and before the tests, so an account of blanks counts as empty
    // and the request later carries the clean text.
    acct = TrimBoth(acct);
    sym = TrimBoth(sym);
    if (acct.empty())
        return Warn(3964, EntryFocus::Account);
    if (sym.empty())
        return Warn(2664, EntryFocus::Symbol);
    return {};
}

// Sets the fields both exercise legs share. It zeroes the prices, so it has to run before a leg
// fills in its own values.
void FillCommonLeg(CTradeMaintRqstMsg& m, const ExerciseInput& in, const SourceStamp& stamp)
{
    m.Acct = in.acct;
    m.Action = 'A';
    m.ExecPrice = 0;
    m.LmtPrice = 0;
    m.PriceType = 5;
    m.Tif = 'D';
    m.TifSeconds = 0;
    m.OrderTime = in.serverTime;
    m.TradeTime = in.serverTime;
    // Added with an or, so flags the message already carries are kept.
    m.Flags |= 0x1000;
    m.ClearFlag = false;
    m.Source = 'H';
    m.OriginPid = in.originPid;
    m.OriginHostName = stamp.hostName;
    m.OriginIp = stamp.ip;
}

} // namespace

char InstrumentStringToCode(const std::string& text, const TextLoader& load)
{
    // The comparison is exact, and an empty loader matches nothing and gives 0.
    for (const InstrumentText& i : kInstruments)
        if (load && load(i.id) == text)
            return i.code;
    return 0;
}

std::string InstrumentCodeToString(char code, const TextLoader& load)
{
    for (const InstrumentText& i : kInstruments)
        if (i.code == code)
            return load ? load(i.id) : std::string();
    return load ? load(kUnknownText) : std::string();
}

std::vector<int> OpeningInstrumentTextIds() { return {3080, 3081, 3082, 3083}; }

std::string TrimBoth(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n\f\v");
    // A text of blanks only must leave here, since substr with npos as its start would throw.
    if (first == std::string::npos)
        return {};
    // For " AB " the first kept character is at 1 and the last at 2, so the length is 2 - 1 + 1 =
    // 2.
    return s.substr(first, s.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

bool HasLocate(const std::vector<PositionKey>& rows, const std::string& acct, const std::string& sym)
{
    // A row with quantity 0 still counts when it names a broker.
    for (const PositionKey& r : rows)
        if (r.acct == acct && r.sym == sym && (r.locate > 0 || !r.locateBroker.empty()))
            return true;
    return false;
}

bool HasOpeningPosition(const std::vector<PositionKey>& rows, const std::string& sym, const std::string& acct,
                        char instrument)
{
    // The symbol comes before the account in the parameters, the reverse of HasLocate. Both are
    // strings, so a swapped call would compile and simply find nothing.
    for (const PositionKey& r : rows)
        if (r.sym == sym && r.acct == acct && r.instrument == instrument && r.openingPosition != 0)
            return true;
    return false;
}

EntryCheck CheckLocate(LocateEntry& e, bool addMode, const std::vector<PositionKey>& rows, const TextLoader& load)
{
    if (EntryCheck key = CheckKey(e.acct, e.sym); key.textId)
        return key;
    // Runs after CheckKey so that the trimmed key is compared with the rows. The text id stays 0
    // and the ask flag is set, which makes the dialog put a question instead of a warning.
    if (addMode && HasLocate(rows, e.acct, e.sym))
        return EntryCheck{0, EntryFocus::Account, true, tvl::FormatResText(load(6372) + load(6371), {e.sym, e.acct}),
                          6369};
    return {};
}

EntryCheck CheckOpening(OpeningEntry& e, bool addMode, const std::vector<PositionKey>& rows, const TextLoader& load)
{
    if (EntryCheck key = CheckKey(e.acct, e.sym); key.textId)
        return key;
    if (e.instrumentText.empty())
        return Warn(6375, EntryFocus::Instrument);
    // A price is needed only for a position: 100 at 0 is refused, while 0 at 0 passes and so does
    // -100 at 12.5.
    if (e.qty != 0 && e.closePrice <= 0)
        return Warn(6376, EntryFocus::Price);
    // The instrument is part of the match, so the same account and symbol may hold one opening
    // position per instrument without a question.
    if (addMode && HasOpeningPosition(rows, e.sym, e.acct, InstrumentStringToCode(e.instrumentText, load)))
        return EntryCheck{0, EntryFocus::Account, true,
                          tvl::FormatResText(load(6372) + load(6377), {e.sym, e.acct, e.instrumentText}), 6373};
    return {};
}

int CheckExercise(int qty, int maximum)
{
    // With a maximum of 5, a quantity of 0 gives 6479, 6 gives 6481, and 5 is accepted.
    if (qty <= 0)
        return 6479;
    if (qty > maximum)
        return 6481;
    return 0;
}

CBulletMaintRqstMsg BuildLocateRequest(const LocateEntry& e, char instrument, const std::string& traderId,
                                       const SourceStamp& stamp)
{
    CBulletMaintRqstMsg m;
    m.Acct = e.acct;
    m.Sym = e.sym;
    m.Locate = e.locate;
    m.LocateBroker = e.broker;
    // 0 stands for an unknown instrument and must not overwrite the message's default.
    if (instrument)
        m.Instrument = instrument;
    m.OriginPid = traderId;
    m.OriginHostName = stamp.hostName;
    m.OriginIp = stamp.ip;
    return m;
}

COpeningPositionMaintRqstMsg BuildOpeningRequest(const OpeningEntry& e, char instrument, const std::string& traderId,
                                                 const SourceStamp& stamp)
{
    COpeningPositionMaintRqstMsg m;
    m.Acct = e.acct;
    m.Sym = e.sym;
    m.Instrument = instrument;
    m.Position = e.qty;
    m.ClosePrice = e.closePrice;
    m.OriginPid = traderId;
    m.OriginHostName = stamp.hostName;
    m.OriginIp = stamp.ip;
    return m;
}

std::string PickDest(const std::string& symbolDest, const std::string& defaultDest,
                     const std::vector<DestChoice>& list, char instrument)
{
    if (!symbolDest.empty())
        return symbolDest;
    if (!defaultDest.empty())
        return defaultDest;
    // The list's order decides among several usable entries. When none fits, the result is empty.
    for (const DestChoice& d : list)
        if (d.instrument == instrument && d.name != "*" && d.type != 'A' && d.useInFrontEnd)
            return d.name;
    return {};
}

std::pair<CTradeMaintRqstMsg, CTradeMaintRqstMsg> BuildExerciseRequests(const ExerciseInput& in,
                                                                        const SourceStamp& stamp)
{
    CTradeMaintRqstMsg option;
    FillCommonLeg(option, in, stamp);
    option.Sym = in.sym;
    // The option leg closes the exercised contracts by selling them, at the zero price
    // FillCommonLeg set.
    option.Side = 'S';
    option.Qty = in.qty;
    option.Instrument = 'O';
    option.Underlying = in.underlying;
    option.Maturity = in.maturity;
    option.StrikePrice = in.strike;
    option.PutCall = in.putCall;
    option.OpenClose = 'C';
    option.CoverUncover = in.covered ? 'C' : 'U';
    option.Dest = in.optionDest;

    CTradeMaintRqstMsg under;
    FillCommonLeg(under, in, stamp);
    under.Sym = in.underlying;
    // Exercising a call buys the underlying and exercising a put sells it.
    under.Side = in.putCall == 'C' ? 'B' : 'S';
    // Converts contracts into units of the underlying: 3 contracts of size 100 make 300.
    under.Qty = in.contractSize * in.qty;
    // The underlying changes hands at the strike, so this replaces the zero prices from
    // FillCommonLeg.
    under.ExecPrice = in.strike;
    under.LmtPrice = in.strike;
    under.Instrument = 'E';
    under.Dest = in.underlyingDest;
    return {option, under};
}

bool SendPositionRequest(IPositionRequestSender& sender, CBaseMsg& msg, std::int32_t ownerThreadId)
{
    if (!sender.HasOrderConnection())
        return false;
    // Set before the send, since it names the owner the answer goes back to.
    msg.SourceThreadId = ownerThreadId;
    return sender.SendToServer(msg);
}

} // namespace tvl::positions
