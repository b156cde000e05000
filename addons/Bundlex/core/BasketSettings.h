// basket.ini in memory and on disk (frmMain's settings part): the load with its upgrade steps, the
// six savers, the basket number of the day, and the two volume keys of the front end's $TvlLast.ini.
#pragma once
#include "addons/Bundlex/core/BasketMessages.h"
#include "addons/Bundlex/core/BasketWindowParts.h"
#include "addons/Bundlex/core/IndexMaps.h"
#include "addons/shared/clsIniFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tvl::bundlex {

// ".\basket.ini" and ".\$TvlLast.ini" below the working folder.
std::string BasketIniPath();
std::string TvlLastIniPath();
// Today's local date as "yyyymmdd".
std::string TodayYmd();

inline constexpr const char* kSettingsErrorTitle = "Basket Startup Error";
inline constexpr const char* kSettingsErrorText = "There was an error loading your saved settings.";

// The values of basket.ini that the program keeps for its whole run; empty before the first load.
struct BasketSettings {
    std::int16_t Install4010 = 0, Install4011 = 0, Install4013 = 0, Install4016 = 0, Install5010 = 0;
    std::int16_t VolThousands = 0;
    std::int32_t VolThreshold = 0;
    std::string BasketItemsCols, BasketInfoCols, Buttons;
    std::int16_t Moo = 0, Moc = 0;
    std::vector<std::string> ItemsPositions, InfoPositions; // the lists' pieces
    bool ColorOrderButtons = false;
    std::int32_t BuyButtonColor = 0, SellButtonColor = 0, ShortButtonColor = 0;
    std::int16_t g_nRound = 0;
    bool BeforeSending = false, BeforeCancel = false, BeforeChange = false;
    std::int16_t g_nTradeSeq = 0;
    std::int32_t g_nBasketSeq = 0;
    std::int16_t BasketButtons = 0;
    bool BasketInfoDisplay = false;
    std::int16_t ShowAll = 0;
    std::int32_t ReserveQuantity = 0;
    bool ReserveEnabled = false;
    std::int16_t NumDecimals = 0;
};

class BasketSettingsFile {
public:
    BasketSettingsFile(BasketWindowParts& window, IndexMaps& maps, BasketMessages& messages);

    BasketSettings Settings;
    // True while the start-up load runs: the column display flags are then not applied.
    bool Loading = false;
    // "[section] key=value" of every value that did not convert and kept its default, last load.
    std::vector<std::string> Unreadable;

    // Reads every setting in order (running the pending upgrade steps), applies the layout ones and
    // resets the basket number on a new day. A value that does not convert keeps its default and the
    // load goes on; a number out of range or a bad list entry is also shown in the load's message.
    void LoadSettingsFromIni();
    void LoadSettingsFromIni(const std::string& todayYmd);
    // The first pending settings step of 4010, 4011, 4013, 4016, 5010.
    void UpgradeSettings();

    // The savers; each writes only what a load has read, so a file is never overwritten with values
    // that were never loaded from it.
    void SaveColumnWidths();
    void SaveColumnPositions();
    void SaveButtonsDisplay();
    void SaveColumnDisplay();
    void SaveDivisors();
    void SaveIndexTypes();
    // The six in the order the main window's unload calls them.
    void SaveAll();
    // "General Settings...": widths, positions, buttons written, the display flags taken from widths.
    void SaveBeforeSettingsDialog();
    // The flags of the window's own columns from their widths: "1" for a width above 0.
    void UpdateColumnDiplayStrings();
    // Hides a shown column whose flag is "0" and shows (900 or 1000 twips) a hidden one whose flag is
    // "1"; nothing while Loading.
    void ApplyColumnVisibility();

    // [Sequence] "BasketNum" = n.
    void SaveBasketNum(std::int32_t n);
    // Before a basket is sent: on a day other than "CurDate" the day is written and the basket
    // number starts again at 1, so a run that passes midnight never reuses a number under one date.
    void StartBasketDay(const std::string& todayYmd);
    // After a basket was sent: the next basket number (after 99999 comes 1), written at once.
    void BasketSent();

private:
    std::string Read(const char* section, const std::string& key, const std::string& def);
    void Write(const char* section, const std::string& key, const std::string& value);
    void Unconverted(const char* section, const std::string& key, const std::string& text);
    void Fault(int number, const std::string& description);
    std::int16_t ReadInt(const char* section, const char* key, const char* def, const char* file = nullptr);
    std::int32_t ReadLong(const char* section, const char* key, const char* def, const char* file = nullptr);
    bool ReadFlag(const char* section, const char* key, const char* def);
    float ReadSingle(const char* section, const std::string& key, float current);
    void ReadNamedList(const char* section, bool divisors);
    void CheckDay(const std::string& todayYmd);

    BasketWindowParts& window_;
    IndexMaps& maps_;
    BasketMessages& messages_;
    addons::clsIniFile ini_;
    // The faults of the running load, shown together at its end.
    std::vector<std::string>* faults_ = nullptr;
    struct {
        bool widths = false, displayFlags = false, buttons = false, positions = false, divisors = false,
             indexTypes = false;
    } loaded_;
};

} // namespace tvl::bundlex
