// The trade allocation dialog's rules without widgets: the trades given by the window, the
// buy-to-cover split, the trade rows, the allocation lines, the checks at OK and the two requests.
#pragma once
#include "FrontEnd/Zari/records/TsSummaryRow.h"
#include "FrontEnd/Zari/positions/requests/RequestSender.h"
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeUpdateItem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CGlobalSettings;

namespace tvl::positions {

using AllocTexts = std::function<std::string(int id)>;

inline constexpr int kCoverFlag = 0x400;
inline constexpr int kMarkerFlag = 0x20000;

struct AllocSettings {
    bool newClear = true;
    bool oldClear = false;
    bool nonClear = false;
    bool enforceTotal = true;
    bool autoBuyToCover = true;
    std::string templatePath;

    void LoadFrom(const CGlobalSettings& store);
    void SaveTo(CGlobalSettings& store) const;
};

// The values of the line dialog, as AddAllocLine takes them.
struct AllocLineValues {
    std::string sideText, sym, acct;
    int qty = 0;
    double price = 0;
    std::string dest, boAcct;
    bool byRate = false;
    std::string commName;
    double commRate = 0;
    std::string commTypeText;
    std::string openCloseText;
    bool marker = false;
};

// Where a request came from: the front end's switches.
struct AllocOrigin {
    bool manager = false;
    std::string pid;       // "Pid:"
    std::string originPid; // "OriginPid:" (manager mode)
};

struct AllocRequests {
    CTradeAllocRqstMsg equity;
    CTradeAllocRqstMsg option;
};

class CAllocationModel {
public:
    CAllocationModel(AllocTexts texts, AllocSettings settings);

    AllocSettings settings;
    bool markerPermitted = false; // station permission 30
    std::vector<std::string> commNames;

    // The window's executed trades (not owned; they must outlive the model). With the cover flag
    // on, buy trades with a cover quantity are replaced by split copies the model owns.
    void SetTrades(std::vector<const CTradeUpdateItem*> trades);
    const std::vector<const CTradeUpdateItem*>& Trades() const { return trades_; }
    bool Included(const CTradeUpdateItem& t) const { return t.ClearFlag || settings.nonClear; }

    // One row per symbol, account, side (cover marked), instrument and open/close, in key order.
    void BuildTradeRows();
    const std::vector<CTsSummaryRow>& Rows() const { return rows_; }
    int TradedTotal() const;
    int AllocatedTotal() const;
    // "%d" above 0, else empty: what the total fields show and OK compares.
    static std::string TotalText(int total);

    std::vector<CTradeAllocItem> lines;
    // The side text a line shows: the cover text for a cover-marked line, else the side's text.
    std::string LineSideText(const CTradeAllocItem& line) const;
    void AddAllocLine(const AllocLineValues& v);
    // Rewrites an existing line from the line dialog's values (edit mode).
    void UpdateAllocLine(CTradeAllocItem& line, const AllocLineValues& v) const;
    AllocLineValues ValuesOf(const CTradeAllocItem& line) const;
    // Add or OK of the line dialog: the first failing check's text (6358, 4667, 3964, 2896, 4453,
    // 4808, 6359, 6360, 6361) and the id of the control that gets the focus; 0 when all pass.
    int CheckLine(const AllocLineValues& v, int* focusCtrl = nullptr) const;
    double GetAvgPrice(const std::string& sideText, const std::string& sym) const;
    int GetRemainingQty(const std::string& sideText, const std::string& sym) const;

    std::string CommTypeToText(char type, bool shortForm) const;
    char CommTypeFromText(const std::string& text) const;
    std::string OpenCloseToText(char code) const;

    // The destination all included trades share, else the several-destinations text.
    std::string GetCommonDest() const;

    // OK's checks: 6421 no lines, 6422 totals differ (enforced); 0 when the lines may go.
    int CheckSend() const;
    // The message of a refused send (6422 carries the template file's name).
    std::string CheckText(int id) const;
    // Moves the lines into the two requests (equity first); the lines are emptied.
    void BuildRequests(const AllocOrigin& origin, AllocRequests& r);
    // Sends every request with lines, the owner as source; false (lines kept) without the connection.
    bool Send(IPositionRequestSender& sender, std::int32_t ownerThreadId, const AllocOrigin& origin);

    // The texts the rules use, for the template rules beside them.
    const AllocTexts& Texts() const { return texts_; }

private:
    AllocTexts texts_;
    std::vector<const CTradeUpdateItem*> trades_;
    std::vector<std::unique_ptr<CTradeUpdateItem>> splits_;
    std::vector<CTsSummaryRow> rows_;
    char LineSide(const std::string& sideText, int& flags) const;
};

} // namespace tvl::positions
