// The rules of the general order-entry page without a window: the values as the page shows them,
// the preparation from the settings store, the checks on leaving, the defaults, the stop-type
// entries and the write-back to the store.
#pragma once
#include <string>
#include <vector>

class CGlobalSettings;

// Why leaving the page was refused: the warning's text and caption ids and the control to focus.
struct OesCheckFailure {
    int textId = 0;
    int captionId = 0;
    int focusCtrl = 0;
    explicit operator bool() const { return textId != 0; }
};

class CGenOesModel {
public:
    enum Stop { kBuy, kSell, kBuyPre, kSellPre };
    struct PriceDefault {
        std::string text; // as shown: base text and offset
        std::string base;
        double offset = 0;
    };

    // Values as the page holds them.
    int QtyToOpen = 1000;
    int QtyToClose = 1000;     // shown as a positive number
    int Unit = 1;              // 0 percent (3510), 1 quantity (2820), -1 none
    std::string IncText;       // the increment combo's text
    int QtyToInc = -1;         // -1 for the first entry (2819)
    std::string CloseText;     // 5704 or 5509
    bool PriceAsNum = true, Propagate = true, PriceDef = true;
    bool AcctByPosOn = false;
    int AcctChoice = -1;       // 0 (4530), 1 (4531), -1 none
    int StopCode[4] = {};      // 0 none, 1 the stop type 2823, 2 the server stop 2824
    int TakeJoin = 1;          // 0 (6295), 1 (4606)
    bool QtyPerSym = false;
    std::string FlatPrice;
    PriceDefault Price[4];
    bool AutoTstp = false;
    double TrailAmt = 1.0, TrailInc = 0.0;
    std::string DefLocateBroker;
    bool TrailingAllowed = false; // the trailing-stop entitlement: the three trailing controls work
    // The four price defaults spin by the store's price increments: up/down, left/right, and both
    // with Shift (the keyboard page edits them).
    double PriceSteps[4] = {0.01, 0, 0, 0};

    // The station's stop-type entries: what the combos list, each as its stop code.
    void SetStopEntries(int marketCode, bool serverStop);
    // Codes of the stop combos' entries in order (0 first for the empty entry).
    const std::vector<int>& StopEntries() const { return m_stopEntries; }
    std::vector<std::string> StopEntryTexts() const;
    // The entry index that shows a stop code; -1 when the station does not list it.
    int StopIndexOf(int code) const;
    // The code a chosen entry stands for; no choice (-1) keeps the previous code when the station
    // does not list it, else means none.
    int StopCodeOf(int index, int previousCode) const;

    // Copies the store's values in and prepares them (the opening snapshot is taken last).
    void LoadFrom(const CGlobalSettings& s);
    // The checks on leaving the page, in their order; the pre-market prices copy down here.
    OesCheckFailure Validate();
    void SetDefaults();
    // Writes the values into the store's members and its settings file, in the store's key order.
    void SaveTo(CGlobalSettings& s) const;
    // Which defaults differ from the opening snapshot (for the propagation question).
    std::vector<std::string> ChangedDefaults() const;

    // Whether the stop combo of a price is enabled: price defaults on and a relative price text.
    bool StopComboEnabled(int which) const;

private:
    struct Snapshot {
        int QtyToOpen, QtyToClose, Unit, QtyToInc;
        std::string CloseText, FlatPrice;
        int StopCode[4];
        bool PriceAsNum, PriceDef;
        std::string Base[4];
        double Offset[4];
    };
    void SaveSnapshot();

    std::vector<int> m_stopEntries{0, 1, 2};
    Snapshot m_snap{};
};
