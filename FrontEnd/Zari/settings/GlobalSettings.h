// The front end's settings store: every general and order-entry setting resolved against its
// default, the order-entry lists and the side-file tables, read by windows, the order gate and the cache.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/OrderedMap.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/settings/OeChanges.h"
#include "FrontEnd/Zari/settings/SettingsHost.h"

class CPropDestListRplyMsg;

namespace tvl::settings {
// The settings files. Every key not marked otherwise lives in the current settings file.
inline constexpr const char* kLastIni = ".\\$TvlLast.ini";
inline constexpr const char* kGlobalIni = ".\\$TvlGlobal.ini";
inline constexpr const char* kDefIni = ".\\$TvlDef.ini";
inline constexpr const char* kValuesIni = ".\\$TvlValues.ini";
// The side files and the director list.
inline constexpr const char* kFeesFile = ".\\$TvlFees.dat";
inline constexpr const char* kIntRatesFile = ".\\$TvlIntRates.dat";
inline constexpr const char* kListExchFile = ".\\$TvlListExchInfo.dat";
inline constexpr const char* kDestInfoFile = ".\\$TvlDestInfo.dat";
inline constexpr const char* kDirectorFile = ".\\$TvlKvdr.dat";

// A font as the settings keep it (the fields of a Windows LOGFONT).
struct LogFont {
    int lfHeight = 0, lfWidth = 0, lfEscapement = 0, lfOrientation = 0, lfWeight = 400;
    std::uint8_t lfItalic = 0, lfUnderline = 0, lfStrikeOut = 0, lfCharSet = 0, lfOutPrecision = 0,
                 lfClipPrecision = 0, lfQuality = 0, lfPitchAndFamily = 0;
    std::string lfFaceName;
};

// One quote server of the login reply.
struct SOCKETINFO {
    std::string Host, Region, Name;
    unsigned Port = 0;
};

struct SettingDef;
} // namespace tvl::settings

class CGlobalSettings {
public:
    using StringList = std::vector<std::string>;
    using StringMap = tvl::cache::OrderedMap<std::string, std::string>;
    using ListMap = tvl::cache::OrderedMap<std::string, StringList>;

    explicit CGlobalSettings(tvl::settings::ISettingsHost& host);
    ~CGlobalSettings();
    CGlobalSettings(const CGlobalSettings&) = delete;
    CGlobalSettings& operator=(const CGlobalSettings&) = delete;

    // ---- loading (every key with its default, the list sections and the side files) ----
    void LoadGeneral(bool moveMainWindow);
    // Writes one setting of the table from its member (a protected text for the data-service
    // password). False when the section and key name no setting or the write fails.
    bool SaveSetting(const char* section, const char* key);
    // Writes every setting of the table from its member; false when any write failed (the others
    // are still written).
    bool SaveSettings();
    // The declaration of one setting (null when the section and key name none).
    static const tvl::settings::SettingDef* FindSetting(const char* section, const char* key);
    // The file a key is kept in: a declared setting's own, any other key the global settings file.
    static const char* FileOfSetting(const char* section, const char* key);
    // A declared setting's value as its file keeps it ("1"/"0", "%d", the "C" number, "r g b", the
    // text), already resolved against its default; false for an undeclared key and for a password.
    bool SettingText(const char* section, const char* key, std::string& out) const;
    tvl::settings::ISettingsHost& Host() const { return host_; }

    // ---- the settings sheet ----
    // "Server Volatility" for VolType 0, "Implied Volatility" for 1, else the fixed volatility in percent.
    std::string GetVolatilityText() const;
    // The reverse: the two item texts (exact letter case) give VolType 0 or 1, any other text a fixed
    // volatility (VolType -1) of the number read divided by 100.
    void SetVolatilityText(const std::string& text);
    // The summary of the changed order-entry defaults for the propagation question; empty when none.
    std::string DescribeOeChanges(const tvl::settings::OeDefaults& shown, const tvl::settings::OeDefaults& now,
                                  bool futures) const;

    // ---- side files ----
    void ConvertFeeSettings();
    void LoadFees();
    void SaveFees();
    // The fee record under key, else the one under "*", else none (owned by the map).
    const CPsFee* FindFee(const std::string& key) const;
    void LoadInterestRates();
    void SaveInterestRates();
    void LoadListExchInfo();
    void SaveListExchInfo();
    void DefaultListExchInfo();
    // False when the file held a marker line (the records keep the file's order).
    bool LoadDestInfo(const CPropDestListRplyMsg& reply);
    void SaveDestInfo();
    void DefaultDestInfo();
    void InsertDestItem(std::unique_ptr<CPropDestItemEx> item, bool sorted);
    // After a new destination list: the tables that name destinations are built again (the
    // swipe lists' maps from a book source to its destination).
    void RebuildDestinationTables();

    // ---- order-entry list sections ----
    void LoadMultiLists();
    void SaveMultiLists();
    void LoadSwipeLists();
    void SaveSwipeLists();
    void LoadRoutes();
    void LoadPriceTypes();
    void SavePriceTypes();
    void LoadQuickOeDestMap();
    void LoadLevelOneTabOrder();
    void LoadLevelTwoTabOrder();
    // The per-list maps from a book source's display name to the list's destination.
    void RebuildSwipeDestMaps();
    void AddSwipeDestMap(const std::string& name, const StringList& list);

    // ---- director list ----
    bool LoadDirectorList();
    bool NextDirectorEntry();

    // ---- profile helpers ----
    int GetProfileIntArray(const char* section, const char* key, const char* defText, const char* file, int* values,
                           int count);
    void GetProfileIntList(const char* section, const char* key, const char* file, int* values, int count);
    void WriteProfileIntArray(const char* section, const char* key, const char* file, const int* values, int count);
    void WriteProfileIntList(const char* section, const char* key, const char* file, const int* values, int count);
    int GetProfileColumns(const char* section, const char* key, const char* defText, const char* file,
                          CTvlColumn* columns, int count);
    void GetProfileColumnWidths(const char* section, const char* key, const char* file, CTvlColumn* columns,
                                int count);
    void WriteProfileColumns(const char* section, const char* key, const char* file, const CTvlColumn* columns,
                             int count);
    void WriteProfileColumnWidths(const char* section, const char* key, const char* file, const CTvlColumn* columns,
                                  int count, bool keepAll);
    // logPixelsY is the vertical resolution of the device the font is for.
    bool GetProfileFont(const char* section, const char* file, tvl::settings::LogFont& font, int logPixelsY,
                        const char* prefix);
    void WriteProfileFont(const char* section, const char* file, const tvl::settings::LogFont& font, int logPixelsY,
                          const char* prefix);
    void LoadTitleColors();
    std::string GetLastIniPath(const std::string& sourceFile);

    // ---- clear operations ----
    void ClearFees();
    void ClearMultiLists();
    void ClearServerList();
    void ClearSwipeDestMaps();
    void ClearSwipeLists();

    // ================= run-time members =================
    std::vector<std::unique_ptr<tvl::settings::SOCKETINFO>> m_lstServers;
    int m_nDirectorTries = 0;
    int m_nDirectorIndex = 0;
    std::string m_strDirectorHost;
    std::uint32_t m_nDirectorPort = 0;
    std::string m_strTitleSection;
    bool m_bCountryCodePending = true;
    std::int64_t m_timeExit = 0;
    std::uint32_t ActiveColor = 0, InactiveColor = 0;
    // The stored data-service password was plain text (an older version): the next save protects it.
    bool m_bESignalPasswordPlain = false;

    // ================= containers =================
    ListMap m_mapSwipeLists{31};
    tvl::cache::OrderedMap<std::string, std::unique_ptr<StringMap>> m_mapSwipeDestMaps{31};
    ListMap m_mapMultiLists{31}, m_mapOptMultiLists{31};
    StringMap m_mapRoutes{31}, m_mapOoeRoutes{31};
    StringMap m_mapQuickOeDests{31};
    StringList m_lstQuickOeDests;
    StringList m_lstPrices, m_lstPriceTypes, m_lstTifs;
    static constexpr int kTabPairs = 30;
    int m_aLevelOneTabOrder[kTabPairs][2];
    int m_aLevelTwoTabOrder[kTabPairs][2];
    int m_aQtyIncs[4] = {};
    double m_aPriceIncs[4] = {};
    tvl::cache::OrderedMap<std::string, std::unique_ptr<CPsFee>> m_mapFees{127};
    bool SecFee = false;
    double SecRate = 0, EquityComm = 0;
    int EquityCommBasis = 0; // 0 per share, 1 per ticket
    double FutureComm = 0, OptionsComm = 0;

    // ================= [General] =================
    bool ShowLastTick = false, SymAutoComplete = false, MinPrecision = false, SymOnLeft = false,
         BringToFront = false, SizeHundreds = false, VolThousands = false, Parentheses = false;
    int Precision = 0, AvgPricePrec = 0, ClickDrag = 0, OeWnd = 0, RowHilite = 0;
    std::string Delimiter;   // global
    bool ClassicMode = false; // global
    std::string CountryCode; // global, first load only
    int Language = 0;        // global: 0 English, 1 Portuguese, 2 Chinese (chosen at start-up)
    // notifications
    bool MailSound = false, MailBeep = false, MailPopup = false;
    bool TradeSound = false, TradeBeep = false, TradePopup = false;
    bool RejectSound = false, RejectBeep = false, RejectBox = false; // RejectBox: [OES-Misc]
    bool DeskSound = false, DeskBeep = false, DeskBox = false;
    bool AcctStatusSound = false, AcctStatusBeep = false, AcctStatusBox = false; // AcctStatusBox: [OES-Misc]
    std::string MsgWavFile, TradeWavFile, RejectWavFile, DeskWavFile, AcctStatusWavFile;
    // positions and profit and loss
    bool UseClosePrice = false;
    int UnrealPrice = 0, UnrealOpt = 0;
    bool UnrealNoQuote = false;
    int OppDailyPnl = 0;
    bool PrePostTrades = false;
    int VolThreshold = 0;
    // options
    int GreekModel = 0, BinomSteps = 0, VolType = 0;
    double Volatility = 0;
    bool ServerIntRates = false;
    // exit and start
    bool ExitConfirm = false;
    int ExitCfrmCond = 0;
    bool SaveExitLayout = false, AutoExit = false;
    std::string ExitTime;
    // quote sources
    bool ESignalQuotes = false;
    std::string ESignalUsername;
    std::string ESignalPassword; // the clear value, in memory only
    // The SunGard bridge's service account and server; without an address the bridge is not started.
    std::string SungardUsername, SungardGroup, SungardIP;
    std::string SungardPassword; // the clear value, in memory only
    int SungardPort = 0;
    bool AxCombineQuotes = false;
    // [Zari], [PositionSummary-0]
    bool Decimals = false;
    bool RealTime = false;

    // ================= [OES-Misc] =================
    bool PriceWarnConfirm = false, PriceWarnConfirmOpt = false, LastPriceConfirm = false, LastPriceConfirmOpt = false;
    double BelowBid = 0, AboveAsk = 0, AwayFromLast = 0, BelowBidOpt = 0, AboveAskOpt = 0, AwayFromLastOpt = 0;
    int BidUnit = 0, AskUnit = 0, LastUnit = 0, BidUnitOpt = 0, AskUnitOpt = 0, LastUnitOpt = 0;
    bool PriceWarnSpread = false;
    bool OrderConfirm = false, AlertBox = false, PriceChangeBox = false, OpenSellsBox = false, CxlConfirm = false,
         CxlBox = false, MultiCxlConfirm = false, StatusConfirm = false, SwipeBox = false, SwipeSuppress = false,
         TradeMaintCfrm = false, HkRepeatBox = false, MultiCoverConfirm = false;
    bool EnableMultOverCfrm = false;
    double MultOverCfrm = 0;
    bool EnableDeltaOverCfrm = false;
    double DeltaOverCfrm = 0;
    bool TransmitKey = false, EnterXmit = false, EnterXmitSymbol = false, RoundUp = false, NumPadQty = false,
         QuickOeQty = false, AlphaSym = false, AcctInTitle = false, DisableSimLinking = false,
         TasLinkOptionsSym = false;
    int OcoPartFill = 0;
    bool SubPennyAdjust = false, DayToExt = false, CxlAllByTrader = false;
    int OrderAge = 0, OrderAgeAmex = 0;
    double TrailAmt = 0, TrailInc = 0;
    bool AutoTstp = false;
    bool AhRoundLots = false;
    int PosDeltaTol = 0;
    std::string DefLocateBroker;
    std::string DefSwipe, DefSwipeOpt; // global
    bool CxlSeqLifo = false;           // [OES-LevelTwo], read with [OES-Misc]

    // ================= [OES-General] =================
    int SoftLmt = 0, QtyInc = 0, OptQtyInc = 0, AcctByPos = 0, QtyToOpen = 0, QtyToClose = 0, QtyToInc = 0;
    int BuyStp = 0, SellStp = 0, BuyStpPre = 0, SellStpPre = 0;
    bool Propagate = false, QtyIsClose = false, PriceAsNum = false, PriceDef = false, QtyPerSym = false;
    double BuyInc = 0, SellInc = 0, BuyIncPre = 0, SellIncPre = 0;
    double PriceInc = 0, PriceIncLR = 0, PriceIncShift = 0, PriceIncLRShift = 0;
    double OptPriceInc = 0, OptPriceIncLR = 0, OptPriceIncShift = 0, OptPriceIncLRShift = 0;
    bool TakeJoin = false;
    std::string FlatPrice, BuyPrice, SellPrice, BuyPricePre, SellPricePre;

    // ================= [OES-LevelOne] (keys without the L1 prefix) =================
    int L1ClearAction = 0, L1AfterAction = 0, L1AfterFocus = 0, L1PosChg = 0, L1SymAcctChg = 0;
    bool L1OpenTasChart = false, L1AutoLink = false, ColorCtrls = false;

    // ================= [OES-LevelTwo] (keys without the L2 prefix) =================
    int L2ClearAction = 0, L2AfterAction = 0, L2AfterFocus = 0, L2PosChg = 0, L2SymAcctChg = 0, L2RouteType = 0,
        DoubleClickAct = 0;
    bool L2OpenTasChart = false, L2AutoLink = false, DisableButtons = false, DisablePrices = false,
         DisableSides = false, DisableQty = false, LeftAlignVol = false, PctChange = false, L1Click = false,
         LevelTwoBBO = false, PriceByDest = false, RmvWhenOpen = false, BboWithBooks = false,
         RoundBidAskPrice = false, DisplayOpenBidAsk = false, RoundMixedLots = false, ExemptBtn = false,
         BuyOnLeft = false, TraderOrders = false, L2SizeHundreds = false, TextTips = false, FullBrazil = false;
    // LinkAlways: a Level 2 window without a link group sends its symbol on all the same (to the
    // window following all links). PrefillOnList: the participants' quote list prefills the entry bar.
    bool L2LinkAlways = false, L2PrefillOnList = false;
    std::uint32_t MdxBack = 0, MdxText = 0, BestBack = 0, BestText = 0;
    std::string BookPrefix, BookSuffix;

    // ================= [OES-Foe] (keys without the Foe prefix) =================
    int LeftClick = 0, LastSzDisplay = 0;
    bool DomeConfirm = false, CursorClick = false, DisplayOrders = false, MineCxl = false, PriceRecenter = false,
         RClickCursor = false;
    int FoeDefQty = 0, FoeAfterAction = 0, FoeAfterFocus = 0, FoePosChg = 0, FoeSymAcctChg = 0;

    // ================= [OES-Ooe] (keys without the Ooe prefix) =================
    int OoeClearAction = 0, OoeAfterAction = 0, OoeAfterFocus = 0, OoePosChg = 0, OoeSymAcctChg = 0, OoeDefQty = 0,
        OoeRouteType = 0;
    bool UsePosAsDefQty = false, ClickUseDest = false, ClickUsePrice = false, ClickUseQty = false,
         ClickUseQtyClicked = false, SortAlphabetical = false, IncludeOrders = false, HiliteOrders = false,
         HiliteBorder = false, ExchCode = false, SellOnLeft = false, ExchView = false, OpenTas = false,
         OoeAutoLink = false, PrefillOpenClose = false, ShowZeroBid = false, ShowZeroAsk = false;
    std::uint32_t OrderBack = 0, OrderText = 0, HiliteBorderClr = 0;
    int ButtonHilite = 0;
    bool OoePriceDef = false;
    // The options window keys its book at its own decimals, bids rounded down and asks up.
    bool OoePriceScaling = false;
    double OoeBuyInc = 0, OoeSellInc = 0;
    int OoeBuyStp = 0, OoeSellStp = 0;
    std::string OoeBuyPrice, OoeSellPrice, Covered, JoinTake;

    // ================= [OES-Basket] (keys without the Basket prefix) =================
    std::string BasketSide, BasketAcct, BasketDest, BasketPrice, BasketPriceType, BasketStopPrice, BasketTif,
        BasketMult, BasketDelta, BasketRound, BasketQty;
    bool QuoteBaskets = false;

    // ================= smaller sections =================
    bool HideDests = false;                                                           // [OES-Dests]
    bool AutoEnable = false, ExactQty = false, ShiftThousands = false, AltDisplayQty = false; // [OES-QuickOE]
    int QtyUnits = 0;
    bool HotKeysEnable = false, HotKeysLevelOne = false;                              // [OES-HotKeys]
    std::string MlpccExCompany, MlpccExExecFirm;                                      // [Reports]
    bool EnforceQty = false, EnforcePrice = false, ShowOrders = false, L2ShowOrders = false; // [OES-Desk]
    int DragQty = 0;
    int BpWarningLevel = 0, BpCriticalLevel = 0;                                      // [OES-RM]
    bool AllocOldClear = false, AllocNewClear = false, AllocNonClear = false, AllocEnforceTotalQty = false,
         AllocAutoBuyToCvr = false;                                                   // [Allocation], global
    std::string AllocTemplate;

private:
    // Every key of the load, once, in load order (with the steps that are more than one key).
    static const std::vector<tvl::settings::SettingDef>& SettingTable();
    // Steps of the load that are more than one key.
    void LoadExitTime();
    void LoadCountryCode();
    void LoadESignalPassword();
    // A protected value of the file: its clear text, empty when it cannot be used; true when it
    // was stored plain (the next save protects it).
    bool LoadSecret(const char* section, const char* key, const char* file, std::string& out);
    void LoadQuickKeys();
    void LoadHotKeys();
    void LoadDestPrefixRecord(CPropDestItemEx& item);

    tvl::settings::ISettingsHost& host_;
    bool m_bMultiListsConverted = false; // an older key became a list: write both sections after the load
};
