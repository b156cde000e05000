// The rules of the basket window's two lower panes: which server baskets and basket orders each
// mode shows, their cell texts, the index values, and the cancel messages of both panes.
#pragma once
#include "FrontEnd/Zari/basket/BasketServerData.h"

#include <functional>
#include <map>
#include <string>
#include <vector>


class CBasketOrderMsg;
class COrderMsg;

namespace tvl::basket {

class CBasketBook;

// What a cell text needs of the running program.
struct BasketPaneTexts {
    std::function<std::string(int)> text;               // language text by id
    std::function<std::string(int)> statusText;         // an order status as shown
    std::function<double(const std::string&)> lastPrice; // 0 without a permitted quote
};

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
    bool RebuildWanted = false;

    void OnOrderRecord(int recordId, int lvsQty);
    void Clear();
    // Newest first. A record whose order went with a cache rebuild takes no row: an empty row
    // would stand where a real order belongs.
    std::vector<CBasketBotData*> Rows(const CBasketServerData& data, int selectedBasket) const;
    static std::string CellText(int kind, const COrderUpdateItem& order, const BasketPaneTexts& texts);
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
