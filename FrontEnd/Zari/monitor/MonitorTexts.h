// The display texts the monitor's cells, sort and filter take from the shell (status, side, price
// and code texts, number and date display forms), behind one interface so the model stays Qt-free.
#pragma once
#include <string>

class COrderUpdateItem;
class CTradeUpdateItem;

namespace tvl::monitor {

class IMonitorTexts {
public:
    virtual ~IMonitorTexts() = default;
    // A string of the language library by id (empty when it lacks the id).
    virtual std::string ResString(int id) const = 0;
    // Order and trade side texts; the abbreviated forms when abbrev is set.
    virtual std::string SideText(char side, bool abbrev) const = 0;
    virtual std::string TradeSideText(char side, bool abbrev) const = 0;
    // The side texts that are never abbreviated (filter values).
    virtual std::string OrderSideCode(char side) const = 0;
    virtual std::string TradeSideCode(char side) const = 0;
    virtual std::string OrderStatusText(const COrderUpdateItem& order) const = 0;
    virtual std::string OriginText(char source) const = 0;
    virtual std::string TifText(char tif, int orderFlags, int flags2) const = 0;
    virtual std::string InstrumentText(char cls) const = 0;
    // The price descriptions of an order and a trade (full: with stop and peg details).
    virtual std::string OrderPriceText(const COrderUpdateItem& order, bool full) const = 0;
    virtual std::string TradePriceText(const CTradeUpdateItem& trade, bool full) const = 0;
    virtual std::string AlgoParamValueText(const std::string& riskFactor, const std::string& strategy,
                                           const std::string& dest) const = 0;
    virtual double ContractMultiplier(const std::string& sym, char cls) const = 0;
    virtual double CurrencyRate(const std::string& currency, const std::string& acct) const = 0;
    virtual std::string SettleText(const COrderUpdateItem& order) const = 0;
    virtual std::string BlockCodeText(char mode) const = 0;
    virtual std::string AlgoStyleText(char scaling) const = 0;
    virtual std::string TradeCommissionText(const CTradeUpdateItem& trade) const = 0;
    // A stamp ("HHMMSS" or "YYYYMMDDHHMMSS", "YYYYMMDD") in the user's time and date forms.
    virtual std::string TimeText(const std::string& stamp) const = 0;
    virtual std::string DateText(const std::string& stamp) const = 0;
    // Numbers as the windows show them.
    virtual std::string DoubleText(double value) const = 0;
    virtual std::string QuoteText(double value, int decimals) const = 0;
    virtual std::string CurrencyText(double amount, bool cents) const = 0;
};

// The texts over the protocol's own code tables and plain number forms; the shell's texts and the
// language library replace what they know better by overriding.
class CMonitorTextsBase : public IMonitorTexts {
public:
    std::string ResString(int id) const override;
    std::string SideText(char side, bool abbrev) const override;
    std::string TradeSideText(char side, bool abbrev) const override;
    std::string OrderSideCode(char side) const override;
    std::string TradeSideCode(char side) const override;
    std::string OrderStatusText(const COrderUpdateItem& order) const override;
    std::string OriginText(char source) const override;
    std::string TifText(char tif, int orderFlags, int flags2) const override;
    std::string InstrumentText(char cls) const override;
    std::string OrderPriceText(const COrderUpdateItem& order, bool full) const override;
    std::string TradePriceText(const CTradeUpdateItem& trade, bool full) const override;
    std::string AlgoParamValueText(const std::string& riskFactor, const std::string& strategy,
                                   const std::string& dest) const override;
    double ContractMultiplier(const std::string& sym, char cls) const override;
    double CurrencyRate(const std::string& currency, const std::string& acct) const override;
    std::string SettleText(const COrderUpdateItem& order) const override;
    std::string BlockCodeText(char mode) const override;
    std::string AlgoStyleText(char scaling) const override;
    std::string TradeCommissionText(const CTradeUpdateItem& trade) const override;
    std::string TimeText(const std::string& stamp) const override;
    std::string DateText(const std::string& stamp) const override;
    std::string DoubleText(double value) const override;
    std::string QuoteText(double value, int decimals) const override;
    std::string CurrencyText(double amount, bool cents) const override;
};

} // namespace tvl::monitor
