// CAoeStagedList: the staged view's rows without the grid: filled from staged orders, rejected
// orders and desk drops, kept in list files, sorted, totalled by side and deleted once sent.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeRow.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class COrderMsg;

namespace tvl::aoe {

struct CAoeImportLine;

// The staged view's defaults for new rows (the frame's Def* keys; times "HHMMSS").
struct CAoeDefaults {
    std::string Dest, Strategy, Price, Acct, Agg, Display, Slices, MaxVol, MinVol, Start = "000000", End = "000000",
        Duration, TargetPctVol, MktStruct, Ratio, PairID, LocateBroker;
};

struct CAoeTotals {
    long long Buy = 0, Sell = 0;
};

// The outcome of a drop of staged desk orders.
struct CAoeDrop {
    bool Refused = false;              // a line's price type is not market, market-on-close, limit or limit-on-close
    std::vector<int> AddedRows;
    std::set<std::string> Symbols;
};

// The outcome of loading a list file.
struct CAoeLoad {
    bool Opened = false;
    bool OtherDay = false;             // stopped at the date line
    int Added = 0;
    std::set<std::string> Symbols;
};

class CAoeStagedList {
public:
    explicit CAoeStagedList(CAoeRowContext ctx) : m_ctx(std::move(ctx)) {}

    std::vector<CAoeRow>& Rows() { return m_rows; }
    const std::vector<CAoeRow>& Rows() const { return m_rows; }
    const CAoeRowContext& Context() const { return m_ctx; }
    CAoeRowContext& Context() { return m_ctx; }

    // A row of a staged order appended, its rules run; its index.
    int ShowStagedOrder(const CStagedOrder& order, const CStageOverride* ov = nullptr);
    // A row of an order the server rejected, checked, appended (neither sorted nor totalled).
    int ShowRejectedOrder(const COrderMsg& order, const std::string& riskText);
    // Row texts after a trader's edit of column col, with the rules that column calls for.
    void EditCell(int row, int col, const std::string& text);

    // The list file: "~YYYYMMDD" then one staged order a line.
    bool SaveList(const std::string& path, int listTotal) const;
    // today: "YYYYMMDD". Without override, a file of another day loads nothing unless keepAcrossDays.
    CAoeLoad LoadList(const std::string& path, const CStageOverride* ov, bool keepAcrossDays, const std::string& today);

    // The desk's staged orders, one tagged line each; refused whole when one has a price type the
    // strategies do not take. Added rows take the drop defaults.
    // fields: the desk fields' part of the drag (DeskStageDragFields), whose price texts the rows keep.
    // riskText: the shell's text of an order's risk factor for its strategy and destination.
    using RiskTextFn = std::function<std::string(const std::string&, const std::string&, const std::string&)>;
    CAoeDrop Drop(const std::string& text, const CAoeDefaults& defaults, const std::string& fields = {},
                  const RiskTextFn& riskText = {});

    // The rows of the create dialog: count rows of the side and symbol sharing total (the remainder
    // on the first), each with the defaults, its rules run; the first added row's index.
    int AddNewRows(const std::string& side, const std::string& sym, int total, int count, const CAoeDefaults& defaults);
    // One row of an imported line: side, symbol, quantity and the line's price, destination and
    // strategy (each the options' where the line's is empty), the rest from the import options.
    int AddImportedRow(const std::string& side, const std::string& sym, int qty, const std::string& price,
                       const std::string& dest, const std::string& strategy, const CAoeDefaults& options);

    // The rows of an import's lines: each line one row with the options, or in template mode the
    // template's rows spread over the line's quantity with its side, symbol, price, destination
    // and strategy. The symbols of the lines.
    std::set<std::string> ImportLines(const std::vector<CAoeImportLine>& lines, bool templateMode,
                                      const std::string& templatePath, const CAoeDefaults& options,
                                      const std::string& today);

    // Sums the quantities by side code: buy sides to the buy total, every other to the sell total.
    CAoeTotals Totals() const;
    void Sort(int col, bool ascending);
    int CountChecked() const;
    void SetAllChecked(bool on);
    void DeleteChecked();
    void DeleteRow(int row);

private:
    CAoeRowContext m_ctx;
    std::vector<CAoeRow> m_rows;
};

} // namespace tvl::aoe
