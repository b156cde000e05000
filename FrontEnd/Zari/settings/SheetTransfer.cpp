// The per-page key tables of the settings sheet and the two walkers over them; the conversion of each
// row is the one place where a page shows a value differently from how the store keeps it.
#include "FrontEnd/Zari/settings/SheetTransfer.h"

#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "FrontEnd/Zari/settings/SectionNames.h"
#include "FrontEnd/Zari/settings/SettingsTable.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"
#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeParse.h"

#include <cstdio>
#include <ctime>

namespace tvl::settings {

namespace {

using namespace sections;

std::vector<TransferRow> Keys(const char* section, std::initializer_list<const char*> keys)
{
    std::vector<TransferRow> rows;
    for (const char* k : keys)
        rows.push_back({section, k});
    return rows;
}

std::vector<TransferRow> Join(std::initializer_list<std::vector<TransferRow>> parts)
{
    std::vector<TransferRow> rows;
    for (const auto& p : parts)
        rows.insert(rows.end(), p.begin(), p.end());
    return rows;
}

std::vector<TransferRow> BuildRows(SheetPage page)
{
    using C = Conv;
    switch (page) {
    case SheetPage::LevelOne:
        return Keys(kL1, {"ClearAction", "AfterAction", "AfterFocus", "PosChg", "SymAcctChg", "OpenTasChart",
                          "AutoLink", "ColorCtrls"});
    case SheetPage::LevelTwo:
        return Join({Keys(kL2, {"ClearAction", "AfterAction", "AfterFocus", "PosChg", "SymAcctChg", "DoubleClickAct",
                                "OpenTasChart", "AutoLink"}),
                     {{kL2, "RouteType", C::Checked}},
                     Keys(kL2, {"DisableButtons", "DisablePrices", "LeftAlignVol", "PctChange", "DisableSides",
                                "DisableQty", "L1Click", "LevelTwoBBO", "PriceByDest", "RmvWhenOpen", "BboWithBooks",
                                "RoundBidAskPrice", "DisplayOpenBidAsk", "RoundMixedLots", "ExemptBtn", "BuyOnLeft",
                                "SizeHundreds", "TraderOrders", "BookPrefix", "BookSuffix", "MdxBack", "MdxText",
                                "BestBack", "BestText"})});
    case SheetPage::Foe:
        return Keys(kFoe, {"LeftClick", "LastSzDisplay", "DomeConfirm", "CursorClick", "DisplayOrders", "MineCxl",
                           "PriceRecenter", "RClickCursor", "DefQty", "AfterAction", "AfterFocus", "PosChg",
                           "SymAcctChg"});
    case SheetPage::Ooe:
        return Join({Keys(kOoe, {"ClearAction", "AfterAction", "AfterFocus", "PosChg", "SymAcctChg"}),
                     {{kOoe, "RouteType", C::OoeRoute}},
                     Keys(kOoe, {"DefQty", "UsePosAsDefQty", "ClickUseDest", "ClickUseQty", "ClickUseQtyClicked",
                                 "ClickUsePrice", "ExchCode", "SellOnLeft", "ExchView", "SortAlphabetical",
                                 "IncludeOrders", "HiliteOrders", "HiliteBorder", "OrderBack", "OrderText",
                                 "HiliteBorderClr", "Covered", "JoinTake", "ButtonHilite", "OpenTas", "AutoLink",
                                 "PrefillOpenClose", "ShowZeroBid", "ShowZeroAsk", "PriceDef", "BuyStp", "SellStp",
                                 "BuyInc", "SellInc", "BuyPrice", "SellPrice"})});
    case SheetPage::Basket:
        return Keys(kBasket, {"Side", "Acct", "Dest", "Price", "Tif", "Mult", "Delta", "Round", "QuoteBaskets",
                              "PriceType", "StopPrice", "Qty"});
    case SheetPage::QuickOe:
        return Keys(kQuickOe, {"AutoEnable", "ExactQty", "ShiftThousands", "AltDisplayQty", "QtyUnits"});
    case SheetPage::QuickKeys:
        return {{"OES-QuickKeys", "PriceIncs", C::PriceIncs}, {"OES-QuickKeys", "QtyIncs", C::QtyIncs}};
    case SheetPage::Messages:
        return Keys(kMisc, {"OrderConfirm", "CxlConfirm", "StatusConfirm", "PriceWarnConfirm", "LastPriceConfirm",
                            "PriceWarnConfirmOpt", "PriceWarnSpread", "LastPriceConfirmOpt", "CxlBox", "OpenSellsBox",
                            "MultiCxlConfirm", "MultiCoverConfirm", "TradeMaintCfrm", "HkRepeatBox",
                            "EnableMultOverCfrm", "EnableDeltaOverCfrm", "BelowBid", "AboveAsk", "AwayFromLast",
                            "BelowBidOpt", "AboveAskOpt", "AwayFromLastOpt", "MultOverCfrm", "DeltaOverCfrm",
                            "BidUnit", "AskUnit", "LastUnit", "BidUnitOpt", "AskUnitOpt", "LastUnitOpt"});
    case SheetPage::MiscOes:
        return Join({Keys(kMisc, {"RoundUp"}), Keys(kOesGen, {"SoftLmt"}),
                     Keys(kMisc, {"DisableSimLinking", "SwipeBox", "AcctInTitle", "SwipeSuppress", "DefSwipe",
                                  "DefSwipeOpt", "DayToExt", "AhRoundLots", "PosDeltaTol", "TasLinkOptionsSym",
                                  "OcoPartFill", "SubPennyAdjust", "CxlAllByTrader"}),
                     Keys(kL2, {"TextTips"})});
    case SheetPage::Keyboard:
        return Join({Keys(kMisc, {"TransmitKey", "EnterXmit", "EnterXmitSymbol", "NumPadQty", "QuickOeQty",
                                  "AlphaSym"}),
                     Keys(kOesGen, {"QtyInc", "PriceInc", "PriceIncLR", "PriceIncShift", "PriceIncLRShift",
                                    "OptQtyInc", "OptPriceInc", "OptPriceIncLR", "OptPriceIncShift",
                                    "OptPriceIncLRShift"})});
    case SheetPage::Dests:
        return Keys("OES-Dests", {"HideDests"});
    case SheetPage::Notif:
        return {{kGen, "MailSound"}, {kGen, "MailPopup"}, {kGen, "MailBeep"}, {kGen, "MsgWavFile"},
                {kGen, "TradeSound"}, {kGen, "TradePopup"}, {kGen, "TradeBeep"}, {kGen, "TradeWavFile"},
                {kGen, "RejectSound"}, {kMisc, "RejectBox"}, {kGen, "RejectBeep"}, {kGen, "RejectWavFile"},
                {kMisc, "AlertBox"}, {kMisc, "PriceChangeBox"}, {kGen, "AcctStatusSound"}, {kMisc, "AcctStatusBox"},
                {kGen, "AcctStatusBeep"}, {kGen, "AcctStatusWavFile"},
                {kGen, "DeskSound", C::Plain, true}, {kGen, "DeskBox", C::Plain, true},
                {kGen, "DeskBeep", C::Plain, true}, {kGen, "DeskWavFile", C::Plain, true}};
    case SheetPage::Quotes:
        return {{kGen, "Precision", C::IntText}, {kGen, "ShowLastTick"}, {kGen, "SizeHundreds"},
                {kGen, "VolThousands"}, {kGen, "VolThreshold", C::VolThreshold}, {kGen, "Parentheses"},
                {kGen, "MinPrecision"}, {kGen, "PrePostTrades"}, {kGen, "ESignalQuotes"}, {kGen, "AxCombineQuotes"},
                {kL2, "FullBrazil"}, {kGen, "ESignalUsername"}, {kGen, "ESignalPassword"}, {kGen, "GreekModel"},
                {kGen, "BinomSteps"}, {kGen, "ServerIntRates"}, {kGen, "Volatility", C::VolText}};
    case SheetPage::General:
        return {{kGen, "UnrealPrice", C::UnrealPrice}, {kGen, "UnrealOpt"}, {kGen, "SymAutoComplete"},
                {kGen, "UseClosePrice", C::ClosePrice}, {kGen, "SymOnLeft"}, {kGen, "BringToFront"},
                {kGen, "ClickDrag"}, {kGen, "OeWnd"}, {kGen, "RowHilite"}, {kGen, "ExitConfirm"},
                {kGen, "AvgPricePrec", C::IntText}, {kGen, "UnrealNoQuote"}, {"PositionSummary-0", "RealTime"},
                {kGen, "OppDailyPnl"}, {kGen, "SaveExitLayout"}, {"Zari", "Decimals"}, {kGen, "AutoExit"},
                {kGen, "ExitTime", C::ExitTime}, {kGen, "ClassicMode"}, {kGen, "Language"},
                {kGen, "CountryCode", C::CountryCode}, {kGen, "Delimiter"},
                {kGen, "ExitCfrmCond", C::Plain, true}};
    }
    return {};
}

PageValue MemberValue(const CGlobalSettings& s, const SettingDef& d)
{
    switch (d.kind) {
    case SettingKind::Bool: return s.*d.b;
    case SettingKind::Int: return s.*d.i;
    case SettingKind::Double: return s.*d.d;
    case SettingKind::Text: return s.*d.t;
    case SettingKind::Color: return s.*d.c;
    case SettingKind::Hook: break;
    }
    return 0;
}

void SetMember(CGlobalSettings& s, const SettingDef& d, const PageValue& v)
{
    switch (d.kind) {
    case SettingKind::Bool:
        if (auto* b = std::get_if<bool>(&v)) s.*d.b = *b;
        else if (auto* i = std::get_if<int>(&v)) s.*d.b = *i != 0;
        break;
    case SettingKind::Int:
        if (auto* i = std::get_if<int>(&v)) s.*d.i = *i;
        break;
    case SettingKind::Double:
        if (auto* x = std::get_if<double>(&v)) s.*d.d = *x;
        break;
    case SettingKind::Text:
        if (auto* t = std::get_if<std::string>(&v)) s.*d.t = *t;
        break;
    case SettingKind::Color:
        if (auto* c = std::get_if<std::uint32_t>(&v)) s.*d.c = *c;
        break;
    case SettingKind::Hook: break;
    }
}

std::string LocalNumber(double v, char decimal)
{
    std::string t = tvl::DoubleToG(v, 12);
    for (char& c : t)
        if (c == '.')
            c = decimal;
    return t;
}

double ReadLocalNumber(std::string t, char decimal)
{
    for (char& c : t)
        if (c == decimal)
            c = '.';
    return tvl::Atof(t);
}

std::string ExitTimeText(std::int64_t t)
{
    if (t == 0)
        return {};
    const std::tm f = LocalFields(t);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d", f.tm_hour, f.tm_min, f.tm_sec);
    return buf;
}

bool WriteInt(const char* section, const char* key, int v, const char* file)
{
    return WritePrivateProfileString(section, key, Format("%d", v).c_str(), file);
}

} // namespace

const std::vector<TransferRow>& PageRows(SheetPage page)
{
    static std::vector<TransferRow> tables[static_cast<int>(SheetPage::General) + 1];
    auto& t = tables[static_cast<int>(page)];
    if (t.empty())
        t = BuildRows(page);
    return t;
}

std::string CheckKey(const char* key) { return std::string(key) + ".On"; }
std::string StepKey(const char* key, int i) { return std::string(key) + std::to_string(i); }

std::string GroupThousands(int value, char sep)
{
    std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(sep);
        out.push_back(digits[i]);
    }
    return value < 0 ? "-" + out : out;
}

int UngroupThousands(const std::string& text, char sep)
{
    std::string plain;
    for (char c : text)
        if (c != sep)
            plain.push_back(c);
    return tvl::Atoi(plain);
}

void FillPage(const CGlobalSettings& s, SheetPage page, PageValues& v, const TransferLocale& loc)
{
    for (const TransferRow& r : PageRows(page)) {
        const SettingDef* d = CGlobalSettings::FindSetting(r.section, r.key);
        switch (r.conv) {
        case Conv::Plain:
        case Conv::UnrealPrice:
        case Conv::ClosePrice:
        case Conv::OoeRoute:
            if (d)
                v.Set(r.section, r.key, MemberValue(s, *d));
            break;
        case Conv::Checked: {
            const int value = d ? s.*d->i : -1;
            v.Set(r.section, r.key, value);
            v.Set(r.section, CheckKey(r.key), value >= 0);
            break;
        }
        case Conv::IntText:
            v.Set(r.section, r.key, d ? std::to_string(s.*d->i) : std::string());
            break;
        case Conv::VolThreshold:
            v.Set(r.section, r.key, GroupThousands(s.VolThreshold, loc.thousands));
            break;
        case Conv::ExitTime:
            v.Set(r.section, r.key, ExitTimeText(s.m_timeExit));
            break;
        case Conv::CountryCode:
            v.Set(r.section, r.key, s.CountryCode);
            break;
        case Conv::VolText:
            v.Set(r.section, r.key, s.GetVolatilityText());
            break;
        case Conv::PriceIncs:
            for (int i = 0; i < 4; ++i)
                v.Set(r.section, StepKey(r.key, i), LocalNumber(s.m_aPriceIncs[i], loc.decimal));
            break;
        case Conv::QtyIncs:
            for (int i = 0; i < 4; ++i)
                v.Set(r.section, StepKey(r.key, i), s.m_aQtyIncs[i]);
            break;
        }
    }
}

bool CommitPage(CGlobalSettings& s, SheetPage page, const PageValues& v, const TransferLocale& loc, bool later)
{
    bool ok = true;
    auto save = [&](const char* section, const char* key) { ok = s.SaveSetting(section, key) && ok; };
    for (const TransferRow& r : PageRows(page)) {
        if (r.later != later)
            continue;
        const SettingDef* d = CGlobalSettings::FindSetting(r.section, r.key);
        const PageValue* pv = v.Find(r.section, r.key);
        switch (r.conv) {
        case Conv::Plain:
            if (d && pv) {
                SetMember(s, *d, *pv);
                save(r.section, r.key);
            }
            break;
        case Conv::Checked: {
            const int value = v.Bool(r.section, CheckKey(r.key)) ? v.Int(r.section, r.key) : -1;
            if (d) {
                s.*d->i = value;
                save(r.section, r.key);
            }
            break;
        }
        case Conv::OoeRoute: {
            const int value = v.Int(r.section, r.key);
            ok = WriteInt(r.section, r.key, v.Bool(r.section, "ClickUseDest") ? value : -1, kLastIni) && ok;
            if (d)
                s.*d->i = value;
            break;
        }
        case Conv::IntText:
            if (d) {
                s.*d->i = tvl::Atoi(v.Text(r.section, r.key));
                save(r.section, r.key);
            }
            break;
        case Conv::VolThreshold:
            s.VolThreshold = UngroupThousands(v.Text(r.section, r.key), loc.thousands);
            save(r.section, r.key);
            break;
        case Conv::UnrealPrice:
            s.UnrealPrice = v.Int(r.section, r.key) == 1 ? 1 : 2;
            save(r.section, r.key);
            break;
        case Conv::ClosePrice:
            s.UseClosePrice = v.Int(r.section, "UnrealPrice") == 1 ? false : v.Bool(r.section, r.key);
            save(r.section, r.key);
            break;
        case Conv::ExitTime: {
            const std::string t = v.Text(r.section, r.key);
            s.ExitTime = t;
            save(r.section, r.key);
            s.m_timeExit = ToTimeCTime(t).GetTime();
            break;
        }
        case Conv::CountryCode:
            ok = WriteText(s.Host(), r.section, r.key, v.Text(r.section, r.key).c_str(), kGlobalIni) && ok;
            break;
        case Conv::VolText:
            s.SetVolatilityText(v.Text(r.section, r.key));
            save(r.section, "VolType");
            save(r.section, "Volatility");
            break;
        case Conv::PriceIncs: {
            std::string text;
            for (int i = 0; i < 4; ++i) {
                s.m_aPriceIncs[i] = ReadLocalNumber(v.Text(r.section, StepKey(r.key, i)), loc.decimal);
                text += (i ? "," : "") + tvl::DoubleToG(s.m_aPriceIncs[i], 12);
            }
            ok = WritePrivateProfileString(r.section, r.key, text.c_str(), kGlobalIni) && ok;
            break;
        }
        case Conv::QtyIncs: {
            for (int i = 0; i < 4; ++i)
                s.m_aQtyIncs[i] = v.Int(r.section, StepKey(r.key, i));
            ok = WritePrivateProfileString(r.section, r.key,
                                           Format("%d,%d,%d,%d", s.m_aQtyIncs[0], s.m_aQtyIncs[1], s.m_aQtyIncs[2],
                                                  s.m_aQtyIncs[3]).c_str(),
                                           kGlobalIni) && ok;
            break;
        }
        }
    }
    return ok;
}

} // namespace tvl::settings

using namespace tvl::settings;

std::string CGlobalSettings::GetVolatilityText() const
{
    if (VolType == 0)
        return "Server Volatility";
    if (VolType == 1)
        return "Implied Volatility";
    double v = Volatility * 100;
    if (v == 0)
        return "0"; // the nudge away from zero must not turn a zero into "1e-15"
    v += v < 0 ? -1e-15 : 1e-15;
    return tvl::DoubleToG(v, 10);
}

void CGlobalSettings::SetVolatilityText(const std::string& text)
{
    if (text == "Server Volatility") {
        VolType = 0;
        Volatility = 0;
    } else if (text == "Implied Volatility") {
        VolType = 1;
        Volatility = 0;
    } else {
        VolType = -1;
        Volatility = tvl::Atof(text) / 100;
    }
}
