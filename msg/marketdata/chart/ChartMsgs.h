// CChartRqstMsg asks for a symbol's price history; CChartRplyMsg returns it as bars (CChartItem)
// behind its header fields, compressed by default.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/marketdata/chart/ChartFields.h"
#include "msg/marketdata/chart/ChartItem.h"

class CChartRqstMsg : public CBaseMsg, public tvl::msg::chart::ChartQueryData {
public:
    // Written as "IBM@N" when it has no '@' and Exch is set.
    std::string Sym;
    int Flags = 0;
    std::string Id;

    CChartRqstMsg() : CBaseMsg(MsgTypes::ChartRqstMsg) { Object = "-CHARTS-"; }
    explicit CChartRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::ChartRqstMsg) { TransferData(received); }
    CChartRqstMsg(const CChartRqstMsg&) = default;
    CChartRqstMsg& operator=(const CChartRqstMsg&) = default;
    ~CChartRqstMsg() override = default;

    static const tvl::msg::FieldTable<CChartRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = "-CHARTS-";
    }
};

class CChartRplyMsg : public CBaseMsg, public tvl::msg::chart::ChartQueryData {
public:
    int QuoteEntitlement0 = 127;
    std::string Sym;
    std::string Time;
    int PriceDisplay = 14;
    int Flags = 0;
    tvl::msg::ItemList<CChartItem> ChartItemList;

    CChartRplyMsg() : CBaseMsg(MsgTypes::ChartRplyMsg) { Compressed = true; }
    explicit CChartRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::ChartRplyMsg) { TransferData(received); }
    CChartRplyMsg(const CChartRplyMsg&) = delete;
    CChartRplyMsg& operator=(const CChartRplyMsg&) = delete;
    ~CChartRplyMsg() override = default;

    static const tvl::msg::FieldTable<CChartRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    // False when a text cannot travel or a bar's record exceeds 255 bytes.
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // False for a malformed field, a count the records do not fill or a broken record.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);

    void AddChartItem(CChartItem* item) { ChartItemList.Add(item); }
    int GetChartItemCount() const { return ChartItemList.GetCount(); }
    CChartItem* GetFirstChartItem();
    CChartItem* GetNextChartItem();
    CChartItem* GetLastChartItem();
    CChartItem* GetPrevChartItem();

private:
    // The two-way cursor: the index of the item the next Next/Prev call returns.
    int cursor_ = -1;
};
