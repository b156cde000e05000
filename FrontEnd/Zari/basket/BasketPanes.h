// The rules of the basket window's two lower panes: which server baskets and basket orders each
// mode shows, their cell texts, the index values, and the cancel messages of both panes.
#pragma once
#include "FrontEnd/Zari/basket/BasketServerData.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>


class CBasketOrderMsg;
class COrderMsg;
class COrderUpdateItem;

namespace tvl::basket {

class CBasketBook;

// What a cell text needs of the running program.
struct BasketPaneTexts {
    std::function<std::string(int)> text;               // language text by id
    std::function<std::string(int)> statusText;         // an order status as shown
    std::function<double(const std::string&)> lastPrice; // 0 without a permitted quote
    std::function<std::string(const std::string&)> groupOf; // an account's group, empty when unknown
    std::function<std::string(const COrderUpdateItem&)> priceText; // an order's price as the questions show it
    // The station may see its orders' group, exec and locate brokers and give-up.
    bool stationOption = false;
};

struct PaneRgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const PaneRgb&) const = default;
};
// One drawn cell: its text, the colours it changes, and for the cancel cell the button's border
// (the back colour is then the button's fill).
struct PaneCell {
    std::string text;
    std::optional<PaneRgb> fore, back, border;
};
// An order status in the colour the order lists give it.
PaneRgb OrderStatusRgb(int status, int cumExecQty);

// How a header click orders a column's texts.
enum class PaneSort { None, Text, Time, Date, Whole, Decimal };
PaneSort MidSortOf(int kind);
PaneSort BotSortOf(int kind);
// A strict weak order over the drawn texts of one column (ascending).
bool PaneTextBefore(PaneSort sort, const std::string& a, const std::string& b);

// The column a pane is sorted by (-1 none) and the direction; kept over every rebuild.
struct PaneSortState {
    int Kind = -1;
    bool Ascending = true;
    // A click on the cancel column (or one that does not sort) clears the sort; on the sorted
    // column it turns the direction; on another it sorts that one ascending.
    void Click(int kind, PaneSort sort)
    {
        if (sort == PaneSort::None) {
            Kind = -1;
            Ascending = true;
        } else if (kind == Kind) {
            Ascending = !Ascending;
        } else {
            Kind = kind;
            Ascending = true;
        }
    }
};

// Orders rows by the texts of the sorted column; equal texts keep the rows' own order.
template <class Row, class TextOf>
void SortPaneRows(std::vector<Row*>& rows, const PaneSortState& state, PaneSort sort, TextOf textOf)
{
    if (state.Kind < 0 || sort == PaneSort::None)
        return;
    std::vector<std::pair<std::string, Row*>> keyed;
    keyed.reserve(rows.size());
    for (Row* r : rows)
        keyed.emplace_back(textOf(*r), r);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        return state.Ascending ? PaneTextBefore(sort, a.first, b.first) : PaneTextBefore(sort, b.first, a.first);
    });
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].second;
}

inline constexpr int kMidKinds = 18;
inline constexpr int kBotKinds = 33;
struct BasketPaneColumn {
    int header;
    bool right;
    int width;
};
const BasketPaneColumn& MidColumn(int kind);
const BasketPaneColumn& BotColumn(int kind);

// A pane's columns in display order from the stored kinds and widths; missing entries keep the
// defaults of their position.
struct PaneColumn {
    int kind;
    int width;
};
std::vector<PaneColumn> ParsePaneColumns(const std::string& kinds, const std::string& widths, bool bottom);
std::string FormatPaneKinds(const std::vector<PaneColumn>& columns);
std::string FormatPaneWidths(const std::vector<PaneColumn>& columns);
// The width a column gets from the settings dialog: none when unticked, and a hidden column that
// is ticked again comes back 50 pixels wide.
inline int ChosenColumnWidth(bool ticked, int width) { return !ticked ? 0 : width > 0 ? width : 50; }

// Middle pane: the server's baskets, all (1), open (2) or those of the top pane's basket (3).
class CBasketMidModel {
public:
    int Mode = 1;
    int SelectedBasket = 0;
    PaneSortState Sort;
    bool RebuildWanted = false;
    bool ValuesChanged = false;

    void OnBasketRecord(int recordId, int lvsQty);
    void OnQuote(const std::string& symbol, const CBasketServerData& data);
    void Clear();
    // Newest first; topName is the basket selected in the top pane (mode 3).
    std::vector<CBasketMidData*> Rows(const CBasketServerData& data, const std::string& topName) const;
    static void ComputeIndexValues(const CBasketServerData& data, const CBasketBook& book, const std::string& priceKind);
    // The one side all the basket's known orders share, or 0.
    static char SideOfBasket(const CBasketServerData& data, int basketRecordId);
    static std::string CellText(int kind, const CBasketMidData& row, const CBasketServerData& data,
                                const BasketPaneTexts& texts);
    // The text with the colours of its kind: the cancel button while something is left, the side
    // of the basket in its side's colour.
    static PaneCell Cell(int kind, const CBasketMidData& row, const CBasketServerData& data,
                         const BasketPaneTexts& texts);
    // Reason Cancel or, reversed, CancelReverse for the basket of that record number.
    static void FillCancel(CBasketOrderMsg& msg, int basketRecordId, bool reverse, const std::string& originId);
    std::size_t OpenCount() const { return m_Open.size(); }

private:
    std::map<int, int> m_Open;
};

// Bottom pane: the basket orders, all (1), open (2) or those of the middle pane's basket (3).
class CBasketBotModel {
public:
    int Mode = 1;
    int SelectedOrder = 0;
    PaneSortState Sort;
    bool RebuildWanted = false;

    void OnOrderRecord(int recordId, int lvsQty);
    void Clear();
    // Newest first. A record whose order went with a cache rebuild takes no row: an empty row
    // would stand where a real order belongs.
    std::vector<CBasketBotData*> Rows(const CBasketServerData& data, int selectedBasket) const;
    static std::string CellText(int kind, const COrderUpdateItem& order, const BasketPaneTexts& texts);
    // The text with the colours of its kind: the cancel button (yellow while a cancel is pending),
    // the status and the side in their colours.
    static PaneCell Cell(int kind, const COrderUpdateItem& order, const BasketPaneTexts& texts);
    // What the trader is asked before one order is cancelled.
    static std::string CancelQuestion(const COrderUpdateItem& order, const BasketPaneTexts& texts);
    // False when there is nothing to cancel (nothing left, or a cancel already pending).
    static bool FillCancel(COrderMsg& msg, const COrderUpdateItem& order);
    std::size_t OpenCount() const { return m_Open.size(); }

private:
    std::map<int, int> m_Open;
};

// Both panes as the server data's listener.
class CBasketPanes : public IBasketServerListener {
public:
    CBasketMidModel Mid;
    CBasketBotModel Bot;
    void OnBasketRecord(int recordId, int lvsQty) override { Mid.OnBasketRecord(recordId, lvsQty); }
    void OnOrderRecord(int recordId, int lvsQty) override { Bot.OnOrderRecord(recordId, lvsQty); }
    void OnOrdersTaken() override { Mid.RebuildWanted = true; }
};

} // namespace tvl::basket
