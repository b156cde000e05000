// The quote-list row's reset, previous-trade copies, tick-colour histories and the indications that
// market alerts and imbalance records set.
#include "FrontEnd/Zari/quoterow/model/SwRow.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/alert/Alert2Msg.h"

namespace {

// Red sits in the low byte, so Rgb(255, 72, 72) gives 0x004848FF.
constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

} // namespace

// Longer text loses its tail without notice: the limit is 30 characters up to tGapPct and 50 from
// tLastTrade on. Shorter text is stored as it is.
void CSwRow::SetText(Text t, std::string s)
{
    if (s.size() > TextLimit(t))
        s.resize(TextLimit(t));
    Texts[t] = std::move(s);
}

// The constructor runs this too, so a field added to the row needs its reset here. Selected and
// Focused keep their values.
void CSwRow::Clear()
{
    Quote = nullptr;
    Spread = nullptr;
    Position = AcctPosition = nullptr;
    Mdx = nullptr;
    Symbol.clear();
    SymbolKey.clear();
    RootSym.clear();
    OptionRoot.clear();
    ExtraText1.clear();
    ExtraText2.clear();
    PrevLastSize = 0;
    Marks.fill(0);
    RowIndex = 0;
    PrevLast = RangePos = 0.0;
    ChangeDir = OpenChangeDir = PrevLastTick = '?';
    OpeningInd = EventKind = BuySellInd = DayInd = OpenSide = 0;
    TextRow = SpreadRow = DropTarget = DropAfter = Alert = MarksOn = News = false;
    Permitted = true;
    Permitted2 = true;
    EquityRow = false;
    ClearTexts();
    LastTicks.fill(0);
    BidTicks.fill(0);
    AskTicks.fill(0);
}

void CSwRow::ClearTexts()
{
    for (std::string& t : Texts)
        t.clear();
}

// The alert flag is left alone, so IsHilited can still be true afterwards.
void CSwRow::ClearHilite()
{
    News = false;
    OpenSide = 0;
    OpeningInd = EventKind = BuySellInd = DayInd = 0;
    Mdx = nullptr;
}

// Only groups that are already set are raised, so an unset group stays 0. OpenSide takes no part.
// Groups already seen still count as shown and give true again.
bool CSwRow::MarkIndicationsSeen()
{
    if (!(OpeningInd || EventKind || BuySellInd || DayInd))
        return false;
    if (OpeningInd)
        OpeningInd = 3;
    if (EventKind)
        EventKind = 7;
    if (BuySellInd)
        BuySellInd = 7;
    if (DayInd)
        DayInd = 7;
    return true;
}

CSwRow::IndicatorOpen CSwRow::TakeIndicatorClick(int xInCell, bool managerMode)
{
    // The alert mark moves one slot right while the news mark is shown. With both on, x = 20 falls
    // in 14 to 27 and takes the alert; with the alert alone, its slot is 0 to 13.
    const int alertAt = News ? 14 : 0;
    if (News && xInCell < 14) {
        News = false;
        return IndicatorOpen::News;
    }
    if (Alert && xInCell >= alertAt && xInCell < alertAt + 14) {
        // Returning here keeps the alert flag set and stops the click from falling through to the
        // indications.
        if (managerMode)
            return IndicatorOpen::Nothing;
        Alert = false;
        return IndicatorOpen::Alerts;
    }
    return MarkIndicationsSeen() ? IndicatorOpen::Imbalances : IndicatorOpen::Nothing;
}

bool CSwRow::IsHilited() const
{
    if (Alert || News)
        return true;
    if (OpeningInd || EventKind || BuySellInd || DayInd)
        return true;
    if (OpenSide)
        return true;
    return Quote && Quote->AltLastPrice > 0.0;
}

void CSwRow::SetPrevLast() { PrevLast = Quote ? Quote->PrevLastPrice : 0.0; }
void CSwRow::SetPrevLastSize() { PrevLastSize = Quote ? Quote->PrevLastSize : 0; }
// A record whose tick is still the zero character also gives '?', which GetTickColor maps to 0.
void CSwRow::SetPrevLastTick() { PrevLastTick = Quote && Quote->PrevLastTick ? Quote->PrevLastTick : '?'; }

std::uint32_t CSwRow::GetTickColor(char tick)
{
    switch (tick) {
    case 'U': return Rgb(64, 255, 64);
    case '+': return Rgb(0, 128, 0);
    case 'D': return Rgb(255, 72, 72);
    case '-': return Rgb(128, 0, 0);
    default: return 0;
    }
}

void CSwRow::Push(std::array<std::uint32_t, 10>& history, char tick)
{
    // Runs from the oldest entry down, because going upwards would copy the newest colour over the
    // whole history. An unknown tick still uses a place, with colour 0.
    for (std::size_t i = history.size() - 1; i > 0; --i)
        history[i] = history[i - 1];
    history[0] = GetTickColor(tick);
}

void CSwRow::ApplyAlertMsg(const CAlert2Msg& msg) { ApplyAlertFields(msg.AlertFlags(), msg.Side(), msg.ImbalanceType()); }

void CSwRow::ApplyAlertFields(unsigned flags, char side, char imbalanceType)
{
    // The low byte holds news, buy/sell, event and opening bits; the top two bits of the second
    // byte hold the day state. Flags 0x8000 give b = 128 and DayInd = 2; flags 0x000C give
    // EventKind = 3.
    const unsigned a = flags & 0xFF, b = (flags >> 8) & 0xFF;
    // Type 'O' turns off the buy/sell step, but news and day bits still come before the open side.
    // One call sets one indication at most, and those set by earlier calls stay.
    const bool opening = imbalanceType == 'O';
    if (a & 0x80)
        News = true;
    else if ((a & 0x3) && !opening)
        BuySellInd = a & 0x3;
    else if (b >= 64)
        DayInd = b >> 6;
    else if (opening)
        OpenSide = SideCode(side);
    else if (a & 0x1C)
        EventKind = (a >> 2) & 0x7;
    else if (a & 0x20)
        OpeningInd = 1;
}

void CSwRow::ApplyMdxInfo(const CMdxInfo& r)
{
    // Same order as ApplyAlertFields after its news step, but the states are whole numbers cut to
    // the three bits of their fields. The row's Mdx pointer is not set here.
    const unsigned buySell = r.FirstState, day = r.SecondState, event = r.Condition;
    if (buySell && r.SecondChar != 'O')
        BuySellInd = buySell & 0x7;
    else if (day)
        DayInd = day & 0x7;
    else if (r.SecondChar == 'O')
        OpenSide = SideCode(r.FirstChar);
    else if (event)
        EventKind = event & 0x7;
    else if (r.FirstPair[0] > 0 || r.FirstPair[1] > 0)
        OpeningInd = 1;
}

CSwRow::IconClick CSwRow::ClickIcon(int slot)
{
    if (News) {
        if (slot == 0) {
            News = false;
            return IconClick::News;
        }
        // Renumbers the slots as if the news icon were absent. With both icons shown, slot 1
        // becomes 0 and hits the alert.
        --slot;
    }
    if (Alert && slot == 0) {
        Alert = false;
        return IconClick::Alert;
    }
    if (!(BuySellInd || DayInd || EventKind || OpeningInd))
        return IconClick::None;
    if (BuySellInd)
        BuySellInd = 7;
    if (DayInd)
        DayInd = 7;
    if (EventKind)
        EventKind = 7;
    if (OpeningInd)
        OpeningInd = 3;
    return IconClick::Indications;
}
