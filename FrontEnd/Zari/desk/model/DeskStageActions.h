// What the stage pane sends: a live order's replace from its edited cells, its cancel, the classes
// of the cancel-by-class commands, the staging defaults a new staged order takes, a rejected order
// staged again, and the buy and sell totals.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrontEnd/Zari/desk/model/DeskStageCells.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::desk {

// The order message of a cached order, with its terms, for a replace or a cancel.
void OrderMsgFromItem(const COrderUpdateItem& o, COrderMsg& out);

enum class ReplaceError { None, NotPermitted, Done, BelowFilled, Incomplete };
// The replace of a working live order from the pane's cells (id -> text, the edited ones at least;
// a missing id keeps the order's own). The price cells are applied by the caller (the shell's
// price rules). BelowFilled: a quantity that is not above what is already executed, which would
// leave the order with negative leaves.
ReplaceError BuildReplace(const COrderUpdateItem& o, const std::map<int, std::string>& cells, bool mayChange,
                          bool locateOption, const DeskStageContext& c, COrderMsg& out);

// A cancel of a live order into a fresh message; false (nothing to send) when it has no leaves.
bool BuildCancel(const COrderUpdateItem& o, COrderMsg& out);

// The cancel-by-class commands 33096 to 33100 and 33214 (the batch of the focused cell).
enum : unsigned {
    kCancelAll = 33096, kCancelBuys = 33097, kCancelSells = 33098, kCancelShorts = 33099,
    kCancelSellsShorts = 33100, kCancelBatch = 33214
};
bool InCancelClass(unsigned command, const COrderUpdateItem& o, const std::string& batch);
// The label the question names the class by: " ", the side texts 2976 to 2979, or " batch ".
std::string CancelClassLabel(unsigned command, const std::string& batch, const DeskStageContext& c);

// The stage pane's defaults; an empty text keeps the order's own value.
struct DeskStagingDefaults {
    std::string Acct, Dest, Tif, Price;
    bool NoForward = false;
};
// Settings texts as the pane keeps them: the "keep the order's own" texts become empty.
DeskStagingDefaults StagingDefaultsFrom(const std::string& acct, const std::string& dest, const std::string& tif,
                                        const std::string& price, bool noForward, const DeskStageContext& c);
// Applies the defaults to a newly staged order: account, time in force, price text, the
// no-forward flag, the display of its destination, and the destination (the default or the
// shell's for the symbol; never the client order's).
void ApplyStagingDefaults(CDeskStageOrder& s, const DeskStagingDefaults& d, const std::string& shellDest, int display);

// A new order from the stage that came back with reject reasons is staged again; null for any
// other reply. Its destination stays unless it is a desk destination.
std::unique_ptr<CDeskStageOrder> RestageRejected(const COrderMsg& reply, bool deskDest);

struct StageTotals {
    long long Buy = 0, Sell = 0;
};

// "1,234,567" with the thousands separator.
std::string FormatQty(long long qty, char sep = ',');

} // namespace tvl::desk
