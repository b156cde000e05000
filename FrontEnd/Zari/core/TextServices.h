// CGlobalTexts: the Qt-free text services of the application object: codes to display texts and
// back, number and volume formats, key names, server times, price keywords and settings translation.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CBaseMsg;
class CGlobalSettings;
class COrderMsg;
class COrderUpdateItem;
class CQuoteInfo;

// The settings the number and volume formats follow ([General] of the current settings file) and
// the user's locale separators.
struct CTextSettings {
    int Precision = 2;
    bool MinPrecision = false;
    bool Parentheses = false;
    bool VolThousands = true;
    std::uint32_t VolThreshold = 1000000;
    std::string DecimalSep = ".";
    std::string ThousandSep = ",";
};

// The two opening prices of an imbalance (market-data-exchange) record and its entitlement id.
struct CMdxOpenPrices {
    int QuoteEntitlement = 127;
    double OpenPrice1 = 0.0;
    double OpenPrice2 = 0.0;
};

// A level 2 window resolves a price keyword against its own book.
class ILevelTwoPriceSource {
public:
    virtual ~ILevelTwoPriceSource() = default;
    virtual double ResolvePriceKeyword(const std::string& keyword, double offset, const CQuoteInfo* quote) = 0;
};

// The language-library id of an order status as the windows show it (held and new told apart by
// OrderFlags2, the pending kinds of status 13 by OrderFlags); 6535 for a status without one.
int OrderStatusTextId(int status, int orderFlags, int orderFlags2);

class CGlobalTexts {
public:
    virtual ~CGlobalTexts() = default;

    // ---- what the owner supplies ------------------------------------------------------------
    // A string of the language library (empty when it has none).
    virtual std::string LoadResString(int id) const = 0;
    // The id's text in every language the program ships, the loaded language's first: words that
    // files keep in the language they were saved in (hotkey price words). The loaded one alone
    // unless the owner knows the others.
    virtual std::vector<std::string> ResStringInEveryLanguage(int id) const { return {LoadResString(id)}; }
    // "ENG", "POR" or "CHI".
    virtual std::string GetLanguageCode() const = 0;
    // Seconds between the servers' clock and local time (whole hours of general code 90016).
    virtual std::int64_t GetServerTimeOffset() const = 0;
    virtual CTextSettings GetTextSettings() const { return CTextSettings{}; }
    // Whether the trader is entitled to market data of an entitlement id (127 always is).
    virtual bool IsMarketDataEntitled(int id) const { return id == 127; }
    // The imbalance record kept under "%s_%s" (symbol, market code); false when there is none.
    virtual bool FindMdxOpenPrices(const std::string& key, CMdxOpenPrices& out) const;
    // A typed price entry split into keyword and offset, and a typed plain price read as a number
    // (the shared controls' readers, which follow the user's separators).
    virtual void SplitPriceEntry(const std::string& entry, std::string& keyword, double& offset) const;
    virtual double EntryToDouble(const std::string& entry) const;
    // Whether a root carries an international market suffix (symbol forms of the application).
    virtual bool IsInternationalSymbol(const std::string& symbol) const;

    // ---- small services ---------------------------------------------------------------------
    // The combo entries of the multi-destination lists of an instrument ('E' equity, 'O' option;
    // none for any other): each name without brackets, sorted, once, between "[" and "]".
    static std::vector<std::string> MultiListEntries(const CGlobalSettings& settings, char instrument);
    static std::vector<std::string> MultiListEntries(std::vector<std::string> names);
    std::string LevelToText(int level) const;
    int TextToLevel(const std::string& text) const;
    static int CodeToLevel(char code);
    std::string TranslateDefaultName(const std::string& text) const;
    static std::string FormatTimeText(const std::string& text);

    // ---- codes and display texts ------------------------------------------------------------
    std::string WindowTypeName(int type) const;
    static std::string ExchangeCodeToString(char letter, char instrument);
    std::string OriginCodeToString(char code) const;
    std::string HotkeyActionText(int code) const;
    int HotkeyActionCode(const std::string& text) const;
    std::string RejectReasonText(const CBaseMsg& msg) const;
    std::string OrderStatusText(int status, int orderFlags, int orderFlags2) const;
    template <class Record>
    std::string OrderStatusText(const Record& r) const {
        return OrderStatusText(r.Status, r.OrderFlags, r.OrderFlags2);
    }
    std::string SideCharToText(char side) const;
    char SideTextToChar(const std::string& text) const;
    static char SideCodeToChar(int side);
    static std::string BlockCodeToString(char code);
    static char BlockStringToCode(const std::string& text);
    static std::string AlgoStyleText(char style);
    static std::string AlgoParamValueText(const std::string& value, const std::string& strategy,
                                          const std::string& destination);
    static std::string AlgoParamValueCode(const std::string& value, const std::string& strategy,
                                          const std::string& destination);
    static std::string SettlementCodeToText(char code);
    static char SettlementTextToCode(const std::string& text);
    std::string InterestRateTypeText(int type) const;
    int InterestRateTypeCode(const std::string& text) const;
    char AssetClassTextToChar(const std::string& text) const;
    int UrgencyTextToLevel(const std::string& text) const;
    std::string OpenCloseText(char code) const;
    std::string InstrumentCodeToString(char code) const;
    std::string FuturesMonthText(char code) const;
    std::string CrossLimitPriceText(char code) const;
    static void ExecInstLetterFlags(const std::string& execInst, int& gFlag, int& fFlag, int& eFlag);
    static std::string ExecInstFromFlags(int gFlag, int fFlag, int eFlag);
    std::string ExecInstPegText(const std::string& execInst) const;
    // Hotkey name of a virtual-key code and hotkey modifier flags (1 Shift, 2 Ctrl, 4 Alt, 8 Ext).
    std::string GetKeyName(int keyCode, int modifiers) const;

    // ---- numbers ----------------------------------------------------------------------------
    std::string FormatFixed(double value, int decimals) const;
    std::string FormatNumber(double value, int decimals) const;
    std::string FormatNumberDefault(double value) const;
    std::string FormatVolume(std::uint32_t value) const;
    static double RoundToDecimals(double value, int n);
    static std::string FormatIpAddress(std::uint32_t address);
    static std::int32_t ParseIntWithCommas(const std::string& text);
    static char GetFirstChar(const std::string& text);
    static std::string ColorToString(std::uint32_t colour);
    // Seconds since 1970 of a "YYYYMMDD" settings date at local midnight; 0 for a text too short
    // or a date the C library cannot convert.
    static std::int64_t ParseDateYmd(const std::string& text);
    // A dotted IPv4 address, else the first IPv4 address the name resolves to; host order, 0 when
    // it does not resolve.
    static std::uint32_t ResolveHostAddress(const std::string& text);

    // ---- application object's small helpers -------------------------------------------------
    std::string FormatExpiryText(const std::string& date) const;
    static bool IsValidDateText(const std::string& text);
    static std::uint32_t DarkenColor(std::uint32_t colour, int amount);
    static void SetCharInText(std::string& text, char c, bool on);
    static bool IsOpenOrderStatus(int status);
    static bool IsOrderEntryWindowType(int type);
    static bool IsCountedTrade(int condition, char instrument);
    static bool HasOrderFlags2Bit4(const COrderUpdateItem* order);
    static bool IsOptionOrderFlags2Bit3(const COrderUpdateItem* order);
    static bool IsSideOne(int side) { return side == 1; }
    static int CountNonPositive(int a, int b, int c);
    static void SortTextList(std::vector<std::string>& list);
    // Station entitled to a SunGard market, from the station's Features3 and Features4 words.
    static bool IsSungardStation(std::uint32_t features3, std::uint32_t features4);

    // ---- fixed values of the front end ------------------------------------------------------
    std::string GetAppTitle() const;
    static std::string GetVersionText(bool full);
    static std::string GetProductWord() { return "Tarvelle"; }
    static std::string GetSettingsSection() { return "Zari"; }
    static int GetMainIconId() { return 128; }
    static std::string GetTitleSuffix() { return {}; }
    static int GetLoginBitmapId() { return 680; }
    static std::uint32_t GetViewBackColor() { return 0x343434; }
    static int GetDialogBitmapId(bool sungardStation, bool velmoraSwitch);

    // ---- server times -----------------------------------------------------------------------
    // A 14-character date-time or 6-character time of the servers in local time; other texts,
    // "000000" and a date-time that reads as zero unchanged.
    std::string ToLocalTime(const std::string& text) const { return ShiftTimeText(text, GetServerTimeOffset()); }
    // The same move by any number of seconds (the server form moves back by the offset).
    static std::string ShiftTimeText(const std::string& text, std::int64_t seconds);

    // ---- prices -----------------------------------------------------------------------------
    // Price, number and kind texts of an order's price (limit, stop, trailing ...).
    void OrderPriceDescription(const COrderMsg& order, std::string& price, double& number, std::string& kind) const;
    void ItemPriceDescription(const COrderUpdateItem& item, std::string& price, double& number,
                              std::string& kind) const;
    double ParsePriceText(const std::string& keyword, double offset, const CQuoteInfo* quote) const;
    double ParsePriceEntry(const std::string& entry, const CQuoteInfo* quote, ILevelTwoPriceSource* level2) const;
    bool IsPlainPriceText(const std::string& text) const;
    static std::string OrderMsgPriceText(const COrderMsg& order, int decimals);
    static std::string OrderItemPriceText(const COrderUpdateItem& item, int decimals);
    // Any order record with price type, limit and stop price, discretion, peg difference,
    // instructions and flags (the monitors' rows), without trailing values.
    template <class Row>
    static std::string OrderRowPriceText(const Row& r, int decimals) {
        return RowPriceText(r.PriceType, r.LmtPrice, r.StpPrice, decimals, r.Discretion, r.PegDiff, r.ExecInst,
                            r.OrderFlags);
    }
    template <class Row>
    static std::string MonitorOrderPriceText(const Row& r, int decimals) {
        return OrderRowPriceText(r, decimals);
    }
    std::string JoinSymbol(const std::string& root, char cls, bool keepStar) const;

    // ---- translation of stored setting values -----------------------------------------------
    // Fills both maps when the display language is not "ENG"; leaves them empty otherwise.
    void BuildTextTranslations();
    // The display text of a stored (English) value, the value itself when not translated.
    std::string ToDisplayText(const std::string& stored) const;
    // The English text to store for a displayed value, the value itself when not translated.
    std::string ToStoredText(const std::string& shown) const;
    // The profile readers of every window: GetPrivateProfileString with a stored English choice
    // shown in the display language (cut to size - 1), and the writer that stores it in English.
    std::uint32_t GetPrivateProfileText(const char* section, const char* key, const char* def, char* buffer,
                                        std::uint32_t size, const char* file) const;
    bool WritePrivateProfileText(const char* section, const char* key, const char* value, const char* file) const;
    const std::map<std::string, std::string>& ReadTranslations() const { return m_mapReadTexts; }
    const std::map<std::string, std::string>& WriteTranslations() const { return m_mapWriteTexts; }

private:
    static std::string RowPriceText(int priceType, double lmt, double stp, int decimals, double discretion,
                                    double pegDiff, const std::string& execInst, int orderFlags);
    template <class Order>
    void PriceDescription(const Order& o, std::string& price, double& number, std::string& kind) const;
    bool IsQuoteUsable(int entitlementId) const;

    // English text -> display text, and display text -> English text.
    std::map<std::string, std::string> m_mapReadTexts;
    std::map<std::string, std::string> m_mapWriteTexts;
};
