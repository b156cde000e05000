// The market status line: its fill from the cache and the composition of its texts.
#include "FrontEnd/Zari/marketinfo/core/MdxRow.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/marketinfo/core/CheckedFormat.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "utility/convert/DateTimeText.h"

#include <string_view>

namespace tvl::marketinfo {

namespace {

// Fills one status line from a live alert or a cached record and composes its texts. Both fill
// methods clear the row, copy the fields, set the category bits and finish with BuildText, so the
// texts match the fields as filled. BuildText hands the row to a Composer, which picks the Nasdaq,
// Bovespa or general branch and builds the description step by step from numbered texts. The
// tables map halt and reason codes to text ids, where id 0 stands for no text. Fields changed
// after a fill show in the texts only once BuildText runs again.
struct HaltCode {
    const char* code;
    unsigned text;
};
constexpr HaltCode kNasdaqHalts[] = {
    {"T1", 5078},  {"T2", 5079},  {"T6", 5080},   {"T8", 5123},   {"T12", 5124},  {"H4", 5125},
    {"H9", 5126},  {"H10", 5127}, {"H11", 5152},  {"O1", 5153},   {"IPO1", 5154}, {"M1", 5155},
    {"M2", 5156},  {"T3", 5157},  {"R4", 5134},   {"R9", 5135},   {"C3", 5136},   {"C4", 5137},
    {"C9", 5138},  {"C11", 5139}, {"R1", 5140},   {"R2", 5141},   {"IPOQ", 5142}, {"IPOE", 5143},
};

struct CharText {
    char c;
    unsigned text;
};
constexpr CharText kHaltReasons[] = {
    {'D', 5119}, {'E', 5120}, {'I', 5121}, {'J', 5122}, {'K', 6159}, {'M', 6160}, {'P', 6161},
    {'Q', 6162}, {'T', 6163}, {'V', 6164}, {'X', 6165}, {'Y', 6166}, {'Z', 6167},
};
constexpr CharText kFirstCodes[] = {{'1', 6190}, {'2', 6191}, {'3', 6192}};
constexpr CharText kSecondCodes[] = {{'A', 6193}, {'B', 6194}, {'C', 6195}, {'D', 6196}, {'E', 6197}};

// An unlisted character gives 0, which Text turns into an empty string, so appending it changes
// nothing.
template <std::size_t N>
unsigned TextOfChar(const CharText (&table)[N], char c)
{
    for (const CharText& e : table)
        if (e.c == c)
            return e.text;
    return 0;
}

std::string Trim(const std::string& s)
{
    // The early return matters because substr throws when its start is npos.
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// The composition of one line, with its texts at hand.
struct Composer {
    // Both members are references, so a Composer must not outlive the row and the texts it was
    // made from.
    CMdxRow& row;
    const MdxTexts& t;
    // A missing text function yields empty strings, so a row can be filled before the language's
    // texts are set.
    std::string Text(unsigned id) const { return id == 0 || !t.text ? std::string() : t.text(id); }
    void Append(unsigned id) { row.Description += Text(id); }
    // This replaces the whole description, while Append adds to its end. Callers pass the current
    // description as the first argument so that the new text can include it.
    void Format(unsigned id, std::vector<FormatArg> args) { row.Description = FormatChecked(id, Text(id), args); }
    // Without a volume function the plain digits are shown.
    std::string Volume(int v) const { return t.volume ? t.volume(v) : std::to_string(v); }

    // The quantity of the imbalance side, the buy side first.
    void Quantity()
    {
        // With neither quantity positive, the description stays as it is and the side text stays
        // empty.
        if (row.Item.BuyQty >= 1) {
            Format(6189, {row.Description, Volume(row.Item.BuyQty)});
            row.SideText = Text(3565);
        } else if (row.Item.SellQty >= 1) {
            Format(6188, {row.Description, Volume(row.Item.SellQty)});
            row.SideText = Text(3564);
        }
    }
    // The imbalance kind of an "Info" or "Reg" line (kind 2 takes the third text, as the system does).
    void Kind()
    {
        if (row.Item.ImbalanceKind == 1)
            Format(6177, {row.Description});
        else if (row.Item.ImbalanceKind == 2)
            Format(6179, {row.Description});
    }
    void Nasdaq()
    {
        // Only intraday imbalances and halts get texts here; a Nasdaq line of another category
        // keeps all three texts empty.
        const MdxItem& i = row.Item;
        if (i.IntradaySide() != 0) {
            row.CategoryCode = Text(4795);
            row.Description = Text(i.CrossType == 'O' ? 4796 : i.CrossType == 'C' ? 4797 : i.CrossType == 'H' ? 4798 : 0);
            Append(i.Direction == 'B' ? 4799 : i.Direction == 'S' ? 4800 : i.Direction == 'N' ? 4801 : i.Direction == 'O' ? 4802 : 0);
            Quantity();
        } else if (i.HaltState() != 0) {
            row.CategoryCode = "Hlt";
            for (const HaltCode& h : kNasdaqHalts)
                if (i.HaltReasonCode == h.code) {
                    // A listed reason code settles the text, and the status code below is read
                    // only when none matches.
                    row.Description = Text(h.text);
                    return;
                }
            // StatusCode is an int compared with character values here, while the other markets
            // compare it with plain numbers.
            row.Description = Text(i.StatusCode == 'H' ? 5145 : i.StatusCode == 'Q' ? 5146 : i.StatusCode == 'T' ? 5147 : 0);
        }
    }
    void Bovespa()
    {
        // Bovespa lines have texts for halts only.
        if (row.Item.HaltState() == 0)
            return;
        row.CategoryCode = "Hlt";
        switch (row.Item.StatusCode) {
        case 2: row.Description = Text(5115); break;
        case 4: row.Description = Text(2626); break;
        case 17: row.Description = Text(2627); break;
        case 18: row.Description = Text(2628); break;
        case 20: row.Description = Text(6535); break;
        case 21: row.Description = Text(2629); break;
        default: break;
        }
    }
    void Other()
    {
        // The order of the branches is the one CategoryOff uses, so the category code on the line
        // belongs to the same category as the filter switch that can hide it.
        const MdxItem& i = row.Item;
        if (i.IntradaySide() != 0) {
            row.CategoryCode = "Info";
            // The side is 1 to 3 here, so the ids run from 5148 to 5150.
            row.Description = Text(5147 + static_cast<unsigned>(i.IntradaySide()));
            Quantity();
            Kind();
        } else if (i.RegulatorySide() != 0) {
            row.CategoryCode = "Reg";
            // Sides 1 to 3 give the ids 5111 to 5113.
            row.Description = Text(5110 + static_cast<unsigned>(i.RegulatorySide()));
            Quantity();
            Kind();
        } else if (i.HaltState() != 0) {
            row.CategoryCode = "Hlt";
            // States 1 to 5 give 5114 to 5118. States 6 and 7 have no text, so the description
            // starts with the reason, if there is one.
            if (i.HaltState() <= 5)
                row.Description = Text(5113 + static_cast<unsigned>(i.HaltState()));
            Append(TextOfChar(kHaltReasons, i.ReasonChar));
            if (i.FirstFlag == 'Y')
                Append(6168);
            if (i.SecondFlag == 'Y')
                Append(6169);
        } else if (i.Indication()) {
            row.CategoryCode = "Ind";
            // A status without a text of its own reads as a plain price indication, so the prices
            // that follow never start the line with their separator.
            row.Description = Text(i.StatusCode == 6 ? 6171 : i.StatusCode == 13 ? 6172 : i.StatusCode == 14 ? 6173 : 6170);
            // Each step wraps the result of the one before: with both prices set, the high is
            // worked in first and the low is added to that text.
            if (i.IndicationHigh > 0)
                Format(6175, {row.Description, i.IndicationHigh});
            if (i.IndicationLow > 0)
                Format(6176, {row.Description, i.IndicationLow});
            // Kinds 1, 2 and 3 give 6177, 6178 and 6179 here, unlike Kind, where 2 gives 6179.
            if (i.ImbalanceKind >= 1 && i.ImbalanceKind <= 3)
                Format(6176 + static_cast<unsigned>(i.ImbalanceKind), {row.Description});
        } else if (i.Designation()) {
            row.CategoryCode = "Trd";
            row.Description = Text(6174);
            if (!i.DesignationTime.empty())
                Format(6180, {row.Description, ::ToTimeDisplay(i.DesignationTime)});
        } else if (i.SecurityInfo()) {
            row.CategoryCode = "Sec";
            row.Description = "Security Info";
            // Status 500 gives 6181 and 503 gives 6184; any other status keeps the fixed text.
            if (i.StatusCode >= 500 && i.StatusCode <= 503)
                row.Description = Text(6181 + static_cast<unsigned>(i.StatusCode - 500));
            // A restriction of 1 to 5 (ids 6642 to 6646) overrides the status text, so it has to
            // come after it. The price below is then added to whichever text won.
            if (row.ShortRestriction >= 1 && row.ShortRestriction <= 5)
                row.Description = Text(6641 + static_cast<unsigned>(row.ShortRestriction));
            if (i.IndicationHigh > 0)
                Format(6186, {row.Description, i.IndicationHigh});
        } else {
            row.Description = Text(6187);
        }
        // These additions apply to every branch above, including the line without a category, and
        // follow the order of the characters in the codes.
        for (char c : i.FirstCodes)
            Append(TextOfChar(kFirstCodes, c));
        for (char c : i.SecondCodes)
            Append(TextOfChar(kSecondCodes, c));
    }
};

} // namespace

// Every field is reset because CMdxLines reuses the row of a dropped line, and a fill from a
// record leaves many fields unset. The new MdxItem also brings back the default PriceFormat of 14.
void CMdxRow::Clear()
{
    Item = MdxItem{};
    Nasdaq = Bovespa = Tmx = Arca = false;
    ShortRestriction = 0;
    Description.clear();
    SideText.clear();
    CategoryCode.clear();
    MarketCode.clear();
}

void CMdxRow::SetFromAlert(const CAlert2Msg& a, bool nasdaq, bool bovespa, bool tmx, bool arca, const MdxTexts& texts)
{
    Clear();
    MarketCode = a.Exchange();
    Nasdaq = nasdaq, Bovespa = bovespa, Tmx = tmx, Arca = arca;
    Item.PriceFormat = a.PriceDisplay;
    Item.ItemNumber = a.Value1;
    Item.Symbol = a.Sym;
    Item.FirstCodes = a.Text3;
    Item.SecondCodes = a.Text4;
    Item.StatusCode = a.Value5;
    Item.ReasonChar = a.Code6;
    Item.FirstFlag = a.Code7;
    Item.IndicationHigh = a.Price8;
    Item.IndicationLow = a.Price10;
    Item.BuyQty = a.Value12;
    Item.SellQty = a.Value13;
    Item.DesignationTime = a.Time14;
    Item.SecondFlag = a.Code15;
    Item.ImbalanceKind = a.Value16;
    Item.HaltReasonCode = a.Text23;
    Item.Direction = a.Code24;
    Item.CrossType = a.Code25;
    Item.ClearingPrice = a.Price26;
    Item.ReferencePrice = a.Price27;
    Item.PairedQty = a.Value28;
    // Stored in display form; TimeOfDay turns it back into digits when the filter compares it.
    Item.Time = ::ToTimeDisplay(a.Time17);
    // The first byte without its news bit; of the second its security, intraday and second-pair bits.
    Item.Category[0] = static_cast<std::uint8_t>(a.AlertFlags() & 0x7F);
    // These are the masks AddAlert uses for its filter facts, so the test on entry and the later
    // display test see the same category.
    Item.Category[1] = static_cast<std::uint8_t>((a.AlertFlags() >> 8) & 0xF0);
    // The mask limits the value to 0-7, of which BuildText has texts for 1 to 5.
    ShortRestriction = a.Value9 & 7;
    BuildText(texts);
}

void CMdxRow::SetFromInfo(const CMdxInfo& info, int kind, const MdxTexts& texts)
{
    Clear();
    MarketCode = info.Exchange();
    // A record has no message type, so the market flags come from its exchange code. Any other
    // code leaves all four false and takes the general branch of the texts.
    Nasdaq = MarketCode == "Q";
    Arca = MarketCode == "P";
    Bovespa = MarketCode == "BR";
    Tmx = MarketCode == "TO";
    Item.Symbol = info.Symbol;
    Item.Time = ::ToTimeDisplay(info.Time());
    // Splits a signed size into two unsigned ones: -300 gives BuyQty 0 and SellQty 300.
    auto sizes = [this](int signedSize) {
        Item.BuyQty = signedSize > 0 ? signedSize : 0;
        Item.SellQty = signedSize < 0 ? -signedSize : 0;
    };
    switch (kind) {
    case 1:
        Item.CrossType = info.CrossType();
        Item.Direction = info.ImbalanceDirection();
        // A record with both imbalances gets a line for the market one only, marked in the
        // regulatory bits.
        if (info.MktImbalanceSide() != 0) {
            sizes(info.MktImbalance());
            Item.Category[0] = static_cast<std::uint8_t>((Item.Category[0] & ~3) | (info.MktImbalanceSide() & 3));
        } else if (info.IntradayImbalanceSide() != 0) {
            sizes(info.IntradayMktImbalance());
            // The side goes into the top two bits and the lower six are kept: side 2 gives 0x80.
            Item.Category[1] =
                static_cast<std::uint8_t>((Item.Category[1] & 0x3F) | ((info.IntradayImbalanceSide() & 3) << 6));
        }
        break;
    case 2:
        Item.IndicationHigh = info.IndicatorHigh();
        Item.IndicationLow = info.IndicatorLow();
        if (Item.IndicationHigh > 0 || Item.IndicationLow > 0)
            Item.Category[0] |= 0x20;
        else
            Item.Category[0] &= static_cast<std::uint8_t>(~0x20);
        break;
    case 3:
        Item.ReasonChar = info.HaltReason();
        // The state sits in bits 2 to 4, so state 3 becomes 0x0C; the mask keeps the neighbouring
        // bits.
        Item.Category[0] = static_cast<std::uint8_t>((Item.Category[0] & ~0x1C) | ((info.HaltState() & 7) << 2));
        break;
    default: break;
    }
    // Set for every kind, so the lines made from one record agree in these columns.
    Item.PairedQty = info.PairedQty();
    ShortRestriction = info.ShortRestriction();
    Item.ClearingPrice = info.ClearingPrice();
    Item.ReferencePrice = info.ReferencePrice();
    BuildText(texts);
}

void CMdxRow::BuildText(const MdxTexts& texts)
{
    // The branches may leave a text unset, so without clearing, a second call would show or extend
    // the earlier texts.
    CategoryCode.clear();
    Description.clear();
    SideText.clear();
    Composer c{*this, texts};
    // Arca has no branch of its own and is composed like the remaining markets.
    if (Nasdaq)
        c.Nasdaq();
    else if (Bovespa)
        c.Bovespa();
    else
        c.Other();
    // Trimmed only at the end, since Append puts no separator between texts and blanks inside the
    // description must stay.
    Description = Trim(Description);
}

} // namespace tvl::marketinfo
