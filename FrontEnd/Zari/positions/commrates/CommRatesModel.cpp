// The commission-rates editor's rules: fee rows and general values moved between the settings
// store, the fee format's lines and the dialog's checks.
#include "FrontEnd/Zari/positions/commrates/CommRatesModel.h"

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/settings/FeeLines.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Numbers.h"

#include <cstdio>
#include <memory>

namespace tvl::positions {

namespace {

// Moves commission settings between the store, the working model and the text lines of a fee file,
// and checks them for the dialogs. LoadFrom and SaveTo copy to and from the store, while Import
// and Export go through ParseLines and FormatLines. Each fee row travels as a CPsFee with a key
// and five rates, and the general values travel as extra fixed records among the same lines. The
// checks return the first failure as a text id plus the field to focus, with a zero id meaning
// success.
CPsFee ToFee(const FeeRow& row)
{
    CPsFee fee;
    fee.Key = row.key;
    for (int i = 0; i < 5; ++i)
        fee.Rate[i] = row.rate[i];
    return fee;
}

std::string TrimBlanks(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n\f\v");
    return s.substr(first, last - first + 1);
}

} // namespace

void CCommRatesModel::LoadFrom(const CGlobalSettings& store)
{
    general.secFee = store.SecFee;
    general.secRate = store.SecRate;
    general.equityComm = store.EquityComm;
    general.equityKind = store.EquityCommBasis;
    general.futureComm = store.FutureComm;
    general.optionsComm = store.OptionsComm;
    rows.clear();
    for (const auto& [key, fee] : store.m_mapFees) {
        if (!fee)
            continue;
        FeeRow row;
        // A record without its own key takes the one it is stored under, so the row can still be
        // identified.
        row.key = fee->Key.empty() ? key : fee->Key;
        for (int i = 0; i < 5; ++i)
            row.rate[i] = fee->Rate[i];
        rows.push_back(row);
    }
}

void CCommRatesModel::SaveTo(CGlobalSettings& store) const
{
    store.SecFee = general.secFee;
    store.SecRate = general.secRate;
    store.EquityComm = general.equityComm;
    store.EquityCommBasis = general.equityKind;
    store.FutureComm = general.futureComm;
    store.OptionsComm = general.optionsComm;
    // The map is emptied first; otherwise rows deleted in the dialog would survive in the store.
    store.ClearFees();
    for (const FeeRow& row : rows)
        store.m_mapFees.Set(row.key, std::make_unique<CPsFee>(ToFee(row)));
}

// Compares exactly, so case and blanks count: "AB" and "ab" are different keys.
bool CCommRatesModel::HasKey(const std::string& key) const
{
    for (const FeeRow& row : rows)
        if (row.key == key)
            return true;
    return false;
}

std::vector<std::string> CCommRatesModel::FormatLines() const
{
    std::vector<std::string> lines;
    for (const FeeRow& row : rows)
        settings::AddFeeLine(lines, ToFee(row));
    settings::AddFixedFees(lines, {general.secFee, general.secRate, general.equityComm, general.equityKind,
                                   general.futureComm, general.optionsComm});
    return lines;
}

// Clears the rows but not the general values, so a general value that no line sets keeps its
// current one. ReadFixedFee tells the two kinds of line apart: when it returns false, the record
// becomes a fee row.
void CCommRatesModel::ParseLines(const std::vector<std::string>& lines)
{
    rows.clear();
    for (const std::string& line : lines) {
        if (line.empty())
            continue;
        CPsFee fee;
        fee.Decode(line);
        if (!settings::ReadFixedFee(fee, {general.secFee, general.secRate, general.equityComm, general.equityKind,
                                          general.futureComm, general.optionsComm})) {
            FeeRow row;
            row.key = fee.Key;
            for (int i = 0; i < 5; ++i)
                row.rate[i] = fee.Rate[i];
            rows.push_back(row);
        }
    }
}

bool CCommRatesModel::Import(const std::string& path)
{
    std::vector<std::string> lines;
    if (!tvl::cache::ReadTextLines(path, lines))
        return false;
    // Reached only after a successful read, so a failed import leaves the model unchanged.
    ParseLines(lines);
    return true;
}

bool CCommRatesModel::Export(const std::string& path) const
{
    return tvl::cache::WriteTextLines(path, FormatLines());
}

CommCheck CCommRatesModel::CheckGeneral() const
{
    if (general.equityComm < 0)
        return {6404, CommField::EquityComm};
    // -1 is what the dialog's combo box reports when nothing is chosen.
    if (general.equityKind < 0)
        return {6405, CommField::EquityKind};
    if (general.futureComm < 0)
        return {6406, CommField::FutureComm};
    if (general.optionsComm < 0)
        return {6407, CommField::OptionsComm};
    // The rate matters only while the fee is switched on, so a negative one passes when it is off.
    if (general.secFee && general.secRate < 0)
        return {6408, CommField::SecRate};
    return {};
}

// Prints up to ten significant digits, without trailing zeros, after a tiny nudge away from zero.
// Zero itself is left alone, as it would otherwise show as 1e-15.
std::string FormatRateCell(double value, const std::string& suffix)
{
    if (value > 0)
        value += 1e-15;
    else if (value < 0)
        value -= 1e-15;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10lg", value);
    return buf + suffix;
}

double ParseRateCell(const std::string& text)
{
    return tvl::Atof(text); // the longest leading number; the suffix is ignored
}

// Trims the key in the caller's row, then checks for an empty key, a negative rate, all rates zero
// and a duplicate, in that order. Rates 0, 0, 0.5, 0, 0 pass, while 0, -1, 0, 0, 0 fail with rate
// index 1. Duplicates are looked for only when adding, because an edited row would find itself in
// the list.
CommCheck CheckFeeEntry(FeeRow& row, bool addMode, const CCommRatesModel& list)
{
    row.key = TrimBlanks(row.key);
    if (row.key.empty())
        return {6364, CommField::Key};
    for (int i = 0; i < 5; ++i)
        if (row.rate[i] < 0)
            return {6366, CommField::Rate0, i};
    bool allZero = true;
    for (double r : row.rate)
        allZero = allZero && r == 0;
    if (allZero)
        return {6367, CommField::Rate0, 0};
    if (addMode && list.HasKey(row.key))
        return {6368, CommField::Key};
    return {};
}

} // namespace tvl::positions
