// The commission-rates editor's rules without widgets: the six general values, the fee rows in
// list order, the checks of both dialogs, the fee format's import and export, and the store copy.
#pragma once
#include <array>
#include <string>
#include <vector>

class CGlobalSettings;

namespace tvl::positions {

struct FeeRow {
    std::string key;
    std::array<double, 5> rate{}; // billable, non-billable, added credit, removed, routed
};

// The general values of the fee file.
struct CommGeneral {
    bool secFee = false;
    double secRate = 0;
    double equityComm = 0;
    int equityKind = -1; // 0 per share, 1 per order, -1 none chosen
    double futureComm = 0;
    double optionsComm = 0;
    bool operator==(const CommGeneral&) const = default;
};

// Which control a refused entry puts the focus on.
enum class CommField { None, SecRate, EquityComm, EquityKind, FutureComm, OptionsComm, Key, Rate0 };

struct CommCheck {
    int textId = 0; // 0: all checks pass
    CommField field = CommField::None;
    int rateIndex = -1; // for a refused value of a fee row
};

class CCommRatesModel {
public:
    CommGeneral general;
    std::vector<FeeRow> rows;

    // Copies the general values and the store's fee records (in the map's order).
    void LoadFrom(const CGlobalSettings& store);
    // Replaces the store's records by the rows (a later row under a key wins) and its general values.
    void SaveTo(CGlobalSettings& store) const;

    bool HasKey(const std::string& key) const;

    // The fee-file lines of the rows (list order) and the five special records; a row with an
    // empty key is written too (it reads back as an empty key).
    std::vector<std::string> FormatLines() const;
    // Empties the rows, then reads the lines: special records set the general values, others
    // become rows (no duplicate check); empty lines are skipped.
    void ParseLines(const std::vector<std::string>& lines);
    // The file versions: false when it cannot be opened (nothing changes on import).
    bool Import(const std::string& path);
    bool Export(const std::string& path) const;

    // OK of the rates dialog: the first failing check (warning texts 6404-6408).
    CommCheck CheckGeneral() const;
};

// A value cell of the list: "%.10lg" of the value nudged away from 0 by 1e-15, then the suffix.
std::string FormatRateCell(double value, const std::string& suffix);
// The leading decimal number of a cell's text (0 when none).
double ParseRateCell(const std::string& text);

// OK of the fee-record dialog: the key is trimmed in place; texts 6364, 6366, 6367, 6368.
CommCheck CheckFeeEntry(FeeRow& row, bool addMode, const CCommRatesModel& list);

} // namespace tvl::positions
