// The fee file's fixed records, shared by the settings store's fee file and the commission-rates
// editor's export, so both write and read them alike.
#include "FrontEnd/Zari/settings/FeeLines.h"

namespace tvl::settings {

void AddFeeLine(std::vector<std::string>& lines, const CPsFee& fee)
{
    std::string line;
    if (fee.Encode(line))
        lines.push_back(line);
}

void AddFixedFee(std::vector<std::string>& lines, const char* key, double rate1, double rate2)
{
    CPsFee fee;
    fee.Key = key;
    fee.Rate[0] = rate1;
    fee.Rate[1] = rate2;
    AddFeeLine(lines, fee);
}

void AddFixedFees(std::vector<std::string>& lines, const FixedFeeValues& v)
{
    AddFixedFee(lines, "SecFee", v.secFee ? 1 : 0);
    AddFixedFee(lines, "SecRate", v.secRate);
    AddFixedFee(lines, "EquityComm", v.equityComm, v.equityBasis);
    AddFixedFee(lines, "FutureComm", v.futureComm);
    AddFixedFee(lines, "OptionsComm", v.optionsComm);
}

bool ReadFixedFee(const CPsFee& fee, const FixedFeeTargets& to)
{
    if (fee.Key == "SecFee")
        to.secFee = fee.Rate[0] != 0;
    else if (fee.Key == "SecRate")
        to.secRate = fee.Rate[0];
    else if (fee.Key == "EquityComm") {
        to.equityComm = fee.Rate[0];
        to.equityBasis = static_cast<int>(fee.Rate[1]);
    } else if (fee.Key == "FutureComm")
        to.futureComm = fee.Rate[0];
    else if (fee.Key == "OptionsComm")
        to.optionsComm = fee.Rate[0];
    else
        return false;
    return true;
}

} // namespace tvl::settings
