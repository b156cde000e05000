// The table of the store's settings in load order, with the load that walks it and the writer of
// one setting; steps that read several keys or whole sections stand in the table as hooks.
#include "FrontEnd/Zari/settings/SettingsTable.h"

#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "FrontEnd/Zari/settings/SecretStore.h"
#include "FrontEnd/Zari/settings/SectionNames.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"
#include "platform/core/ProfileDocument.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "utility/convert/DateTimeParse.h"

namespace tvl::settings {

// Keeps the settings as one table in which each row ties a section and key to a member of
// CGlobalSettings, its default and its file. LoadGeneral walks the rows in order, because later
// defaults and hooks use members that earlier rows have filled. SaveSetting and SettingText go the
// other way, from a name to the row and on to the member's present value. Passwords leave the
// common path: LoadSecret reads them and SaveSetting encrypts them, and they are kept out of
// SettingText.
const char* FileName(SettingFile file)
{
    switch (file) {
    case SettingFile::Global: return kGlobalIni;
    case SettingFile::Def: return kDefIni;
    // Last shares the closing return, so the function gives a file name on every path, even for a
    // value outside the enumeration.
    case SettingFile::Last: break;
    }
    return kLastIni;
}

namespace {

using S = CGlobalSettings;
using F = SettingFile;

// Fills the parts that the named rows have in common; the K overloads and Color add the member
// pointer and the default that fit the kind.
SettingDef Base(SettingKind kind, F file, const char* section, const char* key)
{
    SettingDef e;
    e.kind = kind;
    e.file = file;
    e.section = section;
    e.key = key;
    return e;
}
// The type of the member pointer picks the overload and with it the kind. Changing a member from
// bool to int therefore also changes how its row is read and written, with no edit in the table.
SettingDef K(const char* sec, const char* key, bool S::*m, bool def, F f = F::Last)
{
    SettingDef e = Base(SettingKind::Bool, f, sec, key);
    e.b = m;
    e.defBool = def;
    return e;
}
// Rows are stored in the Last file unless they name another, as the rows marked F::Global do.
SettingDef K(const char* sec, const char* key, int S::*m, int def, F f = F::Last)
{
    SettingDef e = Base(SettingKind::Int, f, sec, key);
    e.i = m;
    e.defInt = def;
    return e;
}
SettingDef K(const char* sec, const char* key, double S::*m, double def, F f = F::Last)
{
    SettingDef e = Base(SettingKind::Double, f, sec, key);
    e.d = m;
    e.defDouble = def;
    return e;
}
// The default given here is the last choice: the load prefers another member's value or a resource
// text when the row has one.
SettingDef K(const char* sec, const char* key, std::string S::*m, const char* def, F f = F::Last)
{
    SettingDef e = Base(SettingKind::Text, f, sec, key);
    e.t = m;
    e.defText = def;
    return e;
}
// The default is kept as text in the form the profile uses, such as "0 64 128", and ReadColor
// receives it as such. Color rows have no file argument and live in the Last file.
SettingDef Color(const char* sec, const char* key, std::uint32_t S::*m, const char* def)
{
    SettingDef e = Base(SettingKind::Color, F::Last, sec, key);
    e.c = m;
    e.defText = def;
    return e;
}
// Only the hook is set, so the row relies on SettingDef starting out as SettingKind::Hook. It has
// no section or key, which is why the name searches must skip hooks before they compare names.
SettingDef Hook(void (S::*hook)())
{
    SettingDef e;
    e.hook = hook;
    return e;
}

using namespace sections;
constexpr const char* kHotKeys = "OES-HotKeys";
constexpr const char* kDesk = "OES-Desk";
constexpr const char* kAlloc = "Allocation";

// Worked out wide and brought back into range: a stored extreme value must not overflow.
int ClampToInt(long long v)
{
    // The template argument is spelled out because v is long long and the limits are int;
    // std::clamp could not deduce one type from them.
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
// One less than UnrealPrice, so its default 2 gives 1. The row must stand after UnrealPrice, or
// the default would come from the value before this load.
int UnrealOptDefault(const S& s) { return ClampToInt(static_cast<long long>(s.UnrealPrice) - 1); }
// The opposite of QtyToOpen: 1000 gives -1000. The smallest int has no positive counterpart, so
// -2147483648 becomes 2147483647 through the clamp.
int QtyToCloseDefault(const S& s) { return ClampToInt(-static_cast<long long>(s.QtyToOpen)); }
// MultiCoverConfirm takes its default from a key of another section, so a user who has only that
// key keeps the choice made there.
int CoverConfirmDefault(const S&) { return GetPrivateProfileInt("PositionSummary-0", "CoverConfirm", 1, kLastIni); }
// Reads the Def file although TakeJoin itself lives in the Last file. The result is an int, and
// the Bool branch of the load takes anything but 0 as true.
int TakeBidAskDefault(const S&) { return GetPrivateProfileInt("LevelTwo-0", "TakeBidAsk", 1, kDefIni); }
// Maps an on/off key to an action number: AfterPrefill absent or not 0 gives 3, and 0 gives 2. It
// matters only while OES-Foe has no AfterAction of its own.
int FoeAfterActionDefault(const S&) { return GetPrivateProfileInt(kFoe, "AfterPrefill", 1, kLastIni) != 0 ? 3 : 2; }

// Windows data-protection blobs always begin with this header; such a value copied from a Windows
// installation can never be decrypted here and must not be taken as a plain-text password.
constexpr std::string_view kWindowsProtectedHeader = "01000000D08C9DDF0115D1118C7A00C04FC297EB";

} // namespace
} // namespace tvl::settings

using namespace tvl::settings;

// Row order is part of the behaviour. A row with Like or From must follow the member it takes its
// default from, as QtyToInc follows QtyToOpen, and a hook must follow the rows it uses, as
// LoadExitTime follows ExitTime. A row placed too early still loads, but with a default from the
// member's former value.
const std::vector<SettingDef>& CGlobalSettings::SettingTable()
{
    using S = CGlobalSettings;
    // Built once, on the first call, and constant from then on. The addresses of its rows
    // therefore stay valid, which the index in FindSetting depends on.
    static const std::vector<SettingDef> table = {
        // [General]: display and entry of symbols and numbers
        K(kGen, "ShowLastTick", &S::ShowLastTick, true),
        K(kGen, "SymAutoComplete", &S::SymAutoComplete, true),
        K(kGen, "MinPrecision", &S::MinPrecision, false),
        K(kGen, "SymOnLeft", &S::SymOnLeft, false),
        K(kGen, "BringToFront", &S::BringToFront, false),
        K(kGen, "SizeHundreds", &S::SizeHundreds, true),
        K(kGen, "VolThousands", &S::VolThousands, true),
        K(kGen, "Parentheses", &S::Parentheses, false),
        // notification switches
        K(kGen, "MailSound", &S::MailSound, false),
        K(kGen, "MailBeep", &S::MailBeep, false),
        K(kGen, "MailPopup", &S::MailPopup, false),
        K(kGen, "TradeSound", &S::TradeSound, false),
        K(kGen, "TradeBeep", &S::TradeBeep, false),
        K(kGen, "TradePopup", &S::TradePopup, false),
        K(kGen, "RejectSound", &S::RejectSound, false),
        K(kGen, "RejectBeep", &S::RejectBeep, false),
        K(kGen, "DeskSound", &S::DeskSound, false),
        K(kGen, "DeskBeep", &S::DeskBeep, false),
        K(kGen, "DeskBox", &S::DeskBox, false),
        K(kMisc, "RejectBox", &S::RejectBox, true),
        K(kMisc, "AcctStatusBox", &S::AcctStatusBox, true),
        // positions and profit and loss
        K(kGen, "UseClosePrice", &S::UseClosePrice, false),
        K(kGen, "UnrealPrice", &S::UnrealPrice, 2),
        K(kGen, "UnrealOpt", &S::UnrealOpt, 0).From(UnrealOptDefault),
        K(kGen, "UnrealNoQuote", &S::UnrealNoQuote, false),
        K(kGen, "OppDailyPnl", &S::OppDailyPnl, 0),
        K(kGen, "PrePostTrades", &S::PrePostTrades, true),
        K(kGen, "VolThreshold", &S::VolThreshold, 1000000),
        K(kGen, "ClickDrag", &S::ClickDrag, 0),
        K(kGen, "OeWnd", &S::OeWnd, 0).NotNegative(),
        K(kGen, "RowHilite", &S::RowHilite, 0),
        // exit, precision, options, quote sources
        K(kGen, "ExitConfirm", &S::ExitConfirm, true),
        K(kGen, "ExitCfrmCond", &S::ExitCfrmCond, 0),
        K(kGen, "Precision", &S::Precision, 2),
        K(kGen, "AvgPricePrec", &S::AvgPricePrec, 4),
        K(kGen, "GreekModel", &S::GreekModel, 0),
        K(kGen, "BinomSteps", &S::BinomSteps, 30),
        K(kGen, "ServerIntRates", &S::ServerIntRates, true),
        K(kGen, "ESignalQuotes", &S::ESignalQuotes, false),
        K(kGen, "AxCombineQuotes", &S::AxCombineQuotes, false),
        K(kGen, "SaveExitLayout", &S::SaveExitLayout, false),
        K(kGen, "AcctStatusSound", &S::AcctStatusSound, false),
        K(kGen, "AcctStatusBeep", &S::AcctStatusBeep, false),
        // the main window's own section, automatic exit
        K("Zari", "Decimals", &S::Decimals, true),
        K(kGen, "AutoExit", &S::AutoExit, false),
        K(kGen, "ExitTime", &S::ExitTime, "170000"),
        Hook(&S::LoadExitTime),
        K(kGen, "VolType", &S::VolType, 1),
        K(kGen, "Volatility", &S::Volatility, 0.0),
        K("PositionSummary-0", "RealTime", &S::RealTime, false),
        // data-service account and wave files
        K(kGen, "ESignalUsername", &S::ESignalUsername, ""),
        K(kGen, "ESignalPassword", &S::ESignalPassword, "").Secret(),
        K(kGen, "SungardUsername", &S::SungardUsername, ""),
        K(kGen, "SungardPassword", &S::SungardPassword, "").Secret(),
        K(kGen, "SungardGroup", &S::SungardGroup, ""),
        K(kGen, "SungardIP", &S::SungardIP, ""),
        K(kGen, "SungardPort", &S::SungardPort, 0),
        K(kGen, "MsgWavFile", &S::MsgWavFile, ""),
        K(kGen, "TradeWavFile", &S::TradeWavFile, ""),
        K(kGen, "RejectWavFile", &S::RejectWavFile, ""),
        K(kGen, "DeskWavFile", &S::DeskWavFile, ""),
        K(kGen, "AcctStatusWavFile", &S::AcctStatusWavFile, ""),
        // settings that do not follow the layout
        K(kGen, "ClassicMode", &S::ClassicMode, false, F::Global),
        K(kGen, "Delimiter", &S::Delimiter, ",", F::Global),
        K(kGen, "Language", &S::Language, 0, F::Global),
        Hook(&S::LoadCountryCode),
        // [OES-Misc]: price checks of the order gate ("Opt" keys after the key they default to)
        K(kMisc, "PriceWarnConfirm", &S::PriceWarnConfirm, true),
        K(kMisc, "PriceWarnConfirmOpt", &S::PriceWarnConfirmOpt, false).Like(&S::PriceWarnConfirm),
        K(kMisc, "LastPriceConfirm", &S::LastPriceConfirm, false),
        K(kMisc, "LastPriceConfirmOpt", &S::LastPriceConfirmOpt, false).Like(&S::LastPriceConfirm),
        K(kMisc, "BelowBid", &S::BelowBid, 0.0),
        K(kMisc, "AboveAsk", &S::AboveAsk, 0.0),
        K(kMisc, "AwayFromLast", &S::AwayFromLast, 0.0),
        K(kMisc, "BelowBidOpt", &S::BelowBidOpt, 0.0).Like(&S::BelowBid),
        K(kMisc, "AboveAskOpt", &S::AboveAskOpt, 0.0).Like(&S::AboveAsk),
        K(kMisc, "AwayFromLastOpt", &S::AwayFromLastOpt, 0.0).Like(&S::AwayFromLast),
        K(kMisc, "BidUnit", &S::BidUnit, 0),
        K(kMisc, "AskUnit", &S::AskUnit, 0),
        K(kMisc, "LastUnit", &S::LastUnit, 0),
        K(kMisc, "BidUnitOpt", &S::BidUnitOpt, 0).Like(&S::BidUnit),
        K(kMisc, "AskUnitOpt", &S::AskUnitOpt, 0).Like(&S::AskUnit),
        K(kMisc, "LastUnitOpt", &S::LastUnitOpt, 0).Like(&S::LastUnit),
        K(kMisc, "PriceWarnSpread", &S::PriceWarnSpread, false),
        // questions and message boxes
        K(kMisc, "OrderConfirm", &S::OrderConfirm, false),
        K(kMisc, "AlertBox", &S::AlertBox, false),
        K(kMisc, "PriceChangeBox", &S::PriceChangeBox, true),
        K(kMisc, "OpenSellsBox", &S::OpenSellsBox, false),
        K(kMisc, "CxlConfirm", &S::CxlConfirm, false),
        K(kMisc, "CxlBox", &S::CxlBox, true),
        K(kMisc, "MultiCxlConfirm", &S::MultiCxlConfirm, true),
        K(kMisc, "StatusConfirm", &S::StatusConfirm, false),
        K(kMisc, "SwipeBox", &S::SwipeBox, false),
        K(kMisc, "SwipeSuppress", &S::SwipeSuppress, true),
        K(kMisc, "TradeMaintCfrm", &S::TradeMaintCfrm, false),
        K(kMisc, "HkRepeatBox", &S::HkRepeatBox, true),
        K(kMisc, "EnableMultOverCfrm", &S::EnableMultOverCfrm, false),
        K(kMisc, "MultOverCfrm", &S::MultOverCfrm, 0.0),
        K(kMisc, "EnableDeltaOverCfrm", &S::EnableDeltaOverCfrm, false),
        K(kMisc, "DeltaOverCfrm", &S::DeltaOverCfrm, 0.0),
        // order entry behaviour
        K(kMisc, "TransmitKey", &S::TransmitKey, true),
        K(kMisc, "EnterXmit", &S::EnterXmit, false),
        K(kMisc, "EnterXmitSymbol", &S::EnterXmitSymbol, false),
        K(kMisc, "RoundUp", &S::RoundUp, false),
        K(kMisc, "NumPadQty", &S::NumPadQty, false),
        K(kMisc, "QuickOeQty", &S::QuickOeQty, false),
        K(kMisc, "AlphaSym", &S::AlphaSym, false),
        K(kMisc, "AcctInTitle", &S::AcctInTitle, false),
        K(kMisc, "DisableSimLinking", &S::DisableSimLinking, false),
        K(kMisc, "TasLinkOptionsSym", &S::TasLinkOptionsSym, false),
        K(kMisc, "OcoPartFill", &S::OcoPartFill, 0),
        K(kMisc, "SubPennyAdjust", &S::SubPennyAdjust, false),
        K(kMisc, "DayToExt", &S::DayToExt, false),
        K(kMisc, "CxlAllByTrader", &S::CxlAllByTrader, false),
        K(kMisc, "OrderAge", &S::OrderAge, 270),
        K(kMisc, "OrderAgeAmex", &S::OrderAgeAmex, 90),
        K(kMisc, "AhRoundLots", &S::AhRoundLots, true),
        K(kMisc, "PosDeltaTol", &S::PosDeltaTol, 100),
        K(kL2, "CxlSeqLifo", &S::CxlSeqLifo, true),
        K(kMisc, "DefLocateBroker", &S::DefLocateBroker, ""),
        K(kMisc, "DefSwipe", &S::DefSwipe, "", F::Global),
        K(kMisc, "DefSwipeOpt", &S::DefSwipeOpt, "", F::Global),
        // the list sections and side files
        Hook(&S::LoadSwipeLists),
        Hook(&S::LoadMultiLists),
        Hook(&S::ConvertFeeSettings),
        Hook(&S::LoadFees),
        Hook(&S::LoadInterestRates),
        Hook(&S::LoadListExchInfo),
        // [OES-General]
        K(kMisc, "MultiCoverConfirm", &S::MultiCoverConfirm, true).From(CoverConfirmDefault),
        K(kOesGen, "SoftLmt", &S::SoftLmt, 10000),
        K(kOesGen, "QtyInc", &S::QtyInc, 100),
        K(kOesGen, "OptQtyInc", &S::OptQtyInc, 1),
        K(kOesGen, "AcctByPos", &S::AcctByPos, -1),
        K(kOesGen, "QtyToOpen", &S::QtyToOpen, 1000),
        K(kOesGen, "QtyToClose", &S::QtyToClose, 0).From(QtyToCloseDefault),
        K(kOesGen, "QtyToInc", &S::QtyToInc, 0).Like(&S::QtyToOpen),
        K(kOesGen, "BuyStp", &S::BuyStp, 0),
        K(kOesGen, "SellStp", &S::SellStp, 0),
        K(kOesGen, "BuyStpPre", &S::BuyStpPre, 0).Like(&S::BuyStp),
        K(kOesGen, "SellStpPre", &S::SellStpPre, 0).Like(&S::SellStp),
        K(kOesGen, "Propagate", &S::Propagate, true),
        K(kOesGen, "QtyIsClose", &S::QtyIsClose, false),
        K(kOesGen, "PriceAsNum", &S::PriceAsNum, true),
        K(kOesGen, "PriceDef", &S::PriceDef, true),
        K(kOesGen, "QtyPerSym", &S::QtyPerSym, false),
        K(kOesGen, "BuyInc", &S::BuyInc, 0.0),
        K(kOesGen, "SellInc", &S::SellInc, 0.0),
        K(kMisc, "TrailAmt", &S::TrailAmt, 1.0),
        K(kMisc, "TrailInc", &S::TrailInc, 0.25),
        K(kMisc, "AutoTstp", &S::AutoTstp, false),
        K(kOesGen, "PriceInc", &S::PriceInc, 0.01),
        K(kOesGen, "PriceIncLR", &S::PriceIncLR, 0.0),
        K(kOesGen, "PriceIncShift", &S::PriceIncShift, 0.0),
        K(kOesGen, "PriceIncLRShift", &S::PriceIncLRShift, 0.0),
        K(kOesGen, "OptPriceInc", &S::OptPriceInc, 0.05),
        K(kOesGen, "OptPriceIncLR", &S::OptPriceIncLR, 0.0),
        K(kOesGen, "OptPriceIncShift", &S::OptPriceIncShift, 0.0),
        K(kOesGen, "OptPriceIncLRShift", &S::OptPriceIncLRShift, 0.0),
        K(kOesGen, "BuyIncPre", &S::BuyIncPre, 0.0).Like(&S::BuyInc),
        K(kOesGen, "SellIncPre", &S::SellIncPre, 0.0).Like(&S::SellInc),
        K(kOesGen, "TakeJoin", &S::TakeJoin, true).From(TakeBidAskDefault),
        K(kOesGen, "FlatPrice", &S::FlatPrice, "").Res(2821),
        K(kOesGen, "BuyPrice", &S::BuyPrice, "").Res(2704),
        K(kOesGen, "SellPrice", &S::SellPrice, "").Res(2703),
        K(kOesGen, "BuyPricePre", &S::BuyPricePre, "").Like(&S::BuyPrice),
        K(kOesGen, "SellPricePre", &S::SellPricePre, "").Like(&S::SellPrice),
        // [OES-LevelOne]
        Hook(&S::LoadLevelOneTabOrder),
        K(kL1, "ClearAction", &S::L1ClearAction, 0),
        K(kL1, "AfterAction", &S::L1AfterAction, 1),
        K(kL1, "AfterFocus", &S::L1AfterFocus, 0),
        K(kL1, "PosChg", &S::L1PosChg, 1),
        K(kL1, "SymAcctChg", &S::L1SymAcctChg, 0),
        K(kL1, "OpenTasChart", &S::L1OpenTasChart, false),
        K(kL1, "AutoLink", &S::L1AutoLink, false),
        K(kL1, "ColorCtrls", &S::ColorCtrls, true),
        // [OES-LevelTwo]
        Hook(&S::LoadLevelTwoTabOrder),
        Hook(&S::LoadRoutes),
        K(kL2, "ClearAction", &S::L2ClearAction, 1),
        K(kL2, "AfterAction", &S::L2AfterAction, 3),
        K(kL2, "AfterFocus", &S::L2AfterFocus, 0),
        K(kL2, "PosChg", &S::L2PosChg, 0),
        K(kL2, "SymAcctChg", &S::L2SymAcctChg, 0),
        K(kL2, "RouteType", &S::L2RouteType, 0),
        K(kL2, "DoubleClickAct", &S::DoubleClickAct, 0),
        K(kL2, "OpenTasChart", &S::L2OpenTasChart, false),
        K(kL2, "AutoLink", &S::L2AutoLink, false),
        K(kL2, "DisableButtons", &S::DisableButtons, false),
        K(kL2, "DisablePrices", &S::DisablePrices, false),
        K(kL2, "DisableSides", &S::DisableSides, false),
        K(kL2, "DisableQty", &S::DisableQty, true),
        K(kL2, "LeftAlignVol", &S::LeftAlignVol, false),
        K(kL2, "PctChange", &S::PctChange, false),
        K(kL2, "L1Click", &S::L1Click, false),
        K(kL2, "LevelTwoBBO", &S::LevelTwoBBO, false),
        K(kL2, "PriceByDest", &S::PriceByDest, false),
        K(kL2, "RmvWhenOpen", &S::RmvWhenOpen, false),
        K(kL2, "BboWithBooks", &S::BboWithBooks, false),
        K(kL2, "RoundBidAskPrice", &S::RoundBidAskPrice, false),
        K(kL2, "DisplayOpenBidAsk", &S::DisplayOpenBidAsk, false),
        K(kL2, "RoundMixedLots", &S::RoundMixedLots, false),
        K(kL2, "ExemptBtn", &S::ExemptBtn, false),
        K(kL2, "BuyOnLeft", &S::BuyOnLeft, false),
        K(kL2, "TraderOrders", &S::TraderOrders, false),
        K(kL2, "SizeHundreds", &S::L2SizeHundreds, true),
        K(kL2, "TextTips", &S::TextTips, true),
        K(kL2, "FullBrazil", &S::FullBrazil, false),
        K(kL2, "LinkAlways", &S::L2LinkAlways, false),
        K(kL2, "PrefillOnList", &S::L2PrefillOnList, false),
        Color(kL2, "MdxBack", &S::MdxBack, "0 0 0"),
        Color(kL2, "MdxText", &S::MdxText, "255 255 0"),
        Color(kL2, "BestBack", &S::BestBack, "0 64 128"),
        Color(kL2, "BestText", &S::BestText, "255 255 255"),
        K(kL2, "BookPrefix", &S::BookPrefix, ""),
        K(kL2, "BookSuffix", &S::BookSuffix, ""),
        // [OES-Foe]
        K(kFoe, "LeftClick", &S::LeftClick, 1),
        K(kFoe, "LastSzDisplay", &S::LastSzDisplay, 1),
        K(kFoe, "DomeConfirm", &S::DomeConfirm, false),
        K(kFoe, "CursorClick", &S::CursorClick, true),
        K(kFoe, "DisplayOrders", &S::DisplayOrders, false),
        K(kFoe, "MineCxl", &S::MineCxl, true),
        K(kFoe, "PriceRecenter", &S::PriceRecenter, true),
        K(kFoe, "RClickCursor", &S::RClickCursor, false),
        K(kFoe, "DefQty", &S::FoeDefQty, 1),
        K(kFoe, "AfterAction", &S::FoeAfterAction, 0).From(FoeAfterActionDefault),
        K(kFoe, "AfterFocus", &S::FoeAfterFocus, 0),
        K(kFoe, "PosChg", &S::FoePosChg, 1),
        K(kFoe, "SymAcctChg", &S::FoeSymAcctChg, 0),
        // [OES-Ooe]
        K(kOoe, "ClearAction", &S::OoeClearAction, 1),
        K(kOoe, "AfterAction", &S::OoeAfterAction, 2),
        K(kOoe, "AfterFocus", &S::OoeAfterFocus, 0),
        K(kOoe, "PosChg", &S::OoePosChg, 1),
        K(kOoe, "SymAcctChg", &S::OoeSymAcctChg, 0),
        K(kOoe, "DefQty", &S::OoeDefQty, 1),
        K(kOoe, "RouteType", &S::OoeRouteType, 0),
        K(kOoe, "UsePosAsDefQty", &S::UsePosAsDefQty, false),
        K(kOoe, "ClickUseDest", &S::ClickUseDest, false),
        K(kOoe, "ClickUsePrice", &S::ClickUsePrice, false),
        K(kOoe, "ClickUseQty", &S::ClickUseQty, false),
        K(kOoe, "ClickUseQtyClicked", &S::ClickUseQtyClicked, false),
        K(kOoe, "SortAlphabetical", &S::SortAlphabetical, false),
        K(kOoe, "IncludeOrders", &S::IncludeOrders, false),
        K(kOoe, "HiliteOrders", &S::HiliteOrders, false),
        K(kOoe, "HiliteBorder", &S::HiliteBorder, false),
        K(kOoe, "ExchCode", &S::ExchCode, false),
        K(kOoe, "SellOnLeft", &S::SellOnLeft, false),
        K(kOoe, "ExchView", &S::ExchView, false),
        K(kOoe, "PriceScaling", &S::OoePriceScaling, false),
        K(kOoe, "OpenTas", &S::OpenTas, false),
        K(kOoe, "AutoLink", &S::OoeAutoLink, false),
        K(kOoe, "PrefillOpenClose", &S::PrefillOpenClose, true),
        K(kOoe, "ShowZeroBid", &S::ShowZeroBid, true),
        K(kOoe, "ShowZeroAsk", &S::ShowZeroAsk, true),
        Color(kOoe, "OrderBack", &S::OrderBack, "0 128 0"),
        Color(kOoe, "OrderText", &S::OrderText, "255 255 255"),
        Color(kOoe, "HiliteBorderClr", &S::HiliteBorderClr, "0 0 255"),
        K(kOoe, "ButtonHilite", &S::ButtonHilite, 3),
        K(kOoe, "PriceDef", &S::OoePriceDef, false),
        K(kOoe, "BuyInc", &S::OoeBuyInc, 0.0),
        K(kOoe, "SellInc", &S::OoeSellInc, 0.0),
        K(kOoe, "BuyStp", &S::OoeBuyStp, 0),
        K(kOoe, "SellStp", &S::OoeSellStp, 0),
        K(kOoe, "BuyPrice", &S::OoeBuyPrice, "").Res(2704),
        K(kOoe, "SellPrice", &S::OoeSellPrice, "").Res(2703),
        K(kOoe, "Covered", &S::Covered, "").Res(4603),
        K(kOoe, "JoinTake", &S::JoinTake, "").Res(4606),
        // [OES-Basket]
        K(kBasket, "Side", &S::BasketSide, ""),
        K(kBasket, "Acct", &S::BasketAcct, ""),
        K(kBasket, "Dest", &S::BasketDest, ""),
        K(kBasket, "Price", &S::BasketPrice, ""),
        K(kBasket, "PriceType", &S::BasketPriceType, ""),
        K(kBasket, "StopPrice", &S::BasketStopPrice, ""),
        K(kBasket, "Tif", &S::BasketTif, ""),
        K(kBasket, "Mult", &S::BasketMult, "1.00"), // 1 as "%.2f"
        K(kBasket, "Delta", &S::BasketDelta, "100"),
        K(kBasket, "Round", &S::BasketRound, "1"),
        K(kBasket, "Qty", &S::BasketQty, "1"),
        K(kBasket, "QuoteBaskets", &S::QuoteBaskets, false),
        // destinations and quick order entry
        K("OES-Dests", "HideDests", &S::HideDests, false),
        Hook(&S::LoadQuickOeDestMap),
        K(kQuickOe, "AutoEnable", &S::AutoEnable, false),
        K(kQuickOe, "ExactQty", &S::ExactQty, false),
        K(kQuickOe, "ShiftThousands", &S::ShiftThousands, false),
        K(kQuickOe, "AltDisplayQty", &S::AltDisplayQty, false),
        K(kQuickOe, "QtyUnits", &S::QtyUnits, 0),
        Hook(&S::LoadPriceTypes),
        Hook(&S::LoadQuickKeys),
        // hotkeys
        K(kHotKeys, "Enable", &S::HotKeysEnable, false),
        K(kHotKeys, "LevelOne", &S::HotKeysLevelOne, false),
        Hook(&S::LoadHotKeys),
        // reports, desk, risk levels, allocation
        K("Reports", "MlpccExCompany", &S::MlpccExCompany, "Clearing Firm"),
        K("Reports", "MlpccExExecFirm", &S::MlpccExExecFirm, ""),
        K(kDesk, "EnforceQty", &S::EnforceQty, false),
        K(kDesk, "EnforcePrice", &S::EnforcePrice, false),
        K(kDesk, "ShowOrders", &S::ShowOrders, true),
        K(kDesk, "L2ShowOrders", &S::L2ShowOrders, true),
        K(kDesk, "DragQty", &S::DragQty, 0),
        K("OES-RM", "BpWarningLevel", &S::BpWarningLevel, 70),
        K("OES-RM", "BpCriticalLevel", &S::BpCriticalLevel, 90),
        K(kAlloc, "AllocOldClear", &S::AllocOldClear, false, F::Global),
        K(kAlloc, "AllocNewClear", &S::AllocNewClear, true, F::Global),
        K(kAlloc, "AllocNonClear", &S::AllocNonClear, false, F::Global),
        K(kAlloc, "AllocEnforceTotalQty", &S::AllocEnforceTotalQty, true, F::Global),
        K(kAlloc, "AllocAutoBuyToCvr", &S::AllocAutoBuyToCvr, true, F::Global),
        K(kAlloc, "Template", &S::AllocTemplate, "", F::Global),
    };
    return table;
}

// Reads all general settings again in table order and then tells the shell. The window is placed
// only on request, so a reload of the settings alone leaves it where the user put it.
void CGlobalSettings::LoadGeneral(bool moveMainWindow)
{
    if (moveMainWindow) {
        const std::string pos = GetPrivateProfileString("Zari", "WindowPos", "", kLastIni);
        int v[4];
        // The stored numbers are left, top, right and bottom, while the host wants a size: "100 50
        // 900 650" moves the window to 100, 50 with width 800 and height 600. Fewer than four
        // numbers leave the window alone.
        if (!pos.empty() && std::sscanf(pos.c_str(), "%d %d %d %d", &v[0], &v[1], &v[2], &v[3]) == 4)
            host_.MoveMainWindow(v[0], v[1], v[2] - v[0], v[3] - v[1]);
        // Runs even when no position was stored, since the main window's other settings do not
        // depend on it.
        host_.ApplyMainFrameSettings();
    }

    for (const SettingDef& e : SettingTable()) {
        const char* file = FileName(e.file);
        switch (e.kind) {
        // A hook does its own reading at this point of the walk, so it sees the rows above it as
        // already loaded and those below it as not yet loaded.
        case SettingKind::Hook:
            (this->*e.hook)();
            break;
        case SettingKind::Bool: {
            // The default is chosen in a fixed order: the value of another member, then a
            // function, then the constant. It counts only when the key gives no value, so an "Opt"
            // key follows its partner until it is stored itself.
            const bool def = e.sameB ? this->*e.sameB : e.defFn ? e.defFn(*this) != 0 : e.defBool;
            this->*e.b = ReadBool(e.section, e.key, def, file);
            break;
        }
        case SettingKind::Int: {
            // With QtyToOpen stored as 500 and no QtyToClose, the function gives -500; a stored
            // QtyToClose of -200 wins over it.
            const int def = e.sameI ? this->*e.sameI : e.defFn ? e.defFn(*this) : e.defInt;
            int v = GetPrivateProfileInt(e.section, e.key, def, file);
            // Applied to the result and not just to the default, so a stored -3 also becomes 0 in
            // a row with this mark.
            if (e.negativeAsZero && v < 0)
                v = 0;
            this->*e.i = v;
            break;
        }
        case SettingKind::Double: {
            // Rows of this kind have no function default: defFn is not looked at here, so From on
            // a double row would have no effect.
            const double def = e.sameD ? this->*e.sameD : e.defDouble;
            // ReadDouble takes its default as text, so the number goes through DoubleText, the
            // same conversion SettingText uses.
            this->*e.d = ReadDouble(e.section, e.key, DoubleText(def), file);
            break;
        }
        case SettingKind::Color:
            this->*e.c = ReadColor(e.section, e.key, e.defText, file);
            break;
        case SettingKind::Text: {
            // Secrets skip ReadText and the row's default: a missing password is empty, and a
            // stored one has to be decrypted first.
            if (e.secret) {
                // Comparing member pointers singles out the one password whose stored form is
                // remembered in m_bESignalPasswordPlain. For the others the result of LoadSecret
                // is dropped.
                if (e.t == &S::ESignalPassword)
                    LoadESignalPassword();
                else
                    LoadSecret(e.section, e.key, file, this->*e.t);
                break;
            }
            // The resource text is fetched at each load and not when the table is built, because
            // the table is shared and has no host to ask. An empty text from the library is used
            // as it is; defText is not tried after it.
            const std::string def = e.sameT ? this->*e.sameT : e.defRes ? host_.LoadResString(e.defRes) : e.defText;
            this->*e.t = ReadText(host_, e.section, e.key, def, file);
            break;
        }
        }
    }

    // Saving waits until the walk is over, so SaveMultiLists runs with the whole table loaded. The
    // flag is dropped first, so the next load does not write the lists again unless it is set
    // anew.
    if (m_bMultiListsConverted) {
        m_bMultiListsConverted = false;
        SaveMultiLists();
    }
    // Comes last because the shell copies the settings in this call; any earlier and it would take
    // values from before the load.
    host_.GeneralLoaded();
}

namespace {

// A name as the profile compares it: trimmed, ASCII letters folded to lower case.
void AppendFoldedName(std::string& to, const char* name)
{
    // A null name counts as empty. Letters outside ASCII are left as they are, so two spellings
    // that differ in such a letter's case stay different names.
    for (char c : tvl::ProfileDocument::Trim(name ? name : ""))
        to.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
}

// Joins section and key into one lookup text: " OES-Misc" with "AlertBox" gives "oes-misc", a zero
// character and "alertbox". The section is needed because keys repeat; SizeHundreds stands in
// General and in OES-LevelTwo for two different members.
void SettingKey(std::string& to, const char* section, const char* key)
{
    // Clearing keeps the string's memory, so a caller that passes the same string again seldom
    // needs a new allocation.
    to.clear();
    AppendFoldedName(to, section);
    // The zero character cannot occur in a name given as a C string, so the border is clear: "ab"
    // with "c" and "a" with "bc" stay different.
    to.push_back('\0');
    AppendFoldedName(to, key);
}

} // namespace

// Looks a name up in an index built on the first call, so a query costs one hash lookup and not a
// walk over several hundred rows. Spaces around a name and ASCII case do not matter. Hooks are
// never found.
const SettingDef* CGlobalSettings::FindSetting(const char* section, const char* key)
{
    // The table's first entry of a name wins, as the walk over it did; the cache asks for every quote.
    static const auto* index = [] {
        // The map is never deleted and stays for the life of the process. It holds pointers to the
        // table's rows and no copies of them.
        auto* m = new std::unordered_map<std::string, const SettingDef*>();
        std::string k;
        for (const SettingDef& e : SettingTable())
            if (e.kind != SettingKind::Hook) {
                SettingKey(k, e.section, e.key);
                // emplace leaves an existing entry alone, so for a repeated name the row higher up
                // in the table is kept, the same one SaveSetting would reach.
                m->emplace(k, &e);
            }
        return m;
    }();
    // One buffer per thread: its memory is reused from call to call, and threads that ask at the
    // same time do not write into each other's key.
    thread_local std::string k;
    SettingKey(k, section, key);
    const auto it = index->find(k);
    return it == index->end() ? nullptr : it->second;
}

// Tells where a setting lives, so OES-Misc with OrderAge gives the Last file and with DefSwipe the
// Global one.
const char* CGlobalSettings::FileOfSetting(const char* section, const char* key)
{
    const SettingDef* d = FindSetting(section, key);
    // A name that is not in the table is answered with the Global file, so the result alone does
    // not tell whether the setting is known.
    return d != nullptr ? FileName(d->file) : kGlobalIni;
}

// Gives the member's present value as text, without reading the file, so a change that is not yet
// saved is seen too. On false, out is left as it was.
bool CGlobalSettings::SettingText(const char* section, const char* key, std::string& out) const
{
    const SettingDef* e = FindSetting(section, key);
    if (e == nullptr)
        return false;
    switch (e->kind) {
    // Written as "1" and "0", so a caller must not expect words such as true or false.
    case SettingKind::Bool: out = this->*e->b ? "1" : "0"; return true;
    case SettingKind::Int: out = Format("%d", this->*e->i); return true;
    case SettingKind::Double: out = DoubleText(this->*e->d); return true;
    case SettingKind::Color: out = ColorToString(this->*e->c); return true;
    case SettingKind::Text:
        // A password is held decrypted in its member, so it is refused here just like an unknown
        // name.
        if (e->secret)
            return false;
        out = this->*e->t;
        return true;
    // The index holds no hooks, so this case is not reached through FindSetting; it completes the
    // switch over the kinds.
    case SettingKind::Hook: break;
    }
    return false;
}

// Writes every named row and goes on after a failure, so one setting that cannot be saved does not
// hold back the rest; the result is false if at least one failed. What the hooks load, such as
// fees and hotkeys, is not written here.
bool CGlobalSettings::SaveSettings()
{
    bool ok = true;
    // Each row is saved through its name, so it takes the same path as a single save, with the
    // same treatment of passwords.
    for (const SettingDef& e : SettingTable())
        if (e.kind != SettingKind::Hook && !SaveSetting(e.section, e.key))
            ok = false;
    return ok;
}

// Writes the member's present value to the row's own file. The first row that matches the name
// decides, and an unknown name gives false.
bool CGlobalSettings::SaveSetting(const char* section, const char* key)
{
    for (const SettingDef& e : SettingTable()) {
        // The kind is tested first because a hook row has no names to compare.
        if (e.kind == SettingKind::Hook || !tvl::ProfileDocument::SameName(e.section, section) ||
            !tvl::ProfileDocument::SameName(e.key, key))
            continue;
        // From here on the row's spelling of section and key is used and not the caller's, so the
        // names in the file do not vary with who asked.
        const char* file = FileName(e.file);
        switch (e.kind) {
        case SettingKind::Bool: return WriteBool(e.section, e.key, this->*e.b, file);
        case SettingKind::Int: return WritePrivateProfileString(e.section, e.key, Format("%d", this->*e.i).c_str(), file);
        case SettingKind::Double: return WriteDouble(e.section, e.key, this->*e.d, file);
        case SettingKind::Color: return WriteColor(e.section, e.key, this->*e.c, file);
        case SettingKind::Text:
            if (e.secret) {
                std::string stored;
                // An empty password is not encrypted: stored stays empty and clears the key in the
                // file. If encryption fails, the function returns before the write, so the file
                // keeps its former value and no clear text reaches it.
                if (!(this->*e.t).empty() && !ProtectSecret(this->*e.t, stored)) {
                    host_.WriteLog("The data-service password could not be protected and was not saved.");
                    return false;
                }
                // Tested before the flag below is changed, so a failed write leaves the password
                // marked as still plain in the file.
                if (!WritePrivateProfileString(e.section, e.key, stored.c_str(), file))
                    return false;
                // The file now holds the protected form or nothing, so the mark that
                // LoadESignalPassword set no longer applies.
                if (e.t == &S::ESignalPassword)
                    m_bESignalPasswordPlain = false;
                return true;
            }
            // Takes the host just as ReadText does in the load, so plain texts go through a
            // matching pair of functions on their way in and out.
            return WriteText(host_, e.section, e.key, (this->*e.t).c_str(), file);
        case SettingKind::Hook: break;
        }
    }
    // Reached when no named row matched; nothing has been written then.
    return false;
}

// Keeps the time value in step with the text in ExitTime. Code that changes ExitTime by itself has
// to call this as well, or m_timeExit stays at the former time.
void CGlobalSettings::LoadExitTime()
{
    m_timeExit = ToTimeCTime(ExitTime).GetTime();
}

// Reads the code only while the pending flag is set. Later walks over the table return at once, so
// a CountryCode that has been changed in memory survives a reload of the settings.
void CGlobalSettings::LoadCountryCode()
{
    if (!m_bCountryCodePending)
        return;
    CountryCode = ReadText(host_, "General", "CountryCode", "", kGlobalIni);
    // Cleared even when the key was missing and the code came out empty, so the file is not asked
    // again until something sets the flag.
    m_bCountryCodePending = false;
}

// Adds to LoadSecret the memory of whether the file still holds this password unprotected;
// SaveSetting clears that mark after a successful write.
void CGlobalSettings::LoadESignalPassword()
{
    m_bESignalPasswordPlain = LoadSecret("General", "ESignalPassword", kLastIni, ESignalPassword);
}

// The result is not a success flag: true means only that the file held a plain value, which is now
// in out. A missing value, a decrypted one and one that could not be used all give false, and out
// tells them apart only by being empty or not.
bool CGlobalSettings::LoadSecret(const char* section, const char* key, const char* file, std::string& out)
{
    const std::string stored = GetPrivateProfileString(section, key, "", file);
    // Emptied before anything else, so after a reload without a stored value the former password
    // does not linger in the member.
    out.clear();
    if (stored.empty())
        return false;
    const std::string what = std::string("The stored value of ") + key;
    if (IsProtectedSecret(stored)) {
        std::string error;
        // UnprotectSecret empties out when it fails, so the program goes on without a password.
        // The log line carries the key's name and the reason, never the stored value.
        if (!UnprotectSecret(stored, out, &error))
            host_.WriteLog(what + " cannot be used (" + error + "); enter it again.");
        return false;
    }
    // The value must be longer than the 40 characters of the header, which also keeps substr
    // within the text. SameName ignores case, so a blob written with lower-case hex digits is
    // recognised too.
    if (stored.size() > kWindowsProtectedHeader.size() &&
        tvl::ProfileDocument::SameName(stored.substr(0, kWindowsProtectedHeader.size()), kWindowsProtectedHeader)) {
        // Out stays empty here; without this branch the long hex text would be taken as the
        // password itself and sent to the protection step at the next save.
        host_.WriteLog(what + " was protected on another system; enter it again.");
        return false;
    }
    // A plain value written by an earlier version: used, and protected at the next save.
    out = stored;
    // The one path that gives true; LoadESignalPassword stores it as the mark that the file still
    // needs a protected value.
    return true;
}
