// The rules of the order attributes dialog without a widget: the fields the caller presets and
// reads back, which controls are enabled, the six OK checks, the peg offset rule and the presets
// from the destination's record.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class CPropDestItemEx;

namespace tvl::dialogs {

// Resource texts the rules compare with.
inline constexpr unsigned kIdsMarketWord = 2879, kIdsPegWord = 2880, kIdsAllOrNone = 2913, kIdsDisplayExempt = 3407,
                          kIdsDisplayLots = 3512, kIdsAttribCaption = 3513, kIdsBadDiscretion = 3515,
                          kIdsBadPegPrice = 3516, kIdsBadTrailAmt = 3517, kIdsBadTrailInc = 3518,
                          kIdsNoPegType = 3684, kIdsPegSecondType = 6539, kIdsStopTypeNone = 2714;
// The four peg type texts, for the letters R, P, M and T.
inline constexpr unsigned kIdsPegTypes[4] = {6538, 6539, 6540, 6541};

using TextFn = std::function<std::string(unsigned)>;

struct OrderAttribFields {
    std::string Destination; // in; its real destination once the dialog starts
    int DisplayQty = 0;
    std::string MinQtyText;
    int MinQty = 0; // out
    double Discretion = 0.0;
    double PegPrice = 0.0;
    double PegOffset = 0.0;
    std::string PegTypeText;
    bool AutoTrailingStop = false;
    double TrailAmt = 0.0;
    double TrailInc = 0.0;
    std::string LocateBroker;
    int LocateQty = 0;
    std::int64_t LocateTime = 0;
    bool RcvdTimeOn = false;
    std::int64_t RcvdTime = 0;
    bool MarketPrice = false;
    bool Pegged = false;
    bool TrailingAllowed = false;
};

// Which of the dialog's inputs take input.
struct OrderAttribEnabling {
    bool Discretion = false;   // 1355 and spin 1362
    bool Peg = false;          // 1457, 1366, 1357 and spins 1367, 1363
    bool Locate = false;       // 1458, 1608, 2094 (spin 1256 stays enabled)
    bool TrailSwitch = false;  // 1842
    bool TrailFields = false;  // 1359, 1360 and spins 1364, 1365
    bool RcvdTime = false;     // 2093
};
// Recomputed whenever a switch changes; `trailChecked` and `rcvdChecked` are the boxes as shown.
OrderAttribEnabling AttribEnabling(const OrderAttribFields& f, bool locateFeature, bool trailChecked,
                                   bool rcvdChecked);

// A failed OK check: the text to warn with and the control to focus.
struct AttribCheckFailure {
    unsigned TextId = 0;
    int FocusId = 0;
    friend bool operator==(const AttribCheckFailure&, const AttribCheckFailure&) = default;
};
// The checks in order; the first failure, or none. `exemptDest` is resource text 3407.
std::optional<AttribCheckFailure> CheckAttribs(const OrderAttribFields& f, const OrderAttribEnabling& e,
                                               const std::string& exemptDest);

// -1 for the all-or-none word, else the text as an integer (0 when not a number).
int MinQtyFromText(const std::string& text, const std::string& allOrNone);

// The peg offset text a new peg type choice puts into 1366, when it changes it at all: only for a
// pegged order to "NASDAQ" exactly, "0.01" for the second peg type (text 6539, letter P), else "0".
std::optional<std::string> PegOffsetForChoice(bool pegged, const std::string& realDest, const std::string& choice,
                                              const std::string& secondTypeText);

// The position the dialog opens at: the owner's request-dialog position when both coordinates are
// 0 or more, else none (centred).
std::optional<std::pair<int, int>> AttribDialogPlace(int x, int y);

// What the callers preset from the order window's state and the destination's record.
struct AttribPresetInput {
    std::string Destination;
    std::string PriceText;     // the form's price text
    std::string StopTypeText;  // the Level 1 window's stop type ("" elsewhere)
    bool CheckStopType = false; // the Level 1 window: a stop type of text 2714 forbids trailing
    bool AllOrNoneBox = false; // the Level 1 extended form's box 1140
    std::string QtyText;       // the form's quantity, with or without thousands separators
    bool TrailingFeature = false; // Features bit 16
    bool AutoTstp = false;
    double TrailAmt = 0.0, TrailInc = 0.0;
};
// Fills the fields; `pegPrice` turns the record's peg price text and offset into a price.
void PresetAttribs(OrderAttribFields& f, const AttribPresetInput& in, const CPropDestItemEx* record,
                   const TextFn& text, const std::function<double(const std::string&, double)>& pegPrice);

} // namespace tvl::dialogs
