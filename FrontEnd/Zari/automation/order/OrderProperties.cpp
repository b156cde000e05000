// The order object's property table, slot by slot, and the gets and puts of its values.
#include "FrontEnd/Zari/automation/order/OrderProperties.h"

namespace tvl::automation {

// Lays out the order object's values as one table and reads and writes them by row index. A name
// lookup gives that index, and Get and Put follow the row's member pointer to the matching field
// of the held order. Three rows, ClientData, Located and Contra, have no member and are handled by
// name instead. The set flags are a parallel vector sized from the same table, so an index means
// the same row in both. The maintenance sends read those flags to choose which fields to copy.
const std::vector<OrderProperty>& OrderProperties() {
    using K = OrderProperty::Kind;
    // Each row holds name, kind, get slot, put slot, marks-set, order maintenance, trade
    // maintenance and member. The kind must agree with the member's type: Put tests the value by
    // kind but takes it out by member type, so a Text row pointing to a double would pass the test
    // and then throw std::bad_variant_access. Slots cannot be computed from the row index, as Dest
    // ends at 30 and ExecBroker starts at 32.
    static const std::vector<OrderProperty> table{
        {"Acct", K::Text, 7, 8, true, true, true, &COrderMsg::Acct},
        {"Side", K::Char, 9, 10, true, true, true, &COrderMsg::Side},
        {"ListingExch", K::Char, 11, 12, true, true, false, &COrderMsg::ListingExch},
        {"Sym", K::Text, 13, 14, true, true, true, &COrderMsg::Sym},
        {"Qty", K::Long, 15, 16, true, true, true, &COrderMsg::Qty},
        {"MinQty", K::Long, 17, 18, true, true, false, &COrderMsg::MinQty},
        {"LmtPrice", K::Double, 19, 20, true, true, true, &COrderMsg::LmtPrice},
        {"StpPrice", K::Double, 21, 22, true, true, true, &COrderMsg::StpPrice},
        {"PriceType", K::Long, 23, 24, true, true, true, &COrderMsg::PriceType},
        {"ClOrdId", K::Text, 25, 26, true, true, true, &COrderMsg::ClOrdId},
        {"Tif", K::Char, 27, 28, true, true, true, &COrderMsg::Tif},
        {"Dest", K::Text, 29, 30, true, true, true, &COrderMsg::Dest},
        {"ExecBroker", K::Text, 32, 33, true, true, true, &COrderMsg::ExecBroker},
        {"ExecInst", K::Text, 34, 35, true, true, true, &COrderMsg::ExecInst},
        {"AcctType", K::Char, 36, 37, true, true, true, &COrderMsg::AcctType},
        {"PossDupe", K::Bool, 38, 39, true, false, true, &COrderMsg::PossDupe},
        {"Display", K::Long, 40, 41, true, true, false, &COrderMsg::Display},
        {"PriceQtyOverride", K::Bool, 42, 43, true, false, false, &COrderMsg::PriceQtyOverride},
        {"PriceCheck", K::Bool, 44, 45, true, false, false, &COrderMsg::PriceCheck},
        {"Instrument", K::Char, 46, 47, true, true, true, &COrderMsg::Instrument},
        {"RefreshQty", K::Long, 48, 49, true, true, false, &COrderMsg::RefreshQty},
        {"Discretion", K::Double, 50, 51, true, true, true, &COrderMsg::Discretion},
        {"PegDiff", K::Double, 52, 53, true, true, true, &COrderMsg::PegDiff},
        {"ClientData", K::Long, 54, 55, true, false, false, {}},
        {"Located", K::Bool, 56, 57, false, false, false, {}},
        {"BatchId", K::Text, 58, 59, true, false, true, &COrderMsg::BatchId},
        {"Strategy", K::Text, 60, 61, true, false, false, &COrderMsg::Strategy},
        {"StartTime", K::Text, 62, 63, true, false, false, &COrderMsg::StartTime},
        {"EndTime", K::Text, 64, 65, true, false, false, &COrderMsg::EndTime},
        {"PairId", K::Text, 66, 67, true, false, false, &COrderMsg::PairId},
        {"Duration", K::Long, 68, 69, true, false, false, &COrderMsg::Duration},
        {"MaxPctVolume", K::Long, 70, 71, true, false, false, &COrderMsg::MaxPctVolume},
        {"MinPctVolume", K::Long, 72, 73, true, false, false, &COrderMsg::MinPctVolume},
        {"ExecAggression", K::Long, 74, 75, true, false, false, &COrderMsg::ExecAggression},
        {"PingInterval", K::Long, 76, 77, true, false, false, &COrderMsg::PingInterval},
        {"RefreshInterval", K::Long, 78, 79, true, false, false, &COrderMsg::RefreshInterval},
        {"PctPerSlice", K::Double, 80, 81, true, false, false, &COrderMsg::PctPerSlice},
        {"Premium", K::Double, 82, 83, true, false, false, &COrderMsg::Premium},
        {"Ratio", K::Double, 84, 85, true, false, false, &COrderMsg::Ratio},
        {"CashComponent", K::Double, 86, 87, true, false, false, &COrderMsg::CashComponent},
        {"User", K::Text, 88, 89, true, true, false, &COrderMsg::User},
        {"PriceTolerance", K::Long, 90, 91, true, false, false, &COrderMsg::PriceTolerance},
        {"TrailAmt", K::Double, 92, 93, true, true, false, &COrderMsg::TrailAmt},
        {"TrailInc", K::Double, 94, 95, true, true, false, &COrderMsg::TrailInc},
        {"LocateBroker", K::Text, 96, 97, true, true, true, &COrderMsg::LocateBroker},
        {"QtyToleranceSize", K::Long, 98, 99, true, false, false, &COrderMsg::QtyToleranceSize},
        {"MarketStructure", K::Long, 100, 101, true, false, false, &COrderMsg::MarketStructure},
        {"OrderCompletion", K::Long, 102, 103, true, false, false, &COrderMsg::OrderCompletion},
        {"Auction", K::Long, 104, 105, true, false, false, &COrderMsg::Auction},
        {"QtyTolerancePct", K::Long, 106, 107, true, false, false, &COrderMsg::QtyTolerancePct},
        {"SizeLow", K::Long, 108, 109, true, false, false, &COrderMsg::SizeLow},
        {"SizeMax", K::Long, 110, 111, true, false, false, &COrderMsg::SizeMax},
        {"Tilt", K::Double, 112, 113, true, false, false, &COrderMsg::Tilt},
        {"TargetPctVolume", K::Double, 114, 115, true, false, false, &COrderMsg::TargetPctVolume},
        {"TargetPrice", K::Double, 116, 117, true, false, false, &COrderMsg::TargetPrice},
        {"ReactPrice", K::Double, 118, 119, true, false, false, &COrderMsg::ReactPrice},
        {"MaxHighPctDeviation", K::Double, 120, 121, true, false, false, &COrderMsg::MaxHighPctDeviation},
        {"MaxLowPctDeviation", K::Double, 122, 123, true, false, false, &COrderMsg::MaxLowPctDeviation},
        {"ExecPriceLmt", K::Double, 124, 125, true, false, false, &COrderMsg::ExecPriceLmt},
        {"AvgPriceLmt", K::Double, 126, 127, true, false, false, &COrderMsg::AvgPriceLmt},
        {"Moo", K::Bool, 128, 129, true, false, false, &COrderMsg::Moo},
        {"Moc", K::Bool, 130, 131, true, false, false, &COrderMsg::Moc},
        {"OpportunisticTrade", K::Bool, 132, 133, true, false, false, &COrderMsg::OpportunisticTrade},
        {"TakeLiquidity", K::Bool, 134, 135, true, false, false, &COrderMsg::TakeLiquidity},
        {"EspAoePriceType", K::Text, 136, 137, true, false, false, &COrderMsg::EspAoePriceType},
        {"SorPreference", K::Text, 138, 139, true, false, false, &COrderMsg::SorPreference},
        {"Underlying", K::Text, 140, 141, true, false, true, &COrderMsg::Underlying},
        {"Maturity", K::Text, 142, 143, true, false, true, &COrderMsg::Maturity},
        {"StrikePrice", K::Double, 144, 145, true, false, true, &COrderMsg::StrikePrice},
        {"OpenClose", K::Char, 146, 147, true, false, true, &COrderMsg::OpenClose},
        {"PutCall", K::Char, 148, 149, true, false, true, &COrderMsg::PutCall},
        {"CoverUncover", K::Char, 150, 151, true, false, true, &COrderMsg::CoverUncover},
        {"LvsQty", K::Long, 155, 156, true, true, true, &COrderMsg::LvsQty},
        {"Currency", K::Text, 157, 158, true, false, true, &COrderMsg::Currency},
        {"SettCurrency", K::Text, 159, 160, true, false, true, &COrderMsg::SettCurrency},
        {"FutSettDate", K::Text, 161, 162, true, false, true, &COrderMsg::FutSettDate},
        {"ParentRecordId", K::Long, 163, 164, false, false, false, &COrderMsg::ParentRecordId},
        {"LocateQty", K::Long, 166, 167, false, false, false, &COrderMsg::LocateQty},
        {"LocateTime", K::Text, 168, 169, false, false, false, &COrderMsg::LocateTime},
        {"CommName", K::Text, 173, 174, true, true, true, &COrderMsg::CommName},
        {"Contra", K::Text, 175, 176, true, false, true, {}},
    };
    return table;
}

int OrderPropertyIndex(const std::string& name) {
    const auto& t = OrderProperties();
    // Compares a std::string with a C string, so the match is by exact text and case. The first
    // row of a name wins, so a duplicate further down would not be found this way.
    for (std::size_t i = 0; i < t.size(); ++i)
        if (name == t[i].Name)
            return static_cast<int>(i);
    // Get answers -1 with nullopt, and Put and IsSet with false, so a misspelled name shows up
    // only as a property that is never set or read.
    return -1;
}

// One flag per table row, all down. The size has to equal the table's, because Put tests the index
// against the table and then writes set_ without a further check.
COrderProps::COrderProps() : set_(OrderProperties().size(), false) {}

std::optional<ViewValue> COrderProps::Get(int index) const {
    const auto& t = OrderProperties();
    // The sign is tested before the cast below; -1 cast to std::size_t would become a huge index.
    if (index < 0 || index >= static_cast<int>(t.size()))
        return std::nullopt;
    const OrderProperty& p = t[static_cast<std::size_t>(index)];
    // Held as a std::string so the comparisons below are of text and not of pointers. They have to
    // come before the visit, where a row without a member gives only an empty text.
    const std::string name = p.Name;
    if (name == "ClientData")
        return ViewValue(static_cast<std::int32_t>(clientData_));
    if (name == "Contra")
        return ViewValue(contra_);
    // Derived, not stored: a locate broker "ABC" gives -1 and an empty one 0, whatever was put to
    // Located.
    if (name == "Located")
        return ViewValue(static_cast<std::int16_t>(order_.LocateBroker.empty() ? 0 : -1));
    return std::visit(
        [&](auto member) -> ViewValue {
            using M = decltype(member);
            // Decided at compile time, so order_.*member is never instantiated for the monostate,
            // where it would not compile. The present rows without a member are answered by name
            // above, so the branch serves only a row added later.
            if constexpr (std::is_same_v<M, std::monostate>) {
                return std::string();
            } else {
                const auto& v = order_.*member;
                using T = std::remove_cvref_t<decltype(v)>;
                // The field's own type, not the row's Kind, picks the form. A char of '\0' comes
                // back as a one-character text holding that zero, not as an empty text, and a
                // double reaches the last branch unchanged.
                if constexpr (std::is_same_v<T, std::string>)
                    return v;
                else if constexpr (std::is_same_v<T, char>)
                    return std::string(1, v);
                else if constexpr (std::is_same_v<T, bool>)
                    return static_cast<std::int16_t>(v ? -1 : 0);
                else if constexpr (std::is_same_v<T, int>)
                    return static_cast<std::int32_t>(v);
                else
                    return v;
            }
        },
        p.Member);
}

bool COrderProps::Put(int index, const ViewValue& value, bool markSet) {
    const auto& t = OrderProperties();
    if (index < 0 || index >= static_cast<int>(t.size()))
        return false;
    const OrderProperty& p = t[static_cast<std::size_t>(index)];
    using K = OrderProperty::Kind;
    // The variant must hold exactly the alternative of the kind and nothing is converted: an int32
    // offered to LmtPrice is refused, and so is an int32 for a Bool, which takes an int16.
    const bool typed = (p.Type == K::Text || p.Type == K::Char) ? std::holds_alternative<std::string>(value)
                       : p.Type == K::Long                      ? std::holds_alternative<std::int32_t>(value)
                       : p.Type == K::Double                    ? std::holds_alternative<double>(value)
                                                                : std::holds_alternative<std::int16_t>(value);
    // Leaves before anything is stored, so a refused value changes neither the field nor the set
    // flag.
    if (!typed)
        return false;
    const std::string name = p.Name;
    if (name == "ClientData") {
        clientData_ = std::get<std::int32_t>(value);
    } else if (name == "Contra") {
        contra_ = std::get<std::string>(value);
    } else if (name == "Located") {
        // Accepted and ignored: the located state follows the locate broker.
    } else {
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (!std::is_same_v<M, std::monostate>) {
                    auto& v = order_.*member;
                    using T = std::remove_cvref_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::string>) {
                        v = std::get<std::string>(value);
                    } else if constexpr (std::is_same_v<T, char>) {
                        const std::string& s = std::get<std::string>(value);
                        // "BUY" stores 'B'. An empty text stores '\0', which
                        // COrderSubmitter::Checks refuses for Side (-2) and Tif (-6).
                        v = s.empty() ? '\0' : s[0];
                    } else if constexpr (std::is_same_v<T, bool>) {
                        v = std::get<std::int16_t>(value) == -1;
                    } else if constexpr (std::is_same_v<T, int>) {
                        v = std::get<std::int32_t>(value);
                    } else {
                        v = std::get<double>(value);
                    }
                }
            },
            p.Member);
    }
    // Comes after all the branches, so ClientData and Contra raise their flags as well. The flag
    // means the property was put, not that it changed: putting the value already there raises it
    // too, and nothing in Put lowers it again.
    if (p.MarksSet && markSet)
        set_[static_cast<std::size_t>(index)] = true;
    return true;
}

void COrderProps::PutOrderFlags(int bit) {
    // The low five bits are the remainder modulo 32 for negative numbers too (-1 gives 31).
    const unsigned n = static_cast<unsigned>(bit) & 31u;
    // The shift is done on an unsigned value so that bit 31 is an ordinary bit and not a sign.
    // With flags 0x4, bit 33 gives n = 1 and the result 0x6.
    order_.OrderFlags = static_cast<int>(static_cast<unsigned>(order_.OrderFlags) | (1u << n));
}

} // namespace tvl::automation
