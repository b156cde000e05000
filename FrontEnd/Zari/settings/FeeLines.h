// The fee file's lines: its fixed records (SEC fee and rate, equity, future and options
// commissions) read into and written from the values they hold, wherever a fee file is made.
#pragma once
#include "FrontEnd/Zari/cache/SmallRecords.h"

#include <string>
#include <vector>

namespace tvl::settings {

// Where the fixed records' values live for a reader.
struct FixedFeeTargets {
    bool& secFee;
    double& secRate;
    double& equityComm;
    int& equityBasis;
    double& futureComm;
    double& optionsComm;
};

// The fixed records' values for a writer.
struct FixedFeeValues {
    bool secFee = false;
    double secRate = 0;
    double equityComm = 0;
    int equityBasis = 0;
    double futureComm = 0;
    double optionsComm = 0;
};

// Adds the fee's line when it encodes.
void AddFeeLine(std::vector<std::string>& lines, const CPsFee& fee);
// Adds one fixed record: its key with one or two rates.
void AddFixedFee(std::vector<std::string>& lines, const char* key, double rate1, double rate2 = 0);
// Adds the five fixed records, in the file's order.
void AddFixedFees(std::vector<std::string>& lines, const FixedFeeValues& v);
// Sets the value a fixed record holds; false when the fee is not one of them.
bool ReadFixedFee(const CPsFee& fee, const FixedFeeTargets& to);

} // namespace tvl::settings
