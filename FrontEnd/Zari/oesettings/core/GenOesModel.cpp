// General order-entry defaults: preparation, checks, defaults and write-back, in the order the
// page and the store apply them.
#include "FrontEnd/Zari/oesettings/core/GenOesModel.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Numbers.h"

#include <cmath>

namespace {
// Turns the stored order-entry settings into the values the page edits, and back. LoadFrom splits
// encoded settings into separate parts and ends with the snapshot that ChangedDefaults compares
// against. Validate does more than check: it converts the increment text, parses the price texts
// and fills empty pre-market prices, so it has to succeed before SaveTo writes what was typed.
// SetStopEntries decides which stop codes the combos list, and the conversions between index and
// code work on that list.
constexpr int kCaption = 4532, kTrailCaption = 4535;

std::string TrimText(const std::string& s)
{
    return tvlgui::Trim(s);
}
} // namespace

void CGenOesModel::SetStopEntries(int marketCode, bool serverStop)
{
    // Index and code differ once an entry is left out: market code 76 with serverStop gives {0,
    // 2}, so index 1 stands for code 2 and code 1 has no index.
    m_stopEntries = {0};
    if (marketCode != 76)
        m_stopEntries.push_back(1);
    if (serverStop)
        m_stopEntries.push_back(2);
}

std::vector<std::string> CGenOesModel::StopEntryTexts() const
{
    std::vector<std::string> texts;
    for (int code : m_stopEntries)
        texts.push_back(code == 0 ? std::string() : HkText(code == 1 ? 2823 : 2824));
    return texts;
}

int CGenOesModel::StopIndexOf(int code) const
{
    for (std::size_t i = 0; i < m_stopEntries.size(); ++i)
        if (m_stopEntries[i] == code)
            return static_cast<int>(i);
    // A negative code shows as the empty entry. Only a positive code that is not listed yields -1,
    // and StopCodeOf relies on that to recognise a code it must keep.
    return code <= 0 ? 0 : -1;
}

int CGenOesModel::StopCodeOf(int index, int previousCode) const
{
    if (index >= 0 && index < static_cast<int>(m_stopEntries.size()))
        return m_stopEntries[static_cast<std::size_t>(index)];
    // With entries {0, 2} and no choice, a previous code 1 comes back as 1, so a stop type this
    // station cannot show is not lost; a previous code 2 gives 0.
    return StopIndexOf(previousCode) < 0 ? previousCode : 0;
}

void CGenOesModel::LoadFrom(const CGlobalSettings& s)
{
    // Only a negative quantity is replaced. A stored 0 is kept and then refused by Validate.
    QtyToOpen = s.QtyToOpen < 0 ? 1000 : s.QtyToOpen;
    QtyToInc = s.QtyToInc;
    IncText = s.QtyToInc < 0 ? HkText(2819) : std::to_string(s.QtyToInc);
    // The store keeps the unit in the sign: -500 loads as 500 with Unit 1, and 25 as 25 with Unit
    // 0. SaveTo reverses this.
    if (s.QtyToClose <= 0) {
        QtyToClose = -s.QtyToClose;
        Unit = 1;
    } else {
        QtyToClose = s.QtyToClose;
        Unit = 0;
    }
    CloseText = HkText(s.QtyIsClose ? 5509 : 5704);
    PriceAsNum = s.PriceAsNum;
    Propagate = s.Propagate;
    PriceDef = s.PriceDef;
    AcctByPosOn = s.AcctByPos >= 0;
    AcctChoice = s.AcctByPos >= 0 ? s.AcctByPos : -1;
    const int stops[4] = {s.BuyStp, s.SellStp, s.BuyStpPre, s.SellStpPre};
    for (int i = 0; i < 4; ++i)
        StopCode[i] = stops[i];
    TakeJoin = s.TakeJoin ? 1 : 0;
    QtyPerSym = s.QtyPerSym;
    FlatPrice = s.FlatPrice;
    const std::string* bases[4] = {&s.BuyPrice, &s.SellPrice, &s.BuyPricePre, &s.SellPricePre};
    const double incs[4] = {s.BuyInc, s.SellInc, s.BuyIncPre, s.SellIncPre};
    for (int i = 0; i < 4; ++i) {
        Price[i].base = *bases[i];
        Price[i].offset = incs[i];
        Price[i].text = PriceAndIncToStr(Price[i].base, Price[i].offset);
    }
    AutoTstp = s.AutoTstp;
    TrailAmt = s.TrailAmt;
    TrailInc = s.TrailInc;
    DefLocateBroker = s.DefLocateBroker;
    PriceSteps[0] = s.PriceInc;
    PriceSteps[1] = s.PriceIncLR;
    PriceSteps[2] = s.PriceIncShift;
    PriceSteps[3] = s.PriceIncLRShift;
    // Has to come last: the snapshot takes the converted values, such as 500 with Unit 1 for a
    // stored -500, and ChangedDefaults compares in that form.
    SaveSnapshot();
}

void CGenOesModel::SaveSnapshot()
{
    m_snap.QtyToOpen = QtyToOpen;
    m_snap.QtyToClose = QtyToClose;
    m_snap.Unit = Unit;
    m_snap.QtyToInc = QtyToInc;
    m_snap.CloseText = CloseText;
    m_snap.FlatPrice = FlatPrice;
    for (int i = 0; i < 4; ++i) {
        m_snap.StopCode[i] = StopCode[i];
        m_snap.Base[i] = Price[i].base;
        m_snap.Offset[i] = Price[i].offset;
    }
    m_snap.PriceAsNum = PriceAsNum;
    m_snap.PriceDef = PriceDef;
}

// Stops at the first failure, and values converted before it stay: an empty sell price leaves the
// buy price already parsed.
OesCheckFailure CGenOesModel::Validate()
{
    if (QtyToOpen <= 0)
        return {2825, kCaption, 1243};
    // Tested before the quantity, since the range checks below name units 1 and 0 and would let -1
    // through.
    if (Unit < 0)
        return {4533, kCaption, 1254};
    if (Unit == 1 && QtyToClose < 1)
        return {2828, kCaption, 1246};
    if (Unit == 0 && (QtyToClose < 1 || QtyToClose > 100))
        return {2827, kCaption, 1246};
    // The text is the input and QtyToInc the result. Text that is no number reads as 0 and is
    // refused.
    if (IncText != HkText(2819)) {
        const int n = tvl::Atoi(IncText);
        if (n < 1)
            return {2829, kCaption, 1245};
        QtyToInc = n;
    } else {
        QtyToInc = -1;
    }
    if (CloseText.empty())
        return {2830, kCaption, 1247};
    if (FlatPrice.empty())
        return {2831, kCaption, 1244};
    constexpr int kEmptyText[2] = {2832, 2833};
    constexpr int kSpin[4] = {501, 502, 503, 504};
    for (int i = 0; i < 2; ++i) {
        const std::string t = TrimText(Price[i].text);
        if (t.empty())
            return {kEmptyText[i], kCaption, kSpin[i]};
        ParsePriceStr(t, Price[i].base, Price[i].offset);
    }
    // Runs after the regular prices because it copies their parsed values: entry 2 takes from 0
    // and entry 3 from 1. A typed pre-market price keeps its own stop code.
    for (int i = 2; i < 4; ++i) {
        const std::string t = TrimText(Price[i].text);
        if (t.empty()) { // the regular price, offset and stop type stand for the pre-market one
            Price[i].base = Price[i - 2].base;
            Price[i].offset = Price[i - 2].offset;
            Price[i].text = PriceAndIncToStr(Price[i].base, Price[i].offset);
            StopCode[i] = StopCode[i - 2];
        } else {
            ParsePriceStr(t, Price[i].base, Price[i].offset);
        }
    }
    if (AcctByPosOn && AcctChoice < 0)
        return {4534, kCaption, 1277};
    // The amount must be above 0, while the increment may be 0. Without the entitlement neither is
    // checked.
    if (TrailingAllowed && TrailAmt <= 0)
        return {3517, kTrailCaption, 1359};
    if (TrailingAllowed && TrailInc < 0)
        return {4536, kTrailCaption, 1360};
    return {};
}

// Leaves the snapshot alone, so ChangedDefaults still measures a reset against the opening values.
// The price steps and stop entries keep their values too.
void CGenOesModel::SetDefaults()
{
    QtyToOpen = 1000;
    QtyToClose = 1000;
    Unit = 1;
    IncText = "1000";
    QtyToInc = 1000;
    CloseText = HkText(5704);
    for (int& c : StopCode)
        c = 0;
    PriceAsNum = Propagate = PriceDef = true;
    AcctByPosOn = false;
    AcctChoice = -1;
    const int bases[4] = {2704, 2703, 2704, 2703};
    for (int i = 0; i < 4; ++i) {
        Price[i].base = HkText(bases[i]);
        Price[i].offset = 0;
        Price[i].text = Price[i].base;
    }
    FlatPrice = HkText(2821);
    TakeJoin = 1;
    QtyPerSym = false;
    DefLocateBroker.clear();
    AutoTstp = false;
    TrailAmt = 1.0;
    TrailInc = 0;
}

bool CGenOesModel::StopComboEnabled(int which) const
{
    // Looks for the bracket in the shown text, not at the offset, because typed text reaches the
    // offset only in Validate.
    return PriceDef && Price[which].text.find('(') != std::string::npos;
}

void CGenOesModel::SaveTo(CGlobalSettings& s) const
{
    s.QtyToClose = Unit == 1 ? -QtyToClose : QtyToClose;
    s.QtyToInc = QtyToInc;
    s.QtyIsClose = CloseText == HkText(5509);
    s.QtyToOpen = QtyToOpen;
    s.Propagate = Propagate;
    s.BuyStp = StopCode[kBuy];
    s.SellStp = StopCode[kSell];
    s.BuyStpPre = StopCode[kBuyPre];
    s.SellStpPre = StopCode[kSellPre];
    s.PriceAsNum = PriceAsNum;
    s.PriceDef = PriceDef;
    // Switching the box off drops the choice; LoadFrom reads a negative number as off.
    s.AcctByPos = AcctByPosOn ? AcctChoice : -1;
    s.TakeJoin = TakeJoin == 1;
    s.QtyPerSym = QtyPerSym;
    s.FlatPrice = FlatPrice;
    s.BuyInc = Price[kBuy].offset;
    s.SellInc = Price[kSell].offset;
    s.BuyIncPre = Price[kBuyPre].offset;
    s.SellIncPre = Price[kSellPre].offset;
    s.BuyPrice = Price[kBuy].base;
    s.SellPrice = Price[kSell].base;
    s.BuyPricePre = Price[kBuyPre].base;
    s.SellPricePre = Price[kSellPre].base;
    s.AutoTstp = AutoTstp;
    s.TrailAmt = TrailAmt;
    s.TrailInc = TrailInc;
    s.DefLocateBroker = DefLocateBroker;
    static const char* const kGeneral[] = {
        "QtyToClose", "QtyToInc", "QtyIsClose", "QtyToOpen", "Propagate", "BuyStp", "SellStp",
        "BuyStpPre", "SellStpPre", "PriceAsNum", "PriceDef", "AcctByPos", "TakeJoin", "QtyPerSym",
        "FlatPrice", "BuyInc", "SellInc", "BuyIncPre", "SellIncPre", "BuyPrice", "SellPrice",
        "BuyPricePre", "SellPricePre"};
    // The members are set before this loop because SaveSetting receives only a section and a key,
    // not the value.
    for (const char* key : kGeneral)
        s.SaveSetting("OES-General", key);
    for (const char* key : {"AutoTstp", "TrailAmt", "TrailInc", "DefLocateBroker"})
        s.SaveSetting("OES-Misc", key);
}

std::vector<std::string> CGenOesModel::ChangedDefaults() const
{
    std::vector<std::string> changed;
    auto add = [&](bool differs, const char* what) {
        if (differs)
            changed.emplace_back(what);
    };
    add(QtyToOpen != m_snap.QtyToOpen, "QtyToOpen");
    // The unit is part of this default: 100 percent and a quantity of 100 differ although the
    // number is the same.
    add(QtyToClose != m_snap.QtyToClose || Unit != m_snap.Unit, "QtyToClose");
    add(QtyToInc != m_snap.QtyToInc, "QtyToInc");
    add(CloseText != m_snap.CloseText, "QtyIsClose");
    add(PriceAsNum != m_snap.PriceAsNum, "PriceAsNum");
    add(PriceDef != m_snap.PriceDef, "PriceDef");
    add(FlatPrice != m_snap.FlatPrice, "FlatPrice");
    static const char* const kStops[4] = {"BuyStp", "SellStp", "BuyStpPre", "SellStpPre"};
    static const char* const kPrices[4] = {"BuyPrice", "SellPrice", "BuyPricePre", "SellPricePre"};
    for (int i = 0; i < 4; ++i) {
        add(StopCode[i] != m_snap.StopCode[i], kStops[i]);
        // The tolerance keeps floating-point noise from an offset's trip through text from
        // counting as a change, while 0.01 against 0.02 still does.
        add(Price[i].base != m_snap.Base[i] || std::fabs(Price[i].offset - m_snap.Offset[i]) > 1e-10, kPrices[i]);
    }
    return changed;
}
