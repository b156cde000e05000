// CStagedOrder: one order as the trader prepares it before sending, with its own tagged text form
// ("tag=value~", local tags 1-70), the line of the staged lists and the prepared-order list's rows.
#pragma once
#include "utility/convert/CTime.h"

#include <string>
#include <string_view>

class CStagedOrder {
public:
    CStagedOrder() { Clear(); }

    // Every field back to its empty value (TifText "DAY").
    void Clear();
    // The text form; false (out untouched) when a text value holds a "~" or a control character,
    // which the form cannot carry and would read back as other fields.
    bool Encode(std::string& out) const;
    std::string Encode() const;
    // Reads a text form over the record; true when it was read to its end, false when a malformed
    // field stopped it (the fields before it keep their new values). A Dest equal to renameFrom
    // (when given) becomes renameTo.
    bool Decode(std::string_view text, std::string_view renameFrom = {}, std::string_view renameTo = {});

    bool Selected;
    int Qty, RefreshInterval, PingInterval, PctPerSlice, MinPctVolume, MaxPctVolume, Display, Duration;
    int PriceTolerance, IgnorePrintsSize, IgnorePrintsPct, LocateQty, Reserved;
    double Premium, Ratio, CashComponent, ListPct;
    std::string PriceText, Acct, PairId, SideText, Sym, Dest, Strategy, ExecAggressionText, ExecInstText, User, TempId;
    CTime StartTime, EndTime, OrderRcvdTime, LocateTime;
    int QtyToleranceSize, MarketStructure, OrderCompletion, Auction, QtyTolerancePct, SizeLow, SizeMax, MinQty;
    double Tilt, TargetPctVolume, TargetPrice, ReactPrice, MaxHighPctDeviation, MaxLowPctDeviation, ExecPriceLmt,
        AvgPriceLmt, PegDiff, Discretion;
    std::string EspAoePriceType, SorPreference, Moo, Moc, OpportunisticTrade, TakeLiquidity, LocateBroker,
        RiskFactorText, PriceTypeText;
    int ParentRecordId;
    bool ParentFlag100, ParentFlag1000000;
    double SecondPrice;
    std::string BatchId;
    int PriceRuleBase;
    double PriceRuleOffset, PriceRuleAux;
    std::string PriceRuleTypeText, TifText;
};

// One "tag=value~" field at the start of text: the characters it takes (0 at the end of the text,
// -1 when malformed: no tag digits or more than six, no "=", no closing "~", an empty value or one
// longer than maxValue).
int ParseStagedField(std::string_view text, int& tag, std::string_view& value, std::size_t maxValue = 1024);
